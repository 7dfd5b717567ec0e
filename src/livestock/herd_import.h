#pragma once

#include "platform/ui/common_dialog.h"

namespace livestock {

// Copies the farms, owners, cattle and feeds of an earlier version (a folder of dBASE III
// files, or an older GRADIX.MDB that the user points at) into the database folder's
// GRADIX.MDB, each table only while it holds few rows. The source is never written; each table
// is copied whole or not at all, and the counts shown are the rows saved.
void RecuperaVersaoAnterior(ui::CommonDialog& dialogo);

}  // namespace livestock
