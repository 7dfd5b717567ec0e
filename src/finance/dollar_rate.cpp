/*
 * Looks up the dollar rate of a day, converts an amount in reais at a given rate, and runs the
 * DOLAR register window on top of the standard register. CotacaoDolar opens its own connection and
 * record set on each call, so it works with no window open. The window lays out and wires its
 * controls in the constructor. Each move of the data control refreshes the dollar figure from the
 * rate then shown, and the locate box walks the rows from the first. Closing saves the row and
 * cancels the close if saving raises.
 */
#include "finance/dollar_rate.h"

#include "common/database_services.h"
#include "common/module_state.h"
#include "finance/box_rules.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

namespace finance {

namespace {

// The first row falling on the day, whatever time of day it holds.
bool AchaDia(db::Recordset& linhas, const vb::Date& dia) {
    // FindFirst scans from the top with the day's short date as a text prefix followed by the
    // wildcard; NoMatch then tells whether any row was found.
    linhas.FindFirst("DATA LIKE ?", {vb::ShortDate(dia) + "*"});
    return !linhas.NoMatch();
}

}  // namespace

vb::Currency CotacaoDolar(const vb::Date& data) {
    try {
        db::Database banco = db::Database::Open(common::MainDatabasePath());
        db::Recordset linhas = banco.OpenRecordset("Dolar");
        // A difference of zero days from Today means the date is today; MoveLast then takes the
        // final row in the record set's order, with no search.
        if (vb::DateDiff("d", data, vb::Today()) == 0) {
            linhas.MoveLast();
            return vb::CCur(linhas.Value("DOLAR"));
        }
        if (AchaDia(linhas, data)) return vb::CCur(linhas.Value("DOLAR"));
        const int ano = vb::Year(data);
        const int mes = vb::Month(data);
        // Every day of the month, the 31st too: a month whose only rate is on its last day has one.
        for (int dia = 1; dia <= 31; ++dia) {
            const vb::Date candidato = vb::DateSerial(ano, mes, dia);
            // DateSerial rolls a day past the month's end into the next month (April 31 becomes
            // May 1), so a changed month ends the walk with no rate.
            if (vb::Month(candidato) != mes) return kSemCotacao;
            // Days are tried in order, so the earliest day of the month that has a row gives the
            // rate.
            if (AchaDia(linhas, candidato)) return vb::CCur(linhas.Value("DOLAR"));
        }
    } catch (const vb::RuntimeError&) {
        // No database, no row or a row without a rate: no rate.
    }
    return kSemCotacao;
}

std::optional<std::string> ConverteEmDolar(const std::string& cotacao, const std::string& valorReal) {
    const std::optional<double> taxa = vb::ParseNumber(cotacao);
    // A rate that is missing, zero or negative gives no result, which also keeps the division
    // below from dividing by zero.
    if (!taxa || *taxa <= 0) return std::nullopt;
    const std::optional<double> valor = vb::ParseNumber(valorReal);
    // A zero amount is treated like a missing one, so the caller leaves its caption as it was.
    if (!valor || *valor == 0) return std::nullopt;
    // The amount is divided by the rate: 100 at a rate of 5 gives 20, shown with two decimals
    // after the prefix.
    return "US$: " + vb::Format(*valor / *taxa, "##,##0.00");
}

// The base builds the DATA and DOLAR boxes in column order, so txtFields[0] is the date box and
// txtFields[1] the rate box; the references are bound after the base, when those boxes exist.
frmTelaDola::frmTelaDola()
    : CadastroPadrao({.nome = "frmTelaDola",
                      .titulo = "Dolar",
                      .tabela = "Dolar",
                      .colunas = {{"DATA", 0, "Data:"}, {"DOLAR", 0, "Valor:"}},
                      .legendaRegistro = "Registro Nº: "}),
      txtData(txtFields[0]),
      txtValorDolar(txtFields[1]) {
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMaxButton(false);
    SetMinButton(false);
    Move(0, 0, 5325, 2295);
    lblLabels[0].Move(120, 120, 615, 255);
    txtData.Move(780, 120, 1215, 285);
    lblLabels[1].Move(120, 480, 615, 255);
    txtValorDolar.Move(780, 480, 1215, 285);
    Frame1.SetCaption("Localizar dd/mm/aa");
    Frame1.Move(2160, 0, 1815, 735);
    TxtLocalizar.SetContainer(&Frame1);
    TxtLocalizar.Move(120, 300, 1575, 285);
    Frame2.SetCaption("Conversão do R$ em US$");
    Frame2.Move(120, 840, 3855, 615);
    Label1.SetContainer(&Frame2);
    Label1.SetCaption("Valor R$:");
    Label1.Move(120, 270, 795, 255);
    ValorReal.SetContainer(&Frame2);
    ValorReal.Move(960, 240, 1095, 285);
    LabelDolar.SetContainer(&Frame2);
    LabelDolar.SetCaption("US$:");
    LabelDolar.Move(2160, 270, 1575, 255);
    // The five commands stack down the right edge, 315 twips apart from a top of 45: 45, 360, 675,
    // 990, 1305.
    int topo = 45;
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate, &cmdClose}) {
        botao->Move(4140, topo, 975, 285);
        topo += 315;
    }
    Data1.Move(0, 1560, 5235, 345);

    // A double click fills in today's short date; KeyPress lets through only number keys and the
    // slash.
    txtData.DblClick = [this] { txtData.SetText(vb::ShortDate(vb::Today())); };
    txtData.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, "/"); };
    txtData.LostFocus = [this] { txtData_LostFocus(); };
    txtValorDolar.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
    // The rate box is reformatted as money both on entering it and on leaving it.
    txtValorDolar.GotFocus = [this] { FormataValor(txtValorDolar); };
    txtValorDolar.LostFocus = [this] { FormataValor(txtValorDolar); };
    TxtLocalizar.DblClick = [this] { TxtLocalizar.SetText(vb::ShortDate(vb::Today())); };
    TxtLocalizar.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, "/"); };
    // Entering the locate box selects all its text, so the next date typed replaces it.
    TxtLocalizar.GotFocus = [this] {
        TxtLocalizar.SetSelStart(0);
        TxtLocalizar.SetSelLength(vb::Len(TxtLocalizar.Text()));
    };
    TxtLocalizar.Change = [this] { TxtLocalizar_Change(); };
    ValorReal.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
    // Each edit of the amount reconverts it at the rate in the rate box.
    ValorReal.Change = [this] { Converte(); };
}

void frmTelaDola::Form_Load() {
    CadastroPadrao::Form_Load();
    ui::App().SetHelpFile("QUORVAL.HLP");
    SetHelpContextID(5);
}

// A save that raises shows the duplicate-or-empty message and cancels the close.
void frmTelaDola::Form_Unload(bool& cancel) {
    try {
        Salva();
    } catch (const vb::RuntimeError&) {
        // The row is kept on screen for correction rather than lost at closing.
        ui::MsgBox("Registro em duplicata ou vazio", ui::vbCritical, "Erro ao salvar registro");
        cancel = true;
    }
}

void frmTelaDola::cmdDelete_Click() {
    try {
        common::ExcluirRegistro(Data1, txtData.Text(), "DOLAR");
    } catch (const vb::RuntimeError&) {
        // ExcluirRegistro tells its own outcomes.
    }
}

// The base shows the new row first, so Converte then uses that row's rate.
void frmTelaDola::Data1_Reposition() {
    CadastroPadrao::Data1_Reposition();
    Converte();
}

void frmTelaDola::ReportaFalha(std::string_view procedimento, const std::exception& erro) {
    // Failures of the three commands that write a row are shown as a duplicate or empty row; any
    // other command gets the base's report.
    if (procedimento == "cmdAdd_Click" || procedimento == "cmdRefresh_Click" || procedimento == "cmdUpdate_Click") {
        ui::MsgBox("Registro em duplicata ou vazio", ui::vbCritical, "Erro ao salvar registro");
        return;
    }
    CadastroPadrao::ReportaFalha(procedimento, erro);
}

void frmTelaDola::Converte() {
    // When ConverteEmDolar gives nothing, the caption keeps its last text.
    if (const std::optional<std::string> texto = ConverteEmDolar(txtValorDolar.Text(), ValorReal.Text()))
        LabelDolar.SetCaption(*texto);
}

void frmTelaDola::TxtLocalizar_Change() {
    const std::string procurado = TxtLocalizar.Text();
    // The search waits for as many characters as the shown date has when that is 8 or more, else
    // for 8. With 10/03/2024 shown it runs at the tenth character; with an empty date box it runs
    // at the eighth.
    const int minimo = vb::Len(txtData.Text()) >= 8 ? vb::Len(vb::Trim(txtData.Text())) : 8;
    if (vb::Len(procurado) < minimo) return;
    const std::optional<vb::Date> data = vb::ParseDate(procurado);
    if (!data) {
        ui::MsgBox("A data não é valida");
        TxtLocalizar.SetText("");
        return;
    }
    // The hourglass stays up while the rows are walked and is restored afterwards, even when a
    // move raises.
    ui::Screen().SetMousePointer(ui::vbHourglass);
    try {
        ui::DataRecordset& linhas = Data1.Recordset();
        linhas.MoveFirst();
        while (!linhas.Eof()) {
            const std::optional<vb::Date> mostrada = vb::ParseDate(vb::Trim(txtData.Text()));
            // The walk stops at the first row dated on or after the searched day. Searching
            // 10/03/24 over rows dated 08/03, 09/03 and 12/03 stops at 12/03; with no such row it
            // ends past the last. The date is read from the date box after each move.
            if (mostrada && vb::DateDiff("d", *data, *mostrada) >= 0) break;
            linhas.MoveNext();
        }
    } catch (const vb::RuntimeError&) {
        // A move the data control refused leaves the row it stands on.
    }
    ui::Screen().SetMousePointer(ui::vbDefault);
}

void frmTelaDola::txtData_LostFocus() {
    // A date that DataValida rejects is cleared after the message.
    if (DataValida(txtData.Text())) return;
    ui::MsgBox("A data não é valida");
    txtData.SetText("");
}

void frmTelaDola::FormataValor(ui::TextBox& caixa) { caixa.SetText(FormaMonetaria(caixa.Text())); }

}  // namespace finance
