#include "platform/print/errors.h"
#include "platform/print/qt_font.h"
#include "platform/print/qt_printer.h"
#include "platform/rtf/reader.h"
#include "platform/vb/errors.h"

#include "platform/print/gui_app.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

class QtPrinterTest : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }

    QString PdfPath() const { return folder.filePath("page.pdf"); }

    // The PDF's pages as pictures, through pdftoppm at 50 dots per inch.
    std::vector<QImage> Render() const {
        const QString prefix = folder.filePath("page");
        const int status = QProcess::execute("pdftoppm", {"-r", "50", "-png", PdfPath(), prefix});
        EXPECT_EQ(status, 0);
        std::vector<QImage> pages;
        const QStringList names = QDir(folder.path()).entryList({"page-*.png"}, QDir::Files, QDir::Name);
        for (const QString& name : names) pages.emplace_back(folder.filePath(name));
        return pages;
    }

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
    print::QtPrinter printer(print::Target::PdfFile(PdfPath().toStdString()));
    ASSERT_TRUE(printer.IsInstalled());
    EXPECT_EQ(printer.PaperSize(), print::paper::A4);
    printer.SetFontName("Courier New");
    printer.SetFontSize(16);
    printer.SetFontBold(true);
    printer.SetCurrentX(printer.ScaleWidth() / 2 - printer.TextWidth("CARTEIRA DE VACINAS") / 2);
    printer.Print("CARTEIRA DE VACINAS");
    printer.Line(677, 3402, 5670, 7655, print::Shape::Box);
    printer.Line(6236, 3402, 11000, 7655, print::Shape::FilledBox);
    printer.NewPage();
    printer.EndDoc();

    const auto pages = Render();
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages[0];
    EXPECT_NEAR(page.width(), 210 / 25.4 * 50, 2);  // A4 at 50 dots per inch
    // Twips to dots of the picture: 50 per inch, plus the 240-twip edge.
    const auto dot = [](double twips) { return static_cast<int>((twips + 240) * 50 / 1440); };
    EXPECT_GT(DarkPixels(page, QRect(QPoint(dot(3000), dot(0)), QPoint(dot(8400), dot(400)))), 20);  // title
    EXPECT_GT(DarkPixels(page, QRect(QPoint(dot(677) - 1, dot(3402) - 1), QPoint(dot(677) + 1, dot(7655)))), 50);
    EXPECT_EQ(DarkPixels(page, QRect(QPoint(dot(1500), dot(4500)), QPoint(dot(4500), dot(7000)))), 0);  // inside the box
    const QRect filled(QPoint(dot(6500), dot(3600)), QPoint(dot(10800), dot(7400)));
    EXPECT_EQ(DarkPixels(page, filled), filled.width() * filled.height());
}

TEST_F(QtPrinterTest, PrintsSeveralPagesOnTheirOwnPaper) {
    print::QtPrinter printer(print::Target::PdfFile(PdfPath().toStdString()));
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
    EXPECT_GT(pages[0].width(), pages[0].height());
    EXPECT_NEAR(pages[0].width(), 210 / 25.4 * 50, 2);
    EXPECT_LT(pages[1].width(), pages[1].height());
    EXPECT_GT(DarkPixels(pages[1]), 0);
}

TEST_F(QtPrinterTest, PrintsRichText) {
    print::QtPrinter printer(print::Target::PdfFile(PdfPath().toStdString()));
    std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\margl1000\\margt1000\\f0\\fs24 "
                      "{\\footer\\pard\\qc\\b Rua das Flores, 10\\par}";
    for (int i = 0; i < 120; ++i) rtf += "\\pard\\qc Linha de receita n\\'famero " + std::to_string(i) + "\\par ";
    rtf += "}";
    printer.PrintRichText(rtf::Parse(rtf));
    const auto pages = Render();
    ASSERT_GE(pages.size(), 2u);  // 120 lines do not fit on one page
    for (const QImage& page : pages) {
        EXPECT_GT(DarkPixels(page, QRect(0, 0, page.width(), page.height() / 2)), 100);
        // The footer, in the last inch of every page.
        EXPECT_GT(DarkPixels(page, QRect(0, page.height() - 50, page.width(), 30)), 20);
    }
}

TEST_F(QtPrinterTest, KilledDocumentLeavesNoFile) {
    print::QtPrinter printer(print::Target::PdfFile(PdfPath().toStdString()));
    printer.Print("rascunho");
    printer.KillDoc();
    EXPECT_FALSE(QFileInfo::exists(PdfPath()));
}

TEST_F(QtPrinterTest, UnwritablePdfIsAPrinterError) {
    print::QtPrinter printer(print::Target::PdfFile(folder.filePath("missing/folder/page.pdf").toStdString()));
    try {
        printer.Print("x");
        FAIL() << "printed into a folder that does not exist";
    } catch (const vb::RuntimeError& error) {
        EXPECT_EQ(error.Number(), print::err::PrinterError);
    }
}

TEST_F(QtPrinterTest, AnUnknownSystemPrinterIsNoPrinter) {
    print::QtPrinter printer(print::Target::SystemPrinter("no printer of this name"));
    EXPECT_FALSE(printer.IsInstalled());
    EXPECT_THROW(printer.PaperSize(), vb::RuntimeError);
}

TEST_F(QtPrinterTest, AFolderTakesEachDocumentAsANewFile) {
    print::QtPrinter printer(print::Target::PdfFolder(folder.path().toStdString()));
    printer.Print("frente");
    printer.EndDoc();
    printer.Print("verso");
    printer.EndDoc();
    printer.Print("descartado");
    printer.KillDoc();
    const QStringList files = QDir(folder.path()).entryList({"impressao-*.pdf"}, QDir::Files);
    EXPECT_EQ(files.size(), 2);
}

TEST_F(QtPrinterTest, EnvironmentChoosesPdf) {
    qputenv("QUORVAL_PRINT_PDF", PdfPath().toLocal8Bit());
    EXPECT_EQ(print::TargetFromEnvironment().kind, print::Target::Kind::PdfFile);
    EXPECT_EQ(print::TargetFromEnvironment().path, PdfPath().toStdString());
    qputenv("QUORVAL_PRINT_PDF", folder.path().toLocal8Bit());
    EXPECT_EQ(print::TargetFromEnvironment().kind, print::Target::Kind::PdfFolder);
    qunsetenv("QUORVAL_PRINT_PDF");
    EXPECT_EQ(print::TargetFromEnvironment().kind, print::Target::Kind::SystemPrinter);
}

// The Windows faces the documents name are drawn and measured in their metric-compatible
// faces whatever else the machine holds, so page breaks do not move from machine to machine.
TEST(PrinterFonts, WindowsFacesUseTheirMetricCompatibleFaces) {
    EnsureGuiApplication();
    for (const auto& [name, face] : {std::pair{"Courier New", "Liberation Mono"}, {"courier new", "Liberation Mono"},
                                     {"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
                                     {"MS Sans Serif", "Liberation Sans"}}) {
        for (const bool bold : {false, true}) {
            print::Font font;
            font.name = name;
            font.bold = bold;
            const QFontInfo drawn(print::ToQFont(font));
            EXPECT_EQ(drawn.family(), QString::fromLatin1(face)) << name;
            EXPECT_EQ(drawn.bold(), bold) << name;
        }
    }
    // Any other face is asked for by its own name.
    print::Font other;
    other.name = "Wingdings";
    EXPECT_EQ(print::ToQFont(other).families().front(), QStringLiteral("Wingdings"));
}

}  // namespace
