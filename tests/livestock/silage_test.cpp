/*
 * Checks the feedlot silage calculation: the plain rules that pick a silo row, work out needs, and
 * read and format numbers, then the Confinamento window that passes its boxes through those rules
 * and prints the result. The window tests share a fixture that installs a RecordingPrinter as the
 * current printer for the fixture's lifetime, so every printed page can be read back as text.
 * Results are formatted with a comma as decimal separator and two places.
 */
#include "livestock/feedlot_window.h"
#include "livestock/silage.h"

#include "platform/print/current.h"
#include "platform/print/recording_printer.h"
#include "platform/ui/qt/qt_fixture.h"
#include "platform/ui/ui_fixture.h"
#include "platform/vb/errors.h"
#include "support/pdf_ink.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using livestock::CalculaSilagem;
using livestock::FormataResultado;
using livestock::LeEntrada;
using livestock::SiloParaTonelagem;

// The cases sit at the edges of rows. 20 takes the 20 t row and 20.004 already leaves it for 24.
// 146.3 still takes the 146 t row, while 146.31 moves on to 164.
TEST(SilageRules, SiloRowChosenFromTheFullTonnage) {
    struct Case {
        double toneladas;
        double capacidade;
    };
    for (const Case& c : std::vector<Case>{{5, 20}, {20, 20}, {20.004, 24}, {146.3, 146}, {146.31, 164}, {246, 246}}) {
        EXPECT_EQ(SiloParaTonelagem(c.toneladas).capacidade, c.capacidade) << c.toneladas;
    }
}

TEST(SilageRules, NeedsAndSiloOfAFeedlot) {
    struct Case {
        double bovinos, consumo, periodo, producao;
        std::string peso, volume, area, capacidade, corte;
    };
    const std::vector<Case> cases{
        {100, 20, 120, 30, "264,00", "528,00", "8,00", "146,00", "16,67"},  // 264 t halved to 132 t
        {1, 2, 100, 20, "0,22", "0,44", "0,01", "20,00", "20,00"},
        {1, 300 / 1.1, 1000, 30, "300,00", "600,00", "9,09", "164,00", "2,00"},      // halved once to 150 t
        {1, 1000 / 1.1, 1000, 30, "1000,00", "2000,00", "30,30", "146,00", "2,00"},  // halved three times
    };
    for (const Case& c : cases) {
        const livestock::ResultadoSilagem r = CalculaSilagem(c.bovinos, c.consumo, c.periodo, c.producao);
        EXPECT_EQ(FormataResultado(r.pesoTotal), c.peso);
        EXPECT_EQ(FormataResultado(r.volumeTotal), c.volume);
        EXPECT_EQ(FormataResultado(r.areaPlantio), c.area);
        EXPECT_EQ(FormataResultado(r.silo.capacidade), c.capacidade);
        EXPECT_EQ(FormataResultado(r.corteDiario), c.corte);
    }
}

// Only the leading digits are read, and spaces between them are skipped, so "1 000" gives 1000. A
// dot or comma ends the number, so "1.000" and "1,5" both give 1. Text with no leading digit gives
// 0. FormataResultado rounds to two places: 2.248 becomes "2,25".
TEST(SilageRules, InputsReadAsTheirLeadingNumber) {
    EXPECT_EQ(LeEntrada("20 kg - Vacas em lactaçao"), 20);
    EXPECT_EQ(LeEntrada("6   kg - Novilhas e Garrotes"), 6);
    EXPECT_EQ(LeEntrada("1.000"), 1);
    EXPECT_EQ(LeEntrada("1,5"), 1);
    EXPECT_EQ(LeEntrada("1 000"), 1000);
    EXPECT_EQ(LeEntrada("kg"), 0);
    EXPECT_EQ(LeEntrada(""), 0);
    EXPECT_EQ(FormataResultado(2.248), "2,25");
    EXPECT_EQ(FormataResultado(39.6), "39,60");
}

class ConfinamentoTest : public UiTest {
protected:
    // TestQtApplication is called only so that the window's widgets can be created.
    ConfinamentoTest() { TestQtApplication(); }

    livestock::Confinamento& Open() {
        auto& janela = app.Window<livestock::Confinamento>();
        janela.Show();
        return janela;
    }

    print::RecordingPrinter printer;
    // Declared after the printer it installs, so it is built after the printer and destroyed
    // before it.
    print::CurrentPrinterScope usePrinter{printer};
};

// The button stays off while the period is negative. It goes off again when a box holds text that
// reads as 0, as "kg" does in the rule above.
TEST_F(ConfinamentoTest, CalculateEnabledOnlyWhileEveryInputIsPositive) {
    auto& janela = Open();
    EXPECT_FALSE(janela.BotaoCalcular.Enabled());
    janela.TotalBovinos.SetText("100");
    janela.ComboConsumo.SetListIndex(0);
    // With every other input valid, this negative period alone keeps the button off.
    janela.Periodo.SetText("-120");
    janela.Producao.SetListIndex(6);
    EXPECT_FALSE(janela.BotaoCalcular.Enabled());
    janela.Periodo.SetText("120");
    EXPECT_TRUE(janela.BotaoCalcular.Enabled());
    janela.TotalBovinos.SetText("kg");
    EXPECT_FALSE(janela.BotaoCalcular.Enabled());
}

// List index 1 of Periodo gives 120 days and index 6 of Producao gives 30 t/ha. These are the
// inputs of the first rule case, so the same 264, 528, 8 and silo 146 appear, with that row's
// dimensions.
TEST_F(ConfinamentoTest, CalculationFillsTheBoxesAndLaterChangesLeaveThem) {
    auto& janela = Open();
    janela.TotalBovinos.SetText("100");
    janela.ComboConsumo.SetListIndex(0);
    janela.Periodo.SetListIndex(1);
    janela.Producao.SetListIndex(6);
    ASSERT_EQ(janela.Producao.Text(), "30");
    janela.BotaoCalcular.UserClick();
    EXPECT_EQ(janela.PesoTotal.Text(), "264,00");
    EXPECT_EQ(janela.VolumeTotal.Text(), "528,00");
    EXPECT_EQ(janela.AreaPlantio.Text(), "8,00");
    EXPECT_EQ(janela.Fundo.Text(), "4,00");
    EXPECT_EQ(janela.Topo.Text(), "5,50");
    EXPECT_EQ(janela.Altura.Text(), "2,80");
    EXPECT_EQ(janela.Comprimento.Text(), "20,00");
    EXPECT_EQ(janela.Capacidade.Text(), "146,00");
    EXPECT_EQ(janela.CorteDiario.Text(), "16,67");

    // Changing an input after the click does not recalculate; the result boxes keep their values.
    janela.TotalBovinos.SetText("5");
    EXPECT_EQ(janela.PesoTotal.Text(), "264,00");
}

// The page, printed through the real printer on each paper, stays on it.
TEST_F(ConfinamentoTest, ThePrintedPageStaysOnThePaper) {
    auto& janela = Open();
    janela.TotalBovinos.SetText("100");
    janela.ComboConsumo.SetListIndex(0);
    janela.Periodo.SetListIndex(1);
    janela.Producao.SetListIndex(6);
    janela.BotaoCalcular.UserClick();
    // A new PDF printer of each paper size is opened inside the loop, so each click prints to its
    // own document.
    for (const int papel : {print::paper::A4, print::paper::Letter, print::paper::A5}) {
        PdfPrinterScope impressora(papel);
        janela.BotaoImprimir.UserClick();
        ExpectEveryPageOnItsPaper(impressora.Pages(), "paper " + std::to_string(papel));
        EXPECT_EQ(impressora.DocumentNames(), std::vector<std::string>{"Silagem para Confinamento"});
    }
}

// The page prints what the boxes show and does not recalculate: the bovine count reads 5, while
// the weight stays 264,00 from the earlier click.
TEST_F(ConfinamentoTest, PrintsTheBoxesAsTheyStand) {
    auto& janela = Open();
    janela.TotalBovinos.SetText("100");
    janela.ComboConsumo.SetListIndex(0);
    janela.Periodo.SetListIndex(1);
    janela.Producao.SetListIndex(6);
    janela.BotaoCalcular.UserClick();
    janela.TotalBovinos.SetText("5");
    janela.BotaoImprimir.UserClick();

    // Rules of 46 and 37 underscores frame the needs block and the silo block of the page.
    const std::string r46(46, '_');
    const std::string r37(37, '_');
    const std::vector<print::RecordedPage> pages = printer.PrintedPages();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_THAT(pages[0].TextLines(),
                testing::ElementsAre(
                    "SILAGEM", "", "", r46, "", "Número de bovinos a serem tratados:   5",
                    "Quantidade diária fornecida (Kg):     20 kg - Vacas em lactaçao",
                    "Período a ser fornecido (dias):       120", "Pêso total da silagem: (toneladas):   264,00",
                    "Volume total de Silagem (metros cub.):528,00", "Produtividade (toneladas/hectare):    30",
                    "Área a ser plantada (hectares):       8,00", r46, "", "", "DIMENSÕES DO SILO", "", "", r37, "",
                    "Largura do Fundo (m) :      4,00", "Largura do Topo  (m) :      5,50",
                    "Altura           (m) :      2,80", "Comprimento      (m) :      20,00",
                    "Capacidade       (t) :      146,00", "Corte diário    (cm) :      16,67", r37));
}

TEST_F(ConfinamentoTest, APrinterJamAbandonsTheSilageAndTheNextPrintStartsClean) {
    auto& janela = Open();
    // The printer jams partway through the page. The click then raises vb::RuntimeError, and the
    // single job is left Killed.
    printer.JamAfter(5);
    EXPECT_THROW(janela.BotaoImprimir.UserClick(), vb::RuntimeError);
    ASSERT_EQ(printer.Jobs().size(), 1U);
    EXPECT_EQ(printer.Jobs().back().state, print::RecordedJob::State::Killed);

    printer.JamAfter(std::nullopt);
    // With the jam cleared, the next print yields exactly one page that starts with the title, so
    // nothing from the killed job carries over.
    janela.BotaoImprimir.UserClick();
    const std::vector<print::RecordedPage> pages = printer.PrintedPages();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].TextLines().front(), "SILAGEM");
}

}  // namespace
