// The start of the program, before the main window is first shown, and what the window does
// each time it becomes the active one.

#include "mainwindow/main_window.h"

#include "common/clinic_settings.h"
#include "common/file_prompts.h"
#include "common/module_state.h"
#include "common/working_folder.h"
#include "platform/db/database.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/shell/launcher.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "schema/create.h"
#include "schema/main_database.h"

#include <exception>
#include <optional>
#include <string>

namespace mainwindow {
namespace {

constexpr const char* kImpressos = "C:\\IMPRESSOS";
constexpr const char* kCabecalho = "C:\\IMPRESSOS\\CABECALHO.RTF";

std::string PastaDoPrograma() { return fs::AppPath(); }

std::string BancoMedicamentos() { return PastaDoPrograma() + "\\kzn\\medicamentos.kzn"; }

// Makes the program folder the current one, for the bare file names the program relies on.
void TornaPastaDoProgramaAtual() {
    fs::ChDrive(PastaDoPrograma());
    fs::ChDir(PastaDoPrograma());
}

void PreparaPastaImpressos() {
    try {
        if (fs::Dir(std::string(kImpressos) + "\\").empty()) fs::MkDir(kImpressos);
    } catch (const vb::RuntimeError&) {
        // An empty folder that exists already; the documents will say so if it cannot be used.
    }
}

void CarregaDadosClinica() {
    vb::ResumeNext([&] {
        if (fs::FileExists(PastaDoPrograma() + "\\DADOSP.CFG")) {
            common::Personalizar();
        } else {
            common::DadosPadrao();
        }
    });
}

void LeDiretorioBanco() {
    common::DadosPessoais& modulo = common::Modulo();
    vb::ResumeNext([&] {
        if (fs::FileExists(common::ArquivoDiretorioTrabalho())) {
            // An empty or unreadable file leaves the folder empty: the bare name in the
            // current folder, the program folder, is then looked for.
            modulo.DiretorioBanco.clear();
            modulo.DiretorioBanco = common::LeDiretorioTrabalho();
        } else {
            modulo.DiretorioBanco = PastaDoPrograma() + "\\";
        }
    });
}

constexpr const char* kPerguntaBancoAusente =
    "Pressione:\r\n"
    "[Sim] -\t    para informar a pasta do banco de dados\r\n"
    "[Não] -\t    para criar um banco de dados vazio\r\n"
    "[Cancelar] - para não fazer nada";

}  // namespace

void MenuPrincipal::Centraliza() { CenterOnScreen(); }

void MenuPrincipal::MDIForm_Initialize() {
    PreparaPastaImpressos();
    vb::ResumeNext([&] { TornaPastaDoProgramaAtual(); });
    ui::App().SetHelpFile("QUORVAL.HLP");
    Centraliza();
    CarregaDadosClinica();
    LeDiretorioBanco();

    // Files made by earlier builds lack the program's own lookup indexes: the first opening
    // for writing adds them.
    db::KeepLookupIndexes(schema::MainDatabaseLookups());
    if (ProcuraBancoDeDados()) {
        if (!ConfirmaBancoNaPastaDoPrograma()) return;
        vb::ResumeNext([&] {
            if (!fs::FileExists(BancoMedicamentos())) CriarBancoDeDados();
        });

        db::Database banco;
        const bool aberto = ui::ReportErrors("MDIForm_Initialize", [&] {
            banco = db::Database::Open(common::MainDatabasePath());
            RegistraDolarDoDia(banco);
        });
        if (!aberto) return;
        MostraCompromissosDoDia(banco);
        banco.Close();

        if (!fs::FileExists(kCabecalho)) {
            if (ui::MsgBox("Deseja configurar o cabeçalho dos impressos?", ui::vbYesNo + ui::vbInformation,
                           "Não encontrado cabeçalho para impressos") == ui::vbNo) {
                return;
            }
            MenuCabecalhoPersonalizar_Click();
        }
    }

    if (!fs::FileExists(common::MainDatabasePath())) {
        ui::MsgBox("Verifique se o caminho está correto ou se a rede não está acessível.", ui::vbCritical,
                   "Erro na localização do banco de dados QUORVAL.MDB");
        ui::App().End();
    }

    vb::ResumeNext([&] {
        const std::string figura = PastaDoPrograma() + "\\TELAINICIAL.JPG";
        if (fs::FileExists(figura)) SetPicture(ui::LoadPicture(figura));
    });
}

// False when the user chose to do nothing about a missing database.
bool MenuPrincipal::ProcuraBancoDeDados() {
    if (fs::FileExists(common::MainDatabasePath())) return true;
    const ui::MsgBoxResult resposta = ui::MsgBox(kPerguntaBancoAusente, ui::vbYesNoCancel + ui::vbQuestion,
                                                 "Não foi localizado o arquivo de banco de dados - QUORVAL.MDB");
    if (resposta == ui::vbCancel) return false;
    try {
        if (resposta == ui::vbNo) {
            CriarBancoDeDados();
            return true;
        }
        common::DadosPessoais& modulo = common::Modulo();
        const std::string caminho = common::LocalizarDiretorioArquivo(
            "Informe a localizalização do banco de dados QUORVAL.MDB", common::MainDatabasePath());
        if (caminho.empty()) return true;
        // The user is asked for the file itself: the database folder is the folder it lies
        // in, whatever name was typed for it.
        modulo.DiretorioBanco = fs::SplitLastComponent(vb::Trim(caminho)).first;
        if (ui::MsgBox("Salvar " + modulo.DiretorioBanco + " como padrão?", ui::vbYesNo + ui::vbQuestion,
                       "Diretório de Trabalho") == ui::vbYes) {
            common::GravaDiretorioTrabalho(modulo.DiretorioBanco);
        }
    } catch (const vb::RuntimeError&) {
        // The program goes on with the folder it has; opening the database tells what is wrong.
    }
    return true;
}

// Falls back on the program folder when the database is still missing; false ends the
// start-up there, with or without a new database.
bool MenuPrincipal::ConfirmaBancoNaPastaDoPrograma() {
    if (fs::FileExists(common::MainDatabasePath())) return true;
    bool achado = false;
    ui::ReportErrors("MDIForm_Initialize", [&] {
        TornaPastaDoProgramaAtual();
        common::Modulo().DiretorioBanco = PastaDoPrograma() + "\\";
        achado = fs::FileExists(common::MainDatabasePath());
        if (achado) return;
        if (ui::MsgBox(
                "Não foi encontrado o Banco de Dados " + common::MainDatabasePath() + ". Deseja criar o arquivo vazio?",
                ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2,
                "Erro na mudança de diretório de trabalho") == ui::vbYes) {
            CriarBancoDeDados();
        }
    });
    return achado;
}

// A day's row for the dollar rate: the last rate carried forward, asked for on Tuesdays and
// Fridays and whenever it is still zero. Cancel leaves the prompt; with no rate known then,
// no row is added and the next start asks again.
void MenuPrincipal::RegistraDolarDoDia(db::Database& banco) {
    db::Recordset dolar = banco.OpenRecordset("DOLAR");
    try {
        vb::Date ultimaData = vb::DateSerial(1111, 11, 11);
        vb::Currency taxa;
        if (!dolar.Eof()) {
            dolar.MoveLast();
            if (const vb::Variant data = dolar.Value("DATA"); !data.IsNull()) ultimaData = vb::CDate(data);
            if (const vb::Variant valor = dolar.Value("DOLAR"); !valor.IsNull()) taxa = vb::CCur(valor);
        }
        const vb::Date hoje = vb::Today();
        if (vb::DateDiff("d", ultimaData, hoje) <= 0) return;

        dolar.AddNew();
        dolar["DATA"] = hoje;
        const int diaDaSemana = vb::Weekday(hoje);
        bool perguntar = diaDaSemana == vb::Tuesday || diaDaSemana == vb::Friday;
        const vb::Currency zero;
        while (perguntar || taxa == zero) {
            perguntar = false;
            const std::optional<std::string> resposta = ui::App().Dialogs().AskText(
                {"R$: ", vb::FormatDateTime(hoje, vb::DateFormat::ShortDate) + " - Valor do dólar", vb::CStr(taxa)});
            if (!resposta) {
                if (taxa == zero) {
                    dolar.CancelUpdate();
                    return;
                }
                break;
            }
            try {
                taxa = vb::CCur(*resposta);
            } catch (const vb::RuntimeError&) {
                // Not a number: the rate stays as it was.
            }
        }
        dolar["DOLAR"] = taxa;
        dolar.Update();
    } catch (const vb::RuntimeError&) {
        // The day's rate is not recorded; the appointments are still shown.
    }
}

void MenuPrincipal::MostraCompromissosDoDia(db::Database& banco) {
    try {
        // Today's rows alone, the first of them in the agenda's order: a row of the day may
        // carry a time.
        const vb::Date hoje = vb::Today();
        db::Recordset agenda = banco.OpenRecordset("SELECT COMPROMISSOS FROM AGENDA WHERE DATA >= ? AND DATA < ?",
                                                   db::RecordsetType::Dynaset, {hoje, vb::Date{hoje.serial + 1}});
        if (agenda.Eof()) return;
        const vb::Variant texto = agenda.Value("COMPROMISSOS");
        if (!texto.IsNull()) ui::MsgBox(vb::CStr(texto), ui::vbOKOnly, "Compromissos para hoje");
    } catch (const vb::RuntimeError&) {
        // No agenda to read: the day starts without its appointments.
    }
}

// Makes the main database in the program folder when the database folder lacks it, and the
// drug database when the program folder's kzn lacks it. Each file is made whole or not at
// all, and a file that is there is never replaced.
void MenuPrincipal::CriarBancoDeDados() {
    bool criouPrincipal = false;
    if (!fs::FileExists(common::MainDatabasePath())) {
        schema::CreateMainDatabase(PastaDoPrograma() + "\\" + common::kMainDatabaseFile);
        criouPrincipal = true;
    }
    try {
        if (criouPrincipal) ui::MsgBox("Criado banco de dados QUORVAL.MDB");
        if (!fs::FileExists(BancoMedicamentos())) schema::CreateDrugDatabase(BancoMedicamentos());
    } catch (const std::exception& erro) {
        // With the main database present from before, the caller deals with the failure.
        if (!criouPrincipal) throw;
        ui::ErrorBox(erro, "CriarBancoDeDados");
    }
}

// The first-run unpacker fills the pictures folder; once it has, it is removed.
void MenuPrincipal::AtivarArqComp() {
    try {
        const std::string descompactador = PastaDoPrograma() + "\\ArqComp.exe";
        if (!fs::FileExists(descompactador)) return;
        if (vb::Len(fs::Dir(PastaDoPrograma() + "\\BMP\\*.BMP")) >= 4) {
            fs::Kill(descompactador);
            return;
        }
        if (arqCompIniciado_) return;
        shell::Shell(descompactador, {}, shell::WindowStyle::NormalFocus);
        arqCompIniciado_ = true;
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "AtivarArqComp", {.title = ""});
    }
}

}  // namespace mainwindow
