/*
 * Tests the hotel and grooming tabs of the record window: date boxes that drop non-digits and fill
 * in today's date, the daily-rate calculation appended to the notes, the grooming note with its
 * groomer, the question that marks the owner as a grooming client, the next-date shortcut, the
 * agenda entry and the text offered for the accounts. The fixture's clock fixes today at
 * 12/12/2026, so every date the window fills in is derived from it.
 */
#include "platform/vb/errors.h"
#include "record_fixture.h"

namespace {

using clientrecord::frmTelaClieData1;
using HotelGroomingTest = RecordTest;

TEST_F(HotelGroomingTest, TheStayAndItsCalculation) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(5);
    window.UserFocus(window.TxtHotelEntrada);
    // The stray letter is dropped as it is typed, leaving "10/12/2026".
    window.TypeText("1x0/12/2026");
    EXPECT_EQ(window.TxtHotelEntrada.Text(), "10/12/2026");
    window.UserFocus(window.TxtHotelSaida);
    // Return in an empty exit box fills in today's date.
    window.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(window.TxtHotelSaida.Text(), "12/12/2026");

    window.txtHospedagem.SetText("Ração própria.");
    dialogs.ExpectInput("Valor da diária:", "25,50").WithTitle("Hotel").WithDefault("0,00");
    // Worked numbers: 10/12 to 12/12 is 2 days, and 2 × 25,5 is 51. The rate and the total are
    // shown without trailing zeros.
    window.CmdCalcularDiaria.UserClick();
    EXPECT_EQ(window.txtHospedagem.Text(),
              "Ração própria.\r\nCÁLCULO DAS DIÁRIAS\r\nVALOR DA DIÁRIA: R$ 25,5\r\nENTRADA DIA: 10/12/2026\r\n"
              "SAIDA DIA: 12/12/2026\r\nTOTAL DE DIÁRIAS: 2\r\nVALOR FINAL: R$ 51");

    // A rate that is no amount appends nothing; a cancelled box says nothing.
    const std::string notes = window.txtHospedagem.Text();
    dialogs.ExpectInput("Valor da diária:", "abc");
    // Error 13 from converting "abc" is reported under the routine's title, and the notes are left
    // unchanged.
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(13)).WithTitle("Rotina CmdCalcularDiaria_Click");
    window.CmdCalcularDiaria.UserClick();
    dialogs.ExpectInput("Valor da diária:", std::nullopt);
    window.CmdCalcularDiaria.UserClick();
    EXPECT_EQ(window.txtHospedagem.Text(), notes);

    // Double-click appends a new line holding today's date and a full stop.
    window.txtHospedagem.UserDblClick();
    EXPECT_EQ(window.txtHospedagem.Text(), notes + "\r\n12/12/2026.  ");
    window.MenuSalvar.Choose();
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "HOTELENTRADA")), "10/12/2026");
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "HOSPEDAGEM")), notes + "\r\n12/12/2026.  ");
}

TEST_F(HotelGroomingTest, GroomingNotesClientAndNextDate) {
    {
        db::Database database = db::Database::Open(Database());
        // The enclosing block closes this handle before the window opens.
        database.Execute("INSERT INTO TOSADORES (TOSADOR) VALUES ('CICLANO')");
    }
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(6);
    window.ComboTosador.SetText("CICLANO");
    window.TXTDTPROXTOSA.SetText("11/11/1111");
    window.UserFocus(window.TxtBanhoTosa);
    // Double-click writes today's date and the groomer in parentheses before "> Banho", and typing
    // continues after it.
    window.TxtBanhoTosa.UserDblClick();
    window.TypeText(" e tosa");
    EXPECT_EQ(window.TxtBanhoTosa.Text(), "12/12/2026. (CICLANO) > Banho e tosa");

    dialogs.ExpectMessage("Marcar ANA D'ÁVILA como cliente do banho e tosa", ui::vbNo)
        .WithTitle("Banho e Tosa")
        .WithStyle(ui::vbYesNo);
    // Leaving the notes for the next-date box asks whether to mark the owner. No leaves the box
    // unchecked; Yes, on the second pass, checks it.
    window.UserFocus(window.TXTDTPROXTOSA);
    EXPECT_EQ(window.CheckBanhoTosa.Value(), ui::vbUnchecked);
    window.UserFocus(window.TxtBanhoTosa);
    dialogs.ExpectMessage("Marcar ANA D'ÁVILA como cliente do banho e tosa", ui::vbYes);
    window.UserFocus(window.TXTDTPROXTOSA);
    EXPECT_EQ(window.CheckBanhoTosa.Value(), ui::vbChecked);
    window.UserFocus(window.TxtBanhoTosa);
    window.UserFocus(window.TXTDTPROXTOSA);  // a grooming client is not asked again

    window.TXTDTPROXTOSA.SetText("");
    window.TXTDTPROXTOSA.UserDblClick();
    // Double-click on an empty box gives today plus seven days. On a date it adds seven days to
    // that date, here across the year: 26/12/2026 becomes 02/01/2027.
    EXPECT_EQ(window.TXTDTPROXTOSA.Text(), "19/12/2026");
    window.TXTDTPROXTOSA.SetText("26/12/2026");
    window.TXTDTPROXTOSA.UserDblClick();
    EXPECT_EQ(window.TXTDTPROXTOSA.Text(), "02/01/2027");
    window.TXTDTPROXTOSA.SetText("");
    dialogs.ExpectMessage("A data da próxima banho/tosa não é válida");
    // Leaving the box empty shows a warning and restores the text the box held when it got the
    // focus.
    window.UserFocus(window.TxtBanhoTosa);
    EXPECT_EQ(window.TXTDTPROXTOSA.Text(), "11/11/1111");

    window.MenuSalvar.Choose();
    EXPECT_TRUE(vb::CBool(Stored("CLIENTES", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "BANHOTOSA")));
}

TEST_F(HotelGroomingTest, AgendaEntryAndAccountCharge) {
    frmTelaClieData1& window = Open();
    // The phone goes into the agenda trimmed of its blanks.
    window.txtFone.SetText(" 3232-0000 ");
    window.TabStrip1.UserSelectTab(6);
    window.ComboTosador.SetText("CICLANO");
    window.TXTDTPROXTOSA.SetText("19/12/2026");

    dialogs.ExpectInput("Data: ", "19/13/2026")
        .WithTitle("Agendamento para tosa - Data >> DD/MM/AAAA")
        .WithDefault("19/12/2026");
    // Month 13 is refused. Retry asks again, still offering the next grooming date as the default.
    dialogs.ExpectMessage("19/13/2026 não é uma data válida", ui::vbRetry)
        .WithTitle("Agendamento para tosa")
        .WithStyle(ui::vbRetryCancel + ui::vbCritical);
    dialogs.ExpectInput("Data: ", "21/12/2026").WithDefault("19/12/2026");
    dialogs.ExpectMessage("Gravado compromisso");
    window.CmdAgendarTosa.UserClick();
    // The entry is looked up over the whole of 21/12/2026, from that day up to, but not including,
    // the next.
    EXPECT_EQ(vb::CStr(Stored("AGENDA", "DATA >= ? AND DATA < ?",
                              {vb::DateSerial(2026, 12, 21), vb::DateSerial(2026, 12, 22)}, "COMPROMISSOS")),
              "ANA D'ÁVILA >  Fone: 3232-0000: TOSA (REX)");
    dialogs.ExpectInput("Data: ", std::nullopt);
    // Cancel returns an empty text, which is reported as an invalid date; answering Cancel to that
    // message ends without storing anything.
    dialogs.ExpectMessage(" não é uma data válida", ui::vbCancel);
    window.CmdAgendarTosa.UserClick();

    window.TxtBanhoTosa.SetText("12/12/2026. (FULANO) > Banho e tosa");
    window.txtReferente.SetText("CONSULTA");
    dialogs.ExpectInput("Texto:", std::nullopt)
        .WithTitle("Gravar em contabilidade")
        .WithDefault("12/12/2026.(CICLANO>REX) > Banho e tosa");
    window.CmdTosaContab.UserClick();
    // Cancel still appends a line break to the reference text.
    EXPECT_EQ(window.txtReferente.Text(), "CONSULTA\r\n");
    window.TxtBanhoTosa.SetText("sem parenteses");
    // A note without parentheses gives only today's date and "(CICLANO>REX". Accepting it appends
    // that text after the earlier line break.
    dialogs.ExpectInput("Texto:", "12/12/2026.(CICLANO>REX").WithDefault("12/12/2026.(CICLANO>REX");
    window.CmdTosaContab.UserClick();
    EXPECT_EQ(window.txtReferente.Text(), "CONSULTA\r\n12/12/2026.(CICLANO>REX");
}

}  // namespace
