/*
 * Drives the accounting windows through the real Qt backend and saves screenshots of them with the
 * program's own pictures. The fixture routes dialogs through the app, copies the BMP resources
 * into the program folder, sets the veterinarians and the accounting code "123", and stores one
 * cash book entry. Actions on windows go through backend.Dispatch, and the tests then check the
 * window's state and save a named screenshot. One test sends real Qt mouse and key events so that
 * keyboard focus can be checked after unlocking. The last test writes the fee table file that
 * TabelaHonorarios reads before opening it.
 */
#include "finance/cash_book.h"
#include "finance/dollar_rate.h"
#include "finance/fee_table.h"
#include "finance/monthly.h"
#include "finance_fixture.h"

#include "platform/fs/textfile.h"
#include "platform/ui/keys.h"
#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/control_view.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/qt_fixture.h"
#include "platform/vb/currency.h"
#include "support/screenshots.h"

#include <QTest>

#include <filesystem>

namespace {

using finance::frmTelaLivr;

// The cash book drawn by the real backend, offscreen, with the pictures the program ships.
class CashBookScreenshotTest : public FinanceTest {
protected:
    CashBookScreenshotTest() {
        app.SetDialogs(dialogs);
        // The windows load their pictures from the BMP folder under the program folder, so the
        // copy must happen before any window is shown.
        std::filesystem::copy(QUORVAL_RESOURCES_DIR "/BMP", root.ProgramFolder() / "BMP");
        common::RegistroClinica& dados = common::Modulo().DadosClinica;
        dados.NomeVeterinario1 = "Dra. Ana Souza";
        dados.NomeVeterinario2 = "Dr. Bruno Lima";
        dados.SenhaContabilidade = "123";
        // The name has an apostrophe and an accented letter, and the search must bring it back
        // intact.
        Insere(
            "INSERT INTO LIVROCAIXA (ULTALT, NOMECOMPLETO, CIDADE, OBSDIVIDA, VETERINARIO, CREDITO, DEB1, "
            "VALORATUAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {Data("14/03/2007"), "ANA D'ÁVILA", "CAMPINAS", "CONSULTA", "DRA. ANA SOUZA",
             vb::CurrencyFromDouble(1234.5), vb::CurrencyFromDouble(0), vb::CurrencyFromDouble(80)});
    }

    // Members are built in declaration order, so the QApplication exists before the Backend that
    // draws the windows.
    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(CashBookScreenshotTest, LockedThenAnEntryWithTheSearches) {
    backend.Dispatch("Test", [] { ui::App().Window<frmTelaLivr>().Show(); });
    frmTelaLivr& janela = ui::App().Window<frmTelaLivr>();
    ASSERT_NE(backend.WindowOf(janela), nullptr);
    // The first picture is taken while the code box still locks the window.
    SaveScreenshot(backend, janela, "frmTelaLivr_Senha");

    backend.Dispatch("Test", [&] {
        janela.Text2.SetText("123");
        janela.UserFocus(janela.Text2);
        janela.PressKey(ui::vbKeyReturn);
    });
    ASSERT_TRUE(janela.Desbloqueada());
    backend.Dispatch("Test", [&] {
        // Choosing Localizar under Pesquisas fills the form with the stored entry.
        janela.MenuPesquisas.Choose();
        janela.MenuLocalizar.Choose();
    });
    EXPECT_EQ(janela.txtNome.Text(), "ANA D'ÁVILA");
    SaveScreenshot(backend, janela, "frmTelaLivr");
}

// Unlocked, with a year listed: the chart's twelve months show whole under its title.
TEST_F(CashBookScreenshotTest, TheMonthlyAccountingWithItsChart) {
    // Each month's credit is 1500 × mes, so December plots 18000 and the bars rise month by month.
    for (int mes = 1; mes <= 12; ++mes) {
        Insere(
            "INSERT INTO MENSAL (ANO, MES, CRED_REAL, DEB_REAL, LIQ_REAL, CRED_DOLAR, DEB_DOLAR, LIQUIDO) "
            "VALUES ('07', ?, ?, 0, 0, 0, 0, 0)",
            {static_cast<std::int32_t>(mes), vb::CurrencyFromDouble(1500.0 * mes)});
    }
    finance::frmTelamens& janela = OpenAndSaveScreenshot<finance::frmTelamens>(backend, "frmTelamens_Senha");
    // Unlocking and searching run in one dispatch, so the screenshot shows year 07 with March
    // selected.
    backend.Dispatch("Test", [&] {
        janela.Text1.SetText("123");
        janela.UserFocus(janela.Text1);
        janela.PressKey(ui::vbKeyReturn);
        janela.TxtLocalizarAno.SetText("07");
        janela.TxtLocalizarMes.SetText("3");
        janela.LocalizarAnoMes.UserClick();
    });
    ASSERT_TRUE(janela.Desbloqueada());
    EXPECT_EQ(janela.MSChart1.TitleText(), "Rendimentos Mensais - 07");
    SaveScreenshot(backend, janela, "frmTelamens");
}

// The code typed and Enter hide the box it was typed in: keys typed next do not go on into that
// hidden box, and Tab brings the focus to the first box shown.
TEST_F(CashBookScreenshotTest, KeysTypedAfterUnlockingNeverGoIntoTheHiddenCodeBox) {
    finance::frmTelamens& janela = OpenAndSaveScreenshot<finance::frmTelamens>(backend, "frmTelamens_Senha");
    ASSERT_TRUE(QTest::qWaitForWindowActive(backend.WindowOf(janela)));
    // The cast yields null if the control is not drawn by a widget, and the assert stops the test
    // before that null is used.
    auto* view = dynamic_cast<ui::qt::WidgetView*>(backend.WindowOf(janela)->ViewOf(janela.Text1));
    ASSERT_NE(view, nullptr);
    QWidget& codigo = *view->Widget();
    // A real click and real keys go through Qt's focus handling, which backend.Dispatch would
    // bypass.
    QTest::mouseClick(&codigo, Qt::LeftButton, Qt::NoModifier, codigo.rect().center());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(janela.Desbloqueada());

    // Passes when no widget has focus or the focused widget is visible.
    EXPECT_FALSE(QApplication::focusWidget() && !QApplication::focusWidget()->isVisible())
        << "the focus is on no hidden widget";
    QTest::keyClicks(backend.WindowOf(janela), QStringLiteral("07"));
    // Keys typed after unlocking leave the hidden code box unchanged.
    EXPECT_EQ(janela.Text1.Text(), "123");
    QTest::keyClick(backend.WindowOf(janela), Qt::Key_Tab);
    EXPECT_EQ(janela.ActiveControl(), &janela.txtAno);
}

TEST_F(CashBookScreenshotTest, TheOtherAccountingWindowsOpenOnTheScreen) {
    // The fee table file is written under the "kzn" folder, which must exist before the file is
    // opened.
    std::filesystem::create_directories(root.ProgramFolder() / "kzn");
    fs::TextFile tabela(finance::TabelaHonorarios::ArquivoTabela(), fs::TextFile::Mode::Output);
    // The file holds kLinhasTabela names followed by the same number of prices, alternating
    // between the two values.
    for (int linha = 0; linha < finance::kLinhasTabela; ++linha)
        tabela.PrintLine(linha % 2 ? "VACINA V10" : "CONSULTA");
    for (int linha = 0; linha < finance::kLinhasTabela; ++linha) tabela.PrintLine(linha % 2 ? "95,00" : "80,00");
    tabela.Close();
    OpenAndSaveScreenshot<finance::TabelaHonorarios>(backend, "TabelaHonorarios");
    OpenAndSaveScreenshot<finance::frmTelaDola>(backend, "frmTelaDola");
}

}  // namespace
