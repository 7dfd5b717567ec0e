/*
 * Serves a record set's rows by position from the table, with two short-lived caches in front of
 * the file. Read decides on each call: a move that directly follows the previous one within
 * kLifetime is a walk, served from a batch fetched by one IN query whose size doubles as the walk
 * goes on. Any other move drops the batch, reads the single row through ReadStored and keeps it
 * among the last two read. Every kept row carries the Stamp taken when it was read and serves only
 * while that Stamp still equals Now and the row is younger than kLifetime.
 */
#include "platform/db/row_reader.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace db::detail {

// Reads the shown fields only: a SELECT of a few fields of a table with long notes does not
// read the notes of every row it walks.
RowReader::RowReader(std::shared_ptr<const RecordSource> source)
    : source_(std::move(source)),
      fetch_(*source_->connection,
             "SELECT " + source_->ShownColumns() + " FROM " + Quote(source_->table.Name()) + " WHERE rowid = ?") {}

// Reset before binding as well as after stepping, so the statement never stays mid-step between
// calls; a rowid with no row gives false and leaves values untouched.
bool RowReader::ReadStored(std::int64_t rowid, std::vector<vb::Variant>& values) {
    fetch_.Reset();
    sqlite3_bind_int64(fetch_.Handle(), 1, rowid);
    if (!fetch_.Step()) return false;
    source_->Decode(fetch_.Handle(), 0, values);
    fetch_.Reset();
    return true;
}

bool RowReader::Read(const Members& members, long position, std::vector<vb::Variant>& values, bool fresh) {
    const Moment now = std::chrono::steady_clock::now();
    if (!fresh && TakeRecent(members, position, now, values)) return true;
    // lastRead_ starts at -2, so the first read, at any position, is never taken for a walk; a
    // fresh read never is either.
    const bool walking = !fresh && position == lastRead_ + 1 && now - lastReadAt_ < kLifetime;
    lastRead_ = position;
    lastReadAt_ = now;
    const std::int64_t rowid = members.RowidAt(position);
    bool present = false;
    if (!walking) {
        ForgetAhead();
        present = ReadStored(rowid, values);
    } else if (const auto kept = TakeAhead(members, position, now, values)) {
        present = *kept;
    } else if (position + 1 == members.Size()) {
        // Nothing lies ahead of the last row.
        present = ReadStored(rowid, values);
    } else {
        // The first batch of a walk holds 8 rows (0 doubled is clamped up to 8), then 16, 32, 64
        // and at most 128: after position 0, a walk reads 1 to 8 at once, then 9 to 24.
        aheadSize_ = std::clamp(aheadSize_ * 2, 8L, long{kMostAhead});
        ReadAhead(members, position, now);
        const auto read = TakeAhead(members, position, now, values);
        // A batch that TakeAhead no longer accepts falls back to a single read of the row.
        present = read ? *read : ReadStored(rowid, values);
    }
    if (present && !walking) KeepRecent(members, position, now, values);
    return present;
}

RowReader::Stamp RowReader::Now(const Members& members) const {
    // ownChanges comes from sqlite3_total_changes64, the rows this connection has inserted,
    // updated or deleted since it opened, so any write through it makes every kept row unusable.
    return Stamp{CommitsOfThisProcess(), RollbacksOfThisProcess(),
                 sqlite3_total_changes64(source_->connection->Handle()), members.Version()};
}

bool RowReader::TakeRecent(const Members& members, long position, Moment now, std::vector<vb::Variant>& values) {
    const auto kept =
        std::find_if(recent_.begin(), recent_.end(), [position](const Recent& r) { return r.position == position; });
    if (kept == recent_.end()) return false;
    // A stale entry is erased so it is not found again; a usable one is copied, not moved, so it
    // can serve another move back.
    if (kept->stamp != Now(members) || now - kept->readAt >= kLifetime) {
        recent_.erase(kept);
        return false;
    }
    values = kept->values;
    return true;
}

void RowReader::KeepRecent(const Members& members, long position, Moment now, const std::vector<vb::Variant>& values) {
    std::erase_if(recent_, [position](const Recent& r) { return r.position == position; });
    // At most kMostRecent entries, oldest first: a third position pushes out the oldest, and a
    // position read again replaces its own entry.
    if (recent_.size() == kMostRecent) recent_.erase(recent_.begin());
    recent_.push_back(Recent{position, values, Now(members), now});
}

std::optional<bool> RowReader::TakeAhead(const Members& members, long position, Moment now,
                                         std::vector<vb::Variant>& values) {
    if (!aheadStamp_ || position < aheadFirst_ || position >= aheadFirst_ + static_cast<long>(ahead_.size()))
        return std::nullopt;
    // Dropping the batch also resets its size, so the walk starts again at 8 rows.
    if (Now(members) != aheadStamp_ || now - aheadReadAt_ >= kLifetime) {
        ForgetAhead();
        return std::nullopt;
    }
    auto& kept = ahead_[static_cast<std::size_t>(position - aheadFirst_)];
    // An empty slot is a member row the IN query did not return, that is, one deleted since. The
    // row is moved out: within a walk each position is asked for once.
    if (!kept) return false;
    values = std::move(*kept);
    return true;
}

void RowReader::ReadAhead(const Members& members, long first, Moment now) {
    // Cleared first and set only at the end, with the Stamp taken before the query, so the batch
    // is checked against the state it was read under.
    aheadStamp_.reset();
    const Stamp stamp = Now(members);
    if (!aheadFetch_.Handle()) {
        std::string marks;
        for (int i = 0; i < kMostAhead; ++i) marks += i ? ", ?" : "?";
        aheadFetch_ =
            Statement(*source_->connection, "SELECT rowid, " + source_->ShownColumns() + " FROM " +
                                                Quote(source_->table.Name()) + " WHERE rowid IN (" + marks + ")");
    }
    // The batch never passes the last member: first 10, size 8 and 14 members read positions 10 to
    // 13.
    const long count = std::min(aheadSize_, members.Size() - first);
    std::vector<std::pair<std::int64_t, long>> wanted;  // rowid, offset
    aheadFetch_.Reset();
    for (long k = 0; k < count; ++k) {
        const std::int64_t rowid = members.RowidAt(first + k);
        sqlite3_bind_int64(aheadFetch_.Handle(), static_cast<int>(k + 1), rowid);
        wanted.emplace_back(rowid, k);
    }
    // The IN query returns rows in any order; sorting (rowid, offset) pairs lets each returned row
    // find its offset by binary search, and as offsets are never negative, lower_bound with offset
    // 0 lands on that rowid's pair. Returned rowids not in this batch are skipped.
    std::sort(wanted.begin(), wanted.end());
    ahead_.assign(static_cast<std::size_t>(count), std::nullopt);
    while (aheadFetch_.Step()) {
        const std::int64_t rowid = sqlite3_column_int64(aheadFetch_.Handle(), 0);
        const auto at = std::lower_bound(wanted.begin(), wanted.end(), std::pair{rowid, 0L});
        if (at == wanted.end() || at->first != rowid) continue;
        source_->Decode(aheadFetch_.Handle(), 1, ahead_[static_cast<std::size_t>(at->second)].emplace());
    }
    aheadFetch_.Reset();
    aheadFirst_ = first;
    aheadStamp_ = stamp;
    aheadReadAt_ = now;
}

void RowReader::ForgetAhead() {
    aheadStamp_.reset();
    aheadSize_ = 0;
}

}  // namespace db::detail
