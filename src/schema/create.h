#pragma once

#include "platform/db/database.h"
#include "schema/table_spec.h"

#include <string_view>
#include <vector>

namespace schema {

// Each of these makes a database file whole or not at all: the file is built under a name of
// its own in the same folder, then put in place under `path`. An existing file at `path`, in
// any letter case, is never touched (error 3204). Paths are Windows or host paths (fs).

// QUORVAL.MDB with its 27 tables and seed rows, the dated ones carrying today's date, in large
// pages (db::PageSize): it is the file the clinic's workstations read over the network.
void CreateMainDatabase(std::string_view path);

// medicamentos.kzn with its 7 tables and empty seed rows. A missing folder for it (the
// program folder's kzn) is made first.
void CreateDrugDatabase(std::string_view path);

// The database `tables` describe, holding `seedRows`, each added in order, with the file's own
// indexes for `lookups`, in pages of `pageSize`.
void CreateDatabase(std::string_view path, const std::vector<TableSpec>& tables, const std::vector<SeedRow>& seedRows,
                    const std::vector<LookupSpec>& lookups = {}, db::PageSize pageSize = db::PageSize::Usual);

}  // namespace schema
