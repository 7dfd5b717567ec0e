/*
 * Drives the counter window's trade bill and sale report through a recording printer that is made
 * current for each test. The fixture copies the bill's positions file into the program folder and
 * stocks AREIA at 2,50. RespondeCampos queues, in the order the window asks them, every field
 * dialog, the review pass and the final print question, so a test calls it before choosing
 * ImpDuplicata. The tests check how positions are read from that file and where fields land on the
 * page. They also check that paper and scale come back after a print, a No or a jam, and that PDF
 * output stays on the paper.
 */
#include "petshop/counter_window.h"
#include "petshop/trade_bill.h"
#include "petshop_fixture.h"

#include "platform/fs/textfile.h"
#include "platform/print/current.h"
#include "platform/print/paper.h"
#include "platform/print/printer_errors.h"
#include "platform/print/recording_printer.h"
#include "platform/ui/qt/qt_fixture.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "support/long_clinic.h"
#include "support/pdf_ink.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using petshop::ClientesPetShop;

class TradeBillTest : public PetShopTest {
protected:
    // Each test gets its own copy of DUPLICATA.TXT, so it may rewrite or delete the file without
    // touching the resource; AREIA has five in stock, enough for the two units sold below.
    TradeBillTest() {
        std::filesystem::create_directories(root.ProgramFolder() / "kzn");
        std::filesystem::copy_file(std::filesystem::path(QUORVAL_RESOURCES_DIR) / "kzn" / "DUPLICATA.TXT",
                                   root.ProgramFolder() / "kzn" / "DUPLICATA.TXT");
        Insere("INSERT INTO PetShop (ITEM, PVENDA, ESTOQUE) VALUES (?, ?, ?)", {"AREIA", 2.5, 5});
    }

    // Answers every field with its default; the review and the printing as told.
    void RespondeCampos(bool imprime, const std::string& total) {
        // The same today and today-plus-30 dates are given to CampoDaDuplicata here, so the
        // expected captions and defaults match the ones the window offers.
        const std::string hoje = vb::ShortDate(vb::Today());
        for (int n = 1; n <= petshop::kCamposDuplicata; ++n) {
            // No dialog is queued for the items field, which is printed from the sale list.
            if (n == petshop::kCampoItens) continue;
            const petshop::CampoDuplicata campo = petshop::CampoDaDuplicata(
                n, {"ANA", "", "", "", "", "", "", "", total}, hoje, vb::ShortDate(vb::DateAdd("d", 30, vb::Today())));
            // Field 2 is answered 5405, and every other field gets no typed answer.
            auto& esperado =
                dialogs.ExpectInput(campo.legenda, n == 2 ? std::optional<std::string>("5405") : std::nullopt)
                    .WithTitle("Duplicata");
            // Only fields 4, 6 and 16 are checked for the default they offer.
            if (n == 4 || n == 16 || n == 6) esperado.WithDefault(campo.padrao);
        }
        // Yes to the first review question opens a second pass over the same fields, captioned by
        // number.
        dialogs.ExpectMessage("Rever campos", ui::vbYes)
            .WithTitle("Preenchimento de campos")
            .WithStyle(ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
        for (int n = 1; n <= petshop::kCamposDuplicata; ++n) {
            if (n == petshop::kCampoItens) continue;
            // In the review, field 1 becomes VENDA, the first text printed, and the rest are
            // answered empty; field 2 offers back the 5405 typed in the first pass.
            auto& revisto = dialogs.ExpectInput("Campo " + std::to_string(n), n == 1 ? "VENDA" : "")
                                .WithTitle("Rever preenchimento");
            if (n == 2) revisto.WithDefault("5405");
        }
        // No ends the review, so the print question follows.
        dialogs.ExpectMessage("Rever campos", ui::vbNo);
        dialogs.ExpectMessage("Imprimir?", imprime ? ui::vbYes : ui::vbNo).WithTitle("Duplicata");
    }

    // The counter with ANA buying two AREIA.
    static ClientesPetShop& AbreComDuasAreias() {
        ClientesPetShop& janela = ui::App().Window<ClientesPetShop>();
        janela.Show();
        janela.txtNome.SetText("ANA");
        janela.ComboItem.SetText("AREIA");
        janela.TextoUnidades.SetText("2");
        janela.Adicionar.UserClick();
        // The name is set again after the item is added, so ANA is what the prints read whatever
        // adding did to it.
        janela.txtNome.SetText("ANA");
        return janela;
    }

    QApplication& qtApp = TestQtApplication();
    // The printer is declared before its scope, so the scope that makes it current ends first.
    print::RecordingPrinter printer;
    print::CurrentPrinterScope usePrinter{printer};
};

TEST_F(TradeBillTest, PositionsAreTheLastDigitsOfEachLine) {
    const petshop::PosicoesDuplicata posicoes = petshop::LePosicoesDuplicata(petshop::ArquivoDuplicata());
    EXPECT_EQ(posicoes.papel, 9);
    EXPECT_EQ(posicoes.vertical[0], 20);
    EXPECT_EQ(posicoes.horizontal[42], 15);

    {
        // The file is closed at the end of this block, before it is read back.
        fs::TextFile curto(petshop::ArquivoDuplicata(), fs::TextFile::Mode::Output);
        // Only the trailing digits of a line count: "x 11" gives paper 11, "  7" gives the first
        // vertical position 7, and a line with no digits such as "abc" gives 0.
        curto.PrintLine("x 11");
        curto.PrintLine("  7");
        for (int linha = 3; linha <= 87; ++linha) curto.PrintLine("abc");
    }
    const petshop::PosicoesDuplicata outras = petshop::LePosicoesDuplicata(petshop::ArquivoDuplicata());
    EXPECT_EQ(outras.papel, 11);
    EXPECT_EQ(outras.vertical[0], 7);
    EXPECT_EQ(outras.vertical[1], 0);
}

TEST_F(TradeBillTest, TheBillPrintsEachFieldAtItsPlaceAndRestoresThePrinter) {
    ClientesPetShop& janela = AbreComDuasAreias();
    // The paper size before the bill is kept to check that it is put back after the bill changes
    // it.
    const int papel = printer.PaperSize();
    // Two AREIA at 2,50 make the 5,00 total given as field 9's value.
    RespondeCampos(true, "5,00");
    janela.ImpDuplicata.Choose();
    ASSERT_EQ(printer.Printed().size(), 1U);
    const std::vector<print::TextCall> textos = printer.Printed().front().pages.front().Texts();
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ(textos.front().text, "VENDA");
    // Field 1 at 15 mm from the left and 20 mm from the top, in the scale of the moment.
    EXPECT_DOUBLE_EQ(textos.front().x, 15);
    EXPECT_DOUBLE_EQ(textos.front().y, 20);
    bool itens = false;
    for (const print::TextCall& texto : textos)
        if (texto.text == "2      AREIA                       2,50      5,00      5,00    ") itens = true;
    EXPECT_TRUE(itens);
    EXPECT_EQ(printer.PaperSize(), papel);
    // The scale mode ends as twips after the bill drew in its own scale.
    EXPECT_EQ(printer.ScaleMode(), print::scale::Twips);
}

TEST_F(TradeBillTest, NoToPrintingPrintsNothingAndAMissingFileIsReported) {
    ClientesPetShop& janela = ui::App().Window<ClientesPetShop>();
    janela.Show();
    janela.txtNome.SetText("ANA");
    // There are no items, so the total is empty, and No to the print question must leave nothing
    // printed.
    RespondeCampos(false, "");
    janela.ImpDuplicata.Choose();
    EXPECT_TRUE(printer.Printed().empty());

    // Without the positions file, only the error message is queued: the choice must end there.
    std::filesystem::remove(root.ProgramFolder() / "kzn" / "DUPLICATA.TXT");
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::FileNotFound))
        .WithTitle("Rotina ImpDuplicata_Click")
        .WithStyle(ui::vbCritical);
    janela.ImpDuplicata.Choose();
}

TEST_F(TradeBillTest, ThePaperBoxFollowsThePrinterAndSetsIt) {
    ClientesPetShop& janela = ui::App().Window<ClientesPetShop>();
    janela.Show();
    // The combo shows the printer's paper, and choosing entry 2 sets paper size 11 on the printer.
    EXPECT_EQ(janela.ComboFolha.Text(), "A4");
    janela.ComboFolha.UserSelect(2);
    EXPECT_EQ(printer.PaperSize(), 11);
}

TEST_F(TradeBillTest, TheSaleReportPrintsTheListWithoutTheStockColumn) {
    // The footer text set in the clinic data must come out as a line of the report.
    common::Modulo().DadosClinica.RodapeImpressos = "Rua das Flores, 10";
    ClientesPetShop& janela = AbreComDuasAreias();
    janela.MenuOrcamento.Choose();
    ASSERT_EQ(printer.Printed().size(), 1U);
    const std::vector<std::string> linhas = printer.Printed().front().pages.front().TextLines();
    const auto tem = [&linhas](const std::string& texto) {
        return std::find(linhas.begin(), linhas.end(), texto) != linhas.end();
    };
    EXPECT_TRUE(tem("*** RELATÓRIO DE SERVIÇOS E PRODUTOS ***"));
    EXPECT_TRUE(tem("Cliente: ANA"));
    // The header has no stock column even though the product has stock 5.
    EXPECT_TRUE(tem("UNID.  ITEM                        UNITARIO  PARCIAL   SUBTOTAL"));
    EXPECT_TRUE(tem("2      AREIA                       2,50      5,00      5,00    "));
    EXPECT_TRUE(tem("Total: R$5,00"));
    EXPECT_TRUE(tem("Rua das Flores, 10"));
}

// The counter's two prints through the real printer stay on the paper: the quotation on each
// paper, the trade bill, every field answered with its default, on the paper its positions
// file names.
TEST_F(TradeBillTest, TheQuotationAndTheBillStayOnThePaper) {
    PreencheClinicaExtensa();
    ClientesPetShop& janela = AbreComDuasAreias();
    // Each PdfPrinterScope installs a PDF printer with one paper for one report, so the pages of
    // each paper are checked apart.
    for (const int papel : {print::paper::A4, print::paper::Letter, print::paper::A5}) {
        PdfPrinterScope impressora(papel);
        janela.MenuOrcamento.Choose();
        ExpectEveryPageOnItsPaper(impressora.Pages(), "paper " + std::to_string(papel));
        EXPECT_EQ(impressora.DocumentNames(), std::vector<std::string>{"Relatório de Serviços e Produtos"});
    }

    // The bill goes to a Letter printer, yet its page comes out A4, the paper read from the
    // positions file.
    PdfPrinterScope impressora(print::paper::Letter);
    const std::string hoje = vb::ShortDate(vb::Today());
    const std::string vencimento = vb::ShortDate(vb::DateAdd("d", 30, vb::Today()));
    for (int n = 1; n <= petshop::kCamposDuplicata; ++n) {
        if (n == petshop::kCampoItens) continue;
        // Every field is answered with its own default, the total taken from the window's
        // subtotal.
        const petshop::CampoDuplicata campo = petshop::CampoDaDuplicata(
            n, {"ANA", "", "", "", "", "", "", "", janela.txtSubTotal.Text()}, hoje, vencimento);
        dialogs.ExpectInput(campo.legenda, campo.padrao);
    }
    // Without the review pass, the print question follows the fields at once.
    dialogs.ExpectMessage("Rever campos", ui::vbNo);
    dialogs.ExpectMessage("Imprimir?", ui::vbYes);
    janela.ImpDuplicata.Choose();
    const std::vector<InkedPage> paginas = impressora.Pages();
    ExpectEveryPageOnItsPaper(paginas, "Duplicata");
    ASSERT_EQ(paginas.size(), 1U);
    EXPECT_NEAR(paginas[0].width, 595, 1) << "A4, as the positions file says";
    EXPECT_EQ(impressora.DocumentNames(), std::vector<std::string>{"Duplicata"});
}

TEST_F(TradeBillTest, APrinterJamAbandonsTheDocumentAndPutsThePrinterBack) {
    ClientesPetShop& janela = AbreComDuasAreias();

    // Each case names its command for the failure messages and runs one print.
    struct Caso {
        const char* comando;
        std::function<void()> imprime;
    };
    const Caso casos[] = {
        // The bill tells the failure and puts back the paper it changed and the scale.
        {"duplicata",
         [&] {
             RespondeCampos(true, "5,00");
             dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(print::err::PrinterError))
                 .WithTitle("Rotina ImpDuplicata_Click")
                 .WithStyle(ui::vbCritical);
             janela.ImpDuplicata.Choose();
             EXPECT_EQ(printer.ScaleMode(), print::scale::Twips);
         }},
        // The sale report ends without a word.
        {"orçamento", [&] { janela.MenuOrcamento.Choose(); }},
    };
    for (const Caso& caso : casos) {
        // Letter is set before each case, so a paper the bill changed can be seen put back.
        printer.SetPaperSize(print::paper::Letter);
        // The recorder is set to jam after 4, so the print fails partway and its last job must end
        // Killed.
        printer.JamAfter(4);
        caso.imprime();
        ASSERT_FALSE(printer.Jobs().empty()) << caso.comando;
        EXPECT_EQ(printer.Jobs().back().state, print::RecordedJob::State::Killed) << caso.comando;
        EXPECT_EQ(printer.PaperSize(), print::paper::Letter) << caso.comando;

        // The next document comes out alone, with nothing of the abandoned one.
        printer.JamAfter(std::nullopt);
        // With the jam lifted and the recorder cleared, the document below is the only one that
        // can show up.
        printer.Clear();
        printer.Print("seguinte");
        printer.EndDoc();
        ASSERT_EQ(printer.Printed().size(), 1U) << caso.comando;
        EXPECT_EQ(printer.Printed().front().pages.front().TextLines(), std::vector<std::string>{"seguinte"})
            << caso.comando;
        printer.Clear();
    }
}

}  // namespace
