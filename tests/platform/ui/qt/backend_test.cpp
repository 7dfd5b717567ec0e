/*
 * Drives a form of the platform's ui classes through the Qt backend and checks the binding both
 * ways. Model setters must reach the widgets without raising extra events. Input sent to the
 * widgets must pass through the form's handlers (KeyPress, Change, Validate, Click, QueryUnload)
 * before it lands in the model. FichaForm lays the window out in twips and logs every handler into
 * its EventLog. BackendFormTest shows it before each test, and each test drains the log with Take
 * to compare the exact order of events. Message boxes are answered by the fixture's dialogs, each
 * told its expected message before the action that raises it.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <cctype>

#include "platform/ui/buttons.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"
#include "qt_fixture.h"

namespace {

using ::testing::ElementsAre;
using Events = std::vector<std::string>;

// An owner's card as the windows of the system are written: a name box that takes capitals
// only, a species list, a few options, and a save command that asks first.
class FichaForm : public ui::Form {
public:
    FichaForm() : Form("frmFicha") {
        SetCaption("Ficha do proprietário");
        SetBorderStyle(ui::BorderStyle::FixedSingle);
        Move(0, 0, 6000, 4200);
        Label1.SetCaption("&Nome:");
        Label1.Move(120, 180, 900, 255);
        // Places and sizes are in twips, and the backend shows them at 15 twips a pixel, as the
        // geometry checks below trace.
        TxtNome.Move(1080, 120, 3000, 315);
        TxtFone.Move(1080, 540, 1500, 315);
        Frame1.SetCaption("Espécie");
        Frame1.Move(120, 960, 2700, 1455);
        // Combo1 and CheckAtivo are placed relative to Frame1, whose widget becomes their parent:
        // Combo1 at 120, 300 twips lands at 8, 20 pixels inside the frame.
        Combo1.SetContainer(&Frame1);
        Combo1.SetStyle(ui::ComboStyle::DropdownList);
        Combo1.Move(120, 300, 2400, 315);
        for (const char* species : {"Canina", "Felina", "Equina"}) Combo1.AddItem(species);
        CheckAtivo.SetContainer(&Frame1);
        CheckAtivo.SetCaption("&Ativo");
        CheckAtivo.Move(120, 840, 1200, 255);
        List1.Move(3000, 960, 1500, 1455);
        for (const char* town : {"Campinas", "Jundiaí", "Sorocaba"}) List1.AddItem(town);
        CmdSalvar.SetCaption("&Salvar");
        // As the default button CmdSalvar is what Return reaches in the save test.
        CmdSalvar.SetDefault(true);
        CmdSalvar.Move(4680, 120, 1095, 375);
        CmdFechar.SetCaption("&Fechar");
        CmdFechar.SetCancel(true);
        CmdFechar.Move(4680, 600, 1095, 375);

        // The handler rewrites the key through its reference. A digit becomes 0, which drops it
        // before it reaches the box, and any other key below 128 is upper-cased, so "r2x" leaves
        // "RX". Keys of 128 and above pass unchanged, which keeps accented letters as typed.
        TxtNome.KeyPress = [this](int& key) {
            log.Add("KeyPress:" + std::string(1, static_cast<char>(key)));
            if (std::isdigit(key))
                key = 0;
            else if (key < 128)
                key = std::toupper(key);
        };
        TxtNome.Change = [this] { log.Add("Change:" + TxtNome.Text()); };
        // Setting cancel keeps the focus in the box, so an empty name holds the focus; later tests
        // type a letter first so that leaving TxtNome is allowed.
        TxtNome.Validate = [this](bool& cancel) {
            log.Add("Validate");
            cancel = TxtNome.Text().empty();
        };
        TxtNome.LostFocus = [this] { log.Add("LostFocus"); };
        TxtFone.GotFocus = [this] { log.Add("TxtFone_GotFocus"); };
        Combo1.Click = [this] { log.Add("Combo1_Click:" + Combo1.Text()); };
        List1.Click = [this] { log.Add("List1_Click:" + List1.Text()); };
        CheckAtivo.Click = [this] { log.Add("CheckAtivo_Click:" + std::to_string(CheckAtivo.Value())); };
        CmdSalvar.Click = [this] { Salvar(); };
        MenuSalvar.Click = [this] { Salvar(); };
        CmdFechar.Click = [this] { Unload(); };
    }

    // Both the button and the Ctrl+S menu item come here; "Salvo" is logged only when the message
    // box answers vbYes.
    void Salvar() {
        log.Add("Salvar");
        if (ui::MsgBox("Salvar " + TxtNome.Text() + "?", ui::vbYesNo + ui::vbQuestion) == ui::vbYes) log.Add("Salvo");
    }

    // Each handler appends one line here; tests empty it with Take and compare the order.
    EventLog log;
    ui::Label Label1{*this, "Label1"};
    ui::TextBox TxtNome{*this, "TxtNome"};
    ui::TextBox TxtFone{*this, "TxtFone"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::CheckBox CheckAtivo{*this, "CheckAtivo"};
    ui::ListBox List1{*this, "List1"};
    ui::CommandButton CmdSalvar{*this, "CmdSalvar"};
    ui::CommandButton CmdFechar{*this, "CmdFechar"};
    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    // Items take the menu they belong to as owner; the Ctrl+S shortcut also shows after the
    // caption in the menu.
    ui::Menu MenuSalvar{MenuArquivo, "MenuSalvar", "&Salvar", ui::Shortcut::Ctrl('S')};
    ui::Menu MenuTraco{MenuArquivo, "MenuTraco", "-"};
    ui::Menu MenuSair{MenuArquivo, "MenuSair", "Sai&r"};

protected:
    // Logs the unload mode and refuses the close while refuseToClose is set; closing the window in
    // the test arrives with mode 0.
    void Form_QueryUnload(bool& cancel, int unloadMode) override {
        log.Add("QueryUnload:" + std::to_string(unloadMode));
        cancel = refuseToClose;
    }

public:
    // Read on each close request, so a test can refuse one close and allow the next.
    bool refuseToClose = false;
};

class BackendFormTest : public BackendTest {
protected:
    // form is initialized from app.Window before this body runs, so every test starts with the
    // form shown and TxtNome focused.
    BackendFormTest() { ShowAndWait(form); }

    FichaForm& form = app.Window<FichaForm>();
};

TEST_F(BackendFormTest, WindowShowsTheFormAtItsTwipsPlaces) {
    const ui::qt::FormWindow& window = WindowOf(form);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ficha do proprietário"));
    // 6000 × 4200 twips outside a fixed border of 3 pixels and a caption of 19.
    EXPECT_EQ(window.size(), QSize(400 - 6, 280 - 19 - 6));
    // 1080, 120, 3000, 315 twips divided by 15 give 72, 8, 200, 21.
    EXPECT_EQ(WidgetOf(form.TxtNome).geometry(), QRect(72, 8, 200, 21));
    // The combo box sits in its frame, at its place inside it.
    QWidget& combo = WidgetOf(form.Combo1);
    EXPECT_EQ(combo.parentWidget(), &WidgetOf(form.Frame1));
    EXPECT_EQ(combo.geometry(), QRect(8, 20, 160, 21));
    EXPECT_EQ(WidgetOf<QLabel>(form.Label1).text(), QStringLiteral("Nome:"));
    EXPECT_EQ(WidgetOf<QComboBox>(form.Combo1).count(), 3);
    EXPECT_EQ(WidgetOf<QListWidget>(form.List1).item(1)->text(), QStringLiteral("Jundiaí"));
    EXPECT_TRUE(WidgetOf<QPushButton>(form.CmdSalvar).isDefault());
    // The first control in tab order has the focus, in the model and on screen.
    EXPECT_EQ(QApplication::focusWidget(), &WidgetOf(form.TxtNome));
}

TEST_F(BackendFormTest, ModelChangesShowAtOnceAndDoNotComeBackAsEdits) {
    form.TxtNome.SetText("REX");
    form.Label1.SetCaption("Proprietário:");
    form.CmdSalvar.SetEnabled(false);
    form.TxtFone.SetVisible(false);
    form.TxtFone.Move(1080, 900, 1800, 315);
    form.Combo1.SetListIndex(1);
    form.CheckAtivo.SetValue(ui::vbChecked);
    form.SetCaption("Ficha");
    Settle();

    EXPECT_EQ(WidgetOf<QLineEdit>(form.TxtNome).text(), QStringLiteral("REX"));
    EXPECT_EQ(WidgetOf<QLabel>(form.Label1).text(), QStringLiteral("Proprietário:"));
    EXPECT_FALSE(WidgetOf(form.CmdSalvar).isEnabled());
    EXPECT_TRUE(WidgetOf(form.TxtFone).isHidden());
    // 1080, 900, 1800, 315 twips divided by 15 give 72, 60, 120, 21.
    EXPECT_EQ(WidgetOf(form.TxtFone).geometry(), QRect(72, 60, 120, 21));
    EXPECT_EQ(WidgetOf<QComboBox>(form.Combo1).currentText(), QStringLiteral("Felina"));
    EXPECT_TRUE(WidgetOf<QCheckBox>(form.CheckAtivo).isChecked());
    EXPECT_EQ(WindowOf(form).windowTitle(), QStringLiteral("Ficha"));
    // One Change for the one assignment, one Click for each: nothing echoed back.
    EXPECT_THAT(form.log.Take(), ElementsAre("Change:REX", "Combo1_Click:Felina", "CheckAtivo_Click:1"));
}

TEST_F(BackendFormTest, TypingGoesThroughKeyPressBeforeTheCharacterLands) {
    Type(QStringLiteral("r2x"));
    EXPECT_EQ(form.TxtNome.Text(), "RX");
    EXPECT_EQ(WidgetOf<QLineEdit>(form.TxtNome).text(), QStringLiteral("RX"));
    // The digit was dropped by KeyPress and never reached the box.
    EXPECT_THAT(form.log.Take(), ElementsAre("KeyPress:r", "Change:R", "KeyPress:2", "KeyPress:x", "Change:RX"));

    // Left puts the caret between R and X, and Backspace deletes R, leaving "X" with the caret at
    // 0.
    Press(Qt::Key_Left);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(form.TxtNome.Text(), "X");
    EXPECT_EQ(form.TxtNome.SelStart(), 0);
    Type(QStringLiteral("é"));
    EXPECT_EQ(form.TxtNome.Text(), "éX");
    EXPECT_EQ(WidgetOf<QLineEdit>(form.TxtNome).cursorPosition(), 1);

    // An accent composed by the input method is a typed key like any other.
    form.log.Take();
    // A committed string arrives as an input method event rather than a key event, yet it must
    // still pass through KeyPress before it is inserted.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("ã"));
    QCoreApplication::sendEvent(&WidgetOf(form.TxtNome), &composed);
    EXPECT_EQ(form.TxtNome.Text(), "éãX");
    EXPECT_EQ(WidgetOf<QLineEdit>(form.TxtNome).text(), QStringLiteral("éãX"));
    EXPECT_THAT(form.log.Take(), ElementsAre("KeyPress:\xE3", "Change:éãX"));
}

// A Change handler that cuts the text as it is typed: the keys typed into the widget keep
// their order, and the widget's caret stays after them, also for a paste.
TEST_F(BackendFormTest, ABoxCutWhileTypedKeepsWhatWasTypedFirst) {
    // Change cuts any text longer than 10 characters; the SetText inside raises Change again,
    // which finds 10 and stops.
    form.TxtNome.Change = [this] {
        if (vb::Len(form.TxtNome.Text()) > 10) form.TxtNome.SetText(vb::Left(form.TxtNome.Text(), 10));
    };
    auto& edit = WidgetOf<QLineEdit>(form.TxtNome);
    ASSERT_EQ(QApplication::focusWidget(), &edit);
    // Typed keys go through the upper-casing KeyPress, so "basal milhos" (12 characters) becomes
    // "BASAL MILHOS", cut to its first 10.
    QTest::keyClicks(&edit, QStringLiteral("basal milhos"));
    EXPECT_EQ(form.TxtNome.Text(), "BASAL MILH");
    EXPECT_EQ(edit.text(), QStringLiteral("BASAL MILH"));
    EXPECT_EQ(edit.cursorPosition(), 10);

    // Inserting "xy" after "BA" gives "BAXYSAL MILH", cut back to "BAXYSAL MI", with the caret
    // after the inserted letters at 4.
    edit.setCursorPosition(2);
    QTest::keyClicks(&edit, QStringLiteral("xy"));
    EXPECT_EQ(edit.text(), QStringLiteral("BAXYSAL MI"));
    EXPECT_EQ(edit.cursorPosition(), 4);

    // The paste replaces the whole text with 16 characters; the cut keeps 10 and the caret ends
    // after what is left.
    edit.selectAll();
    QApplication::clipboard()->setText(QStringLiteral("PROTEICO DE SOJA"));
    edit.paste();
    EXPECT_EQ(form.TxtNome.Text(), "PROTEICO D");
    EXPECT_EQ(edit.cursorPosition(), 10);
}

TEST_F(BackendFormTest, FocusLeavingValidatesAndCanBeRefused) {
    // Clicking another box asks TxtNome to Validate first; with the name empty, cancel is set and
    // no LostFocus follows.
    Click(WidgetOf(form.TxtFone));
    // An empty name refuses to let the focus go.
    EXPECT_EQ(form.ActiveControl(), &form.TxtNome);
    EXPECT_EQ(QApplication::focusWidget(), &WidgetOf(form.TxtNome));
    EXPECT_THAT(form.log.Take(), ElementsAre("Validate"));

    Type(QStringLiteral("a"));
    form.log.Take();
    // A label takes no focus: the click leaves it where it was.
    Click(WidgetOf(form.Label1));
    EXPECT_EQ(QApplication::focusWidget(), &WidgetOf(form.TxtNome));
    // With a name in the box Validate passes, so the focus moves, and LostFocus comes before the
    // next box's GotFocus.
    Press(Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), &form.TxtFone);
    EXPECT_EQ(QApplication::focusWidget(), &WidgetOf(form.TxtFone));
    EXPECT_THAT(form.log.Take(), ElementsAre("Validate", "LostFocus", "TxtFone_GotFocus"));
}

TEST_F(BackendFormTest, ClicksOnListsAndChecksRaiseTheirClicks) {
    // A letter first, so leaving TxtNome is not refused by Validate.
    Type(QStringLiteral("a"));
    form.log.Take();
    auto& list = WidgetOf<QListWidget>(form.List1);
    const QRect second = list.visualItemRect(list.item(1));
    // The click goes to the viewport at the centre of the second row, where the list draws its
    // items.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    EXPECT_EQ(form.List1.ListIndex(), 1);
    EXPECT_EQ(form.ActiveControl(), &form.List1);
    // Two clicks toggle the check box to 1 and back to 0, each raising Click.
    Click(WidgetOf(form.CheckAtivo));
    Click(WidgetOf(form.CheckAtivo));
    auto& combo = WidgetOf<QComboBox>(form.Combo1);
    form.Combo1.SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), &combo);
    // The drop-down list chooses by initial, as the old one did.
    Type(QStringLiteral("e"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Equina"));
    EXPECT_THAT(form.log.Take(), ElementsAre("Validate", "LostFocus", "List1_Click:Jundiaí", "CheckAtivo_Click:1",
                                             "CheckAtivo_Click:0", "Combo1_Click:Equina"));
}

TEST_F(BackendFormTest, DraggingOverAListLeavesTheChosenEntry) {
    Type(QStringLiteral("a"));
    auto& list = WidgetOf<QListWidget>(form.List1);
    QWidget& surface = *list.viewport();
    const QPoint first = list.visualItemRect(list.item(0)).center();
    const QPoint third = list.visualItemRect(list.item(2)).center();
    // Press on the first row, move over the third with the button held, and release there; the
    // choice made by the press must be kept.
    QTest::mousePress(&surface, Qt::LeftButton, Qt::NoModifier, first);
    QMouseEvent drag(QEvent::MouseMove, QPointF(third), surface.mapToGlobal(QPointF(third)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&surface, &drag);
    QTest::mouseRelease(&surface, Qt::LeftButton, Qt::NoModifier, third);
    EXPECT_EQ(form.List1.ListIndex(), 0);
    EXPECT_EQ(list.currentRow(), 0);
}

TEST_F(BackendFormTest, SaveAsksThroughAMessageBoxFromButtonKeyAndMenu) {
    // Three ways reach Salvar: the button, Return for the default button, and Ctrl+S for the menu.
    // Each is preceded by its expected message, the second answered vbNo, so three messages are
    // recorded.
    Type(QStringLiteral("rex"));
    dialogs.ExpectMessage("Salvar REX?", ui::vbYes).WithTitle("Quorval").WithStyle(ui::vbYesNo + ui::vbQuestion);
    Click(WidgetOf(form.CmdSalvar));
    dialogs.ExpectMessage("Salvar REX?", ui::vbNo);
    Press(Qt::Key_Return);
    dialogs.ExpectMessage("Salvar REX?", ui::vbYes);
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(form.log.Take(), ::testing::IsSupersetOf({"Salvar", "Salvo"}));
    EXPECT_EQ(dialogs.Messages().size(), 3U);
    Screenshot(form, "frmFicha");
}

TEST_F(BackendFormTest, MenusShowCaptionsShortcutsAndRaiseClick) {
    QMenuBar* bar = WindowOf(form).findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The QAction carries the menu's name as its object name, which is how it is found.
    auto* save = bar->findChild<QAction*>(QStringLiteral("MenuSalvar"));
    ASSERT_NE(save, nullptr);
    // The caption keeps its & marker, and the shortcut follows after a tab.
    EXPECT_EQ(save->text(), QStringLiteral("&Salvar\tCtrl+S"));
    form.MenuSalvar.SetEnabled(false);
    EXPECT_FALSE(save->isEnabled());
    form.MenuSalvar.SetEnabled(true);
    // TxtNome is still empty, so the question reads "Salvar ?".
    dialogs.ExpectMessage("Salvar ?", ui::vbNo);
    save->trigger();
    EXPECT_THAT(form.log.Take(), ElementsAre("Salvar"));
}

TEST_F(BackendFormTest, ClosingTheWindowAsksTheFormFirst) {
    // The first close is refused in Form_QueryUnload, so the form stays loaded and visible. The
    // second is allowed, and after that the backend has no window for the form.
    form.refuseToClose = true;
    WindowOf(form).close();
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_TRUE(WindowOf(form).isVisible());
    form.refuseToClose = false;
    WindowOf(form).close();
    Settle();
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(backend.WindowOf(form), nullptr);
    EXPECT_THAT(form.log.Take(), ElementsAre("QueryUnload:0", "QueryUnload:0"));
}

TEST_F(BackendFormTest, AnUntrappedErrorShowsTheStandardBoxAndTheProgramGoesOn) {
    form.TxtNome.SetText("REX");
    // The error is raised in a Click handler that does not trap it. The backend shows a critical
    // message titled with the routine's name, and the window stays open.
    form.CmdSalvar.Click = [] { vb::Raise(vb::err::FileNotFound); };
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::FileNotFound))
        .WithTitle("Rotina CmdSalvar_Click")
        .WithStyle(ui::vbCritical);
    Click(WidgetOf(form.CmdSalvar));
    EXPECT_TRUE(WindowOf(form).isVisible());
}

}  // namespace
