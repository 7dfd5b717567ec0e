#pragma once

#include "platform/db/file_state.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace db::detail {

// The rows that belong to a record set, by position: the rowids its statement gave when it
// was read (and the file's state then), followed by the rows added through it; which of them
// were deleted through it; and how far its walks have come, which is what a dynaset counts.
// A clone copies them whole.
class Members {
public:
    // Replaces the members by rows read afresh; nothing visited yet.
    void Reload(std::vector<std::int64_t> rowids, const FileState& readAt);
    void Add(std::int64_t rowid);
    void MarkDeleted(long position);

    long Size() const { return static_cast<long>(rowids_.size()); }
    // Members not deleted.
    long LiveCount() const { return Size() - static_cast<long>(deletedPositions_.size()); }
    std::int64_t RowidAt(long position) const { return rowids_[static_cast<std::size_t>(position)]; }
    bool Deleted(long position) const { return deleted_[static_cast<std::size_t>(position)] != 0; }
    // The file's state when the rows were read, and whether they are still just those rows:
    // while both hold, the statement would give the same rows again (Requery keeps them).
    const FileState& ReadAt() const { return readAt_; }
    bool AsRead() const { return Size() == readSize_ && deletedPositions_.empty(); }
    // Moves with every change of the members.
    std::uint64_t Version() const { return version_; }

    // Where a live member stands among the live ones, and back.
    long LiveRank(long position) const;
    long PositionOfLive(long rank) const;

    // A walk came as far as `position`; VisitAll: to the end. RecordCount of a dynaset counts
    // the live members visited, and those added here.
    void Visit(long position) { visited_ = std::max(visited_, position); }
    void VisitAll() { visited_ = Size() - 1; }
    void ForgetVisits() { visited_ = -1; }
    long VisitedCount() const;

    // The positions of the members among `rowids`, in order.
    std::vector<long> PositionsOf(std::vector<std::int64_t> rowids);

private:
    std::optional<long> PositionOf(std::int64_t rowid);

    std::vector<std::int64_t> rowids_;
    std::vector<char> deleted_;
    std::vector<long> deletedPositions_;  // sorted
    long readSize_ = 0;
    FileState readAt_;
    long visited_ = -1;
    std::uint64_t version_ = 0;

    // Where a rowid stands: found by binary search in the rowids themselves while they are in
    // ascending order (a table, or a dynaset ordered by its key), else in index_, sorted by
    // rowid. The index always stands for the members it was made from: it is made at the
    // first need, kept in step by Add and dropped by Reload. A few rows sought once are found
    // by one pass instead, which costs less than sorting every member; a set searched again
    // and again (more than kMostPasses times since it was read) gets its index.
    bool ascending_ = true;
    std::vector<std::pair<std::int64_t, long>> index_;
    int passes_ = 0;
};

}  // namespace db::detail
