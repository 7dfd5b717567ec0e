/*
 * Copies data from an earlier version into the current GRADIX.MDB. A fixed table list pairs each
 * destination table with its dBASE file name, its table name in an older database, a row ceiling,
 * message wording and the columns that dBASE stored as S/N flags. RecuperaVersaoAnterior asks for
 * confirmation, then lets the user pick a source until it is either a GRADIX.MDB outside the
 * starting folder or a folder holding .dbf files. For each table it skips the copy when the
 * destination already holds more rows than the ceiling; otherwise it runs Copia under the
 * hourglass and reports the count.
 */
#include "livestock/herd_import.h"

#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/db/legacy.h"
#include "platform/db/recordset.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/text.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace livestock {

namespace {

// destino is the table in GRADIX.MDB; arquivoDbase is read from a dBASE folder and tabelaAnterior
// from an older MDB. limite is the most rows the destination may already hold for the copy to go
// ahead; nomeContagem words the success message and nomeRecusa the refusal.
struct TabelaAnterior {
    const char* destino;
    const char* arquivoDbase;
    const char* tabelaAnterior;
    long limite;
    const char* nomeContagem;
    const char* nomeRecusa;
    std::vector<std::string> marcasDbase;  // Yes/No columns that dBASE holds as "S" or "N"
};

// Built once, on the first call, as a function-local static; its order is the import order. For
// example, Bovinos is still copied while the destination holds at most 30 rows.
const std::array<TabelaAnterior, 4>& Tabelas() {
    static const std::array<TabelaAnterior, 4> tabelas{{
        {"FAZENDAS", "FAZENDA.DBF", "Fazendas", 3, "fazendas", "fazendas", {"TUBERCULIN", "BRUCELOSE"}},
        {"PROPRIETARIOS", "PROPRIET.DBF", "Proprietarios", 3, "proprietários", "proprietários", {}},
        {"BOVINOS",
         "BOVINOS.DBF",
         "Bovinos",
         30,
         "bovinos",
         "bovinos",
         {"TUBERCULIN", "BRUCELOSE", "DIAGGEST", "COBERTURA", "VACBRUCELO"}},
        {"RACAO", "RACAO.DBF", "RACAO", 50, "alimentos", "ração", {}},
    }};
    return tabelas;
}

// The hourglass pointer while it lives.
class Ampulheta {
public:
    // The destructor restores the default pointer even when the guarded copy throws, because the
    // object is scoped around it.
    Ampulheta() { ui::Screen().SetMousePointer(ui::vbHourglass); }
    ~Ampulheta() { ui::Screen().SetMousePointer(ui::vbDefault); }
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};

std::string ComBarra(std::string pasta) {
    // Adds a backslash only when one is missing: "C:\DADOS" becomes "C:\DADOS\", while "C:\" stays
    // as it is.
    if (vb::Right(pasta, 1) != "\\") pasta += "\\";
    return pasta;
}

// Counts by moving to the last row and adding one to its zero-based AbsolutePosition. An empty
// recordset returns 0 without moving, and the cursor is left on the last row.
long ContaLinhas(db::Recordset& linhas) {
    if (linhas.Eof()) return 0;
    linhas.MoveLast();
    return linhas.AbsolutePosition() + 1;
}

// The comparison ignores case, so a source column named "tuberculin" still counts as a flag.
bool EhMarca(const TabelaAnterior& tabela, const std::string& campo) {
    for (const std::string& marca : tabela.marcasDbase)
        if (vb::UCase(marca) == vb::UCase(campo)) return true;
    return false;
}

// Copies every row of the source table in one transaction; the rows saved.
long Copia(db::Database& destino, db::Database& origem, const TabelaAnterior& tabela, bool dbase) {
    // With dBASE the file name is opened as a table of the folder database; otherwise the older
    // table name is opened.
    db::Recordset fonte = origem.OpenRecordset(dbase ? tabela.arquivoDbase : tabela.tabelaAnterior);
    db::Recordset alvo = destino.OpenRecordset(tabela.destino);
    // Commit comes only after every row; an exception from any row means Commit is never reached.
    db::Transaction transacao(destino);
    long copiados = 0;
    for (; !fonte.Eof(); fonte.MoveNext()) {
        alvo.AddNew();
        for (int coluna = 0; coluna < fonte.FieldCount(); ++coluna) {
            const std::string& campo = fonte.Field(coluna).name;
            const vb::Variant valor = fonte.Value(coluna);
            // For a flag column, only "S" writes true; "N", null or any other text writes nothing,
            // leaving the new row's default.
            if (dbase && EhMarca(tabela, campo)) {
                if (!valor.IsNull() && vb::CStr(valor) == "S") alvo.SetValue(campo, vb::Variant(true));
            } else {
                alvo.SetValue(campo, valor);
            }
        }
        alvo.Update();
        // The count rises only after Update returns, so it matches the rows saved.
        ++copiados;
    }
    transacao.Commit();
    return copiados;
}

}  // namespace

void RecuperaVersaoAnterior(ui::CommonDialog& dialogo) {
    // Kept because the open dialog moves the current folder; it is restored after each pick.
    const std::string pastaAtual = fs::CurDir();
    if (ui::MsgBox("Você tem certeza que deseja recuperar registros de versões anteriores?",
                   ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2,
                   "Recuperação de Registros de Versão Anterior") == ui::vbNo) {
        return;
    }
    ui::ReportErrors("MenuVersao_Click", [&] {
        // The destination is the configured database folder's file, and it is opened before any
        // source is chosen.
        db::Database destino = db::Database::Open(common::Modulo().DiretorioBanco + "Gradix.MDB");

        std::string pastaOrigem;
        bool dbase = true;
        for (;;) {
            dialogo.SetFileName("*.dbf;*.mdb");
            dialogo.ShowOpen();
            // The source folder is the current folder that ShowOpen leaves behind, not the folder
            // of the chosen file's path.
            pastaOrigem = ComBarra(fs::CurDir());
            fs::ChDrive(pastaAtual);
            fs::ChDir(pastaAtual);
            const std::string escolhido = dialogo.FileName();
            // The MDB case needs GRADIX.MDB in the picked folder, and that folder's text must
            // differ from the starting folder. For example, "D:\ANTIGO\" with the choice
            // "d:\antigo\gradix.mdb" matches after UCase.
            if (vb::UCase(pastaOrigem) + "GRADIX.MDB" == vb::UCase(escolhido) && pastaOrigem != ComBarra(pastaAtual)) {
                dbase = false;
                break;
            }
            // Any .dbf file in the folder accepts it as a dBASE source.
            if (!fs::Dir(pastaOrigem + "*.dbf").empty()) break;
            if (ui::MsgBox("O diretório '" + pastaOrigem + "BOVINOS.DBF' não é válido. Tentar novamente?",
                           ui::vbRetryCancel + ui::vbCritical,
                           "Recuperação de dados de versão anterior") != ui::vbRetry) {
                // Cancelling returns before the source is opened; nothing has been written yet.
                return;
            }
        }

        // Read-only: an older database opens as a private copy, a dBASE folder always does.
        db::Database origem =
            dbase ? db::Database::Open(pastaOrigem, {}, db::kDbaseIII)
                  : db::Database::Open(pastaOrigem + "GRADIX.MDB", {.readOnly = true, .legacyCopy = true});
        // Each table is decided on its own, so a refused table does not stop the ones after it.
        for (const TabelaAnterior& tabela : Tabelas()) {
            db::Recordset alvo = destino.OpenRecordset(tabela.destino);
            const long existentes = ContaLinhas(alvo);
            alvo.Close();
            // The test is strictly greater: with limite 3, three existing rows are still copied
            // over, while four are refused.
            if (existentes > tabela.limite) {
                ui::MsgBox(std::string("No seu cadastro de ") + tabela.nomeRecusa + " já consta " +
                               std::to_string(existentes) +
                               " registros, portanto, essa operação já teve ter sido efetuada anteriormente.",
                           ui::vbOKOnly);
                continue;
            }
            long copiados = 0;
            {
                // Scoped to the copy alone, so the pointer is back to normal before the message
                // box shows.
                const Ampulheta espera;
                copiados = Copia(destino, origem, tabela, dbase);
            }
            ui::MsgBox("Recuperado " + std::to_string(copiados) + " registros de " + tabela.nomeContagem +
                           " da versão anterior.",
                       ui::vbOKOnly);
        }
    });
}

}  // namespace livestock
