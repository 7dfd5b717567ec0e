/*
 * Renders the livestock windows through the Qt backend offscreen, saves a screenshot of each, and
 * drives the feed register with real key and mouse events. Each test starts from a reset module
 * state and a newly created herd database. The fixture points the module's database folder at the
 * application path, so the windows and the direct database read in the last test reach the same
 * file. The destructor resets the module again, so no state carries into the next test.
 */
#include "livestock/cattle_window.h"
#include "livestock/concentrate_balance.h"
#include "livestock/feedlot_window.h"
#include "livestock/herd_database.h"
#include "livestock/herd_main_window.h"
#include "livestock/herd_registers.h"

#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/paths.h"
#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"
#include "platform/ui/ui_fixture.h"
#include "platform/vb/convert.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// The livestock windows drawn by the real backend, offscreen.
class LivestockScreenshotTest : public UiTest {
protected:
    // The dialogs are attached before anything runs, and the success message is registered before
    // CriarBancoRebanho, so the expectation already exists when that box appears.
    LivestockScreenshotTest() {
        app.SetDialogs(dialogs);
        app.SetTitle("Gradix");
        common::ReiniciaModulo();
        dialogs.ExpectMessage("Arquivos criados com sucesso.");
        livestock::CriarBancoRebanho();
        // Set after the database is created, with a trailing backslash, so it names the same
        // folder that the last test opens as AppPath() + "\\GRADIX.MDB".
        common::Modulo().DiretorioBanco = fs::AppPath() + "\\";
    }
    ~LivestockScreenshotTest() override { common::ReiniciaModulo(); }

    // Members are initialised in declaration order, so the Qt application exists before the
    // backend is built over it.
    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(LivestockScreenshotTest, MainWindowAndCattleRegister) {
    // The main window is shown first so the register opens over it, and the centring check below
    // compares both windows.
    auto& menu = app.Window<livestock::MenuInicial>();
    ShowAndSaveScreenshot(backend, menu, "MenuInicial");
    auto& bovinos = app.Window<livestock::frmTelaBovi>();
    ShowAndSaveScreenshot(backend, bovinos, "frmTelaBovi");
    // Both centre themselves on the screen, as the old program placed them: the larger
    // register lies evenly over its main window.
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The two windows have different types, so each is cast to ui::Form* to fit into one
    // initializer list.
    for (const ui::Form* form : {static_cast<ui::Form*>(&menu), static_cast<ui::Form*>(&bovinos)}) {
        const QWidget& window = *backend.WindowOf(*form);
        // qWaitFor polls until the frame has settled. The frame centre may be off the screen
        // centre by at most 16 pixels of combined horizontal and vertical distance.
        EXPECT_TRUE(QTest::qWaitFor([&] { return (window.frameGeometry().center() - centre).manhattanLength() <= 16; }))
            << form->Name();
    }
    // The tab change goes through Dispatch like a user action. Index 4 is the tab saved as
    // frmTelaBovi_Sanidade.
    backend.Dispatch("Test", [&bovinos] { bovinos.TabStrip1.UserSelectTab(4); });
    ShowAndSaveScreenshot(backend, bovinos, "frmTelaBovi_Sanidade");
}

TEST_F(LivestockScreenshotTest, Registers) {
    // Each register is only shown and captured; its layout is not checked.
    ShowAndSaveScreenshot(backend, app.Window<livestock::frmTelaProp>(), "frmTelaProp");
    ShowAndSaveScreenshot(backend, app.Window<livestock::frmTelaFaze>(), "frmTelaFaze");
    ShowAndSaveScreenshot(backend, app.Window<livestock::frmTelaRaca>(), "frmTelaRaca");
    ShowAndSaveScreenshot(backend, app.Window<livestock::Balanceamento>(), "Balanceamento");
    ShowAndSaveScreenshot(backend, app.Window<livestock::Confinamento>(), "Confinamento");
}

// The feed type typed into its real box, as a user types it: cut at ten letters, it keeps the
// first ten in capitals, and Salvar stores them, so the ration balancing finds a basal feed.
TEST_F(LivestockScreenshotTest, AFeedTypeOfTwelveLettersKeepsTheFirstTen) {
    auto& racao = app.Window<livestock::frmTelaRaca>();
    // Show is dispatched and the test waits for activation, because focus and key clicks reach
    // only an active window.
    backend.Dispatch("Test", [&racao] { racao.Show(); });
    ASSERT_TRUE(QTest::qWaitForWindowActive(backend.WindowOf(racao)));
    backend.Dispatch("Test", [&racao] {
        // The food name is set first so that the row Salvar stores can be found by ALIMENTO =
        // 'Milho' below.
        racao.txtFields[0].SetText("Milho");
        racao.ComboTipo.SetFocus();
    });
    auto& combo = *backend.WindowOf(racao)->findChild<QComboBox*>(QStringLiteral("ComboTipo"));
    QLineEdit& tipo = *combo.lineEdit();
    // Keys go to the focused widget, so typing starts only once focus has reached the combo box.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &combo; }));
    // Twelve characters are typed. The box keeps the first ten, upper-cased, and the cursor stops
    // at 10.
    QTest::keyClicks(&combo, QStringLiteral("basal milhos"));
    EXPECT_EQ(tipo.text(), QStringLiteral("BASAL MILH"));
    EXPECT_EQ(tipo.cursorPosition(), 10);
    // The form's own ComboTipo reports the same text, so the Qt box and the form's state agree.
    EXPECT_EQ(racao.ComboTipo.Text(), "BASAL MILH");

    // The click goes to the real cmdUpdate button. The database is then opened afresh to read what
    // was stored.
    QTest::mouseClick(backend.WindowOf(racao)->findChild<QPushButton*>(QStringLiteral("cmdUpdate")), Qt::LeftButton);
    db::Database banco = db::Database::Open(fs::AppPath() + "\\GRADIX.MDB");
    db::Recordset linhas = banco.OpenRecordset("SELECT TIPO FROM Racao WHERE ALIMENTO = 'Milho'");
    ASSERT_FALSE(linhas.Eof());
    EXPECT_EQ(vb::CStr(linhas.Value("TIPO")), "BASAL MILH");
}

}  // namespace
