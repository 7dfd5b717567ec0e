#pragma once

#include "platform/print/printer.h"

#include <optional>
#include <string>

namespace print {

// One document drawn within a scope. It names the document, sets the paper the document asks
// for and puts the printer's own paper size back when the scope ends, however it ends; a document left
// unfinished by a failure while drawing is abandoned (KillDoc), so that the next print does
// not add its pages to it. The drawing code still ends a complete document with EndDoc.
class PrintJob {
public:
    // Error 484 without a printer, 380 for a paper the printer cannot take.
    PrintJob(Printer& printer, std::string name, std::optional<int> paperSize = std::nullopt);
    ~PrintJob();

    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

private:
    Printer& printer_;
    int paperSize_;
    int failuresAtStart_;
};

}  // namespace print
