/*
 * Tests the ration rules twice over: as plain functions (NDT level, mix balancing and share
 * formatting), and through the Balanceamento window over a fresh herd database. The fixture
 * creates GRADIX.MDB in the program folder and stores that folder in the module state. AddFeed
 * then writes Racao rows directly, before the window is opened to read them. The window tests
 * choose feeds in the three combos, set a protein target and calculate. Printing is checked by
 * reading back the text lines of the recording printer and by laying out pages per paper size
 * through a PDF printer.
 */
#include "livestock/concentrate_balance.h"
#include "livestock/herd_database.h"
#include "livestock/ration.h"

#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/paths.h"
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

using livestock::AlimentoRacao;
using livestock::BalanceiaRacao;
using livestock::FormataParticipacao;
using livestock::NivelNdtRacao;

TEST(RationRules, NdtLevelFromTheFeedsMeanAndTheFeedsAboveIt) {
    struct Case {
        double e1, e2, e3, nivel;
    };
    // Each row holds three feed NDT fractions and the level expected from them. For example, 0.70,
    // 0.72 and 0.80 must give 0.75, and the same numbers in any order reach one of the steps 0.60,
    // 0.70, 0.75 or 0.80.
    for (const Case& c : std::vector<Case>{{0.70, 0.72, 0.80, 0.75},
                                           {0.60, 0.62, 0.64, 0.60},
                                           {0.55, 0.58, 0.66, 0.60},
                                           {0.76, 0.78, 0.80, 0.75},
                                           {0.80, 0.68, 0.76, 0.75},
                                           {0.66, 0.66, 0.71, 0.70},
                                           {0.81, 0.80, 0.80, 0.80}}) {
        EXPECT_DOUBLE_EQ(NivelNdtRacao(c.e1, c.e2, c.e3), c.nivel) << c.e1 << " " << c.e2 << " " << c.e3;
    }
}

TEST(RationRules, SharesShownWholeAndUncheckedAgainstTheLimits) {
    struct Case {
        // Each AlimentoRacao holds the crude-protein fraction and then the NDT fraction, matching
        // the window test's feeds Milho 9/80, Sorgo 12/68 and Soja 45/76.
        AlimentoRacao b1, b2, p;
        double alvo;
        std::string basal1, basal2, proteica;
    };
    const std::vector<Case> cases{
        {{0.09, 0.80}, {0.12, 0.68}, {0.45, 0.76}, 0.18, "44", "34", "22"},
        {{0.09, 0.80}, {0.12, 0.68}, {0.45, 0.76}, 0.50, "-17", "4", "114"},
        {{0.08, 0.80}, {0.12, 0.70}, {0.45, 0.75}, 0.18, "39", "39", "23"},
    };
    for (const Case& c : cases) {
        const livestock::Balanco balanco = BalanceiaRacao(c.b1, c.b2, c.p, c.alvo);
        EXPECT_TRUE(balanco.falha.empty());
        EXPECT_EQ(FormataParticipacao(balanco.basal1), c.basal1);
        EXPECT_EQ(FormataParticipacao(balanco.basal2), c.basal2);
        EXPECT_EQ(FormataParticipacao(balanco.proteica), c.proteica);
    }
    // 0.125 is exactly 12.5%, and it gives "12", so an exact half is not rounded up.
    EXPECT_EQ(FormataParticipacao(0.125), "12");
    EXPECT_EQ(FormataParticipacao(0.135), "14");
}

TEST(RationRules, ZeroDivisorsNamedInTheirOrder) {
    struct Case {
        AlimentoRacao b1, b2, p;
        std::string falha;
    };
    const std::vector<Case> cases{
        {{0.09, 0.76}, {0.12, 0.68}, {0.45, 0.76}, "Divide por zero (1)"},
        {{0.09, 0.80}, {0.09, 0.80}, {0.45, 0.76}, "Divide por zero (2)"},
        {{0.09, 0.80}, {0.12, 0.68}, {0.09, 0.76}, "Divide por zero (3)"},
        {{0.09, 0.80}, {0.09, 0.68}, {0.09, 0.76}, "Divide por zero (2)"},
    };
    for (const Case& c : cases) EXPECT_EQ(BalanceiaRacao(c.b1, c.b2, c.p, 0.18).falha, c.falha);
}

class BalanceamentoTest : public UiTest {
protected:
    BalanceamentoTest() {
        // Sets up the Qt application object, which the PDF printer scope in the printing test
        // relies on.
        TestQtApplication();
        app.SetTitle("Gradix");
        common::ReiniciaModulo();
        common::Modulo().DiretorioBanco = fs::AppPath() + "\\";
        // CriarBancoRebanho reports its success in a message box, so the expectation must be
        // queued before the call.
        dialogs.ExpectMessage("Arquivos criados com sucesso.");
        livestock::CriarBancoRebanho();
    }
    ~BalanceamentoTest() override { common::ReiniciaModulo(); }

    void AddFeed(const std::string& nome, const std::string& tipo, double protBruta, double ndt) {
        // Each call opens the database anew, so every row is written before the window reads the
        // table.
        db::Database banco = db::Database::Open(fs::AppPath() + "\\GRADIX.MDB");
        db::Recordset racao = banco.OpenRecordset("Racao");
        racao.AddNew();
        racao["ALIMENTO"] = nome;
        racao["TIPO"] = tipo;
        racao["PROTBRUTA"] = protBruta;
        // PROTDIGEST, PMAX and LMAX are fixed, and they reappear as "7,5", "40" and "2,5" in the
        // text boxes and on the printed page.
        racao["PROTDIGEST"] = 7.5;
        racao["NDT"] = ndt;
        racao["PMAX"] = 40.0;
        racao["LMAX"] = 2.5;
        racao.Update();
    }

    livestock::Balanceamento& Open() {
        auto& janela = app.Window<livestock::Balanceamento>();
        janela.Show();
        return janela;
    }

    static std::vector<std::string> Items(const ui::ComboBox& lista) {
        std::vector<std::string> items;
        for (int i = 0; i < lista.ListCount(); ++i) items.push_back(lista.List(i));
        return items;
    }

    print::RecordingPrinter printer;
    print::CurrentPrinterScope usePrinter{printer};
};

TEST_F(BalanceamentoTest, ListsOfferTheRunOfEachTypeInTableOrder) {
    // TIPO is matched regardless of case, since "BASAL" joins the Basal run.
    AddFeed("Milho", "Basal", 9, 80);
    AddFeed("Sorgo", "BASAL", 12, 68);
    AddFeed("Soja", "Proteico", 45, 76);
    AddFeed("Aveia", "Basal", 11, 70);  // after a row of another type: not offered
    // Comes after the Basal row Aveia, so it starts a new run and is not offered either.
    AddFeed("Ureia", "proteico", 250, 0);
    auto& janela = Open();
    EXPECT_THAT(Items(janela.Combo1), testing::ElementsAre("Milho", "Sorgo"));
    EXPECT_THAT(Items(janela.Combo2), testing::ElementsAre("Milho", "Sorgo"));
    EXPECT_THAT(Items(janela.Combo3), testing::ElementsAre("Soja"));
    // The text uses CRLF line ends and the decimal comma.
    EXPECT_EQ(janela.Distribuicao.Text(),
              "Produção diária  (kg)             Quantidade concentrado\r\n"
              "5 -  9 -----------------------      1 Kg para 4,0 Kg de leite\r\n"
              "10 - 15 ---------------------      1 Kg para 3,0 kg de leite\r\n"
              "Mais de 15 -----------------      1 Kg para 2,5 Kg de leite\r\n");
}

TEST_F(BalanceamentoTest, ChoosingFeedsAndBalancingTheWorkedExample) {
    AddFeed("Milho", "Basal", 9, 80);
    AddFeed("Sorgo", "Basal", 12, 68);
    AddFeed("Farelo de soja", "Proteico", 45, 76);
    auto& janela = Open();
    janela.Combo1.SetListIndex(0);
    janela.Combo2.SetListIndex(1);
    janela.Combo3.SetListIndex(0);
    // Text1[10], [11], [13] and [14] show the chosen protein feed's protein, digestible protein,
    // maximum share and daily limit, with a decimal comma.
    EXPECT_EQ(janela.Text1[10].Text(), "45");
    EXPECT_EQ(janela.Text1[11].Text(), "7,5");
    EXPECT_EQ(janela.Text1[13].Text(), "40");
    EXPECT_EQ(janela.Text1[14].Text(), "2,5");
    // The label shows only the start of the feed name.
    EXPECT_EQ(janela.Label1[17].Caption(), "% Farelo de");

    dialogs
        .ExpectMessage(
            "Pasto já amadurecendo e silagem ou feno de gramíneas comuns. Precisa de concentrados, "
            "com 18% de proteína bruta, para qualquer produção de leite.")
        .WithTitle("Manutenção Pobre")
        .WithStyle(ui::vbOKOnly);
    // The 18% option shows its advice box and fills in the target, and the values that follow
    // match the first balancing case.
    janela.Opcao18.UserClick();
    EXPECT_EQ(janela.TxtPorcentagem.Text(), "18");
    janela.ComandoCalcular.UserClick();
    EXPECT_EQ(janela.PorcProt.Text(), "22");
    EXPECT_EQ(janela.PorcBasal2.Text(), "34");
    EXPECT_EQ(janela.PorcBasal1.Text(), "44");
    EXPECT_EQ(janela.NDTRacao.Text(), "75");

    // A failure leaves the results of the last calculation.
    janela.Text1[12].SetText("80");
    dialogs.ExpectMessage("Divide por zero (1)").WithTitle("Gradix");
    janela.ComandoCalcular.UserClick();
    // A target of blanks only is rejected before any calculation.
    janela.TxtPorcentagem.SetText("  ");
    dialogs.ExpectMessage("Porcentagem inválida").WithTitle("Gradix");
    janela.ComandoCalcular.UserClick();
    EXPECT_EQ(janela.PorcProt.Text(), "22");
}

TEST_F(BalanceamentoTest, NameWithAnApostropheOrAWildcardIsFoundAsWritten) {
    // The apostrophe and the asterisk must reach the lookup as plain characters. Picking "Milho *"
    // must show its own protein of 10, not the 9 of Milho 1.
    AddFeed("Capim d'água", "Basal", 6, 55);
    AddFeed("Milho 1", "Basal", 9, 80);
    AddFeed("Milho *", "Basal", 10, 81);
    auto& janela = Open();
    janela.Combo1.SetListIndex(0);
    EXPECT_EQ(janela.Text1[0].Text(), "6");
    janela.Combo1.SetListIndex(2);
    EXPECT_EQ(janela.Text1[0].Text(), "10");
    janela.Combo1.SetText("Trigo");
    // The added item has no table row, so selecting it brings up the not-found message.
    janela.Combo1.AddItem("Trigo");
    dialogs.ExpectMessage("Registro Não Localizado").WithTitle("Gradix");
    janela.Combo1.SetListIndex(3);
}

// The page, printed through the real printer on each paper, stays on it.
TEST_F(BalanceamentoTest, ThePrintedPageStaysOnThePaper) {
    AddFeed("Silagem milho espiga", "Basal", 9, 80);
    AddFeed("Feno capim-coastcros", "Basal", 12, 68);
    AddFeed("Farelo de soja 46%", "Proteico", 45, 76);
    auto& janela = Open();
    janela.Combo1.SetListIndex(0);
    janela.Combo2.SetListIndex(1);
    janela.Combo3.SetListIndex(0);
    janela.TxtPorcentagem.SetText("18");
    janela.ComandoCalcular.UserClick();
    // Each paper size gets its own PDF printer scope, so each check sees only the pages printed
    // for that size.
    for (const int papel : {print::paper::A4, print::paper::Letter, print::paper::A5}) {
        PdfPrinterScope impressora(papel);
        janela.BotaoImprimir.UserClick();
        ExpectEveryPageOnItsPaper(impressora.Pages(), "paper " + std::to_string(papel));
        EXPECT_EQ(impressora.DocumentNames(), std::vector<std::string>{"Balanceamento de Ração"});
    }
}

TEST_F(BalanceamentoTest, PrintsTheMixAndTheConcentrateTable) {
    AddFeed("Milho", "Basal", 9, 80);
    AddFeed("Sorgo", "Basal", 12, 68);
    AddFeed("Soja", "Proteico", 45, 76);
    auto& janela = Open();
    janela.Combo1.SetListIndex(0);
    janela.Combo2.SetListIndex(1);
    janela.Combo3.SetListIndex(0);
    janela.TxtPorcentagem.SetText("18");
    janela.ComandoCalcular.UserClick();
    janela.BotaoImprimir.UserClick();

    // The rule lengths used on the page: 34 characters under the mix, 46 around the title, 48
    // around the limits and 64 around the table.
    const std::string r34(34, '_'), r46(46, '_'), r48(48, '_'), r64(64, '_');
    const std::vector<print::RecordedPage> pages = printer.PrintedPages();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_THAT(pages[0].TextLines(),
                testing::ElementsAre(r46, "", "RAÇÃO COM 18 % DE PROTEÍNA BRUTA E 75 % DE NDT", r46, "", "",
                                     "Porcentagem da mistura (em Kg):", r34, "", "Milho: 44", "Sorgo: 34", "Soja: 22",
                                     r34, "", "", r48, "", "Milho [Limite máx.(kg/dia)]: 2,5",
                                     "Sorgo [Limite máx.(kg/dia)]: 2,5", "Soja [Limite máx.(kg/dia)]: 2,5", "",
                                     "Milho (% máxima na Ração):  40", "Sorgo (% máxima na Ração):  40",
                                     "Soja (% máxima na Ração):  40", r48, "", "", "A distribuição dos concentrados",
                                     "", "", r64, "", "Produção diária de leite (kg)       Quantidade de concentrado",
                                     r64, "", "    5 -  9 ........................ 1 Kg para 4,0 Kg de leite",
                                     "   10 - 15 ........................ 1 Kg para 3,0 kg de leite",
                                     "Mais de 15 ........................ 1 Kg para 2,5 Kg de leite", r64));
}

TEST_F(BalanceamentoTest, APrinterJamAbandonsTheRationAndTheNextPrintStartsClean) {
    AddFeed("Milho", "Basal", 9, 80);
    AddFeed("Soja", "Proteico", 45, 76);
    auto& janela = Open();
    janela.TxtPorcentagem.SetText("18");
    // The printer fails partway through the job. The failure surfaces as vb::RuntimeError and the
    // job is killed.
    printer.JamAfter(3);
    EXPECT_THROW(janela.BotaoImprimir.UserClick(), vb::RuntimeError);
    ASSERT_EQ(printer.Jobs().size(), 1U);
    EXPECT_EQ(printer.Jobs().back().state, print::RecordedJob::State::Killed);

    printer.JamAfter(std::nullopt);
    janela.BotaoImprimir.UserClick();
    const std::vector<print::RecordedPage> pages = printer.PrintedPages();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].TextLines().front(), std::string(46, '_'));
    // The page printed after the jam has the full 39-line layout and starts from its first rule,
    // so nothing from the killed job carries over.
    EXPECT_EQ(pages[0].TextLines().size(), 39U);
}

}  // namespace
