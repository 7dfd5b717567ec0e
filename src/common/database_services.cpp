#include "common/database_services.h"

#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/db/engine_errors.h"
#include "platform/ui/data_control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/lists.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/like.h"
#include "platform/vb/text.h"

#include <exception>

namespace common {

namespace {

constexpr const char* kPadraoCaninos = "CANINA*";

// A bare table name opens as a table, as the engine's default did; a SELECT as a dynaset.
db::RecordsetType TipoPadrao(const std::string& origem) {
    return vb::UCase(vb::Left(vb::Trim(origem), 6)) == "SELECT" ? db::RecordsetType::Dynaset : db::RecordsetType::Table;
}

}  // namespace

bool ExcluirRegistro(ui::DataControl& controle, const std::string& nome, const std::string& origem,
                     const db::Params& parametros) {
    if (ui::MsgBox("Excluir o registro de " + nome + "?", ui::vbYesNo + ui::vbDefaultButton1,
                   "Confirmação para exclusão") == ui::vbNo) {
        return false;
    }
    ui::DataRecordset& registros = controle.Recordset();
    bool excluido = false;
    ui::ReportErrors("ExcluirRegistro", [&] {
        if (registros.AbsolutePosition() == 0) {
            // Only the first row can be a table's last: any other has a row before it.
            if (ContaRegistros(controle.DatabaseName(), origem, parametros) < 2) {
                ui::MsgBox("Necessário ter no mínimo 1 registro", ui::vbOKOnly);
                return;
            }
            registros.Delete();
            controle.Refresh();
        } else {
            registros.Delete();
            try {
                registros.MovePrevious();
            } catch (const vb::RuntimeError&) {
                // The row is gone; where the control stands afterwards does not matter.
            }
        }
        excluido = true;
    });
    if (!excluido) return false;
    ui::MsgBox("Excluido Registro", ui::vbOKOnly);
    return true;
}

long ContaRegistros(const std::string& banco, const std::string& origem, const db::Params& parametros) {
    db::Database base = db::Database::Open(banco);
    db::Recordset registros = base.OpenRecordset(origem, db::RecordsetType::Dynaset, parametros);
    registros.MoveLast();
    return registros.AbsolutePosition() + 1;
}

void TrocaRecordset(ui::DataControl& controle, const std::string& origem, const db::Params& parametros) {
    db::Database base;
    try {
        base = db::Database::Open(MainDatabasePath());
    } catch (const vb::RuntimeError&) {
        // The old procedure said nothing whatever failed: the control keeps its rows.
        return;
    }
    TrocaRecordset(controle, base, origem, parametros);
}

void TrocaRecordset(ui::DataControl& controle, db::Database& banco, const std::string& origem,
                    const db::Params& parametros) {
    db::Recordset novo;
    try {
        novo = banco.OpenRecordset(origem, TipoPadrao(origem), parametros);
    } catch (const vb::RuntimeError&) {
        // The old procedure said nothing whatever failed: the control keeps its rows.
        return;
    }
    try {
        controle.SetRecordset(std::move(novo));
        controle.Refresh();
    } catch (const vb::RuntimeError&) {
        // The control shows whatever it could open; the callers expect no report.
    }
}

void PreecheRaca(std::string& especie, ui::ComboBox& combo) {
    ui::ReportErrors("PreecheRaca", [&] {
        db::Database base = db::Database::Open(MainDatabasePath());
        db::Recordset racas = base.OpenRecordset("RACAS", db::RecordsetType::Dynaset);
        especie = vb::LikeLiteral(vb::Trim(especie)) + "*";
        if (especie == "*") especie = kPadraoCaninos;
        racas.FindFirst("ESPECIE LIKE ?", {especie});
        if (racas.NoMatch()) {
            especie = kPadraoCaninos;
            racas.FindFirst("ESPECIE LIKE ?", {especie});
        }
        combo.Clear();
        if (racas.NoMatch()) return;
        // The rows of one species lie together in the index; the first row of another
        // species ends the list. This test respects letter case, the find does not.
        for (; !racas.Eof(); racas.MoveNext()) {
            if (!vb::Like(vb::CStr(racas.Value("ESPECIE")), especie)) break;
            const vb::Variant raca = racas.Value("RACA");
            combo.AddItem(vb::TextOrEmpty(raca));
        }
    });
}

bool HasCurrentRow(const ui::DataControl& control) {
    const ui::DataRecordset& rows = control.Recordset();
    return rows.IsOpen() && rows.GetEditMode() != db::EditMode::Add && !rows.Bof() && !rows.Eof();
}

void ShowStoredRow(ui::DataControl& control) {
    ui::DataRecordset& rows = control.Recordset();
    rows.SetBookmark(rows.GetBookmark());
}

void ShowLastWritten(ui::DataControl& control) {
    db::Bookmark written;
    try {
        written = control.Recordset().LastModified();
    } catch (const vb::RuntimeError& error) {
        if (error.Number() == db::err::NoCurrentRecord) return;
        throw;
    }
    control.Recordset().SetBookmark(written);
}

std::optional<MainTable> OpenMainTable(const std::string& table) {
    MainTable opened;
    try {
        opened.database = db::Database::Open(MainDatabasePath());
        opened.rows = opened.database.OpenRecordset(table);
    } catch (const vb::RuntimeError&) {
        // The caller's list stays as it is.
        return std::nullopt;
    }
    return opened;
}

void ShowDataError(std::string_view description) { ui::MsgBox("Data error event hit err:" + std::string(description)); }

void DataControlError(int dataErr, int& response) {
    ShowDataError(db::ErrorDescription(dataErr));
    response = ui::vbDataErrContinue;
}

}  // namespace common
