/*
 * Tests the form layer of the ui library: the event order of showing, painting, activating,
 * closing and unloading a form, what a FormObserver is told, focus and validation, tab order,
 * control arrays, option groups, check boxes, default and cancel buttons, menus, access keys, key
 * preview, labels and timers. LoggedForm and DialogForm write each event handler's name into an
 * EventLog. Each test drives the form through user-style calls such as UserClose, PressKey or
 * TypeText and compares log.Take() with the expected list. Take hands back only the events since
 * the previous Take, so tests call it once to drop what Show raised before the step they check.
 */
#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/ui/timer.h"
#include "platform/vb/errors.h"
#include "ui_fixture.h"

#include <functional>

namespace {

using Events = std::vector<std::string>;

// Runs the action and returns the Number of the vb::RuntimeError it throws, or 0 if it finishes
// normally; exceptions of any other type pass through.
int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

// A form that logs its own events and those of its controls.
class LoggedForm : public ui::Form {
public:
    // Focus handlers are wired in a loop and take the name from control->Name(), so entries read
    // like "Text2_GotFocus"; Text1's Validate hands back rejectText1 as cancel, which lets a test
    // make Text1 keep the focus.
    LoggedForm() : Form("frmLogged") {
        for (ui::VisualControl* control : std::initializer_list<ui::VisualControl*>{&Text1, &Text2, &Command1}) {
            control->GotFocus = [this, control] { log.Add(control->Name() + "_GotFocus"); };
            control->LostFocus = [this, control] { log.Add(control->Name() + "_LostFocus"); };
        }
        Text1.Validate = [this](bool& cancel) {
            log.Add("Text1_Validate");
            cancel = rejectText1;
        };
        Command1.Click = [this] { log.Add("Command1_Click"); };
    }

    EventLog log;
    // When true, Text1's Validate cancels and the focus cannot leave Text1.
    bool rejectText1 = false;
    // Returned as cancel from Form_QueryUnload, so a close stops before Form_Unload runs.
    bool refuseToClose = false;
    // Returned as cancel from Form_Unload, so the form stays loaded and visible.
    bool refuseToUnload = false;
    // The controls are created in declaration order with the form as their parent; Text1 comes
    // first, and the first test shows Show gives it the focus.
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::CommandButton Command1{*this, "Command1"};

protected:
    void Form_Load() override { log.Add("Form_Load"); }
    void Form_Activate() override { log.Add("Form_Activate"); }
    void Form_Deactivate() override { log.Add("Form_Deactivate"); }
    void Form_Paint() override { log.Add("Form_Paint"); }
    void Form_Resize() override { log.Add("Form_Resize"); }
    // The unload mode is logged so tests can tell a user close (0 in
    // QueryUnloadAndUnloadMayCancel) from an Unload call made by code (1).
    void Form_QueryUnload(bool& cancel, int unloadMode) override {
        log.Add("Form_QueryUnload:" + std::to_string(unloadMode));
        cancel = refuseToClose;
    }
    void Form_Unload(bool& cancel) override {
        log.Add("Form_Unload");
        cancel = refuseToUnload;
    }
};

// Each test gets a fresh LoggedForm that has not been shown yet.
class FormTest : public UiTest {
protected:
    LoggedForm form;
};

TEST_F(FormTest, ShowingRaisesLoadResizeActivateFocusAndPaint) {
    form.Show();
    EXPECT_EQ(form.log.Take(), (Events{"Form_Load", "Form_Resize", "Form_Activate", "Text1_GotFocus", "Form_Paint"}));
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(ui::Screen().ActiveForm(), &form);

    // Shown again while shown: brought forward and painted, nothing loaded again.
    form.Show();
    EXPECT_EQ(form.log.Take(), (Events{"Form_Paint"}));

    // The focus moves while the form is shown, so Text1 validates and loses it; after Hide, the
    // second Show adds only Activate and Paint, with no Load, no Resize and no new GotFocus,
    // because Text2 kept the focus.
    form.Text2.SetFocus();
    form.Hide();
    form.Show();
    EXPECT_EQ(form.log.Take(),
              (Events{"Text1_Validate", "Text1_LostFocus", "Text2_GotFocus", "Form_Activate", "Form_Paint"}));
    EXPECT_EQ(form.ActiveControl(), &form.Text2);
}

TEST_F(FormTest, PaintIsRaisedOnRefreshExposureAndRestore) {
    form.Show();
    form.log.Take();
    // Refresh and Exposed each paint once; minimizing logs nothing, and restoring to Normal raises
    // Resize and then Paint.
    form.Refresh();
    form.Exposed();
    form.SetWindowState(ui::WindowState::Minimized);
    form.SetWindowState(ui::WindowState::Normal);
    EXPECT_EQ(form.log.Take(), (Events{"Form_Paint", "Form_Paint", "Form_Resize", "Form_Paint"}));

    form.Hide();
    // A hidden form is not painted on Refresh.
    form.Refresh();
    EXPECT_EQ(form.log.Take(), Events{});
}

TEST_F(FormTest, ActivationMovesBetweenForms) {
    LoggedForm other;
    form.Show();
    other.Show();
    form.log.Take();
    // Activating the form that lies behind gives it Activate and Paint, and the other form's last
    // event becomes Deactivate.
    form.UserActivate();
    EXPECT_EQ(form.log.Take(), (Events{"Form_Activate", "Form_Paint"}));
    EXPECT_EQ(other.log.Take().back(), "Form_Deactivate");
    EXPECT_EQ(ui::Screen().ActiveForm(), &form);
}

TEST_F(FormTest, QueryUnloadAndUnloadMayCancel) {
    form.Show();
    form.log.Take();
    form.refuseToClose = true;
    // A refused user close raises QueryUnload with mode 0 only; Form_Unload is never reached and
    // the form stays loaded.
    form.UserClose();
    EXPECT_EQ(form.log.Take(), (Events{"Form_QueryUnload:0"}));
    EXPECT_TRUE(form.IsLoaded());

    form.refuseToClose = false;
    form.refuseToUnload = true;
    // Unload from code uses mode 1; when Form_Unload cancels, Unload returns false and the form
    // stays visible.
    EXPECT_FALSE(form.Unload());
    EXPECT_EQ(form.log.Take(), (Events{"Form_QueryUnload:1", "Form_Unload"}));
    EXPECT_TRUE(form.Visible());

    form.refuseToUnload = false;
    // A completed unload leaves the form neither loaded nor visible, and the screen has no active
    // form.
    EXPECT_TRUE(form.Unload());
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(ui::Screen().ActiveForm(), nullptr);

    // A later Show loads it again.
    form.log.Take();
    form.Show();
    EXPECT_EQ(form.log.Take().front(), "Form_Load");
}

// What a backend listening to the form learns.
struct BackendRecorder : ui::FormObserver {
    // Only visibility, caption, text, enabled, focus and bring-forward notices are turned into
    // strings; all other properties are dropped, so the expected lists hold just these.
    std::vector<std::string> seen;
    void FormChanged(ui::Form& form, ui::Property property) override {
        if (property == ui::Property::Visible) seen.push_back(form.Visible() ? "shown" : "hidden");
        if (property == ui::Property::Caption) seen.push_back("caption:" + form.Caption());
    }
    void ControlChanged(ui::Control& control, ui::Property property) override {
        if (property == ui::Property::Text) seen.push_back(control.Name() + ".Text");
        if (property == ui::Property::Enabled) seen.push_back(control.Name() + ".Enabled");
    }
    void FocusChanged(ui::Form&, ui::VisualControl* control) override {
        // A null control, meaning no control has the focus, is recorded as "focus:none".
        seen.push_back("focus:" + (control ? control->Name() : std::string("none")));
    }
    void BroughtForward(ui::Form& form) override { seen.push_back("forward:" + form.Name()); }
};

// The caption change is reported even before the first Show; the second Show reports "shown" with
// no focus notice because Text1 kept the focus, and Unload reports "hidden".
TEST_F(FormTest, ABackendIsToldOfEveryChangeItMustShow) {
    BackendRecorder backend;
    form.AddObserver(backend);
    form.SetCaption("Agenda");
    form.Show();
    form.TypeText("a");
    form.Text2.SetText("b");
    form.Command1.SetEnabled(false);
    form.Hide();
    form.Show();
    form.Unload();
    form.RemoveObserver(backend);
    EXPECT_EQ(backend.seen, (std::vector<std::string>{"caption:Agenda", "shown", "focus:Text1", "Text1.Text",
                                                      "Text2.Text", "Command1.Enabled", "hidden", "shown", "hidden"}));
}

// Only form has the observer, so other's events are not recorded; Show on a shown form and
// SetFocus each give "forward", while Show after Hide gives "shown" instead.
TEST_F(FormTest, ShowOrSetFocusOnAShownFormAsksTheBackendToBringItForward) {
    LoggedForm other;
    BackendRecorder backend;
    form.AddObserver(backend);
    form.Show();
    other.Show();
    form.Show();
    EXPECT_EQ(ui::Screen().ActiveForm(), &form);
    other.Show();
    form.SetFocus();
    form.Hide();
    form.Show();
    form.RemoveObserver(backend);
    EXPECT_EQ(backend.seen, (std::vector<std::string>{"shown", "focus:Text1", "forward:" + form.Name(),
                                                      "forward:" + form.Name(), "hidden", "shown"}));
}

// Unload called from inside QueryUnload returns false and starts no second unload, so the outer
// Unload completes and Form_Unload runs exactly once.
TEST_F(FormTest, UnloadFromInsideTheClosingEventsIsIgnored) {
    struct SelfClosing : ui::Form {
        SelfClosing() : Form("frmSelf") {}
        int unloads = 0;
        void Form_QueryUnload(bool&, int) override { EXPECT_FALSE(Unload()); }
        void Form_Unload(bool&) override { ++unloads; }
    } window;
    window.Show();
    EXPECT_TRUE(window.Unload());
    EXPECT_EQ(window.unloads, 1);
    EXPECT_FALSE(window.IsLoaded());
}

// Height goes from 4350 to 5070 through SetHeight, and UserResize then asks for 9330 by 5070, the
// size it already has; across these calls exactly one Resize is expected, and Move(100, 100)
// changes only the position.
TEST_F(FormTest, ResizeFollowsSizeChangesOfALoadedForm) {
    form.Move(0, 0, 9330, 4350);
    form.Show();
    form.log.Take();
    form.SetHeight(form.Height() + 720);
    form.Move(100, 100);
    form.UserResize(9330, 5070);
    EXPECT_EQ(form.log.Take(), (Events{"Form_Resize"}));
    EXPECT_EQ(form.Height(), 5070);
}

// On a 15360 by 11520 screen a 6555 by 4230 form is placed at Left (15360 - 6555) / 2 = 4402
// (integer division) and Top 7290 / 2 = 3645.
TEST_F(FormTest, CentredFormsArePlacedOnTheScreenWhenFirstShown) {
    ui::Screen().SetSize(15360, 11520);
    form.Move(0, 0, 6555, 4230);
    form.SetStartUpPosition(ui::StartUpPosition::CenterScreen);
    form.Show();
    EXPECT_EQ(form.Left(), (15360 - 6555) / 2);
    EXPECT_EQ(form.Top(), (11520 - 4230) / 2);
}

// With Validate refusing, both the user's move to Text2 and the click on Command1 stop after
// Validate: UserFocus returns false, and no LostFocus or Click is logged.
TEST_F(FormTest, ValidateCanKeepTheFocus) {
    form.Show();
    form.log.Take();
    form.rejectText1 = true;
    EXPECT_FALSE(form.UserFocus(form.Text2));
    form.Command1.UserClick();
    EXPECT_EQ(form.log.Take(), (Events{"Text1_Validate", "Text1_Validate"}));
    EXPECT_EQ(form.ActiveControl(), &form.Text1);

    // A control that does not cause validation takes the focus without asking.
    form.Text2.SetCausesValidation(false);
    EXPECT_TRUE(form.UserFocus(form.Text2));
    EXPECT_EQ(form.log.Take(), (Events{"Text1_LostFocus", "Text2_GotFocus"}));

    form.rejectText1 = false;
    // Once Validate accepts, the click moves the focus to the button before its Click runs.
    form.Text1.SetFocus();
    form.log.Take();
    form.Command1.UserClick();
    EXPECT_EQ(form.log.Take(), (Events{"Text1_Validate", "Text1_LostFocus", "Command1_GotFocus", "Command1_Click"}));
}

// The control with TabIndex 0 gets the focus on Show; the disabled Text1 (index 1) is skipped both
// ways, and Tab from Text2 (index 2) wraps round to Command1.
TEST_F(FormTest, TabFollowsTabIndexPastControlsThatCannotTakeTheFocus) {
    form.Command1.SetTabIndex(0);
    form.Text1.SetTabIndex(1);
    form.Text2.SetTabIndex(2);
    form.Show();
    EXPECT_EQ(form.ActiveControl(), &form.Command1);
    form.Text1.SetEnabled(false);
    form.PressKey(ui::vbKeyTab);
    EXPECT_EQ(form.ActiveControl(), &form.Text2);
    form.PressKey(ui::vbKeyTab);
    EXPECT_EQ(form.ActiveControl(), &form.Command1);
    form.PressKey(ui::vbKeyTab, ui::vbShiftMask);
    EXPECT_EQ(form.ActiveControl(), &form.Text2);
    // SetFocus on a disabled control raises run-time error 5.
    EXPECT_EQ(ErrorNumber([&] { form.Text1.SetFocus(); }), 5);
}

// A control that is hidden or disabled while it has the focus loses it, and no control has it
// until the user gives it one: keys typed meanwhile never go into a box the user cannot see.
TEST_F(FormTest, HidingOrDisablingTheFocusedControlLeavesNoControlWithTheFocus) {
    // The same steps run once for hiding and once for disabling the focused box; each pass builds
    // its own form named box.
    for (const auto& hideOrDisable : std::initializer_list<std::function<void(ui::TextBox&)>>{
             [](ui::TextBox& box) { box.SetVisible(false); }, [](ui::TextBox& box) { box.SetEnabled(false); }}) {
        LoggedForm box;
        box.Show();
        ASSERT_EQ(box.ActiveControl(), &box.Text1);
        box.log.Take();
        hideOrDisable(box.Text1);
        EXPECT_EQ(box.ActiveControl(), nullptr);
        EXPECT_EQ(box.log.Take(), (Events{"Text1_LostFocus"})) << "no other control is given the focus";
        // With no control focused, the typed keys reach neither box.
        box.TypeText("ab");
        EXPECT_EQ(box.Text1.Text(), "");
        EXPECT_EQ(box.Text2.Text(), "");
        // Tab from nothing lands on Text2, because Text1 can no longer take the focus.
        box.PressKey(ui::vbKeyTab);
        EXPECT_EQ(box.ActiveControl(), &box.Text2);
        box.TypeText("ab");
        EXPECT_EQ(box.Text2.Text(), "ab");
        box.Unload();
    }
}

// A box whose buttons appear only after it was shown has no control with the focus: Tab brings
// it to the first button, Shift+Tab to the last.
TEST_F(FormTest, TabWithNoControlFocusedGoesToTheFirstOrTheLast) {
    // Each pair is a shift mask and the control expected to take the focus: no shift gives the
    // first control that can take it (Text2), Shift the last (Command1).
    for (const auto& [shift, expected] : {std::pair{0, "Text2"}, {ui::vbShiftMask, "Command1"}}) {
        LoggedForm box;
        for (ui::VisualControl* control :
             std::initializer_list<ui::VisualControl*>{&box.Text1, &box.Text2, &box.Command1})
            control->SetVisible(false);
        // With every control hidden, Show focuses none, and making controls visible later does not
        // give any of them the focus.
        box.Show();
        ASSERT_EQ(box.ActiveControl(), nullptr);
        box.Text2.SetVisible(true);
        box.Command1.SetVisible(true);
        box.log.Take();
        box.PressKey(ui::vbKeyTab, shift);
        ASSERT_NE(box.ActiveControl(), nullptr);
        EXPECT_EQ(box.ActiveControl()->Name(), expected);
        EXPECT_EQ(box.log.Take(), (Events{std::string(expected) + "_GotFocus"}));
        box.Unload();
    }
}

// Frames, option groups, check boxes, buttons and menus of a small dialog.
class DialogForm : public ui::Form {
public:
    // Opcao1 and Opcao2 share Frame1(1) and Opcao3 sits alone in Frame1(2), so they form two
    // option groups; each frame's caption comes from its index ("Grupo 1", "Grupo 2"), and the
    // multi-line txtNotas keeps its own Enter key.
    DialogForm() : Form("frmDialog") {
        Opcao1.SetContainer(&Frame1[1]);
        Opcao2.SetContainer(&Frame1[1]);
        Opcao3.SetContainer(&Frame1[2]);
        for (ui::Frame& frame : Frame1) frame.SetCaption("Grupo " + std::to_string(*frame.Index()));
        txtNotas.SetMultiLine(true);
        CmdOk.SetDefault(true);
        CmdCancelar.SetCancel(true);
        CmdOk.Click = [this] { log.Add("CmdOk_Click"); };
        CmdCancelar.Click = [this] { log.Add("CmdCancelar_Click"); };
        Check1.Click = [this] { log.Add("Check1_Click:" + std::to_string(Check1.Value())); };
        MenuSalvar.Click = [this] { log.Add("MenuSalvar_Click"); };
        MenuLocalizar.Click = [this] { log.Add("MenuLocalizar_Click"); };
        MenuEnviar.Click = [this] { log.Add("MenuEnviar_Click"); };
        Timer1.Tick = [this] { log.Add("Timer1_Timer"); };
    }

    EventLog log;
    // Makes frames with indexes 1 and 2, as the Controls walk shows.
    ui::ControlArray<ui::Frame> Frame1{*this, "Frame1", 1, 2};
    ui::OptionButton Opcao1{*this, "Opcao1"};
    ui::OptionButton Opcao2{*this, "Opcao2"};
    ui::OptionButton Opcao3{*this, "Opcao3"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::TextBox txtNotas{*this, "txtNotas"};
    ui::TextBox txtNome{*this, "txtNome"};
    // The labels are created in the order 0, 3, 1: Controls() lists them in that order, while
    // iterating the array goes by index (0, 1, 3), and index 2 does not exist.
    ui::ControlArray<ui::Label> LabelNome{*this, "LabelNome", {0, 3, 1}};
    ui::CommandButton CmdOk{*this, "CmdOk"};
    ui::CommandButton CmdCancelar{*this, "CmdCancelar"};
    ui::Timer Timer1{*this, "Timer1"};
    // A menu built on the form is a top-level menu-bar entry, and one built on another Menu is its
    // item; MenuEnviar hangs under MenuCep, so disabling MenuCep also stops its shortcut.
    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    ui::Menu MenuSalvar{MenuArquivo, "MenuSalvar", "&Salvar", ui::Shortcut::Ctrl('S')};
    ui::Menu MenuLocalizar{MenuArquivo, "MenuLocalizar", "&Localizar Registro", ui::Shortcut::Ctrl('L')};
    // A caption of "-" makes the item a separator, which does nothing when chosen.
    ui::Menu Separador1{MenuArquivo, "Separador1", "-"};
    ui::Menu MenuCep{MenuArquivo, "MenuCep", "&CEP"};
    ui::Menu MenuEnviar{MenuCep, "MenuEnviar", "&Cadastrar esse CEP", ui::Shortcut::Shift(ui::FKey(6))};
};

class DialogFormTest : public UiTest {
protected:
    // Every DialogFormTest starts with the form already shown.
    DialogFormTest() { form.Show(); }
    DialogForm form;
};

// Controls() yields every control in creation order, menus and the timer included; DefaultValue
// holds a string for frames, text boxes and labels and an int16 for the check box, while option
// buttons, command buttons, the timer and menus give neither, so those appear without "=".
TEST_F(DialogFormTest, ControlsAreWalkedInCreationOrderWithNameIndexAndValue) {
    form.txtNome.SetText("REX");
    form.Check1.SetValue(ui::vbChecked);
    form.LabelNome[3].SetCaption("JOÃO");
    std::vector<std::string> walk;
    for (const ui::Control* control : form.Controls()) {
        std::string entry = control->Name();
        if (control->Index()) entry += "(" + std::to_string(*control->Index()) + ")";
        const vb::Variant value = control->DefaultValue();
        if (const auto* text = value.Get<std::string>()) entry += "=" + *text;
        if (const auto* number = value.Get<std::int16_t>()) entry += "=" + std::to_string(*number);
        walk.push_back(entry);
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"Frame1(1)=Grupo 1",
                                              "Frame1(2)=Grupo 2",
                                              "Opcao1",
                                              "Opcao2",
                                              "Opcao3",
                                              "Check1=1",
                                              "txtNotas=",
                                              "txtNome=REX",
                                              "LabelNome(0)=",
                                              "LabelNome(3)=JOÃO",
                                              "LabelNome(1)=",
                                              "CmdOk",
                                              "CmdCancelar",
                                              "Timer1",
                                              "MenuArquivo",
                                              "MenuSalvar",
                                              "MenuLocalizar",
                                              "Separador1",
                                              "MenuCep",
                                              "MenuEnviar"}));
}

TEST_F(DialogFormTest, ControlArraysGoByIndex) {
    EXPECT_EQ(form.LabelNome.Count(), 3);
    EXPECT_EQ(form.LabelNome.LBound(), 0);
    EXPECT_EQ(form.LabelNome.UBound(), 3);
    std::vector<int> indexes;
    for (const ui::Label& label : form.LabelNome) indexes.push_back(*label.Index());
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 3}));
    // Indexing the missing element 2 raises error 340.
    EXPECT_EQ(ErrorNumber([&] { form.LabelNome[2]; }), 340);

    // One handler for the whole array, told the index.
    for (ui::Frame& frame : form.Frame1)
        frame.Click = [this, index = *frame.Index()] { form.log.Add("Frame1_Click:" + std::to_string(index)); };
    form.Frame1[2].UserClick();
    EXPECT_EQ(form.log.Take(), (Events{"Frame1_Click:2"}));
}

// Opcao1 and Opcao3 can both be true because they sit in different frames; clicking Opcao2 clears
// only Opcao1, its group mate.
TEST_F(DialogFormTest, OptionButtonsAreGroupedByContainer) {
    form.Opcao1.SetValue(true);
    form.Opcao3.SetValue(true);
    form.Opcao2.UserClick();
    EXPECT_FALSE(form.Opcao1.Value());
    EXPECT_TRUE(form.Opcao2.Value());
    EXPECT_TRUE(form.Opcao3.Value());
}

// Hiding the frame leaves Opcao1's own Visible flag true, but the option can no longer take the
// focus, and SetFocus raises error 5.
TEST_F(DialogFormTest, VisibleIsTheControlsOwnFlag) {
    form.Frame1[1].SetVisible(false);
    EXPECT_TRUE(form.Opcao1.Visible());
    EXPECT_FALSE(form.Opcao1.CanTakeFocus());
    EXPECT_EQ(ErrorNumber([&] { form.Opcao1.SetFocus(); }), 5);
    form.Frame1[1].SetVisible(true);
    EXPECT_TRUE(form.Opcao1.CanTakeFocus());
}

TEST_F(DialogFormTest, HidingTheFrameOfTheFocusedControlTakesTheFocusFromIt) {
    form.Opcao1.SetFocus();
    form.Frame1[1].SetVisible(false);
    EXPECT_EQ(form.ActiveControl(), nullptr);
    form.Frame1[1].SetVisible(true);
    EXPECT_EQ(form.ActiveControl(), nullptr) << "showing it again gives it nothing back";
}

TEST_F(DialogFormTest, CheckBoxValues) {
    // Setting vbGrayed (2) twice raises Click once; the user's clicks go 2 to 1 and 1 to 0, and
    // they leave Check1 with the focus, so the typed space toggles it back to 1.
    form.Check1.SetValue(ui::vbGrayed);
    form.Check1.SetValue(ui::vbGrayed);
    form.Check1.UserClick();
    form.Check1.UserClick();
    form.TypeText(" ");
    EXPECT_EQ(form.log.Take(), (Events{"Check1_Click:2", "Check1_Click:1", "Check1_Click:0", "Check1_Click:1"}));
    // A value of 3 is out of range and raises error 380.
    EXPECT_EQ(ErrorNumber([&] { form.Check1.SetValue(3); }), 380);
}

// In the single-line txtNome, Enter clicks the default button and Escape clicks the cancel button.
TEST_F(DialogFormTest, EnterAndEscapeClickTheDefaultAndCancelButtons) {
    form.txtNome.SetFocus();
    form.PressKey(ui::vbKeyReturn);
    form.PressKey(ui::vbKeyEscape);
    EXPECT_EQ(form.log.Take(), (Events{"CmdOk_Click", "CmdCancelar_Click"}));

    // A multi-line box keeps its Enter; a focused button takes Enter itself.
    form.txtNotas.SetFocus();
    form.PressKey(ui::vbKeyReturn);
    // The multi-line box takes Enter as the "\r\n" line break, and no button is clicked.
    EXPECT_EQ(form.txtNotas.Text(), "\r\n");
    form.CmdCancelar.SetFocus();
    form.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(form.log.Take(), (Events{"CmdCancelar_Click"}));

    // A disabled default button is not clicked.
    form.txtNome.SetFocus();
    // A disabled default button is not clicked but keeps its Default flag; making another button
    // the default clears the flag on CmdOk, so only one default is kept.
    form.CmdOk.SetEnabled(false);
    form.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(form.log.Take(), Events{});
    EXPECT_TRUE(form.CmdOk.Default());
    form.CmdCancelar.SetDefault(true);
    EXPECT_FALSE(form.CmdOk.Default());
}

// Shortcuts fire while txtNome has the focus, and their keys never reach the box, so its text
// stays empty.
TEST_F(DialogFormTest, MenuShortcutsChooseAvailableItemsOnly) {
    form.txtNome.SetFocus();
    form.PressKey('S', ui::vbCtrlMask);
    form.PressKey(ui::FKey(6), ui::vbShiftMask);
    EXPECT_EQ(form.log.Take(), (Events{"MenuSalvar_Click", "MenuEnviar_Click"}));
    EXPECT_EQ(form.txtNome.Text(), "");

    // A disabled parent blocks its item's shortcut, and a hidden item ignores its own.
    form.MenuCep.SetEnabled(false);
    form.MenuLocalizar.SetVisible(false);
    form.PressKey(ui::FKey(6), ui::vbShiftMask);
    form.PressKey('L', ui::vbCtrlMask);
    form.Separador1.Choose();
    EXPECT_EQ(form.log.Take(), Events{});

    EXPECT_EQ(form.MenuBar(), (std::vector<ui::Menu*>{&form.MenuArquivo}));
    // The count of 4 holds only the direct items Salvar, Localizar, Separador1 and MenuCep;
    // MenuEnviar belongs to MenuCep.
    EXPECT_EQ(form.MenuArquivo.Items().size(), 4U);
    EXPECT_EQ(form.MenuEnviar.ShortcutKey().Text(), "Shift+F6");
    EXPECT_EQ(form.MenuSalvar.ShortcutKey().Text(), "Ctrl+S");
    EXPECT_TRUE(form.Separador1.IsSeparator());
}

// Alt+L matches the letter after "&" in "Cance&lar": it moves the focus to CmdCancelar and clicks
// it. Alt+A matches "&Arquivo" and clicks the menu. Alt+B does nothing, since "&&" is a literal
// ampersand and gives no access key.
TEST_F(DialogFormTest, AltWithAnAccessKeyClicksItsButton) {
    form.CmdOk.SetCaption("&Ok");
    form.CmdCancelar.SetCaption("Cance&lar");
    form.Check1.SetCaption("Tosa && banho");
    form.MenuArquivo.Click = [this] { form.log.Add("MenuArquivo_Click"); };
    form.txtNome.SetFocus();
    form.PressKey('L', ui::vbAltMask);
    EXPECT_EQ(form.ActiveControl(), &form.CmdCancelar);
    form.PressKey('A', ui::vbAltMask);
    form.PressKey('B', ui::vbAltMask);
    EXPECT_EQ(form.log.Take(), (Events{"CmdCancelar_Click", "MenuArquivo_Click"}));
    // AccessKey returns the letter after a single "&" in upper case, and 0 when the caption has
    // none.
    EXPECT_EQ(ui::AccessKey("Sai&r"), 'R');
    EXPECT_EQ(ui::AccessKey("Tosa && banho"), 0);
}

// Setting the same caption twice notifies once, and nothing is recorded after RemoveObserver.
TEST_F(DialogFormTest, MenuCaptionsChangeAtRunTime) {
    struct Recorder : ui::FormObserver {
        std::vector<std::string> changes;
        void ControlChanged(ui::Control& control, ui::Property property) override {
            if (property == ui::Property::Caption) changes.push_back(control.Name());
        }
    } recorder;
    form.AddObserver(recorder);
    form.MenuLocalizar.SetCaption("&Localizar -> Fechar");
    form.MenuLocalizar.SetCaption("&Localizar -> Fechar");
    form.RemoveObserver(recorder);
    form.MenuLocalizar.SetCaption("&Localizar Registro");
    EXPECT_EQ(recorder.changes, (std::vector<std::string>{"MenuLocalizar"}));
}

// With KeyPreview on, Form_KeyPress sees each key before Text1: a keyAscii of 0 swallows the key,
// and a changed value is typed in its place, so "ab\nc" ends as "ABC" with no line break.
TEST_F(DialogFormTest, KeyPreviewLetsTheFormSeeKeysFirst) {
    struct PreviewForm : ui::Form {
        PreviewForm() : Form("frmPreview") { SetKeyPreview(true); }
        ui::TextBox Text1{*this, "Text1"};
        void Form_KeyPress(int& keyAscii) override {
            // Enter moves on as Tab would; everything else is typed upper case.
            if (keyAscii == ui::vbKeyReturn)
                keyAscii = 0;
            else if (keyAscii >= 'a' && keyAscii <= 'z')
                keyAscii -= 32;
        }
    } preview;
    preview.Show();
    preview.TypeText("ab\nc");
    EXPECT_EQ(preview.Text1.Text(), "ABC");
}

// Change is raised only when the caption really changes, so repeating the same text adds nothing.
TEST_F(DialogFormTest, LabelsRaiseChangeWhenTheirCaptionChanges) {
    form.LabelNome[0].Change = [this] { form.log.Add("LabelNome_Change:" + form.LabelNome[0].Caption()); };
    form.LabelNome[0].SetCaption("REX (2:3)");
    form.LabelNome[0].SetCaption("REX (2:3)");
    EXPECT_EQ(form.log.Take(), (Events{"LabelNome_Change:REX (2:3)"}));
}

// The first Elapse comes before any interval is set and raises nothing; after SetInterval(1000) a
// tick is raised, and once the timer is disabled there are none.
TEST_F(DialogFormTest, TimersTickOnlyWhenRunning) {
    form.Timer1.Elapse();
    form.Timer1.SetInterval(1000);
    form.Timer1.Elapse();
    form.Timer1.SetEnabled(false);
    form.Timer1.Elapse();
    EXPECT_EQ(form.log.Take(), (Events{"Timer1_Timer"}));
}

}  // namespace
