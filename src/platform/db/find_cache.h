#pragma once

#include "platform/db/file_state.h"
#include "platform/db/members.h"
#include "platform/db/record_source.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db::detail {

// Finds the members that meet a find's criteria, keeping the last answer. The kept answer
// stands for a fresh search while the criteria and their values are the same, the file is in
// the same state (FileState: nothing committed to it, changed through this connection or
// rolled back since) and the members are the same (their version): so a find in a loop
// (FindNext after FindNext) reads it again instead of searching the table, and any save, by
// whoever, makes the next find search again.
class FindCache {
public:
    // The positions of the members that meet the criteria, in order.
    const std::vector<long>& Matching(const RecordSource& source, Members& members, std::string_view criteria,
                                      const Params& parameters, const FileState& now);

private:
    struct Matches {
        std::string criteria;
        Params parameters;
        FileState state;
        std::uint64_t membersVersion = 0;
        std::vector<long> positions;
    };
    std::optional<Matches> last_;
};

}  // namespace db::detail
