#pragma once

#include "platform/db/connection.h"
#include "platform/db/members.h"
#include "platform/db/record_source.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace db::detail {

// Reads a record set's rows by position.
//
// A walk forward reads the rows ahead of it in one statement instead of one each (each
// statement takes and drops the file's lock), and the last two rows read one by one are kept
// for a move back to one of them at once (the first row again after a count, a record set
// shown as soon as it opened). A kept row stands for a fresh read while nothing of this
// process was committed or rolled back since it was read, this connection changed nothing,
// the members are the same, and it is younger than kLifetime: so a save through any
// connection of this process shows at once, and another process's (another workstation's) as
// soon as it would have in a row read afresh a moment later (the old engine kept pages for
// seconds). A row asked for afresh is always read
// from the file.
class RowReader {
public:
    explicit RowReader(std::shared_ptr<const RecordSource> source);

    // Row `position` as stored; false when it is gone. `fresh` asks for the file's row rather
    // than one kept from a moment ago (Move 0, a bookmark).
    bool Read(const Members& members, long position, std::vector<vb::Variant>& values, bool fresh);
    // The stored row, read now; false when it is gone.
    bool ReadStored(std::int64_t rowid, std::vector<vb::Variant>& values);

private:
    static constexpr int kMostAhead = 128;
    static constexpr std::size_t kMostRecent = 2;
    static constexpr auto kLifetime = std::chrono::milliseconds(50);
    using Moment = std::chrono::steady_clock::time_point;

    // What must stay the same for a kept row to stand for a fresh read.
    struct Stamp {
        std::uint64_t commits = 0;
        std::uint64_t rollbacks = 0;
        std::int64_t ownChanges = 0;
        std::uint64_t membersVersion = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    struct Recent {
        long position = 0;
        std::vector<vb::Variant> values;
        Stamp stamp;
        Moment readAt;
    };

    Stamp Now(const Members& members) const;
    bool TakeRecent(const Members& members, long position, Moment now, std::vector<vb::Variant>& values);
    void KeepRecent(const Members& members, long position, Moment now, const std::vector<vb::Variant>& values);
    // Row `position` from the rows read ahead: nothing when they do not hold it or no longer
    // stand for it, else whether it was there.
    std::optional<bool> TakeAhead(const Members& members, long position, Moment now, std::vector<vb::Variant>& values);
    void ReadAhead(const Members& members, long first, Moment now);
    void ForgetAhead();

    std::shared_ptr<const RecordSource> source_;  // declared first: outlives the statements
    Statement fetch_;                             // the shown fields of one row, by rowid
    Statement aheadFetch_;                        // prepared at the first walk

    // The rows read ahead, by position from aheadFirst_ (none: gone), and how many the next
    // read takes: it doubles as the walk goes on.
    std::optional<Stamp> aheadStamp_;
    Moment aheadReadAt_;
    long aheadFirst_ = 0;
    std::vector<std::optional<std::vector<vb::Variant>>> ahead_;
    long aheadSize_ = 0;
    // The walk: the last position read and when.
    long lastRead_ = -2;
    Moment lastReadAt_;
    // Rows of a walk are not kept here: copying each would cost the walk more than it saves.
    std::vector<Recent> recent_;
};

}  // namespace db::detail
