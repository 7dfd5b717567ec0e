/*
 * Tests the animal tab of the client record window. The first two tests call the plain rules
 * directly: species cycling, sex toggling, building a birth date, and converting between days and
 * a shown age. The rest open the window through the fixture, select tab 2 and drive focus, typing,
 * clicks and menu choices. Message boxes are queued on `dialogs` before the action that raises
 * them. Results are read back from the boxes, from the breed list and from the stored columns.
 */
#include "clientrecord/record/record_rules.h"
#include "record_fixture.h"

namespace {

using clientrecord::frmTelaClieData1;

TEST(AnimalRulesTest, SpeciesCycleAndSexToggle) {
    const std::vector<std::string> cycle = {"CANINA", "FELINA", "BOVINA", "EQUINA", "SUINA",
                                            "OVINA",  "CAPRIN", "LEPORI", "PASSAR", "SILVES"};
    std::string species = "CANINA";
    // Ten steps from CANINA walk the whole cycle. `step % size` makes the tenth step, from SILVES,
    // expect CANINA again, so the cycle is shown to close.
    for (std::size_t step = 1; step <= cycle.size(); ++step) {
        species = clientrecord::ProximaEspecie(species);
        EXPECT_EQ(species, cycle[step % cycle.size()]);
    }
    // Only exact upper-case members of the cycle advance. Lower case, an unknown name and the
    // empty string all restart at CANINA.
    for (const char* other : {"canina", "GATO", ""}) EXPECT_EQ(clientrecord::ProximaEspecie(other), "CANINA");
    EXPECT_EQ(clientrecord::ProximoSexo("F"), "M");
    // Only "F" gives "M". Every other input shown, including empty and lower case, gives "F".
    for (const char* other : {"M", "", "x"}) EXPECT_EQ(clientrecord::ProximoSexo(other), "F");
}

TEST(AnimalRulesTest, BirthDateAndAge) {
    // An empty day and month fall back to day 1 and month 1 of the given year.
    EXPECT_EQ(clientrecord::DataNascimento("", "", "2004"), vb::DateSerial(2004, 1, 1));
    EXPECT_EQ(clientrecord::DataNascimento("05", "03", "2004"), vb::DateSerial(2004, 3, 5));
    // A two-digit year is widened: "20" becomes 2020 but "45" becomes 1945, so the century depends
    // on the digits.
    EXPECT_EQ(clientrecord::DataNascimento("1", "1", "20"), vb::DateSerial(2020, 1, 1));
    EXPECT_EQ(clientrecord::DataNascimento("1", "1", "45"), vb::DateSerial(1945, 1, 1));
    // Impossible dates give an empty result rather than a rolled-over date. 29/2 fails in 2003 but
    // passes in 2004 on the next line.
    for (const auto& [day, month] : {std::pair{"31", "2"}, {"29", "2"}, {"1", "13"}, {"0", "5"}})
        EXPECT_FALSE(clientrecord::DataNascimento(day, month, "2003")) << day << "/" << month;
    EXPECT_TRUE(clientrecord::DataNascimento("29", "2", "2004"));

    struct AgeCase {
        long long days;
        const char* unit;
        const char* shown;
    };
    // Years count 365 days and months 30. For example, 547/365 = 1.498 shows as "1,5", and 45/30 =
    // 1.5 shows as "1,5". Non-day units keep one decimal with a comma, so 730 days gives "2,0".
    // Days show whole, and a negative count passes through unchanged.
    for (const AgeCase& row : {AgeCase{547, "anos", "1,5"},
                               {45, "meses", "1,5"},
                               {45, "dias", "45"},
                               {45, "anos", "0,1"},
                               {730, "anos", "2,0"},
                               {-10, "dias", "-10"}})
        EXPECT_EQ(clientrecord::TextoIdade(row.days, row.unit), row.shown) << row.days << " " << row.unit;
    // A unit outside anos, meses and dias gives no text at all.
    EXPECT_FALSE(clientrecord::TextoIdade(10, "semanas"));

    // 1.5 × 365 = 547.5 comes back as 547, so the fraction is dropped. Likewise 0.1 × 30 = 3 for
    // months.
    EXPECT_EQ(clientrecord::DiasDeIdade("1,5", "anos"), 547);
    EXPECT_EQ(clientrecord::DiasDeIdade("2", "anos"), 730);
    EXPECT_EQ(clientrecord::DiasDeIdade("1,5", "meses"), 45);
    EXPECT_EQ(clientrecord::DiasDeIdade("0,1", "meses"), 3);
    EXPECT_EQ(clientrecord::DiasDeIdade("12", "dias"), 12);
    // Text after a second comma is ignored, so "1,5,7" reads as 1,5.
    EXPECT_EQ(clientrecord::DiasDeIdade("1,5,7", "anos"), 547);
    EXPECT_FALSE(clientrecord::DiasDeIdade("3", "x"));
}

// Before each test, adds four breeds over three species to RACAS. POODLE is stored before BOXER so
// the tests can check the sorting.
class AnimalFieldsTest : public RecordTest {
protected:
    AnimalFieldsTest() {
        db::Database database = db::Database::Open(Database());
        for (const auto& [species, breed] :
             {std::pair{"CANINA", "POODLE"}, {"CANINA", "BOXER"}, {"CAPRIN", "SAANEN"}, {"FELINA", "SIAMES"}})
            database.Execute("INSERT INTO RACAS (ESPECIE, RACA) VALUES (?, ?)", {species, breed});
    }

    // Copies the combo list in display order, so whole lists, order included, can be compared.
    static std::vector<std::string> Items(const ui::ComboBox& box) {
        std::vector<std::string> items;
        for (int index = 0; index < box.ListCount(); ++index) items.push_back(box.List(index));
        return items;
    }
};

TEST_F(AnimalFieldsTest, TheBreedListFollowsTheSpecies) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(2);
    EXPECT_EQ(window.txtEspecie.Text(), "CANINA");
    // The list holds only the shown species' breeds, sorted: BOXER comes first although it was
    // inserted second.
    EXPECT_EQ(Items(window.ComboRaca), (std::vector<std::string>{"BOXER", "POODLE"}));

    window.UserFocus(window.ComboRaca);
    window.TypeText("vira-lata");
    window.UserFocus(window.txtEspecie);
    // The typed breed is upper-cased once focus leaves the box.
    EXPECT_EQ(window.ComboRaca.Text(), "VIRA-LATA");
    window.txtEspecie.SetText("");
    // A partial species matches by prefix: "C" brings in both CANINA and CAPRIN breeds. The breed
    // text already typed is not replaced.
    window.TypeText("c");
    EXPECT_EQ(window.txtEspecie.Text(), "C");
    EXPECT_EQ(Items(window.ComboRaca), (std::vector<std::string>{"BOXER", "POODLE", "SAANEN"}));
    EXPECT_EQ(window.ComboRaca.Text(), "VIRA-LATA");
    // No stored species begins with "CAT", and the list shows the CANINA breeds again. SAANEN
    // drops out.
    window.TypeText("at");
    EXPECT_EQ(Items(window.ComboRaca), (std::vector<std::string>{"BOXER", "POODLE"}));

    // An apostrophe in the species is only text to match.
    window.txtEspecie.SetText("D'A");
    EXPECT_EQ(Items(window.ComboRaca), (std::vector<std::string>{"BOXER", "POODLE"}));

    window.txtEspecie.SetText("FELINA");
    // A double-click advances FELINA to BOVINA. BOVINA has no stored breeds, so the list again
    // shows the CANINA ones.
    window.txtEspecie.UserDblClick();
    EXPECT_EQ(window.txtEspecie.Text(), "BOVINA");
    EXPECT_EQ(Items(window.ComboRaca), (std::vector<std::string>{"BOXER", "POODLE"}));
    window.txtEspecie.SetText("CAPRI");
    // Enter on "CAPRI", which is not a full cycle member, gives CANINA, as `ProximaEspecie` does
    // for unknown text.
    window.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(window.txtEspecie.Text(), "CANINA");
}

// The list is read again at each change of species: breeds another workstation stored or
// removed meanwhile show.
TEST_F(AnimalFieldsTest, TheBreedListShowsBreedsStoredElsewhere) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(2);
    window.txtEspecie.SetText("FELINA");
    // A second connection stores a breed while the window shows another species, so the new row is
    // seen only if the list is reread.
    db::Database::Open(Database()).Execute("INSERT INTO RACAS (ESPECIE, RACA) VALUES ('CANINA', 'BEAGLE')");
    window.txtEspecie.SetText("CANINA");
    EXPECT_EQ(Items(window.ComboRaca), (std::vector<std::string>{"BEAGLE", "BOXER", "POODLE"}));

    db::Database::Open(Database()).Execute("DELETE FROM RACAS WHERE RACA = 'BOXER'");
    window.txtEspecie.SetText("FELINA");
    // Leaving CANINA and coming back forces the reread that drops the deleted BOXER.
    window.txtEspecie.SetText("CANINA");
    EXPECT_EQ(Items(window.ComboRaca), (std::vector<std::string>{"BEAGLE", "POODLE"}));
}

TEST_F(AnimalFieldsTest, AgeFromTheBirthDateAndBack) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(2);
    window.UserFocus(window.TextNascDia);
    window.TypeText("28");
    window.UserFocus(window.TextNascMes);
    // The non-digit "a" is refused, leaving "10".
    window.TypeText("1a0");
    EXPECT_EQ(window.TextNascMes.Text(), "10");
    window.UserFocus(window.TextNascAno);
    window.TypeText("2");
    // With only one digit of the year the date is incomplete, so no age is shown yet.
    EXPECT_EQ(window.TextIdade.Text(), "");
    window.TypeText("026");
    // The fixture's today is 45 days after this birth date. That gives 45/365 = "0,1" years, 45/30
    // = "1,5" months and "45" days on the next selections.
    EXPECT_EQ(window.TextIdade.Text(), "0,1");
    // Unit index 0 is anos, 1 is meses and 2 is dias.
    window.ComboTempo.UserSelect(1);
    EXPECT_EQ(window.TextIdade.Text(), "1,5");
    window.ComboTempo.UserSelect(2);
    EXPECT_EQ(window.TextIdade.Text(), "45");

    // Typing into the unit box changes nothing.
    window.UserFocus(window.ComboTempo);
    window.TypeText("anos");
    EXPECT_EQ(window.ComboTempo.Text(), "dias");
    window.ComboTempo.UserSelect(0);

    // The age typed gives a birth date; No keeps the boxes.
    window.UserFocus(window.TextIdade);
    window.TextIdade.SetText("");
    // The trailing letter is refused, leaving "1,5".
    window.TypeText("1,5x");
    EXPECT_EQ(window.TextIdade.Text(), "1,5");
    // The question is raised when focus leaves the age box, so it is queued before the focus move.
    dialogs.ExpectMessage("Confirma alteração?", ui::vbNo).WithTitle("Data de Nascimento").WithStyle(ui::vbYesNo);
    window.UserFocus(window.txtPeso);
    EXPECT_EQ(window.TextNascAno.Text(), "2026");
    window.UserFocus(window.TextIdade);
    dialogs.ExpectMessage("Confirma alteração?", ui::vbYes);
    window.UserFocus(window.txtPeso);
    // Yes turns "1,5" anos into 547 days with `DiasDeIdade`, subtracts them from today and fills
    // the three boxes. The age is then redrawn from that date.
    const vb::Date born = vb::DateAdd("d", -547, vb::Today());
    EXPECT_EQ(window.TextNascDia.Text(), std::to_string(vb::Day(born)));
    EXPECT_EQ(window.TextNascMes.Text(), std::to_string(vb::Month(born)));
    EXPECT_EQ(window.TextNascAno.Text(), "2025");
    EXPECT_EQ(window.TextIdade.Text(), "1,5");

    // An empty age asks nothing.
    window.UserFocus(window.TextIdade);
    window.TextIdade.SetText("");
    window.UserFocus(window.txtPeso);

    // A day that the month does not have empties the date.
    window.TextNascDia.SetText("31");
    window.TextNascMes.SetText("2");
    // The box appears once the year completes the impossible 31/2/2004. After OK all four boxes
    // are emptied, the age included.
    dialogs.ExpectMessage("A data de nascimento não é valida").WithStyle(ui::vbOKOnly);
    window.TextNascAno.SetText("2004");
    for (const ui::TextBox* box : {&window.TextNascDia, &window.TextNascMes, &window.TextNascAno, &window.TextIdade})
        EXPECT_EQ(box->Text(), "") << box->Name();
}

TEST_F(AnimalFieldsTest, TheAgeFollowsTheAnimalShownAndIsStoredAsThreeNumbers) {
    {
        db::Database database = db::Database::Open(Database());
        // Only TOTO gets a birth date, so REX, shown first, has an empty age box.
        database.Execute("UPDATE ANIMAIS SET NASCDIA = '1', NASCMES = '1', NASCANO = '2004' WHERE NOMEANIMAL = 'TOTO'");
    }
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(2);
    // The unit chosen on one animal stays for the next. TOTO's age then shows as whole days since
    // 1/1/2004.
    window.ComboTempo.UserSelect(2);
    EXPECT_EQ(window.TxtAnimal.Text(), "REX");
    EXPECT_EQ(window.TextIdade.Text(), "");
    window.Data2.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(window.TxtAnimal.Text(), "TOTO");
    EXPECT_EQ(window.ComboTempo.Text(), "dias");
    EXPECT_EQ(window.TextIdade.Text(), std::to_string(vb::DateDiff("d", vb::DateSerial(2004, 1, 1), vb::Today())));

    window.ComboTempo.UserSelect(0);
    window.UserFocus(window.TextIdade);
    // Two years is 730 days. Confirming rebuilds the birth date, and the age redraws as "2,0".
    window.TextIdade.SetText("2");
    dialogs.ExpectMessage("Confirma alteração?", ui::vbYes);
    window.UserFocus(window.txtPeso);
    EXPECT_EQ(window.TextIdade.Text(), "2,0");
    // After the confirmation focus is on the weight box. The letters are refused and the decimal
    // comma is kept, so "12,5" is stored.
    window.TypeText("12,5kg");
    window.MenuSalvar.Choose();
    // The birth date is saved as three separate text columns, not as a date or an age.
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"TOTO"}, "NASCANO")), "2024");
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"TOTO"}, "NASCMES")), "12");
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"TOTO"}, "NASCDIA")), "12");
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"TOTO"}, "PESO")), "12,5");
}

TEST_F(AnimalFieldsTest, SexBreedAndCoatBoxes) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(2);
    window.txtSexo.SetText("M");
    // A double-click toggles the sex through `ProximoSexo`: M to F and back to M.
    window.txtSexo.UserDblClick();
    EXPECT_EQ(window.txtSexo.Text(), "F");
    window.txtSexo.UserDblClick();
    EXPECT_EQ(window.txtSexo.Text(), "M");
    window.txtSexo.SetText("");
    window.UserFocus(window.txtSexo);
    // Enter on an empty sex box gives F, as `ProximoSexo("")` does.
    window.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(window.txtSexo.Text(), "F");

    // Breed and coat boxes share one rule. Typing is upper-cased and stops at 15 characters:
    // "PASTOR ALEMÃO D" counts Ã as one. A trailing space is removed only when focus leaves.
    for (ui::ComboBox* box : {&window.ComboRaca, &window.ComboPelagem}) {
        window.UserFocus(*box);
        box->SetText("");
        window.TypeText("pastor alemão de pelo");
        EXPECT_EQ(box->Text(), "PASTOR ALEMÃO D") << box->Name();
        window.PressKey(ui::vbKeyBack);
        EXPECT_EQ(box->Text(), "PASTOR ALEMÃO ") << box->Name();
        window.UserFocus(window.txtPeso);
        EXPECT_EQ(box->Text(), "PASTOR ALEMÃO") << box->Name();
    }
    EXPECT_EQ(window.ComboPelagem.List(0), "ABRICÓ");
    // Text set without typing is still trimmed, cut to 15 characters and upper-cased when focus
    // passes through the box.
    window.ComboPelagem.SetText("  sal e pimenta e mais  ");
    window.UserFocus(window.ComboPelagem);
    window.UserFocus(window.txtPeso);
    EXPECT_EQ(window.ComboPelagem.Text(), "SAL E PIMENTA E");
}

TEST_F(AnimalFieldsTest, DeathIsConfirmedAndClearsTheFirstNextVaccine) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(2);
    window.ComboProxVac.SetText("V10");
    window.ComboDataProxVac.SetText("01/02/2027");
    window.ComboProxVac2.SetText("RAIVA");
    window.UserFocus(window.ChkObito);
    // The click only ticks the box. The question, with No as the default button, comes when focus
    // leaves it.
    window.ChkObito.UserClick();
    dialogs.ExpectMessage("REX morreu? ", ui::vbNo)
        .WithTitle("Cadastro do animal")
        .WithStyle(ui::vbYesNo + ui::vbDefaultButton2 + ui::vbQuestion);
    window.UserFocus(window.txtPeso);
    // No unticks the box and leaves the vaccine fields as they were.
    EXPECT_EQ(window.ChkObito.Value(), ui::vbUnchecked);
    EXPECT_EQ(window.ComboProxVac.Text(), "V10");

    window.UserFocus(window.ChkObito);
    window.ChkObito.UserClick();
    dialogs.ExpectMessage("REX morreu? ", ui::vbYes);
    window.UserFocus(window.txtPeso);
    EXPECT_EQ(window.ChkObito.Value(), ui::vbChecked);
    // Yes clears only the first next vaccine and its date; the second vaccine stays.
    EXPECT_EQ(window.ComboProxVac.Text(), "");
    EXPECT_EQ(window.ComboDataProxVac.Text(), "");
    EXPECT_EQ(window.ComboProxVac2.Text(), "RAIVA");
    window.MenuSalvar.Choose();
    EXPECT_TRUE(vb::CBool(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "OBITO")));
    // The cleared next-vaccine date is stored as this fixed value, not as an empty column.
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "DATAPROXVA")), "11/11/1111");

    // Leaving the ticked box again asks again.
    window.UserFocus(window.ChkObito);
    dialogs.ExpectMessage("REX morreu? ", ui::vbNo);
    window.UserFocus(window.txtPeso);
    EXPECT_EQ(window.ChkObito.Value(), ui::vbUnchecked);
}

}  // namespace
