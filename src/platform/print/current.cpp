/*
 * Keeps one process-wide pointer to the current printer, which scopes set and restore. While none
 * is set, a lazily built, not-installed RecordingPrinter answers.
 */
#include "platform/print/current.h"

#include "platform/print/recording_printer.h"

namespace print {
namespace {

Printer* current = nullptr;

Printer& NoPrinter() {
    static RecordingPrinter none = RecordingPrinter::NotInstalled();
    return none;
}

}  // namespace

Printer& CurrentPrinter() { return current != nullptr ? *current : NoPrinter(); }

CurrentPrinterScope::CurrentPrinterScope(Printer& printer) : previous_(current) { current = &printer; }

CurrentPrinterScope::~CurrentPrinterScope() { current = previous_; }

}  // namespace print
