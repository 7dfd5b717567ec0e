#pragma once

#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <optional>
#include <string>
#include <string_view>

namespace ui {
class ComboBox;
class DataControl;
}  // namespace ui

namespace common {

// The delete command of the data windows: asks "Excluir o registro de <nome>?", then deletes
// the control's current row, except the last row of its table or query. `origem` is the
// table name or the SELECT the count is made on (with its "?" parameters), in the control's
// own database file. True when a row was deleted.
bool ExcluirRegistro(ui::DataControl& controle, const std::string& nome, const std::string& origem,
                     const db::Params& parametros = {});

// The number of rows of a table or a SELECT in the database file at `banco`. Every error goes
// to the caller; an empty table or query raises the engine's no-current-record error.
long ContaRegistros(const std::string& banco, const std::string& origem, const db::Params& parametros = {});

// Binds the control to a new record set on the main database, opened on a table name or a
// SELECT, and shows its first row. A source the engine refuses leaves the control as it was;
// nothing is reported.
void TrocaRecordset(ui::DataControl& controle, const std::string& origem, const db::Params& parametros = {});
// The same on a connection to the main database that the caller keeps open (a window that
// re-binds at every change of row), so that no connection is opened for it.
void TrocaRecordset(ui::DataControl& controle, db::Database& banco, const std::string& origem,
                    const db::Params& parametros = {});

// True while the data control stands on a stored row (not before the first, after the last
// or on a new row not yet written).
bool HasCurrentRow(const ui::DataControl& control);

// Shows the control's current row as it is stored now, after code wrote to it through a
// connection of its own: the row is read again (Validate and Reposition run as for any move),
// so that the control's next write starts from the stored values. Edits not yet written are
// written first.
void ShowStoredRow(ui::DataControl& control);

// Moves the control to the row it wrote last; when it has written none, it stays where it is.
// Other errors go to the caller.
void ShowLastWritten(ui::DataControl& control);

// A table of the main database on a connection of its own, as a window reads it to fill a
// list; none when the database or the table cannot be opened (the list then stays as it is).
struct MainTable {
    db::Database database;
    db::Recordset rows;
};
std::optional<MainTable> OpenMainTable(const std::string& table);

// The box the data windows show for an error of their data control: "Data error event hit
// err:" and the description.
void ShowDataError(std::string_view description);
// The data windows' Error handler: the box above with the engine's description, then the
// control goes on without a message of its own.
void DataControlError(int dataErr, int& response);

// Fills the combo box with the breeds of the species whose codes begin with the trimmed
// `especie`, species by species. `especie` receives the pattern used: the trimmed text and
// "*", or "CANINA*" when that text is empty or begins no stored code.
void PreecheRaca(std::string& especie, ui::ComboBox& combo);

}  // namespace common
