// The counter's customer panel: the customer's bound fields, the search bar, the debt, the
// score ball, the agreement's benefit and the field shortcuts.
#include "petshop/counter_window.h"
#include "petshop/customer_rules.h"
#include "registers/owner_rules.h"
#include "registers/postal_lookup.h"

#include "common/dates.h"
#include "common/module_state.h"
#include "common/telephone.h"
#include "common/towns.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

#include <array>
#include <tuple>

namespace petshop {

namespace {

// Upper-cases the typed character in place; for example, 97 (a) becomes 65 (A). When UCase does
// not give exactly one character, the key is left as typed.
void Maiuscula(int& keyAscii) {
    const std::string letra = vb::UCase(vb::Chr(keyAscii));
    if (vb::Len(letra) == 1) keyAscii = vb::Asc(letra);
}

// GotFocus handlers run this so that the first key typed replaces the whole value.
void SelecionaTudo(ui::TextBox& caixa) {
    caixa.SetSelStart(0);
    caixa.SetSelLength(vb::Len(caixa.Text()));
}

}  // namespace

// Sets data bindings, captions, defaults and geometry only. No handler is attached here; that is
// LigaPainelCliente's work.
void ClientesPetShop::MontaPainelCliente() {
    struct Ligacao {
        ui::BoundControl* controle;
        const char* campo;
        int limite;
    };
    // Each entry holds a control, its Data1 column and a character limit. A limit of 0 leaves
    // MaxLength untouched.
    for (const auto& [controle, campo, limite] : std::initializer_list<Ligacao>{{&txtNome, "NOMECOMPLETO", 45},
                                                                                {&TxtCPF, "CPF", 14},
                                                                                {&TxtCidade, "CIDADE", 15},
                                                                                {&TxtEstado, "ESTADO", 2},
                                                                                {&txtEndereco, "ENDERECO", 35},
                                                                                {&TxtBairro, "BAIRRO", 15},
                                                                                {&TxtCEP, "CEP", 10},
                                                                                {&txtFone, "FONE", 23},
                                                                                {&txtResponsavel, "RESP", 30},
                                                                                {&TxtLembrete, "LEMBRETE", 30},
                                                                                {&TxtScore, "CATEGORIA", 1},
                                                                                {&ChkDevedor, "DIVIDA", 0},
                                                                                {&txtDataDivida, "DATADIVIDA", 10},
                                                                                {&txtHaver, "VALORDIVID", 0},
                                                                                {&ComboConvenio, "CONVENIO", 0},
                                                                                {&txtCompras, "OBSDIVIDA", 0}}) {
        controle->SetDataSource(&Data1);
        controle->SetDataField(campo);
        // dynamic_cast yields null for any control that is not a ui::TextBox. Every entry with a
        // positive limit is a text box; txtHaver and txtCompras are text boxes but carry 0.
        if (auto* caixa = dynamic_cast<ui::TextBox*>(controle); caixa && limite > 0) caixa->SetMaxLength(limite);
    }
    FrameCadastro.SetCaption("Cadastro");
    FrameContabilidade.SetCaption("Contabilidade");
    FramePesquisa.SetCaption("Localizar");
    const std::array<const char*, 15> rotulos = {
        "Nome:",   "CPF:",        "Cidade:", "-",         "Endereço:", "Bairro:", "CEP:",    "Fone:",
        "E-mail:", "Observação:", "Score:",  "Convênio:", "Compras",   "=",       "Devedor:"};
    // The 15 captions fill LabelCliente indexes 0 to 14 in order.
    for (int i = 0; i < 15; ++i) LabelCliente[i].SetCaption(rotulos[static_cast<std::size_t>(i)]);
    ChkDevedor.SetCaption("");
    LabelDevedorData.SetCaption("Data:");
    LabelDevedorValor.SetCaption("Valor:");
    // Only the amount label and box start hidden. ChkDevedor_Click later sets all four debt
    // controls to the box's state.
    LabelDevedorValor.SetVisible(false);
    txtHaver.SetVisible(false);
    ComboConvenio.SetText("PARTICULAR");
    ComandoBeneficio.SetCaption("Benefício");
    txtCompras.SetMultiLine(true);
    txtCompras.SetScrollBars(ui::ScrollBars::Vertical);
    txtCompras.SetFont({.name = "Courier New", .size = 8.25, .bold = true});
    ComboPesquisa.SetSorted(true);
    // The combo is sorted, so these entries appear alphabetically whatever their order here. Óbito
    // has no column in CriterioPesquisa, so it searches names.
    for (const char* campo : {"Bairro", "CEP", "Cidade", "Compras", "CPF", "Devedor", "Email", "Endereço", "Estado",
                              "Fone", "Nome", "Óbito"})
        ComboPesquisa.AddItem(campo);
    ComboPesquisa.SetText("Nome");
    ComandoPrimeiro.SetCaption("&Primeiro");
    ComandoProximo.SetCaption("Pró&ximo");
    ComandoAnterior.SetCaption("An&terior");
    ComandoUltimo.SetCaption("Úl&timo");
    PictureBola.SetBorderStyle(ui::BorderStyle::None);
    ComboCep.SetText("Endereços para CEP");
    ComboCep.SetFont({.name = "Courier New", .size = 8.25});
    ComboCep.SetVisible(false);
    LabelCEP.SetCaption("  CEP <Enter>");
    LabelCEP.SetVisible(false);

    // The customer tab page. The three frames and the four loose controls of the last loop are
    // placed in it.
    ui::Frame& painel = FramePrinc[2];
    for (ui::Frame* frame : {&FrameCadastro, &FrameContabilidade, &FramePesquisa}) frame->SetContainer(&painel);
    // The arguments are left, top, width and height relative to the container. FrameCadastro spans
    // 60 to 5940, and FrameContabilidade starts at 6000.
    FrameCadastro.Move(60, 0, 5880, 2235);
    FrameContabilidade.Move(6000, 0, 3255, 2235);
    FramePesquisa.Move(60, 4080, 9195, 735);
    struct Posicao {
        ui::VisualControl* controle;
        ui::Frame* frame;
        int left, top, width;
    };
    // Each entry holds a control, its frame, left, top and width. Labels sit 30 lower than the box
    // beside them, for example 270 against 240.
    for (const auto& [controle, frame, left, top, width] :
         std::initializer_list<Posicao>{{&LabelCliente[0], &FrameCadastro, 120, 270, 1000},
                                        {&txtNome, &FrameCadastro, 1140, 240, 4600},
                                        {&LabelCliente[1], &FrameCadastro, 120, 630, 1000},
                                        {&TxtCPF, &FrameCadastro, 1140, 600, 1700},
                                        {&LabelCliente[10], &FrameCadastro, 3000, 630, 600},
                                        {&TxtScore, &FrameCadastro, 3600, 600, 400},
                                        {&LabelCliente[4], &FrameCadastro, 120, 990, 1000},
                                        {&txtEndereco, &FrameCadastro, 1140, 960, 4600},
                                        {&LabelCliente[5], &FrameCadastro, 120, 1350, 1000},
                                        {&TxtBairro, &FrameCadastro, 1140, 1320, 1800},
                                        {&LabelCliente[6], &FrameCadastro, 3060, 1350, 500},
                                        {&TxtCEP, &FrameCadastro, 3600, 1320, 1300},
                                        {&LabelCliente[2], &FrameCadastro, 120, 1710, 1000},
                                        {&TxtCidade, &FrameCadastro, 1140, 1680, 1800},
                                        {&LabelCliente[3], &FrameCadastro, 3000, 1710, 150},
                                        {&TxtEstado, &FrameCadastro, 3180, 1680, 400},
                                        {&LabelCliente[7], &FrameContabilidade, 120, 270, 800},
                                        {&txtFone, &FrameContabilidade, 960, 240, 2175},
                                        {&LabelCliente[8], &FrameContabilidade, 120, 630, 800},
                                        {&txtResponsavel, &FrameContabilidade, 960, 600, 2175},
                                        {&LabelCliente[9], &FrameContabilidade, 120, 990, 800},
                                        {&TxtLembrete, &FrameContabilidade, 960, 960, 2175},
                                        {&LabelCliente[14], &FrameContabilidade, 120, 1350, 800},
                                        {&ChkDevedor, &FrameContabilidade, 960, 1350, 300},
                                        {&LabelDevedorData, &FrameContabilidade, 1320, 1350, 500},
                                        {&txtDataDivida, &FrameContabilidade, 1860, 1320, 1275},
                                        {&LabelDevedorValor, &FrameContabilidade, 120, 1710, 800},
                                        {&txtHaver, &FrameContabilidade, 960, 1680, 1000},
                                        {&LabelCliente[11], &FrameContabilidade, 2040, 1710, 10},
                                        {&TxtLocalizar, &FramePesquisa, 2520, 270, 2300},
                                        {&LabelCliente[13], &FramePesquisa, 2280, 300, 200},
                                        {&ComboPesquisa, &FramePesquisa, 120, 270, 2100},
                                        {&ComandoPrimeiro, &FramePesquisa, 4920, 240, 1000},
                                        {&ComandoProximo, &FramePesquisa, 5980, 240, 1000},
                                        {&ComandoAnterior, &FramePesquisa, 7040, 240, 1000},
                                        {&ComandoUltimo, &FramePesquisa, 8100, 240, 1000}}) {
        controle->SetContainer(frame);
        controle->Move(left, top, width, 315);
    }
    // Placed like the others but hidden, with a width of 10.
    LabelCliente[11].SetVisible(false);
    // ComboCep and its label go over the top of FrameCadastro, at tops 0 and 30, and stay hidden
    // until a search lists addresses.
    ComboCep.SetContainer(&FrameCadastro);
    ComboCep.Move(120, 0, 4600, 315);
    LabelCEP.SetContainer(&FrameCadastro);
    LabelCEP.Move(4740, 30, 1100, 255);
    // These sit on the page itself, below the frames: txtCompras runs from 2520 to 4020, just
    // above FramePesquisa at 4080.
    for (const auto& [controle, left, top, width, height] :
         std::initializer_list<std::tuple<ui::VisualControl*, int, int, int, int>>{
             {&LabelCliente[12], 120, 2280, 1000, 255},
             {&txtCompras, 120, 2520, 6975, 1500},
             {&ComboConvenio, 7200, 2520, 2055, 315},
             {&ComandoBeneficio, 7200, 2900, 2055, 375}}) {
        controle->SetContainer(&painel);
        controle->Move(left, top, width, height);
    }
}

void ClientesPetShop::LigaPainelCliente() {
    ComandoPrimeiro.Click = [this] { Pesquisa(0); };
    ComandoProximo.Click = [this] { Pesquisa(1); };
    ComandoAnterior.Click = [this] { Pesquisa(2); };
    ComandoUltimo.Click = [this] { Pesquisa(3); };
    TxtLocalizar.GotFocus = [this] { SelecionaTudo(TxtLocalizar); };
    // A double-click puts today's short date in the find box only when the search field's
    // upper-cased text is VACINA followed by anything, CONSULTA or RETORNO.
    TxtLocalizar.DblClick = [this] {
        const std::string campo = vb::UCase(ComboPesquisa.Text());
        if (vb::Like(campo, "VACINA*") || campo == "CONSULTA" || campo == "RETORNO")
            TxtLocalizar.SetText(vb::ShortDate(vb::Today()));
    };
    ChkDevedor.Click = [this] { ChkDevedor_Click(); };
    ChkDevedor.LostFocus = [this] { ChkDevedor_LostFocus(); };
    TxtScore.Change = [this] { TxtScore_Change(); };
    TxtScore.DblClick = [this] { TxtScore.SetText(registers::ProximaCategoria(TxtScore.Text())); };
    TxtScore.KeyPress = [](int& keyAscii) { Maiuscula(keyAscii); };
    TxtScore.GotFocus = [this] { SelecionaTudo(TxtScore); };
    TxtCPF.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii); };
    TxtCPF.Change = [this] { TxtCPF_Change(); };
    // Enter runs the CEP search and returns before KeepNumberKeys, so the filter never sees it.
    // Every other key goes through ui::KeepNumberKeys. The by-code flag that PesqCepRua sets is
    // not used here or by the other callers.
    TxtCEP.KeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            bool porCep = false;
            PesqCepRua(porCep);
            return;
        }
        ui::KeepNumberKeys(keyAscii);
    };
    TxtCEP.DblClick = [this] {
        bool porCep = false;
        PesqCepRua(porCep);
    };
    TxtBairro.DblClick = [this] {
        bool porCep = false;
        PesqCepRua(porCep);
    };
    ComboCep.KeyPress = [this](int& keyAscii) { ComboCep_KeyPress(keyAscii); };
    MenuCepLocal.Click = [this] {
        bool porCep = false;
        PesqCepRua(porCep);
    };
    MenuCepInternet.Click = [this] { MenuCepInternet_Click(); };
    MenuCepCadastra.Click = [this] { MenuCepCadastra_Click(); };
    TxtCEP.Change = [this] { TxtCEP_Change(); };
    txtNome.KeyPress = [](int& keyAscii) { Maiuscula(keyAscii); };
    // On entry the name is trimmed. On leaving it is upper-cased and trimmed on the left only, so
    // trailing blanks typed later stay.
    txtNome.GotFocus = [this] { txtNome.SetText(vb::Trim(txtNome.Text())); };
    txtNome.LostFocus = [this] { txtNome.SetText(vb::LTrim(vb::UCase(txtNome.Text()))); };
    // Each lambda captures its own box pointer by value, so both boxes share one handler shape but
    // each acts on itself.
    for (ui::TextBox* caixa : {&txtEndereco, &TxtEstado}) {
        caixa->KeyPress = [](int& keyAscii) { Maiuscula(keyAscii); };
        caixa->LostFocus = [caixa] { caixa->SetText(vb::UCase(caixa->Text())); };
    }
    TxtCidade.KeyPress = [this](int& keyAscii) {
        Maiuscula(keyAscii);
        // Maiuscula runs first. Enter has no upper case of its own and keeps its code, so the
        // Enter test still holds.
        if (keyAscii == ui::vbKeyReturn) AtalhoCidade();
    };
    TxtCidade.LostFocus = [this] { TxtCidade.SetText(vb::UCase(TxtCidade.Text())); };
    TxtCidade.DblClick = [this] { AtalhoCidade(); };
    TxtBairro.KeyPress = [this](int& keyAscii) {
        Maiuscula(keyAscii);
        if (keyAscii != ui::vbKeyReturn) return;
        bool porCep = false;
        PesqCepRua(porCep);
    };
    TxtBairro.GotFocus = [this] { TxtBairro.SetText(vb::Trim(TxtBairro.Text())); };
    // Leaving cuts the upper-cased, trimmed district to 15 characters, the same as its MaxLength.
    TxtBairro.LostFocus = [this] { TxtBairro.SetText(vb::Left(vb::UCase(vb::Trim(TxtBairro.Text())), 15)); };
    txtFone.KeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) Telefone();
    };
    txtFone.DblClick = [this] { Telefone(); };
    // The extra "," lets the amount carry a decimal comma.
    txtHaver.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
    // Text that parses is rewritten with two decimals and thousands grouping before it is
    // selected. Text that does not parse is selected as it is.
    txtHaver.GotFocus = [this] {
        if (const std::optional<double> valor = vb::ParseNumber(vb::Trim(txtHaver.Text())))
            txtHaver.SetText(vb::Format(vb::Variant(*valor), "#,##0.00"));
        SelecionaTudo(txtHaver);
    };
    txtHaver.LostFocus = [this] {
        // An empty box becomes 0,00 first, so leaving a blank amount gives 0,00 rather than a
        // blank.
        if (txtHaver.Text().empty()) txtHaver.SetText("0,00");
        if (const std::optional<double> valor = vb::ParseNumber(vb::Trim(txtHaver.Text())))
            txtHaver.SetText(vb::Format(vb::Variant(*valor), "#,##0.00"));
    };
    txtDataDivida.KeyPress = [this](int& keyAscii) {
        // Enter writes today's short date. Then the key, Enter included, goes through
        // ui::KeepNumberKeys with "/" allowed.
        if (keyAscii == ui::vbKeyReturn) txtDataDivida.SetText(vb::ShortDate(vb::Today()));
        ui::KeepNumberKeys(keyAscii, "/");
    };
    txtDataDivida.DblClick = [this] { txtDataDivida.SetText(vb::ShortDate(vb::Today())); };
    txtDataDivida.GotFocus = [this] {
        txtDataDivida.SetText(vb::Trim(txtDataDivida.Text()));
        SelecionaTudo(txtDataDivida);
    };
    txtDataDivida.KeyDown = [this](int& keyCode, int /*shift*/) {
        // Runs on every key down, with shift ignored. The text becomes whatever
        // common::MudaDataComSeta returns for the key code and the current date text.
        txtDataDivida.SetText(common::MudaDataComSeta(keyCode, txtDataDivida.Text()));
    };
    // Every typed key is zeroed, so the agreement cannot be typed into the combo. LostFocus still
    // trims its text, cuts it to 30 characters and upper-cases it.
    ComboConvenio.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    ComboConvenio.LostFocus = [this] {
        ComboConvenio.SetText(vb::UCase(vb::Left(vb::Trim(ComboConvenio.Text()), 30)));
    };
    ComandoBeneficio.Click = [this] { ComandoBeneficio_Click(); };
}

void ClientesPetShop::Data1_Reposition() {
    // The mouse pointer is reset before the guarded steps, so it returns to default whatever they
    // do.
    ui::Screen().SetMousePointer(ui::vbDefault);
    vb::ResumeNext([&] {
        if (Data1.Recordset().RecordCount() > 0) AtualizaComprador();
        // AbsolutePosition counts from 0 here, so the first row reads "Registro Nº: 1".
        Data1.SetCaption("Registro Nº: " + std::to_string(Data1.Recordset().AbsolutePosition() + 1));
        const std::string lembrete = TxtLembrete.Text();
        // A trimmed reminder of one character or none shows nothing. Anything longer pops up each
        // time the row is shown.
        if (vb::Len(vb::Trim(lembrete)) > 1) ui::MsgBox(lembrete, ui::vbInformation, "Lembrete");
    });
}

void ClientesPetShop::Pesquisa(int sentido) {
    AtualizaComprador();
    try {
        // The criterion is rebuilt from the current combo and find text on every call, so a
        // changed field or text applies to the next click.
        const CriterioCliente busca = CriterioPesquisa(ComboPesquisa.Text(), TxtLocalizar.Text());
        ui::DataRecordset& clientes = Data1.Recordset();
        // Only one Find runs per call, and a sentido outside 0 to 3 runs none.
        if (sentido == 0) clientes.FindFirst(busca.criterio, busca.parametros);
        if (sentido == 1) clientes.FindNext(busca.criterio, busca.parametros);
        if (sentido == 2) clientes.FindPrevious(busca.criterio, busca.parametros);
        if (sentido == 3) clientes.FindLast(busca.criterio, busca.parametros);
        // A failed find keeps the customer on screen.
        if (clientes.NoMatch() && sentido <= 1) ui::MsgBox("Registro não encontrado.", ui::vbOKOnly, "Pesquisa");
    } catch (const vb::RuntimeError&) {
        // A search that cannot run leaves the current customer.
    }
}

void ClientesPetShop::ChkDevedor_Click() {
    // Value 1 counts as ticked. Any other value hides the four debt controls and restores black,
    // normal-weight text.
    const bool devedor = ChkDevedor.Value() == 1;
    for (ui::VisualControl* controle :
         std::initializer_list<ui::VisualControl*>{&LabelDevedorData, &LabelDevedorValor, &txtHaver, &txtDataDivida})
        controle->SetVisible(devedor);
    ui::Font fonte = txtNome.Font();
    fonte.bold = devedor;
    txtNome.SetFont(fonte);
    txtNome.SetForeColor(devedor ? ui::vbRed : ui::vbBlack);
    LabelComprador.SetForeColor(devedor && CheckCliente.Value() == 1 ? ui::vbRed : ui::vbBlack);
}

void ClientesPetShop::ChkDevedor_LostFocus() {
    // Runs each time focus leaves the box. A ticked box returns at once; an unticked one asks
    // whether the debt was paid.
    if (ChkDevedor.Value() == 1) return;
    // vbDefaultButton2 makes No the default. Answering No ticks the box again, which keeps the
    // customer a debtor.
    if (ui::MsgBox("O Sr(a) " + txtNome.Text() + " pagou o valor em haver? ",
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "DEVEDOR") == ui::vbNo) {
        ChkDevedor.SetValue(1);
        return;
    }
    // Answering Yes clears the amount to 0,00 and empties the debt date.
    txtHaver.SetText("0,00");
    txtDataDivida.SetText("");
}

void ClientesPetShop::TxtScore_Change() {
    // Blanks::Trimmed is used. An empty file name clears the picture; any other name loads
    // App().Path()\bmp\<name>.
    const std::string arquivo = registers::ArquivoBola(TxtScore.Text(), registers::Blanks::Trimmed);
    try {
        PictureBola.SetPicture(arquivo.empty() ? ui::Picture{}
                                               : ui::LoadPicture(ui::App().Path() + "\\bmp\\" + arquivo));
    } catch (const vb::RuntimeError&) {
        // A ball that cannot be loaded leaves the picture as it was.
    }
}

void ClientesPetShop::TxtCPF_Change() {
    // When registers::FormataCpf returns nothing, the typed text stays.
    if (const std::optional<std::string> cpf = registers::FormataCpf(TxtCPF.Text())) TxtCPF.SetText(*cpf);
}

void ClientesPetShop::TxtCEP_Change() {
    // Example: "12345678" becomes "12.345-678". That text has 10 characters, so any Change it
    // raises stops at FormataCep. With an address under 3 characters, PesqCepRua then searches by
    // that code.
    const std::optional<std::string> cep = FormataCep(TxtCEP.Text());
    if (!cep) return;
    try {
        TxtCEP.SetText(*cep);
        if (vb::Len(txtEndereco.Text()) >= 3) return;
        bool porCep = false;
        PesqCepRua(porCep);
    } catch (const vb::RuntimeError& erro) {
        ui::ErrorBox(erro, "TxtCEP_Change", {.text = "", .title = ""});
    }
}

// Looks up CEP rows in the main database. It fills the address from a single match, lists several
// matches, and offers the web lookup when nothing matches.
void ClientesPetShop::PesqCepRua(bool& pesquisaPorCep) {
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    pesquisaPorCep = vb::Len(TxtCEP.Text()) == 10 && vb::Len(txtEndereco.Text()) < 3;
    std::optional<db::Database> banco;
    std::optional<db::Recordset> ceps;
    // ReportErrors returns whether the block ran without error. The database opens inside it, so a
    // failure to open is handled there too.
    const bool aberta = ui::ReportErrors("PesqCepRua", [&] {
        banco.emplace(db::Database::Open(common::MainDatabasePath()));
        if (pesquisaPorCep) {
            ceps.emplace(registers::CepsDoCodigo(*banco, TxtCEP.Text()));
        } else {
            // Otherwise the user is asked for a street, starting from a proposal built from the
            // address and the clinic's state.
            const std::string resposta = vb::Trim(registers::PerguntaRua(
                registers::PropostaRua(txtEndereco.Text(), vb::Trim(dados.EstadoClinica.Value()))));
            // An empty answer leaves ceps empty, which the check below turns into a silent return.
            if (resposta.empty()) return;
            ceps.emplace(registers::CepsDaRua(*banco, "*" + vb::UCase(resposta) + "*"));
        }
    });
    // A search that failed, or an empty answer, shows nothing.
    if (!aberta || !ceps) return;
    try {
        // With no rows, the web lookup opens only if registers::PerguntaInternet agrees.
        if (ceps->Eof()) {
            if (registers::PerguntaInternet()) MenuCepInternet_Click();
            return;
        }
        // MoveLast comes before RecordCount so that the count covers every row, not only those
        // visited.
        ceps->MoveLast();
        const long linhas = ceps->RecordCount();
        // A single match fills the address only while the address has fewer than 5 characters. Two
        // or more matches, or a longer address, go to the list.
        if (linhas == 1 && vb::Len(vb::Trim(txtEndereco.Text())) < 5) {
            txtEndereco.SetText(registers::RuaDireta(*ceps));
            TxtBairro.SetText(vb::UCase(vb::Trim(vb::TextOrEmpty(ceps->Value("BAIRRO")))));
            TxtCidade.SetText(vb::UCase(vb::Trim(vb::TextOrEmpty(ceps->Value("CIDADE")))));
            // The state comes from the clinic data, not from the row.
            TxtEstado.SetText(vb::UCase(vb::Trim(dados.EstadoClinica.Value())));
            TxtCEP.SetText(vb::TextOrEmpty(ceps->Value("CEP")));
            return;
        }
        CarregarComboCEP(*ceps);
    } catch (const vb::RuntimeError&) {
        // From the count on, what was filled stays filled.
    }
}

void ClientesPetShop::CarregarComboCEP(db::Recordset& ceps) {
    ComboCep.Clear();
    // The try wraps the whole loop, so a read error ends the listing with the rows added so far.
    try {
        for (ceps.MoveFirst(); !ceps.Eof(); ceps.MoveNext())
            ComboCep.AddItem(registers::LinhaDaLista(ceps, registers::Blanks::Kept));
    } catch (const vb::RuntimeError&) {
        // A row that cannot be read is left out of the list.
    }
    // The list and its label are shown and focused even when no row was added.
    ui::ReportErrors("CarregarComboCEP", [&] {
        ComboCep.SetVisible(true);
        LabelCEP.SetVisible(true);
        UserFocus(ComboCep);
    });
}

void ClientesPetShop::ComboCep_KeyPress(int& keyAscii) {
    ui::ReportErrors("ComboCep_KeyPress", [&] {
        // registers::TeclaNaLista handles the key against the list and the address, district and
        // CEP boxes. A true result offers the web lookup, and focus then goes to TxtCEP either
        // way.
        if (registers::TeclaNaLista(keyAscii, ComboCep, LabelCEP, txtEndereco, TxtBairro, TxtCEP) &&
            registers::PerguntaInternet())
            MenuCepInternet_Click();
        UserFocus(TxtCEP);
    });
}

void ClientesPetShop::MenuCepInternet_Click() {
    try {
        registers::AbrePaginaCep();
    } catch (const vb::RuntimeError&) {
        // Any runtime error from registers::AbrePaginaCep is answered with this fixed message.
        ui::MsgBox("Não encontrado o arquivo C:\\Arquivos de programas\\Internet Explorer\\IEXPLORE.EXE");
    }
}

void ClientesPetShop::MenuCepCadastra_Click() {
    ui::ReportErrors("MenuCepCadastra_Click", [&] {
        // An address under 4 characters raises InvalidProcedureCall, which ReportErrors handles,
        // and nothing is added.
        if (vb::Len(txtEndereco.Text()) < 4) vb::Raise(vb::err::InvalidProcedureCall);
        // The first four characters are dropped, so "RUA FLORES" is stored as "FLORES".
        const std::string rua = vb::Trim(vb::Mid(txtEndereco.Text(), 5));
        db::Database banco = db::Database::Open(common::MainDatabasePath());
        db::Recordset ceps = banco.OpenRecordset("CEP", db::RecordsetType::Dynaset);
        ceps.AddNew();
        // The new row takes the typed street, district, CEP, city and state as they stand.
        ceps.SetValue("ENDERECO", rua);
        ceps.SetValue("BAIRRO", TxtBairro.Text());
        ceps.SetValue("CEP", TxtCEP.Text());
        ceps.SetValue("CIDADE", TxtCidade.Text());
        ceps.SetValue("ESTADO", TxtEstado.Text());
        ceps.Update();
        ui::MsgBox("Adicionado " + rua, ui::vbOKOnly, "Cadastro de CEP");
    });
}

void ClientesPetShop::AtalhoCidade() {
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    // Repeated calls work in turn: the first fills the clinic's city and state, and kSegundaCidade
    // replaces the city only when the box already holds kPrimeiraCidade.
    if (TxtCidade.Text() == common::kPrimeiraCidade) {
        TxtCidade.SetText(std::string(common::kSegundaCidade));
        return;
    }
    // The clinic's city is upper-cased and cut to 15 characters, the box's MaxLength, before
    // trimming.
    TxtCidade.SetText(vb::Trim(vb::Left(vb::UCase(dados.CidadeClinica.Value()), 15)));
    TxtEstado.SetText(vb::Trim(dados.EstadoClinica.Value()));
}

void ClientesPetShop::Telefone() {
    // A filled number is dialled as it is; only an empty box is given a prefix.
    if (!txtFone.Text().empty()) {
        common::DiscarTelefone(txtFone.Text());
        return;
    }
    if (TxtCidade.Text() == common::kSegundaCidade) {
        txtFone.SetText(std::string(common::kPrefixoSegundaCidade));
        return;
    }
    const std::string fone = common::Modulo().DadosClinica.FoneClinica.Value();
    // Fills the clinic phone up to and including its dash: "3333-4444" gives InStr 5 and "3333-".
    // A phone with no dash leaves the box empty.
    if (const int traco = vb::InStr(fone, "-"); traco > 0) txtFone.SetText(vb::Left(fone, traco));
}

void ClientesPetShop::ComandoBeneficio_Click() {
    const std::string convenio = vb::Trim(ComboConvenio.Text());
    if (convenio.empty()) return;
    try {
        db::Database banco = db::Database::Open(common::MainDatabasePath());
        db::Recordset convenios = banco.OpenRecordset("CONVENIOS");
        // Finds the first agreement whose name starts with the combo text, so "PART" would match a
        // row named PARTICULAR.
        convenios.FindFirst("CONVENIO LIKE ?", {convenio + "*"});
        if (convenios.NoMatch()) return;
        const vb::Variant beneficio = convenios.Value("BENEFICIO");
        // A null or empty benefit shows nothing. Otherwise the message box is titled with the
        // combo text.
        if (vb::IsNull(beneficio) || vb::CStr(beneficio).empty()) return;
        ui::MsgBox(vb::CStr(beneficio), ui::vbOKOnly, ComboConvenio.Text());
    } catch (const vb::RuntimeError&) {
        // The benefit is a courtesy; without the table nothing is shown.
    }
}

}  // namespace petshop
