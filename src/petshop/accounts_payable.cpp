/*
 * Edits the bills to pay on a CadastroPadrao form whose Data1 control is bound to the ContasPagar
 * rows, and the form opens on the unpaid-bills query. The constructor sets captions and data
 * bindings, lays the controls out through Dispoe and connects each event to its handler. Ticking a
 * part's Pago box shows that part's Contabilizar button, which books the part's value into the
 * cash of the due day. Agendar puts the descriptions into the agenda on the due date. The report
 * menu saves the current bill, writes the rows of the unpaid-bills query into a text file and
 * opens that file in the editor.
 */
#include "petshop/accounts_payable.h"

#include "common/database_services.h"
#include "common/dates.h"
#include "common/documents/editor.h"
#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/textfile.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"
#include "registers/appointments.h"
#include "sales/day_cash.h"

#include <optional>

namespace petshop {

namespace {

// Indexes into txtFields and lblLabels. They follow the order of the colunas list in the
// constructor, so ValorCompra is 0 and DtParaPgto is 4, and the two lists must change together.
constexpr int kValorCompra = 0;
constexpr int kValorDespesas = 1;
constexpr int kRelCompra = 2;
constexpr int kRelDespesas = 3;
constexpr int kData = 4;

// A paid mark counts only when it holds a value that converts to true. A Null mark counts as
// unpaid, so the report still lists that part.
bool Pago(const vb::Variant& valor) { return !vb::IsNull(valor) && vb::CBool(valor); }

}  // namespace

ContasPagar::ContasPagar()
    : CadastroPadrao({.nome = "ContasPagar",
                      .titulo = "Contas a Pagar",
                      .tabela = kContasNaoPagas,
                      .colunas = {{"ValorCompra", 0, "Valor: R$"},
                                  {"ValorDespesas", 0, "Valor: R$"},
                                  {"RelCompra", 0, "Relatório de compras:"},
                                  {"RelDespesas", 0, "Outras Despesas:"},
                                  {"DtParaPgto", 0, "Data:"}},
                      .legendaRestaurar = "A&tualizar",
                      .legendaRegistro = "Registro - Posição: "}) {
    SetBorderStyle(ui::BorderStyle::FixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    TabStrip1.AddTab("Ficha");
    TabStrip1.AddTab("Tabela");
    FrameFicha.SetCaption("Ficha de conta a pagar");
    FrameTabela.SetCaption("Tabela");
    FrameTabela.SetVisible(false);
    Check1.SetCaption("Filtrar: não pago");
    // Starts ticked because .tabela is the unpaid-bills query, so the box matches the rows shown
    // when the window opens. Check1_Click swaps the source when the box changes.
    Check1.SetValue(1);
    Command1.SetCaption("Agendar");
    CheckPgCompra.SetCaption("Pago");
    CheckPgCompra.SetDataSource(&Data1);
    CheckPgCompra.SetDataField("PagoCompra");
    CheckPagoDespesa.SetCaption("Pago");
    CheckPagoDespesa.SetDataSource(&Data1);
    CheckPagoDespesa.SetDataField("PagoDespesas");
    // Index 0 books the purchase part and index 1 the other expenses. Both stay hidden until
    // MostraContabilizar shows one after its Pago box is ticked.
    for (int i = 0; i < 2; ++i) {
        CmdContab[i].SetCaption("Contabilizar");
        CmdContab[i].SetVisible(false);
    }
    txtFields[kRelCompra].SetMultiLine(true);
    txtFields[kRelDespesas].SetMultiLine(true);
    txtFields[kRelCompra].SetScrollBars(ui::ScrollBars::Vertical);
    txtFields[kRelDespesas].SetScrollBars(ui::ScrollBars::Vertical);
    DBGrid1.SetDataSource(&Data1);
    // The grid shows only the due date and the purchase part; the expense value and description
    // appear only on the Ficha tab.
    DBGrid1.AddColumn("Data para pagamento", "DtParaPgto", 1800);
    DBGrid1.AddColumn("R$", "ValorCompra", 1200);
    DBGrid1.AddColumn("Compra - Fornecedor", "RelCompra", 4200);
    Dispoe();

    TabStrip1.Click = [this] { TabStrip1_Click(); };
    Check1.Click = [this] { Check1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    // Each Pago box passes its part index, the same index CmdContab_Click uses to pick the value
    // and description boxes.
    CheckPgCompra.Click = [this] { MostraContabilizar(0, CheckPgCompra); };
    CheckPagoDespesa.Click = [this] { MostraContabilizar(1, CheckPagoDespesa); };
    for (int i = 0; i < 2; ++i) CmdContab[i].Click = [this, i] { CmdContab_Click(i); };
    MenuRelatorio.Click = [this] { MenuRelatorio_Click(); };
    MenuSair.Click = [this] { cmdClose_Click(); };
    // data refers to the txtFields element, which lives as long as the form, so the handlers below
    // can hold it by reference. Double-clicking fills in today's date.
    ui::TextBox& data = txtFields[kData];
    data.DblClick = [&data] { data.SetText(vb::ShortDate(vb::Today())); };
    // Up and Down arrows step the date through MudaDataComSeta; other keys reach the box
    // unchanged.
    data.KeyDown = [&data](int& keyCode, int /*shift*/) {
        if (keyCode == ui::vbKeyUp || keyCode == ui::vbKeyDown)
            data.SetText(common::MudaDataComSeta(keyCode, data.Text()));
    };
    // Both value boxes filter each typed key through KeepNumberKeys, with "," passed as the extra
    // allowed character.
    for (const int valor : {kValorCompra, kValorDespesas}) {
        txtFields[valor].KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
    }
}

void ContasPagar::Dispoe() {
    Move(0, 0, 8250, 7410);
    TabStrip1.Move(60, 60, 8055, 5535);
    FrameFicha.Move(120, 420, 7935, 5115);
    FrameTabela.Move(120, 420, 7935, 5115);
    for (int i = 0; i < txtFields.Count(); ++i) {
        txtFields[i].SetContainer(&FrameFicha);
        lblLabels[i].SetContainer(&FrameFicha);
    }
    lblLabels[kData].Move(120, 300, 615, 255);
    txtFields[kData].Move(780, 270, 1335, 315);
    Check1.SetContainer(&FrameFicha);
    Check1.Move(2400, 300, 2055, 255);
    Command1.SetContainer(&FrameFicha);
    Command1.Move(6240, 240, 1455, 375);

    lblLabels[kRelCompra].Move(120, 720, 3015, 255);
    txtFields[kRelCompra].Move(120, 960, 7575, 1215);
    lblLabels[kValorCompra].Move(120, 2280, 915, 255);
    txtFields[kValorCompra].Move(1080, 2250, 1335, 315);
    CheckPgCompra.SetContainer(&FrameFicha);
    CheckPgCompra.Move(2640, 2280, 855, 255);
    CmdContab[0].SetContainer(&FrameFicha);
    CmdContab[0].Move(6240, 2220, 1455, 375);

    lblLabels[kRelDespesas].Move(120, 2880, 3015, 255);
    txtFields[kRelDespesas].Move(120, 3120, 7575, 1215);
    lblLabels[kValorDespesas].Move(120, 4440, 915, 255);
    txtFields[kValorDespesas].Move(1080, 4410, 1335, 315);
    CheckPagoDespesa.SetContainer(&FrameFicha);
    CheckPagoDespesa.Move(2640, 4440, 855, 255);
    CmdContab[1].SetContainer(&FrameFicha);
    CmdContab[1].Move(6240, 4380, 1455, 375);

    DBGrid1.SetContainer(&FrameTabela);
    DBGrid1.Move(120, 300, 7695, 4695);

    // The five standard buttons sit in one row, 1590 apart, with left edges at 120, 1710, 3300,
    // 4890 and 6480. The last one ends at 7935, inside the tab strip, which ends at 8115.
    int esquerda = 120;
    for (ui::CommandButton* botao : {&cmdAdd, &cmdUpdate, &cmdDelete, &cmdRefresh, &cmdClose}) {
        botao->Move(esquerda, 5700, 1455, 375);
        esquerda += 1590;
    }
    Data1.Move(60, 6240, 8055, 345);
}

void ContasPagar::Form_Load() {
    CadastroPadrao::Form_Load();
    ui::App().SetHelpFile("QUORVAL.HLP");
}

void ContasPagar::Form_Unload(bool& /*cancel*/) { ui::Screen().SetMousePointer(ui::vbDefault); }

void ContasPagar::cmdDelete_Click() {
    // Runs inside Executa under the name cmdDelete_Click, so a failure reported under that name is
    // dropped by ReportaFalha below. ExcluirRegistro receives the date text along with the table
    // name.
    Executa("cmdDelete_Click", [this] { common::ExcluirRegistro(Data1, txtFields[kData].Text(), "ContasPagar"); });
}

// Every procedure name other than cmdDelete_Click falls through to the base reporting.
void ContasPagar::ReportaFalha(std::string_view procedimento, const std::exception& erro) {
    // ExcluirRegistro tells its own outcomes; anything else ends the deletion quietly.
    if (procedimento == "cmdDelete_Click") return;
    CadastroPadrao::ReportaFalha(procedimento, erro);
}

void ContasPagar::Data1_Reposition() {
    ui::Screen().SetMousePointer(ui::vbDefault);
    try {
        // PercentPosition goes through Variant and CStr, so a row halfway through the set shows
        // "Registro - Posição: 50 %".
        Data1.SetCaption("Registro - Posição: " + vb::CStr(vb::Variant(Data1.Recordset().PercentPosition())) + " %");
    } catch (const vb::RuntimeError&) {
        // Without a current row the caption keeps what it showed.
    }
}

void ContasPagar::Check1_Click() {
    Executa("Check1_Click", [this] {
        // Value 1 means ticked, and the rows then come from the unpaid query; otherwise they come
        // from the whole ContasPagar table. Refresh reloads Data1 so the grid and the Ficha follow
        // the new source.
        Data1.SetRecordSource(Check1.Value() == 1 ? kContasNaoPagas : "ContasPagar");
        Data1.Refresh();
    });
}

void ContasPagar::TabStrip1_Click() {
    // Tabs are numbered from 1 and Ficha was added first, so index 1 shows the form and any other
    // index shows the grid.
    const bool ficha = TabStrip1.SelectedItem().Index() == 1;
    FrameFicha.SetVisible(ficha);
    FrameTabela.SetVisible(!ficha);
}

void ContasPagar::MostraContabilizar(int parte, const ui::CheckBox& pago) {
    // Without a valid due date the button keeps whatever visibility it had, since booking needs
    // that date.
    if (!vb::ParseDate(txtFields[kData].Text())) return;
    CmdContab[parte].SetVisible(pago.Value() == 1);
}

void ContasPagar::CmdContab_Click(int index) {
    // The due date names the cash day to book into; the part, value and description come from the
    // boxes of the chosen index.
    const std::optional<vb::Date> vencimento = vb::ParseDate(txtFields[kData].Text());
    if (!vencimento) return;
    try {
        const sales::ParteDespesa parte =
            index == 0 ? sales::ParteDespesa::Compras : sales::ParteDespesa::OutrasDespesas;
        const std::optional<double> valor =
            vb::ParseNumber(txtFields[index == 0 ? kValorCompra : kValorDespesas].Text());
        // A value that does not parse raises error 13, which the catch below shows. A zero value
        // returns quietly before the question, so nothing is booked.
        if (!valor) vb::Raise(vb::err::TypeMismatch);
        if (*valor == 0) return;
        if (ui::MsgBox("Copiar valores para contabilidade?", ui::vbYesNo, "Contabilidade do Pet Shop") == ui::vbNo)
            return;
        // The main database is opened here only for the booking. The value goes through
        // CurrencyFromDouble, and the description is that part's relatório text.
        db::Database banco = db::Database::Open(common::MainDatabasePath());
        sales::LancaDespesaNoDia(banco, *vencimento, parte, vb::CurrencyFromDouble(*valor),
                                 txtFields[index == 0 ? kRelCompra : kRelDespesas].Text());
    } catch (const vb::RuntimeError& erro) {
        ui::ErrorBox(erro, "CmdContab", {.text = "", .style = ui::vbOKOnly, .title = ""});
    }
}

// The date box must hold a valid date before anything goes to the agenda.
void ContasPagar::Command1_Click() {
    if (!vb::ParseDate(txtFields[kData].Text())) return;
    std::string texto;
    // A description counts only if it is longer than one character after trimming, so a lone "x"
    // is skipped. When only the expenses text counts, texto starts with the line break, and when
    // neither counts the agenda still receives an empty text.
    if (const std::string compra = vb::Trim(txtFields[kRelCompra].Text()); vb::Len(compra) > 1) texto = compra;
    if (const std::string despesas = vb::Trim(txtFields[kRelDespesas].Text()); vb::Len(despesas) > 1)
        texto += "\r\n" + despesas;
    registers::Agendar(texto, txtFields[kData].Text());
}

void ContasPagar::MenuRelatorio_Click() {
    // The bill being edited stays on screen; the list waits until it can be saved.
    if (!ui::ReportErrors("MenuRelatorio_Click", [&] { Salva(); })) return;
    // The report always goes to this fixed path.
    const std::string caminho = "C:\\Impressos\\ContasPagar.txt";
    try {
        db::Database banco = db::Database::Open(common::MainDatabasePath());
        // The list always uses the unpaid-bills query through its own connection, whatever the
        // filter box shows.
        db::Recordset contas = banco.OpenRecordset(kContasNaoPagas);
        fs::TextFile arquivo(caminho, fs::TextFile::Mode::Output);
        const std::string asteriscos(24, '*');
        arquivo.PrintLine("CONTAS A PAGAR");
        arquivo.PrintLine();
        arquivo.PrintLine(" ");
        arquivo.PrintLine();
        // Each bill becomes a block framed by lines of 24 asterisks, holding its due date and then
        // the description of each part not yet paid.
        for (; !contas.Eof(); contas.MoveNext()) {
            arquivo.PrintLine();
            arquivo.PrintLine(asteriscos);
            arquivo.PrintLine();
            const vb::Variant data = contas.Value("DtParaPgto");
            // A Null due date prints as an empty line.
            arquivo.PrintLine(vb::IsNull(data) ? std::string() : vb::ShortDate(vb::CDate(data)));
            arquivo.PrintLine();
            if (!Pago(contas.Value("PagoCompra"))) {
                arquivo.PrintLine(vb::TextOrEmpty(contas.Value("RelCompra")));
                arquivo.PrintLine();
            }
            if (!Pago(contas.Value("PagoDespesas"))) {
                arquivo.PrintLine(vb::TextOrEmpty(contas.Value("RelDespesas")));
                arquivo.PrintLine();
            }
            arquivo.PrintLine();
            arquivo.PrintLine(asteriscos);
            arquivo.PrintLine();
        }
        arquivo.Close();
    } catch (const vb::RuntimeError&) {
        // The old list of unpaid bills ended here without a word; no editor opens.
        return;
    }
    // Reached only when the file was written and closed without a runtime error.
    common::AbreNoEditor(caminho, true);
}

}  // namespace petshop
