/*
 * Exercises the recording printer. Instead of sending output anywhere, it keeps each document's
 * draw calls as jobs made of pages, behind the same property-and-method surface the documents use:
 * fonts and measurement, the print cursor, paper and orientation, scale modes, pages, the document
 * lifecycle, pictures and rich text. Each fixture test gets a fresh RecordingPrinter and a Qt GUI
 * application made once, because font metrics come from Qt. Tests drive the printer, close the
 * document with EndDoc or KillDoc, then read the recorded pages back. They check positions both in
 * caller units (x, y) and in twips from the printable area's corner (left, top). Refused values
 * are checked through the runtime error number they raise.
 */
#include "platform/print/current.h"
#include "platform/print/printer_errors.h"
#include "platform/print/recording_printer.h"
#include "platform/print/text_metrics.h"
#include "platform/vb/errors.h"

#include "platform/print/gui_app.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using print::RecordedJob;
using print::RecordingPrinter;

// A4 in twips, and the printable area inside the recording printer's 240-twip edge.
constexpr double kA4Width = 210 * 1440 / 25.4;
constexpr double kA4Height = 297 * 1440 / 25.4;
constexpr double kA5Width = 148 * 1440 / 25.4;
// The printable area is the sheet less 240 twips on each side, so 480 comes off each dimension. At
// 1440 twips per inch and 25.4 mm per inch, A4 is about 11906 by 16838 twips, and its printable
// area is about 11426 by 16358.
constexpr double kPrintableA4Width = kA4Width - 480;
constexpr double kPrintableA4Height = kA4Height - 480;

class RecordingPrinterTest : public testing::Test {
protected:
    // Text is measured through Qt, so the application must exist before the first TextWidth or
    // TextHeight call.
    static void SetUpTestSuite() { EnsureGuiApplication(); }

    RecordingPrinter printer;
};

// Runs one step and returns the number of the vb::RuntimeError it throws, or 0 when it returns
// normally. Exceptions of any other type pass straight through to the test.
int ErrorNumberOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

TEST_F(RecordingPrinterTest, PrintsLineByLineFromTheTopLeft) {
    printer.SetFontName("Courier New");
    printer.SetFontSize(10);
    const double line = printer.TextHeight("");
    EXPECT_GT(line, 150);  // a 10-point line is a little over 200 twips
    EXPECT_LT(line, 300);

    printer.Print("first");
    // Print with no text still ends the line, which records the empty second line and moves y down
    // one line height.
    printer.Print();
    printer.SetCurrentX(1000);
    // The CR LF inside the text splits it into two recorded calls. The x of 1000 applies only to
    // the first. After the last one the cursor is at x 0 and four lines down: first, empty, third,
    // fourth.
    printer.Print("third\r\nfourth");
    EXPECT_EQ(printer.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 4 * line);
    printer.EndDoc();

    const auto pages = printer.PrintedPages();
    ASSERT_EQ(pages.size(), 1u);
    const auto texts = pages[0].Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(pages[0].TextLines(), (std::vector<std::string>{"first", "", "third", "fourth"}));
    EXPECT_EQ(texts[0].y, 0);
    EXPECT_DOUBLE_EQ(texts[1].y, line);
    EXPECT_EQ(texts[2].x, 1000);  // a line break inside the text starts the next line at x = 0
    EXPECT_EQ(texts[3].x, 0);
    EXPECT_DOUBLE_EQ(texts[3].y, 3 * line);
    EXPECT_EQ(texts[0].font.name, "Courier New");
    EXPECT_EQ(texts[0].left, 0);  // twips from the printable area's corner
}

TEST_F(RecordingPrinterTest, ContinuationsKeepTheLine) {
    printer.SetFontName("Courier New");
    // PrintContinued keeps the cursor on the same row, just past the text, so x equals the text's
    // own width.
    printer.PrintContinued("ab");
    const double afterAb = printer.CurrentX();
    EXPECT_DOUBLE_EQ(afterAb, printer.TextWidth("ab"));
    EXPECT_EQ(printer.CurrentY(), 0);
    // PrintTab writes its text at the cursor, then moves to the next print zone boundary. Zones
    // are 14 average character widths wide, so after "ab" and "c" the cursor stands at one zone.
    printer.PrintTab("c");
    const double zone = 14 * print::AverageCharWidthTwips(printer.CurrentFont());
    EXPECT_NEAR(printer.CurrentX(), zone, 1e-6);
    // With no text, PrintTab only jumps on to the following boundary, two zones in.
    printer.PrintTab();
    EXPECT_NEAR(printer.CurrentX(), 2 * zone, 1e-6);
    // Print ends the line, so x returns to 0, while "d" itself is recorded on row 0 at two zones.
    printer.Print("d");
    EXPECT_EQ(printer.CurrentX(), 0);
    const auto texts = printer.Jobs().back().pages.back().Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_DOUBLE_EQ(texts[1].x, afterAb);
    EXPECT_NEAR(texts[3].x, 2 * zone, 1e-6);
    EXPECT_EQ(texts[3].y, 0);
}

// The fixed-pitch face and real metrics: what the letterhead and the cards rely on to centre
// and to line values up.
TEST_F(RecordingPrinterTest, MeasuresWithRealFontMetrics) {
    printer.SetFontName("Courier New");
    printer.SetFontSize(10);
    const double x = printer.TextWidth("x");
    EXPECT_GT(x, 80);
    // Fixed pitch: 75 equals signs measure 75 times one x within a twip. So does the 15-character
    // label with an accented letter, which counts as a single character.
    EXPECT_NEAR(printer.TextWidth(std::string(75, '=')), 75 * x, 1);
    EXPECT_NEAR(printer.TextWidth("Proprietário:  "), 15 * x, 1);
    // Multiline text is as wide as its widest line and one line height tall per line.
    EXPECT_NEAR(printer.TextWidth("wide\r\nw"), printer.TextWidth("wide"), 1e-9);
    EXPECT_NEAR(printer.TextHeight("a\r\nb"), 2 * printer.TextHeight("a"), 1e-9);

    printer.SetFontSize(20);
    // Doubling the point size roughly doubles the advance; 2 twips are allowed for rounding of the
    // metrics.
    EXPECT_NEAR(printer.TextWidth("x"), 2 * x, 2);

    printer.SetFontName("Arial");
    printer.SetFontSize(10);
    EXPECT_LT(printer.TextWidth("iiii"), printer.TextWidth("WWWW"));
    const double regular = printer.TextWidth("CARTEIRA DE VACINAS");
    printer.SetFontBold(true);
    // Bold glyphs are wider, so centred bold titles must be measured with bold set first.
    EXPECT_GT(printer.TextWidth("CARTEIRA DE VACINAS"), regular);
}

TEST_F(RecordingPrinterTest, CentresTextOnThePage) {
    printer.SetFontName("Courier New");
    printer.SetFontSize(16);
    const std::string title = "CARTEIRA DE VACINAS";
    // Centring the way the documents do it: half the printable width less half the text width,
    // floored. The recorded text's middle must then lie within a twip of half the printable A4
    // width.
    printer.SetCurrentX(std::floor(printer.ScaleWidth() / 2 - printer.TextWidth(title) / 2));
    printer.Print(title);
    printer.EndDoc();
    const auto text = printer.PrintedPages()[0].Texts()[0];
    const double middle = text.left + text.width / 2;
    EXPECT_NEAR(middle, kPrintableA4Width / 2, 1);
}

TEST_F(RecordingPrinterTest, PaperSizesAndOrientation) {
    // A fresh printer starts on A4 portrait, and its scale covers the whole printable area in
    // twips.
    EXPECT_EQ(printer.PaperSize(), print::paper::A4);
    EXPECT_DOUBLE_EQ(printer.Width(), kA4Width);
    EXPECT_DOUBLE_EQ(printer.ScaleWidth(), kPrintableA4Width);
    EXPECT_DOUBLE_EQ(printer.ScaleHeight(), kPrintableA4Height);

    printer.SetPaperSize(print::paper::Letter);
    // Letter is 8.5 inches wide: 8.5 × 1440 = 12240 twips.
    EXPECT_EQ(printer.Width(), 12240);
    EXPECT_GT(printer.ScaleWidth(), 10000);

    printer.SetPaperSize(print::paper::A5);
    EXPECT_LT(printer.ScaleWidth(), 10000);
    EXPECT_GT(printer.ScaleHeight(), 10000);  // A5 upright is a tall page
    // Landscape swaps width and height. A5 lying down is 210 mm wide, the same as A4 upright, and
    // its printable height is A5's short side less 480.
    printer.SetOrientation(print::orientation::Landscape);
    EXPECT_DOUBLE_EQ(printer.Width(), kA4Width);  // A5 lying down is as wide as A4 upright
    EXPECT_DOUBLE_EQ(printer.ScaleHeight(), kA5Width - 480);

    // PrinterDefault resolves to A4 here and keeps the landscape orientation, so the height equals
    // A4's width.
    printer.SetPaperSize(print::paper::PrinterDefault);
    EXPECT_EQ(printer.PaperSize(), print::paper::PrinterDefault);
    EXPECT_DOUBLE_EQ(printer.Height(), kA4Width);  // A4, the default, lying down

    printer.SetOrientation(print::orientation::Portrait);
    // Setting a width directly switches the paper size to User.
    printer.SetWidth(5000);
    EXPECT_EQ(printer.PaperSize(), print::paper::User);
    EXPECT_EQ(printer.Width(), 5000);

    // Every refused size raises InvalidPropertyValue and leaves the paper size at User.
    for (const int refused : {0, 4, 12, 255, 258, -1}) {
        EXPECT_EQ(ErrorNumberOf([&] { printer.SetPaperSize(refused); }), print::err::InvalidPropertyValue) << refused;
    }
    EXPECT_EQ(printer.PaperSize(), print::paper::User);
    EXPECT_EQ(ErrorNumberOf([&] { printer.SetOrientation(3); }), print::err::InvalidPropertyValue);
    // A width of 100 twips is too small to be accepted.
    EXPECT_EQ(ErrorNumberOf([&] { printer.SetWidth(100); }), print::err::InvalidPropertyValue);
}

TEST_F(RecordingPrinterTest, EachPageRemembersItsSheet) {
    printer.SetPaperSize(print::paper::A5);
    printer.SetOrientation(print::orientation::Landscape);
    printer.Print("front");
    printer.EndDoc();
    printer.SetPaperSize(print::paper::A4);
    printer.SetOrientation(print::orientation::Portrait);
    printer.Print("next");
    printer.EndDoc();
    const auto pages = printer.PrintedPages();
    ASSERT_EQ(pages.size(), 2u);
    // Each printed page records the setup in force when it was drawn, so changing paper for the
    // next document does not alter it.
    EXPECT_EQ(pages[0].setup.paperSize, print::paper::A5);
    EXPECT_EQ(pages[0].setup.orientation, print::orientation::Landscape);
    EXPECT_GT(pages[0].setup.width, pages[0].setup.height);
    EXPECT_EQ(pages[1].setup.paperSize, print::paper::A4);
}

// The margin the cards and reports make by moving the origin, and a scaled height.
TEST_F(RecordingPrinterTest, UserScales) {
    // One fifteenth of the printable width, rounded: for A4, 11425.5 / 15 ≈ 761.7, giving 762
    // twips.
    const double a = std::nearbyint(printer.ScaleWidth() / 15);
    // A negative ScaleLeft moves the origin a twips in from the edge and switches the mode to
    // User, while the units stay twips.
    printer.SetScaleLeft(-a);
    EXPECT_EQ(printer.ScaleMode(), print::scale::User);
    printer.Print("line");
    printer.Print("next");
    printer.SetCurrentX(100);
    // Line leaves the cursor at its end point (100, 500).
    printer.Line(0, 500, 100, 500);
    EXPECT_EQ(printer.CurrentX(), 100);
    EXPECT_EQ(printer.CurrentY(), 500);

    // Declaring 16840 units for the printable height makes each unit slightly under a twip, so y
    // 8420 is half the printable height.
    printer.SetScaleHeight(16840);
    const double printableHeight = kPrintableA4Height;
    printer.SetCurrentY(16840 * 0.5);
    printer.Print("half");
    // The box's top is converted to twips, becoming the full printable height, while y1 keeps the
    // caller's 16840.
    printer.Line(0, 16840, 10, 16840, print::Shape::Box);
    printer.EndDoc();

    const auto page = printer.PrintedPages().at(0);
    const auto texts = page.Texts();
    EXPECT_EQ(texts[0].left, a);  // x = 0 lies a twips from the edge
    EXPECT_EQ(texts[1].x, 0);
    EXPECT_EQ(texts[1].left, a);
    EXPECT_NEAR(texts[2].top, printableHeight / 2, 1e-6);
    const auto lines = page.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].left1, a);
    EXPECT_EQ(lines[0].top1, 500);
    EXPECT_EQ(lines[1].shape, print::Shape::Box);
    EXPECT_NEAR(lines[1].top1, printableHeight, 1e-6);
    EXPECT_EQ(lines[1].y1, 16840);  // kept as the caller gave it
}

// A document laid out in twips is drawn in twips whatever scale the one before it set; the
// paper, the font and the pen carry over. Each document takes the name given before it.
TEST_F(RecordingPrinterTest, EachDocumentStartsInTwipsWithItsOwnName) {
    // Runs once ending the document and once killing it. Both ways must reset the scale to twips
    // while keeping paper, font and pen.
    for (const bool killed : {false, true}) {
        printer.SetPaperSize(print::paper::A5);
        printer.SetDocumentName("frente");
        printer.SetScaleHeight(16840);
        printer.SetScaleWidth(printer.ScaleWidth() * 14 / 15);
        printer.SetScaleLeft(-500);
        printer.SetFontName("Courier New");
        printer.SetDrawWidth(3);
        printer.Print("frente");
        // Once drawing starts, the name belongs to the open job and the property reads empty for
        // the next document.
        EXPECT_EQ(printer.DocumentName(), "");
        killed ? printer.KillDoc() : printer.EndDoc();

        EXPECT_EQ(printer.ScaleMode(), print::scale::Twips);
        EXPECT_EQ(printer.ScaleLeft(), 0);
        EXPECT_EQ(printer.ScaleTop(), 0);
        EXPECT_DOUBLE_EQ(printer.ScaleWidth(), kA5Width - 480);
        // The scale resets to the whole printable A5 area. A5's long side equals A4's short side,
        // hence the A4 width here.
        EXPECT_DOUBLE_EQ(printer.ScaleHeight(), kA4Width - 480);
        EXPECT_EQ(printer.PaperSize(), print::paper::A5);
        EXPECT_EQ(printer.FontName(), "Courier New");
        EXPECT_EQ(printer.DrawWidth(), 3);
        printer.SetDocumentName("verso");
        printer.Line(1000, 2000, 3000, 2000);
        printer.EndDoc();
        // A document started without setting a new name is recorded with an empty name.
        printer.Print("sem nome");
        printer.EndDoc();
        printer.SetDocumentName("texto");
        // Rich text opens a job of its own, and that job takes the pending name.
        printer.PrintRichText(rtf::FromPlainText("receita"));

        const auto& jobs = printer.Jobs();
        ASSERT_EQ(jobs.size(), 4u);
        EXPECT_EQ(jobs[0].name, "frente");
        EXPECT_EQ(jobs[1].name, "verso");
        EXPECT_EQ(jobs[2].name, "");
        EXPECT_EQ(jobs[3].name, "texto");
        // The second document's line lands at its own twip values, unaffected by the user scale
        // the first one set.
        const print::LineCall line = jobs[1].pages.at(0).Lines().at(0);
        EXPECT_EQ(line.left1, 1000);
        EXPECT_EQ(line.top1, 2000);
        EXPECT_EQ(line.left2, 3000);
        // Clear drops the finished jobs, so the second pass counts four jobs again.
        printer.Clear();
    }
}

TEST_F(RecordingPrinterTest, ScaleModes) {
    printer.SetScaleMode(print::scale::Millimeters);
    // Millimetres: the twip count is divided by 1440 / 25.4, about 56.69 twips per millimetre.
    EXPECT_NEAR(printer.ScaleWidth(), kPrintableA4Width / (1440 / 25.4), 1e-9);
    printer.SetCurrentX(100);
    printer.SetCurrentY(50);
    printer.Print("campo");
    // TextHeight is reported in the current unit.
    EXPECT_NEAR(printer.TextHeight("x"), print::LineHeightTwips(printer.CurrentFont()) / (1440 / 25.4), 1e-9);
    // Switching back to twips resets the origin and the full width.
    printer.SetScaleMode(print::scale::Twips);
    EXPECT_EQ(printer.ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(printer.ScaleWidth(), kPrintableA4Width);
    printer.EndDoc();
    const auto text = printer.PrintedPages()[0].Texts()[0];
    EXPECT_NEAR(text.left, 100 * 1440 / 25.4, 1e-6);
    EXPECT_NEAR(text.top, 50 * 1440 / 25.4, 1e-6);

    // A user scale keeps its unit on another sheet.
    printer.SetScaleHeight(11907);
    // A declared height of 11907 units fixes the unit at the printable height divided by 11907.
    // Turning the sheet keeps that unit, so the new ScaleHeight is A4's printable short side
    // expressed in those units.
    const double unit = kPrintableA4Height / 11907;
    printer.SetOrientation(print::orientation::Landscape);
    EXPECT_NEAR(printer.ScaleHeight(), kPrintableA4Width / unit, 1e-6);
    // A zero scale width and an unknown mode are both refused.
    EXPECT_EQ(ErrorNumberOf([&] { printer.SetScaleWidth(0); }), print::err::InvalidPropertyValue);
    EXPECT_EQ(ErrorNumberOf([&] { printer.SetScaleMode(8); }), print::err::InvalidPropertyValue);
}

TEST_F(RecordingPrinterTest, PagesAndDocuments) {
    // NewPage right before EndDoc adds no empty page.
    printer.Print("one");
    printer.NewPage();
    printer.EndDoc();
    ASSERT_EQ(printer.Printed().size(), 1u);
    EXPECT_EQ(printer.Printed()[0].pages.size(), 1u);

    // A fresh page starts at the top.
    printer.Print("a");
    printer.NewPage();
    EXPECT_EQ(printer.CurrentY(), 0);
    printer.Print("b");
    printer.EndDoc();
    ASSERT_EQ(printer.Printed().size(), 2u);
    EXPECT_EQ(printer.Printed()[1].pages.size(), 2u);
    EXPECT_EQ(printer.Printed()[1].pages[1].TextLines(), std::vector<std::string>{"b"});

    // Nothing drawn, nothing sent.
    printer.NewPage();
    printer.EndDoc();
    EXPECT_EQ(printer.Jobs().size(), 2u);

    // A killed document is not printed; the next one starts afresh.
    printer.Print("lost");
    printer.KillDoc();
    // KillDoc marks the job Killed instead of removing it, and Printed lists only ended jobs.
    EXPECT_EQ(printer.Jobs().back().state, RecordedJob::State::Killed);
    EXPECT_EQ(printer.CurrentY(), 0);
    printer.Print("kept");
    // Printing after a kill opens a new job.
    EXPECT_EQ(printer.Jobs().back().state, RecordedJob::State::Open);
    printer.EndDoc();
    EXPECT_EQ(printer.Printed().size(), 3u);
    EXPECT_EQ(printer.PrintedPages().back().TextLines(), std::vector<std::string>{"kept"});
}

TEST_F(RecordingPrinterTest, ClearKeepsTheOpenDocument) {
    printer.Print("done");
    printer.EndDoc();
    printer.Print("first half");
    // Clear drops finished jobs but keeps the open one with what it already holds, so the document
    // goes on collecting lines.
    printer.Clear();
    printer.Print("second half");
    printer.EndDoc();
    ASSERT_EQ(printer.Printed().size(), 1u);
    EXPECT_EQ(printer.PrintedPages()[0].TextLines(), (std::vector<std::string>{"first half", "second half"}));
}

TEST_F(RecordingPrinterTest, TextPastTheBottomGoesOnANewPage) {
    printer.SetFontSize(12);
    const double line = printer.TextHeight("x");
    // The number of whole lines that fit the printable height. The loop prints one more, which
    // moves to a new page at y 0 and leaves the cursor one line down.
    const int fitting = static_cast<int>(kPrintableA4Height / line);
    for (int i = 0; i <= fitting; ++i) printer.Print("linha " + std::to_string(i));
    EXPECT_DOUBLE_EQ(printer.CurrentY(), line);
    printer.SetCurrentY(kPrintableA4Height + 5000);
    // Neither placing the cursor below the page nor drawing past the bottom opens a page; only
    // text overflows.
    printer.Line(0, kPrintableA4Height + 100, 1000, kPrintableA4Height + 100);  // a line is not moved
    printer.EndDoc();
    const auto pages = printer.PrintedPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].Texts().size(), static_cast<std::size_t>(fitting));
    EXPECT_EQ(pages[1].TextLines(), std::vector<std::string>{"linha " + std::to_string(fitting)});
    EXPECT_EQ(pages[1].Texts()[0].y, 0);
    EXPECT_EQ(pages[1].Lines().size(), 1u);
}

TEST_F(RecordingPrinterTest, FontsAndPen) {
    EXPECT_EQ(ErrorNumberOf([&] { printer.SetFontSize(0); }), print::err::InvalidPropertyValue);
    EXPECT_EQ(ErrorNumberOf([&] { printer.SetFontSize(-3); }), print::err::InvalidPropertyValue);
    EXPECT_EQ(ErrorNumberOf([&] { printer.SetFontName(""); }), print::err::InvalidPropertyValue);
    EXPECT_EQ(ErrorNumberOf([&] { printer.SetDrawWidth(0); }), print::err::InvalidPropertyValue);

    printer.SetFontName("Courier New");
    printer.SetFontSize(14);
    printer.SetFontBold(true);
    printer.SetFontItalic(true);
    printer.SetFontUnderline(true);
    // ForeColor applies to the text, while the line passes its own colour. Rgb(255, 0, 0) is
    // recorded as 0x0000FF, so the packed value holds red in the low byte.
    printer.SetForeColor(print::Rgb(255, 0, 0));
    printer.SetDrawWidth(3);
    printer.Print("styled");
    printer.Line(0, 0, 100, 100, print::Rgb(0, 0, 255), print::Shape::FilledBox);
    printer.EndDoc();
    const auto page = printer.PrintedPages()[0];
    const auto text = page.Texts()[0];
    EXPECT_EQ(text.font.size, 14);
    EXPECT_TRUE(text.font.bold && text.font.italic && text.font.underline);
    EXPECT_EQ(text.color, 0x0000FFu);
    EXPECT_EQ(page.Lines()[0].color, 0xFF0000u);
    EXPECT_EQ(page.Lines()[0].drawWidth, 3);
}

TEST_F(RecordingPrinterTest, PaintsPicturesAtTheirOwnSize) {
    QTemporaryDir folder;
    const std::string logo = (folder.path() + "/logotipo.bmp").toStdString();
    // A 40 × 20 pixel bitmap is recorded at its own size as 600 × 300 twips, which is 15 twips per
    // pixel.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(QString::fromStdString(logo)));
    const std::string text = (folder.path() + "/notes.bmp").toStdString();
    QFile file(QString::fromStdString(text));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A file with a picture's extension whose bytes are no picture.
    file.write("not a picture");
    file.close();

    printer.SetCurrentY(300);
    printer.PaintPicture(logo, 10, 20);
    // Painting a picture does not move the cursor.
    EXPECT_EQ(printer.CurrentY(), 300);
    // An explicit width and height override the picture's own size.
    printer.PaintPicture(logo, 0, 0, 100, 50);
    // A missing file raises the file-not-found number, while bad content or an empty path raises
    // InvalidPicture. None of the failed calls records a picture.
    EXPECT_EQ(ErrorNumberOf([&] { printer.PaintPicture(folder.path().toStdString() + "/none.bmp", 0, 0); }),
              vb::err::FileNotFound);
    EXPECT_EQ(ErrorNumberOf([&] { printer.PaintPicture(text, 0, 0); }), print::err::InvalidPicture);
    EXPECT_EQ(ErrorNumberOf([&] { printer.PaintPicture("", 0, 0); }), print::err::InvalidPicture);
    printer.EndDoc();
    const auto pictures = printer.PrintedPages()[0].Pictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].widthTwips, 600);
    EXPECT_EQ(pictures[0].heightTwips, 300);
    EXPECT_EQ(pictures[0].left, 10);
    EXPECT_EQ(pictures[1].widthTwips, 100);
}

TEST_F(RecordingPrinterTest, PrintsRichTextAsAJobOfItsOwn) {
    printer.Print("open");
    // Rich text first ends the open document, then prints as a job of its own.
    printer.PrintRichText(rtf::FromPlainText("Receita"));
    ASSERT_EQ(printer.Jobs().size(), 2u);
    EXPECT_EQ(printer.Jobs()[0].state, RecordedJob::State::Ended);
    const auto& call = std::get<print::RichTextCall>(printer.Jobs()[1].pages[0].calls[0]);
    EXPECT_EQ(rtf::ToPlainText(call.document), "Receita");
}

TEST(NoPrinter, EveryUseRaisesTheNoPrinterError) {
    EnsureGuiApplication();
    // A printer without a device: property reads, setters, measurements and every drawing or
    // lifecycle call raise NoPrinter, and none of them opens a job.
    RecordingPrinter none = RecordingPrinter::NotInstalled();
    EXPECT_FALSE(none.IsInstalled());
    const std::function<void()> uses[] = {
        [&] { none.PaperSize(); },
        [&] { none.SetPaperSize(9); },
        [&] { none.ScaleWidth(); },
        [&] { none.TextWidth("x"); },
        [&] { none.SetFontName("Arial"); },
        [&] { none.SetCurrentX(1); },
        [&] { none.Print("x"); },
        [&] { none.Line(0, 0, 1, 1); },
        [&] { none.NewPage(); },
        [&] { none.EndDoc(); },
        [&] { none.KillDoc(); },
        [&] { none.PrintRichText({}); },
    };
    for (const auto& use : uses) EXPECT_EQ(ErrorNumberOf(use), print::err::NoPrinter);
    try {
        // The error also carries the message shown to the user.
        none.Print("x");
    } catch (const vb::RuntimeError& error) {
        EXPECT_EQ(error.Description(),
                  "Problema ao obter informações da impressora do sistema. "
                  "Verifique se a impressora está instalada corretamente.");
    }
    EXPECT_TRUE(none.Jobs().empty());
}

TEST(CurrentPrinter, IsNoPrinterUntilOneIsInstalled) {
    // With no scope active, the current printer reports that none is installed.
    EXPECT_FALSE(print::CurrentPrinter().IsInstalled());
    RecordingPrinter recorder;
    {
        // Each scope makes its printer the current one and restores the previous one when it is
        // destroyed, so scopes nest.
        print::CurrentPrinterScope scope(recorder);
        EXPECT_EQ(&print::CurrentPrinter(), &recorder);
        RecordingPrinter inner;
        {
            print::CurrentPrinterScope nested(inner);
            EXPECT_EQ(&print::CurrentPrinter(), &inner);
        }
        EXPECT_EQ(&print::CurrentPrinter(), &recorder);
    }
    EXPECT_FALSE(print::CurrentPrinter().IsInstalled());
}

}  // namespace
