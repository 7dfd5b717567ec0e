/*
 * Builds the main frame and holds its plain menu commands. The constructor sizes the window, gives
 * menus their help topics, binds every Click to a handler and then runs start-up, so start-up
 * finds all menus ready. Most handlers only show one working window through App().Window<T>();
 * those that first set the hourglass rely on the opened window to put the cursor back. The about
 * window serves both Sobre and Sair, told apart only by its caption.
 */
#include "mainwindow/main_window.h"

#include "clientrecord/record/record_window.h"
#include "clinical/blood_count_window.h"
#include "clinical/prescription_window.h"
#include "clinical/study_window.h"
#include "common/about_box.h"
#include "common/module_state.h"
#include "common/settings/settings_window.h"
#include "druginfo/clinic_drug_list.h"
#include "druginfo/diet_plan.h"
#include "druginfo/dose_calculator.h"
#include "druginfo/leaflet_window.h"
#include "finance/cash_book.h"
#include "finance/dollar_rate.h"
#include "finance/fee_table.h"
#include "finance/instalments.h"
#include "finance/monthly.h"
#include "maintenance/maintenance_window.h"
#include "petshop/accounts_payable.h"
#include "petshop/counter_window.h"
#include "petshop/product_window.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/shell/launcher.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/errors.h"
#include "platform/vb/resume_next.h"
#include "registers/agenda_window.h"
#include "registers/internet_links.h"
#include "registers/telephone_book.h"
#include "reports/reports_window.h"

#include <string>

namespace mainwindow {
namespace {

// The desktop's colour behind the windows of a multiple-document frame.
constexpr ui::Color kAreaDeTrabalho = 0x8000000C;

// The exit and the about commands differ only in the caption given here; it is set before Show,
// whether or not the window was already open.
void AbreTelaSobre(const std::string& legenda) {
    auto& sobre = ui::App().Window<common::TelaSobre>();
    sobre.SetCaption(legenda);
    sobre.Show();
}

}  // namespace

MenuPrincipal::MenuPrincipal() : Form("MenuPrincipal") {
    SetCaption("Quorval");
    SetBackColor(kAreaDeTrabalho);
    // The size is set before start-up, which centres the window on screen from it.
    Move(0, 0, 10230, 6060);

    // Menus given the same number share one help topic; menus not listed get none set here.
    for (ui::Menu* item : {&MenuClientes, &MenuContabilidade, &MenuLivroCaixa, &MenuMensal, &MenuTabelaHonorarios,
                           &MenuDolar, &MenuCrediario}) {
        item->SetHelpContextID(2);
    }
    MenuTelefones.SetHelpContextID(4);
    for (ui::Menu* item : {&MenuTerapias, &MenuMedicamentos, &MenuDose, &MenuReceituario, &MenuTerapeuticas}) {
        item->SetHelpContextID(5);
    }
    MenuPetShop.SetHelpContextID(6);
    MenuManutencao.SetHelpContextID(8);
    MenuConfiguração.SetHelpContextID(10);
    MenuUsuario.SetHelpContextID(10);
    MenuSobre.SetHelpContextID(11);

    // Each entry's Click is bound once; parent menus and separators get none. The two diet entries
    // call one function, true for dogs and false for cats, and Crediário calls its module
    // directly.
    MenuGradix.Click = [this] { MenuGradix_Click(); };
    MenuSair.Click = [this] { MenuSair_Click(); };
    MenuUsuario.Click = [this] { MenuUsuario_Click(); };
    MenuRede.Click = [this] { MenuRede_Click(); };
    MenuCabecalhoPersonalizar.Click = [this] { MenuCabecalhoPersonalizar_Click(); };
    MenuFigTelaInic.Click = [this] { MenuFigTelaInic_Click(); };
    MenuSobre.Click = [this] { MenuSobre_Click(); };
    MenuManual.Click = [this] { MenuManual_Click(); };
    MenuClientes.Click = [this] { MenuClientes_Click(); };
    ArquivoVelho.Click = [this] { ArquivoVelho_Click(); };
    MenuImpressos.Click = [this] { MenuImpressos_Click(); };
    MenuCadastro.Click = [this] { MenuCadastro_Click(); };
    MenuVenda.Click = [this] { MenuVenda_Click(); };
    MenuContasPagar.Click = [this] { MenuContasPagar_Click(); };
    MenuManutArquivos.Click = [this] { MenuManutArquivos_Click(); };
    MenuMeusMedic.Click = [this] { MenuMeusMedic_Click(); };
    MenuMedicamentos.Click = [this] { MenuMedicamentos_Click(); };
    MenuDose.Click = [this] { MenuDose_Click(); };
    MenuReceituario.Click = [this] { MenuReceituario_Click(); };
    MenuTerapeuticas.Click = [this] { MenuTerapeuticas_Click(); };
    MenuHemograma.Click = [this] { MenuHemograma_Click(); };
    MenuDietaCaes.Click = [] { druginfo::MenuDieta_Click(true); };
    MenuDietaGatos.Click = [] { druginfo::MenuDieta_Click(false); };
    MenuLivroCaixa.Click = [this] { MenuLivroCaixa_Click(); };
    MenuMensal.Click = [this] { MenuMensal_Click(); };
    MenuTabelaHonorarios.Click = [this] { MenuTabelaHonorarios_Click(); };
    MenuDolar.Click = [this] { MenuDolar_Click(); };
    MenuCrediario.Click = [] { finance::MenuCrediario_Click(); };
    MenuAgendaCompromissos.Click = [this] { MenuAgendaCompromissos_Click(); };
    MenuTelefones.Click = [this] { MenuTelefones_Click(); };
    MenuLinksInternet.Click = [this] { MenuLinksInternet_Click(); };

    // Start-up runs last, once every handler is bound, since it calls
    // MenuCabecalhoPersonalizar_Click itself and loads the start picture into this window.
    MDIForm_Initialize();
}

void MenuPrincipal::Form_Load() {
    // A failure to centre is ignored; the window keeps the place set in the constructor.
    vb::ResumeNext([&] { Centraliza(); });
}

// Runs at every activation, so the unpacker check is repeated; AtivarArqComp decides whether to
// start it, delete it or leave it.
void MenuPrincipal::Form_Activate() { AtivarArqComp(); }

// The exit box comes up while the main window goes: closing is never refused.
void MenuPrincipal::Form_Unload(bool& /*cancel*/) {
    // With the main database missing, as when start-up found none, the window closes without the
    // exit box.
    if (fs::FileExists(common::MainDatabasePath())) AbreTelaSobre(common::kLegendaSair);
}

void MenuPrincipal::MenuGradix_Click() {
    // The full path in the program folder is used; any runtime error in starting it, whatever its
    // cause, is shown as a missing file.
    const std::string programa = fs::AppPath() + "\\GRADIX.EXE";
    try {
        shell::Shell(programa, {}, shell::WindowStyle::NormalFocus);
    } catch (const vb::RuntimeError&) {
        ui::MsgBox("Não encontrado o arquivo " + programa);
    }
}

// Sair only opens the exit box; the main window is not unloaded here.
void MenuPrincipal::MenuSair_Click() { AbreTelaSobre(common::kLegendaSair); }

void MenuPrincipal::MenuUsuario_Click() { ui::App().Window<common::TelaUsuario>().Show(); }

void MenuPrincipal::MenuSobre_Click() { AbreTelaSobre(common::kLegendaSobre); }

// F1 itself opens QUORVAL.HLP, set in start-up, at the help topic of the menu it is pressed on;
// this entry only tells the user so.
void MenuPrincipal::MenuManual_Click() { ui::MsgBox("Pressione F1 para Help"); }

// The record window puts the cursor back once its first record is on screen.
void MenuPrincipal::MenuClientes_Click() {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    ui::App().Window<clientrecord::frmTelaClieData1>().Show();
}

void MenuPrincipal::ArquivoVelho_Click() {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    // The archive mode travels in the caption; the hand-over name is an owner's, and the
    // prescription window would show any other text as one. A window opened now is built with
    // it and loads over the archive; an open one switches at its next paint.
    auto& ficha = ui::App().Window<clientrecord::frmTelaClieData1>(clientrecord::kLegendaArquivoVelho);
    ficha.SetCaption(clientrecord::kLegendaArquivoVelho);
    ficha.Show();
}

void MenuPrincipal::MenuCadastro_Click() { ui::App().Window<petshop::frmTelaPetS>().Show(); }

// The counter puts the cursor back once it is on screen; it opens with no customer handed over.
void MenuPrincipal::MenuVenda_Click() {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    // Both the owner and the animal are cleared, so nothing handed over by an earlier window
    // reaches the counter.
    common::Modulo().ClienteSelecionado.clear();
    common::Modulo().AnimalSelecionado.clear();
    ui::App().Window<petshop::ClientesPetShop>().Show();
}

void MenuPrincipal::MenuContasPagar_Click() { ui::App().Window<petshop::ContasPagar>().Show(); }

void MenuPrincipal::MenuManutArquivos_Click() { ui::App().Window<maintenance::Manutencao>().Show(); }

void MenuPrincipal::MenuImpressos_Click() { ui::App().Window<reports::TelaImpressos>().Show(); }

// The drug windows put the cursor back once they show their first row.
void MenuPrincipal::MenuMeusMedic_Click() {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    ui::App().Window<druginfo::MeusMedicamentos>().Show();
}

void MenuPrincipal::MenuMedicamentos_Click() {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    ui::App().Window<druginfo::Bulas>().Show();
}

void MenuPrincipal::MenuDose_Click() { ui::App().Window<druginfo::Dosagem>().Show(); }

void MenuPrincipal::MenuReceituario_Click() { ui::App().Window<clinical::frmTelaRece>().Show(); }

void MenuPrincipal::MenuTerapeuticas_Click() { ui::App().Window<clinical::frmTelaTera>().Show(); }

void MenuPrincipal::MenuHemograma_Click() { ui::App().Window<clinical::frmHemogram>().Show(); }

// The cash book puts the cursor back once its first entry is on screen.
void MenuPrincipal::MenuLivroCaixa_Click() {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    ui::App().Window<finance::frmTelaLivr>().Show();
}

void MenuPrincipal::MenuMensal_Click() { ui::App().Window<finance::frmTelamens>().Show(); }

void MenuPrincipal::MenuTabelaHonorarios_Click() { ui::App().Window<finance::TabelaHonorarios>().Show(); }

void MenuPrincipal::MenuDolar_Click() { ui::App().Window<finance::frmTelaDola>().Show(); }

void MenuPrincipal::MenuAgendaCompromissos_Click() { ui::App().Window<registers::frmAgenda>().Show(); }

void MenuPrincipal::MenuTelefones_Click() { ui::App().Window<registers::frmTelaTele>().Show(); }

// The links window puts the cursor back when it is first painted.
void MenuPrincipal::MenuLinksInternet_Click() {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    ui::App().Window<registers::FrmLinksInternet>().Show();
}

}  // namespace mainwindow
