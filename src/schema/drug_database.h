#pragma once

#include "schema/table_spec.h"

#include <vector>

namespace schema {

// The seven tables of medicamentos.kzn, in the order they are made.
std::vector<TableSpec> DrugDatabaseTables();

// One empty row per table, in the order they are added: each code and counter takes 1,
// each link row links drug 0 with classification 0.
std::vector<SeedRow> DrugDatabaseSeedRows();

}  // namespace schema
