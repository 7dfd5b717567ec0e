/*
 * Opens each register window through the real Qt backend, offscreen, and saves an image of it. It
 * then inspects the agenda grid in the live widgets. The fixture routes the app's dialogs to the
 * test recorder so the real boxes are answered by the test.
 */
#include "registers/agenda_window.h"
#include "registers/internet_links.h"
#include "registers/postal_code_window.h"
#include "registers/small_registers.h"
#include "registers/telephone_book.h"
#include "registers_fixture.h"

#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/qt_fixture.h"
#include "support/screenshots.h"

#include <QTableView>
#include <QTest>

namespace {

// The register windows drawn by the real backend, offscreen, on a new database.
class ScreenshotTest : public RegistersTest {
protected:
    // The backend put the real boxes in place; the test answers them.
    ScreenshotTest() { app.SetDialogs(dialogs); }

    // This member is declared before backend, so the QApplication exists when the backend is
    // built, because members are initialised in declaration order.
    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(ScreenshotTest, EveryRegisterWindowOpensOnTheScreen) {
    OpenAndSaveScreenshot<registers::frmRacas>(backend, "frmRacas");
    OpenAndSaveScreenshot<registers::frmVacinas>(backend, "frmVacinas");
    OpenAndSaveScreenshot<registers::frmTosadores>(backend, "frmTosadores");
    OpenAndSaveScreenshot<registers::frmConvenio>(backend, "frmConvenio");
    OpenAndSaveScreenshot<registers::frmReferent>(backend, "frmReferent");
    OpenAndSaveScreenshot<registers::frmAgenda>(backend, "frmAgenda");
    OpenAndSaveScreenshot<registers::frmTelaCep>(backend, "frmTelaCep");
    OpenAndSaveScreenshot<registers::frmTelaTele>(backend, "frmTelaTele");
    OpenAndSaveScreenshot<registers::FrmLinksInternet>(backend, "FrmLinksInternet");
}

TEST_F(ScreenshotTest, TheAgendaShowsItsAppointmentColumnWhole) {
    OpenAndSaveScreenshot<registers::frmAgenda>(backend, "frmAgenda");
    auto& agenda = ui::App().Window<registers::frmAgenda>();
    // Dispatch hands the tab change to the backend. The short wait lets the Qt event loop apply it
    // before the grid is read.
    backend.Dispatch("Test", [&agenda] { agenda.TabStrip1.UserSelectTab(2); });
    QTest::qWait(50);
    auto* view = dynamic_cast<ui::qt::WidgetView*>(backend.WindowOf(agenda)->ViewOf(agenda.DBGrid1));
    ASSERT_NE(view, nullptr);
    auto& grade = static_cast<QTableView&>(*view->Widget());
    ASSERT_EQ(grade.model()->columnCount(), 2);
    EXPECT_EQ(grade.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Compromissos"));
    // The second column's right edge reaches the viewport's width, so the appointment column fills
    // the rest of the grid.
    EXPECT_EQ(grade.columnViewportPosition(1) + grade.columnWidth(1), grade.viewport()->width());
    SaveScreenshot(backend, agenda, "frmAgenda_Tabela");
}

}  // namespace
