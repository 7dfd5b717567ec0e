/*
 * Builds and runs the pet-shop counter window. It has three tabs: sales, customers, and an
 * accounting tab that stays behind a password. Data1 follows the customer table and Data2 follows
 * the day-cash table, and menus reach the sale and report handlers of the same class. The
 * constructor sets captions and field bindings, then lays out the panels and connects the events;
 * Form_Load then opens a product connection, fills the lists, makes sure today's cash row exists
 * and builds the toolbar. Each paint takes over a customer chosen elsewhere through the shared
 * module state and moves the accounting panel to today's row. Commands that change the day's
 * amounts or rows act only after TextSenha_KeyPress has set contabilidadeLiberada_.
 */
#include "petshop/counter_window.h"

#include "common/about_box.h"
#include "common/database_services.h"
#include "common/dates.h"
#include "common/documents/editor.h"
#include "common/documents/envelopes.h"
#include "common/module_state.h"
#include "common/settings/settings_window.h"
#include "platform/fs/textfile.h"
#include "platform/print/current.h"
#include "platform/print/printer.h"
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
#include "platform/vb/number.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "sales/day_cash.h"

#include <array>
#include <vector>

namespace petshop {

namespace {

// The notes box's file: LeAnotacoes reads it on a paint that finds the box empty, and
// MenuSalvar_Click writes it when the box holds text.
constexpr const char* kAnotacoes = "C:\\Impressos\\Anotacoes.txt";

// One paper choice: the name shown in ComboFolha and the code compared with the printer's
// PaperSize.
struct Folha {
    const char* nome;
    int codigo;
};
// ComboFolha is filled in this order, so a list index in the combo is also an index into this
// array in both directions; reordering or inserting entries must keep the two in step.
constexpr std::array<Folha, 4> kFolhas = {{{"Carta", 1}, {"A4", 9}, {"A5", 11}, {"Def.", 257}}};

// Each key serves as the picture file name (key plus ".bmp") in MontaBarraDeFerramentas and as the
// command tested in Toolbar1_ButtonClick, so a key must match in all three places.
constexpr std::array<ui::ToolbarEntry, 5> kBotoes = {{{"adicionar", "Adicionar novo registro"},
                                                      {"excluir", "Excluir registro"},
                                                      {"restaurar", "Atualizar arquivo na rede"},
                                                      {"salvar", "Salvar"},
                                                      {"fechar", "fechar"}}};

// The sales text as the reports read it: Courier New 8, bold, caret at the start. Only the
// display changes: the text is written by the sales alone, never back from the screen.
void FormataMovimento(ui::RichTextBox& caixa) {
    // The changed flag is kept and restored at the end so that reformatting the text alone never
    // marks the row as edited for Data2 to save.
    const bool alterado = caixa.DataChanged();
    caixa.SetSelStart(0);
    // Selects the whole text, so the font settings below apply to every character.
    caixa.SetSelLength(vb::Len(caixa.Text()));
    caixa.SetSelFontName("Courier New");
    caixa.SetSelFontSize(8);
    caixa.SetSelBold(true);
    caixa.SetSelUnderline(false);
    // Collapses the selection back to the start, leaving nothing highlighted.
    caixa.SetSelStart(0);
    caixa.SetSelLength(0);
    caixa.SetDataChanged(alterado);
}

// The same amount in the "#,##0.00" form; a box the user did not change stays unchanged for
// the row, so that saving never writes back a figure a sale elsewhere has passed.
void FormataValor(ui::TextBox& caixa) {
    // Text that is no number is left exactly as typed.
    const std::optional<double> valor = vb::ParseNumber(vb::Trim(caixa.Text()));
    if (!valor) return;
    const bool alterado = caixa.DataChanged();
    // For example 1234.5 is shown with a thousands separator and two decimals, in the locale's
    // separators.
    caixa.SetText(vb::Format(vb::Variant(*valor), "#,##0.00"));
    caixa.SetDataChanged(alterado);
}

}  // namespace

// The order matters: captions and bindings come first, MontaPainelCliente builds the customer
// panel before Dispoe places the controls, and the events are connected only once every control
// exists.
ClientesPetShop::ClientesPetShop() : Form("ClientesPetShop") {
    SetCaption("Pet Shop");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    Data1.SetRecordSource("CLIENTES");
    Data2.SetRecordSource("CaixaPetShop");
    TabStrip1.AddTab("Vendas");
    TabStrip1.AddTab("Clientes");
    TabStrip1.AddTab("Contabilidade");
    // Frame 4 is the password frame that covers the accounting tab until the password is accepted.
    FramePrinc[4].SetCaption("Digite a senha");
    TextSenha.SetPasswordChar("*");

    LabelComprador.SetCaption("Comprador: Não Identificado");
    CheckCliente.SetCaption("Cliente");
    CheckCliente.SetToolTipText("Copia dados da venda para a ficha cliente");
    CheckAPrazo.SetCaption("Prazo");
    const std::array<const char*, 15> rotulosVenda = {
        "Est.:",    "Unid.:",  "Item:", "Unitário: R$", "Parcial: R$", "Total: R$", "Unid.",     "Item",
        "Unitário", "Parcial", "Total", "Estoque",      "Recebido: ",  "Troco",     "Vendedor: "};
    // LabelVenda[i] takes rotulosVenda[i], and Dispoe places the labels by these same indexes; for
    // example index 14, "Vendedor: ", sits beside ComboVend.
    for (int i = 0; i < 15; ++i) LabelVenda[i].SetCaption(rotulosVenda[static_cast<std::size_t>(i)]);
    // Stock and subtotal are display-only; the sale entry code fills them in.
    txtEstoque.SetEnabled(false);
    txtSubTotal.SetEnabled(false);
    TextoUnidades.SetText("1");
    List1.SetFont({.name = "Courier New", .size = 8.25, .bold = true});
    // A drop-down list accepts only listed sellers, and its KeyPress handler also drops typed
    // keys.
    ComboVend.SetStyle(ui::ComboStyle::DropdownList);
    Adicionar.SetCaption("&Adic. Item");
    CmdExcluirLinha.SetCaption("&Exc. Item");
    Limpar.SetCaption("&Limpar");
    ComandoVender.SetCaption("&Vender");
    // As the cancel button, Vender is also pressed by the Esc key.
    ComandoVender.SetCancel(true);
    Imprimir.SetCaption("&Imprimir");
    CmdEditar.SetCaption("E&ditar");

    struct Ligacao {
        ui::BoundControl* controle;
        ui::DataControl* fonte;
        const char* campo;
    };
    // Binds every accounting box to a field of Data2, so all of them follow whichever day-cash row
    // Data2 is on; txtData shows the row's ULTALT.
    for (const auto& [controle, fonte, campo] :
         std::initializer_list<Ligacao>{{&txtData, &Data2, "ULTALT"},
                                        {&txtAVista, &Data2, "AVISTA"},
                                        {&txtAPrazo, &Data2, "APRAZO"},
                                        {&txtComprasReal, &Data2, "DESPESASCOMPRAS"},
                                        {&TxtDespesasReal, &Data2, "OUTRASDESPESAS"},
                                        {&RichMovimentoDoCaixa, &Data2, "RELATVENDAS"},
                                        {&RichRelatCompras, &Data2, "RELATCOMPRAS"},
                                        {&RichRelatOutrasDesp, &Data2, "RELATDESPESAS"}}) {
        controle->SetDataSource(fonte);
        controle->SetDataField(campo);
    }
    const std::array<const char*, 9> rotulosCaixa = {
        "Data:",       "Vista R$:",    "Prazo R$:", "Vendas",          "Anotações:",
        "Compras R$:", "Despesas R$:", "Compras:",  "Outras Despesas:"};
    FrameLocalizar.SetCaption("Localizar data: dd/mm/aaaa");
    // The LabelCaixa indexes do not follow their order on screen; Dispoe places each one by its
    // index.
    for (int i = 0; i < 9; ++i) LabelCaixa[i].SetCaption(rotulosCaixa[static_cast<std::size_t>(i)]);
    TextAnotacoes.SetMultiLine(true);
    TextAnotacoes.SetScrollBars(ui::ScrollBars::Vertical);

    LabelFolha.SetCaption("Folha:");
    ComboFolha.SetStyle(ui::ComboStyle::DropdownList);
    for (const Folha& folha : kFolhas) ComboFolha.AddItem(folha.nome);

    // The customer panel is built and laid out before the events are connected, and its own events
    // come last.
    MontaPainelCliente();
    Dispoe();
    LigaEventos();
    LigaPainelCliente();
}

ClientesPetShop::~ClientesPetShop() = default;

void ClientesPetShop::Dispoe() {
    // Sizes are in twips, the unit the trade bill puts the printer back to.
    Move(0, 0, 9645, 6570);
    TabStrip1.Move(60, 60, 9435, 5295);
    PictureBola.Move(9120, 60, 330, 330);
    // All four frames share one place; only the sales frame starts visible, and TabStrip1_Click
    // switches between them.
    for (int i = 1; i <= 4; ++i) FramePrinc[i].Move(120, 420, 9315, 4875);
    for (int i = 2; i <= 4; ++i) FramePrinc[i].SetVisible(false);
    // The password frame is reduced to a small box in the corner of the same area.
    FramePrinc[4].Move(120, 420, 3000, 900);

    ui::Frame& venda = FramePrinc[1];
    struct Posicao {
        ui::VisualControl* controle;
        int left, top, width, height;
    };
    const std::initializer_list<Posicao> painelVenda = {
        {&LabelComprador, 120, 120, 5000, 255},  {&CheckCliente, 5280, 100, 1000, 255},
        {&CheckAPrazo, 6360, 100, 900, 255},     {&LabelVenda[14], 120, 480, 900, 255},
        {&ComboVend, 1080, 450, 3000, 315},      {&LabelVenda[0], 4320, 480, 500, 255},
        {&txtEstoque, 4860, 450, 800, 315},      {&LabelVenda[1], 120, 900, 600, 255},
        {&TextoUnidades, 720, 870, 600, 315},    {&LabelVenda[2], 1440, 900, 500, 255},
        {&ComboItem, 1980, 870, 3600, 315},      {&LabelVenda[3], 5700, 900, 1100, 255},
        {&TextPreco, 6840, 870, 1200, 315},      {&LabelVenda[4], 120, 1320, 1000, 255},
        {&txtParcial, 1140, 1290, 1200, 315},    {&LabelVenda[5], 2520, 1320, 900, 255},
        {&txtSubTotal, 3420, 1290, 1200, 315},   {&LabelVenda[12], 4800, 1320, 900, 255},
        {&Recebido, 5760, 1290, 1100, 315},      {&LabelVenda[13], 7020, 1320, 600, 255},
        {&Troco, 7620, 1290, 1100, 315},         {&LabelVenda[6], 120, 1740, 600, 255},
        {&LabelVenda[7], 720, 1740, 2000, 255},  {&LabelVenda[8], 2880, 1740, 800, 255},
        {&LabelVenda[9], 3600, 1740, 800, 255},  {&LabelVenda[10], 4320, 1740, 800, 255},
        {&LabelVenda[11], 5040, 1740, 800, 255}, {&List1, 120, 1980, 6135, 2775},
        {&Adicionar, 6480, 1980, 1335, 375},     {&CmdExcluirLinha, 6480, 2400, 1335, 375},
        {&Limpar, 6480, 2820, 1335, 375},        {&ComandoVender, 6480, 3240, 1335, 375},
        {&Imprimir, 6480, 3660, 1335, 375},      {&CmdEditar, 6480, 4080, 1335, 375}};
    // Each control is placed into the sales frame first, so its position is measured from that
    // frame.
    for (const auto& [controle, left, top, width, height] : painelVenda) {
        controle->SetContainer(&venda);
        controle->Move(left, top, width, height);
    }

    const std::initializer_list<Posicao> painelCaixa = {
        {&LabelCaixa[0], 120, 150, 1100, 255},          {&txtData, 1260, 120, 1200, 315},
        {&LabelCaixa[1], 120, 510, 1100, 255},          {&txtAVista, 1260, 480, 1200, 315},
        {&LabelCaixa[2], 120, 870, 1100, 255},          {&txtAPrazo, 1260, 840, 1200, 315},
        {&LabelCaixa[5], 120, 1230, 1100, 255},         {&txtComprasReal, 1260, 1200, 1200, 315},
        {&LabelCaixa[6], 120, 1590, 1100, 255},         {&TxtDespesasReal, 1260, 1560, 1200, 315},
        {&FrameLocalizar, 120, 1980, 2340, 700},        {&LabelCaixa[3], 2640, 120, 1000, 255},
        {&RichMovimentoDoCaixa, 2640, 360, 6540, 2300}, {&LabelCaixa[7], 120, 2760, 2000, 255},
        {&RichRelatCompras, 120, 3000, 3000, 1740},     {&LabelCaixa[8], 3240, 2760, 2000, 255},
        {&RichRelatOutrasDesp, 3240, 3000, 3000, 1740}, {&LabelCaixa[4], 6360, 2760, 1100, 255},
        {&TextAnotacoes, 6360, 3000, 2820, 1740}};
    for (const auto& [controle, left, top, width, height] : painelCaixa) {
        // The accounting controls go into frame 3, the one TabStrip1_Click shows only while the
        // tab is unlocked.
        controle->SetContainer(&FramePrinc[3]);
        controle->Move(left, top, width, height);
    }
    TextDataLocalizar.SetContainer(&FrameLocalizar);
    TextDataLocalizar.Move(120, 270, 2100, 315);
    TextSenha.SetContainer(&FramePrinc[4]);
    TextSenha.Move(240, 360, 2500, 315);

    LabelFolha.Move(120, 5460, 600, 255);
    ComboFolha.Move(720, 5430, 1000, 315);
    Toolbar1.Move(1860, 5400, 4000, 390);
    // OLE1 only hosts the help file opened from the help menu, so it is never shown.
    OLE1.SetVisible(false);
    Data1.Move(6000, 5400, 1700, 345);
    Data2.Move(7800, 5400, 1700, 345);
}

void ClientesPetShop::LigaEventos() {
    TabStrip1.Click = [this] { TabStrip1_Click(); };
    TextSenha.KeyPress = [this](int& keyAscii) { TextSenha_KeyPress(keyAscii); };
    MenuAdiconar.Click = [this] { MenuAdiconar_Click(); };
    MenuExcluir.Click = [this] { MenuExcluir_Click(); };
    MenuSalvar.Click = [this] { MenuSalvar_Click(); };
    MenuAtualizar.Click = [this] { MenuAtualizar_Click(); };
    MenuFechar.Click = [this] { MenuFechar_Click(); };
    MenuOrcamento.Click = [this] { Imprimir_Click(); };
    Imprimir.Click = [this] { Imprimir_Click(); };
    MenuSobre.Click = [this] { MenuSobre_Click(); };
    // Embeds the help file from the database directory and runs its default verb; any failure is
    // swallowed.
    MenuAjudaQuorval.Click = [this] {
        try {
            OLE1.SetSourceDoc(common::Modulo().DiretorioBanco + "QUORVAL.HLP");
            OLE1.CreateEmbed();
            OLE1.DoVerb(0);
        } catch (const vb::RuntimeError&) {
            // Help that cannot be opened says nothing.
        }
    };
    MenuCaixa.Click = [this] { MenuCaixa_Click(); };
    MenuCartaCobranca.Click = [this] { MenuCartaCobranca_Click(); };
    MenuHonorarios.Click = [this] { MenuHonorarios_Click(); };
    MenuEnderecamento.Click = [this] { MenuEnderecamento_Click(); };
    MenuFicha.Click = [this] { MenuFicha_Click(); };
    MenuNota.Click = [this] { MenuNota_Click(); };
    MenuRecibo.Click = [this] { MenuRecibo_Click(); };
    MenuRemetente.Click = [] { common::ImprimeRemetente(); };
    MenuEmailGeral.Click = [this] { MenuEmailGeral_Click(); };
    ImpDuplicata.Click = [this] { ImpDuplicata_Click(); };
    MenuPosCampos.Click = [this] { MenuPosCampos_Click(); };
    MenuComissoes.Click = [this] { MenuComissoes_Click(); };
    MenuRelatorioMensal.Click = [this] { MenuRelatorioMensal_Click(); };
    MenuValorEstoque.Click = [this] { MenuValorEstoque_Click(); };
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& botao) { Toolbar1_ButtonClick(botao); };
    ComboFolha.Click = [this] { ComboFolha_Click(); };
    Data1.Reposition = [this] { Data1_Reposition(); };
    // Refreshes the buyer label and the date box before a customer row is written, except when the
    // action is add-new, close or unload.
    Data1.Validate = [this](int& action, bool& /*save*/) {
        if (action != ui::vbDataActionAddNew && action != ui::vbDataActionClose && action != ui::vbDataActionUnload)
            AtualizaComprador();
    };
    Data1.Error = common::DataControlError;
    // Every move of Data2 reformats the sales text of the new day without marking it as changed.
    Data2.Reposition = [this] { FormataMovimento(RichMovimentoDoCaixa); };
    MenuSomarDebito.Click = [this] { SomaAoValor(txtComprasReal, "Total de Débito", "MenuSomarDebito_Click"); };
    MenuOutrasDespesas.Click = [this] { SomaAoValor(TxtDespesasReal, "Outras Despesas", "MenuOutrasDespesas_Click"); };
    TextDataLocalizar.Change = [this] { TextDataLocalizar_Change(); };
    // A double-click fills in today's date.
    TextDataLocalizar.DblClick = [this] { TextDataLocalizar.SetText(vb::ShortDate(vb::Today())); };
    TextDataLocalizar.GotFocus = [this] {
        TextDataLocalizar.SetSelStart(0);
        TextDataLocalizar.SetSelLength(vb::Len(TextDataLocalizar.Text()));
    };
    // Up and Down step the date through MudaDataComSeta; the resulting text change then runs the
    // search.
    TextDataLocalizar.KeyDown = [this](int& keyCode, int /*shift*/) {
        if (keyCode == ui::vbKeyUp || keyCode == ui::vbKeyDown)
            TextDataLocalizar.SetText(common::MudaDataComSeta(keyCode, TextDataLocalizar.Text()));
    };
    // Keys pass through KeepNumberKeys with "/" as the extra character allowed.
    txtData.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, "/"); };
    txtData.LostFocus = [this] {
        if (txtData.Text().empty()) txtData.SetText(vb::ShortDate(vb::Today()));
    };
    txtData.DblClick = [this] {
        if (txtData.Text().empty()) txtData.SetText(vb::ShortDate(vb::Today()));
    };
    // The four money boxes accept "," as the extra character and reformat their amount on focus.
    for (ui::TextBox* caixa : {&txtAVista, &txtAPrazo, &txtComprasReal, &TxtDespesasReal}) {
        caixa->KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
        caixa->GotFocus = [caixa] { FormataValor(*caixa); };
    }
    // Leaving one of these boxes empty puts back "0,00"; txtAVista is not in this list and keeps
    // its empty text.
    for (ui::TextBox* caixa : {&txtAPrazo, &txtComprasReal, &TxtDespesasReal}) {
        caixa->LostFocus = [caixa] {
            if (caixa->Text().empty()) caixa->SetText("0,00");
        };
    }
    // This replaces the GotFocus set in the loop above for this box: it still reformats, then
    // offers to add an amount, which SomaAoValor does only while the tab is unlocked.
    txtComprasReal.GotFocus = [this] {
        FormataValor(txtComprasReal);
        SomaAoValor(txtComprasReal, "Total de Débito", "MenuSomarDebito_Click");
    };
    TxtDespesasReal.GotFocus = [this] {
        FormataValor(TxtDespesasReal);
        SomaAoValor(TxtDespesasReal, "Outras Despesas", "MenuOutrasDespesas_Click");
    };
    // The day-cash control reports its errors through the same handler as the customer control.
    Data2.Error = Data1.Error;

    TextoUnidades.KeyDown = [this](int& keyCode, int /*shift*/) { TextoUnidades_KeyDown(keyCode); };
    // Ticking Prazo means nothing is received now, so received and change are reset to zero.
    CheckAPrazo.Click = [this] {
        if (CheckAPrazo.Value() != 1) return;
        Recebido.SetText("0,00");
        Troco.SetText("0,00");
    };
    CheckCliente.Click = [this] {
        // The buyer label is refreshed before ChkDevedor_Click runs.
        AtualizaComprador();
        ChkDevedor_Click();
    };
    // Setting the key to 0 drops every typed character, so a seller can only be picked from the
    // list.
    ComboVend.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    ComandoVender.Click = [this] { ComandoVender_Click(); };
    CmdEditar.Click = [this] { CmdEditar_Click(); };
    // Every key warns; typed characters are dropped, keys that type nothing still act.
    RichMovimentoDoCaixa.KeyDown = [](int& /*keyCode*/, int /*shift*/) {
        ui::MsgBox("Qualquer mudança na formatação poderá causar erros nos relatórios.", ui::vbCritical,
                   "Alteração no texto");
    };
    RichMovimentoDoCaixa.KeyPress = [](int& keyAscii) { keyAscii = 0; };
}

void ClientesPetShop::Form_Load() {
    // Every load starts with the accounting tab locked, whatever happened in an earlier session.
    contabilidadeLiberada_ = false;
    try {
        // The window keeps its own connection and product recordset alive for the item look-up;
        // saleEntry_ holds a pointer into produtos_, so Form_Unload clears that pointer before
        // resetting either of them.
        banco_.emplace(db::Database::Open(common::MainDatabasePath()));
        produtos_.emplace(banco_->OpenRecordset("PetShop", db::RecordsetType::Dynaset));
        saleEntry_.SetProducts(&*produtos_);
    } catch (const vb::RuntimeError&) {
        // Without its own connection the counter still opens; the item look-up finds nothing.
    }
    Data1.SetDatabaseName(common::MainDatabasePath());
    Data2.SetDatabaseName(common::MainDatabasePath());
    ui::App().SetHelpFile("QUORVAL.HLP");
    CenterOnScreen();
    // Each step runs in its own ResumeNext, so a failure while filling the lists does not stop
    // today's cash row from being made.
    vb::ResumeNext([&] { CarregaListas(); });
    vb::ResumeNext([&] { GaranteDiaDeHoje(); });
    MontaBarraDeFerramentas();
    SelecionaFolhaDaImpressora();
}

void ClientesPetShop::CarregaListas() {
    // Opens a separate connection that lives only while the lists are filled.
    db::Database banco = db::Database::Open(common::MainDatabasePath());
    const auto preenche = [&banco](const char* tabela, const char* campo, ui::ComboBox& combo) {
        try {
            db::Recordset linhas = banco.OpenRecordset(tabela, db::RecordsetType::Dynaset);
            for (; !linhas.Eof(); linhas.MoveNext()) {
                const vb::Variant valor = linhas.Value(campo);
                if (!vb::IsNull(valor)) combo.AddItem(vb::CStr(valor));
            }
        } catch (const vb::RuntimeError&) {
            // A missing table or field leaves its list empty.
        }
    };
    preenche("CONVENIOS", "CONVENIO", ComboConvenio);
    preenche("VENDEDORES", "VENDEDOR", ComboVend);
    // The first seller is preselected, so a sale always has a seller as long as the table has one.
    if (ComboVend.ListCount() > 0) ComboVend.SetListIndex(0);
    // Only the item list is emptied before it is refilled.
    ComboItem.Clear();
    preenche("PetShop", "Item", ComboItem);
}

void ClientesPetShop::GaranteDiaDeHoje() {
    db::Database banco = db::Database::Open(common::MainDatabasePath());
    // OpenDayCashRow hands back today's row; if that row is still in add mode, it is written here,
    // so today's row exists before any sale or paint looks for it.
    db::Recordset hoje = sales::OpenDayCashRow(banco, vb::Today());
    if (hoje.GetEditMode() == db::EditMode::Add) hoje.Update();
}

// A button whose picture cannot be read is left out; "fechar" stands after a separator.
void ClientesPetShop::MontaBarraDeFerramentas() {
    std::vector<ui::ToolbarEntry> presentes;
    for (const ui::ToolbarEntry& botao : kBotoes) {
        const std::string arquivo = std::string(botao.key) + ".bmp";
        const ui::ImageFile imagem{botao.key, arquivo.c_str()};
        // ResumeNext reports whether loading succeeded; a picture that fails to load drops its
        // button.
        if (!vb::ResumeNext([&] { ui::LoadImages(ImageList1, {&imagem, 1}); })) continue;
        // The empty entry inserted before "fechar" becomes the separator.
        if (std::string_view(botao.key) == "fechar") presentes.push_back({});
        presentes.push_back(botao);
    }
    Toolbar1.SetImageList(&ImageList1);
    ui::AddToolbarButtons(Toolbar1, presentes);
    // A placeholder button 1500 wide is always added at the end of the toolbar.
    Toolbar1.AddButton("combo1", ui::ButtonStyle::Placeholder).SetWidth(1500);
}

void ClientesPetShop::SelecionaFolhaDaImpressora() {
    try {
        // The printer's current paper code selects the matching ComboFolha entry; a code that is
        // not in kFolhas leaves the combo as it is.
        const int papel = print::CurrentPrinter().PaperSize();
        for (std::size_t i = 0; i < kFolhas.size(); ++i) {
            if (kFolhas[i].codigo == papel) {
                ComboFolha.SetListIndex(static_cast<int>(i));
                return;
            }
        }
    } catch (const vb::RuntimeError&) {
        // Without a printer the paper list stays as it was.
    }
}

void ClientesPetShop::ComboFolha_Click() {
    const int indice = ComboFolha.ListIndex();
    // An index of -1 means nothing is selected.
    if (indice < 0) return;
    ui::ReportErrors(
        "ComboFolha_Click",
        [&] {
            print::Printer& impressora = print::CurrentPrinter();
            const int codigo = kFolhas[static_cast<std::size_t>(indice)].codigo;
            // The paper size is changed only when it differs, with an hourglass shown while it
            // changes.
            if (impressora.PaperSize() != codigo) {
                ui::Screen().SetMousePointer(ui::vbHourglass);
                impressora.SetPaperSize(codigo);
                ui::Screen().SetMousePointer(ui::vbDefault);
            }
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

void ClientesPetShop::Form_Paint() {
    try {
        // Puts back the default quantity of 1 if the box was emptied.
        if (TextoUnidades.Text().empty()) TextoUnidades.SetText("1");
        AtualizaComprador();
        common::DadosPessoais& modulo = common::Modulo();
        // A customer picked in another window arrives through the module state; clearing both
        // names after the search means the next paint does not repeat it.
        if (!modulo.ClienteSelecionado.empty()) {
            // Only an owner found among the customers becomes the buyer; one not found (say, in
            // the old archive) leaves the sale without a buyer rather than on another customer.
            Data1.Recordset().FindFirst("NOMECOMPLETO = ?", {modulo.ClienteSelecionado});
            // Ticks Cliente only when the search found the customer; if nothing matched, the box
            // is cleared.
            CheckCliente.SetValue(Data1.Recordset().NoMatch() ? 0 : 1);
            modulo.ClienteSelecionado.clear();
            modulo.AnimalSelecionado.clear();
        }
        // The accounting panel opens on today's row, though a bill due later has a row after it.
        if (Data2.Recordset().RecordCount() == 1) {
            const vb::Date hoje = vb::Today();
            Data2.Recordset().FindFirst("ULTALT >= ? AND ULTALT < ?", {hoje, vb::DateAdd("d", 1, hoje)});
            // With no row dated today, the panel goes to the last row.
            if (Data2.Recordset().NoMatch()) Data2.Recordset().MoveLast();
        }
        // The file is read only while the box is empty, so text already typed is never replaced by
        // a later paint; a file that cannot be read is caught below.
        if (TextAnotacoes.Text().empty()) LeAnotacoes();
    } catch (const vb::RuntimeError&) {
        // The remaining steps wait for the next paint.
    }
}

void ClientesPetShop::LeAnotacoes() {
    // The file holds the box's text as one printed line: it comes back as it was typed.
    std::string texto;
    {
        fs::TextFile arquivo(kAnotacoes, fs::TextFile::Mode::Input);
        texto = arquivo.ReadToEnd();
    }
    // Removes the single line ending that PrintLine added when saving; for example "abc" is saved
    // as "abc\r\n" and reads back as "abc".
    if (texto.ends_with("\r\n")) texto.resize(texto.size() - 2);
    TextAnotacoes.SetText(texto);
    // After loading, focus moves to the item combo with its text selected, ready for typing.
    UserFocus(ComboItem);
    ComboItem.SetSelStart(0);
    ComboItem.SetSelLength(vb::Len(ComboItem.Text()));
}

void ClientesPetShop::AtualizaComprador() {
    vb::ResumeNext([&] {
        LabelComprador.SetCaption(CheckCliente.Value() == 1 ? "Comprador: " + txtNome.Text()
                                                            : "Comprador: Não identificado");
        // A date that does not parse becomes today, which lets the sale and report code expect a
        // readable date after calling this.
        if (!vb::ParseDate(txtData.Text())) txtData.SetText(vb::ShortDate(vb::Today()));
    });
}

void ClientesPetShop::Form_Unload(bool& cancel) {
    AtualizaComprador();
    // ReportErrors returns false when the write failed, and closing is then cancelled.
    if (!ui::ReportErrors("Form_Unload", [&] { Data1.UpdateRecord(); })) {
        // A refused customer row stays on screen rather than being lost at closing.
        cancel = true;
        return;
    }
    // Released in the reverse order of Form_Load: the pointer first, then the recordset, then the
    // connection it came from.
    saleEntry_.SetProducts(nullptr);
    produtos_.reset();
    banco_.reset();
}

// The tab is identified by its caption, which the menu commands compare with "Clientes" and
// "Contabilidade".
std::string ClientesPetShop::AbaSelecionada() const { return TabStrip1.SelectedItem().Caption(); }

void ClientesPetShop::TabStrip1_Click() {
    // Tab indexes start at 1 and match the indexes of FramePrinc; the accounting tab shows either
    // its data frame or the password frame.
    const int aba = TabStrip1.SelectedItem().Index();
    FramePrinc[1].SetVisible(aba == 1);
    FramePrinc[2].SetVisible(aba == 2);
    FramePrinc[3].SetVisible(aba == 3 && contabilidadeLiberada_);
    FramePrinc[4].SetVisible(aba == 3 && !contabilidadeLiberada_);
}

void ClientesPetShop::TextSenha_KeyPress(int& keyAscii) {
    // Enter is dropped and checks the password; a wrong one leaves the tab locked without a
    // message.
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        if (!common::SenhaConfere(TextSenha.Text())) return;
        contabilidadeLiberada_ = true;
        FramePrinc[3].SetVisible(true);
        FramePrinc[4].SetVisible(false);
        return;
    }
    // Every other key except the digits is dropped.
    if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
}

void ClientesPetShop::TextDataLocalizar_Change() {
    const std::string texto = vb::Trim(TextDataLocalizar.Text());
    // Shorter text is taken as still being typed; for example "1/2/24", 6 characters, waits for
    // more.
    if (vb::Len(texto) < 8) return;
    const std::optional<vb::Date> data = vb::ParseDate(texto);
    if (!data) return;
    try {
        ui::DataRecordset& dias = Data2.Recordset();
        // Searches for a row whose ULTALT text starts with the short form of the typed date.
        dias.FindFirst("ULTALT like ?", {vb::ShortDate(*data) + "*"});
    } catch (const vb::RuntimeError&) {
        // A search that cannot run leaves the current day.
    }
}

void ClientesPetShop::SomaAoValor(ui::TextBox& caixa, const std::string& pergunta, const char* procedimento) {
    // The day's amounts belong to the accounting tab: locked, it adds nothing.
    if (!contabilidadeLiberada_) return;
    const std::string resposta = ui::InputBox(pergunta, "Digite o valor a acrescentar: R$", "");
    // An answer or a box that is no number adds nothing, nor does an amount beyond the range.
    std::optional<vb::Currency> acrescimo;
    vb::ResumeNext([&] {
        // The answer is parsed only when the box itself holds a number; an overflow throws inside
        // ResumeNext and leaves acrescimo empty.
        if (vb::ParseCurrency(caixa.Text())) acrescimo = vb::ParseCurrency(resposta);
    });
    if (!acrescimo) return;
    // Added to the amount stored in the row shown, not to the figure on screen, which another
    // workstation or a booked bill may have passed meanwhile.
    ui::ReportErrors(procedimento, [&] {
        // Pending screen edits are written first, so the addition works on the row as saved.
        Data2.UpdateRecord();
        if (!common::HasCurrentRow(Data2)) return;
        // CONTADOR identifies the shown row for a fresh read on a separate connection.
        const vb::Variant dia = Data2.Recordset().Value("CONTADOR");
        const std::string campo = caixa.DataField();
        {
            db::Database banco = db::Database::Open(common::MainDatabasePath());
            db::Transaction transacao(banco);
            db::Recordset linha =
                banco.OpenRecordset("SELECT * FROM CaixaPetShop WHERE CONTADOR = ?", db::RecordsetType::Dynaset, {dia});
            // A row that has disappeared meanwhile gets nothing added.
            if (linha.Eof()) return;
            const vb::Variant atual = linha.Value(campo);
            linha.Edit();
            // A null amount counts as zero; for example 100,00 stored plus an answer of 25,50
            // stores 125,50.
            linha.SetValue(campo, (vb::IsNull(atual) ? vb::Currency{} : vb::CCur(atual)) + *acrescimo);
            linha.Update();
            transacao.Commit();
        }
        // The screen is refreshed from the stored row, so it shows the new sum.
        common::ShowStoredRow(Data2);
    });
}

void ClientesPetShop::MenuAdiconar_Click() {
    try {
        const std::string aba = AbaSelecionada();
        if (aba == "Clientes") {
            if (ui::MsgBox("Adicionar registro de cliente?", ui::vbQuestion | ui::vbYesNo, "Clientes") == ui::vbYes)
                Data1.Recordset().AddNew();
        } else if (aba == "Contabilidade") {
            // A locked accounting tab offers none of its commands.
            if (!contabilidadeLiberada_) return;
            if (ui::MsgBox("Adicionar registro de contabilidade?", ui::vbQuestion | ui::vbYesNo, "Contabilidade") ==
                ui::vbYes)
                Data2.Recordset().AddNew();
        } else {
            ui::MsgBox("Selecione clientes ou contabilidade", ui::vbInformation, "Adicionar clientes ou contabilidade");
        }
    } catch (const vb::RuntimeError& erro) {
        // Any failure is reported under this procedure's name as an information box.
        ui::ErrorBox(erro, "MenuAdiconar_Click", {.text = "", .style = ui::vbInformation, .title = ""});
    }
}

void ClientesPetShop::MenuExcluir_Click() {
    if (AbaSelecionada() != "Contabilidade") {
        ui::MsgBox("Função disponível apenas para contabilidade", ui::vbInformation,
                   "Exclusão de registro de contabilidade");
        return;
    }
    // The locked accounting tab deletes nothing and says nothing.
    if (!contabilidadeLiberada_) return;
    ui::ReportErrors("MenuExcluir_Click", [&] { common::ExcluirRegistro(Data2, txtData.Text(), "CaixaPetShop"); });
}

void ClientesPetShop::MenuSalvar_Click() {
    // A refused row is shown and stays on screen for correction.
    ui::ReportErrors("MenuSalvar_Click", [&] {
        for (ui::DataControl* controle : {&Data1, &Data2}) {
            // A control with no rows is skipped and nothing is written for it.
            if (controle->Recordset().RecordCount() == 0) continue;
            AtualizaComprador();
            controle->UpdateRecord();
            // Each control goes back to the row it just wrote.
            common::ShowLastWritten(*controle);
        }
        // An empty notes box leaves the notes file as it was.
        if (!TextAnotacoes.Text().empty()) {
            fs::TextFile arquivo(kAnotacoes, fs::TextFile::Mode::WholeOutput);
            arquivo.PrintLine(TextAnotacoes.Text());
            arquivo.Close();
        }
    });
}

void ClientesPetShop::MenuAtualizar_Click() {
    vb::ResumeNext([&] {
        Data1.Refresh();
        Data2.Refresh();
    });
}

void ClientesPetShop::MenuFechar_Click() {
    // Saving runs first; Unload then follows whether or not the save reported an error.
    MenuSalvar_Click();
    Unload();
}

void ClientesPetShop::Toolbar1_ButtonClick(const ui::ToolbarButton& botao) {
    // Each key is tested on its own; "restaurar" refreshes only Data1, and "fechar" calls Unload
    // without MenuSalvar_Click.
    ui::ReportErrors("Toolbar1_ButtonClick", [&] {
        const std::string& chave = botao.Key();
        if (chave == "adicionar") MenuAdiconar_Click();
        if (chave == "excluir") MenuExcluir_Click();
        if (chave == "restaurar") Data1.Refresh();
        if (chave == "salvar") MenuSalvar_Click();
        if (chave == "fechar") Unload();
    });
}

void ClientesPetShop::MenuSobre_Click() {
    // The about window is fetched from the application, given its caption and shown.
    common::TelaSobre& sobre = ui::App().Window<common::TelaSobre>();
    sobre.SetCaption("Sobre o Quorval");
    sobre.Show();
}

}  // namespace petshop
