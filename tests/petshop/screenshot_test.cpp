/*
 * Draws petshop windows offscreen through the real Qt backend and saves a screenshot of each. The
 * counter test first copies the toolbar bitmaps the window loads into the program folder and
 * stocks one product. It then fills a sale through the window's own controls inside backend
 * dispatches before taking the picture. It also checks that the record bars' captions fit between
 * their arrows and that the window's frame lies inside the primary screen's available area. The
 * other test opens four register windows one after another and saves each.
 */
#include "petshop/accounts_payable.h"
#include "petshop/counter_window.h"
#include "petshop/product_window.h"
#include "petshop/registers.h"
#include "petshop_fixture.h"

#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/qt_fixture.h"
#include "support/screenshots.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <filesystem>

namespace {

// The counter drawn by the real backend, offscreen, with a sale on its list.
class CounterScreenshotTest : public PetShopTest {
protected:
    CounterScreenshotTest() { app.SetDialogs(dialogs); }

    // Declared before backend, so the Qt application exists by the time the backend is built from
    // app.
    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(CounterScreenshotTest, TheCounterOpensOnTheScreen) {
    std::filesystem::create_directories(root.ProgramFolder() / "bmp");
    for (const char* chave : {"adicionar", "excluir", "restaurar", "salvar", "fechar"})
        std::filesystem::copy_file(std::filesystem::path(QUORVAL_RESOURCES_DIR) / "BMP" / (std::string(chave) + ".bmp"),
                                   root.ProgramFolder() / "bmp" / (std::string(chave) + ".bmp"));
    Insere("INSERT INTO PetShop (ITEM, CODIGO, PVENDA, ESTOQUE) VALUES (?, ?, ?, ?)",
           {"RAÇÃO PREMIUM 15KG", "1", 189.9, 12});
    // The window is shown inside a dispatched call, so the backend builds its Qt view; the same
    // window fetched on the next line must then have one.
    backend.Dispatch("Test", [] { ui::App().Window<petshop::ClientesPetShop>().Show(); });
    petshop::ClientesPetShop& janela = ui::App().Window<petshop::ClientesPetShop>();
    ASSERT_NE(backend.WindowOf(janela), nullptr);
    // Picking the item, typing two units and clicking Adicionar puts a sale line on the list
    // before the amount received is typed.
    backend.Dispatch("Test", [&janela] {
        janela.ComboItem.SetText("RAÇÃO PREMIUM 15KG");
        janela.TextoUnidades.SetText("2");
        janela.Adicionar.UserClick();
        janela.Recebido.SetText("400");
    });
    SaveScreenshot(backend, janela, "ClientesPetShop");

    // Both record bars show their whole caption between their arrows.
    for (const ui::DataControl* barra : {&janela.Data1, &janela.Data2}) {
        // Each data control is drawn as a widget whose label child holds the caption; a failed
        // cast or a missing label stops the test before any measuring.
        auto* view = dynamic_cast<ui::qt::WidgetView*>(backend.WindowOf(janela)->ViewOf(*barra));
        ASSERT_NE(view, nullptr);
        const auto* legenda = view->Widget()->findChild<QLabel*>();
        ASSERT_NE(legenda, nullptr);
        EXPECT_GE(legenda->contentsRect().width(), legenda->fontMetrics().horizontalAdvance(legenda->text()))
            << barra->Name() << ": " << legenda->text().toStdString();
    }
    // The window opens whole on the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(backend.WindowOf(janela)->frameGeometry()));
}

TEST_F(CounterScreenshotTest, TheRegistersOpenOnTheScreen) {
    OpenAndSaveScreenshot<petshop::frmTelaPetS>(backend, "frmTelaPetS");
    OpenAndSaveScreenshot<petshop::Fornecedores>(backend, "Fornecedores");
    OpenAndSaveScreenshot<petshop::frmVendedor>(backend, "frmVendedor");
    OpenAndSaveScreenshot<petshop::ContasPagar>(backend, "ContasPagar");
}

}  // namespace
