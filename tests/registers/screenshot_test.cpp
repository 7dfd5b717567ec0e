#include "registers/agenda_window.h"
#include "registers/internet_links.h"
#include "registers/postal_code_window.h"
#include "registers/small_registers.h"
#include "registers/telephone_book.h"
#include "registers_fixture.h"

#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/qt_fixture.h"

#include <QTableView>
#include <QTest>

namespace {

// The register windows drawn by the real backend, offscreen, on a new database.
class ScreenshotTest : public RegistersTest {
protected:
    // The backend put the real boxes in place; the test answers them.
    ScreenshotTest() { app.SetDialogs(dialogs); }

    template <typename Janela>
    void MostraESalva(const std::string& nome) {
        backend.Dispatch("Test", [] { ui::App().Window<Janela>().Show(); });
        Janela& janela = ui::App().Window<Janela>();
        ASSERT_NE(backend.WindowOf(janela), nullptr) << nome;
        QTest::qWait(50);
        const std::filesystem::path arquivo = ScreenshotFolder() / (nome + ".png");
        EXPECT_TRUE(backend.SaveScreenshot(janela, arquivo)) << arquivo;
    }

    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(ScreenshotTest, EveryRegisterWindowOpensOnTheScreen) {
    MostraESalva<registers::frmRacas>("frmRacas");
    MostraESalva<registers::frmVacinas>("frmVacinas");
    MostraESalva<registers::frmTosadores>("frmTosadores");
    MostraESalva<registers::frmConvenio>("frmConvenio");
    MostraESalva<registers::frmReferent>("frmReferent");
    MostraESalva<registers::frmAgenda>("frmAgenda");
    MostraESalva<registers::frmTelaCep>("frmTelaCep");
    MostraESalva<registers::frmTelaTele>("frmTelaTele");
    MostraESalva<registers::FrmLinksInternet>("FrmLinksInternet");
}

TEST_F(ScreenshotTest, TheAgendaShowsItsAppointmentColumnWhole) {
    MostraESalva<registers::frmAgenda>("frmAgenda");
    auto& agenda = ui::App().Window<registers::frmAgenda>();
    backend.Dispatch("Test", [&agenda] { agenda.TabStrip1.UserSelectTab(2); });
    QTest::qWait(50);
    auto* view = dynamic_cast<ui::qt::WidgetView*>(backend.WindowOf(agenda)->ViewOf(agenda.DBGrid1));
    ASSERT_NE(view, nullptr);
    auto& grade = static_cast<QTableView&>(*view->Widget());
    ASSERT_EQ(grade.model()->columnCount(), 2);
    EXPECT_EQ(grade.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Compromissos"));
    EXPECT_EQ(grade.columnViewportPosition(1) + grade.columnWidth(1), grade.viewport()->width());
    const std::filesystem::path arquivo = ScreenshotFolder() / "frmAgenda_Tabela.png";
    EXPECT_TRUE(backend.SaveScreenshot(agenda, arquivo)) << arquivo;
}

}  // namespace
