/*
 * Implements the printer hooks with Qt's QPrinter and QPainter, printing either to a system
 * printer or to a new PDF file in a folder for each document. The target picks the output, and
 * Describe turns the QPrinter's page layout into the device facts the base printer starts from.
 * beginPage applies each page's layout; on a document's first page startPainting names the
 * document, reserves the PDF file and begins a painter, and later pages call newPage; either way
 * the painter is scaled to draw in twips. draw turns each call into painter calls, endDocument
 * ends the painter and abortDocument discards the output. printRichText lays out, paints and ends
 * a whole rich-text document with its footer in one call.
 */
#include "platform/print/qt_printer.h"

#include "platform/print/font_families.h"
#include "platform/print/printer_errors.h"
#include "platform/print/qt_font.h"
#include "platform/print/text_metrics.h"
#include "platform/rtf/text_document.h"
#include "platform/vb/errors.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace print {
namespace {

// A PDF has no unprintable edge; it gets one like a laser printer's, so that a page looks
// the same on paper and on screen.
constexpr double kPdfMargin = 240;
// Also given to the base printer as its dots per inch, so DrawWidth and the pixel scale match the
// PDF's resolution.
constexpr int kPdfDotsPerInch = 600;

// RTF's own margins when a document names none.
constexpr double kRtfSideMargin = 1800;
constexpr double kRtfTopMargin = 1440;
constexpr double kFooterDistance = 720;

// Red is the low byte, green the next and blue the third, as the shifts read them.
QColor ToQColor(Color color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// 20 twips to a point.
double PointsToTwips(double points) { return points * 20; }

// A blank or whitespace-only name gets the fallback title.
QString DocumentTitle(const std::string& name) {
    const QString title = QString::fromStdString(name).trimmed();
    return title.isEmpty() ? QStringLiteral("Documento") : title;
}

// A title as a file name: the characters that a folder or another system's files refuse
// become "_".
QString FileNameFor(QString title) {
    for (QChar& character : title) {
        if (character.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(character)) character = '_';
    }
    if (title.startsWith('.')) title.replace(0, 1, '_');
    return title;
}

// The faces a rich text names are drawn in the faces that the printer measures with, as its
// own text is: Courier New in Liberation Mono, and so on.
void UseHostFaces(QTextDocument& text) {
    // Cursors are gathered first and formats merged after the walk, so the walk sees the fragments
    // as they were before any change.
    std::vector<std::pair<QTextCursor, QStringList>> runs;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            const QStringList named = fragment.charFormat().fontFamilies().toStringList();
            QTextCursor cursor(&text);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            // A fragment that names no face passes an empty name.
            runs.emplace_back(cursor, HostFamilies(named.isEmpty() ? std::string() : named.front().toStdString()));
        }
    }
    for (auto& [cursor, families] : runs) {
        QTextCharFormat format;
        format.setFontFamilies(families);
        cursor.mergeCharFormat(format);
    }
}

std::unique_ptr<QPrinter> MakePrinter(const Target& target) {
    // A PDF gets a fixed resolution; a system target takes the named printer or the default, and
    // with no default but some printer available, the first one. A name that is not found leaves
    // the QPrinter as Qt made it.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (target.kind == Target::Kind::PdfFolder) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(kPdfDotsPerInch);
    } else {
        QPrinterInfo info = target.printerName.empty()
                                ? QPrinterInfo::defaultPrinter()
                                : QPrinterInfo::printerInfo(QString::fromStdString(target.printerName));
        if (info.isNull() && target.printerName.empty() && !QPrinterInfo::availablePrinters().isEmpty())
            info = QPrinterInfo::availablePrinters().front();
        if (!info.isNull()) printer->setPrinterName(info.printerName());
    }
    return printer;
}

bool Installed(const Target& target) {
    // A PDF folder always counts as installed; an unnamed system printer when any printer exists;
    // a named one only when it is found.
    if (target.kind != Target::Kind::SystemPrinter) return true;
    if (target.printerName.empty()) return !QPrinterInfo::availablePrinters().isEmpty();
    return !QPrinterInfo::printerInfo(QString::fromStdString(target.printerName)).isNull();
}

DeviceInfo Describe(QPrinter& printer, const Target& target) {
    DeviceInfo device;
    device.installed = Installed(target);
    const QPageLayout layout = printer.pageLayout();
    const QSizeF points = layout.pageSize().size(QPageSize::Point);
    // The QPrinter's current page, in points, becomes the default sheet in twips; a size with no
    // standard code is a User paper.
    device.defaultPaper = PaperDimensions{PointsToTwips(points.width()), PointsToTwips(points.height())};
    device.paperSize = PaperCodeFor(device.defaultPaper).value_or(paper::User);
    if (target.kind != Target::Kind::SystemPrinter) {
        // A PDF gets 240-twip margins and its fixed resolution; a system printer reports its own
        // minimum margins and resolution.
        device.margins = Margins{kPdfMargin, kPdfMargin, kPdfMargin, kPdfMargin};
        device.dotsPerInch = kPdfDotsPerInch;
    } else {
        const QMarginsF minimum = layout.minimumMargins();
        device.margins = Margins{PointsToTwips(minimum.left()), PointsToTwips(minimum.top()),
                                 PointsToTwips(minimum.right()), PointsToTwips(minimum.bottom())};
        device.dotsPerInch = printer.resolution();
    }
    return device;
}

}  // namespace

Target Target::SystemPrinter(std::string name) {
    Target target;
    target.printerName = std::move(name);
    return target;
}

Target Target::PdfFolder(std::string hostPath) {
    Target target;
    target.kind = Kind::PdfFolder;
    target.path = std::move(hostPath);
    return target;
}

Target TargetFromEnvironment() {
    const char* pdf = std::getenv("QUORVAL_PRINT_PDF");
    // An unset or empty variable prints to the system's default printer; any other value is taken
    // as the PDF folder's host path.
    if (pdf == nullptr || *pdf == '\0') return Target::SystemPrinter();
    return Target::PdfFolder(pdf);
}

QtPrinter::QtPrinter(const Target& target) : QtPrinter(MakePrinter(target), target) {}

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer, const Target& target)
    : Printer(Describe(*printer, target)), target_(target), printer_(std::move(printer)) {}

QtPrinter::~QtPrinter() {
    // A document never ended is not sent.
    if (painter_ && painter_->isActive()) abortDocument();
}

// Qt lays the page out upright and turns it; the margins given are those of the sheet as it
// lies, which is what the painter's origin follows.
void QtPrinter::applyLayout(const PageSetup& page, const Margins& margins) {
    // Qt takes the page size upright with an orientation; twips become points by dividing by 20.
    const bool landscape = page.orientation == orientation::Landscape;
    const double uprightWidth = landscape ? page.height : page.width;
    const double uprightHeight = landscape ? page.width : page.height;
    const QPageSize size(QSizeF(uprightWidth / 20, uprightHeight / 20), QPageSize::Point);
    QPageLayout layout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(margins.left / 20, margins.top / 20, margins.right / 20, margins.bottom / 20),
                       QPageLayout::Point);
    printer_->setPageLayout(layout);
}

// A new file for each document, so that the back of a card does not replace its front: the
// document's name and the time, and a number after them when that file is already there.
// The file is made at once, so that two printings in the same second never take one name.
std::string QtPrinter::reservePdfPath(const QString& name) const {
    const QDir folder(QString::fromStdString(target_.path));
    // A folder that cannot be made raises 482.
    if (!folder.mkpath(".")) vb::Raise(err::PrinterError);
    const QString stem = FileNameFor(name) + ' ' + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    for (int copy = 1;; ++copy) {
        // The first try is "stem.pdf", then "stem (2).pdf", "stem (3).pdf" and so on. NewOnly
        // fails when the file exists, so the loop moves on; a failure with no file there is
        // another error and raises 482.
        const QString path = folder.filePath(copy == 1 ? stem + ".pdf" : QString("%1 (%2).pdf").arg(stem).arg(copy));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path.toStdString();
        if (!file.exists()) vb::Raise(err::PrinterError);
    }
}

void QtPrinter::startPainting() {
    // The name is read as the document begins, so later name changes do not retitle it.
    const QString name = DocumentTitle(DocumentName());
    printer_->setDocName(name);
    if (printsToPdf()) {
        documentPath_ = reservePdfPath(name);
        printer_->setOutputFileName(QString::fromStdString(documentPath_));
    }
    painter_ = std::make_unique<QPainter>();
    // When the painter cannot begin, it is dropped and the reserved empty PDF removed, so a failed
    // start leaves no file, then 482 is raised.
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        if (printsToPdf()) QFile::remove(QString::fromStdString(documentPath_));
        vb::Raise(err::PrinterError);
    }
}

void QtPrinter::beginPage(const PageSetup& page, bool firstOfDocument) {
    // The layout is set before the painter begins or the next page starts, so each page takes the
    // paper and orientation current when it opens.
    applyLayout(page, page.margins);
    if (firstOfDocument) {
        startPainting();
    } else if (!printer_->newPage()) {
        vb::Raise(err::PrinterError);
    }
    // The painter works in twips from the top left of the printable area.
    const double scale = printer_->resolution() / 1440.0;
    painter_->resetTransform();
    painter_->scale(scale, scale);
}

void QtPrinter::draw(const DrawingCall& call) {
    QPainter& painter = *painter_;
    if (const auto* text = std::get_if<TextCall>(&call)) {
        // Empty text, as an empty Print line draws, paints nothing.
        if (text->text.empty()) return;
        painter.setFont(ToQFont(text->font));
        painter.setPen(ToQColor(text->color));
        // drawText places the baseline, so the font's ascent moves it below the line's top.
        painter.drawText(QPointF(text->left, text->top + AscentTwips(text->font)), QString::fromStdString(text->text));
    } else if (const auto* line = std::get_if<LineCall>(&call)) {
        // Normalized so a box drawn from either corner is the same; a filled box has no outline.
        const QRectF box = QRectF(QPointF(line->left1, line->top1), QPointF(line->left2, line->top2)).normalized();
        if (line->shape == Shape::FilledBox) {
            painter.fillRect(box, ToQColor(line->color));
            return;
        }
        QPen pen(ToQColor(line->color));
        // Printer dots become twips: 3 dots at 600 dpi is 7.2 twips.
        pen.setWidthF(line->drawWidth * 1440.0 / printer_->resolution());
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (line->shape == Shape::Box)
            painter.drawRect(box);
        else
            painter.drawLine(QPointF(line->left1, line->top1), QPointF(line->left2, line->top2));
    } else if (const auto* picture = std::get_if<PictureCall>(&call)) {
        const QImage image(QString::fromStdString(picture->path));
        // The picture is loaded again for drawing; a file that no longer loads raises 481.
        if (image.isNull()) vb::Raise(err::InvalidPicture);
        painter.drawImage(QRectF(picture->left, picture->top, picture->widthTwips, picture->heightTwips), image);
    }
}

void QtPrinter::endDocument() {
    // The painter is dropped before the result is checked, so it is gone even when ending fails.
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended) vb::Raise(err::PrinterError);
}

void QtPrinter::abortDocument() {
    // Only a system printer has a job to abort; a PDF's partial file is removed instead.
    if (target_.kind == Target::Kind::SystemPrinter) printer_->abort();
    painter_->end();
    painter_.reset();
    if (printsToPdf()) QFile::remove(QString::fromStdString(documentPath_));
}

// Laid out by Qt's rich text on the printer's own resolution, page by page, with the
// document's footer at the foot of every page.
void QtPrinter::printRichText(const rtf::Document& document, const PageSetup& page) {
    const rtf::PageSetup& wanted = document.page;
    // A margin the document names, or RTF's default when it names none, but never less than the
    // printer's minimum: a left margin of 720 on a printer needing 360 stays 720, and no left
    // margin gives 1800.
    const auto margin = [](const std::optional<int>& value, double fallback, double minimum) {
        return std::max(value ? static_cast<double>(*value) : fallback, minimum);
    };
    const Margins margins{margin(wanted.marginLeft, kRtfSideMargin, page.margins.left),
                          margin(wanted.marginTop, kRtfTopMargin, page.margins.top),
                          margin(wanted.marginRight, kRtfSideMargin, page.margins.right),
                          margin(wanted.marginBottom, kRtfTopMargin, page.margins.bottom)};
    applyLayout(page, margins);
    startPainting();
    QPainter& painter = *painter_;
    const double dotsPerTwip = printer_->resolution() / 1440.0;
    // The printable area inside these margins, in device dots.
    const QSizeF body(printer_->width(), printer_->height());

    const auto layOut = [&](QTextDocument& text, const std::vector<rtf::Paragraph>& paragraphs) {
        // Laid out on the printer at its resolution, with no document margin, so the text starts
        // at the body's edge.
        text.documentLayout()->setPaintDevice(printer_.get());
        rtf::Document part;
        part.paragraphs = paragraphs;
        rtf::FillTextDocument(part, text, dotsPerTwip);
        UseHostFaces(text);
        text.setDocumentMargin(0);
    };
    QTextDocument text;
    layOut(text, document.paragraphs);
    // Setting the page size paginates the text into body-sized pages.
    text.setPageSize(body);
    QTextDocument footer;
    if (!document.footer.empty()) {
        layOut(footer, document.footer);
        footer.setTextWidth(body.width());
    }
    // The footer ends half an inch above the paper's edge, where RTF puts it by default.
    const double footerTop = body.height() + (margins.bottom - kFooterDistance) * dotsPerTwip - footer.size().height();

    for (int index = 0; index < text.pageCount(); ++index) {
        if (index > 0 && !printer_->newPage()) vb::Raise(err::PrinterError);
        painter.save();
        // Shifting up by whole pages brings this page's slice of the tall layout to the top, and
        // the clip keeps the next page's text off it.
        painter.translate(0, -index * body.height());
        const QRectF area(0, index * body.height(), body.width(), body.height());
        painter.setClipRect(area);
        text.drawContents(&painter, area);
        painter.restore();
        if (!document.footer.empty()) {
            painter.save();
            painter.translate(0, footerTop);
            footer.drawContents(&painter);
            painter.restore();
        }
    }
    // The painter is ended here, sending the document or raising 482.
    endDocument();
}

}  // namespace print
