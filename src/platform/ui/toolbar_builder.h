#pragma once

#include <span>

namespace ui {

class ImageList;
class Toolbar;

// A picture of a window's image list: its key and its file in the program's "bmp" folder.
struct ImageFile {
    const char* key;
    const char* file;
};

// Loads each picture into the list under its key, in order. A missing file is error 53 and
// ends the loading there, as loading them one by one did.
void LoadImages(ImageList& list, std::span<const ImageFile> images);

// A toolbar button as a window lists it, left to right: its key, which is also the key of its
// picture, and its tip. A null or empty key stands for a separator.
struct ToolbarEntry {
    const char* key;
    const char* tip;
};

// Adds the buttons after those the toolbar has. A button whose picture the toolbar's image
// list lacks shows without one.
void AddToolbarButtons(Toolbar& toolbar, std::span<const ToolbarEntry> entries);

}  // namespace ui
