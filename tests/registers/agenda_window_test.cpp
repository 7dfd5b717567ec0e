/*
 * Drives the agenda window through simulated user input against a test database. The fixture
 * clears AGENDA, inserts three days and fixes the clock. Each test opens the window, types, clicks
 * and answers the expected message boxes, then checks the controls and, through Dias, the stored
 * rows.
 */
#include "registers/agenda_window.h"
#include "registers/appointments.h"
#include "registers_fixture.h"

#include "platform/vb/clock.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"

namespace {

using registers::frmAgenda;

// Today is Thursday 10/12/2026; the agenda holds three days.
class AgendaWindowTest : public RegistersTest {
protected:
    // Starts from an empty table so that Dias reads back only these rows. The 12/12 entry carries
    // 09:00, which later shows in the combo and the delete prompt.
    AgendaWindowTest() {
        Insere("DELETE FROM AGENDA", {});
        for (const auto& [dia, texto] : std::vector<std::pair<vb::Date, std::string>>{
                 {vb::DateSerial(2026, 12, 1), "REVISÃO"},
                 {vb::DateFromParts({.year = 2026, .month = 12, .day = 12, .hour = 9}), "SABADO"},
                 {vb::DateSerial(2026, 12, 15), "Vacina"}}) {
            Insere("INSERT INTO AGENDA (DATA, COMPROMISSOS) VALUES (?, ?)", {dia, texto});
        }
    }

    frmAgenda& Abre() {
        frmAgenda& janela = ui::App().Window<frmAgenda>();
        janela.Show();
        return janela;
    }

    // Selects the whole find box so the typed text replaces what was there.
    void Localiza(frmAgenda& janela, const std::string& texto) {
        janela.UserFocus(janela.TxtLocalizar);
        janela.TxtLocalizar.SetSelStart(0);
        janela.TxtLocalizar.SetSelLength(100);
        janela.TypeText(texto);
    }

    // Opens its own connection and renders each row as "dd/mm/yyyy|text", with a Null text as
    // empty. Rows come in the order the recordset gives them.
    static std::vector<std::string> Dias() {
        db::Database base = db::Database::Open(kBanco);
        db::Recordset linhas = base.OpenRecordset("AGENDA");
        std::vector<std::string> dias;
        for (; !linhas.Eof(); linhas.MoveNext()) {
            const vb::Variant texto = linhas.Value("COMPROMISSOS");
            dias.push_back(vb::ShortDate(vb::CDate(linhas.Value("DATA"))) + "|" +
                           (vb::IsNull(texto) ? std::string() : vb::CStr(texto)));
        }
        return dias;
    }

    // As a member, the clock is set before the constructor body inserts rows. It stays at Thursday
    // 10/12/2026 14:20 for the whole test.
    vb::ScopedClock relogio{vb::DateFromParts({.year = 2026, .month = 12, .day = 10, .hour = 14, .minute = 20})};
};

TEST_F(AgendaWindowTest, OpensOnTheNextDayWithAppointmentsAndItsWeekday) {
    frmAgenda& janela = Abre();
    EXPECT_EQ(janela.Caption(), "Agenda");
    EXPECT_EQ(janela.TxtLocalizar.Text(), "10/12/2026");
    // Today has no appointment, so the window opens on the next day that has one, the second of
    // three rows.
    EXPECT_EQ(janela.Combo1.Text(), "12/12/2026 09:00:00");
    EXPECT_EQ(janela.Compromisso.Text(), "SABADO");
    EXPECT_EQ(janela.Label2.Caption(), "Sabado");
    EXPECT_EQ(janela.Data1.Caption(), "Registro: 2");
    EXPECT_EQ(ui::App().HelpFile(), "QUORVAL.HLP");
    EXPECT_EQ(janela.Left(), (ui::Screen().Width() - janela.Width()) / 2);

    // The date list holds 32 days: today and the 31 after it.
    ASSERT_EQ(janela.Combo1.ListCount(), 32);
    EXPECT_EQ(janela.Combo1.List(0), "10/12/2026");
    EXPECT_EQ(janela.Combo1.List(31), "10/01/2027");
    EXPECT_EQ(&ui::App().Window<frmAgenda>(), &janela);
}

TEST_F(AgendaWindowTest, TheFindRunsFromTheEighthCharacterAndLandsOnTheDayOrTheNext) {
    frmAgenda& janela = Abre();
    janela.Data1.Recordset().MoveFirst();
    // Seven characters do not start a find, so the window stays on the first row.
    janela.TxtLocalizar.SetText("15/12/2");
    EXPECT_EQ(janela.Compromisso.Text(), "REVISÃO");
    Localiza(janela, "15/12/2026");
    EXPECT_EQ(janela.Compromisso.Text(), "Vacina");
    EXPECT_EQ(janela.Label2.Caption(), "Terça Feira");

    // After the last day: back to the first row.
    Localiza(janela, "16/12/2026");
    EXPECT_EQ(janela.Compromisso.Text(), "REVISÃO");
    // The find leaves the default mouse pointer in place.
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
}

TEST_F(AgendaWindowTest, AFindTextThatIsNoDateFallsBackToToday) {
    frmAgenda& janela = Abre();
    janela.Data1.Recordset().MoveFirst();
    dialogs.ExpectMessage("A data não é valida").WithTitle("Quorval").WithStyle(ui::vbOKOnly);
    // An unreadable date shows the message, puts today back into the box and lands on the next day
    // that has appointments.
    janela.TxtLocalizar.SetText("99/99/99");
    EXPECT_EQ(janela.TxtLocalizar.Text(), "10/12/2026");
    EXPECT_EQ(janela.Compromisso.Text(), "SABADO");
}

TEST_F(AgendaWindowTest, SavingADayThatIsTakenAddsTheTextToThatDay) {
    frmAgenda& janela = Abre();
    janela.cmdAdd.UserClick();
    janela.Combo1.SetText("15/12/2026");
    Digita(janela.Compromisso, "Cirurgia");
    dialogs.ExpectMessage("Já existe registro de compromissos para esta data")
        .WithTitle("Quorval")
        .WithStyle(ui::vbOKOnly);
    dialogs.ExpectMessage("Adicionado texto para o registro já existente").WithTitle("Quorval").WithStyle(ui::vbOKOnly);
    // Saving to a date that already has a row reports it twice and appends the text after a blank
    // line instead of adding a row.
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(janela.Compromisso.Text(), "Vacina\r\n\r\nCirurgia");
    EXPECT_EQ(Dias(), (std::vector<std::string>{"01/12/2026|REVISÃO", "12/12/2026|SABADO",
                                                "15/12/2026|Vacina\r\n\r\nCirurgia"}));
}

TEST_F(AgendaWindowTest, ANewDaySavedStaysOnScreenAndAnEmptyDayIsTheEmptyDateMark) {
    frmAgenda& janela = Abre();
    janela.cmdAdd.UserClick();
    janela.Combo1.SetText("20/12/2026");
    Digita(janela.Compromisso, "D'ÁVILA >  Fone: 1: V10 (REX)");
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(janela.Combo1.Text(), "20/12/2026");
    EXPECT_EQ(janela.Label2.Caption(), "Domingo");

    janela.cmdAdd.UserClick();
    janela.Combo1.SetText("");
    Digita(janela.Compromisso, "SEM DATA");
    janela.cmdUpdate.UserClick();
    // A blank date is saved as 11/11/1111, while 20/12/2026 stays selected with its weekday,
    // Sunday.
    EXPECT_EQ(janela.Combo1.Text(), "11/11/1111");
    EXPECT_EQ(Dias(), (std::vector<std::string>{"11/11/1111|SEM DATA", "01/12/2026|REVISÃO", "12/12/2026|SABADO",
                                                "15/12/2026|Vacina", "20/12/2026|D'ÁVILA >  Fone: 1: V10 (REX)"}));
}

TEST_F(AgendaWindowTest, ClosingSavesTheDay) {
    frmAgenda& janela = Abre();
    Digita(janela.Compromisso, "SABADO E DOMINGO");
    // Closing writes the edited text to the current row and unloads the window.
    janela.cmdClose.UserClick();
    EXPECT_FALSE(janela.IsLoaded());
    EXPECT_EQ(Dias()[1], "12/12/2026|SABADO E DOMINGO");
}

TEST_F(AgendaWindowTest, DeletingNamesTheDayAndKeepsTheLastRow) {
    frmAgenda& janela = Abre();
    dialogs.ExpectMessage("Excluir o registro de 12/12/2026 09:00:00?", ui::vbYes)
        .WithTitle("Confirmação para exclusão");
    dialogs.ExpectMessage("Excluido Registro");
    janela.cmdDelete.UserClick();
    EXPECT_EQ(janela.Compromisso.Text(), "REVISÃO");
    // Removes the other rows behind the window's back, and cmdRefresh makes it read them again.
    Insere("DELETE FROM AGENDA WHERE COMPROMISSOS <> ?", {"REVISÃO"});
    janela.cmdRefresh.UserClick();
    dialogs.ExpectMessage("Excluir o registro de 01/12/2026?", ui::vbYes);
    dialogs.ExpectMessage("Necessário ter no mínimo 1 registro");
    // With one row left, a confirmed delete is refused and the row stays.
    janela.cmdDelete.UserClick();
    EXPECT_EQ(Dias(), std::vector<std::string>{"01/12/2026|REVISÃO"});
}

TEST_F(AgendaWindowTest, AnAppointmentBookedElsewhereShowsAfterAtualizar) {
    frmAgenda& janela = Abre();
    dialogs.ExpectMessage("Gravado compromisso");
    registers::Agendar("TOSA (MEL)", "15/12/2026");
    janela.cmdRefresh.UserClick();
    Localiza(janela, "15/12/2026");
    // Text booked through registers::Agendar is joined with a single line break, unlike the blank
    // line the window's own save uses.
    EXPECT_EQ(janela.Compromisso.Text(), "Vacina\r\nTOSA (MEL)");
}

TEST_F(AgendaWindowTest, TheTabsShowTheDayPageOrTheGrid) {
    frmAgenda& janela = Abre();
    EXPECT_TRUE(janela.Frame1[0].Visible());
    EXPECT_FALSE(janela.Frame1[1].Visible());
    // Tab 2 hides the day page and shows the grid, one line per stored row; tab 1 brings the page
    // back.
    janela.TabStrip1.UserSelectTab(2);
    EXPECT_FALSE(janela.Frame1[0].Visible());
    EXPECT_TRUE(janela.Frame1[1].Visible());
    ASSERT_EQ(janela.DBGrid1.RowCount(), 3);
    EXPECT_EQ(janela.DBGrid1.Text(2, 1), "Vacina");
    janela.TabStrip1.UserSelectTab(1);
    EXPECT_TRUE(janela.Frame1[0].Visible());
}

}  // namespace
