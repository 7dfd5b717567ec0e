#pragma once

#include <string>

namespace print {

// A picture file's own size in twips: a pixel is 15 twips, as on the screen, so a picture
// prints as large as the windows show it. Raises 481 for no picture (an empty path) or a
// file that is not a picture, and 53 for a missing file.
struct PictureSize {
    double width = 0;
    double height = 0;
};

PictureSize MeasurePicture(const std::string& hostPath);

}  // namespace print
