#pragma once

#include "platform/vb/variant.h"
#include "schema/table_spec.h"

#include <vector>

namespace schema {

// The 27 tables of QUORVAL.MDB, in the order they are made.
std::vector<TableSpec> MainDatabaseTables();

// The main database's 27 seed rows, in the order they are added; `today` dates the rows
// that carry the day of creation.
std::vector<SeedRow> MainDatabaseSeedRows(vb::Date today);

// The fields the record window and the archive look animals up by.
std::vector<LookupSpec> MainDatabaseLookups();

}  // namespace schema
