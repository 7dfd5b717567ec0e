#pragma once

#include "platform/print/printer.h"

#include <memory>
#include <string>

class QPainter;
class QPrinter;

namespace print {

// Where the Qt printer sends its pages.
struct Target {
    enum class Kind { SystemPrinter, PdfFile };

    Kind kind = Kind::SystemPrinter;
    std::string printerName;  // empty: the system's default printer
    std::string pdfPath;      // host path; each document replaces the file

    static Target SystemPrinter(std::string name = {});
    static Target PdfFile(std::string hostPath);
};

// QUORVAL_PRINT_PDF, when set, names a PDF file that takes every document in place of a
// printer (a workstation without one); otherwise the system's default printer.
Target TargetFromEnvironment();

// The printer object on Qt's printing: a system printer or a PDF file. A system printer
// that cannot be found makes a printer that is not installed (error 484 on every use).
// Needs a running Qt GUI application.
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

    Target target_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace print
