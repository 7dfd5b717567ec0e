/*
 * Drives the client record window through the test fixture and checks what the user would see.
 * This covers the layout and lists filled on opening, the paper box tied to the current printer,
 * and the tab strip's show-and-hide rule. It also checks the defaults written when rows are stored
 * and how refusals from the database keep the edit in place. Each test opens a fresh window with
 * Open(). Expected dialogs are queued on the fixture's dialogs before the action that raises them.
 */
#include <filesystem>

#include "platform/db/engine_errors.h"
#include "platform/fs/paths.h"
#include "platform/ui/application.h"
#include "platform/vb/errors.h"
#include "record_fixture.h"

namespace {

using clientrecord::frmTelaClieData1;

// Copies a list control's entries in order, from index 0 to ListCount() - 1, so a whole list can
// be compared in one expectation.
std::vector<std::string> Items(const ui::ListControl& list) {
    std::vector<std::string> items;
    for (int index = 0; index < list.ListCount(); ++index) items.push_back(list.List(index));
    return items;
}

// Collects the Visible flag of each frame in Frame1 in index order; the window has nine of them.
std::vector<bool> VisibleFrames(const frmTelaClieData1& window) {
    std::vector<bool> visible;
    for (const ui::Frame& frame : window.Frame1) visible.push_back(frame.Visible());
    return visible;
}

using RecordWindowTest = RecordTest;

TEST_F(RecordWindowTest, OpensOnTheFirstOwnerWithHisAnimalsAndTheListsFilled) {
    frmTelaClieData1& window = Open();
    EXPECT_EQ(window.Caption(), "Clientes");
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    // A client area of 9330 × 4350 inside the border, the caption and the menu bar.
    EXPECT_EQ(window.Width(), 9330 + 90);
    EXPECT_EQ(window.Height(), 4350 + 90 + 285 + 300);
    EXPECT_EQ(window.Left(), (ui::Screen().Width() - window.Width()) / 2);
    EXPECT_EQ(window.BorderStyle(), ui::BorderStyle::FixedSingle);
    EXPECT_FALSE(window.MinButton());
    EXPECT_FALSE(window.MaxButton());
    EXPECT_EQ(window.Data1.Caption(), "C:\\QUORVAL.MDB - Proprietários >> Registro Nº: 1 / 4");
    EXPECT_EQ(window.TxtNome.Text(), "ANA D'ÁVILA");
    EXPECT_EQ(window.Data2.Caption(), "REX (1:2)");
    EXPECT_EQ(window.LabelNomeAnimal.Caption(), "REX");
    EXPECT_EQ(window.LabelNome[3].Caption(), "ANA D'ÁVILA");
    EXPECT_EQ(window.DBGrid1.RowCount(), 4);
    EXPECT_EQ(window.DBGrid2.Text(1, 1), "TOTO");
    // Only the first of the nine frames shows on opening, and the search panel stays hidden.
    EXPECT_EQ(VisibleFrames(window), (std::vector<bool>{true, false, false, false, false, false, false, false, false}));
    EXPECT_FALSE(window.FrameLocalizar.Visible());

    // The veterinarians as 25-character upper-case entries: padded, or cut.
    EXPECT_EQ(Items(window.ComboVet), (std::vector<std::string>{"DRA. HELENA PRADO        ",
                                                                "DR. OTÁVIO MENDES DE ALBU", std::string(25, ' ')}));
    EXPECT_EQ(Items(window.ComboUltVac), (std::vector<std::string>{"XXXX"}));
    EXPECT_EQ(Items(window.ComboProxVac2), (std::vector<std::string>{"XXXX"}));
    EXPECT_EQ(Items(window.ComboConvenio), (std::vector<std::string>{"Convênio 1"}));
    EXPECT_EQ(window.ComboTosador.Text(), "Tosador 1");
    EXPECT_EQ(Items(window.ComboItem), (std::vector<std::string>{"ITEM 1"}));
    EXPECT_EQ(Items(window.ComboFoto),
              (std::vector<std::string>{"FoxPaulistinhaFt.bmp", "LogotipoMenorFt.bmp", "Poodle1Ft.bmp"}));
    EXPECT_EQ(window.Combo1.Text(), "A4");
    EXPECT_EQ(window.ComboPesquisa.ListCount(), 23);
    EXPECT_EQ(window.ComboPesquisa.Text(), "Proprietário");
    EXPECT_EQ(window.HelpContextID(), 4);
    EXPECT_EQ(app.HelpFile(), "QUORVAL.HLP");

    // The toolbar holds 17 buttons, counted from 1. Button 9 is a separator, and button 17 is a
    // 1500-wide placeholder rather than a clickable button.
    ASSERT_EQ(window.Toolbar1.Count(), 17);
    EXPECT_EQ(window.Toolbar1.Buttons(2).Key(), "localizar");
    EXPECT_EQ(window.Toolbar1.Buttons(2).ToolTipText(), "Localizar registro");
    EXPECT_EQ(window.Toolbar1.Buttons(9).Style(), ui::ButtonStyle::Separator);
    EXPECT_EQ(window.Toolbar1.Buttons(17).Style(), ui::ButtonStyle::Placeholder);
    EXPECT_EQ(window.Toolbar1.Buttons(17).Width(), 1500);
    EXPECT_EQ(window.TabStrip1.Tabs(5).Caption(), "Hotel");
    EXPECT_EQ(window.TabStrip1.Tabs(5).Image(), "hotel");
    EXPECT_EQ(window.TabStrip1.Tabs(9).Image(), "restaurar");
}

TEST_F(RecordWindowTest, AMissingToolbarPictureEndsTheLoadThereAndTheWindowStillOpens) {
    // Deleting one toolbar picture makes the load fail with error 53. The tosador box filled
    // before that point keeps its text, and the first owner is still shown. The toolbar, tab
    // images, photo list and paper box are all left empty.
    std::filesystem::remove(root.ProgramFolder() / "BMP" / "novoprop.bmp");
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(53)).WithTitle("Rotina Form_Load").WithStyle(ui::vbCritical);
    frmTelaClieData1& window = Open();
    EXPECT_EQ(window.ComboTosador.Text(), "Tosador 1");
    EXPECT_EQ(window.Toolbar1.Count(), 0);
    EXPECT_EQ(window.TabStrip1.Tabs(1).Image(), "");
    EXPECT_EQ(window.ComboFoto.ListCount(), 0);
    EXPECT_EQ(window.Combo1.ListIndex(), -1);
    EXPECT_EQ(window.TxtNome.Text(), "ANA D'ÁVILA");
}

TEST_F(RecordWindowTest, ThePaperBoxFollowsThePrinter) {
    struct Case {
        int paperSize;
        bool installed;
        int listIndex;
    };
    // Each case pairs the printer's paper size and whether it is installed with the paper box
    // index expected. Paper 9 selects entry 1, 257 selects entry 3 and 1 selects entry 0. Size 5,
    // or any size on a printer that is not installed, leaves no entry selected.
    for (const Case& test :
         {Case{9, true, 1}, Case{257, true, 3}, Case{1, true, 0}, Case{5, true, -1}, Case{9, false, -1}}) {
        print::RecordingPrinter other({.installed = test.installed, .paperSize = test.paperSize});
        print::CurrentPrinterScope useOther(other);
        frmTelaClieData1& window = Open();
        EXPECT_EQ(window.Combo1.ListIndex(), test.listIndex) << test.paperSize;
        // Unloading and releasing the window lets the next Open() build a new one under the next
        // case's printer.
        window.Unload();
        app.ReleaseClosedWindows();
    }
}

TEST_F(RecordWindowTest, ChoosingAPaperSetsThePrinter) {
    frmTelaClieData1& window = Open();
    // Entry 2 of the paper box sets paper size 11 on the printer and restores the arrow pointer
    // afterwards.
    window.Combo1.UserSelect(2);
    EXPECT_EQ(printer.PaperSize(), 11);
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbArrow);
}

TEST_F(RecordWindowTest, APaperThePrinterRefusesFallsBackToA4Once) {
    print::RecordingPrinter absent = print::RecordingPrinter::NotInstalled();
    print::CurrentPrinterScope useAbsent(absent);
    frmTelaClieData1& window = Open();
    ASSERT_EQ(window.Combo1.ListIndex(), -1);
    // With no printer installed, both the chosen paper and the A4 fallback are refused with error
    // 484. Two messages come, the first in critical style, and then the box shows A4 with no
    // further attempt.
    const std::string refused = "Aviso: " + vb::ErrorDescription(484);
    dialogs.ExpectMessage(refused).WithTitle("Rotina Combo1_Click").WithStyle(ui::vbCritical);
    dialogs.ExpectMessage(refused).WithTitle("Rotina Combo1_Click");
    window.Combo1.UserSelect(2);
    EXPECT_EQ(window.Combo1.Text(), "A4");
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbArrow);
}

TEST_F(RecordWindowTest, AnimalCaptionsAndTheTabRule) {
    frmTelaClieData1& window = Open();
    // Moving to REX's sibling puts TOTO's position, 2 of 2, in the animals' caption.
    window.Data2.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(window.Data2.Caption(), "TOTO (2:2)");

    window.TabStrip1.UserSelectTab(5);  // Hotel
    EXPECT_TRUE(window.Frame1[5].Visible());
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(window.TxtNome.Text(), "BIA");
    // BIA has one animal, so its caption carries no position; CAIO has none, so the caption reads
    // "0:0".
    EXPECT_EQ(window.Data2.Caption(), "MIMI");
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(window.TxtNome.Text(), "CAIO");
    EXPECT_EQ(window.Data2.Caption(), "0:0");
    EXPECT_TRUE(window.Frame1[5].Visible());  // a move leaves the frame as it was
    // Choosing the tab that is already open hides every frame, so a second click closes it again.
    window.TabStrip1.UserSelectTab(5);
    EXPECT_EQ(VisibleFrames(window), std::vector<bool>(9, false));
    window.TabStrip1.UserSelectTab(8);
    EXPECT_TRUE(window.Frame1[8].Visible());
    window.TabStrip1.UserSelectTab(5);
    window.Data1.UserMove(ui::vbDataActionMoveFirst);
    EXPECT_TRUE(window.Frame1[5].Visible());
}

TEST_F(RecordWindowTest, TheAnimalTabStartsANewAnimalForAnOwnerWithoutOne) {
    frmTelaClieData1& window = Open();
    window.Data1.UserMove(ui::vbDataActionMoveLast);      // CLIENTE 1, no animals
    window.Data1.UserMove(ui::vbDataActionMovePrevious);  // CAIO
    ASSERT_EQ(window.TxtNome.Text(), "CAIO");
    // For an owner with no animal, the animal tab asks for a name. It stores the name in capitals,
    // linked by CODPROP to that owner's counter.
    dialogs.ExpectInput("Nome do animal:", "bidu").WithTitle("Cadastrar novo animal para CAIO");
    window.TabStrip1.UserSelectTab(2);
    EXPECT_TRUE(window.Frame1[2].Visible());
    EXPECT_EQ(window.TxtAnimal.Text(), "BIDU");
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"BIDU"}, "CODPROP"), vb::Variant(OwnerCounter("CAIO")));
}

TEST_F(RecordWindowTest, DefaultsAreWrittenWhenTheRowsAreStored) {
    frmTelaClieData1& window = Open();
    // The identification shown is REX's counter followed by ".26", the same rule as
    // IdentificacaoPadrao.
    const long rex = vb::CLng(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "CONTADOR"));
    EXPECT_EQ(window.txtIdentificacao.Text(), std::to_string(rex) + ".26");
    // "11/11/1111" is the date shown for a next vaccination that has none, and "12/12/2026" is the
    // fixture's current date.
    EXPECT_EQ(window.ComboDataProxVac.Text(), "11/11/1111");
    EXPECT_EQ(window.txtUltAlt.Text(), "12/12/2026");
    window.ComboRaca.SetText("PASTOR ALEMÃO CAPA PRETA");
    window.ComboDataProxVac2.SetText("2 semanas");
    window.txtIdentificacao.SetText("   ");  // blanks are an identification
    window.MenuSalvar.Choose();
    // The breed is cut to its first 15 characters. The second vaccination text "2 semanas", which
    // is not a date, is stored as "11/11/1111". Three blanks are stored as they are.
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "RACA"), vb::Variant("PASTOR ALEMÃO C"));
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "DATAPROXVA"), vb::Variant("11/11/1111"));
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "DATAPROXVA2"), vb::Variant("11/11/1111"));
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "IDENTIFICACAO"), vb::Variant("   "));
    EXPECT_EQ(Stored("CLIENTES", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "ULTALT"),
              vb::Variant(vb::DateSerial(2026, 12, 12)));
    EXPECT_EQ(window.TxtNome.Text(), "ANA D'ÁVILA");
    EXPECT_EQ(window.TxtAnimal.Text(), "REX");
}

TEST_F(RecordWindowTest, ASaveTheDatabaseRefusesIsShownAndTheEditStays) {
    frmTelaClieData1& window = Open();
    window.TxtNome.SetText("BIA");
    // Renaming ANA to an existing owner's name makes the database refuse the save with error 3022.
    // The message names MenuSalvar_Click, the edit stays on screen and the stored row keeps the
    // old name.
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(3022)).WithTitle("Rotina MenuSalvar_Click");
    window.MenuSalvar.Choose();
    EXPECT_EQ(window.TxtNome.Text(), "BIA");
    EXPECT_EQ(Count("CLIENTES", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}), 1);

    // Closing does not throw the edit away either: the window stays open on it.
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(3022)).WithTitle("Rotina MenuSalvar_Click");
    // Closing saves first, so the same refusal keeps the window loaded. Once the name no longer
    // clashes, closing stores it and unloads.
    window.MenuFechar.Choose();
    EXPECT_TRUE(window.IsLoaded());
    window.TxtNome.SetText("ANA SANT'ANA");
    window.MenuFechar.Choose();
    EXPECT_FALSE(window.IsLoaded());
    EXPECT_EQ(Count("CLIENTES", "NOMECOMPLETO = ?", {"ANA SANT'ANA"}), 1);
}

TEST_F(RecordWindowTest, ArrowsOverARefusedRowShowTheEngineTextAndStay) {
    frmTelaClieData1& window = Open();
    window.TxtNome.SetText("CAIO");
    // Moving on from a refused edit reports the engine's text under Data1_Error and leaves the row
    // and its edit where they were, at position 0.
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(3022)).WithTitle("Rotina Data1_Error");
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(window.TxtNome.Text(), "CAIO");
    EXPECT_EQ(window.Data1.Recordset().AbsolutePosition(), 0);
    window.TxtNome.SetText("ANA D'ÁVILA");
}

TEST_F(RecordWindowTest, ClosingStoresTheEditsOfBothRows) {
    frmTelaClieData1& window = Open();
    window.TxtCidade.SetText("SANTOS");
    window.TxtAnimal.SetText("REXINHO");
    // Toolbar button 16 closes the window after storing the edits of both the owner row and the
    // animal row.
    window.Toolbar1.UserClickButton(16);  // fechar
    EXPECT_FALSE(window.IsLoaded());
    EXPECT_EQ(Stored("CLIENTES", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "CIDADE"), vb::Variant("SANTOS"));
    EXPECT_EQ(Count("ANIMAIS", "NOMEANIMAL = ?", {"REXINHO"}), 1);
}

}  // namespace
