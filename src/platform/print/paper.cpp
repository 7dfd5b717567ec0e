/*
 * Holds a table of paper codes with their upright sizes in twips and searches it both ways: by
 * code, and by size within a millimetre on each side, taking the first match in table order.
 */
#include "platform/print/paper.h"

#include <array>
#include <cmath>

namespace print {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerMillimetre = 1440 / 25.4;

struct Entry {
    int code;
    PaperDimensions size;
};

constexpr PaperDimensions Inches(double width, double height) {
    return {width * kTwipsPerInch, height * kTwipsPerInch};
}
constexpr PaperDimensions Millimetres(double width, double height) {
    return {width * kTwipsPerMillimetre, height * kTwipsPerMillimetre};
}

constexpr std::array<Entry, 14> kPapers = {{
    {paper::Letter, Inches(8.5, 11)},
    {2, Inches(8.5, 11)},  // Letter small
    {3, Inches(11, 17)},   // Tabloid
    {paper::Legal, Inches(8.5, 14)},
    {7, Inches(7.25, 10.5)},  // Executive
    {paper::A3, Millimetres(297, 420)},
    {paper::A4, Millimetres(210, 297)},
    {10, Millimetres(210, 297)},  // A4 small
    {paper::A5, Millimetres(148, 210)},
    {13, Millimetres(182, 257)},  // B5
    {14, Inches(8.5, 13)},        // Folio
    {20, Inches(4.125, 9.5)},     // Envelope #10
    {27, Millimetres(110, 220)},  // Envelope DL
    {28, Millimetres(162, 229)},  // Envelope C5
}};

}  // namespace

std::optional<PaperDimensions> StandardPaper(int code) {
    for (const Entry& entry : kPapers)
        if (entry.code == code) return entry.size;
    return std::nullopt;
}

std::optional<int> PaperCodeFor(PaperDimensions dimensions) {
    for (const Entry& entry : kPapers) {
        // Entries that share a size resolve to the first one: 8.5 by 11 inches gives 1, not 2, and
        // A4 gives 9, not 10. Width and height are never swapped, so a landscape sheet matches
        // nothing.
        if (std::abs(entry.size.width - dimensions.width) < kTwipsPerMillimetre &&
            std::abs(entry.size.height - dimensions.height) < kTwipsPerMillimetre)
            return entry.code;
    }
    return std::nullopt;
}

}  // namespace print
