#include "record_fixture.h"

#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/qt_fixture.h"
#include "support/screenshots.h"

namespace {

using clientrecord::frmTelaClieData1;

// The record window drawn by the real backend, offscreen, with the pictures the program ships.
class RecordScreenshotTest : public RecordTest {
protected:
    RecordScreenshotTest() {
        // The backend put the real boxes in place; the test answers them.
        app.SetDialogs(dialogs);
        db::Database database = db::Database::Open(Database());
        database.Execute(
            "UPDATE CLIENTES SET CPF = ?, CIDADE = ?, ESTADO = ?, ENDERECO = ?, BAIRRO = ?, CEP = ?, FONE = ?, "
            "RESP = ?, CATEGORIA = ?, LEMBRETE = ? WHERE NOMECOMPLETO = ?",
            {"123.456.789-01", "CAMPINAS", "SP", "RUA DAS FLORES, 120", "CAMBUÍ", "13.024-000", "(019) 3232-4455",
             "ana@exemplo.com.br", "A", "Prefere atendimento à tarde", "ANA D'ÁVILA"});
        database.Execute("UPDATE ANIMAIS SET RACA = ?, PROXVACINA = ?, DATAPROXVA = ? WHERE NOMEANIMAL = ?",
                         {"POODLE", "V10", "15/01/2027", "REX"});
        database.Execute("UPDATE ANIMAIS SET RACA = ?, PROXVACINA = ?, DATAPROXVA = ? WHERE NOMEANIMAL = ?",
                         {"FOX PAULISTINHA", "ANTIRRÁBICA", "02/03/2027", "TOTO"});
    }

    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(RecordScreenshotTest, AnOwnerWithTwoAnimals) {
    frmTelaClieData1* window = nullptr;
    backend.Dispatch("Test", [&] { window = &Open(); });
    ASSERT_NE(window, nullptr);
    ASSERT_NE(backend.WindowOf(*window), nullptr);
    EXPECT_EQ(window->Data2.Caption(), "REX (1:2)");
    SaveScreenshot(backend, *window, "frmTelaClieData1");
    // Every tab shows, the last ones too, without scroll arrows.
    auto* tabs = backend.WindowOf(*window)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 9);
    EXPECT_LE(tabs->tabRect(8).right(), tabs->width()) << tabs->tabText(8).toStdString();
    for (const QToolButton* arrow : tabs->findChildren<QToolButton*>()) EXPECT_FALSE(arrow->isVisible());

    backend.Dispatch("Test", [&] { window->TabStrip1.UserSelectTab(9); });
    SaveScreenshot(backend, *window, "frmTelaClieData1_Tabela");

    backend.Dispatch("Test", [&] { window->MenuLocalizar.Choose(); });
    SaveScreenshot(backend, *window, "frmTelaClieData1_Localizar");
}

// The amount box selects its text as the focus arrives; the click that brings the focus keeps
// that selection, so the amount typed replaces "0,00".
TEST_F(RecordScreenshotTest, AnAmountTypedAfterClickingIntoItsBoxReplacesTheOldOne) {
    frmTelaClieData1* window = nullptr;
    backend.Dispatch("Test", [&] { window = &Open(); });
    ASSERT_NE(window, nullptr);
    backend.Dispatch("Test", [&] { window->TabStrip1.UserSelectTab(8); });
    // Under a window manager the window becomes the active one a moment after it shows.
    ASSERT_TRUE(QTest::qWaitForWindowActive(backend.WindowOf(*window)));
    auto* view = dynamic_cast<ui::qt::WidgetView*>(backend.WindowOf(*window)->ViewOf(window->txtCredito));
    ASSERT_NE(view, nullptr);
    QWidget& box = *view->Widget();
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
    ASSERT_EQ(window->ActiveControl(), &window->txtCredito);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("150"));
    EXPECT_EQ(window->txtCredito.Text(), "150");
}

TEST_F(RecordScreenshotTest, TheAnimalAndServiceTabs) {
    frmTelaClieData1* window = nullptr;
    backend.Dispatch("Test", [&] { window = &Open(); });
    ASSERT_NE(window, nullptr);
    for (const auto& [tab, name] : {std::pair{2, "Animal"},
                                    {3, "Anamnese"},
                                    {4, "Vacinas"},
                                    {5, "Hotel"},
                                    {6, "Tosa"},
                                    {7, "Vendas"},
                                    {8, "Contab"}}) {
        backend.Dispatch("Test", [&, tab = tab] { window->TabStrip1.UserSelectTab(tab); });
        SaveScreenshot(backend, *window, std::string("frmTelaClieData1_") + name);
    }
}

}  // namespace
