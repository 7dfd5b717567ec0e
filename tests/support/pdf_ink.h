#pragma once

// Documents printed through the real Qt printer into PDF files, and the ink on their pages as
// Ghostscript's bbox device measures it, so that a test can tell whether a document stays
// on its paper.

#include <gtest/gtest.h>

#include "platform/print/current.h"
#include "platform/print/gui_app.h"
#include "platform/print/qt_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A box in points from the bottom left corner of the page, as PostScript measures.
struct InkBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};

struct InkedPage {
    std::string file;  // the PDF, by name
    int number = 0;    // from 1
    double width = 0, height = 0;
    std::optional<InkBox> ink;  // none on a blank page
};

namespace pdf_ink {

inline QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << " failed on " << arguments.join(' ').toStdString();
    return QString::fromLocal8Bit(process.readAll());
}

}  // namespace pdf_ink

// The PDF files of a folder in the order they were written, to the file system's finest time.
inline QFileInfoList PdfsInTheOrderWritten(const QString& folder) {
    QFileInfoList files = QDir(folder).entryInfoList({"*.pdf"}, QDir::Files);
    const auto written = [](const QFileInfo& file) {
        return std::filesystem::last_write_time(file.filePath().toStdString());
    };
    std::sort(files.begin(), files.end(),
              [&](const QFileInfo& a, const QFileInfo& b) { return written(a) < written(b); });
    return files;
}

// The fonts a PDF file embeds, by family and style ("LiberationSans-Bold"), without the
// subset's prefix.
inline std::set<std::string> FontsIn(const QString& path) {
    std::set<std::string> fonts;
    const QStringList lines = pdf_ink::Run("pdffonts", {path}).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString name = lines[i].section(' ', 0, 0, QString::SectionSkipEmpty);
        fonts.insert(name.mid(name.indexOf('+') + 1).toStdString());
    }
    return fonts;
}

// Every page of a PDF file with its size (pdfinfo) and its ink (Ghostscript).
inline std::vector<InkedPage> MeasureInk(const QString& path) {
    std::vector<InkedPage> pages;
    const QString info = pdf_ink::Run("pdfinfo", {"-box", "-f", "1", "-l", "9999", path});
    const QRegularExpression media(R"(Page\s+(\d+) MediaBox:\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+))");
    for (auto match = media.globalMatch(info); match.hasNext();) {
        const QRegularExpressionMatch page = match.next();
        pages.push_back({QFileInfo(path).fileName().toStdString(), page.captured(1).toInt(),
                         page.captured(4).toDouble() - page.captured(2).toDouble(),
                         page.captured(5).toDouble() - page.captured(3).toDouble(), std::nullopt});
    }
    // The device measures only what lies on its media: each page is laid on a far larger sheet,
    // moved in from its corner, so that ink off the page is measured too.
    constexpr double kOffset = 1000;
    const QString boxes =
        pdf_ink::Run("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox", "-dFIXEDMEDIA",
                            "-dDEVICEWIDTHPOINTS=4000", "-dDEVICEHEIGHTPOINTS=4000", "-c",
                            QString("<</PageOffset [%1 %1]>> setpagedevice").arg(kOffset), "-f", path});
    const QRegularExpression box(R"(%%HiResBoundingBox: ([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+))");
    std::size_t index = 0;
    for (auto match = box.globalMatch(boxes); match.hasNext(); ++index) {
        const QRegularExpressionMatch found = match.next();
        const InkBox ink{found.captured(1).toDouble() - kOffset, found.captured(2).toDouble() - kOffset,
                         found.captured(3).toDouble() - kOffset, found.captured(4).toDouble() - kOffset};
        // The device gives an empty box at its origin for a page without ink.
        if (index < pages.size() && (ink.right > ink.left || ink.top > ink.bottom)) pages[index].ink = ink;
    }
    EXPECT_EQ(index, pages.size()) << "Ghostscript measured another number of pages in " << path.toStdString();
    return pages;
}

// Whether the ink stays within the page less `edge` points on every side, with a point to
// spare for the pen and the glyphs' side bearings.
inline testing::AssertionResult InkWithin(const InkedPage& page, double edge) {
    constexpr double kSpare = 1;
    if (!page.ink) return testing::AssertionSuccess();
    const InkBox& ink = *page.ink;
    const bool inside = ink.left >= edge - kSpare && ink.bottom >= edge - kSpare &&
                        ink.right <= page.width - edge + kSpare && ink.top <= page.height - edge + kSpare;
    if (inside) return testing::AssertionSuccess();
    return testing::AssertionFailure() << page.file << " page " << page.number << " (" << page.width << " x "
                                       << page.height << " pt) has ink from (" << ink.left << ", " << ink.bottom
                                       << ") to (" << ink.right << ", " << ink.top << "), past its printable area "
                                       << edge << " pt from the edges";
}

// A real Qt printer that is the current printer while it lives and puts each document into a
// PDF file of its own in a temporary folder.
class PdfPrinterScope {
public:
    // The unprintable edge that the printer keeps for PDF, in points.
    static constexpr double kEdge = 12;

    explicit PdfPrinterScope(int paperSize) : printer_(Target(folder_)) { printer_.SetPaperSize(paperSize); }

    print::QtPrinter& Printer() { return printer_; }

    // The pages of every document printed so far, in the order they were printed.
    std::vector<InkedPage> Pages() const {
        std::vector<InkedPage> pages;
        for (const QFileInfo& file : Files()) {
            const std::vector<InkedPage> more = MeasureInk(file.filePath());
            pages.insert(pages.end(), more.begin(), more.end());
        }
        return pages;
    }

    // The files of the documents printed so far, in order.
    QFileInfoList Files() const { return PdfsInTheOrderWritten(folder_.path()); }

    // The names of the documents printed so far, in order, as their files carry them.
    std::vector<std::string> DocumentNames() const {
        std::vector<std::string> names;
        const QRegularExpression stamp(R"( \d{8}-\d{6}( \(\d+\))?\.pdf$)");
        for (const QFileInfo& file : Files()) names.push_back(file.fileName().remove(stamp).toStdString());
        return names;
    }

private:
    static print::Target Target(const QTemporaryDir& folder) {
        EnsureGuiApplication();
        return print::Target::PdfFolder(folder.path().toStdString());
    }

    QTemporaryDir folder_;
    print::QtPrinter printer_;
    print::CurrentPrinterScope current_{printer_};
};

// Every page printed has ink, and keeps it within the printable area.
inline void ExpectEveryPageOnItsPaper(const std::vector<InkedPage>& pages, const std::string& context) {
    EXPECT_FALSE(pages.empty()) << context;
    for (const InkedPage& page : pages) {
        EXPECT_TRUE(page.ink) << context << ": " << page.file << " page " << page.number << " is blank";
        EXPECT_TRUE(InkWithin(page, PdfPrinterScope::kEdge)) << context;
    }
}
