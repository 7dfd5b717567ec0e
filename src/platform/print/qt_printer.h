#pragma once

#include "platform/print/printer.h"

#include <memory>
#include <string>

class QPainter;
class QPrinter;
class QString;

namespace print {

// Where the Qt printer sends its pages.
struct Target {
    enum class Kind { SystemPrinter, PdfFolder };

    Kind kind = Kind::SystemPrinter;
    std::string printerName;  // empty: the system's default printer
    // Host path of the folder in which each document becomes a PDF of its own.
    std::string path;

    static Target SystemPrinter(std::string name = {});
    static Target PdfFolder(std::string hostPath);
};

// QUORVAL_PRINT_PDF, when set, names a folder into which every document goes as a PDF in
// place of a printer (a workstation without one). Otherwise the system's default printer.
Target TargetFromEnvironment();

// The printer object on Qt's printing: a system printer, or PDF files in a folder, made when
// missing: each document becomes a file named after the document and the time it was
// printed, with the document's name for its title. A system printer that cannot be found
// makes a printer that is not installed (error 484 on every use). Needs a running Qt GUI
// application.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(const Target& target);
    ~QtPrinter() override;

private:
    QtPrinter(std::unique_ptr<QPrinter> printer, const Target& target);

    void beginPage(const PageSetup& page, bool firstOfDocument) override;
    void draw(const DrawingCall& call) override;
    void endDocument() override;
    void abortDocument() override;
    void printRichText(const rtf::Document& document, const PageSetup& page) override;

    void applyLayout(const PageSetup& page, const Margins& margins);
    void startPainting();
    bool printsToPdf() const { return target_.kind == Target::Kind::PdfFolder; }
    std::string reservePdfPath(const QString& name) const;

    Target target_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::string documentPath_;  // the PDF being written
};

}  // namespace print
