/*
 * Exercises the vaccination and clinical tabs of the record window. It covers date boxes filled
 * from fixed periods, checked when focus leaves and stepped with the arrow keys. It also covers
 * the text record built from the vaccine boxes and the agenda lines booked from them. Agenda reads
 * back what a booking wrote and Stored reads one field of a row, so a test can tell what is
 * written at once from what waits for Salvar. The expected dates show the fixture's day is
 * 12/12/2026.
 */
#include "platform/vb/text.h"
#include "record_fixture.h"

namespace {

using clientrecord::frmTelaClieData1;
using VaccinationTabTest = RecordTest;

// The appointments booked on a day, "" when the day has no row.
std::string Agenda(const vb::Date& day) {
    // Takes the rows from the start of the day up to the start of the next, so a booking at any
    // time of that day is found; only the first row's text is returned.
    db::Database database = db::Database::Open("C:\\QUORVAL.MDB");
    db::Recordset rows = database.OpenRecordset("SELECT * FROM AGENDA WHERE DATA >= ? AND DATA < ?",
                                                db::RecordsetType::Dynaset, {day, vb::DateAdd("d", 1, day)});
    return rows.Eof() ? std::string() : vb::CStr(rows.Value("COMPROMISSOS"));
}

TEST_F(VaccinationTabTest, NextVaccineDatesComeFromTheListAndAvoidSundays) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(4);
    window.UserFocus(window.ComboDataProxVac);
    // The list offers dates a fixed period ahead: the first is 14 days, giving 26/12/2026, and the
    // fourth is six months, giving 12/06/2027.
    window.ComboDataProxVac.UserSelect(0);
    EXPECT_EQ(window.ComboDataProxVac.Text(), "26/12/2026");
    EXPECT_EQ(window.ComboDataProxVac.List(0), "26/12/2026");
    window.ComboDataProxVac.UserSelect(3);
    EXPECT_EQ(window.ComboDataProxVac.Text(), "12/06/2027");

    // A year ahead is a Sunday: the day before when the user accepts, else the Sunday.
    window.ComboDataProxVac.UserSelect(4);
    // Picking the year-ahead entry shows it as listed; nothing is asked yet.
    EXPECT_EQ(window.ComboDataProxVac.Text(), "12/12/2027");
    dialogs.ExpectMessage("Deseja alterá-la para 11/12/2027?", ui::vbYes).WithTitle("12/12/2027 é domingo");
    // The Sunday check runs when focus leaves the box, and Yes moves the date one day back.
    window.UserFocus(window.txtVacinas);
    EXPECT_EQ(window.ComboDataProxVac.Text(), "11/12/2027");
    window.UserFocus(window.ComboDataProxVac2);
    window.ComboDataProxVac2.UserSelect(4);
    // The second next-vaccine box asks the same question, and No keeps the Sunday.
    dialogs.ExpectMessage("Deseja alterá-la para 11/12/2027?", ui::vbNo);
    window.UserFocus(window.txtVacinas);
    EXPECT_EQ(window.ComboDataProxVac2.Text(), "12/12/2027");

    // Letters are refused; an empty date is the empty-date mark.
    window.UserFocus(window.ComboDataProxVac);
    window.ComboDataProxVac.SetText("");
    // Letters typed into a date box are dropped as they arrive, so the box stays empty.
    window.TypeText("ab");
    EXPECT_EQ(window.ComboDataProxVac.Text(), "");
    // Leaving the next-vaccine box empty shows the invalid-date message and puts 11/11/1111 in it.
    dialogs.ExpectMessage("A data da próxima vacina não é valida").WithStyle(ui::vbOKOnly);
    window.UserFocus(window.txtVacinas);
    EXPECT_EQ(window.ComboDataProxVac.Text(), "11/11/1111");
}

TEST_F(VaccinationTabTest, LastVaccineDatesStampTheVisitAtOnce) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(4);
    window.ComboUltVac.SetText("V10");
    // The double click puts today's date in the box and writes ULTALT to REX's row straight away.
    window.txtDataUltVac.UserDblClick();
    EXPECT_EQ(window.txtDataUltVac.Text(), "12/12/2026");
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "ULTALT")), "12/12/2026");
    // Only the visit: the edits on screen wait for the save.
    EXPECT_TRUE(vb::IsNull(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "ULTIMAVACI")));

    window.UserFocus(window.txtDataUltVac2);
    // The x is dropped and the rest reads 10/12/2026; Up then adds a day.
    window.TypeText("1x0/12/2026");
    EXPECT_EQ(window.txtDataUltVac2.Text(), "10/12/2026");
    window.PressKey(ui::vbKeyUp);
    EXPECT_EQ(window.txtDataUltVac2.Text(), "11/12/2026");
    EXPECT_EQ(window.txtDataUltVac2.SelStart(), 10);
    // 31 February is no date, so leaving the box shows the message and empties it.
    window.txtDataUltVac2.SetText("31/02/2026");
    dialogs.ExpectMessage("A data da última vacina não é valida");
    window.UserFocus(window.ComboUltVac2);
    EXPECT_EQ(window.txtDataUltVac2.Text(), "");
    window.UserFocus(window.txtDataUltVac2);
    window.UserFocus(window.ComboUltVac2);  // empty is accepted

    // Vaccine names: capitals, at most 15 on leaving.
    window.TypeText(" antirrábica canina ");
    // The name is put in capitals and loses its leading blank; leaving the box cuts it inside the
    // second word.
    window.UserFocus(window.ComboProxVac2);
    EXPECT_EQ(window.ComboUltVac2.Text(), "ANTIRRÁBICA CA");

    // Saving writes the vaccine fields from the screen; ULTALT keeps the date the double click
    // wrote.
    window.MenuSalvar.Choose();
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "ULTIMAVACI")), "V10");
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "ULTALT")), "12/12/2026");
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "DATAULTVAC")), "12/12/2026");
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "ULTIMAVACI2")), "ANTIRRÁBICA CA");
}

TEST_F(VaccinationTabTest, TheVaccinationRecordAndTheAgenda) {
    frmTelaClieData1& window = Open();
    // Blanks around the number stay out of the agenda line.
    window.txtFone.SetText(" (019) 1234-5678  ");
    window.TabStrip1.UserSelectTab(4);
    window.ComboUltVac.SetText("V10");
    window.txtDataUltVac.SetText("12/12/2026");
    window.ComboProxVac.SetText("V10");
    window.ComboDataProxVac.SetText("02/01/2027");
    window.ComboUltVac2.SetText("RAIVA");
    window.txtDataUltVac2.SetText("01/12/2026");
    window.ComboProxVac2.SetText("RAIVA");
    window.ComboDataProxVac2.SetText("01/12/2027");
    // An empty record gets one line per vaccine slot, and the caret goes to its end. Each line is
    // the date and the name, 14 blanks, then Ret. with the next date and name.
    window.txtVacinas.UserDblClick();
    const std::string line1 = "12/12/2026.V10" + std::string(14, ' ') + "Ret.02/01/2027.V10 ";
    const std::string line2 = "01/12/2026.RAIVA" + std::string(14, ' ') + "Ret.01/12/2027.RAIVA ";
    EXPECT_EQ(window.txtVacinas.Text(), line1 + line2);
    EXPECT_EQ(window.txtVacinas.SelStart(), vb::Len(line1 + line2));
    // A record that already has text gains only the return of the vaccine given today: V10 on
    // 12/12/2026, and not RAIVA on 01/12/2026.
    window.txtVacinas.UserDblClick();
    EXPECT_EQ(window.txtVacinas.Text(), line1 + line2 + "Ret.02/01/2027.V10 ");

    dialogs.ExpectMessage("Gravado compromisso");
    window.CmdAgVac1.UserClick();
    // The agenda row is written on the next-vaccine date. Its line holds the owner, the phone
    // without its outer blanks, the vaccine and the animal.
    EXPECT_EQ(Agenda(vb::DateSerial(2027, 1, 2)), "ANA D'ÁVILA >  Fone: (019) 1234-5678: V10 (REX)");
    dialogs.ExpectMessage("Gravado compromisso");
    window.CmdAgVac2.UserClick();
    EXPECT_EQ(Agenda(vb::DateSerial(2027, 12, 1)), "ANA D'ÁVILA >  Fone: (019) 1234-5678: RAIVA (REX)");
    // The empty-date mark books nothing.
    window.ComboDataProxVac2.SetText("11/11/1111");
    // The booking raises a type-mismatch warning titled Rotina Agendar.
    dialogs.ExpectMessage("Aviso: Tipos incompatíveis").WithTitle("Rotina Agendar");
    window.CmdAgVac2.UserClick();
}

TEST_F(VaccinationTabTest, ClinicalNotesAndTheReturnVisit) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(3);
    window.txtClinica.SetText("Otite.");
    // The single click leaves the text alone.
    window.txtClinica.UserClick();
    // The double click adds a line break, today's date, a dot and two blanks, puts the caret at
    // the end and writes ULTALT.
    window.txtClinica.UserDblClick();
    EXPECT_EQ(window.txtClinica.Text(), "Otite.\r\n12/12/2026.  ");
    EXPECT_EQ(window.txtClinica.SelStart(), vb::Len(window.txtClinica.Text()));
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "ULTALT")), "12/12/2026");

    window.UserFocus(window.ComboRetorno);
    // The second return period is ten days: 12/12/2026 gives 22/12/2026.
    window.ComboRetorno.UserSelect(1);
    EXPECT_EQ(window.ComboRetorno.Text(), "22/12/2026");
    window.UserFocus(window.Combo2);
    // Typing goes into capitals and stops at 25 characters; when focus moves on, the first 15 are
    // kept, trailing blank included.
    window.TypeText("retirar pontos amanha cedo");
    EXPECT_EQ(window.Combo2.Text(), "RETIRAR PONTOS AMANHA CED");
    window.UserFocus(window.ComboRetorno);
    EXPECT_EQ(window.Combo2.Text(), "RETIRAR PONTOS ");
    dialogs.ExpectMessage("Gravado compromisso");
    window.ComandoAgComp.UserClick();
    // With the phone box empty, the line still carries Fone: and its colon.
    EXPECT_EQ(Agenda(vb::DateSerial(2026, 12, 22)), "ANA D'ÁVILA >  Fone: : RETIRAR PONTOS  (REX)");

    window.UserFocus(window.ComboRetorno);
    // Month 13 is no date, so leaving the box shows the message and clears it; the empty box then
    // passes.
    window.ComboRetorno.SetText("31/13/2026");
    dialogs.ExpectMessage("A data para retorno não é valida");
    window.UserFocus(window.Combo2);
    EXPECT_EQ(window.ComboRetorno.Text(), "");
    window.UserFocus(window.ComboRetorno);
    window.UserFocus(window.Combo2);  // empty is accepted
}

}  // namespace
