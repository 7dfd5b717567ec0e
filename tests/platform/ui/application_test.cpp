/*
 * Tests the application object that UiTest provides: one window per form type, End, the mouse
 * pointer, F1 help, beeps, modal loops and program facts. TelaSobre picks its buttons from its
 * caption each time it paints. frmAgenda resets the pointer when painted and logs its closing
 * events. A RecordingObserver added to the application collects pointer changes, help requests and
 * beeps, and each test that adds one removes it before returning.
 */
#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/text.h"
#include "ui_fixture.h"

namespace {

using Events = std::vector<std::string>;

// An About box that doubles as the exit confirmation: the opener's caption picks the mode,
// read each time the box paints.
class TelaSobre : public ui::Form {
public:
    TelaSobre() : Form("TelaSobre") {
        // All three buttons start hidden. Form_Paint only ever reveals them, so a later paint
        // under another caption adds buttons but never hides any.
        for (ui::CommandButton* button : {&ComandoSim, &ComandoOk, &ComandoNao}) button->SetVisible(false);
        ComandoSim.Click = [] { ui::App().End(); };
        ComandoNao.Click = [this] { Unload(); };
        ComandoOk.Click = [this] {
            // The trailing * matches any caption that starts with Sair, so Ok ends the program
            // under any exit caption, as the last of the caption tests checks with another program
            // name.
            if (vb::Like(Caption(), "Sair*"))
                ui::App().End();
            else
                Unload();
        };
        // Counts constructions across all tests, so a test compares against the value it read
        // first rather than a fixed number.
        ++instances;
    }

    static inline int instances = 0;
    int loads = 0;
    ui::CommandButton ComandoSim{*this, "ComandoSim"};
    ui::CommandButton ComandoOk{*this, "ComandoOk"};
    ui::CommandButton ComandoNao{*this, "ComandoNao"};

protected:
    void Form_Load() override { ++loads; }
    void Form_Paint() override {
        // This is an exact match, unlike the Like in Ok. Only this caption shows ComandoSim and
        // ComandoNao; any other caption, including other exit captions, shows ComandoOk.
        if (Caption() == "Sair do Quorval") {
            ComandoSim.SetVisible(true);
            ComandoNao.SetVisible(true);
        } else {
            ComandoOk.SetVisible(true);
        }
    }
};

// A working window that saves when it closes, and clears the opener's hourglass when painted.
class frmAgenda : public ui::Form {
public:
    frmAgenda() : Form("frmAgenda") {}
    EventLog log;

protected:
    // Resets the screen pointer whenever this form paints, which ends a pointer the opener set.
    void Form_Paint() override { ui::Screen().SetMousePointer(ui::vbDefault); }
    void Form_QueryUnload(bool&, int) override { log.Add("Form_QueryUnload"); }
    void Form_Unload(bool&) override { log.Add("Form_Unload"); }
};

// Returns visibility in the order Sim, Ok, Nao, matching the expected vectors.
std::vector<bool> Buttons(const TelaSobre& box) {
    return {box.ComandoSim.Visible(), box.ComandoOk.Visible(), box.ComandoNao.Visible()};
}

class ApplicationTest : public UiTest {};

TEST_F(ApplicationTest, OpeningAnOpenWindowShowsTheSameInstanceWithTheOpenersCaption) {
    // While the form is loaded, Window returns the same instance of the type. The second call
    // below gets this object and Form_Load does not run again.
    TelaSobre& about = app.Window<TelaSobre>();
    about.SetCaption("Sobre o Quorval");
    about.Show();
    EXPECT_EQ(Buttons(about), (std::vector<bool>{false, true, false}));

    TelaSobre& again = app.Window<TelaSobre>();
    EXPECT_EQ(&again, &about);
    again.SetCaption("Sair do Quorval");
    again.Show();
    EXPECT_EQ(about.loads, 1);
    // Ok stays visible from the first paint, because Form_Paint never hides a button.
    EXPECT_EQ(Buttons(about), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(app.Forms(), (std::vector<ui::Form*>{&about}));
}

TEST_F(ApplicationTest, AClosedWindowOpensAgainAsANewInstance) {
    const int before = TelaSobre::instances;
    TelaSobre& about = app.Window<TelaSobre>();
    about.SetCaption("Sobre o Quorval");
    about.Show();
    // Ok under a non-exit caption unloads the form, which removes it from app.Forms().
    about.ComandoOk.UserClick();
    EXPECT_FALSE(about.IsLoaded());
    EXPECT_TRUE(app.Forms().empty());

    TelaSobre& fresh = app.Window<TelaSobre>();
    // Two constructions: the unloaded instance is not reused, so Window builds a new one with an
    // empty caption and hidden buttons.
    EXPECT_EQ(TelaSobre::instances, before + 2);
    EXPECT_EQ(fresh.Caption(), "");
    EXPECT_EQ(Buttons(fresh), (std::vector<bool>{false, false, false}));
    // The new instance is loaded, so ReleaseClosedWindows keeps it.
    app.ReleaseClosedWindows();
    EXPECT_TRUE(fresh.IsLoaded());
}

TEST_F(ApplicationTest, EndStopsAtOnceWithoutTheWindowsClosingSteps) {
    frmAgenda& agenda = app.Window<frmAgenda>();
    agenda.Show();
    TelaSobre& exit = app.Window<TelaSobre>();
    exit.SetCaption("Sair do Quorval");
    exit.Show();

    // End throws ui::ProgramEnd out of the click. frmAgenda logs no QueryUnload or Unload event,
    // yet it ends up unloaded.
    EXPECT_THROW(exit.ComandoSim.UserClick(), ui::ProgramEnd);
    EXPECT_TRUE(app.HasEnded());
    EXPECT_EQ(agenda.log.Take(), Events{});
    EXPECT_FALSE(agenda.IsLoaded());
    EXPECT_FALSE(exit.Visible());
    EXPECT_TRUE(app.Forms().empty());
}

TEST_F(ApplicationTest, OkEndsTheProgramOnlyUnderAnExitCaption) {
    TelaSobre& box = app.Window<TelaSobre>();
    box.SetCaption("Sair do Gradix");
    box.Show();
    EXPECT_EQ(Buttons(box), (std::vector<bool>{false, true, false}));
    EXPECT_THROW(box.ComandoOk.UserClick(), ui::ProgramEnd);
}

struct RecordingObserver : ui::ApplicationObserver {
    std::vector<int> pointers;
    std::vector<std::string> help;
    int beeps = 0;
    void MousePointerChanged(int pointer) override { pointers.push_back(pointer); }
    void HelpRequested(const std::string& file, int context) override {
        help.push_back(file + "#" + std::to_string(context));
    }
    void Beeped() override { ++beeps; }
};

TEST_F(ApplicationTest, TheHourglassLastsUntilTheOpenedWindowClearsIt) {
    RecordingObserver observer;
    app.AddObserver(observer);
    // Observers hear of the hourglass before any window opens.
    ui::Screen().SetMousePointer(ui::vbHourglass);
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbHourglass);
    // Showing frmAgenda paints it, and its Form_Paint sets vbDefault, which is the second recorded
    // change.
    app.Window<frmAgenda>().Show();
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    EXPECT_EQ(observer.pointers, (std::vector<int>{ui::vbHourglass, ui::vbDefault}));
    app.RemoveObserver(observer);
}

TEST_F(ApplicationTest, F1OpensTheHelpFileAtTheFocusedControlsOrTheFormsContext) {
    struct HelpForm : ui::Form {
        HelpForm() : Form("frmHelp") {
            SetHelpContextID(4);
            Text2.SetHelpContextID(7);
        }
        ui::TextBox Text1{*this, "Text1"};
        ui::TextBox Text2{*this, "Text2"};
    } form;
    RecordingObserver observer;
    app.AddObserver(observer);
    form.Show();
    // No help file is set yet, so this first F1 produces no request.
    form.PressKey(ui::vbKeyF1);
    app.SetHelpFile("QUORVAL.HLP");
    // The request carries the form's context 4 rather than Text2's 7, because Text2 does not yet
    // have the focus.
    form.PressKey(ui::vbKeyF1);
    form.Text2.SetFocus();
    // With Text2 focused, its own context 7 is used instead of the form's.
    form.PressKey(ui::vbKeyF1);
    EXPECT_EQ(observer.help, (std::vector<std::string>{"QUORVAL.HLP#4", "QUORVAL.HLP#7"}));
    app.Beep();
    app.Beep();
    EXPECT_EQ(observer.beeps, 2);
    // Beep both notifies the observers and adds to the application's own count.
    EXPECT_EQ(app.BeepCount(), 2);
    app.RemoveObserver(observer);
}

TEST_F(ApplicationTest, AModalFormReturnsWhenItsLoopEnds) {
    struct Question : ui::Form {
        Question() : Form("frmPergunta") {
            CmdOk.Click = [this] { Hide(); };
        }
        ui::CommandButton CmdOk{*this, "CmdOk"};
    } question;
    // With no modal loop set, a modal Show throws std::logic_error.
    EXPECT_THROW(question.Show(ui::vbModal), std::logic_error);

    question.Hide();
    std::vector<std::string> steps;
    // The loop receives the form shown modally. Clicking CmdOk hides it, and Show then returns, so
    // "returned" is logged after the loop.
    app.SetModalLoop([&](ui::Form& form) {
        steps.push_back("loop:" + form.Name());
        question.CmdOk.UserClick();
    });
    question.Show(ui::vbModal);
    steps.push_back("returned");
    EXPECT_EQ(steps, (std::vector<std::string>{"loop:frmPergunta", "returned"}));
    EXPECT_FALSE(question.Visible());
}

TEST_F(ApplicationTest, ProgramFacts) {
    // Path and Title are read before this test sets anything.
    EXPECT_EQ(app.Path(), "C:\\Arquivos de programas\\Quorval");
    EXPECT_EQ(app.Title(), "Quorval");
    app.SetEXEName("QUORVAL");
    app.SetVersion(2, 1, 5);
    EXPECT_EQ(app.EXEName(), "QUORVAL");
    EXPECT_EQ(std::to_string(app.Major()) + "." + std::to_string(app.Minor()) + "." + std::to_string(app.Revision()),
              "2.1.5");

    // Accented text round-trips through the clipboard unchanged, and Clear leaves an empty string.
    ui::Clipboard().SetText("Clínica Veterinária");
    EXPECT_EQ(ui::Clipboard().GetText(), "Clínica Veterinária");
    ui::Clipboard().Clear();
    EXPECT_EQ(ui::Clipboard().GetText(), "");
}

}  // namespace
