/*
 * Builds the pet shop product window on CadastroPadrao. The constructor binds nine controls to
 * PetShop columns through Data1, captions and lays out three tabbed frames, and wires every event.
 * On the Registro tab, the purchase price, basis combo, margin and sale price feed one another
 * through PrecoDeVenda and MargemDeLucro. The Configuração tab supplies the default margin and
 * basis, which are read from and saved to the margin settings file. Validar fills blank fields
 * before add, update and unload. Other handlers search by name or code, filter by supplier, add
 * stock inside a transaction, and write RTF price lists that are then opened in the editor.
 */
#include "petshop/product_window.h"

#include "common/database_services.h"
#include "common/documents/editor.h"
#include "common/module_state.h"
#include "petshop/registers.h"
#include "platform/db/database.h"
#include "platform/fs/textfile.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <array>
#include <optional>
#include <vector>

namespace petshop {

namespace {

// Joins the guidance lines and the supplier details into multi-line text.
constexpr const char* kCrLf = "\r\n";

// The guidance text shown locked on the Configuração tab. Its two worked examples give the same
// results as PrecoDeVenda on each basis.
const std::array<std::string, 13> kOrientacao = {
    "O cálculo da margem de lucro pode ser feito baseando-se no preço de ",
    "compra ou no preço da venda. ",
    "Exemplo:",
    "Produto comprado por R$ 100,00 e com margem de lucro de 50%.",
    "1) Cálculo baseado no preço de compra:",
    "PREÇO DE VENDA = PREÇO DE COMPRA X (1 + MARGEM DE LUCRO)",
    "100,00 X (1 + 0,5) = 150,00. O produto será vendido por R$ 150,00. Ou seja, ",
    "ganharei 50% do preço que paguei.",
    "",
    "2) cálculo baseado no preço de venda:",
    "PREÇO DE VENDA = PRECO DE COMPRA / (1 - MARGEM DE LUCRO)",
    "100,00 / (1 - 0,5) = 200,00. O produto será vendido por R$ 200,00. Ou seja, ",
    "estou ganhando 50% do preço da venda.",
};

}  // namespace

frmTelaPetS::frmTelaPetS()
    : CadastroPadrao({.nome = "frmTelaPetS",
                      .titulo = "Pet Shop",
                      .tabela = "PetShop",
                      .legendaRestaurar = "At&ualizar",
                      .legendaRegistro = "Registro Nº: "}) {
    struct Ligacao {
        ui::BoundControl* controle;
        const char* campo;
    };
    // Each pair ties a control to a PetShop column through Data1, so the control shows that column
    // of the current record.
    for (const auto& [controle, campo] : std::initializer_list<Ligacao>{{&txtItem, "ITEM"},
                                                                        {&TxtCodigo, "CODIGO"},
                                                                        {&txtData, "DATA"},
                                                                        {&ComboFornecedor, "FORNECEDOR"},
                                                                        {&txtCompraReal, "PRECO"},
                                                                        {&ComboPCPV, "CALCULO"},
                                                                        {&txtLucro, "LUCRO"},
                                                                        {&txtVenda, "PVENDA"},
                                                                        {&txtEstoque, "ESTOQUE"}}) {
        controle->SetDataSource(&Data1);
        controle->SetDataField(campo);
    }
    txtItem.SetMaxLength(30);
    TxtCodigo.SetMaxLength(20);
    ComboFornecedor.SetSorted(true);
    // DropdownList limits the basis to the two words. BaseNaVenda treats anything other than
    // "VENDA" as the purchase basis.
    ComboPCPV.SetStyle(ui::ComboStyle::DropdownList);
    ComboPCPV.AddItem("COMPRA");
    ComboPCPV.AddItem("VENDA");

    SSTab1.AddTab("Registro");
    SSTab1.AddTab("Configuração");
    SSTab1.AddTab("Tabela");
    FrameProduto.SetCaption("Produto");
    const std::array<const char*, 6> rotulos = {"Nome:", "Código:", "Data:", "Compra R$:", "Cálculo", "Lucro %"};
    for (int i = 0; i < 6; ++i) Label1[i].SetCaption(rotulos[static_cast<std::size_t>(i)]);
    // The sixth label is hidden because ComandoLucro, with the same caption, sits on that row.
    Label1[5].SetVisible(false);
    CmdFornecedor.SetCaption("Fornecedor");
    ComandoLucro.SetCaption("Lucro %");
    ComandoVendaLucro.SetCaption("Venda R$:");
    ComandoEstoque.SetCaption("Estoque");
    Imprimir.SetCaption("&Imprimir Venda");
    CmdEstoque.SetCaption("Imprimir Est&oque");
    CmdCadFornec.SetCaption("Cadastro de Fornece&dores");
    CmdSelecionar.SetCaption("Selec. Fornecedor");
    FrameLocalizar.SetCaption("Localizar Item = nome ou código");
    CmdLoc[0].SetCaption("&Primeiro");
    CmdLoc[1].SetCaption("P&róximo");
    CmdLoc[2].SetCaption("&Anterior");
    FrameMargem.SetCaption("Cálculo da Margem de Lucro");
    OptionPV.SetCaption("Preço da Venda");
    OptionPC.SetCaption("Preço da Compra");
    // These starting values match the ConfiguracaoMargem defaults. They stay in place when the
    // settings file cannot be read.
    OptionPV.SetValue(true);
    LabelPadrao.SetCaption("Valor Padrão:");
    LucroPorcento.SetText("30");
    LabelPorcento.SetCaption("%");
    CmdSalvarValores.SetCaption("Salvar Padrão");
    FrameOrientacao.SetCaption("Orientação");
    TextoOrientacao.SetMultiLine(true);
    TextoOrientacao.SetLocked(true);
    TextoOrientacao.SetScrollBars(ui::ScrollBars::Vertical);
    std::string orientacao;
    // Entries are separated by CRLF with none after the last one.
    for (std::size_t i = 0; i < kOrientacao.size(); ++i) orientacao += (i ? kCrLf : "") + kOrientacao[i];
    TextoOrientacao.SetText(orientacao);
    DBGrid1.SetDataSource(&Data1);
    DBGrid1.AddColumn("ITEM", "ITEM", 3500);
    DBGrid1.AddColumn("FORNECEDOR", "FORNECEDOR", 3000);
    // The grid is read-only, so records are changed only on the Registro tab.
    DBGrid1.SetAllowAddNew(false);
    DBGrid1.SetAllowDelete(false);
    DBGrid1.SetAllowUpdate(false);

    // Layout comes after the captions, and events are wired last, once every control exists.
    Dispoe();
    LigaEventos();
}

void frmTelaPetS::Dispoe() {
    Move(0, 0, 9360, 6480);
    SSTab1.Move(60, 60, 9135, 5600);
    // All three tab frames share one rectangle and only one is visible at a time. SSTab1_Click
    // switches between them, and the window starts on Registro.
    for (ui::Frame* aba : {&FrameRegistro, &FrameConfiguracao, &FrameTabela}) aba->Move(120, 420, 9015, 5160);
    FrameConfiguracao.SetVisible(false);
    FrameTabela.SetVisible(false);

    FrameProduto.SetContainer(&FrameRegistro);
    FrameProduto.Move(60, 0, 6135, 3375);
    const int topos[] = {300, 660, 1020, 1740, 2100, 2460};
    for (int i = 0; i < 6; ++i) {
        Label1[i].SetContainer(&FrameProduto);
        Label1[i].Move(120, topos[i], 1215, 255);
    }
    struct Posicao {
        ui::VisualControl* controle;
        int left, top, width;
    };
    for (const auto& [controle, left, top, width] :
         std::initializer_list<Posicao>{{&txtItem, 1380, 270, 4575},
                                        {&TxtCodigo, 1380, 630, 2655},
                                        {&txtData, 1380, 990, 1335},
                                        {&CmdFornecedor, 120, 1350, 1215},
                                        {&ComboFornecedor, 1380, 1350, 4575},
                                        {&txtCompraReal, 1380, 1710, 1335},
                                        {&ComboPCPV, 1380, 2070, 1335},
                                        {&ComandoLucro, 120, 2430, 1215},
                                        {&txtLucro, 1380, 2430, 1335},
                                        {&ComandoVendaLucro, 120, 2790, 1215},
                                        {&txtVenda, 1380, 2790, 1335},
                                        {&ComandoEstoque, 3000, 2790, 1215},
                                        {&txtEstoque, 4260, 2790, 1335}}) {
        controle->SetContainer(&FrameProduto);
        controle->Move(left, top, width, 315);
    }
    int topo = 60;
    // The nine buttons are stacked down the right side, 390 apart, with tops at 60, 450, 840 and
    // so on.
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate, &cmdClose, &Imprimir, &CmdEstoque,
                                     &CmdCadFornec, &CmdSelecionar}) {
        botao->SetContainer(&FrameRegistro);
        botao->Move(6360, topo, 2535, 345);
        topo += 390;
    }
    FrameLocalizar.SetContainer(&FrameRegistro);
    FrameLocalizar.Move(60, 3480, 6135, 1035);
    TextoLocalizar.SetContainer(&FrameLocalizar);
    TextoLocalizar.Move(120, 300, 2895, 495);
    TextoLocalizar.SetFont({.name = "MS Sans Serif", .size = 13.5, .bold = true});
    int esquerda = 3120;
    // The three search buttons sit side by side, 975 apart, starting at 3120.
    for (int i = 0; i < 3; ++i) {
        CmdLoc[i].SetContainer(&FrameLocalizar);
        CmdLoc[i].Move(esquerda, 360, 915, 375);
        esquerda += 975;
    }
    txtItem.SetFont({.name = "MS Sans Serif", .size = 8.25, .bold = true});

    FrameMargem.SetContainer(&FrameConfiguracao);
    FrameMargem.Move(60, 0, 8835, 5000);
    for (ui::VisualControl* controle : std::initializer_list<ui::VisualControl*>{
             &OptionPV, &OptionPC, &LabelPadrao, &LucroPorcento, &LabelPorcento, &CmdSalvarValores, &FrameOrientacao}) {
        controle->SetContainer(&FrameMargem);
    }
    OptionPV.Move(240, 360, 2175, 255);
    OptionPC.Move(240, 720, 2175, 255);
    LabelPadrao.Move(2640, 380, 1095, 255);
    LucroPorcento.Move(3780, 330, 615, 315);
    LabelPorcento.Move(4440, 380, 255, 255);
    CmdSalvarValores.Move(2640, 720, 1755, 345);
    FrameOrientacao.Move(240, 1200, 8355, 3600);
    TextoOrientacao.SetContainer(&FrameOrientacao);
    TextoOrientacao.Move(120, 300, 8115, 3180);

    DBGrid1.SetContainer(&FrameTabela);
    DBGrid1.Move(60, 60, 8835, 4980);
    // Data1 sits below the tab strip in no frame, so it stays visible on every tab.
    Data1.Move(60, 5700, 9135, 345);
}

void frmTelaPetS::LigaEventos() {
    SSTab1.Click = [this] { SSTab1_Click(); };
    Imprimir.Click = [this] { ImprimeLista(TipoLista::Venda); };
    CmdEstoque.Click = [this] { ImprimeLista(TipoLista::Estoque); };
    CmdCadFornec.Click = [] {
        try {
            ui::App().Window<Fornecedores>().Show();
        } catch (const std::exception& erro) {
            // Kept by hand: this box alone carries the program's title, not a procedure's name.
            ui::MsgBox(erro.what());
        }
    };
    CmdSelecionar.Click = [this] { CmdSelecionar_Click(); };
    CmdFornecedor.Click = [this] { CmdFornecedor_Click(); };
    ComandoLucro.Click = [this] { ComandoLucro_Click(); };
    ComandoVendaLucro.Click = [this] { ComandoVendaLucro_Click(); };
    ComandoEstoque.Click = [this] { ComandoEstoque_Click(); };
    for (int i = 0; i < 3; ++i) CmdLoc[i].Click = [this, i] { CmdLoc_Click(i); };
    TextoLocalizar.Change = [this] { TextoLocalizar_Change(); };
    TextoLocalizar.KeyPress = [this](int& keyAscii) {
        // Enter in the search box acts like the Primeiro button.
        if (keyAscii == ui::vbKeyReturn) CmdLoc_Click(0);
    };
    CmdSalvarValores.Click = [this] { CmdSalvarValores_Click(); };
    // Each option sets the other to its opposite, keeping exactly one basis chosen.
    OptionPV.Click = [this] { OptionPC.SetValue(!OptionPV.Value()); };
    OptionPC.Click = [this] { OptionPV.SetValue(!OptionPC.Value()); };
    LucroPorcento.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ""); };
    LucroPorcento.LostFocus = [this] { LucroPorcento_LostFocus(); };

    txtData.KeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            // Zeroing the key keeps the Enter out of the box. Enter or a double click fills in
            // today's date.
            keyAscii = 0;
            txtData.SetText(vb::ShortDate(vb::Today()));
            return;
        }
        ui::KeepNumberKeys(keyAscii, "/");
    };
    txtData.DblClick = [this] { txtData.SetText(vb::ShortDate(vb::Today())); };
    txtData.Change = [this] { txtData_Change(); };
    ComboFornecedor.LostFocus = [this] { ComboFornecedor_LostFocus(); };
    // Price boxes let the comma through for decimals, the date box the slash, and the margin and
    // stock boxes nothing beyond what KeepNumberKeys keeps by itself.
    txtCompraReal.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
    // Both entering and leaving a price box reformat it with two decimals and thousands grouping.
    txtCompraReal.GotFocus = [this] { FormataPreco(txtCompraReal); };
    txtCompraReal.LostFocus = [this] { txtCompraReal_LostFocus(); };
    txtVenda.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
    txtVenda.GotFocus = [this] { FormataPreco(txtVenda); };
    txtVenda.LostFocus = [this] { FormataPreco(txtVenda); };
    txtLucro.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ""); };
    // A double click copies the default margin from the Configuração tab.
    txtLucro.DblClick = [this] { txtLucro.SetText(LucroPorcento.Text()); };
    txtLucro.LostFocus = [this] { txtLucro_LostFocus(); };
    txtEstoque.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ""); };
    txtEstoque.KeyDown = [this](int& keyCode, int /*shift*/) { txtEstoque_KeyDown(keyCode); };
}

void frmTelaPetS::Form_Load() {
    CadastroPadrao::Form_Load();
    ui::App().SetHelpFile("QUORVAL.HLP");
    SetHelpContextID(8);
}

// This runs on every paint, so the supplier list is reloaded each time. When the settings file
// exists, the option buttons and default margin are reset to the file's values.
void frmTelaPetS::Form_Paint() {
    try {
        CarregaFornecedores();
        // CarregaFornecedores clears the combo's text, so the current record's supplier is put
        // back afterwards.
        ComboFornecedor.SetText(vb::TextOrEmpty(Data1.Recordset().Value("FORNECEDOR")));
        CarregaConfiguracao();
    } catch (const vb::RuntimeError&) {
        // What could not be read stays as the window held it.
    }
}

void frmTelaPetS::CarregaFornecedores() {
    db::Database banco = db::Database::Open(common::MainDatabasePath());
    db::Recordset fornecedores = banco.OpenRecordset("FORNECEDORES");
    ComboFornecedor.Clear();
    for (; !fornecedores.Eof(); fornecedores.MoveNext()) {
        const std::string nome = vb::TextOrEmpty(fornecedores.Value("FORNECEDOR"));
        // Null or empty supplier names are not listed.
        if (!nome.empty()) ComboFornecedor.AddItem(nome);
    }
}

void frmTelaPetS::CarregaConfiguracao() {
    if (const auto configuracao = LeConfiguracaoMargem(ArquivoMargem(common::Modulo().DiretorioBanco)))
        PoeConfiguracao(*configuracao);
}

void frmTelaPetS::PoeConfiguracao(const ConfiguracaoMargem& configuracao) {
    OptionPV.SetValue(configuracao.pelaVenda);
    OptionPC.SetValue(configuracao.pelaCompra);
    LucroPorcento.SetText(configuracao.margemPadrao);
}

void frmTelaPetS::Form_Unload(bool& cancel) {
    // Blanks are filled first so Salva does not get empty numeric or date fields.
    Validar();
    // A refused product stays on screen to be corrected rather than lost at closing.
    if (!ui::ReportErrors("Unload", [&] { Salva(); })) cancel = true;
}

void frmTelaPetS::Validar() {
    ui::ReportErrors("Validar", [&] {
        // An unparseable date becomes today. An empty margin becomes 0, and empty stock and price
        // boxes become "0,00".
        if (!vb::ParseDate(txtData.Text())) txtData.SetText(vb::ShortDate(vb::Today()));
        if (txtLucro.Text().empty()) txtLucro.SetText("0");
        if (txtEstoque.Text().empty()) txtEstoque.SetText("0,00");
        if (txtCompraReal.Text().empty()) txtCompraReal.SetText("0,00");
        if (txtVenda.Text().empty()) txtVenda.SetText("0,00");
    });
}

void frmTelaPetS::cmdAdd_Click() {
    // Same blank filling as at unload, before the base class adds a record.
    Validar();
    CadastroPadrao::cmdAdd_Click();
}

void frmTelaPetS::cmdUpdate_Click() {
    // Same blank filling before the base class updates the record.
    Validar();
    CadastroPadrao::cmdUpdate_Click();
}

void frmTelaPetS::cmdDelete_Click() {
    Executa("cmdDelete_Click", [this] { common::ExcluirRegistro(Data1, txtItem.Text(), Data1.RecordSource()); });
}

void frmTelaPetS::Data1_Reposition() {
    CadastroPadrao::Data1_Reposition();
    // After each move, a zero or blank margin takes the default, since Val of "" is 0. A blank
    // basis takes the option chosen on Configuração.
    PoeMargemPadrao();
    if (vb::Trim(ComboPCPV.Text()).empty()) ComboPCPV.SetText(OptionPV.Value() ? "VENDA" : "COMPRA");
}

void frmTelaPetS::PoeMargemPadrao() {
    if (vb::Val(txtLucro.Text()) == 0) txtLucro.SetText(LucroPorcento.Text());
}

void frmTelaPetS::SSTab1_Click() {
    // Tab indices start at 1: 1 is Registro, 2 is Configuração and 3 is Tabela.
    const int aba = SSTab1.SelectedItem().Index();
    FrameRegistro.SetVisible(aba == 1);
    FrameConfiguracao.SetVisible(aba == 2);
    FrameTabela.SetVisible(aba == 3);
}

void frmTelaPetS::ComandoVendaLucro_Click() {
    // If either box is not a number, nothing happens. Example: purchase 100 with margin 50 gives
    // 150.00 on COMPRA and 200.00 on VENDA. Margin 100 on VENDA shows the message instead.
    const std::optional<double> margem = vb::ParseNumber(txtLucro.Text());
    const std::optional<double> compra = vb::ParseNumber(txtCompraReal.Text());
    if (!margem || !compra) return;
    const PrecoCalculado calculado = PrecoDeVenda(*compra, *margem, ComboPCPV.Text());
    switch (calculado.resultado) {
    case PrecoCalculado::Resultado::SemMudanca: return;
    case PrecoCalculado::Resultado::MargemExcessiva: ui::MsgBox("O valor máximo para a margem de lucro é 99%"); return;
    case PrecoCalculado::Resultado::Preco:
        txtVenda.SetText(vb::Format(vb::Variant(calculado.preco), "#,##0.00"));
        return;
    }
}

void frmTelaPetS::ComandoLucro_Click() {
    // Example: sale 200 and purchase 100 give 50.00 on VENDA and 100.00 on COMPRA. A zero divisor
    // leaves the margin box unchanged.
    const std::optional<double> venda = vb::ParseNumber(txtVenda.Text());
    const std::optional<double> compra = vb::ParseNumber(txtCompraReal.Text());
    if (!venda || !compra) return;
    if (const std::optional<double> margem = MargemDeLucro(*venda, *compra, ComboPCPV.Text()))
        txtLucro.SetText(vb::Format(vb::Variant(*margem), "#0.00"));
}

void frmTelaPetS::ComandoEstoque_Click() {
    const std::string unidades = ui::InputBox("Unidades:", "Somar ao Estoque", "0");
    // A product not stored yet takes the sum in its box; a stored one gets the units added to
    // the stock stored now, which the counter may have lowered since the box was filled.
    if (!common::HasCurrentRow(Data1)) {
        // Example: box 5 with 3 typed gives 8. A cancelled InputBox returns empty text, which Val
        // reads as 0.
        txtEstoque.SetText(vb::CStr(vb::Variant(vb::Val(txtEstoque.Text()) + vb::Val(unidades))));
        return;
    }
    // Zero units, including a cancelled box, change nothing on a stored product.
    if (vb::Val(unidades) == 0) return;
    ui::ReportErrors("ComandoEstoque_Click", [&] {
        // Pending edits in the boxes are written first, so they reach the table before the stock
        // is changed through a second connection.
        Data1.UpdateRecord();
        const vb::Variant produto = Data1.Recordset().Value("CONTADOR");
        {
            db::Database banco = db::Database::Open(common::MainDatabasePath());
            // Reading and writing the stock inside one transaction makes the addition use the
            // value stored at that moment. If the row is gone, nothing is written and the row is
            // not reshown.
            db::Transaction transacao(banco);
            db::Recordset linha =
                banco.OpenRecordset("SELECT * FROM PetShop WHERE CONTADOR = ?", db::RecordsetType::Dynaset, {produto});
            if (linha.Eof()) return;
            const vb::Variant atual = linha.Value("ESTOQUE");
            linha.Edit();
            // Null stock counts as 0. Example: stored 4 plus 6 units becomes 10.
            linha.SetValue("ESTOQUE", (vb::IsNull(atual) ? 0.0 : vb::CDbl(atual)) + vb::Val(unidades));
            linha.Update();
            transacao.Commit();
        }
        // This runs after the block has committed and closed the second database, so Data1 sees
        // the new stock.
        common::ShowStoredRow(Data1);
    });
}

void frmTelaPetS::txtEstoque_KeyDown(int& keyCode) {
    int passo = 0;
    // Up and PageUp add 1, Down and PageDown subtract 1, and any other key is ignored. Example:
    // "7" becomes "8".
    if (keyCode == ui::vbKeyUp || keyCode == ui::vbKeyPageUp) passo = 1;
    if (keyCode == ui::vbKeyDown || keyCode == ui::vbKeyPageDown) passo = -1;
    if (passo == 0) return;
    txtEstoque.SetText(vb::CStr(vb::Variant(vb::Val(txtEstoque.Text()) + passo)));
}

void frmTelaPetS::txtData_Change() {
    const std::string texto = txtData.Text();
    // While fewer than 8 characters are typed, a partial date is left alone. From 8 characters on,
    // text that does not parse is refused and cleared.
    if (vb::Len(texto) < 8 || vb::ParseDate(texto)) return;
    ui::MsgBox("A data não é valida");
    // Clearing fires Change again, but the empty text returns at the length test.
    txtData.SetText("");
}

void frmTelaPetS::FormataPreco(ui::TextBox& caixa) {
    const std::string texto = caixa.Text();
    if (texto.empty()) return;
    // Text that does not parse as a number is left as typed.
    if (const std::optional<double> valor = vb::ParseNumber(texto))
        caixa.SetText(vb::Format(vb::Variant(*valor), "#,##0.00"));
}

void frmTelaPetS::txtCompraReal_LostFocus() {
    FormataPreco(txtCompraReal);
    // The sale price is computed from the margin only when the sale box is blank, so a sale price
    // typed by hand is not overwritten.
    if (vb::Trim(txtVenda.Text()).empty()) ComandoVendaLucro_Click();
}

void frmTelaPetS::txtLucro_LostFocus() { PoeMargemPadrao(); }

void frmTelaPetS::LucroPorcento_LostFocus() {
    // On the sale basis a default above 99 is reset to 0. PoeMargemPadrao then copies that default
    // into a zero margin box.
    if (OptionPV.Value() && vb::Val(LucroPorcento.Text()) > 99) {
        ui::MsgBox("Para cálculo pelo valor de venda a margem de lucro tem que ser menor de 100%.", ui::vbInformation,
                   "Margem de Lucro Incorreta");
        LucroPorcento.SetText("0");
    }
    PoeMargemPadrao();
}

void frmTelaPetS::ComboFornecedor_LostFocus() {
    // The supplier is trimmed and cut to 24 characters, the width of the supplier column in the
    // stock list.
    ComboFornecedor.SetText(vb::Left(vb::Trim(ComboFornecedor.Text()), 24));
}

void frmTelaPetS::CmdSalvarValores_Click() {
    ui::ReportErrors("CmdSalvarValores_Click", [&] {
        // The three values are written in the file's fixed order, and CarregaConfiguracao reads
        // them back on the next paint.
        GravaConfiguracaoMargem(ArquivoMargem(common::Modulo().DiretorioBanco),
                                {OptionPV.Value(), OptionPC.Value(), LucroPorcento.Text()});
    });
}

void frmTelaPetS::CmdLoc_Click(int index) {
    ui::ReportErrors("TextoLocalizar_Change", [&] {
        ui::DataRecordset& produtos = Data1.Recordset();
        const std::string criterio = "Item like ?";
        // Stars on both sides match the text anywhere in the item name; empty text gives "**",
        // which matches any item. Index 0 finds the first match, 1 the next and 2 the previous one
        // from the current record.
        const db::Params padrao = {"*" + vb::Trim(TextoLocalizar.Text()) + "*"};
        if (index == 0) produtos.FindFirst(criterio, padrao);
        if (index == 1) produtos.FindNext(criterio, padrao);
        if (index == 2) produtos.FindPrevious(criterio, padrao);
    });
}

void frmTelaPetS::TextoLocalizar_Change() {
    const std::string texto = vb::Trim(TextoLocalizar.Text());
    // Only text whose Val is above zero searches, matching codes that start with it. Example:
    // "123" searches "123*", while a typed name does not move the record.
    if (vb::Val(texto) <= 0) return;
    ui::ReportErrors("TextoLocalizar_Change", [&] {
        ui::DataRecordset& produtos = Data1.Recordset();
        produtos.FindFirst("codigo like ?", {texto + "*"});
    });
}

void frmTelaPetS::CmdSelecionar_Click() {
    ui::ReportErrors(
        "CmdSelecionar_Click",
        [&] {
            ui::Screen().SetMousePointer(ui::vbHourglass);
            // The caption also holds the state. One click filters to the supplier in the combo,
            // and the next shows all suppliers again. The second callback restores the mouse
            // pointer if an error is reported.
            if (CmdSelecionar.Caption() == "Selec. Fornecedor") {
                common::TrocaRecordset(Data1, "SELECT * FROM PETSHOP WHERE FORNECEDOR = ?", {ComboFornecedor.Text()});
                CmdSelecionar.SetCaption("Fornecedor: Todos");
            } else {
                common::TrocaRecordset(Data1, "SELECT * FROM PETSHOP WHERE FORNECEDOR like '*' ");
                CmdSelecionar.SetCaption("Selec. Fornecedor");
            }
            ui::Screen().SetMousePointer(ui::vbDefault);
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

void frmTelaPetS::CmdFornecedor_Click() {
    ui::ReportErrors("cmdFornecedor_Click", [&] {
        db::Database banco = db::Database::Open(common::MainDatabasePath());
        db::Recordset fornecedores = banco.OpenRecordset("FORNECEDORES");
        // This is a prefix match on the trimmed combo text. With no match, no box is shown.
        fornecedores.FindFirst("FORNECEDOR like ?", {vb::Trim(ComboFornecedor.Text()) + "*"});
        if (fornecedores.NoMatch()) return;
        std::vector<std::string> linhas;
        // The six fields go one per line, with null fields as empty lines, and the supplier's name
        // becomes the box's title.
        for (const char* campo : {"ENDERECO", "BAIRRO", "CIDADE", "CEP", "TELEFONE", "EMAIL"})
            linhas.push_back(vb::TextOrEmpty(fornecedores.Value(campo)));
        const std::string texto = vb::Join(linhas, kCrLf);
        ui::MsgBox(texto, ui::vbOKOnly, vb::TextOrEmpty(fornecedores.Value("FORNECEDOR")));
    });
}

void frmTelaPetS::ImprimeLista(TipoLista tipo) {
    const std::string caminho =
        tipo == TipoLista::Venda ? "C:\\Impressos\\PetShopVenda.rtf" : "C:\\Impressos\\PetShopEstoque.rtf";
    // The data is read and the database closed before the file is written. The editor opens only
    // when ReportErrors reports that the whole write succeeded.
    const bool escrita = ui::ReportErrors("ImprimeLista", [&] {
        std::vector<ProdutoLista> produtos;
        {
            db::Database banco = db::Database::Open(common::MainDatabasePath());
            db::Recordset linhas = banco.OpenRecordset("PetShop");
            for (; !linhas.Eof(); linhas.MoveNext()) {
                const vb::Variant estoque = linhas.Value("ESTOQUE");
                produtos.push_back({vb::TextOrEmpty(linhas.Value("ITEM")), vb::NumberOrNull(linhas.Value("PRECO")),
                                    vb::NumberOrNull(linhas.Value("PVENDA")),
                                    vb::IsNull(estoque) ? std::nullopt : std::optional<int>(vb::CLng(estoque)),
                                    vb::TextOrEmpty(linhas.Value("FORNECEDOR"))});
            }
        }
        fs::TextFile arquivo(caminho, fs::TextFile::Mode::Output);
        for (const std::string& linha : LinhasDaLista(tipo, produtos)) arquivo.PrintLine(linha);
        arquivo.Close();
    });
    if (escrita) common::AbreNoEditor(caminho, false);
}

}  // namespace petshop
