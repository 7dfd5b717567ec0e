/*
 * Builds the maintenance window and runs its jobs on QUORVAL.MDB: a backup through a configured
 * command line or a zip program, compacting, a repair pass that fixes animal rows before the
 * engine's repair and a compact, and the moves of old owners and cash-book rows into their archive
 * tables. Each handler opens the main database itself and closes it before reporting, so clicks
 * share no state except ProgressBar1, which the old-owners move drives and then resets to zero.
 * The other buttons only show the floppy transfer, the file locator with a caption naming its job,
 * or one of the small register windows.
 */
#include "maintenance/maintenance_window.h"

#include "common/file_prompts.h"
#include "common/module_state.h"
#include "maintenance/archive_moves.h"
#include "maintenance/file_locator.h"
#include "maintenance/floppy_window.h"
#include "petshop/registers.h"
#include "platform/db/database.h"
#include "platform/db/engine_errors.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "registers/postal_code_window.h"
#include "registers/small_registers.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace maintenance {

namespace {

// Shown when compacting finds the file in use, and when the repair cannot open the file with
// exclusive access or open its two tables.
constexpr const char* kAcessoExclusivo = "O arquivo encontra-se aberto. É necessario acessá-lo de modo exclusivo";

// The whole number an answer stands for, a half going to the even neighbour.
long Arredonda(double valor) { return static_cast<long>(std::nearbyint(valor)); }

}  // namespace

Manutencao::Manutencao() : Form("Manutencao") {
    SetCaption("Manutenção");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetStartUpPosition(ui::StartUpPosition::CenterScreen);
    // The three frames are each 2280 wide, at lefts 45, 2385 and 4725. That leaves 60 between
    // neighbours, and the last frame ends at 7005, inside the 7335 width.
    Move(0, 0, 7335, 2250);

    struct Botao {
        ui::CommandButton& botao;
        const char* legenda;
    };
    // Lays out one frame and its buttons in form coordinates. Each button is inset 75 from the
    // frame's left and stacked 250 apart from top 210, so the sixth (i = 5) spans 1460 to 1700,
    // inside the frame's 30 to 1815.
    const auto dispoe = [](ui::Frame& quadro, const char* legenda, int esquerda, const std::vector<Botao>& botoes) {
        quadro.SetCaption(legenda);
        // Down to the client's foot, so the sixth button keeps room above the border.
        quadro.Move(esquerda, 30, 2280, 1785);
        for (std::size_t i = 0; i < botoes.size(); ++i) {
            botoes[i].botao.SetCaption(botoes[i].legenda);
            botoes[i].botao.Move(esquerda + 75, 210 + static_cast<int>(i) * 250, 2130, 240);
        }
    };
    dispoe(Frame2, "Manutenção Rotineira", 45,
           {{ComandoBackup, "&Backup do Banco de Dados"},
            {ComandoVelho, "Arquivo &Velho de Clientes"},
            {ComandoLivroVelho, "&Livro Caixa Velho - Enviar"},
            {LivCaixExcluir, "Livro Caixa Velho - E&xcluir"},
            {Command4, "&Disquete <> Computador"}});
    dispoe(Frame3, "Manutenção Eventual", 2385,
           {{Command9, "Do&wnload para Atualização"},
            {ComandoVersaoAnterior, "Dados da &Versão anterior"},
            {ComandoConverterCep, "&Converter arquivo de CEP"},
            {ComandoReparar, "Re&parar e Compactar"},
            {ComandoCompactar, "Co&mpactar Bando Dados"}});
    dispoe(Frame1, "Preenchimento automático", 4725,
           {{Command2, "&Raças"},
            {Command1, "V&acinas"},
            {Command8, "C&EP"},
            {Command10, "Convênios"},
            {Command11, "&Vendedores"},
            {Command3, "&Tosadores"}});
    ProgressBar1.Move(0, 1800, 7215, 135);
    // Hidden from the start; ComandoVelho_Click only sets its value.
    ProgressBar1.SetVisible(false);

    ComandoBackup.Click = [this] { ComandoBackup_Click(); };
    ComandoVelho.Click = [this] { ComandoVelho_Click(); };
    ComandoLivroVelho.Click = [this] { ComandoLivroVelho_Click(); };
    LivCaixExcluir.Click = [this] { LivCaixExcluir_Click(); };
    // The floppy window is fetched from the application rather than owned by this form, and it is
    // handed nothing from here.
    Command4.Click = [] { ui::App().Window<DisqueteComputador>().Show(); };
    Command9.Click = [this] { Command9_Click(); };
    // Both buttons open the same locator window; only the caption set in AbreLocalizador tells it
    // which job it is for.
    ComandoVersaoAnterior.Click = [this] { AbreLocalizador(kLegendaVersaoAnterior); };
    ComandoConverterCep.Click = [this] { AbreLocalizador(kLegendaCep); };
    ComandoReparar.Click = [this] { ComandoReparar_Click(); };
    ComandoCompactar.Click = [this] { ComandoCompactar_Click(); };
    // The mouse pointer is set back to default once the register window has been shown.
    Command2.Click = [] {
        ui::App().Window<registers::frmRacas>().Show();
        ui::Screen().SetMousePointer(ui::vbDefault);
    };
    Command1.Click = [] {
        ui::App().Window<registers::frmVacinas>().Show();
        ui::Screen().SetMousePointer(ui::vbDefault);
    };
    Command8.Click = [] { ui::App().Window<registers::frmTelaCep>().Show(); };
    Command10.Click = [] { ui::App().Window<registers::frmConvenio>().Show(); };
    Command11.Click = [] { ui::App().Window<petshop::frmVendedor>().Show(); };
    Command3.Click = [] { ui::App().Window<registers::frmTosadores>().Show(); };
}

// Each load of the form sets the application's help file and gives this window help context 10.
void Manutencao::Form_Load() {
    ui::App().SetHelpFile("QUORVAL.HLP");
    SetHelpContextID(10);
}

// Shows the shared locator window after giving it this caption, replacing whatever caption it had
// before.
void Manutencao::AbreLocalizador(const std::string& legenda) {
    LocalizarArquivo& localizador = ui::App().Window<LocalizarArquivo>();
    localizador.SetCaption(legenda);
    localizador.Show();
}

void Manutencao::ComandoBackup_Click() {
    // An optional command file in the program's kzn folder. When its first line is not blank, that
    // line is run as the backup command and the zip way is skipped.
    const std::string arquivoComando = ui::App().Path() + "\\kzn\\CmdBackup.kzn";
    if (fs::FileExists(arquivoComando)) {
        try {
            fs::TextFile arquivo(arquivoComando, fs::TextFile::Mode::Input);
            const std::string linha = arquivo.LineInput();
            arquivo.Close();
            // A blank first line counts as no command, and control falls through to the zip
            // program.
            if (!vb::Trim(linha).empty()) {
                shell::Shell(shell::SplitCommandLine(linha));
                ui::MsgBox("Linha de comando utilizada: \r\n" + linha, ui::vbOKOnly,
                           "Backup do Banco de dados Quorval.mdb");
                return;
            }
        } catch (const vb::RuntimeError&) {
            // An unreadable file or a command that does not start: the WinZip way follows.
        }
    }
    // Errors of the zip way are reported under the ComandoBackup label through ui::ReportErrors.
    ui::ReportErrors("ComandoBackup", [&] {
        const std::string programas = shell::Environ("PROGRAMFILES");
        std::string winzip = programas + "\\winzip\\winzip32.exe";
        // When the default path under PROGRAMFILES exists it is kept, with the executable's name
        // in a different case; otherwise the user is asked where the program is.
        if (fs::FileExists(winzip)) {
            winzip = programas + "\\winzip\\Winzip32.exe";
        } else {
            winzip = common::LocalizarDiretorioArquivo("Localização do arquivo WINZIP32.EXE", winzip);
            // The chosen path must exist, and its file part, uppercased, must be the expected
            // executable name; either failure ends the backup with a message.
            if (!fs::FileExists(winzip) || vb::UCase(fs::Dir(winzip)) != "WINZIP32.EXE") {
                ui::MsgBox("O diretório " + winzip + " não é válido.", ui::vbCritical,
                           "Compactação do Banco de Dados - Quorval.mdb");
                return;
            }
        }
        const std::string pasta =
            ui::InputBox("Digite o diretório onde deseja salvar", "Backup - QUORVAL.MDB >> QuorvalBackup.zip", "A:\\");
        const std::string arquivo = pasta + "QuorvalBackup.zip";
        // The program knows no drive map and no Windows separators: both files reach it as
        // host paths. It is waited for, so that a backup that was not written is told.
        const shell::Outcome resultado = shell::RunToEnd(
            {winzip, {"-a", fs::HostPath(arquivo).string(), fs::HostPath(common::MainDatabasePath()).string()}});
        // A nonzero exit or a missing zip file both count as failure. The program's output, with
        // trailing blanks and line ends removed, is added to the message.
        if (resultado.exitCode != 0 || !fs::FileExists(arquivo)) {
            std::string motivo = resultado.output;
            while (!motivo.empty() && std::isspace(static_cast<unsigned char>(motivo.back()))) motivo.pop_back();
            ui::MsgBox("O backup não foi gravado em " + arquivo + "." + (motivo.empty() ? "" : "\r\n" + motivo),
                       ui::vbCritical, "Backup - QUORVAL.MDB >> QuorvalBackup.zip");
        }
    });
}

void Manutencao::ComandoCompactar_Click() { Compacta(); }

bool Manutencao::Compacta() {
    const std::string pasta = common::Modulo().DiretorioBanco;
    try {
        // A file made by an earlier build takes the large pages of the files made now.
        db::CompactInPlace(pasta + common::kMainDatabaseFile, pasta + "QuorvalTemp.mdb", pasta + "QUORVAL.BAK",
                           db::PageSize::Large);
    } catch (const std::exception& erro) {
        // Only someone else's use is told as such; any other failure by what it was.
        const auto* doBanco = dynamic_cast<const vb::RuntimeError*>(&erro);
        if (doBanco && doBanco->Number() == db::err::FileInUse)
            ui::MsgBox(kAcessoExclusivo);
        else
            ui::ErrorBox(erro, "ComandoCompactar_Click");
        // The failure has already been told, so callers show nothing more on false.
        return false;
    }
    // Only a success reaches this message; ComandoReparar_Click then follows it with a message of
    // its own.
    ui::MsgBox("Final da operação");
    return true;
}

void Manutencao::ComandoReparar_Click() {
    // The exclusive handle and its recordsets live in the inner block, so they are gone before
    // RepairDatabase and Compacta open the file again.
    const std::string banco = common::MainDatabasePath();
    {
        db::Database exclusivo;
        db::Recordset donos;
        db::Recordset animais;
        try {
            // Any failure to open the file exclusively or to open CLIENTES or ANIMAIS ends the
            // method with the exclusive-access message, skipping both repair and compacting.
            exclusivo = db::Database::Open(banco, {.exclusive = true});
            donos = exclusivo.OpenRecordset("CLIENTES");
            animais = exclusivo.OpenRecordset("ANIMAIS");
        } catch (const vb::RuntimeError&) {
            ui::MsgBox(kAcessoExclusivo);
            return;
        }

        // First pass: each next-vaccine date stored as text that parses as a date is rewritten in
        // short-date form; any other value stays.
        for (; !animais.Eof(); animais.MoveNext()) {
            try {
                animais.Edit();
                for (const char* campo : {"DATAPROXVA", "DATAPROXVA2"}) {
                    const vb::Variant valor = animais.Value(campo);
                    if (const std::string* texto = valor.Get<std::string>())
                        if (const auto data = vb::ParseDate(*texto)) animais.SetValue(campo, vb::ShortDate(*data));
                }
                animais.Update();
            } catch (const vb::RuntimeError&) {
                // Each failing statement of the repair is skipped; the row keeps what it had.
                if (animais.GetEditMode() != db::EditMode::None) animais.CancelUpdate();
            }
        }

        // Returns to the first animal for the second pass; a failure of the move is ignored.
        vb::ResumeNext([&] { animais.MoveFirst(); });
        // Second pass: each animal's CODPROP is set to the CONTADOR of the owner with the same
        // NOMECOMPLETO, whenever it is null or holds another number.
        for (; !animais.Eof(); animais.MoveNext()) {
            try {
                const vb::Variant dono = animais.Value("NOMECOMPLETO");
                donos.FindFirst("NOMECOMPLETO = ?", {dono});
                if (donos.NoMatch()) {
                    // Answering No leaves the whole method, so neither the engine repair nor the
                    // compacting runs.
                    if (ui::MsgBox("Não achado " + vb::CStr(dono), ui::vbYesNo, "Continuar?") == ui::vbNo) return;
                    continue;
                }
                const vb::Variant contador = donos.Value("CONTADOR");
                const vb::Variant ligacao = animais.Value("CODPROP");
                if (ligacao.IsNull() || vb::CLng(ligacao) != vb::CLng(contador)) {
                    animais.Edit();
                    animais.SetValue("CODPROP", contador);
                    animais.Update();
                }
            } catch (const vb::RuntimeError&) {
                // Each failing statement of the repair is skipped; the row keeps what it had.
                if (animais.GetEditMode() != db::EditMode::None) animais.CancelUpdate();
            }
        }
    }
    // A failed engine repair is reported and stops the method here, before compacting.
    if (!ui::ReportErrors("ComandoReparar_Click", [&] { db::RepairDatabase(banco); })) return;
    if (Compacta())
        ui::MsgBox("Final da operação.", ui::vbOKOnly, "QUORVAL.MDB - Reparação e Compactação do Banco de Dados");
}

void Manutencao::ComandoLivroVelho_Click() {
    ui::ReportErrors(
        "ComandoLivroVelho_Click.",
        [&] {
            db::Database banco = db::Database::Open(common::MainDatabasePath());
            // The current year is both shown in the question and passed to EnviaLivroCaixaVelho as
            // the bound.
            const int ano = vb::Year(vb::Today());
            if (ui::MsgBox("Parâmetros: Datas inferiores ao ano " + std::to_string(ano) + ". Enviar?",
                           ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1,
                           "Envio de Registros Antigos para o Livro Caixa Velho") == ui::vbNo)
                return;
            ui::Screen().SetMousePointer(ui::vbHourglass);
            const long enviados = EnviaLivroCaixaVelho(banco, ano);
            // The database is closed and the pointer restored before the count is shown. On an
            // error, the second lambda restores the pointer instead.
            banco.Close();
            ui::Screen().SetMousePointer(ui::vbDefault);
            ui::MsgBox("Enviado " + std::to_string(enviados) + " registros do Livro Caixa para o Livro Caixa Velho.");
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

void Manutencao::ComandoVelho_Click() {
    constexpr const char* kTitulo = "Parâmetros de pesquisa para envio ao arquivo velho";
    ui::ReportErrors(
        "ComandoVelho_Click",
        [&] {
            db::Database banco = db::Database::Open(common::MainDatabasePath());
            const std::string anos = ui::InputBox("A quantos anos fez a última consulta?", kTitulo, "2");
            // An empty answer ends the job before anything is moved; each of the three questions
            // does this.
            if (anos.empty()) return;
            const std::string meses = ui::InputBox("A quantos meses está atrasada a vacina?", kTitulo, "12");
            if (meses.empty()) return;
            const std::string obito =
                ui::InputBox("Caso óbito do animal, a quantos meses fez a última consulta?", kTitulo, "2");
            if (obito.empty()) return;
            // Years and months are rounded to whole numbers with halves going to even, so 2.5
            // gives 2 and 3.5 gives 4. The death interval keeps its fraction.
            const ParametrosArquivoVelho parametros{Arredonda(vb::CDbl(anos)), Arredonda(vb::CDbl(meses)),
                                                    vb::CDbl(obito)};
            if (ui::MsgBox("Parâmetros: Consultou há mais de " + std::to_string(parametros.anos) +
                               " ano(s), a vacina está atrasada há mais de " + std::to_string(parametros.meses) +
                               " mes(es), caso óbito do animal, a última consulta foi feita a mais de " +
                               vb::CStr(parametros.mesesObito) + " mes(es). Os parâmetros estão corretos?",
                           ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1,
                           "Envio de Registros Antigos para o Arquivo Velho") == ui::vbNo)
                return;
            ui::Screen().SetMousePointer(ui::vbHourglass);
            // The move reports its progress as a percentage straight into ProgressBar1, which is
            // reset to 0 after the count is shown.
            const long enviados = EnviaArquivoVelho(banco, parametros, vb::Today(),
                                                    [this](float percent) { ProgressBar1.SetValue(percent); });
            banco.Close();
            ui::Screen().SetMousePointer(ui::vbDefault);
            ui::MsgBox("Enviado " + std::to_string(enviados) + " registros para o Arquivo Velho.");
            ProgressBar1.SetValue(0);
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

void Manutencao::LivCaixExcluir_Click() {
    ui::ReportErrors(
        "LivCaixExcluir_Click.",
        [&] {
            db::Database banco = db::Database::Open(common::MainDatabasePath());
            // No is the default button here, unlike in the two moves, because this job deletes
            // rows.
            if (ui::MsgBox("Excluir os registros do Livro Caixa Velho?",
                           ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                           "Excluir Registros do Livro Caixa Velho") == ui::vbNo)
                return;
            ui::Screen().SetMousePointer(ui::vbHourglass);
            const long excluidos = ExcluiLivroCaixaVelho(banco);
            banco.Close();
            ui::Screen().SetMousePointer(ui::vbDefault);
            ui::MsgBox("Excluídos " + std::to_string(excluidos) + " registros do Livro Caixa Velho.");
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

void Manutencao::Command9_Click() {
    try {
        // Opens the update page in the browser under PROGRAMFILES. A failure to start it is
        // swallowed with no message.
        shell::Shell(shell::Environ("PROGRAMFILES") + "\\Internet Explorer\\IEXPLORE.EXE", {kPaginaAtualizacao});
    } catch (const vb::RuntimeError&) {
        // Without a browser the update page simply does not open.
    }
}

}  // namespace maintenance
