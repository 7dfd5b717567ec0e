#pragma once

// The reads of one user action share one read transaction on each connection they use.
//
// Outside a transaction, each statement takes the file's shared lock and lets it go again, and
// SQLite checks at each taking that its cached pages still stand (a look for a hot journal and
// for a WAL file, the file's change counter and size). On a network folder each of those is a
// round trip to the server. While a batch is running (an event and everything it runs), the
// first read of a connection begins a read transaction and the following reads of that
// connection run inside it, so the checks are made once.
//
// A read transaction of a batch holds the file's shared lock, which keeps other workstations'
// saves waiting, so it never lasts:
// - past the end of the outermost batch;
// - past EndReadTransactions, which the program calls before it waits for the user (a box, an
//   input box, an idle window);
// - past a write of this thread to the same file, which ends them first (a write needs every
//   other connection of the process to that file to let the shared lock go);
// - longer than 100 ms: a read that comes later ends them all and begins anew, so that a
//   long action lets waiting saves through.
// While a connection of the thread is writing to a file, reads of that file run as they would
// without a batch; reads of other files (the main file while a floppy's is written) go on in it.
// Nothing is kept across the transactions that SQLite's own change check does not vouch for.

namespace db {

class ReadBatch {
public:
    ReadBatch() noexcept;
    ~ReadBatch();
    ReadBatch(const ReadBatch&) = delete;
    ReadBatch& operator=(const ReadBatch&) = delete;
};

// Ends every read transaction that batches of this thread hold.
void EndReadTransactions() noexcept;

}  // namespace db
