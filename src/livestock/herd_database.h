#pragma once

#include "schema/table_spec.h"

#include <vector>

namespace livestock {

// The herd database's file name, in the program folder when it is made.
inline constexpr const char* kBancoRebanho = "GRADIX.MDB";

// The four tables of GRADIX.MDB, in the order they are made: no key, no unique index, no
// counter; the tables are linked by the owner's and the farm's names alone.
std::vector<schema::TableSpec> HerdDatabaseTables();

// One row per table with no field set.
std::vector<schema::SeedRow> HerdDatabaseSeedRows();

// Makes an empty GRADIX.MDB in the program folder, whatever the database folder is, and says
// so. An existing file is never touched; failures reach the caller.
void CriarBancoRebanho();

}  // namespace livestock
