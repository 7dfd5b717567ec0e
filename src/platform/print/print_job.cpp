#include "platform/print/print_job.h"

#include "platform/vb/errors.h"

#include <exception>
#include <utility>

namespace print {

PrintJob::PrintJob(Printer& printer, std::string name, std::optional<int> paperSize)
    : printer_(printer), paperSize_(printer.PaperSize()), failuresAtStart_(std::uncaught_exceptions()) {
    if (paperSize) printer_.SetPaperSize(*paperSize);
    printer_.SetDocumentName(std::move(name));
}

PrintJob::~PrintJob() {
    // The failure that is unwinding the scope is the one the user is told about; the printer
    // was able to take both steps when the job began.
    try {
        if (std::uncaught_exceptions() > failuresAtStart_) printer_.KillDoc();
    } catch (const vb::RuntimeError&) {
        // Nothing was sent, which is what abandoning the document means.
    }
    try {
        if (printer_.PaperSize() != paperSize_) printer_.SetPaperSize(paperSize_);
    } catch (const vb::RuntimeError&) {
        // The paper size the printer started with was one it takes; nothing is left to undo.
    }
}

}  // namespace print
