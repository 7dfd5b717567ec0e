/*
 * Keeps a record set's members by position: their rowids, a deleted flag per position with a
 * sorted list of the deleted positions, the size and file state of the last read, the furthest
 * position visited and a version that moves on every change. Reload starts all of this afresh from
 * a new read. Add and MarkDeleted change it in place, keeping the sorted list and any built rowid
 * index in step. Ranks among live members are found by counting deleted positions. Rowids are
 * found by binary search while the rowids are ascending, otherwise through an index built on
 * demand or by one linear pass.
 */
#include "platform/db/members.h"

#include <algorithm>
#include <functional>

namespace db::detail {

void Members::Reload(std::vector<std::int64_t> rowids, const FileState& readAt) {
    rowids_ = std::move(rowids);
    deleted_.assign(rowids_.size(), 0);
    deletedPositions_.clear();
    readSize_ = Size();
    readAt_ = readAt;
    visited_ = -1;
    ++version_;
    // Ascending here means strictly ascending: any neighbour pair with first >= second ends it, so
    // {1, 3, 3} is not ascending.
    ascending_ = std::adjacent_find(rowids_.begin(), rowids_.end(), std::greater_equal<>()) == rowids_.end();
    // The index holds positions of the old rowids and must go; the pass count starts again for the
    // new rows.
    index_.clear();
    passes_ = 0;
}

void Members::Add(std::int64_t rowid) {
    ++version_;
    // Once a rowid is not above the last one the set stays unordered until the next Reload.
    if (!rowids_.empty() && rowid <= rowids_.back()) ascending_ = false;
    if (!index_.empty()) {
        // Size() before the push_back is the position the new rowid is about to take.
        const std::pair<std::int64_t, long> entry(rowid, Size());
        index_.insert(std::lower_bound(index_.begin(), index_.end(), entry), entry);
    }
    rowids_.push_back(rowid);
    deleted_.push_back(0);
}

void Members::MarkDeleted(long position) {
    deleted_[static_cast<std::size_t>(position)] = 1;
    ++version_;
    deletedPositions_.insert(std::lower_bound(deletedPositions_.begin(), deletedPositions_.end(), position), position);
}

long Members::LiveRank(long position) const {
    const auto before = std::lower_bound(deletedPositions_.begin(), deletedPositions_.end(), position);
    // Position less the deleted positions below it: with {1, 3} deleted, position 4 has two
    // deleted below and ranks 2.
    return position - static_cast<long>(before - deletedPositions_.begin());
}

long Members::PositionOfLive(long rank) const {
    long position = rank;
    // Each deleted position at or below the running position pushes it one further: with {1, 3}
    // deleted, rank 2 goes 2 → 3 → 4, which LiveRank maps back to 2.
    for (const long deleted : deletedPositions_)
        if (deleted <= position) ++position;
    return position;
}

long Members::VisitedCount() const {
    // Visits count only up to the read rows, and every added row counts. With readSize_ 10,
    // visited_ 4 and Size 12 this gives 5 + 2 = 7; one deleted member leaves 6, and the result is
    // never below 0.
    const long visited = std::min(visited_ + 1, readSize_) + (Size() - readSize_);
    return std::max(0L, visited - static_cast<long>(deletedPositions_.size()));
}

std::optional<long> Members::PositionOf(std::int64_t rowid) {
    if (ascending_) {
        const auto found = std::lower_bound(rowids_.begin(), rowids_.end(), rowid);
        if (found == rowids_.end() || *found != rowid) return std::nullopt;
        return static_cast<long>(found - rowids_.begin());
    }
    if (index_.empty()) {
        index_.reserve(rowids_.size());
        for (long p = 0; p < Size(); ++p) index_.emplace_back(RowidAt(p), p);
        std::sort(index_.begin(), index_.end());
    }
    // Positions are never negative, so (rowid, 0) lands on the first entry of that rowid.
    const auto found = std::lower_bound(index_.begin(), index_.end(), std::pair<std::int64_t, long>(rowid, 0));
    if (found == index_.end() || found->first != rowid) return std::nullopt;
    return found->second;
}

std::vector<long> Members::PositionsOf(std::vector<std::int64_t> rowids) {
    constexpr std::size_t kFew = 16;
    constexpr int kMostPasses = 8;
    std::vector<long> positions;
    // The pass count rises only when the other tests fail: an unordered set with no index, sought
    // for at most kFew rowids. The ninth such call goes through PositionOf, which builds the
    // index.
    if (ascending_ || !index_.empty() || rowids.size() > kFew || ++passes_ > kMostPasses) {
        for (const std::int64_t rowid : rowids)
            if (const auto found = PositionOf(rowid)) positions.push_back(*found);
        // Sorted so that the positions come back in order whatever order the rowids were given in.
        std::sort(positions.begin(), positions.end());
        return positions;
    }
    // Sorting the sought rowids allows binary_search, and the single walk over the members yields
    // positions already in ascending order.
    std::sort(rowids.begin(), rowids.end());
    for (long p = 0; p < Size(); ++p)
        if (std::binary_search(rowids.begin(), rowids.end(), RowidAt(p))) positions.push_back(p);
    return positions;
}

}  // namespace db::detail
