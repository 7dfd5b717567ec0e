#pragma once

#include "platform/print/printer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace print {

struct RecordedPage {
    PageSetup setup;
    std::vector<DrawingCall> calls;

    std::vector<TextCall> Texts() const;
    std::vector<LineCall> Lines() const;
    std::vector<PictureCall> Pictures() const;
    // The printed lines' texts in order, empty lines included.
    std::vector<std::string> TextLines() const;
};

struct RecordedJob {
    enum class State { Open, Ended, Killed };

    std::string name;
    std::vector<RecordedPage> pages;
    State state = State::Open;
};

struct RecordingOptions {
    bool installed = true;
    int paperSize = paper::A4;
    PaperDimensions defaultPaper = *StandardPaper(paper::A4);
    // A quarter of a centimetre or so, like the edge a laser printer cannot reach.
    double margin = 240;
    double dotsPerInch = 600;
};

// A printer for tests: it keeps every drawing call with its position, font and page, job by
// job, and measures text with the same real font metrics as the Qt printer.
class RecordingPrinter : public Printer {
public:
    explicit RecordingPrinter(const RecordingOptions& options = {});

    // A printer that is not there: every member raises error 484.
    static RecordingPrinter NotInstalled();

    // Every job begun, in order, with the one still open last.
    const std::vector<RecordedJob>& Jobs() const { return jobs_; }
    // The jobs ended with EndDoc: what came out of the printer.
    std::vector<RecordedJob> Printed() const;
    // The pages of every printed job, in order.
    std::vector<RecordedPage> PrintedPages() const;
    // Forgets the finished jobs; a job still open stays, so its drawing can go on.
    void Clear();
    // A printer that jams: once `drawings` more drawing calls have gone through, every one
    // raises error 482 until the jam is cleared with nullopt.
    void JamAfter(std::optional<std::size_t> drawings) { drawingsBeforeJam_ = drawings; }

private:
    void beginPage(const PageSetup& page, bool firstOfDocument) override;
    void draw(const DrawingCall& call) override;
    void endDocument() override;
    void abortDocument() override;
    void printRichText(const rtf::Document& document, const PageSetup& page) override;

    std::vector<RecordedJob> jobs_;
    std::optional<std::size_t> drawingsBeforeJam_;
};

}  // namespace print
