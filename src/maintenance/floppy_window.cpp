#include "maintenance/floppy_window.h"

#include "common/file_prompts.h"
#include "common/module_state.h"
#include "maintenance/floppy_database.h"
#include "maintenance/floppy_transfers.h"
#include "platform/fs/files.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <exception>
#include <utility>

namespace maintenance {

namespace {

// kDriveA ends in a backslash, so Disquete() and DisqueteEm can append the file name directly.
constexpr const char* kDisquete = "DISQUETE.MDB";
constexpr const char* kDriveA = "A:\\";
constexpr const char* kNaoExiste = "Não existe 'A:\\DISQUETE.MDB'. Criaremos o arquivo";

// Proposed start for outbound copies: six days back on a Monday, five on any other day. From a
// Monday the proposal is the Tuesday before; from a Wednesday, the Friday before.
vb::Date InicioProposto() {
    const vb::Date hoje = vb::Today();
    return vb::DateAdd("d", vb::Weekday(hoje) == vb::Monday ? -6 : -5, hoje);
}

// Dir returns the matching file name or an empty text, and upper-casing it lets a file stored as
// disquete.mdb count. The folder must end with its separator.
bool DisqueteEm(const std::string& pasta) { return vb::UCase(fs::Dir(pasta + kDisquete)) == kDisquete; }

}  // namespace

// Four frames are stacked 780 apart, each with the copy-to-computer button on the left and the
// copy-to-floppy button on the right. The fourth frame ends at 2400 + 720 = 3120, above the
// progress bar at 3210.
DisqueteComputador::DisqueteComputador() : Form("DisqueteComputador") {
    SetCaption("Disquete.mdb <> Quorval.mdb");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetStartUpPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 5190, 4635);

    const ui::Font negrito{.name = "MS Sans Serif", .size = 9.75, .bold = true};
    const std::pair<ui::Frame*, const char*> quadros[] = {
        {&Frame1, "Clientes: Copiar para"},
        {&Frame2, "Livro Caixa: Copiar para"},
        {&Frame3, "Pet Shop: Copiar para"},
        {&Frame4, "Medicamentos: Copiar para"},
    };
    const std::pair<ui::CommandButton*, ui::CommandButton*> botoes[] = {
        {&Command2, &Command1}, {&Command3, &Command4}, {&Command6, &Command5}, {&Command7, &Command8}};
    for (int i = 0; i < 4; ++i) {
        const int topo = 60 + i * 780;
        quadros[i].first->SetCaption(quadros[i].second);
        quadros[i].first->Move(120, topo, 4815, 720);
        auto& [computador, disquete] = botoes[i];
        computador->SetCaption("Quorval.mdb");
        computador->SetFont(negrito);
        computador->Move(240, topo + 240, 2160, 390);
        disquete->SetCaption("Disquete.mdb");
        disquete->SetFont(negrito);
        disquete->Move(2640, topo + 240, 2160, 390);
    }
    ProgressBar1.Move(120, 3210, 4815, 255);
    Label1.SetCaption("Acesso:");
    Label1.SetFont(ui::Font{.bold = true});
    Label1.Move(120, 3600, 840, 255);
    TextAcesso.Move(1020, 3570, 3915, 315);
    TextAcesso.SetText(kDriveA);

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    // Leaving the path box re-checks it, which may ask the user for another place.
    TextAcesso.LostFocus = [this] { VerificaAcesso(); };

    // The menu repeats the clients and cash-book buttons: the CC entries run the copies to the
    // computer, and the CD entries the copies to the floppy.
    MenuAutomatico.Click = [this] { MenuAutomatico_Click(); };
    MenuCCClientes.Click = [this] { Command2_Click(); };
    MenuCCLivroCaixa.Click = [this] { Command3_Click(); };
    MenuCDClientes.Click = [this] { Command1_Click(); };
    MenuCDLivroCaixa.Click = [this] { Command4_Click(); };
    MenuCriarArquivo.Click = [this] { CriarArquivo(); };
    MenuSair.Click = [this] { Unload(); };
}

// A question box closing repaints the window; asking again at every repaint would loop on an
// unreadable drive, so the paint checks only when the window first shows.
void DisqueteComputador::Form_Paint() {
    if (verificado_) return;
    verificado_ = true;
    VerificaAcesso();
}

std::string DisqueteComputador::Disquete() const { return TextAcesso.Text() + kDisquete; }

// Dir on the typed folder is the whole test: if it raises no runtime error, the text is kept as
// typed.
void DisqueteComputador::VerificaAcesso() {
    try {
        fs::Dir(TextAcesso.Text());
        return;
    } catch (const vb::RuntimeError&) {
        // The drive cannot be read: the user is asked for another.
    }
    try {
        if (TextAcesso.Text().empty()) TextAcesso.SetText(kDriveA);
        std::string pasta = TextAcesso.Text();
        TextAcesso.SetText(common::InformaCaminhoArquivo(kDisquete, pasta));
        // An answer shorter than three characters, such as an empty one, cannot hold a drive
        // letter, colon and backslash, so the box falls back to drive A:.
        if (vb::Len(TextAcesso.Text()) < 3) TextAcesso.SetText(kDriveA);
    } catch (const vb::RuntimeError&) {
        // The check shows no message of its own: drive A: is taken.
        TextAcesso.SetText(kDriveA);
    }
}

// Whatever the prompt returns becomes the folder. When CriaBancoDisquete raises, for instance
// error 3204 for an existing file, the error goes to ReportErrors and the success message is
// skipped.
void DisqueteComputador::CriarArquivo() {
    ui::ReportErrors("CriarArquivo", [&] {
        TextAcesso.SetText(ui::InputBox("Informe o local para criar o arquivo.", kDisquete, TextAcesso.Text()));
        CriaBancoDisquete(Disquete(), common::MainDatabasePath());
        ui::MsgBox("Arquivos criados com sucesso.");
    });
}

// Returns nothing after telling the user that the answer is not a date; callers then stop without
// transferring.
std::optional<vb::Date> DisqueteComputador::PerguntaInicio(std::string_view titulo, vb::Date proposta) {
    const auto inicio = vb::ParseDate(ui::InputBox("A partir de: ", titulo, vb::ShortDate(proposta)));
    if (!inicio) ui::MsgBox("A data não é válida");
    return inicio;
}

// The table definition is fetched and dropped, so the open is checked against the table the
// transfer needs before any row is touched.
db::Database DisqueteComputador::AbreDisqueteEm(const std::string& caminho, std::string_view tabela) {
    db::Database disquete = db::Database::Open(caminho);
    disquete.GetTableDef(tabela);
    return disquete;
}

// Makes two attempts. The first is at the current folder after VerificaAcesso, with any runtime
// error swallowed. The second, after asking for the place, is unguarded, so its errors reach the
// caller's ReportErrors.
std::optional<DisqueteComputador::Bancos> DisqueteComputador::AbreClientes(std::string_view naoLocalizado) {
    const auto abre = [this] {
        Bancos bancos{db::Database::Open(common::MainDatabasePath()), AbreDisqueteEm(Disquete(), "CLIENTES")};
        bancos.principal.GetTableDef("CLIENTES");
        bancos.principal.GetTableDef("ANIMAIS");
        bancos.disquete.GetTableDef("ANIMAIS");
        return bancos;
    };
    try {
        VerificaAcesso();
        return abre();
    } catch (const vb::RuntimeError&) {
        // No floppy database there: the user is asked for another place.
    }
    std::string lugar;
    try {
        std::string pasta = TextAcesso.Text();
        lugar = common::InformaCaminhoArquivo(kDisquete, pasta);
    } catch (const vb::RuntimeError&) {
        // No place found, which the message below tells.
        lugar.clear();
    }
    TextAcesso.SetText(lugar);
    if (vb::Len(lugar) < 3) {
        ui::MsgBox(naoLocalizado);
        TextAcesso.SetText(kDriveA);
        return std::nullopt;
    }
    return abre();
}

// Opens the main database and checks its table before looking for the floppy. PeloServico always
// asks for the place, while the other modes first look for the file in the current folder. Only
// ComTesteSemRecurso lets a search error reach the caller; the others fall back to drive A:.
DisqueteComputador::Bancos DisqueteComputador::AbreTabela(std::string_view tabela, Procura procura,
                                                          std::string_view naoExiste) {
    db::Database principal = db::Database::Open(common::MainDatabasePath());
    principal.GetTableDef(tabela);

    const auto procuraDisquete = [&]() -> std::optional<db::Database> {
        std::string pasta = TextAcesso.Text();
        const bool presente = procura != Procura::PeloServico && DisqueteEm(pasta);
        const std::string lugar = presente ? pasta : common::InformaCaminhoArquivo(kDisquete, pasta);
        TextAcesso.SetText(lugar);
        // Two characters or fewer cannot name a drive with its backslash, so the floppy counts as
        // not found.
        if (vb::Len(lugar) <= 2) return std::nullopt;
        return AbreDisqueteEm(lugar + kDisquete, tabela);
    };

    std::optional<db::Database> disquete;
    if (procura == Procura::ComTesteSemRecurso) {
        disquete = procuraDisquete();
    } else {
        try {
            disquete = procuraDisquete();
        } catch (const vb::RuntimeError&) {
            // No floppy found, which the messages below tell.
            disquete.reset();
        }
    }
    if (!disquete) {
        ui::MsgBox("Insira disquete com o banco de dados no Drive A:");
        if (!DisqueteEm(kDriveA)) {
            ui::MsgBox(naoExiste);
            CriarArquivo();
        }
        disquete = AbreDisqueteEm(std::string(kDriveA) + kDisquete, tabela);
    }
    return Bancos{std::move(principal), std::move(*disquete)};
}

// Moves the bar and shows the hourglass, which Conclui puts back. Command6, Command7 and Command8
// pass a callback that moves only the bar.
void DisqueteComputador::Progride(float percent) {
    ProgressBar1.SetValue(percent);
    ui::Screen().SetMousePointer(ui::vbHourglass);
}

// Restores the pointer and shows the count under the title "Novas Consultas". Once the box is
// closed, it empties the bar.
void DisqueteComputador::Conclui(const std::string& mensagem) {
    ui::Screen().SetMousePointer(ui::vbDefault);
    ui::MsgBox(mensagem, ui::vbOKOnly, "Novas Consultas");
    ProgressBar1.SetValue(0);
}

void DisqueteComputador::Command1_Click() {
    const auto progresso = [this](float percent) { Progride(percent); };
    ui::ReportErrors(
        "Command1_Click",
        [&] {
            // The databases are opened before the start date is asked. Cancelling the date leaves
            // through `return`, and the databases go with `bancos`.
            auto bancos = AbreClientes("Não localizado arquivo disquete.mdb");
            if (!bancos) return;
            const auto inicio = PerguntaInicio("Copiar registros do arquivo de clientes do computador para o disquete",
                                               InicioProposto());
            if (!inicio) return;
            const long copiados = ClientesParaDisquete(bancos->principal, bancos->disquete, *inicio, progresso);
            // Both databases are dropped before the closing message is shown.
            bancos.reset();
            Conclui("Copiado " + std::to_string(copiados) + " registros para o disquete.");
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

void DisqueteComputador::Command2_Click() {
    const auto progresso = [this](float percent) { Progride(percent); };
    ui::ReportErrors(
        "Command2_Click",
        [&] {
            auto bancos = AbreClientes("Não localizado Disquete.mdb");
            if (!bancos) return;
            const long recebidos = ClientesDoDisquete(bancos->principal, bancos->disquete, progresso);
            bancos.reset();
            Conclui("Enviado " + std::to_string(recebidos) + " registros do disquete para o disco rígido.");
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

void DisqueteComputador::Command3_Click() {
    const auto progresso = [this](float percent) { Progride(percent); };
    ui::ReportErrors(
        "Command3_Click",
        [&] {
            Bancos bancos = AbreTabela("LIVROCAIXA", Procura::ComTeste, kNaoExiste);
            const long recebidos = LivroCaixaDoDisquete(bancos.principal, bancos.disquete, progresso);
            bancos.principal.Close();
            bancos.disquete.Close();
            Conclui("Enviado " + std::to_string(recebidos) +
                    " registros do disquete para o Livro Caixa do disco rígido.");
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

void DisqueteComputador::Command4_Click() {
    const auto progresso = [this](float percent) { Progride(percent); };
    ui::ReportErrors(
        "Command4_Click",
        [&] {
            const auto inicio =
                PerguntaInicio("Copiar registros do livro caixa do computador para o disquete", InicioProposto());
            if (!inicio) return;
            Bancos bancos = AbreTabela("LIVROCAIXA", Procura::ComTesteSemRecurso,
                                       "Não existe'A::\\DISQUETE.MDB'. Criaremos o arquivo");
            const long copiados = LivroCaixaParaDisquete(bancos.principal, bancos.disquete, *inicio, progresso);
            bancos.principal.Close();
            bancos.disquete.Close();
            Conclui("Copiado " + std::to_string(copiados) + " registros do livro caixa do computador para o disquete.");
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

void DisqueteComputador::Command5_Click() {
    const auto progresso = [this](float percent) { Progride(percent); };
    ui::ReportErrors(
        "Command5_Click",
        [&] {
            // The pet shop copy proposes today rather than InicioProposto.
            const auto inicio =
                PerguntaInicio("Copiar registros do Pet Shop do computador para o disquete", vb::Today());
            if (!inicio) return;
            Bancos bancos = AbreTabela("PETSHOP", Procura::PeloServico, kNaoExiste);
            const long enviados = PetShopParaDisquete(bancos.principal, bancos.disquete, *inicio, progresso);
            bancos.principal.Close();
            bancos.disquete.Close();
            Conclui("Copiado " + std::to_string(enviados) + " registros do Pet Shop do computador para o disquete.");
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

void DisqueteComputador::Command6_Click() {
    const auto progresso = [this](float percent) { ProgressBar1.SetValue(percent); };
    const auto aviso = [](const std::string& texto) { ui::MsgBox(texto); };
    ui::ReportErrors(
        "Command6_Click",
        [&] {
            Bancos bancos = AbreTabela("PETSHOP", Procura::PeloServico, kNaoExiste);
            const long recebidos = PetShopDoDisquete(bancos.principal, bancos.disquete, progresso, aviso);
            bancos.principal.Close();
            bancos.disquete.Close();
            Conclui("Copiado " + std::to_string(recebidos) + " registros do Pet Shop do disquete para o computador.");
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

void DisqueteComputador::Command7_Click() {
    const auto progresso = [this](float percent) { ProgressBar1.SetValue(percent); };
    const auto aviso = [](const std::string& texto) { ui::MsgBox(texto); };
    ui::ReportErrors(
        "Command7_Click",
        [&] {
            Bancos bancos = AbreTabela("MEDICAMENTOS", Procura::PeloServico, kNaoExiste);
            const long adicionados = MedicamentosDoDisquete(bancos.principal, bancos.disquete, progresso, aviso);
            bancos.principal.Close();
            bancos.disquete.Close();
            Conclui("Copiado " + std::to_string(adicionados) +
                    " registros de medicamentos do disquete para o computador.");
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

void DisqueteComputador::Command8_Click() {
    const auto progresso = [this](float percent) { ProgressBar1.SetValue(percent); };
    ui::ReportErrors(
        "Command8_Click",
        [&] {
            Bancos bancos = AbreTabela("MEDICAMENTOS", Procura::PeloServico, kNaoExiste);
            const long copiados = MedicamentosParaDisquete(bancos.principal, bancos.disquete, progresso);
            bancos.principal.Close();
            bancos.disquete.Close();
            Conclui("Copiado " + std::to_string(copiados) +
                    " registros de medicamentos do computador para o disquete.");
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

// Runs the two copies to the computer first and then the two copies to the floppy, so the floppy's
// clients and cash book are read in before being replaced. Each handler asks its own questions and
// reports on its own.
void DisqueteComputador::MenuAutomatico_Click() {
    Command2_Click();
    Command3_Click();
    Command1_Click();
    Command4_Click();
}

}  // namespace maintenance
