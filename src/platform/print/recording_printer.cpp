/*
 * Records printing for tests instead of sending it anywhere: beginPage opens a job when it is the
 * first page of a document and adds a page to the last job, draw appends each call to that page,
 * and endDocument or abortDocument marks the last job Ended or Killed. printRichText records a
 * whole job at once. The queries read jobs_ by state. Drawing and ending a document expect
 * beginPage to have opened a job first.
 */
#include "platform/print/recording_printer.h"

#include "platform/print/printer_errors.h"
#include "platform/vb/errors.h"

namespace print {
namespace {

// The single margin from the options goes on all four sides: the default 240 gives 240 twips left,
// right, top and bottom.
DeviceInfo Describe(const RecordingOptions& options) {
    DeviceInfo device;
    device.installed = options.installed;
    device.paperSize = options.paperSize;
    device.defaultPaper = options.defaultPaper;
    device.margins = Margins{options.margin, options.margin, options.margin, options.margin};
    device.dotsPerInch = options.dotsPerInch;
    return device;
}

// Keeps only the calls holding the alternative Call, as copies, in the order they were drawn.
template <typename Call>
std::vector<Call> CallsOf(const std::vector<DrawingCall>& calls) {
    std::vector<Call> found;
    for (const DrawingCall& call : calls)
        if (const auto* match = std::get_if<Call>(&call)) found.push_back(*match);
    return found;
}

}  // namespace

std::vector<TextCall> RecordedPage::Texts() const { return CallsOf<TextCall>(calls); }
std::vector<LineCall> RecordedPage::Lines() const { return CallsOf<LineCall>(calls); }
std::vector<PictureCall> RecordedPage::Pictures() const { return CallsOf<PictureCall>(calls); }

// One entry per TextCall of the page, in drawing order.
std::vector<std::string> RecordedPage::TextLines() const {
    std::vector<std::string> lines;
    for (const TextCall& text : Texts()) lines.push_back(text.text);
    return lines;
}

RecordingPrinter::RecordingPrinter(const RecordingOptions& options) : Printer(Describe(options)) {}

// Only `installed` changes; paper, margin and resolution keep the RecordingOptions defaults.
RecordingPrinter RecordingPrinter::NotInstalled() {
    RecordingOptions options;
    options.installed = false;
    return RecordingPrinter(options);
}

// Jobs still Open or Killed are left out.
std::vector<RecordedJob> RecordingPrinter::Printed() const {
    std::vector<RecordedJob> printed;
    for (const RecordedJob& job : jobs_)
        if (job.state == RecordedJob::State::Ended) printed.push_back(job);
    return printed;
}

std::vector<RecordedPage> RecordingPrinter::PrintedPages() const {
    std::vector<RecordedPage> pages;
    for (const RecordedJob& job : Printed()) pages.insert(pages.end(), job.pages.begin(), job.pages.end());
    return pages;
}

// Ended and Killed jobs go; an Open job is kept so that beginPage and draw can still reach it
// through jobs_.back().
void RecordingPrinter::Clear() {
    std::erase_if(jobs_, [](const RecordedJob& job) { return job.state != RecordedJob::State::Open; });
}

void RecordingPrinter::beginPage(const PageSetup& page, bool firstOfDocument) {
    // Only the first page of a document starts a job; each later page joins the last job.
    if (firstOfDocument) jobs_.push_back(RecordedJob{DocumentName(), {}, RecordedJob::State::Open});
    jobs_.back().pages.push_back(RecordedPage{page, {}});
}

void RecordingPrinter::draw(const DrawingCall& call) {
    // The check comes before the call is recorded. With JamAfter(2), the first two calls count 2
    // to 1 to 0 and are kept, and the third finds 0 and raises; the count stays at 0, so every
    // later call raises until JamAfter(nullopt).
    if (drawingsBeforeJam_) {
        if (*drawingsBeforeJam_ == 0) vb::Raise(err::PrinterError);
        --*drawingsBeforeJam_;
    }
    jobs_.back().pages.back().calls.push_back(call);
}

void RecordingPrinter::endDocument() { jobs_.back().state = RecordedJob::State::Ended; }

void RecordingPrinter::abortDocument() { jobs_.back().state = RecordedJob::State::Killed; }

// A rich-text print is one finished job with a single page holding one RichTextCall; it opens no
// page through beginPage and needs no EndDoc.
void RecordingPrinter::printRichText(const rtf::Document& document, const PageSetup& page) {
    RecordedJob job;
    job.name = DocumentName();
    job.pages.push_back(RecordedPage{page, {RichTextCall{document}}});
    job.state = RecordedJob::State::Ended;
    jobs_.push_back(std::move(job));
}

}  // namespace print
