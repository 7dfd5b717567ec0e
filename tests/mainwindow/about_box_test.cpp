/*
 * Drives the TelaSobre box from the main window's MenuSobre and MenuSair items. The tests check
 * its caption, which of its three buttons show, what each button and key does, and its version and
 * web labels. Each test starts with the program installed, a dollar rate recorded, and the main
 * window started and shown. A choice that ends the program throws ui::ProgramEnd, leaves
 * app.HasEnded() true and leaves no forms. Any other answer leaves only the main window open.
 */
#include "mainwindow_fixture.h"

#include "common/about_box.h"
#include "common/release.h"
#include "platform/fs/paths.h"
#include "platform/ui/application.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using common::TelaSobre;
using mainwindow::MenuPrincipal;

class AboutBoxTest : public MainWindowTest {
protected:
    // The rate is recorded on the same day the clock is stopped on, so Start() loads the main
    // window without asking for a rate before the test runs.
    AboutBoxTest() {
        Install(Wednesday());
        janela = &Start();
        janela->Show();
    }

    // Every call goes through app.Window, and the tests rely on it returning the box the menu
    // items just showed rather than a fresh one.
    TelaSobre& Box() { return app.Window<TelaSobre>(); }
    // Checks all three buttons at once, in the order ComandoSim, ComandoOk, ComandoNao; the About
    // box, for example, is Shows(false, true, false).
    bool Shows(bool sair, bool ok, bool cancelar) {
        TelaSobre& box = Box();
        return box.ComandoSim.Visible() == sair && box.ComandoOk.Visible() == ok &&
               box.ComandoNao.Visible() == cancelar;
    }

    MenuPrincipal* janela = nullptr;
};

TEST_F(AboutBoxTest, AboutItemShowsOkWhichCloses) {
    janela->MenuSobre.Choose();
    EXPECT_EQ(Box().Caption(), "Sobre o Quorval");
    EXPECT_TRUE(Box().Visible());
    EXPECT_TRUE(Shows(false, true, false));
    // The box carries its own help topic, 13, apart from the topic on the MenuSobre item.
    EXPECT_EQ(Box().HelpContextID(), 13);

    Box().ComandoOk.UserClick();
    EXPECT_FALSE(app.HasEnded());
    // Ok in the About box closes only the box, so the forms list holds just the main window.
    EXPECT_EQ(app.Forms(), std::vector<ui::Form*>{janela});
}

TEST_F(AboutBoxTest, ExitCancelledKeepsEverythingOpen) {
    janela->MenuSair.Choose();
    EXPECT_EQ(Box().Caption(), "Sair do Quorval");
    EXPECT_TRUE(Shows(true, false, true));
    Box().ComandoNao.UserClick();
    EXPECT_FALSE(app.HasEnded());
    EXPECT_TRUE(janela->Visible());
}

TEST_F(AboutBoxTest, ExitEndsTheProgramAtOnce) {
    janela->MenuSair.Choose();
    // The exit happens inside UserClick, and by the time it throws every form, the main window
    // included, is gone.
    EXPECT_THROW(Box().ComandoSim.UserClick(), ui::ProgramEnd);
    EXPECT_TRUE(app.HasEnded());
    EXPECT_TRUE(app.Forms().empty());
}

// Both items re-caption the same box and the buttons of both captions stay visible; Ok now carries
// the exit caption and ends the program.
TEST_F(AboutBoxTest, ReCaptionedBoxShowsAllThreeAndOkFollowsTheCaption) {
    janela->MenuSobre.Choose();
    janela->MenuSair.Choose();
    EXPECT_TRUE(Shows(true, true, true));
    EXPECT_THROW(Box().ComandoOk.UserClick(), ui::ProgramEnd);
}

// In the reverse order all three buttons show as well, but Ok follows the final About caption and
// only closes the box.
TEST_F(AboutBoxTest, ExitBoxReCaptionedAsAboutStillExitsWithSair) {
    janela->MenuSair.Choose();
    janela->MenuSobre.Choose();
    EXPECT_TRUE(Shows(true, true, true));
    Box().ComandoOk.UserClick();
    EXPECT_FALSE(app.HasEnded());
}

// Any caption beginning with "Sair" other than the exit one shows only Ok, as the About box does,
// yet that Ok still ends the program.
TEST_F(AboutBoxTest, OtherCaptionBeginningWithSairShowsOkThatEnds) {
    TelaSobre& box = Box();
    box.SetCaption("Sair do Gradix");
    box.Show();
    EXPECT_TRUE(Shows(false, true, false));
    EXPECT_THROW(box.ComandoOk.UserClick(), ui::ProgramEnd);
}

// Enter takes the default button and Esc the cancel one: "&Sair" and "&Cancelar" in the exit
// box, "Ok" for both in the About box. The default button has the focus, for Space; Tab
// moves it on.
TEST_F(AboutBoxTest, TheKeyboardAnswersBothBoxes) {
    // One row per key sequence: a label for SCOPED_TRACE, the item to choose as a pointer to a
    // member of MenuPrincipal, the presses, and whether they end the program.
    struct Case {
        const char* keys;
        ui::Menu MenuPrincipal::*item;
        std::function<void(TelaSobre&)> press;
        bool ends;
    };
    // Builds a press from a key code and a shift mask, where 0 means no modifier.
    const auto key = [](int code, int shift = 0) {
        return [code, shift](TelaSobre& box) { box.PressKey(code, shift); };
    };
    const auto space = [](TelaSobre& box) { box.TypeText(" "); };
    const std::vector<Case> cases = {
        {"About, Enter", &MenuPrincipal::MenuSobre, key(ui::vbKeyReturn), false},
        {"About, Esc", &MenuPrincipal::MenuSobre, key(ui::vbKeyEscape), false},
        {"About, Space", &MenuPrincipal::MenuSobre, space, false},
        {"Exit, Esc", &MenuPrincipal::MenuSair, key(ui::vbKeyEscape), false},
        {"Exit, Tab and Enter", &MenuPrincipal::MenuSair,
         [](TelaSobre& box) {
             // The exit box starts with its default button focused; after Tab, Enter is expected
             // to close the box without ending the program.
             box.PressKey(ui::vbKeyTab);
             box.PressKey(ui::vbKeyReturn);
         },
         false},
        {"Exit, Shift+Tab and Space", &MenuPrincipal::MenuSair,
         [](TelaSobre& box) {
             // Shift+Tab moves the focus backwards off the default button, and Space then presses
             // the focused button, which must not end the program.
             box.PressKey(ui::vbKeyTab, ui::vbShiftMask);
             box.TypeText(" ");
         },
         false},
        {"Exit, Space", &MenuPrincipal::MenuSair, space, true},
        {"Exit, Enter", &MenuPrincipal::MenuSair, key(ui::vbKeyReturn), true},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.keys);
        (janela->*tried.item).Choose();
        ASSERT_TRUE(Box().Visible());
        if (tried.ends) {
            EXPECT_THROW(tried.press(Box()), ui::ProgramEnd);
            EXPECT_TRUE(app.HasEnded());
            return;
        }
        tried.press(Box());
        // After each press that does not end the program, only the main window may remain, so the
        // next row starts from the same state.
        EXPECT_EQ(app.Forms(), std::vector<ui::Form*>{janela}) << "the box closed, nothing else";
    }
}

// Closing the main window unloads it and then shows the exit box. Answering ComandoNao closes the
// box, but the main window stays unloaded, so no forms remain while HasEnded stays false.
TEST_F(AboutBoxTest, ClosingTheMainWindowOffersTheExitBoxButClosesAnyway) {
    janela->UserClose();
    EXPECT_FALSE(janela->IsLoaded());
    EXPECT_EQ(Box().Caption(), "Sair do Quorval");
    EXPECT_TRUE(Box().Visible());
    Box().ComandoNao.UserClick();
    EXPECT_TRUE(app.Forms().empty());
    EXPECT_FALSE(app.HasEnded());
}

TEST_F(AboutBoxTest, VersionLineTellsTheReleaseDateNotTheFilesTime) {
    TelaSobre& box = Box();
    box.Show();
    EXPECT_EQ(box.LabelVersao.Caption(), "Versao Nº") << "no program file: the design text stays";

    // The version and the program file are both supplied before Refresh, so the label can be
    // filled.
    app.SetVersion(2, 1, 5);
    const std::filesystem::path program = root.ProgramFolder() / "quorval";
    Touch(program.string());
    using namespace std::chrono;
    const sys_seconds noon = sys_days{year{2008} / March / 7} + hours{12};
    // The file gets a different day from the release, so the check below can tell which of the two
    // dates the label uses.
    std::filesystem::last_write_time(program, file_clock::from_sys(noon));
    box.Refresh();
    // The date the package's metadata gives the release, whatever the copy's time.
    static constexpr const char* kMeses[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                             "jul", "ago", "set", "out", "nov", "dez"};
    // release::kMonth is 1-based: a kMonth of 3 picks kMeses[2], "mar", and the line reads "Versão
    // nº 2.1.5 de <day>/mar/<year>.".
    EXPECT_EQ(box.LabelVersao.Caption(), "Versão nº 2.1.5 de " + std::to_string(release::kDay) + "/" +
                                             kMeses[release::kMonth - 1] + "/" + std::to_string(release::kYear) + ".");
}

TEST_F(AboutBoxTest, WebLabelOpensTheMakersPage) {
    const std::string browser = "C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE";
    Box().Show();
    Box().LabelSite.UserClick();
    EXPECT_TRUE(launcher.Started().empty()) << "no browser: nothing, and no message";

    Touch(browser);
    Box().LabelSite.UserClick();
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].program, browser);
    // The recording launcher only records the start, with common::kEnderecoSite as the only
    // argument.
    EXPECT_EQ(launcher.Started()[0].arguments, std::vector<std::string>{common::kEnderecoSite});
}

}  // namespace
