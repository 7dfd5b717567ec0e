/*
 * The LinksInternet window shows descriptions and addresses in a grid that adds, edits and deletes
 * rows directly. Its buttons come from CadastroPadrao, and Abrir is added here. Abrir first saves
 * the current row and then starts the browser from the Program Files folder with that row's stored
 * address. A failed save stops the launch.
 */
#include "registers/internet_links.h"

#include "common/database_services.h"
#include "common/module_state.h"
#include "common/text_services.h"
#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"

namespace registers {

FrmLinksInternet::FrmLinksInternet()
    : CadastroPadrao({.nome = "FrmLinksInternet",
                      .titulo = "Links para Internet",
                      .tabela = "LinksInternet",
                      .legendaRestaurar = "A&tualizar"}) {
    SetBorderStyle(ui::BorderStyle::Sizable);
    DefineAreaInterna(7410, 5535);
    DBGrid1.Move(240, 240, 7095, 4575);
    DBGrid1.AddColumn("Site", "DESCRICAO");
    DBGrid1.AddColumn("Endereço", "ENDERECO");
    DBGrid1.SetColumnHeaders(true);
    // The grid edits, adds and deletes rows itself, through Data1.
    DBGrid1.SetAllowUpdate(true);
    DBGrid1.SetAllowAddNew(true);
    DBGrid1.SetAllowDelete(true);
    DBGrid1.SetDataSource(&Data1);
    cmdAdd.Move(120, 4920, 975, 300);
    cmdDelete.Move(1200, 4920, 975, 300);
    cmdRefresh.Move(2400, 4920, 975, 300);
    cmdUpdate.Move(3600, 4920, 975, 300);
    CmdAbrir.Move(4800, 4920, 1095, 300);
    CmdAbrir.SetCaption("A&brir");
    cmdClose.Move(6120, 4920, 975, 300);
    Data1.Move(0, 5190, 7410, 345);

    CmdAbrir.Click = [this] { CmdAbrir_Click(); };
}

void FrmLinksInternet::Form_Load() {
    CadastroPadrao::Form_Load();
    // The data control's caption shows which database file is open.
    Data1.SetCaption(common::MainDatabasePath() + " > Links para internet");
    ui::App().SetHelpFile("QUORVAL.HLP");
}

void FrmLinksInternet::Form_Paint() { ui::Screen().SetMousePointer(ui::vbDefault); }

void FrmLinksInternet::cmdDelete_Click() {
    Executa("cmdDelete_Click", [this] {
        // The current row's description, or "" when null, names the row in ExcluirRegistro's
        // messages.
        common::ExcluirRegistro(Data1, vb::TextOrEmpty(Data1.Recordset().Value("DESCRICAO")), "LinksInternet");
    });
}

// Lets the data control show its own error message.
void FrmLinksInternet::Data1_Error(int /*dataErr*/, int& response) { response = ui::vbDataErrDisplay; }

void FrmLinksInternet::CmdAbrir_Click() {
    try {
        // Saving first means the address opened is the one stored, not one still being edited.
        Salva();
    } catch (const vb::RuntimeError& erro) {
        // An address that could not be stored is not opened: the row stays to be corrected.
        ReportaFalha("cmdUpdate_Click", erro);
        return;
    }
    try {
        const std::string pasta = common::CaminhoCurto(shell::Environ("PROGRAMFILES") + "\\Internet Explorer\\");
        // The address is the program's only argument; the window opens maximized with focus.
        shell::Shell(pasta + "IEXPLORE", {vb::TextOrEmpty(Data1.Recordset().Value("ENDERECO"))},
                     shell::WindowStyle::MaximizedFocus);
    } catch (const vb::RuntimeError& erro) {
        ui::ErrorBox(erro, "CmdAbrir_Click", {.text = "", .title = ""});
    }
}

}  // namespace registers
