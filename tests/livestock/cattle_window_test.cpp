/*
 * Tests the cattle form frmTelaBovi against a fresh GRADIX.MDB built in the application folder,
 * with the clock fixed at 12/12/2026. The fixture resets the shared module state, points it at
 * that folder and builds the database, whose success message must be queued first. The helpers add
 * rows through a second handle on the same file, count the animals and read combo box items. Tests
 * queue each expected dialog before the action that raises it. They check lists and search,
 * adding, saving, deleting, field checks on leaving a box, the age and birth-date link,
 * double-click cycles and saving on exit.
 */
#include "livestock/cattle_window.h"
#include "livestock/herd_database.h"

#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/paths.h"
#include "platform/ui/ui_fixture.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using livestock::frmTelaBovi;
namespace caixa = livestock::caixa;

const vb::Date kHoje = vb::DateSerial(2026, 12, 12);

class CattleWindowTest : public UiTest {
protected:
    // The module is reset before the folder is set, and the success message is queued before the
    // database is built, because building it shows that message.
    CattleWindowTest() {
        app.SetTitle("Gradix");
        common::ReiniciaModulo();
        common::Modulo().DiretorioBanco = fs::AppPath() + "\\";
        dialogs.ExpectMessage("Arquivos criados com sucesso.");
        livestock::CriarBancoRebanho();
    }
    // Resetting again keeps the module state from leaking into the next test.
    ~CattleWindowTest() override { common::ReiniciaModulo(); }

    static db::Database Banco() { return db::Database::Open(fs::AppPath() + "\\GRADIX.MDB"); }

    // Each row is written through its own handle and committed by Update, so the window opened
    // later reads it.
    static void Add(const char* table, const std::vector<std::pair<const char*, vb::Variant>>& values) {
        db::Database banco = Banco();
        db::Recordset rows = banco.OpenRecordset(table);
        rows.AddNew();
        for (const auto& [field, value] : values) rows[field] = value;
        rows.Update();
    }
    static void AddAnimal(const std::string& dono, const std::string& nome, double numero) {
        Add("Bovinos", {{"NOMEPROPRI", dono},
                        {"FAZENDA", std::string("Boa Vista")},
                        {"NOMEANIMAL", nome},
                        {"Numero", numero},
                        {"RACABOVINO", std::string("GIR")}});
    }
    // Counts by walking the table, because the fresh database already holds one row.
    static int CountAnimals() {
        db::Database banco = Banco();
        db::Recordset rows = banco.OpenRecordset("Bovinos");
        int count = 0;
        for (; !rows.Eof(); rows.MoveNext()) ++count;
        return count;
    }
    static std::vector<std::string> Items(const ui::ComboBox& lista) {
        std::vector<std::string> items;
        for (int i = 0; i < lista.ListCount(); ++i) items.push_back(lista.List(i));
        return items;
    }

    frmTelaBovi& Open() {
        auto& janela = app.Window<frmTelaBovi>();
        janela.Show();
        return janela;
    }

    // The clock is fixed at kHoje, so ages and double-click dates match the rules test.
    vb::ScopedClock clock{kHoje};
};

TEST_F(CattleWindowTest, FreshDatabaseOpensOnABlankAnimalWithEmptyLists) {
    auto& janela = Open();
    // The spaces pad the caption so the help hint stands apart from the title.
    EXPECT_EQ(janela.Caption(), "Bovinos                                      F1 - Ajuda");
    EXPECT_EQ(app.HelpFile(), "GRADIX.HLP");
    EXPECT_EQ(janela.ComboProprietario.ListCount(), 0);
    EXPECT_EQ(janela.ComboFazenda.ListCount(), 0);
    EXPECT_EQ(janela.ComboLocalizar.ListCount(), 0);
    EXPECT_EQ(janela.txtFields[caixa::NomeAnimal].Text(), "");
    // The fresh database holds one blank animal, shown as record 1.
    EXPECT_EQ(janela.Data1.Caption(), "Registro: 1");
    EXPECT_TRUE(janela.FrameTab[1].Visible());
    EXPECT_FALSE(janela.FrameTab[2].Visible());
    // Selecting tab 4 hides the first frame and shows the fourth, one frame at a time.
    janela.TabStrip1.UserSelectTab(4);
    EXPECT_FALSE(janela.FrameTab[1].Visible());
    EXPECT_TRUE(janela.FrameTab[4].Visible());
}

TEST_F(CattleWindowTest, ListsOfOwnersAndFarmsAndTheSearchByOption) {
    Add("Proprietarios", {{"NOMEPROPRI", std::string("D'ÁVILA")}});
    Add("Proprietarios", {{"NOMEPROPRI", std::string("SILVA")}});
    Add("Fazendas", {{"NOMEPROPRI", std::string("SILVA")}, {"FAZENDA", std::string("BOA VISTA")}});
    AddAnimal("SILVA", "MIMOSA", 7);
    AddAnimal("D'ÁVILA", "ESTRELA", 1234);
    AddAnimal("SILVA", "BONECA", 120);
    auto& janela = Open();
    // Owners and farms come sorted from their own tables. The search list starts on owners.
    EXPECT_THAT(Items(janela.ComboProprietario), testing::ElementsAre("D'ÁVILA", "SILVA"));
    EXPECT_THAT(Items(janela.ComboFazenda), testing::ElementsAre("BOA VISTA"));
    EXPECT_THAT(Items(janela.ComboLocalizar), testing::ElementsAre("D'ÁVILA", "SILVA"));

    // The typed prefix is matched whatever its case, with the apostrophe and accent kept.
    janela.ComboLocalizar.SetText("d'á");
    EXPECT_EQ(janela.txtFields[caixa::NomeAnimal].Text(), "ESTRELA");

    janela.OpcaoNumero.SetValue(true);
    janela.ComboLocalizar.SetText("12");
    // "12" lands on ESTRELA (1234), not BONECA (120).
    EXPECT_EQ(janela.txtFields[caixa::NomeAnimal].Text(), "ESTRELA");
    janela.ComboLocalizar.SetText("120");
    EXPECT_EQ(janela.txtFields[caixa::NomeAnimal].Text(), "BONECA");
    janela.ComboLocalizar.SetText("999");
    // A number with no match leaves the current animal on screen.
    EXPECT_EQ(janela.txtFields[caixa::NomeAnimal].Text(), "BONECA");

    janela.OpcaoFazenda.SetValue(true);
    EXPECT_THAT(Items(janela.ComboLocalizar), testing::ElementsAre("BOA VISTA"));
}

TEST_F(CattleWindowTest, NewAnimalKeepsOwnerFarmAndBreedAndIsSaved) {
    AddAnimal("SILVA", "MIMOSA", 7);
    auto& janela = Open();
    janela.Data1.Recordset().MoveLast();
    // A new animal copies the owner, farm and breed of the row shown. The name typed is put in
    // capitals.
    janela.cmdAdd.UserClick();
    EXPECT_EQ(janela.ComboProprietario.Text(), "SILVA");
    EXPECT_EQ(janela.ComboFazenda.Text(), "Boa Vista");
    EXPECT_EQ(janela.ComboRaca.Text(), "GIR");
    EXPECT_EQ(janela.txtFields[caixa::NomeAnimal].Text(), "");
    janela.UserFocus(janela.txtFields[caixa::NomeAnimal]);
    janela.TypeText("faceira");
    EXPECT_EQ(janela.txtFields[caixa::NomeAnimal].Text(), "FACEIRA");
    janela.cmdUpdate.UserClick();
    // The blank row, MIMOSA and FACEIRA make three.
    EXPECT_EQ(CountAnimals(), 3);
    EXPECT_EQ(janela.txtFields[caixa::NomeAnimal].Text(), "FACEIRA");
}

TEST_F(CattleWindowTest, RefusedSaveIsShownAndTheEditStays) {
    AddAnimal("SILVA", "MIMOSA", 7);
    auto& janela = Open();
    janela.Data1.Recordset().MoveLast();
    janela.txtFields[caixa::Numero].SetText("DOZE");
    dialogs.ExpectMessage("Aviso: Erro de conversão de tipo de dados.")
        .WithTitle("Rotina cmdUpdate_Click")
        .WithStyle(ui::vbCritical);
    janela.cmdUpdate.UserClick();
    // A refused save keeps the typed text on screen, and the stored number stays 7.
    EXPECT_EQ(janela.txtFields[caixa::Numero].Text(), "DOZE");
    db::Database banco = Banco();
    db::Recordset rows = banco.OpenRecordset("Bovinos");
    rows.MoveLast();
    EXPECT_EQ(rows.Value("Numero"), vb::Variant(7.0));
}

TEST_F(CattleWindowTest, DeleteNeedsASecondRowAndAsksFirst) {
    {
        auto& janela = Open();
        // With only the blank row, deleting is refused with a message and nothing is removed.
        dialogs.ExpectMessage("Necessário ter no mínimo 1 registro").WithTitle("Gradix").WithStyle(ui::vbOKOnly);
        janela.cmdDelete.UserClick();
        EXPECT_EQ(CountAnimals(), 1);
        // Unloading lets the next Open build a new window that reads MIMOSA.
        janela.Unload();
    }
    AddAnimal("SILVA", "MIMOSA", 7);
    auto& janela = Open();
    janela.Data1.Recordset().MoveLast();
    // "No" is the default button, and answering it keeps both rows.
    dialogs.ExpectMessage("Excluir o registro?", ui::vbNo)
        .WithTitle("Exclusão de registro")
        .WithStyle(ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
    janela.cmdDelete.UserClick();
    EXPECT_EQ(CountAnimals(), 2);
    dialogs.ExpectMessage("Excluir o registro?", ui::vbYes);
    janela.cmdDelete.UserClick();
    EXPECT_EQ(CountAnimals(), 1);
    EXPECT_EQ(janela.Data1.Caption(), "Registro: 1");
}

TEST_F(CattleWindowTest, BreedCutAndDatesCheckedWhenLeft) {
    auto& janela = Open();
    janela.ComboRaca.SetListIndex(4);
    janela.ComboRaca.LostFocus();
    // Leaving the breed box cuts the chosen breed to 15 characters.
    EXPECT_EQ(janela.ComboRaca.Text(), "DINAMARQUESA VE");

    janela.txtFields[caixa::DataParto].SetText("31/02/2026");
    dialogs.ExpectMessage("A data 31/02/2026 não é válida").WithTitle("Gradix").WithStyle(ui::vbOKOnly);
    janela.txtFields[caixa::DataParto].LostFocus();
    janela.txtFields[caixa::DataParto].SetText("");
    // An empty date is accepted with no message.
    janela.txtFields[caixa::DataParto].LostFocus();
}

TEST_F(CattleWindowTest, AgeFollowsTheBirthDateAndSetsIt) {
    auto& janela = Open();
    ui::TextBox& nascimento = janela.txtFields[caixa::Nascimento];
    nascimento.SetText(vb::ShortDate(vb::DateAdd("d", -548, kHoje)));
    nascimento.LostFocus();
    EXPECT_EQ(janela.txtIdade.Text(), "1,5");
    // Index 2 of Combotempo shows the age in days and index 0 in years.
    janela.Combotempo.SetListIndex(2);
    EXPECT_EQ(janela.txtIdade.Text(), "548");
    janela.Combotempo.SetListIndex(0);

    janela.txtIdade.SetText("2");
    // Changing the age asks for confirmation, and "yes" moves the birth date back 2 × 365 = 730
    // days.
    dialogs.ExpectMessage("Confirma alteração?", ui::vbYes).WithTitle("Data de Nascimento").WithStyle(ui::vbYesNo);
    janela.txtIdade.LostFocus();
    EXPECT_EQ(nascimento.Text(), vb::ShortDate(vb::DateAdd("d", -730, kHoje)));

    janela.txtIdade.SetText("0,5");
    // "0,5" does not count as a typed age, so no question is asked.
    janela.txtIdade.LostFocus();

    nascimento.SetText("11/11/1111");
    janela.txtIdade.SetText("10");
    janela.Combotempo.SetListIndex(2);
    // Changing the unit rewrites the age box, so the age is typed again after the switch.
    janela.txtIdade.SetText("10");
    janela.txtIdade.LostFocus();
    EXPECT_EQ(nascimento.Text(), vb::ShortDate(vb::DateAdd("d", -10, kHoje)));
}

TEST_F(CattleWindowTest, CheckBoxesShowTheirBoxesAndDoubleClicksCycle) {
    auto& janela = Open();
    EXPECT_FALSE(janela.txtFields[caixa::DataDiagnostico].Visible());
    // Check2 shows the diagnosis and calving boxes but not the bull box.
    janela.Check2.UserClick();
    EXPECT_TRUE(janela.txtFields[caixa::DataDiagnostico].Visible());
    EXPECT_TRUE(janela.txtFields[caixa::PartoProvavel].Visible());
    EXPECT_FALSE(janela.txtFields[caixa::Touro].Visible());

    janela.txtFields[caixa::ResultadoBrucelose].UserDblClick();
    EXPECT_EQ(janela.txtFields[caixa::ResultadoBrucelose].Text(), " : ");
    janela.txtFields[caixa::DataCobertura].UserDblClick();
    EXPECT_EQ(janela.txtFields[caixa::DataCobertura].Text(), "12/12/2026");
    janela.txtFields[caixa::PartoProvavel].UserDblClick();
    // 275 days after the covering date set just before.
    EXPECT_EQ(janela.txtFields[caixa::PartoProvavel].Text(), "13/09/2027");
}

TEST_F(CattleWindowTest, SairSavesTheAnimalThenClosesUnlessTheSaveIsRefused) {
    AddAnimal("SILVA", "MIMOSA", 7);
    auto& janela = Open();
    janela.Data1.Recordset().MoveLast();
    janela.txtFields[caixa::Numero].SetText("DOZE");
    // Exiting saves first. A refused save shows its error and keeps the window open.
    dialogs.ExpectMessage("Aviso: Erro de conversão de tipo de dados.").WithTitle("Rotina MenuSair_Click");
    janela.MenuSair.Choose();
    EXPECT_TRUE(janela.Visible());

    janela.txtFields[caixa::Numero].SetText("8");
    janela.MenuSair.Choose();
    // With a valid number the save goes through and the window unloads.
    EXPECT_FALSE(janela.IsLoaded());
    db::Database banco = Banco();
    db::Recordset rows = banco.OpenRecordset("Bovinos");
    rows.MoveLast();
    EXPECT_EQ(rows.Value("Numero"), vb::Variant(8.0));
}

}  // namespace
