#pragma once

#include "platform/print/printer.h"

namespace print {

// The printer every window prints on, as the old platform's one printer object was. The
// application installs its QtPrinter at start; tests install a RecordingPrinter. Until one
// is installed it is a printer that is not there (error 484 on every use).
Printer& CurrentPrinter();

// Makes `printer` the current printer for the scope's lifetime, then restores the one
// before. The printer must outlive the scope.
class CurrentPrinterScope {
public:
    explicit CurrentPrinterScope(Printer& printer);
    ~CurrentPrinterScope();
    CurrentPrinterScope(const CurrentPrinterScope&) = delete;
    CurrentPrinterScope& operator=(const CurrentPrinterScope&) = delete;

private:
    Printer* previous_;
};

}  // namespace print
