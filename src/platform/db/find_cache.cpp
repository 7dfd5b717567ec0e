/*
 * Answers a find's criteria with the positions of the members whose rows match. It reuses the last
 * answer while the criteria, parameter values, file state and members version all stay equal.
 * Otherwise it selects rowids with the translated criteria and maps them to member positions. It
 * then keeps that result as the new last answer.
 */
#include "platform/db/find_cache.h"

#include "platform/db/sqltext.h"

#include <sqlite3.h>

namespace db::detail {

const std::vector<long>& FindCache::Matching(const RecordSource& source, Members& members, std::string_view criteria,
                                             const Params& parameters, const FileState& now) {
    if (last_ && last_->criteria == criteria && last_->parameters == parameters && last_->state == now &&
        last_->membersVersion == members.Version())
        return last_->positions;
    // Dropped first, so a query that throws leaves no outdated answer behind to be reused.
    last_.reset();
    Statement query(*source.connection, "SELECT rowid FROM " + Quote(source.table.Name()) + " WHERE " +
                                            TranslateSql(criteria, &source.table));
    query.BindAll(parameters);
    std::vector<std::int64_t> rowids;
    while (query.Step()) rowids.push_back(sqlite3_column_int64(query.Handle(), 0));
    std::vector<long> positions = members.PositionsOf(std::move(rowids));
    last_ = Matches{std::string(criteria), parameters, now, members.Version(), std::move(positions)};
    return last_->positions;
}

}  // namespace db::detail
