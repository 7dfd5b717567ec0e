// The hotel tab (stay dates, notes, daily-rate calculation) and the grooming tab (notes,
// next grooming, agenda entry, charge to the owner's account, grooming client).

#include <exception>
#include <optional>

#include "clientrecord/record/layout.h"
#include "clientrecord/record/record_window.h"
#include "clientrecord/services/service_rules.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "registers/appointments.h"

namespace clientrecord {

namespace {

// True when the text ends in a carriage return or a line feed, so "abc\r\n" gives true. Empty text
// gives false.
bool TerminaEmQuebra(const std::string& texto) {
    return !texto.empty() && (texto.back() == '\r' || texto.back() == '\n');
}

// Puts the caret after the last character, so typing continues at the end of the notes.
void AoFim(ui::TextBox& caixa) { caixa.SetSelStart(vb::Len(caixa.Text())); }

// Both tabs' notes boxes get the same place and size inside their own frame, with several lines
// and a vertical scroll bar.
void Notas(ui::TextBox& caixa, ui::Frame& moldura) {
    Poe(caixa, moldura, 120, 1120, 8760, 1760);
    caixa.SetMultiLine(true);
    caixa.SetScrollBars(ui::ScrollBars::Vertical);
}

}  // namespace

void frmTelaClieData1::MontaHotelTosa() {
    ui::Frame& hotel = Frame1[5];
    Rotulo(LabelHotelEntrada, hotel, "Entrada:", 120, 520, 840);
    Poe(TxtHotelEntrada, hotel, 960, 480, 1200, 285);
    TxtHotelEntrada.SetMaxLength(10);
    Rotulo(LabelHotelSaida, hotel, "Saída:", 2400, 520, 600);
    Poe(TxtHotelSaida, hotel, 3000, 480, 1200, 285);
    TxtHotelSaida.SetMaxLength(10);
    CmdCalcularDiaria.SetCaption("Calcular");
    Poe(CmdCalcularDiaria, hotel, 4440, 480, 1200, 315);
    Rotulo(LabelHospedagem, hotel, "Observações:", 120, 880, 1200);
    Notas(txtHospedagem, hotel);

    ui::Frame& tosa = Frame1[6];
    Poe(ComboTosador, tosa, 120, 480, 3000, 315);
    ComboTosador.SetText("Tosadores");
    Rotulo(LabelProxTosa, tosa, "Data do próximo banho / tosa:", 3240, 520, 2400);
    Poe(TXTDTPROXTOSA, tosa, 5640, 480, 1200, 285);
    TXTDTPROXTOSA.SetMaxLength(10);
    CmdAgendarTosa.SetCaption("Agendar");
    Poe(CmdAgendarTosa, tosa, 6960, 480, 855, 315);
    CmdTosaContab.SetCaption("Contabilidade");
    Poe(CmdTosaContab, tosa, 7860, 480, 1020, 315);
    Rotulo(LabelBanhoTosa, tosa, "Observações:", 120, 880, 1200);
    Notas(TxtBanhoTosa, tosa);

    // The boxes are bound to Data2, so the hotel and grooming values are read from and written to
    // the current animal's row.
    Liga(TxtHotelEntrada, Data2, "HOTELENTRADA");
    Liga(TxtHotelSaida, Data2, "HOTELSAIDA");
    Liga(txtHospedagem, Data2, "HOSPEDAGEM");
    Liga(TxtBanhoTosa, Data2, "BANHOTOSA");
    Liga(TXTDTPROXTOSA, Data2, "DTPROXTOSA");
}

void frmTelaClieData1::LigaEventosHotelTosa() {
    for (ui::TextBox* data : {&TxtHotelEntrada, &TxtHotelSaida}) {
        data->DblClick = [data] { data->SetText(vb::ShortDate(vb::Today())); };
        // Enter fills in today's date and sets keyAscii to 0, so the key itself is dropped. Any
        // other key is kept only if it is a digit or "/".
        data->KeyPress = [data](int& keyAscii) {
            if (keyAscii == ui::vbKeyReturn) {
                data->SetText(vb::ShortDate(vb::Today()));
                keyAscii = 0;
                return;
            }
            ui::KeepNumberKeys(keyAscii, "/");
        };
    }
    txtHospedagem.DblClick = [this] {
        std::string notas = txtHospedagem.Text();
        // The notes are rewritten with a trailing space and the caret is moved to the end, so the
        // user can type straight after them.
        txtHospedagem.SetText(PoemData(notas) + " ");
        AoFim(txtHospedagem);
    };
    CmdCalcularDiaria.Click = [this] { CmdCalcularDiaria_Click(); };

    TxtBanhoTosa.DblClick = [this] {
        std::string notas = TxtBanhoTosa.Text();
        // The current groomer from ComboTosador is appended in parentheses, followed by "> Banho".
        TxtBanhoTosa.SetText(PoemData(notas) + "(" + ComboTosador.Text() + ") > Banho");
        AoFim(TxtBanhoTosa);
    };
    TxtBanhoTosa.LostFocus = [this] { TxtBanhoTosa_LostFocus(); };
    TXTDTPROXTOSA.DblClick = [this] { TXTDTPROXTOSA.SetText(ProximaTosa(TXTDTPROXTOSA.Text())); };
    // The whole date is selected on focus, so typing replaces it instead of adding to it.
    TXTDTPROXTOSA.GotFocus = [this] {
        TXTDTPROXTOSA.SetSelStart(0);
        TXTDTPROXTOSA.SetSelLength(vb::Len(TXTDTPROXTOSA.Text()));
    };
    TXTDTPROXTOSA.LostFocus = [this] {
        if (vb::IsDate(TXTDTPROXTOSA.Text())) return;
        ui::MsgBox("A data da próxima banho/tosa não é válida");
        // After the message the text is overwritten, so the invalid entry does not stay in the
        // box.
        TXTDTPROXTOSA.SetText("11/11/1111");
    };
    CmdAgendarTosa.Click = [this] { CmdAgendarTosa_Click(); };
    CmdTosaContab.Click = [this] { CmdTosaContab_Click(); };
}

// Nothing is appended unless the rate and both dates can be read.
void frmTelaClieData1::CmdCalcularDiaria_Click() {
    const std::string diaria = ui::InputBox("Valor da diária:", "Hotel", "0,00");
    // An empty answer, which includes Cancel, stops here.
    if (diaria.empty()) return;
    const std::optional<std::string> calculo = CalculoDiarias(diaria, TxtHotelEntrada.Text(), TxtHotelSaida.Text());
    if (!calculo) {
        ui::ErrorBox(vb::ErrorDescription(13), "CmdCalcularDiaria_Click");
        return;
    }
    // The calculated text is appended directly to the existing notes.
    txtHospedagem.SetText(txtHospedagem.Text() + *calculo);
}

void frmTelaClieData1::TxtBanhoTosa_LostFocus() {
    // The question is asked only while the checkbox is unchecked and the notes have at least three
    // characters. For example, "ok" (length 2) asks nothing.
    if (CheckBanhoTosa.Value() != ui::vbUnchecked || vb::Len(TxtBanhoTosa.Text()) < 3) return;
    if (ui::MsgBox("Marcar " + TxtNome.Text() + " como cliente do banho e tosa", ui::vbYesNo, "Banho e Tosa") ==
        ui::vbYes)
        CheckBanhoTosa.SetValue(ui::vbChecked);
}

void frmTelaClieData1::CmdAgendarTosa_Click() {
    std::string dia;
    // The loop repeats until a valid date is entered. Choosing anything other than Retry leaves
    // without scheduling. Cancel in the input box gives an empty text, which is not a date, so it
    // also shows the message.
    for (;;) {
        dia = ui::InputBox("Data: ", "Agendamento para tosa - Data >> DD/MM/AAAA", TXTDTPROXTOSA.Text());
        if (vb::IsDate(dia)) break;
        if (ui::MsgBox(dia + " não é uma data válida", ui::vbRetryCancel + ui::vbCritical, "Agendamento para tosa") !=
            ui::vbRetry)
            return;
    }
    registers::Agendar(LinhaAgenda(TxtNome.Text(), txtFone.Text(), "TOSA", TxtAnimal.Text()), dia);
}

void frmTelaClieData1::CmdTosaContab_Click() {
    const std::string cauda = CaudaTosa(TxtBanhoTosa.Text());
    // A failure while adding the line break is passed over. The break is added only after
    // non-empty text that does not already end in one: "abc" becomes "abc\r\n", and "" stays "".
    vb::ResumeNext([this] {
        if (!txtReferente.Text().empty() && !TerminaEmQuebra(txtReferente.Text()))
            txtReferente.SetText(txtReferente.Text() + "\r\n");
    });
    const std::string texto =
        ui::InputBox("Texto:", "Gravar em contabilidade",
                     vb::ShortDate(vb::Today()) + ".(" + ComboTosador.Text() + ">" + TxtAnimal.Text() + cauda);
    // Cancel gives an empty text and nothing is appended, but the line break added above stays in
    // txtReferente.
    if (!texto.empty()) txtReferente.SetText(txtReferente.Text() + texto);
}

}  // namespace clientrecord
