// The commands of Manutenção > Configuração that change the installation: the database
// folder, the letterhead file and the start picture.

#include "mainwindow/main_window.h"

#include "common/documents/editor.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "common/working_folder.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/errors.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

#include <exception>
#include <string>

namespace mainwindow {

void MenuPrincipal::MenuRede_Click() {
    common::DadosPessoais& modulo = common::Modulo();
    try {
        ui::MsgBox("Informe a localização do banco de dados (Quorval.mdb)", ui::vbOKOnly, "Mudança de Diretório");
        for (;;) {
            CommonDialog1.SetInitDir(vb::Trim(modulo.DiretorioBanco));
            CommonDialog1.SetFileName("*.MDB");
            // A cancelled dialog leaves the database folder as it was.
            if (!CommonDialog1.ShowOpen()) break;
            std::string pasta = fs::CurDir();
            if (vb::Right(pasta, 1) != "\\") pasta += "\\";
            if (fs::FileExists(pasta + common::kMainDatabaseFile)) {
                pasta = vb::UCase(pasta);
                if (ui::MsgBox("Salvar " + pasta + " como padrão para o banco de dados?", ui::vbYesNo,
                               "Banco de Dados Padrão") == ui::vbYes) {
                    common::GravaDiretorioTrabalho(pasta);
                }
                modulo.DiretorioBanco = pasta;
                break;
            }
            if (ui::MsgBox("O diretório '" + pasta + "QUORVAL.MDB' não é válido. Tentar novamente?",
                           ui::vbRetryCancel + ui::vbCritical, "Mudança de Diretório") != ui::vbRetry) {
                break;
            }
        }
    } catch (const vb::RuntimeError&) {
        // The database folder stays as it was.
    }
    vb::ResumeNext([&] {
        fs::ChDrive(fs::AppPath());
        fs::ChDir(fs::AppPath());
    });
}

// Writes the user's letterhead from the clinic settings when there is none, and opens it for
// editing; an existing one is only opened.
void MenuPrincipal::MenuCabecalhoPersonalizar_Click() {
    if (ui::MsgBox("Salve o arquivo com o nome C:\\IMPRESSOS\\CABECALHO.RTF no formato Rich Text Format (RTF).",
                   ui::vbOKCancel + ui::vbInformation, "Personalizar Cabeçalho para Impressos") == ui::vbCancel) {
        return;
    }
    vb::ResumeNext([&] {
        if (!fs::FileExists("C:\\Impressos\\Cabecalho.rtf")) common::WriteUserLetterhead();
        common::AbreNoEditor("C:\\Impressos\\Cabecalho.rtf", false);
    });
}

void MenuPrincipal::MenuFigTelaInic_Click() {
    try {
        const std::string windir = shell::Environ("windir");
        for (const std::string& paint : {windir + "\\system32\\mspaint.exe", windir + "\\mspaint.EXE"}) {
            if (fs::FileExists(paint)) {
                // The picture is found in the current folder, the program folder.
                shell::Shell(paint, {"TELAINICIAL.JPG"}, shell::WindowStyle::NormalFocus);
                return;
            }
        }
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "MenuFigTelaInic_Click", {.text = "", .title = ""});
    }
}

}  // namespace mainwindow
