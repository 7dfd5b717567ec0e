#pragma once

#include <optional>

namespace print {

// Paper-size codes of the old printer object.
namespace paper {
inline constexpr int Letter = 1;
inline constexpr int Legal = 5;
inline constexpr int A3 = 8;
inline constexpr int A4 = 9;
inline constexpr int A5 = 11;
// A size set through the printer's Width and Height.
inline constexpr int User = 256;
// The printer's own paper, whatever it is.
inline constexpr int PrinterDefault = 257;
}  // namespace paper

// Orientation codes of the old printer object.
namespace orientation {
inline constexpr int Portrait = 1;
inline constexpr int Landscape = 2;
}  // namespace orientation

// A sheet in twips, upright.
struct PaperDimensions {
    double width = 0;
    double height = 0;
};

// The dimensions of a standard paper code; none for 256, 257 and codes no printer knows.
std::optional<PaperDimensions> StandardPaper(int code);

// The standard code of a sheet of these dimensions (to the nearest millimetre), if any.
std::optional<int> PaperCodeFor(PaperDimensions dimensions);

}  // namespace print
