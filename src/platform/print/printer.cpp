/*
 * Keeps the state of the old printer object (paper, orientation, scale, position, font, pen, and
 * whether a document and a page are open) and turns each drawing request into a call that carries
 * both the caller's scale values and twips, handed to the derived printer's draw. Public members
 * check first that a printer is installed. Drawing goes through ensurePage, which opens a page,
 * and on a document's first page the document, only when something is drawn. toLeft and toTop map
 * scale coordinates to twips from the printable area's top left. EndDoc and KillDoc close through
 * endDocument or abortDocument and then reset scale and position through startNextDocument.
 */
#include "platform/print/printer.h"

#include "platform/print/picture.h"
#include "platform/print/printer_errors.h"
#include "platform/print/text_metrics.h"
#include "platform/vb/errors.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace print {
namespace {

// The largest font size the old printer object took, in points.
constexpr double kMaxFontSize = 2160;
// The width of one PrintTab zone, counted in average character widths of the current font.
constexpr int kPrintZoneCharacters = 14;

// Breaks at CR, LF or a CR LF pair, which counts as one break. The result is never empty: "" gives
// one empty line, and a trailing break gives an empty last line, so "a\r\nb\n" gives "a", "b", "".
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Skips the LF of a CR LF pair so that it does not make an extra empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

Printer::Printer(const DeviceInfo& device) : device_(device), paperSize_(device.paperSize) {
    // A paper code with no standard size, such as User, falls back to the device's own default
    // sheet; startNextDocument must follow because it sizes the twips scale from the page this
    // sets.
    sheet_ = StandardPaper(paperSize_).value_or(device.defaultPaper);
    startNextDocument();
}

void Printer::requireInstalled() const {
    if (!device_.installed) vb::Raise(err::NoPrinter);
}

// In landscape the lying page swaps width and height, and the upright margins turn with it: the
// upright top becomes the left edge, the right becomes the top, the bottom the right and the left
// the bottom.
PageSetup Printer::CurrentPage() const {
    PageSetup page;
    page.paperSize = paperSize_;
    page.orientation = orientation_;
    const Margins& m = device_.margins;
    if (orientation_ == orientation::Landscape) {
        page.width = sheet_.height;
        page.height = sheet_.width;
        page.margins = Margins{m.top, m.right, m.bottom, m.left};
    } else {
        page.width = sheet_.width;
        page.height = sheet_.height;
        page.margins = m;
    }
    return page;
}

// --- Paper

int Printer::PaperSize() const {
    requireInstalled();
    return paperSize_;
}

void Printer::SetPaperSize(int code) {
    requireInstalled();
    // User keeps the current sheet and changes only the code; PrinterDefault takes the device's
    // default sheet; any other code must be in the standard table, or 380 is raised.
    if (code == paper::User) {
        changeSheet(code, sheet_, orientation_);
    } else if (code == paper::PrinterDefault) {
        changeSheet(code, device_.defaultPaper, orientation_);
    } else if (const auto standard = StandardPaper(code)) {
        changeSheet(code, *standard, orientation_);
    } else {
        vb::Raise(err::InvalidPropertyValue);
    }
}

int Printer::Orientation() const {
    requireInstalled();
    return orientation_;
}

void Printer::SetOrientation(int code) {
    requireInstalled();
    if (code != orientation::Portrait && code != orientation::Landscape) vb::Raise(err::InvalidPropertyValue);
    // Only the orientation changes; the paper code and upright sheet stay.
    changeSheet(paperSize_, sheet_, code);
}

double Printer::Width() const {
    requireInstalled();
    return CurrentPage().width;
}

double Printer::Height() const {
    requireInstalled();
    return CurrentPage().height;
}

void Printer::SetWidth(double twips) {
    requireInstalled();
    // The negated test also rejects NaN.
    if (!(twips >= 1)) vb::Raise(err::InvalidPropertyValue);
    PaperDimensions sheet = sheet_;
    (orientation_ == orientation::Landscape ? sheet.height : sheet.width) = twips;
    changeSheet(paper::User, sheet, orientation_);
}

void Printer::SetHeight(double twips) {
    requireInstalled();
    if (!(twips >= 1)) vb::Raise(err::InvalidPropertyValue);
    PaperDimensions sheet = sheet_;
    (orientation_ == orientation::Landscape ? sheet.width : sheet.height) = twips;
    changeSheet(paper::User, sheet, orientation_);
}

// The scale keeps the physical size of its unit: a new sheet spans more or fewer units.
void Printer::changeSheet(int paperSize, PaperDimensions sheet, int orientation) {
    // Taken before the change, so the scale can be rescaled by the ratio of old to new printable
    // size.
    const PageSetup before = CurrentPage();
    const PaperDimensions oldSheet = sheet_;
    const int oldOrientation = orientation_;
    sheet_ = sheet;
    orientation_ = orientation;
    const PageSetup after = CurrentPage();
    // A sheet whose margins leave no printable area is refused, and sheet and orientation are
    // restored so a failed change leaves the printer as it was; the paper code is only stored
    // after this check.
    if (!(after.PrintableWidth() >= 1 && after.PrintableHeight() >= 1)) {
        sheet_ = oldSheet;
        orientation_ = oldOrientation;
        vb::Raise(err::InvalidPropertyValue);
    }
    paperSize_ = paperSize;
    // Keeps the unit's physical length: a twips scale 11000 wide on an 11000-twip printable width
    // becomes 15000 wide if the new printable width is 15000. ScaleLeft and ScaleTop stay.
    scaleWidth_ *= after.PrintableWidth() / before.PrintableWidth();
    scaleHeight_ *= after.PrintableHeight() / before.PrintableHeight();
}

// --- Scale

int Printer::ScaleMode() const {
    requireInstalled();
    return scaleMode_;
}

void Printer::SetScaleMode(int mode) {
    requireInstalled();
    // Accepts codes 0 to 7; choosing User keeps the current scale values and only changes the
    // mode.
    if (mode < scale::User || mode > scale::Centimeters) vb::Raise(err::InvalidPropertyValue);
    scaleMode_ = mode;
    if (mode == scale::User) return;
    // Twips per printer dot: at 600 dots per inch, 2.4.
    const double dot = 1440 / device_.dotsPerInch;
    double unitX = 1, unitY = 1;
    switch (mode) {
    case scale::Points: unitX = unitY = 20; break;
    case scale::Pixels: unitX = unitY = dot; break;
    // A character cell is 120 twips wide and 240 high.
    case scale::Characters: unitX = 120, unitY = 240; break;
    case scale::Inches: unitX = unitY = 1440; break;
    case scale::Millimeters: unitX = unitY = 1440 / 25.4; break;
    case scale::Centimeters: unitX = unitY = 1440 / 2.54; break;
    default: break;
    }
    const PageSetup page = CurrentPage();
    scaleLeft_ = scaleTop_ = 0;
    // The scale spans the printable area in the chosen unit: a printable width of 11520 twips in
    // inches gives 8.
    scaleWidth_ = page.PrintableWidth() / unitX;
    scaleHeight_ = page.PrintableHeight() / unitY;
}

double Printer::ScaleLeft() const {
    requireInstalled();
    return scaleLeft_;
}

double Printer::ScaleTop() const {
    requireInstalled();
    return scaleTop_;
}

double Printer::ScaleWidth() const {
    requireInstalled();
    return scaleWidth_;
}

double Printer::ScaleHeight() const {
    requireInstalled();
    return scaleHeight_;
}

void Printer::SetScaleLeft(double value) {
    requireInstalled();
    scaleMode_ = scale::User;
    scaleLeft_ = value;
}

void Printer::SetScaleTop(double value) {
    requireInstalled();
    scaleMode_ = scale::User;
    scaleTop_ = value;
}

void Printer::SetScaleWidth(double value) {
    requireInstalled();
    // Zero and non-finite values are refused because the twips-per-unit conversion divides by
    // them; a negative value is taken and makes that axis run the other way.
    if (value == 0 || !std::isfinite(value)) vb::Raise(err::InvalidPropertyValue);
    scaleMode_ = scale::User;
    scaleWidth_ = value;
}

void Printer::SetScaleHeight(double value) {
    requireInstalled();
    if (value == 0 || !std::isfinite(value)) vb::Raise(err::InvalidPropertyValue);
    scaleMode_ = scale::User;
    scaleHeight_ = value;
}

// Printable twips over scale units: a printable width of 11520 with ScaleWidth 8 gives 1440 twips
// per unit, so with ScaleLeft -1 an x of 0 lands 1440 twips in.
double Printer::twipsPerUnitX() const { return CurrentPage().PrintableWidth() / scaleWidth_; }
double Printer::twipsPerUnitY() const { return CurrentPage().PrintableHeight() / scaleHeight_; }
double Printer::toLeft(double x) const { return (x - scaleLeft_) * twipsPerUnitX(); }
double Printer::toTop(double y) const { return (y - scaleTop_) * twipsPerUnitY(); }

// --- Position

double Printer::CurrentX() const {
    requireInstalled();
    return currentX_;
}

double Printer::CurrentY() const {
    requireInstalled();
    return currentY_;
}

void Printer::SetCurrentX(double x) {
    requireInstalled();
    currentX_ = x;
}

void Printer::SetCurrentY(double y) {
    requireInstalled();
    currentY_ = y;
}

void Printer::resetPosition() {
    currentX_ = 0;
    currentY_ = 0;
}

// One unit is one twip with the origin at the printable area's top left; runs at construction and
// after every EndDoc or KillDoc.
void Printer::startNextDocument() {
    resetPosition();
    scaleMode_ = scale::Twips;
    scaleLeft_ = scaleTop_ = 0;
    const PageSetup page = CurrentPage();
    scaleWidth_ = page.PrintableWidth();
    scaleHeight_ = page.PrintableHeight();
}

// --- Font and pen

Font Printer::CurrentFont() const {
    requireInstalled();
    return font_;
}

void Printer::SetFont(const Font& font) {
    requireInstalled();
    // A font needs a non-empty name and a size above 0 and at most 2160 points; NaN fails the
    // test. Each single-property setter below goes through here, so it gets the same checks.
    if (font.name.empty() || !(font.size > 0 && font.size <= kMaxFontSize)) vb::Raise(err::InvalidPropertyValue);
    font_ = font;
}

std::string Printer::FontName() const { return CurrentFont().name; }
double Printer::FontSize() const { return CurrentFont().size; }
bool Printer::FontBold() const { return CurrentFont().bold; }
bool Printer::FontItalic() const { return CurrentFont().italic; }
bool Printer::FontUnderline() const { return CurrentFont().underline; }
bool Printer::FontStrikethru() const { return CurrentFont().strikethrough; }

void Printer::SetFontName(const std::string& name) {
    Font font = CurrentFont();
    font.name = name;
    SetFont(font);
}

void Printer::SetFontSize(double points) {
    Font font = CurrentFont();
    font.size = points;
    SetFont(font);
}

void Printer::SetFontBold(bool on) {
    Font font = CurrentFont();
    font.bold = on;
    SetFont(font);
}

void Printer::SetFontItalic(bool on) {
    Font font = CurrentFont();
    font.italic = on;
    SetFont(font);
}

void Printer::SetFontUnderline(bool on) {
    Font font = CurrentFont();
    font.underline = on;
    SetFont(font);
}

void Printer::SetFontStrikethru(bool on) {
    Font font = CurrentFont();
    font.strikethrough = on;
    SetFont(font);
}

Color Printer::ForeColor() const {
    requireInstalled();
    return foreColor_;
}

void Printer::SetForeColor(Color color) {
    requireInstalled();
    // Only the low 24 bits, the colour itself, are kept.
    foreColor_ = color & 0xFFFFFF;
}

int Printer::DrawWidth() const {
    requireInstalled();
    return drawWidth_;
}

void Printer::SetDrawWidth(int dots) {
    requireInstalled();
    if (dots < 1 || dots > 32767) vb::Raise(err::InvalidPropertyValue);
    drawWidth_ = dots;
}

// --- Text

void Printer::Print(std::string_view text) {
    requireInstalled();
    printLines(text, true);
}

void Printer::PrintContinued(std::string_view text) {
    requireInstalled();
    printLines(text, false);
}

void Printer::PrintTab(std::string_view text) {
    requireInstalled();
    printLines(text, false);
    const double zone = kPrintZoneCharacters * AverageCharWidthTwips(font_) / twipsPerUnitX();
    // Moves to the next zone boundary strictly past the current position: with a 1680-twip zone,
    // 1000 goes to 1680 and 1680 goes to 3360. The 1e-9 lets a position a rounding error short of
    // a boundary count as on it; a zone of zero or less, as with a negative ScaleWidth, leaves the
    // position alone.
    if (zone > 0) currentX_ = (std::floor(currentX_ / zone + 1e-9) + 1) * zone;
}

void Printer::printLines(std::string_view text, bool advanceAfterLast) {
    // The page opens before splitting, so even an empty Print opens a page and prints one empty
    // line.
    ensurePage();
    const std::vector<std::string_view> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        drawLine(lines[i]);
        // Every line but the last ends with a move to the next line; the last does so only for
        // Print, and otherwise the position advances by the line's width in scale units.
        if (i + 1 < lines.size() || advanceAfterLast)
            newLine();
        else
            currentX_ += TextWidthTwips(font_, lines[i]) / twipsPerUnitX();
    }
}

void Printer::drawLine(std::string_view line) {
    // A line that would run off the bottom goes to the top of a new page, as the old
    // printer object did; nothing printed is lost below the paper's edge.
    const double height = LineHeightTwips(font_);
    // A line at the top of the page is always printed, even one taller than the page, so an
    // oversized font cannot open pages without end; the 0.5 twip absorbs rounding. Closing the
    // page and calling ensurePage opens a new page of the same document, and only y resets.
    if (currentY_ > 0 && toTop(currentY_) + height > CurrentPage().PrintableHeight() + 0.5) {
        pageOpen_ = false;
        ensurePage();
        currentY_ = 0;
    }
    // The call carries the position both in the scale and in twips, with the size in twips.
    TextCall call;
    call.text = std::string(line);
    call.x = currentX_;
    call.y = currentY_;
    call.left = toLeft(currentX_);
    call.top = toTop(currentY_);
    call.width = TextWidthTwips(font_, line);
    call.height = height;
    call.font = font_;
    call.color = foreColor_;
    draw(call);
}

void Printer::newLine() {
    currentX_ = 0;
    currentY_ += LineHeightTwips(font_) / twipsPerUnitY();
}

double Printer::TextWidth(std::string_view text) const {
    requireInstalled();
    double widest = 0;
    // The widest of the lines, converted to scale units.
    for (const std::string_view line : SplitLines(text)) widest = std::max(widest, TextWidthTwips(font_, line));
    return widest / twipsPerUnitX();
}

double Printer::TextHeight(std::string_view text) const {
    requireInstalled();
    // An empty text counts as one line, and a trailing line break adds another.
    return static_cast<double>(SplitLines(text).size()) * LineHeightTwips(font_) / twipsPerUnitY();
}

// --- Drawing

void Printer::Line(double x1, double y1, double x2, double y2, Shape shape) {
    // ForeColor also checks that a printer is installed.
    Line(x1, y1, x2, y2, ForeColor(), shape);
}

void Printer::Line(double x1, double y1, double x2, double y2, Color color, Shape shape) {
    requireInstalled();
    ensurePage();
    LineCall call;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.left1 = toLeft(x1);
    call.top1 = toTop(y1);
    call.left2 = toLeft(x2);
    call.top2 = toTop(y2);
    call.shape = shape;
    call.color = color & 0xFFFFFF;
    call.drawWidth = drawWidth_;
    draw(call);
    // The position moves to the end point for every shape.
    currentX_ = x2;
    currentY_ = y2;
}

void Printer::PaintPicture(const std::string& hostPath, double x, double y) {
    requireInstalled();
    const PictureSize size = MeasurePicture(hostPath);
    // The picture's own size in twips becomes scale units, so a negative scale gives negative
    // sizes.
    PaintPicture(hostPath, x, y, size.width / twipsPerUnitX(), size.height / twipsPerUnitY());
}

void Printer::PaintPicture(const std::string& hostPath, double x, double y, double width, double height) {
    requireInstalled();
    // Measured only to reject a missing or invalid file before ensurePage, so a bad picture never
    // opens an empty page or document.
    MeasurePicture(hostPath);
    ensurePage();
    PictureCall call;
    call.path = hostPath;
    call.x = x;
    call.y = y;
    call.width = width;
    call.height = height;
    call.left = toLeft(x);
    call.top = toTop(y);
    call.widthTwips = width * twipsPerUnitX();
    call.heightTwips = height * twipsPerUnitY();
    draw(call);
}

// --- Pages and documents

void Printer::ensurePage() {
    // The document name is cleared only after beginPage has read it, so this document keeps its
    // name and the next starts with none; if beginPage raises, nothing is marked open and the name
    // stays.
    if (pageOpen_) return;
    beginPage(CurrentPage(), !documentOpen_);
    if (!documentOpen_) documentName_.clear();
    documentOpen_ = true;
    pageOpen_ = true;
}

void Printer::NewPage() {
    requireInstalled();
    // Only marks the page closed: the next drawing opens the new page, so repeated NewPage calls
    // with nothing drawn send no blank pages. The scale is kept.
    pageOpen_ = false;
    resetPosition();
}

std::string Printer::DocumentName() const {
    requireInstalled();
    return documentName_;
}

void Printer::SetDocumentName(std::string name) {
    requireInstalled();
    documentName_ = std::move(name);
}

void Printer::EndDoc() {
    requireInstalled();
    // The flags clear before endDocument, so the printer counts as closed even when ending raises;
    // the scale and position reset even when no document was open.
    if (documentOpen_) {
        documentOpen_ = pageOpen_ = false;
        endDocument();
    }
    startNextDocument();
}

void Printer::KillDoc() {
    requireInstalled();
    // Same order as EndDoc, but what was drawn is abandoned rather than sent.
    if (documentOpen_) {
        documentOpen_ = pageOpen_ = false;
        abortDocument();
    }
    startNextDocument();
}

void Printer::PrintRichText(const rtf::Document& document) {
    requireInstalled();
    // A document under way is sent first, so the rich text becomes a document of its own; the name
    // is cleared afterwards as ensurePage does, but not if printing raises.
    if (documentOpen_) EndDoc();
    printRichText(document, CurrentPage());
    documentName_.clear();
}

}  // namespace print
