/*
 * Checks QtPrinter against real output. A printer aimed at a temporary PDF folder draws documents,
 * and the tests read the files back. They either rasterise the pages with an external tool at 50
 * dots per inch and count dark pixels in chosen areas, or measure each page's size and inked
 * bounding box in points. The cases cover where text and boxes land, paper set per page, rich text
 * whose footer repeats across pages, killed documents, folder errors, file names and titles, the
 * environment switch, and the face substitution that keeps metrics stable across machines.
 */
#include "platform/print/printer_errors.h"
#include "platform/print/qt_font.h"
#include "platform/print/qt_printer.h"
#include "platform/rtf/reader.h"
#include "platform/vb/errors.h"

#include "platform/print/gui_app.h"
#include "support/pdf_ink.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

class QtPrinterTest : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }

    // The fixture's temporary folder receives every PDF the target writes and disappears with the
    // test.
    print::Target PdfTarget() const { return print::Target::PdfFolder(folder.path().toStdString()); }

    QStringList Pdfs() const {
        QStringList names;
        for (const QFileInfo& file : PdfsInTheOrderWritten(folder.path())) names.append(file.fileName());
        return names;
    }

    // The one PDF printed.
    QString PdfPath() const {
        // Fails the test unless exactly one PDF was written, and returns an empty path when there
        // is none.
        const QStringList pdfs = Pdfs();
        EXPECT_EQ(pdfs.size(), 1);
        return pdfs.isEmpty() ? QString() : folder.filePath(pdfs.front());
    }

    // The PDF's pages as pictures, through pdftoppm at 50 dots per inch.
    std::vector<QImage> Render() const {
        const QString prefix = folder.filePath("page");
        // The rasteriser writes one page-N.png per page next to the PDF; a nonzero exit fails the
        // test.
        const int status = QProcess::execute("pdftoppm", {"-r", "50", "-png", PdfPath(), prefix});
        EXPECT_EQ(status, 0);
        std::vector<QImage> pages;
        const QStringList names = QDir(folder.path()).entryList({"page-*.png"}, QDir::Files, QDir::Name);
        for (const QString& name : names) pages.emplace_back(folder.filePath(name));
        return pages;
    }

    // Counts pixels darker than mid-grey in the area, or in the whole image when no area is given.
    // QRect's right and bottom are inclusive, hence <=.
    static int DarkPixels(const QImage& image, QRect area = {}) {
        if (area.isNull()) area = image.rect();
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) ++dark;
        return dark;
    }

    QTemporaryDir folder;
};

TEST_F(QtPrinterTest, PrintsAPageIntoAPdf) {
    print::QtPrinter printer(PdfTarget());
    ASSERT_TRUE(printer.IsInstalled());
    EXPECT_EQ(printer.PaperSize(), print::paper::A4);
    printer.SetFontName("Courier New");
    printer.SetFontSize(16);
    printer.SetFontBold(true);
    printer.SetCurrentX(printer.ScaleWidth() / 2 - printer.TextWidth("CARTEIRA DE VACINAS") / 2);
    printer.Print("CARTEIRA DE VACINAS");
    // An outlined box and a filled box, both in twips from the printable area's corner.
    printer.Line(677, 3402, 5670, 7655, print::Shape::Box);
    printer.Line(6236, 3402, 11000, 7655, print::Shape::FilledBox);
    printer.NewPage();
    printer.EndDoc();

    const auto pages = Render();
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages[0];
    // 210 mm at 50 dots per inch is about 413 pixels.
    EXPECT_NEAR(page.width(), 210 / 25.4 * 50, 2);  // A4 at 50 dots per inch
    // Twips to dots of the picture: 50 per inch, plus the 240-twip edge.
    const auto dot = [](double twips) { return static_cast<int>((twips + 240) * 50 / 1440); };
    // The 240-twip edge alone is 240 × 50 / 1440 ≈ 8.3, so twip 0 falls on dot 8.
    EXPECT_GT(DarkPixels(page, QRect(QPoint(dot(3000), dot(0)), QPoint(dot(8400), dot(400)))), 20);  // title
    // A three-dot strip along the outlined box's left side must hold ink.
    EXPECT_GT(DarkPixels(page, QRect(QPoint(dot(677) - 1, dot(3402) - 1), QPoint(dot(677) + 1, dot(7655)))), 50);
    EXPECT_EQ(DarkPixels(page, QRect(QPoint(dot(1500), dot(4500)), QPoint(dot(4500), dot(7000)))),
              0);  // inside the box
    const QRect filled(QPoint(dot(6500), dot(3600)), QPoint(dot(10800), dot(7400)));
    // Every pixel of the filled box, inset from its edges, must be dark.
    EXPECT_EQ(DarkPixels(page, filled), filled.width() * filled.height());
}

TEST_F(QtPrinterTest, PrintsSeveralPagesOnTheirOwnPaper) {
    print::QtPrinter printer(PdfTarget());
    printer.SetPaperSize(print::paper::A5);
    printer.SetOrientation(print::orientation::Landscape);
    printer.Print("front");
    printer.NewPage();
    printer.SetPaperSize(print::paper::A4);
    printer.SetOrientation(print::orientation::Portrait);
    printer.Print("back");
    printer.EndDoc();
    const auto pages = Render();
    ASSERT_EQ(pages.size(), 2u);
    // The first page is A5 lying down, 210 mm wide; the second is upright A4.
    EXPECT_GT(pages[0].width(), pages[0].height());
    EXPECT_NEAR(pages[0].width(), 210 / 25.4 * 50, 2);
    EXPECT_LT(pages[1].width(), pages[1].height());
    EXPECT_GT(DarkPixels(pages[1]), 0);
}

TEST_F(QtPrinterTest, PrintsRichText) {
    print::QtPrinter printer(PdfTarget());
    std::string rtf =
        "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\margl1000\\margt1000\\f0\\fs24 "
        "{\\footer\\pard\\qc\\b Rua das Flores, 10\\par}";
    // 120 centred lines force at least one page break, and every page must carry the footer.
    for (int i = 0; i < 120; ++i) rtf += "\\pard\\qc Linha de receita n\\'famero " + std::to_string(i) + "\\par ";
    rtf += "}";
    printer.PrintRichText(rtf::Parse(rtf));
    const auto pages = Render();
    ASSERT_GE(pages.size(), 2u);  // 120 lines do not fit on one page
    for (const QImage& page : pages) {
        // The upper half of every page holds body text.
        EXPECT_GT(DarkPixels(page, QRect(0, 0, page.width(), page.height() / 2)), 100);
        // The footer, in the last inch of every page.
        EXPECT_GT(DarkPixels(page, QRect(0, page.height() - 50, page.width(), 30)), 20);
    }
}

TEST_F(QtPrinterTest, KilledDocumentLeavesNoFile) {
    print::QtPrinter printer(PdfTarget());
    printer.Print("rascunho");
    printer.KillDoc();
    // No PDF is left once the document is killed.
    EXPECT_TRUE(Pdfs().isEmpty());
}

TEST_F(QtPrinterTest, AFolderThatCannotBeMadeIsAPrinterError) {
    // A plain file stands where the target folder would have to be created.
    QFile file(folder.filePath("arquivo"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    print::QtPrinter printer(print::Target::PdfFolder(folder.filePath("arquivo/pdf").toStdString()));
    try {
        // The folder is made when drawing opens the document, and the failure surfaces there as
        // PrinterError.
        printer.Print("x");
        FAIL() << "printed into a folder that cannot be made";
    } catch (const vb::RuntimeError& error) {
        EXPECT_EQ(error.Number(), print::err::PrinterError);
    }
}

TEST_F(QtPrinterTest, AnUnknownSystemPrinterIsNoPrinter) {
    print::QtPrinter printer(print::Target::SystemPrinter("no printer of this name"));
    EXPECT_FALSE(printer.IsInstalled());
    // A system printer name that matches nothing reports not installed, and reading a property
    // throws.
    EXPECT_THROW(printer.PaperSize(), vb::RuntimeError);
}

// Each document is a file of its own, named after it and the time, with its name for title;
// the same document twice in one second takes two files.
TEST_F(QtPrinterTest, EachDocumentIsAPdfOfItsOwnInAFolderMadeWhenMissing) {
    const QString saida = folder.filePath("impressos/pdf");
    print::QtPrinter printer(print::Target::PdfFolder(saida.toStdString()));
    const auto imprime = [&](const std::string& nome, const std::string& texto) {
        printer.SetDocumentName(nome);
        printer.Print(texto);
        printer.EndDoc();
    };
    imprime("Carteira de Vacinas - Tamanho A4", "frente");
    imprime("Carteira de Vacinas - Verso da Tamanho A4", "verso");
    // The same name twice within one second gets a " (n)" suffix before .pdf.
    imprime("Carteira de Vacinas - Verso da Tamanho A4", "outro verso");
    printer.SetDocumentName("Descartado");
    printer.Print("rascunho");
    // Killed, so no file is written, leaving five in all.
    printer.KillDoc();
    // A document printed without a name is titled and filed as Documento.
    printer.Print("sem nome");
    printer.EndDoc();
    printer.SetDocumentName("a/b: c?");
    // Slash, colon and question mark become underscores in the file name, while the PDF title
    // keeps them.
    printer.PrintRichText(rtf::Parse("{\\rtf1 texto}"));

    const QFileInfoList files = PdfsInTheOrderWritten(saida);
    ASSERT_EQ(files.size(), 5);
    // The name is followed by a space, an 8-digit date, a dash, a 6-digit time and an optional "
    // (n)".
    const QRegularExpression stamp(R"( \d{8}-\d{6}( \(\d\))?\.pdf$)");
    const QStringList titles = {"Carteira de Vacinas - Tamanho A4", "Carteira de Vacinas - Verso da Tamanho A4",
                                "Carteira de Vacinas - Verso da Tamanho A4", "Documento", "a/b: c?"};
    const QStringList names = {"Carteira de Vacinas - Tamanho A4", "Carteira de Vacinas - Verso da Tamanho A4",
                               "Carteira de Vacinas - Verso da Tamanho A4", "Documento", "a_b_ c_"};
    for (int i = 0; i < files.size(); ++i) {
        const QString name = files[i].fileName();
        EXPECT_TRUE(name.startsWith(names[i] + ' ') && stamp.match(name).hasMatch()) << name.toStdString();
        QProcess info;
        info.start("pdfinfo", {files[i].filePath()});
        ASSERT_TRUE(info.waitForFinished());
        // The PDF's Title field must equal the document name exactly.
        EXPECT_TRUE(QString::fromUtf8(info.readAll())
                        .contains(QRegularExpression("Title: +" + QRegularExpression::escape(titles[i]) + "\n")))
            << name.toStdString();
    }
}

TEST_F(QtPrinterTest, EnvironmentChoosesAPdfFolder) {
    const QString missing = folder.filePath("nova");
    // A folder path set in the variable, even one that does not exist yet, makes the target a PDF
    // folder at that path. With the variable unset, output goes to a system printer.
    qputenv("QUORVAL_PRINT_PDF", missing.toLocal8Bit());
    EXPECT_EQ(print::TargetFromEnvironment().kind, print::Target::Kind::PdfFolder);
    EXPECT_EQ(print::TargetFromEnvironment().path, missing.toStdString());
    qunsetenv("QUORVAL_PRINT_PDF");
    EXPECT_EQ(print::TargetFromEnvironment().kind, print::Target::Kind::SystemPrinter);
}

// The printer draws in twips from the top left of the printable area, which lies the PDF's
// edge in from the paper's on every sheet: a box around the whole printable area is inked
// exactly there.
TEST_F(QtPrinterTest, ThePrintableAreaLiesTheEdgeInFromThePaper) {
    // The sheet's size in points as it lies, so landscape swaps the two dimensions.
    struct Sheet {
        int paper, orientation;
        double width, height;  // points, as it lies
    };
    const Sheet sheets[] = {{print::paper::A4, print::orientation::Portrait, 595.28, 841.89},
                            {print::paper::A4, print::orientation::Landscape, 841.89, 595.28},
                            {print::paper::Letter, print::orientation::Portrait, 612, 792},
                            {print::paper::Letter, print::orientation::Landscape, 792, 612},
                            {print::paper::A5, print::orientation::Portrait, 419.53, 595.28},
                            {print::paper::A5, print::orientation::Landscape, 595.28, 419.53}};
    print::QtPrinter printer(PdfTarget());
    for (const Sheet& sheet : sheets) {
        printer.SetPaperSize(sheet.paper);
        printer.SetOrientation(sheet.orientation);
        // A box from the origin to the full scale width and height outlines the printable area.
        printer.Line(0, 0, printer.ScaleWidth(), printer.ScaleHeight(), print::Shape::Box);
        printer.NewPage();
    }
    printer.EndDoc();
    const std::vector<InkedPage> pages = MeasureInk(PdfPath());
    ASSERT_EQ(pages.size(), std::size(sheets));
    // A PDF's page is a whole number of points, so the sheet's far edges move by up to half a
    // point; add the half of the one-dot pen that lies outside the box.
    const double tolerance = 0.5 + 72.0 / 600 / 2;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Sheet& sheet = sheets[i];
        EXPECT_NEAR(pages[i].width, sheet.width, 0.5) << i;
        EXPECT_NEAR(pages[i].height, sheet.height, 0.5) << i;
        ASSERT_TRUE(pages[i].ink) << i;
        const InkBox& ink = *pages[i].ink;
        // The 240-twip edge is 12 points on every side. PDF y runs up from the bottom, so the
        // bottom lies at 12 and the top at the height less 12.
        EXPECT_NEAR(ink.left, 12, tolerance) << i;
        EXPECT_NEAR(ink.bottom, 12, tolerance) << i;
        EXPECT_NEAR(ink.right, pages[i].width - 12, tolerance) << i;
        EXPECT_NEAR(ink.top, pages[i].height - 12, tolerance) << i;
    }
}

// The Windows faces the documents name are drawn and measured in their metric-compatible
// faces whatever else the machine holds, so page breaks do not move from machine to machine.
TEST(PrinterFonts, WindowsFacesUseTheirMetricCompatibleFaces) {
    EnsureGuiApplication();
    // Names are matched regardless of case.
    for (const auto& [name, face] : {std::pair{"Courier New", "Liberation Mono"},
                                     {"courier new", "Liberation Mono"},
                                     {"Arial", "Liberation Sans"},
                                     {"Times New Roman", "Liberation Serif"},
                                     {"MS Sans Serif", "Liberation Sans"}}) {
        for (const bool bold : {false, true}) {
            print::Font font;
            font.name = name;
            font.bold = bold;
            // QFontInfo reports the face actually resolved, and bold must survive the
            // substitution.
            const QFontInfo drawn(print::ToQFont(font));
            EXPECT_EQ(drawn.family(), QString::fromLatin1(face)) << name;
            EXPECT_EQ(drawn.bold(), bold) << name;
        }
    }
    // Any other face is asked for by its own name.
    print::Font other;
    other.name = "Wingdings";
    // A name with no mapping is passed through as the first family requested.
    EXPECT_EQ(print::ToQFont(other).families().front(), QStringLiteral("Wingdings"));
}

}  // namespace
