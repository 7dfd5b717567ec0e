#pragma once

// The SQL dialect of the old engine, rewritten for SQLite.

#include "platform/db/tabledef.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db::detail {

// Rewrites SQL or criteria: [bracketed names], "double-quoted texts", True and False,
// #m/d/yyyy# dates, & between texts, and a Date field before LIKE, which is matched as its
// regional text ("ULTALT like '15/03/2008*'"). `table` gives the field types; it may be null.
// LIKE itself takes the old wildcards and ignores case: the connection's like() does that.
std::string TranslateSql(std::string_view text, const TableDef* table);

// A SELECT over one table with plain field names (or *), an optional WHERE and ORDER BY.
struct SimpleSelect {
    std::string table;
    std::vector<std::string> columns;  // empty: every field
    std::string where;                 // old dialect, as written
    std::string orderBy;               // old dialect, as written
};

// nullopt for any other statement (joins, groups, expressions in the column list, ...).
std::optional<SimpleSelect> ParseSimpleSelect(std::string_view sql);

// The table an UPDATE, INSERT INTO or DELETE FROM statement writes to, or "".
std::string TargetTable(std::string_view sql);

// True when the text is a statement rather than a table name.
bool IsSelect(std::string_view source);

}  // namespace db::detail
