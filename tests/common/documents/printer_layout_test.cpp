/*
 * Tests the clinic letterhead, the centring helpers, font shrinking to fit a width, and line
 * wrapping, all against a recording printer made current for each test. The fixture starts the GUI
 * application and fills in the clinic data. Textos flattens every recorded job and page into text
 * calls in print order, and the checks read their texts, fonts, widths and x positions. Other
 * tests call CentralizaX and its halves, CabeNaLargura, QuebraLinhas and ContaLinhas directly and
 * compare them with values worked out from the printer's own metrics.
 */
#include <gtest/gtest.h>

#include "common/documents/printer_layout.h"
#include "common/module_state.h"
#include "documents_fixture.h"
#include "platform/print/current.h"
#include "platform/print/gui_app.h"
#include "platform/print/recording_printer.h"
#include "platform/print/text_metrics.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

using common::Modulo;

// The letterhead and layout on a recording printer (A4, twips) made current for the test.
class PrinterLayoutTest : public DocumentsTest {
protected:
    PrinterLayoutTest() {
        EnsureGuiApplication();
        PreencheClinica();
    }

    // Every line printed so far.
    std::vector<print::TextCall> Textos() const {
        // Visits jobs, then pages, then texts, so indexes follow the order of printing across page
        // breaks.
        std::vector<print::TextCall> textos;
        for (const print::RecordedJob& job : printer.Jobs())
            for (const print::RecordedPage& page : job.pages)
                for (const print::TextCall& texto : page.Texts()) textos.push_back(texto);
        return textos;
    }

    std::vector<std::string> TextosImpressos() const {
        std::vector<std::string> textos;
        for (const print::TextCall& texto : Textos()) textos.push_back(texto.text);
        return textos;
    }

    // Each printed line must start where its own text is centred in its own font.
    void EsperaCentradas(std::size_t primeira) const {
        const std::vector<print::TextCall> textos = Textos();
        for (std::size_t i = primeira; i < textos.size(); ++i) {
            // The expected x is the floor of half the page minus half the recorded width. With a
            // page of 11000 and a text 3001 wide, that is floor(5500 - 1500.5) = 3999.
            EXPECT_EQ(textos[i].x, std::floor(printer.ScaleWidth() / 2 - textos[i].width / 2)) << textos[i].text;
        }
    }

    void EsperaFonteFinal() const {
        // After the letterhead, the printer must be left in plain Courier New 10 for whatever is
        // printed next.
        EXPECT_EQ(printer.FontName(), "Courier New");
        EXPECT_EQ(printer.FontSize(), 10);
        EXPECT_FALSE(printer.FontBold());
        EXPECT_FALSE(printer.FontItalic());
    }

    // The characters a wrapped line holds: the first run of "x" wider than 85 % of the page.
    int CaracteresPorLinha() const {
        // Counts up from 1 and returns the first length whose width passes 85 % of the page. At
        // 120 twips a character and a limit of 8500, 70 characters (8400) fit and 71 (8520) do
        // not, so it returns 71.
        int n = 1;
        while (printer.TextWidth(std::string(n, 'x')) <= 0.85 * printer.ScaleWidth()) ++n;
        return n;
    }

    // Declared before `scope` so it is constructed first and destroyed last, outliving the scope
    // that makes it current.
    print::RecordingPrinter printer;
    print::CurrentPrinterScope scope{printer};
};

// The address line joins street, neighbourhood, city-state, CEP and telephone with blanks; the
// rule above it has the same character length.
const std::string kEndereco = "Rua das Flores, 120 Cambuí Campinas-SP 13.025-000 Fone:(019) 3251-0000";

TEST_F(PrinterLayoutTest, LetterheadWithTheVeterinariansOnAWidePage) {
    // Only pages wider than 10000 take the larger sizes.
    ASSERT_GT(printer.ScaleWidth(), 10000);
    common::ImprimeCabecalho(true);
    EXPECT_EQ(TextosImpressos(),
              (std::vector<std::string>{"", "", "CLÍNICA VETERINÁRIA BICHO FELIZ", "Dra. Ana Luísa Prado",
                                        "CRMV-SP 12345", "Dr. João Carlos Reis", "CRMV-SP 23456", "Dr. Márcio Tavares",
                                        "CRMV-SP 34567", std::string(vb::Len(kEndereco), '_'),
                                        "Consultas - Vacinas - Cirurgias - Banho - Tosa", kEndereco}));
    const std::vector<print::TextCall> textos = Textos();
    const std::vector<double> tamanhos = {16, 16, 12, 16, 12, 16, 12, 10, 10, 10};
    for (std::size_t i = 0; i < tamanhos.size(); ++i) {
        const print::Font& fonte = textos[i + 2].font;
        EXPECT_EQ(fonte.size, tamanhos[i]) << textos[i + 2].text;
        EXPECT_EQ(fonte.name, "Courier New");
        EXPECT_TRUE(fonte.bold && fonte.italic);
    }
    EsperaCentradas(2);
    EsperaFonteFinal();
}

TEST_F(PrinterLayoutTest, LetterheadWithoutTheVeterinarians) {
    common::ImprimeCabecalho(false);
    EXPECT_EQ(TextosImpressos(),
              (std::vector<std::string>{"", "", "CLÍNICA VETERINÁRIA BICHO FELIZ", std::string(vb::Len(kEndereco), '_'),
                                        "Consultas - Vacinas - Cirurgias - Banho - Tosa", kEndereco}));
    EsperaCentradas(2);
}

TEST_F(PrinterLayoutTest, BlankFieldsLeaveTheirLinesOut) {
    common::RegistroClinica& dados = Modulo().DadosClinica;
    // A name of only a blank is dropped like an empty one.
    dados.NomeClinica = " ";
    dados.NomeVeterinario2 = "";
    dados.AvisoCabecalho = "";
    dados.FoneClinica = "";
    common::ImprimeCabecalho(true);
    const std::string endereco = "Rua das Flores, 120 Cambuí Campinas-SP 13.025-000";
    // The rule keeps the telephone's room; the third veterinarian needs a second one.
    EXPECT_EQ(TextosImpressos(), (std::vector<std::string>{"", "", "Dra. Ana Luísa Prado", "CRMV-SP 12345",
                                                           std::string(vb::Len(endereco) + 6, '_'), endereco}));
}

TEST_F(PrinterLayoutTest, SecondVeterinarianStartingWithZeroKeepsAnEmptyLine) {
    // Index 5 is the second veterinarian's line.
    Modulo().DadosClinica.NomeVeterinario2 = "0 - sem segundo";
    common::ImprimeCabecalho(true);
    const std::vector<print::TextCall> textos = Textos();
    ASSERT_GT(textos.size(), 6U);
    EXPECT_EQ(textos[5].text, " ");
    EXPECT_EQ(textos[5].x,
              std::floor(printer.ScaleWidth() / 2 - print::TextWidthTwips(textos[5].font, "0 - sem segundo") / 2));
    EXPECT_EQ(textos[6].text, "CRMV-SP 23456");
}

TEST_F(PrinterLayoutTest, PrePrintedPaperGetsTenBlankLines) {
    // A clinic name beginning with "´" means pre-printed paper: ten blank lines replace the whole
    // letterhead.
    Modulo().DadosClinica.NomeClinica = "´ Clínica com papel timbrado";
    const print::Font daImpressora = printer.CurrentFont();
    common::ImprimeCabecalho(true);
    const std::vector<print::TextCall> textos = Textos();
    ASSERT_EQ(textos.size(), 10U);
    // The first blank uses the printer's own font, the second Courier New 22, and the rest Courier
    // New 10.
    EXPECT_EQ(textos[0].font, daImpressora);
    EXPECT_EQ(textos[1].font, (print::Font{.name = "Courier New", .size = 22}));
    for (std::size_t i = 0; i < textos.size(); ++i) {
        EXPECT_EQ(textos[i].text, " ");
        if (i >= 2) {
            EXPECT_EQ(textos[i].font, (print::Font{.name = "Courier New", .size = 10}));
        }
    }
    EsperaFonteFinal();
}

TEST_F(PrinterLayoutTest, PageWidthChoosesTheLetterheadSizes) {
    // 10000 gives 12 and 8 while 10001 gives 16 and 10, so the comparison is strictly greater than
    // 10000. Index 2 is the clinic name and index 5 the address.
    for (const auto& [largura, grande, pequeno] :
         std::vector<std::tuple<double, double, double>>{{10000, 12, 8}, {10001, 16, 10}}) {
        // A fresh printer and scope per case, so the first case's job does not count in the
        // second.
        print::RecordingPrinter impressora;
        const print::CurrentPrinterScope escopo(impressora);
        impressora.SetScaleWidth(largura);
        common::ImprimeCabecalho(false);
        const std::vector<print::TextCall> textos = impressora.Jobs().at(0).pages.at(0).Texts();
        ASSERT_EQ(textos.size(), 6U);
        EXPECT_EQ(textos[2].font.size, grande) << largura;
        EXPECT_EQ(textos[5].font.size, pequeno) << largura;
    }
}

TEST_F(PrinterLayoutTest, NamesTooWideShrinkEveryLetterheadSize) {
    // At 6000 wide, the 12-point start is already too wide for this longer name.
    printer.SetWidth(6000);
    Modulo().DadosClinica.NomeClinica = "CLÍNICA VETERINÁRIA DO BICHO FELIZ";
    common::ImprimeCabecalho(true);
    const std::vector<print::TextCall> textos = Textos();
    // Twelve texts: two blank lines, the name, three veterinarians with their registrations, the
    // rule, the services line and the address.
    ASSERT_EQ(textos.size(), 12U);
    const double grande = textos[2].font.size;
    EXPECT_LT(grande, 12);
    EXPECT_LE(textos[2].width, 0.85 * printer.ScaleWidth());
    EXPECT_EQ(textos[3].font.size, grande);
    // The registrations stay two points below the names after shrinking.
    EXPECT_EQ(textos[4].font.size, grande - 2);
    // The address is longer than the names: it shrinks further to fit its share of the page.
    EXPECT_LE(textos[11].font.size, grande - 4);
    EXPECT_LE(textos[11].width, 0.85 * printer.ScaleWidth());
    EsperaFonteFinal();
}

TEST_F(PrinterLayoutTest, ANameThatFitsAtNoSizeStopsShrinkingAtTheSmallest) {
    // At 1000 wide no size fits; the name starts at 12 and the address at 8, and they stop at 8
    // and 4.
    printer.SetWidth(1000);
    common::ImprimeCabecalho(false);
    const std::vector<print::TextCall> textos = Textos();
    ASSERT_EQ(textos.size(), 6U);
    EXPECT_EQ(textos[2].font.size, 8);
    EXPECT_EQ(textos[5].font.size, 4);
}

TEST_F(PrinterLayoutTest, NoPrinterShowsTheErrorBoxAndCentresAtZero) {
    print::RecordingPrinter ausente = print::RecordingPrinter::NotInstalled();
    const print::CurrentPrinterScope semImpressora(ausente);
    std::string descricao;
    try {
        // Reading the width of a printer that is not installed raises the runtime error whose
        // description the message box must show.
        ausente.ScaleWidth();
    } catch (const vb::RuntimeError& erro) {
        descricao = erro.Description();
    }
    dialogs.ExpectMessage("Aviso: " + descricao).WithTitle("Rotina ImprimeCabecalho").WithStyle(ui::vbCritical);
    common::ImprimeCabecalho(true);
    // With no printer, centring returns 0 and wrapping returns the text unchanged.
    EXPECT_EQ(common::CentralizaX("texto"), 0);
    EXPECT_EQ(common::QuebraLinhas("um texto qualquer"), "um texto qualquer");
}

TEST_F(PrinterLayoutTest, CentringOnThePageAndOnItsHalves) {
    printer.SetFontName("Courier New");
    printer.SetFontSize(10);
    const double largura = printer.ScaleWidth();
    const std::string texto = "Carteira de Vacinação";
    const double meio = printer.TextWidth(texto) / 2;
    EXPECT_EQ(common::CentralizaX(texto), std::floor(largura / 2 - meio));
    // The quarter and three-quarter points centre on the left and right halves of the page, with
    // the same half-width subtraction and floor.
    EXPECT_EQ(common::CentralizaXEsquerda(texto), std::floor(largura * 0.25 - meio));
    EXPECT_EQ(common::CentralizaXDireita(texto), std::floor(largura * 0.75 - meio));
    // Empty text has zero width, so it starts at the middle.
    EXPECT_EQ(common::CentralizaX(""), std::floor(largura / 2));
    const std::string largo(200, 'W');
    EXPECT_EQ(common::CentralizaX(largo), std::floor(largura / 2 - printer.TextWidth(largo) / 2));
    // A text wider than the page is not clamped: it starts left of zero.
    EXPECT_LT(common::CentralizaX(largo), 0);
}

// A text that fits the printable area but would pass its right edge where it is centred (the
// origin moved left, or the right half too narrow) ends at that edge instead.
TEST_F(PrinterLayoutTest, CentringKeepsATextThatFitsOnThePaper) {
    printer.SetFontName("Courier New");
    printer.SetFontSize(10);
    const double largura = printer.ScaleWidth();
    const std::string curto = "CARTEIRA";
    // Narrow enough to fit the page, but too wide to stay on it when centred with the origin moved
    // left or within the right half.
    const std::string longo(90, 'x');  // about nine tenths of the width
    struct Caso {
        double origem;
        // Holds a reference; `curto` and `longo` outlive the array.
        const std::string& texto;
        int (*centraliza)(std::string_view);
        double esperado;
    };
    const double w = printer.TextWidth(longo);
    const double c = printer.TextWidth(curto);
    // At origin 0, a centred text ends at largura/2 + w/2, which is at most largura when w ≤
    // largura. With the origin at -762 the right edge is -762 + largura, so only the long text is
    // moved to end there.
    const Caso casos[] = {
        {0, curto, common::CentralizaX, std::floor(largura / 2 - c / 2)},
        {-762, curto, common::CentralizaX, std::floor(largura / 2 - c / 2)},
        {0, longo, common::CentralizaX, std::floor(largura / 2 - w / 2)},
        {-762, longo, common::CentralizaX, std::floor(-762 + largura - w)},
        {0, longo, common::CentralizaXDireita, std::floor(largura - w)},
        {0, curto, common::CentralizaXDireita, std::floor(largura * 0.75 - c / 2)},
    };
    for (const Caso& caso : casos) {
        printer.SetScaleLeft(caso.origem);
        EXPECT_EQ(caso.centraliza(caso.texto), caso.esperado) << caso.origem << " " << caso.texto;
    }
}

// The rule, the services line and the address shrink until the widest fits 85 % of the page;
// the names keep their sizes. A line too wide for the page takes smaller sizes until it fits.
TEST_F(PrinterLayoutTest, LongAddressLinesShrinkToTheirShareOfThePage) {
    // A longer street and neighbourhood make the address the widest line.
    Modulo().DadosClinica.EnderecoClinica = "Avenida Doutor Jesuíno Marcondes Machado, 1234";
    Modulo().DadosClinica.BairroClinica = "Nova Campinas";
    common::ImprimeCabecalho(true);
    const std::vector<print::TextCall> textos = Textos();
    ASSERT_EQ(textos.size(), 12U);
    EXPECT_EQ(textos[2].font.size, 16);
    EXPECT_EQ(textos[3].font.size, 16);
    EXPECT_EQ(textos[4].font.size, 12);
    // Index 9 is the rule; it, the services line and the address share one reduced size.
    const double pequeno = textos[9].font.size;
    EXPECT_LT(pequeno, 10);
    for (std::size_t i = 9; i < 12; ++i) {
        EXPECT_EQ(textos[i].font.size, pequeno) << textos[i].text;
        EXPECT_LE(textos[i].width, 0.85 * printer.ScaleWidth()) << textos[i].text;
    }
    EsperaFonteFinal();

    printer.SetPaperSize(print::paper::A5);
    printer.SetFontSize(12);
    const std::string rodape(75, 'R');
    // Unlike the letterhead, CabeNaLargura shrinks until the text fits the full scale width.
    common::CabeNaLargura(rodape);
    EXPECT_LT(printer.FontSize(), 12);
    EXPECT_LE(printer.TextWidth(rodape), printer.ScaleWidth());
    // Scaling the width up to one point larger would overflow, so shrinking stopped at the first
    // size that fits. This assumes width grows in proportion to font size.
    EXPECT_GT(printer.TextWidth(rodape) * (printer.FontSize() + 1) / printer.FontSize(), printer.ScaleWidth());
    // 2000 characters fit at no size, so it stops at the 4-point floor.
    common::CabeNaLargura(std::string(2000, 'R'));
    EXPECT_EQ(printer.FontSize(), 4);
}

TEST_F(PrinterLayoutTest, QuebraLinhasBreaksAfterTheLastBlankThatFits) {
    printer.SetFontName("Courier New");
    printer.SetFontSize(10);
    // `a` is one character short of the limit and `y` exactly at it.
    const int n = CaracteresPorLinha();
    const std::string a(n - 1, 'a');
    const std::string y(n, 'y');
    // A break is inserted after the last blank that fits, and the blank stays at the end of its
    // line. Words at least a line long are cut every n characters, and existing CRLFs start new
    // lines.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"", ""},
        {"a", "a"},
        {"linha curta", "linha curta"},
        {a + " bbb", a + " \r\nbbb"},
        // One character more fits when the line ends there.
        {a + " b", a + " b"},
        {a + " b\r\ncc", a + " b\r\ncc"},
        // Each line is wrapped on its own.
        {"x\r\n" + a + " bbb\r\nz", "x\r\n" + a + " \r\nbbb\r\nz"},
        // Characters, not bytes.
        {std::string() + "ç" + vb::String(n - 2, "ã") + " ééé", "ç" + vb::String(n - 2, "ã") + " \r\nééé"},
        // A word longer than a line is cut where the line is full.
        {y + y + "yyyyy", y + "\r\n" + y + "\r\nyyyyy"},
        {"ab " + y + y, "ab \r\n" + y + "\r\n" + y},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(common::QuebraLinhas(texto), esperado) << texto;
}

TEST_F(PrinterLayoutTest, QuebraLinhasKeepsEveryLineWithinOneCharacterOfTheLimit) {
    // Centimetres, not twips, so the wrapping must not rely on a particular scale unit.
    printer.SetScaleMode(print::scale::Centimeters);
    printer.SetFontSize(12);
    const int n = CaracteresPorLinha();
    std::string texto;
    for (int palavra = 0; palavra < 60; ++palavra) texto += "palavra" + std::to_string(palavra) + " ";
    const std::string quebrado = common::QuebraLinhas(texto);
    // Stripping the inserted CRLFs gives back the original text, so wrapping only inserts breaks.
    EXPECT_EQ(vb::Replace(quebrado, "\r\n", ""), texto);
    for (const std::string& linha : vb::Split(quebrado, "\r\n")) EXPECT_LE(vb::Len(linha), n + 1) << linha;
    // ContaLinhas counts the inserted breaks, so at least three are expected for 60 words.
    EXPECT_GT(common::ContaLinhas(quebrado), 2);
}

TEST_F(PrinterLayoutTest, ContaLinhasCountsCarriageReturnsButTheLastCharacter) {
    const std::vector<std::pair<std::string, int>> casos = {
        {"", 0}, {"\r", 1}, {"a\rb", 1}, {"a\r", 0}, {"\r\r", 1}, {"linha", 0}, {"a\r\nb\r\n", 2}, {"ç\r\nã\r\n", 2},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(common::ContaLinhas(texto), esperado) << texto;
}

}  // namespace
