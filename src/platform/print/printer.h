#pragma once

#include "platform/print/drawing.h"
#include "platform/print/paper.h"
#include "platform/rtf/document.h"

#include <string>
#include <string_view>

namespace print {

// Scale-mode codes of the old printer object.
namespace scale {
inline constexpr int User = 0;
inline constexpr int Twips = 1;
inline constexpr int Points = 2;
inline constexpr int Pixels = 3;  // printer dots
inline constexpr int Characters = 4;
inline constexpr int Inches = 5;
inline constexpr int Millimeters = 6;
inline constexpr int Centimeters = 7;
}  // namespace scale

struct Margins {
    double left = 0, top = 0, right = 0, bottom = 0;  // twips
};

// The sheet a page is printed on: its paper code and orientation, its size as it lies
// (landscape swaps width and height) and the edges the printer cannot reach, in twips.
struct PageSetup {
    int paperSize = paper::A4;
    int orientation = orientation::Portrait;
    double width = 0, height = 0;
    Margins margins;

    double PrintableWidth() const { return width - margins.left - margins.right; }
    double PrintableHeight() const { return height - margins.top - margins.bottom; }
};

// What a printer tells about itself when it is made.
struct DeviceInfo {
    bool installed = true;
    int paperSize = paper::A4;     // the paper it starts with
    PaperDimensions defaultPaper;  // what paper code 257 means
    Margins margins;               // edges it cannot print on, upright
    double dotsPerInch = 600;      // for DrawWidth and the pixel scale
};

// The printer object of the old platform, shared by every window that prints.
//
// Positions are in the current scale (twips at first) from the top left of the printable
// area. Printing a line draws it with its top left corner at (CurrentX, CurrentY) and moves
// to x = 0 of the next line, one line height lower; with a negative ScaleLeft, x = 0 is the
// left margin; a line that would pass the bottom of the page starts a new one. A document
// starts with the first thing drawn and is sent by EndDoc; NewPage ends the page, and a page
// on which nothing was drawn is never sent. Changing paper or orientation keeps the size of
// the scale's unit (a twip stays a twip) and the origin. The scale and the position belong to
// one document: EndDoc and KillDoc put them back to twips from the top left of the printable
// area, so that a document laid out in twips does not inherit the last one's scale. Paper,
// orientation, font and pen stay for the next.
//
// Without a printer installed every member raises error 484; a value the printer cannot
// take raises 380. Text is measured with real font metrics (text_metrics.h).
//
// Two implementations: QtPrinter (qt_printer.h) prints on paper or into a PDF file, and
// RecordingPrinter (recording_printer.h) keeps every call for tests.
class Printer {
public:
    virtual ~Printer() = default;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    bool IsInstalled() const { return device_.installed; }

    int PaperSize() const;
    void SetPaperSize(int code);
    int Orientation() const;
    void SetOrientation(int code);
    // The sheet as it lies, in twips; setting either makes a paper of size 256.
    double Width() const;
    double Height() const;
    void SetWidth(double twips);
    void SetHeight(double twips);

    int ScaleMode() const;
    void SetScaleMode(int mode);
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Each of these makes the scale a user scale.
    void SetScaleLeft(double value);
    void SetScaleTop(double value);
    void SetScaleWidth(double value);
    void SetScaleHeight(double value);

    double CurrentX() const;
    double CurrentY() const;
    void SetCurrentX(double x);
    void SetCurrentY(double y);

    Font CurrentFont() const;
    void SetFont(const Font& font);
    std::string FontName() const;
    double FontSize() const;
    bool FontBold() const;
    bool FontItalic() const;
    bool FontUnderline() const;
    bool FontStrikethru() const;
    void SetFontName(const std::string& name);
    void SetFontSize(double points);
    void SetFontBold(bool on);
    void SetFontItalic(bool on);
    void SetFontUnderline(bool on);
    void SetFontStrikethru(bool on);

    Color ForeColor() const;
    void SetForeColor(Color color);
    // Width of lines in printer dots.
    int DrawWidth() const;
    void SetDrawWidth(int dots);

    // Print text: the line (or lines, at each line break) and a move to the next line.
    void Print(std::string_view text = {});
    // Print text; : the position stays right after the text.
    void PrintContinued(std::string_view text);
    // Print text, : the position moves on to the next print zone (14 average characters).
    void PrintTab(std::string_view text = {});

    // In the current scale and font; several lines give the widest and their total height.
    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text) const;

    // Line (x1, y1)-(x2, y2)[, colour][, B | BF]; the position moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, Shape shape = Shape::Line);
    void Line(double x1, double y1, double x2, double y2, Color color, Shape shape = Shape::Line);

    // The picture of a file (a host path) at its own size, or stretched to width × height,
    // its top left corner at (x, y); the position does not move.
    void PaintPicture(const std::string& hostPath, double x, double y);
    void PaintPicture(const std::string& hostPath, double x, double y, double width, double height);

    // The name of the next document, which the print queue shows and a PDF takes for its title
    // and file name. The document takes it when it begins (its first drawing, or a rich text);
    // the one after has none until it is given one.
    std::string DocumentName() const;
    void SetDocumentName(std::string name);

    void NewPage();
    void EndDoc();
    void KillDoc();

    // A rich-text document printed on as many pages as it needs, as a document of its own
    // (the rich-text box's print). A document under way is ended first.
    void PrintRichText(const rtf::Document& document);

protected:
    explicit Printer(const DeviceInfo& device);

    PageSetup CurrentPage() const;

private:
    // Called before the first drawing of each page; `firstOfDocument` opens a document.
    virtual void beginPage(const PageSetup& page, bool firstOfDocument) = 0;
    virtual void draw(const DrawingCall& call) = 0;
    virtual void endDocument() = 0;
    virtual void abortDocument() = 0;
    virtual void printRichText(const rtf::Document& document, const PageSetup& page) = 0;

    void requireInstalled() const;
    void ensurePage();
    void changeSheet(int paperSize, PaperDimensions sheet, int orientation);
    void printLines(std::string_view text, bool advanceAfterLast);
    void drawLine(std::string_view line);
    void newLine();
    void resetPosition();
    void startNextDocument();

    double toLeft(double x) const;
    double toTop(double y) const;
    double twipsPerUnitX() const;
    double twipsPerUnitY() const;

    DeviceInfo device_;
    int paperSize_;
    PaperDimensions sheet_;  // upright
    int orientation_ = orientation::Portrait;

    int scaleMode_ = scale::Twips;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    double currentX_ = 0, currentY_ = 0;

    Font font_;
    Color foreColor_ = kBlack;
    int drawWidth_ = 1;

    std::string documentName_;
    bool documentOpen_ = false;
    bool pageOpen_ = false;
};

}  // namespace print
