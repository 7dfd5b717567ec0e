/*
 * A password-gated window over the cash book table: eight text boxes are bound through Data1 to
 * the fields of the current entry, and stay hidden behind the password frame until Text2 accepts
 * the password. Before adding, saving, closing or the month summary, CompletaLancamento gives
 * blank fields their defaults. The day and month summaries query the main database through
 * EntriesBetween and add up the rows with SumOfPeriod, filtered by the veterinarian in Combo1. The
 * occurrence search walks the whole table. MainDatabase reuses Data1's database when both point to
 * the same path, and otherwise keeps its own banco_ open until unload. MenuAcessar switches Data1
 * between the current book and the old one.
 */
#include "finance/cash_book.h"

#include "common/database_services.h"
#include "common/dates.h"
#include "common/module_state.h"
#include "common/settings/settings_window.h"
#include "finance/box_rules.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/pictures.h"
#include "platform/ui/toolbar_builder.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"

#include <array>
#include <optional>

namespace finance {

namespace {

// The two tables Data1 can show, swapped by MenuAcessar_Click; every query here reads
// Data1.RecordSource(), so summaries follow the book on screen.
constexpr const char* kLivroAtual = "LivroCaixa";
constexpr const char* kLivroVelho = "LivroCaixaVelho";
// Written into an empty name box by CompletaLancamento and by a double-click on it.
constexpr const char* kSemNome = "NAO IDENTIFICADO";
// Written into each empty amount box by CompletaLancamento.
constexpr const char* kZero = "0,00";
// The 600 between the two heights is the same 600 that MenuLocalizar_Click moves the main frame
// down while the search row shows.
constexpr int kAlturaComLocalizar = 5340;
constexpr int kAlturaSemLocalizar = 4740;

// Image keys that the toolbar entries below point at.
constexpr std::array<ui::ImageFile, 7> kImagens = {{
    {"adicionar", "adicionar.bmp"},
    {"excluir", "excluir.bmp"},
    {"restaurar", "restaurar.bmp"},
    {"salvar", "salvar.bmp"},
    {"localizar", "procurar.bmp"},
    {"relatórios", "relatorio.bmp"},
    {"fechar", "fechar.bmp"},
}};

// Buttons in toolbar order, each naming an image of kImagens by key. Toolbar1_ButtonClick
// dispatches on these same keys, so a key renamed here must also change there.
constexpr std::array<ui::ToolbarEntry, 7> kBotoes = {{
    {"adicionar", "Adicionar novo registro"},
    {"excluir", "Excluir registro"},
    {"restaurar", "Atualizar arquivo"},
    {"localizar", "Localizar"},
    {"relatórios", "Relatórios"},
    {"salvar", "Salvar"},
    {"fechar", "fechar"},
}};

std::string Dinheiro(vb::Currency valor) { return vb::Format(valor, "#,##0.00"); }

// A Null field adds nothing, so a missing amount counts as zero.
void Soma(vb::Currency& total, const vb::Variant& valor) {
    if (!vb::IsNull(valor)) total += vb::CCur(valor);
}

// Both Null and non-date content give nullopt, so callers can tell an unreadable date apart from a
// real one.
std::optional<vb::Date> DataDoCampo(const vb::Variant& valor) {
    if (vb::IsNull(valor) || !vb::IsDate(valor)) return std::nullopt;
    return vb::CDate(valor);
}

// A text field matched against a pattern; an absent field never matches.
bool Casa(const vb::Variant& valor, const std::string& padrao) {
    return !vb::IsNull(valor) && vb::Like(vb::CStr(valor), padrao);
}

}  // namespace

// An empty filter passes every entry. Otherwise the match is a case-insensitive prefix test
// against the trimmed filter. Example: the combo item "ANA" padded to 25 characters trims to
// "ANA", so the pattern is "ANA*", which matches "Ana Souza". A filter of only spaces is not empty
// and trims to "*", so it passes any veterinarian that is not Null. A Null veterinarian fails
// every non-empty filter.
bool PassaVeterinario(const vb::Variant& veterinario, const std::string& filtro) {
    if (filtro.empty()) return true;
    return !vb::IsNull(veterinario) && vb::Like(vb::UCase(vb::CStr(veterinario)), vb::UCase(vb::Trim(filtro)) + "*");
}

// Returns false only when the recordset is empty from the start. Otherwise it walks it to Eof,
// adding credit, haver (VALORATUAL) and debit (DEB1) for the entries that pass. It returns true
// even when the filter passed none of them.
bool SumOfPeriod(db::Recordset& livro, const std::string& filtro, Rendimento& soma) {
    if (livro.Eof()) return false;
    for (; !livro.Eof(); livro.MoveNext()) {
        if (!PassaVeterinario(livro.Value("VETERINARIO"), filtro)) continue;
        Soma(soma.credito, livro.Value("CREDITO"));
        Soma(soma.haver, livro.Value("VALORATUAL"));
        Soma(soma.debito, livro.Value("DEB1"));
    }
    return true;
}

// Ends locked: MostraComandos(false) leaves only the password frame in view until Text2 accepts
// the password.
frmTelaLivr::frmTelaLivr() : Form("frmTelaLivr") {
    SetCaption("Livro Caixa");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMaxButton(false);
    SetMinButton(false);
    Data1.SetRecordSource(kLivroAtual);
    Data1.SetExclusive(false);
    Data1.SetReadOnly(false);
    // Each box is tied to one field of the current entry, so the box edits that entry directly.
    const std::array<std::pair<ui::TextBox*, const char*>, 8> campos = {{
        {&txtData, "ULTALT"},
        {&txtNome, "NOMECOMPLETO"},
        {&Text1, "CIDADE"},
        {&txtReferente, "OBSDIVIDA"},
        {&TxtVeterinario, "VETERINARIO"},
        {&txtCreditoReal, "CREDITO"},
        {&txtDebitoReal, "DEB1"},
        {&txtHaverReal, "VALORATUAL"},
    }};
    for (const auto& [caixa, campo] : campos) {
        caixa->SetDataSource(&Data1);
        caixa->SetDataField(campo);
    }
    txtNome.SetMaxLength(50);
    Text1.SetMaxLength(15);
    txtReferente.SetMaxLength(25);
    TxtVeterinario.SetMaxLength(25);
    Text2.SetPasswordChar("*");
    // A dropdown combo also lets the user type a veterinarian who is not in the list. The filters
    // read Combo1.Text(), not the selected item.
    Combo1.SetStyle(ui::ComboStyle::DropdownCombo);
    DispoeControles();
    LigaEventos();
    MostraComandos(false);
}

// The password frame and the main frame share one rectangle, and MostraComandos decides which of
// the two shows.
void frmTelaLivr::DispoeControles() {
    Move(0, 0, 3705, kAlturaSemLocalizar);
    FrameSenha.SetCaption("Digite a senha");
    FrameSenha.Move(120, 0, 3375, 3255);
    Text2.SetContainer(&FrameSenha);
    Text2.Move(1080, 1440, 1215, 285);

    FramePrincipal.Move(120, 0, 3375, 3255);
    FramePrincipal.SetVisible(false);
    // Labels and boxes are paired by index, so both arrays must keep the same order. lblLabels[2]
    // is left unplaced.
    const std::array<std::pair<ui::Label*, const char*>, 8> rotulos = {{
        {&lblLabels[0], "Data:"},
        {&lblLabels[1], "Nome:"},
        {&lblLabels[3], "Cidade:"},
        {&lblLabels[4], "Referente:"},
        {&lblLabels[5], "Veterinário:"},
        {&lblLabels[6], "Entrada (+) R$:"},
        {&Label1, "Saída (-) R$:"},
        {&Label2, "Haver R$:"},
    }};
    const std::array<ui::TextBox*, 8> caixas = {&txtData,        &txtNome,        &Text1,         &txtReferente,
                                                &TxtVeterinario, &txtCreditoReal, &txtDebitoReal, &txtHaverReal};
    for (std::size_t linha = 0; linha < caixas.size(); ++linha) {
        // Rows are 360 apart: row 0 sits at 240 and row 7 at 2760, whose box ends at 3045, inside
        // the frame's 3255 height. Each label sits 30 lower than its box so the two texts line up.
        const int topo = 240 + 360 * static_cast<int>(linha);
        rotulos[linha].first->SetContainer(&FramePrincipal);
        rotulos[linha].first->SetCaption(rotulos[linha].second);
        rotulos[linha].first->Move(60, topo + 30, 1215, 255);
        caixas[linha]->SetContainer(&FramePrincipal);
        caixas[linha]->Move(1320, topo, 1935, 285);
    }

    FrameLocalizar.SetCaption("Localizar Registro");
    FrameLocalizar.Move(120, 0, 3375, 615);
    FrameLocalizar.SetVisible(false);
    Label5.SetContainer(&FrameLocalizar);
    Label5.SetCaption("Data =");
    Label5.Move(120, 270, 555, 255);
    TextDataLocalizar.SetContainer(&FrameLocalizar);
    TextDataLocalizar.Move(720, 240, 1215, 285);
    Command1.SetContainer(&FrameLocalizar);
    Command1.SetCaption("Prim.");
    Command1.Move(2040, 240, 615, 285);
    Command2.SetContainer(&FrameLocalizar);
    Command2.SetCaption("Próx.");
    Command2.Move(2700, 240, 615, 285);

    FramePesquisa.SetCaption("Pesquisas");
    // 3705 is the window's starting width, so the frame starts just past the right edge.
    // MenuPesquisas_Click sets its left again each time it opens the frame.
    FramePesquisa.Move(3705, 0, 3375, 3255);
    FramePesquisa.SetVisible(false);
    // Buttons land at 360, 840 and 1320, above the veterinarian label at 1920.
    int topo = 360;
    for (const auto& [botao, legenda] : {std::pair{&ComandoDia, "Rendimento do dia"},
                                         {&ComandoMes, "Rendimento do mês"},
                                         {&BotaoPesquisa, "Ocorrências"}}) {
        botao->SetContainer(&FramePesquisa);
        botao->SetCaption(legenda);
        botao->Move(240, topo, 2895, 375);
        topo += 480;
    }
    Label3.SetContainer(&FramePesquisa);
    Label3.SetCaption("Veterinário:");
    Label3.Move(240, 1920, 1095, 255);
    Combo1.SetContainer(&FramePesquisa);
    Combo1.Move(240, 2160, 2895, 315);
    Label4.SetContainer(&FramePesquisa);
    Label4.SetCaption("Cidade:");
    Label4.Move(240, 2520, 1095, 255);
    TxtPesqCidade.SetContainer(&FramePesquisa);
    TxtPesqCidade.Move(240, 2760, 2895, 285);

    // MenuLocalizar_Click recomputes both tops from the main frame's top: 0 + 3300 gives 3300 for
    // Data1, and 3300 + 360 gives 3660 for the toolbar, the same values set here.
    Toolbar1.Move(0, 3660, 3615, 390);
    Toolbar1.SetVisible(false);
    Data1.Move(0, 3300, 3615, 345);
    Data1.SetCaption("Registro Nº: ");
}

void frmTelaLivr::LigaEventos() {
    Text2.KeyPress = [this](int& keyAscii) { Text2_KeyPress(keyAscii); };
    Data1.Reposition = [this] { Data1_Reposition(); };
    Data1.Error = [this](int dataErr, int& response) { Data1_Error(dataErr, response); };
    // Every move is accepted with no check.
    Data1.Validate = [](int&, bool&) {};
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& botao) { Toolbar1_ButtonClick(botao); };

    txtData.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, "/"); };
    txtData.LostFocus = [this] { txtData_LostFocus(); };
    for (ui::TextBox* caixa : {&txtCreditoReal, &txtDebitoReal, &txtHaverReal}) {
        caixa->KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
        // Amounts are reformatted both on entering and on leaving the box. Text that does not
        // parse as a number stays as typed.
        caixa->GotFocus = [caixa] { caixa->SetText(FormaMonetaria(caixa->Text())); };
        caixa->LostFocus = [caixa] { caixa->SetText(FormaMonetaria(caixa->Text())); };
    }
    // Double-clicking an empty box fills in its default. A box that already holds text is left
    // alone.
    const auto padrao = [](ui::TextBox& caixa, auto texto) {
        caixa.DblClick = [&caixa, texto] {
            if (caixa.Text().empty()) caixa.SetText(texto());
        };
    };
    padrao(txtData, [] { return vb::ShortDate(vb::Today()); });
    padrao(txtNome, [] { return std::string(kSemNome); });
    // The city is cut to 15 characters and the veterinarian to 25, matching the MaxLength of their
    // boxes.
    padrao(Text1,
           [] { return vb::Trim(vb::Left(vb::UCase(common::Modulo().DadosClinica.CidadeClinica.Value()), 15)); });
    padrao(txtReferente, [] { return std::string("VENDA PET SHOP"); });
    padrao(TxtVeterinario,
           [] { return vb::Trim(vb::Left(vb::UCase(common::Modulo().DadosClinica.NomeVeterinario1.Value()), 25)); });

    TextDataLocalizar.DblClick = [this] { TextDataLocalizar.SetText(vb::ShortDate(vb::Today())); };
    // Selecting the whole text lets a new date overwrite the old one.
    TextDataLocalizar.GotFocus = [this] {
        TextDataLocalizar.SetSelStart(0);
        TextDataLocalizar.SetSelLength(vb::Len(TextDataLocalizar.Text()));
    };
    // The arrow keys step the date shown through common::MudaDataComSeta.
    TextDataLocalizar.KeyDown = [this](int& keyCode, int) {
        TextDataLocalizar.SetText(common::MudaDataComSeta(keyCode, TextDataLocalizar.Text()));
    };
    TextDataLocalizar.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, "/"); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    ComandoDia.Click = [this] { ComandoDia_Click(); };
    ComandoMes.Click = [this] { ComandoMes_Click(); };
    BotaoPesquisa.Click = [this] { BotaoPesquisa_Click(); };

    // Commands run through Executa have their errors shown by ReportErrors under the given name.
    // The others are called directly.
    MenuAdicionar.Click = [this] { Executa("MenuAdicionar_Click", &frmTelaLivr::MenuAdicionar_Click); };
    MenuSalvar.Click = [this] { Executa("MenuSalvar_Click", &frmTelaLivr::MenuSalvar_Click); };
    MenuExcluir.Click = [this] { MenuExcluir_Click(); };
    MenuAtualizar.Click = [this] { Executa("MenuAtualizar_Click", &frmTelaLivr::MenuAtualizar_Click); };
    MenuLocalizar.Click = [this] { MenuLocalizar_Click(); };
    MenuPesquisas.Click = [this] { MenuPesquisas_Click(); };
    MenuAcessar.Click = [this] { Executa("MenuAcessar_Click", &frmTelaLivr::MenuAcessar_Click); };
    MenuSair.Click = [this] { MenuSair_Click(); };
}

// Switches the window between its locked and unlocked states. The password frame shows exactly
// when the rest is hidden.
void frmTelaLivr::MostraComandos(bool ativos) {
    for (ui::Menu* item :
         {&MenuAdicionar, &MenuSalvar, &MenuExcluir, &MenuAtualizar, &MenuLocalizar, &MenuPesquisas, &MenuAcessar})
        item->SetEnabled(ativos);
    Data1.SetEnabled(ativos);
    FramePrincipal.SetVisible(ativos);
    Toolbar1.SetVisible(ativos);
    FrameSenha.SetVisible(!ativos);
}

void frmTelaLivr::Form_Load() {
    ui::ReportErrors("Form_Load", [this] {
        ui::App().SetHelpFile("QUORVAL.HLP");
        SetHelpContextID(5);
        CentralizaNaTela();
        PreencheVeterinarios();
        // The database path is set before the toolbar is built. Any failure in these steps is
        // reported under "Form_Load".
        Data1.SetDatabaseName(common::MainDatabasePath());
        CarregaImagens();
        MontaBarraDeFerramentas();
    });
}

void frmTelaLivr::PreencheVeterinarios() {
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    Combo1.Clear();
    // Each name is uppercased and padded to 25 characters, so a selected item's text ends in
    // spaces. The filters trim it, but the summary titles show it as it stands.
    for (const std::string& nome :
         {dados.NomeVeterinario1.Value(), dados.NomeVeterinario2.Value(), dados.NomeVeterinario3.Value()})
        Combo1.AddItem(vb::LSet(vb::UCase(nome), 25));
}

void frmTelaLivr::CarregaImagens() { ui::LoadImages(ImageList1, kImagens); }

// A separator comes first, then the seven buttons, then a 1500-wide placeholder keyed "combo1"
// that matches no command.
void frmTelaLivr::MontaBarraDeFerramentas() {
    Toolbar1.SetImageList(&ImageList1);
    Toolbar1.AddButton({}, ui::ButtonStyle::Separator);
    ui::AddToolbarButtons(Toolbar1, kBotoes);
    Toolbar1.AddButton("combo1", ui::ButtonStyle::Placeholder).SetWidth(1500);
}

void frmTelaLivr::CentralizaNaTela() { CenterOnScreen(); }

// Every repaint moves to the last entry of the book. The RecordCount check skips a closed or empty
// book.
void frmTelaLivr::Form_Paint() {
    try {
        ui::DataRecordset& livro = Data1.Recordset();
        if (livro.IsOpen() && livro.RecordCount() > 0) livro.MoveLast();
    } catch (const vb::RuntimeError& erro) {
        // The entry shown could not be stored before the move: it stays, and the user is told.
        common::ShowDataError(erro.Description());
    }
}

// Defaults are filled outside ReportErrors, and then the entry is written and the book closed.
// When the write fails, the unload is cancelled and banco_ stays open.
void frmTelaLivr::Form_Unload(bool& cancel) {
    CompletaLancamento();
    // ReportErrors returns false when the block raised an error, as the check below relies on.
    const bool gravado = ui::ReportErrors("Form_Unload", [this] {
        if (Data1.Recordset().IsOpen()) {
            GravaLancamento();
            Data1.Recordset().Close();
        }
    });
    if (!gravado) {
        // An entry the book refuses stays on screen to be corrected.
        cancel = true;
        return;
    }
    if (banco_.IsOpen()) banco_.Close();
}

// Enter checks the password: a wrong one leaves the window locked and the text as typed. Escape
// closes the window. Any other key except a digit is dropped.
void frmTelaLivr::Text2_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        if (common::SenhaConfere(Text2.Text())) {
            desbloqueada_ = true;
            MostraComandos(true);
        }
        return;
    }
    if (keyAscii == ui::vbKeyEscape) {
        keyAscii = 0;
        Unload();
        return;
    }
    if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
}

// Resets the hourglass pointer that the searches set. The caption is 1-based: AbsolutePosition 0
// shows as "Registro Nº: 1".
void frmTelaLivr::Data1_Reposition() {
    ui::Screen().SetMousePointer(ui::vbDefault);
    try {
        Data1.SetCaption("Registro Nº: " + std::to_string(Data1.Recordset().AbsolutePosition() + 1));
    } catch (const vb::RuntimeError&) {
        // The caption only tells the position.
    }
}

void frmTelaLivr::Data1_Error(int dataErr, int& response) { common::DataControlError(dataErr, response); }

// Fills in only what is missing or unreadable. A date that does not read as a date becomes today,
// an empty name becomes kSemNome, and empty amounts become kZero.
void frmTelaLivr::CompletaLancamento() {
    const auto passo = [](const auto& acao) {
        try {
            acao();
        } catch (const vb::RuntimeError&) {
            // Each default stands alone; one that fails leaves the others.
        }
    };
    passo([this] {
        if (!DataValida(txtData.Text())) txtData.SetText(vb::ShortDate(vb::Today()));
    });
    passo([this] {
        if (txtNome.Text().empty()) txtNome.SetText(kSemNome);
    });
    for (ui::TextBox* caixa : {&txtCreditoReal, &txtDebitoReal, &txtHaverReal})
        passo([caixa] {
            if (caixa->Text().empty()) caixa->SetText(kZero);
        });
}

// A date that cannot be read is announced and cleared, so that CompletaLancamento later puts
// today's date in its place.
void frmTelaLivr::txtData_LostFocus() {
    if (DataValida(txtData.Text())) return;
    ui::MsgBox("A data não é valida");
    txtData.SetText("");
}

// Writes the bound boxes' values into the current entry and then shows the result through
// common::ShowLastWritten.
void frmTelaLivr::GravaLancamento() {
    Data1.UpdateRecord();
    common::ShowLastWritten(Data1);
}

void frmTelaLivr::Executa(std::string_view procedimento, void (frmTelaLivr::*comando)()) {
    ui::ReportErrors(procedimento, [this, comando] { (this->*comando)(); });
}

// "fechar" has no command and unloads directly. Form_Unload still fills defaults and saves, as it
// does for the menu's Sair. A key that matches nothing, such as the "combo1" placeholder, does
// nothing.
void frmTelaLivr::Toolbar1_ButtonClick(const ui::ToolbarButton& botao) {
    const std::string& chave = botao.Key();
    const std::array<std::pair<const char*, void (frmTelaLivr::*)()>, 7> comandos = {{
        {"adicionar", &frmTelaLivr::MenuAdicionar_Click},
        {"excluir", &frmTelaLivr::MenuExcluir_Click},
        {"restaurar", &frmTelaLivr::MenuAtualizar_Click},
        {"localizar", &frmTelaLivr::MenuLocalizar_Click},
        {"relatórios", &frmTelaLivr::MenuPesquisas_Click},
        {"salvar", &frmTelaLivr::MenuSalvar_Click},
        {"fechar", nullptr},
    }};
    for (const auto& [nome, comando] : comandos) {
        if (chave != nome) continue;
        if (!comando) {
            Unload();
            return;
        }
        Executa("Toolbar1_ButtonClick", comando);
        return;
    }
}

// The current entry gets its defaults before AddNew starts a blank one.
void frmTelaLivr::MenuAdicionar_Click() {
    CompletaLancamento();
    Data1.Recordset().AddNew();
}

void frmTelaLivr::MenuSalvar_Click() {
    CompletaLancamento();
    GravaLancamento();
}

// Errors are swallowed here, unlike the toolbar's excluir, which goes through Executa.
void frmTelaLivr::MenuExcluir_Click() {
    try {
        common::ExcluirRegistro(Data1, txtNome.Text(), Data1.RecordSource());
    } catch (const vb::RuntimeError&) {
        // ExcluirRegistro tells its own outcomes.
    }
}

void frmTelaLivr::MenuAtualizar_Click() { Data1.Refresh(); }

// Opening the search row pushes the main and research frames down 600 and grows the window to
// kAlturaComLocalizar. Closing it undoes this.
void frmTelaLivr::MenuLocalizar_Click() {
    if (!FrameLocalizar.Visible()) {
        FramePrincipal.SetTop(600);
        FrameLocalizar.Move(120, 0);
        FrameLocalizar.SetVisible(true);
        SetHeight(kAlturaComLocalizar);
        FramePesquisa.SetTop(600);
    } else {
        FramePrincipal.Move(120, 0);
        FramePesquisa.SetTop(0);
        FrameLocalizar.SetVisible(false);
        SetHeight(kAlturaSemLocalizar);
    }
    // Worked example: with the row shown, the main frame's top is 600, so Data1 goes to 3900 and
    // the toolbar to 4260.
    Data1.SetTop(FramePrincipal.Top() + 3300);
    Toolbar1.SetTop(Data1.Top() + 360);
}

// Opening doubles the width and puts the frame just past the main frame. Example: width 3705 puts
// the frame's left at 3825 and makes the window 7410 wide. Closing halves the width, which gives
// back the old size only if nothing resized the window in between.
void frmTelaLivr::MenuPesquisas_Click() {
    if (!FramePesquisa.Visible()) {
        FramePesquisa.SetLeft(Width() + FramePrincipal.Left());
        SetWidth(Width() * 2);
        FramePesquisa.SetVisible(true);
    } else {
        SetWidth(Width() / 2);
        FramePesquisa.SetVisible(false);
    }
    CentralizaNaTela();
}

// Only the exact caption "&Velho" switches to the old book. Any other caption switches to the
// current one. Refresh then reloads Data1 from the new table.
void frmTelaLivr::MenuAcessar_Click() {
    if (MenuAcessar.Caption() == "&Velho") {
        Data1.SetRecordSource(kLivroVelho);
        MenuAcessar.SetCaption("A&tual");
        SetCaption("Livro Caixa Velho");
    } else {
        Data1.SetRecordSource(kLivroAtual);
        MenuAcessar.SetCaption("&Velho");
        SetCaption("Livro Caixa");
    }
    Data1.Refresh();
}

void frmTelaLivr::MenuSair_Click() {
    CompletaLancamento();
    Unload();
}

// Reuses Data1's connection when it is open on the same path. Otherwise it opens banco_ on first
// use, and opens it again when the configured path changes.
db::Database& frmTelaLivr::MainDatabase() {
    const std::string caminho = common::MainDatabasePath();
    if (Data1.Database().IsOpen() && Data1.DatabaseName() == caminho) return Data1.Database();
    if (!banco_.IsOpen() || caminhoBanco_ != caminho) {
        banco_ = db::Database::Open(caminho);
        caminhoBanco_ = caminho;
    }
    return banco_;
}

// The range is half-open: a day D gives D 00:00 inclusive up to D+1 00:00 exclusive, so entries
// stamped late on D still count.
db::Recordset frmTelaLivr::EntriesBetween(vb::Date inicio, vb::Date fim) {
    // Only the entries of the period and the fields the sums read, in book order: the book
    // may hold twenty years of them.
    return MainDatabase().OpenRecordset("SELECT VETERINARIO, CREDITO, DEB1, VALORATUAL FROM " + Data1.RecordSource() +
                                            " WHERE ULTALT >= ? AND ULTALT < ?",
                                        db::RecordsetType::Dynaset, {inicio, fim});
}

// The day comes from the current entry's stored ULTALT field, not from the date box. DateSerial
// drops the time, so an entry at 14:30 sums that whole day.
void frmTelaLivr::ComandoDia_Click() {
    try {
        // Opened only to check that the database is reachable before anything else runs.
        MainDatabase();
    } catch (const vb::RuntimeError&) {
        // The old command ended here without a word when the database could not be opened.
        return;
    }
    ui::ReportErrors("ComandoDia_Click", [this] {
        // Eof means there is no current entry to take the day from.
        if (Data1.Recordset().Eof()) return;
        const std::optional<vb::Date> dia = DataDoCampo(Data1.Recordset().Value("ULTALT"));
        if (!dia) {
            ui::MsgBox("A data da consulta não é válida");
            return;
        }
        const vb::Date inicio = vb::DateSerial(vb::Year(*dia), vb::Month(*dia), vb::Day(*dia));
        db::Recordset livro;
        try {
            livro = EntriesBetween(inicio, vb::DateAdd("d", 1, inicio));
        } catch (const vb::RuntimeError&) {
            // The old command ended here without a word when the book could not be opened.
            return;
        }
        CompletaLancamento();
        Rendimento soma;
        // Defaults are filled only after the book opens. SumOfPeriod returns false here only when
        // the day has no entries at all.
        if (!SumOfPeriod(livro, Combo1.Text(), soma)) {
            ui::MsgBox("Não foi localizado a data da pesquisa");
            return;
        }
        const std::string diaTexto = vb::ShortDate(*dia);
        // The title names the veterinarian only when the combo holds more than spaces.
        const std::string titulo = vb::Trim(Combo1.Text()).empty()
                                       ? "Rendimento - " + diaTexto
                                       : "Rendimento de " + Combo1.Text() + " - " + diaTexto;
        ui::MsgBox("Crédito: R$ " + Dinheiro(soma.credito) + "  Débito: R$ " + Dinheiro(soma.debito) + "  Haver: R$ " +
                       Dinheiro(soma.haver) + "  Líquido: R$ " + Dinheiro(soma.credito - soma.debito),
                   ui::vbOKOnly, titulo);
    });
}

// The month comes from the date box after CompletaLancamento, so an unreadable date there sums
// today's month. Haver is not shown, and an empty month shows zeros instead of a message.
void frmTelaLivr::ComandoMes_Click() {
    ui::ReportErrors("ComandoMes_Click", [this] {
        CompletaLancamento();
        if (Data1.Recordset().Eof()) return;
        const vb::Date data = vb::DateValue(txtData.Text());
        const int mes = vb::Month(data);
        const int ano = vb::Year(data);
        // For December, mes + 1 is 13, which VB's DateSerial reads as January 1 of the next year.
        db::Recordset livro = EntriesBetween(vb::DateSerial(ano, mes, 1), vb::DateSerial(ano, mes + 1, 1));
        Rendimento soma;
        SumOfPeriod(livro, Combo1.Text(), soma);
        ui::Screen().SetMousePointer(ui::vbDefault);
        const std::string periodo = std::to_string(mes) + "/" + std::to_string(ano);
        const std::string titulo = vb::Trim(Combo1.Text()).empty() ? "Rendimento: " + periodo
                                                                   : "Rendimento de " + Combo1.Text() + " - " + periodo;
        ui::MsgBox("Crédito: R$ " + Dinheiro(soma.credito) + "  Débito: R$ " + Dinheiro(soma.debito) +
                       "  Líquido: R$ " + Dinheiro(soma.credito - soma.debito),
                   ui::vbOKOnly, titulo);
    });
}

// Opens the whole table and asks for a referent, a period and a client name. Each answer is
// uppercased or matched as a pattern, so an empty answer filters nothing on its field.
void frmTelaLivr::BotaoPesquisa_Click() {
    db::Recordset livro;
    try {
        livro = MainDatabase().OpenRecordset(Data1.RecordSource());
    } catch (const vb::RuntimeError&) {
        // The old search ended here without a word when the book could not be opened.
        return;
    }
    try {
        const std::string titulo = "Pesquisa - Vazio se não tiver interesse";
        const std::string referente = vb::UCase(ui::InputBox("Referente a: ", titulo));
        const std::string inicio =
            ui::InputBox("Período de: ", "Pesquisa", vb::ShortDate(vb::DateAdd("d", -365, vb::Today())));
        const std::string fim = ui::InputBox("Período até: ", "Pesquisa", vb::ShortDate(vb::Today()));
        const std::string nome = ui::InputBox("Nome do Cliente: ", titulo);
        ui::Screen().SetMousePointer(ui::vbHourglass);

        const vb::Date diaInicial = vb::DateValue(vb::Trim(inicio));
        bool achou = false;
        // Tries the start day and then each of the next 165 days, comparing ULTALT's text against
        // the short date as a prefix. Example: no entry on the 1st but one on the 2nd is found at
        // passo 1.
        for (int passo = 0; passo <= 165 && !achou; ++passo) {
            livro.FindFirst("ULTALT LIKE ?", {vb::ShortDate(vb::DateAdd("d", passo, diaInicial)) + "*"});
            achou = !livro.NoMatch();
        }
        if (!achou) {
            ui::Screen().SetMousePointer(ui::vbDefault);
            ui::MsgBox("Data inicial da pesquisa não localizada");
            return;
        }
        const vb::Date diaFinal = vb::DateValue(vb::Trim(fim));
        // With empty filters the patterns become "**", which match any text. Entries whose
        // veterinarian, city or name is Null are still skipped.
        const std::string veterinario = "*" + vb::Trim(Combo1.Text()) + "*";
        const std::string cidade = "*" + vb::UCase(TxtPesqCidade.Text()) + "*";
        long quantidade = 0;
        vb::Currency total{};
        for (; !livro.Eof(); livro.MoveNext()) {
            const std::optional<vb::Date> data = DataDoCampo(livro.Value("ULTALT"));
            // The walk stops at the first entry, in table order, dated after the end day. Entries
            // on the end day itself still count, and entries with an unreadable date do not stop
            // the walk.
            if (data && vb::DateDiff("d", diaFinal, *data) > 0) break;
            const vb::Variant credito = livro.Value("CREDITO");
            if (vb::IsNull(credito) || vb::CCur(credito) <= vb::Currency{}) continue;
            const vb::Variant obs = livro.Value("OBSDIVIDA");
            if (vb::IsNull(obs) || vb::InStr(vb::UCase(vb::CStr(obs)), referente) == 0) continue;
            if (!Casa(livro.Value("NOMECOMPLETO"), nome + "*")) continue;
            if (!Casa(livro.Value("VETERINARIO"), veterinario)) continue;
            if (!Casa(livro.Value("CIDADE"), cidade)) continue;
            ++quantidade;
            total += vb::CCur(credito);
        }
        ui::Screen().SetMousePointer(ui::vbDefault);
        ui::MsgBox("Foram encontrados " + std::to_string(quantidade) + " referências  a " + referente + " do cliente " +
                   nome + " no período de " + inicio + " até " + fim +
                   " com crédito maior que zero, somando um total de R$ " + vb::CStr(total) + ", atendidas pelo " +
                   Combo1.Text() + " provenientes da cidade de " + TxtPesqCidade.Text() + ".");
    } catch (const vb::RuntimeError&) {
        // A period that is not a date ends the search quietly.
        ui::Screen().SetMousePointer(ui::vbDefault);
    }
}

// A date box that does not read as a date does nothing. FindNext continues after the current
// entry, while FindFirst starts from the top of the book.
void frmTelaLivr::LocalizaData(bool proxima) {
    const std::optional<vb::Date> dia = vb::ParseDate(vb::Trim(TextDataLocalizar.Text()));
    if (!dia) return;
    const std::string criterio = "ULTALT LIKE ?";
    const db::Params valor = {vb::ShortDate(*dia) + "*"};
    try {
        if (proxima)
            Data1.Recordset().FindNext(criterio, valor);
        else
            Data1.Recordset().FindFirst(criterio, valor);
        if (Data1.Recordset().NoMatch()) ui::MsgBox("Registro não localizado");
    } catch (const vb::RuntimeError& erro) {
        // The entry shown could not be stored before the move: it stays, and the user is told.
        common::ShowDataError(erro.Description());
    }
}

void frmTelaLivr::Command1_Click() { LocalizaData(false); }

void frmTelaLivr::Command2_Click() { LocalizaData(true); }

}  // namespace finance
