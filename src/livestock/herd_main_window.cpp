/*
 * Main menu window of the herd program: it wires each menu item to open a window or run an action,
 * and at load time settles which folder holds GRADIX.MDB. Form_Load sets the help file, loads the
 * splash picture and personal data, and reads the working-folder file when it is present. If the
 * database is missing, it asks the user to locate it. A runtime error there leads to
 * RecuperaBanco; a database still absent afterwards leads to ProcuraNaPastaDoPrograma, which can
 * create an empty one. All of these write common::Modulo().DiretorioBanco, which BancoPresente
 * tests and the import reads.
 */
#include "livestock/herd_main_window.h"

#include "clinical/study_window.h"
#include "common/about_box.h"
#include "common/clinic_settings.h"
#include "common/module_state.h"
#include "common/text_services.h"
#include "common/working_folder.h"
#include "livestock/cattle_window.h"
#include "livestock/concentrate_balance.h"
#include "livestock/feedlot_window.h"
#include "livestock/herd_database.h"
#include "livestock/herd_import.h"
#include "livestock/herd_registers.h"
#include "livestock/herd_values.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/shell/launcher.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/pictures.h"
#include "platform/vb/errors.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

namespace livestock {

namespace {

std::string PastaDoPrograma() { return fs::AppPath(); }

// The drive is changed first, because ChDir alone does not switch the current drive.
void TornaPastaDoProgramaAtual() {
    fs::ChDrive(PastaDoPrograma());
    fs::ChDir(PastaDoPrograma());
}

// Adds a trailing backslash only when it is missing, so folder and file name can be joined
// directly.
std::string ComBarra(std::string pasta) {
    if (vb::Right(pasta, 1) != "\\") pasta += "\\";
    return pasta;
}

// A directory search for the file, as the old code tested presence: a folder that cannot be
// searched (a drive without a disk, an unreachable share) raises instead of answering.
bool Encontra(const std::string& caminho, const std::string& nome) { return vb::UCase(fs::Dir(caminho)) == nome; }

// Names the configured folder in the creation offer, although CriarBancoRebanho writes into the
// program folder.
std::string PerguntaCriar() {
    return "Não foi encontrado o Banco de Dados " + common::Modulo().DiretorioBanco + kBancoRebanho +
           ". Deseja criar o arquivo vazio?";
}

// Each menu click shows the window that App().Window returns for that type.
template <typename Janela>
void Abre() {
    ui::App().Window<Janela>().Show();
}

}  // namespace

MenuInicial::MenuInicial() : Form("MenuInicial") {
    SetCaption("Gradix");
    // Single border and no maximise or minimise buttons keep the window at the size set below.
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMaxButton(false);
    SetMinButton(false);
    Move(0, 0, 6750, 4770);

    MenuProprietários.Click = [] { Abre<frmTelaProp>(); };
    MenuFazendas.Click = [] { Abre<frmTelaFaze>(); };
    MenuAnimais.Click = [] { Abre<frmTelaBovi>(); };
    MenuEstudos.Click = [] { Abre<clinical::frmTelaTera>(); };
    MenuRação.Click = [] { Abre<frmTelaRaca>(); };
    MenuConfinamento.Click = [] { Abre<Confinamento>(); };
    MenuBalanceamento.Click = [] { Abre<Balanceamento>(); };
    MenuSair.Click = [this] { MenuSair_Click(); };
    MenuSobre.Click = [this] { MenuSobre_Click(); };
    MenuAuxilio.Click = [this] { MenuAuxilio_Click(); };
    MenuBackup.Click = [this] { MenuBackup_Click(); };
    // Version recovery receives this form's common dialog, which it uses to pick the source.
    MenuVersao.Click = [this] { RecuperaVersaoAnterior(CommonDialog1); };
}

bool MenuInicial::BancoPresente() const {
    // Dir's answer, uppercased, must equal the file name, so a file named gradix.mdb in any case
    // counts. An unsearchable folder raises instead.
    return Encontra(common::Modulo().DiretorioBanco + kBancoRebanho, kBancoRebanho);
}

void MenuInicial::Form_Load() {
    ui::App().SetHelpFile("GRADIX.HLP");
    // Errors in these three steps are ignored, so a failure leaves the current folder, the picture
    // or the personal data as they were.
    vb::ResumeNext([&] { fs::ChDir(PastaDoPrograma()); });
    CenterOnScreen();
    vb::ResumeNext([&] {
        const std::string figura = PastaDoPrograma() + "\\gradix_ini.jpg";
        if (Encontra(figura, "GRADIX_INI.JPG")) SetPicture(ui::LoadPicture(figura));
    });
    vb::ResumeNext([&] {
        // The name is relative, so the file is looked up in the current folder, which is the
        // program folder when the ChDir above succeeded.
        if (Encontra("dadosp.cfg", "DADOSP.CFG"))
            common::Personalizar();
        else
            common::DadosPadrao();
    });

    common::DadosPessoais& modulo = common::Modulo();
    try {
        // The saved folder is trimmed before use; without the file, the database folder is the
        // program folder plus a backslash.
        if (Encontra("DiretorioTrabalho.cfg", "DIRETORIOTRABALHO.CFG"))
            modulo.DiretorioBanco = vb::Trim(common::LeDiretorioTrabalho());
        else
            modulo.DiretorioBanco = PastaDoPrograma() + "\\";
        if (!BancoPresente()) {
            ui::MsgBox("Não foi encontrado o Banco de Dados " + modulo.DiretorioBanco + "GRADIX.MDB.",
                       ui::vbOKOnly + ui::vbCritical, "Ausência de Banco de Dados");
            // The locator runs once here, and the check below tests whatever folder it left in
            // DiretorioBanco.
            LocalizarBancoRebanho();
        }
        if (BancoPresente()) return;
    } catch (const vb::RuntimeError&) {
        // A folder file that cannot be read, or a folder that cannot be searched: the recovery asks.
        RecuperaBanco();
        return;
    }
    // Reached outside the try, so errors from the fallback are reported by its own handler.
    ProcuraNaPastaDoPrograma();
}

// The last resort: the program folder, where an empty database may be made.
void MenuInicial::ProcuraNaPastaDoPrograma() {
    try {
        // Makes the program folder both the current folder and the database folder, discarding
        // whatever the locator chose.
        TornaPastaDoProgramaAtual();
        common::Modulo().DiretorioBanco = PastaDoPrograma() + "\\";
        if (BancoPresente()) return;
        // The default button is No, so pressing Enter does not create a file.
        if (ui::MsgBox(PerguntaCriar(), ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2,
                       "Erro na mudança de diretório de trabalho") == ui::vbYes) {
            CriarBancoRebanho();
        }
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "Form_Load", kCaixaFalha);
    }
}

// After a folder that could not be read or searched: the locator, then the offer to create.
void MenuInicial::RecuperaBanco() {
    try {
        LocalizarBancoRebanho();
        if (BancoPresente()) return;
        if (ui::MsgBox(PerguntaCriar(), ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2,
                       "Ausência de Banco de Dados") == ui::vbYes) {
            CriarBancoRebanho();
            // DiretorioBanco is pointed at the program folder after creation, because that is
            // where CriarBancoRebanho writes the file.
            common::Modulo().DiretorioBanco = PastaDoPrograma() + "\\";
        } else {
            // Declining creation gives the locator a second run, and its result is not checked
            // again here.
            LocalizarBancoRebanho();
        }
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "Form_Load", kCaixaFalha);
    }
}

// Loops until the picked folder holds GRADIX.MDB or the user declines a retry. On success it
// offers to save the folder as the default and stores it in DiretorioBanco. On cancel, the program
// folder becomes current and DiretorioBanco keeps its old value.
void MenuInicial::LocalizarBancoRebanho() {
    common::DadosPessoais& modulo = common::Modulo();
    ui::MsgBox("Informe a localização do banco de dados (GRADIX.MDB)", ui::vbOKOnly, "Mudança de Diretório");
    for (;;) {
        CommonDialog1.SetInitDir(vb::Trim(modulo.DiretorioBanco));
        CommonDialog1.SetFileName("*.MDB");
        // A cancelled dialog leaves the current folder, which is then the one tested.
        CommonDialog1.ShowOpen();
        std::string pasta = ComBarra(fs::CurDir());
        if (Encontra(pasta + kBancoRebanho, kBancoRebanho)) {
            // Uppercased before both the save and the assignment, so a folder is stored as, for
            // example, "D:\DADOS\".
            pasta = vb::UCase(pasta);
            if (ui::MsgBox("Salvar " + pasta + " como padrão para o banco de dados?", ui::vbYesNo,
                           "Banco de Dados Padrão") == ui::vbYes) {
                common::GravaDiretorioTrabalho(pasta);
            }
            modulo.DiretorioBanco = pasta;
            return;
        }
        if (ui::MsgBox("O diretório '" + pasta + "GRADIX.MDB' não é válido. Tentar novamente?",
                       ui::vbRetryCancel + ui::vbCritical, "Mudança de Diretório") != ui::vbRetry) {
            TornaPastaDoProgramaAtual();
            return;
        }
    }
}

void MenuInicial::MenuSair_Click() {
    auto& caixa = ui::App().Window<common::TelaSobre>();
    // Exit and About show the same box and differ only in the caption set before Show.
    caixa.SetCaption(kLegendaSairGradix);
    caixa.Show();
}

void MenuInicial::MenuSobre_Click() {
    auto& caixa = ui::App().Window<common::TelaSobre>();
    caixa.SetCaption(kLegendaSobreGradix);
    caixa.Show();
}

void MenuInicial::MenuAuxilio_Click() { ui::MsgBox("Pressione F1 para Help", ui::vbOKOnly); }

// Hands the program folder's database to WinZip, which the user points at.
void MenuInicial::MenuBackup_Click() {
    constexpr const char* kTitulo = "Backup do banco de dados";
    ui::ReportErrors("MenuBackup_Click", [&] {
        // Saved because the open dialog moves the current folder; it is restored right after each
        // pick.
        const std::string pastaAtual = fs::CurDir();
        ui::MsgBox("Informe o diretório onde se encontra o Winzip", ui::vbOKOnly + ui::vbInformation, kTitulo);
        for (;;) {
            // Offered as the starting choice; only the folder the user ends in is tested.
            CommonDialog1.SetFileName("c:\\Arquivos de Programas\\winzip\\winzip32.exe");
            CommonDialog1.ShowOpen();
            const std::string pastaWinzip = ComBarra(fs::CurDir());
            fs::ChDrive(pastaAtual);
            fs::ChDir(pastaAtual);
            if (Encontra(pastaWinzip + "WINZIP32.EXE", "WINZIP32.EXE")) {
                const std::string programa = PastaDoPrograma();
                // The short form keeps the old command line; a host folder has none.
                const std::string pasta =
                    programa.size() > 1 && programa[1] == ':' ? common::CaminhoCurto(programa) : programa;
                shell::Shell(pastaWinzip + "winzip32.exe", {pasta + "\\GRADIX.MDB"}, shell::WindowStyle::NormalFocus);
                return;
            }
            // Retry repeats the pick, while any other answer returns without starting a backup.
            if (ui::MsgBox("O diretório '" + pastaWinzip + "WINZIP32.EXE' não é válido. Tentar novamente?",
                           ui::vbRetryCancel + ui::vbCritical, kTitulo) != ui::vbRetry) {
                return;
            }
        }
    });
}

}  // namespace livestock
