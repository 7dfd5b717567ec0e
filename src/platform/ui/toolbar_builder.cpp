/*
 * Fills an image list from picture files and a toolbar from a table of entries, pairing each
 * button's key with a picture of the same key in the toolbar's image list.
 */
#include "platform/ui/toolbar_builder.h"

#include "platform/ui/application.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/pictures.h"

#include <string>

namespace ui {

void LoadImages(ImageList& list, std::span<const ImageFile> images) {
    // Each file is read from the bmp folder under App().Path(), joined with backslashes.
    for (const ImageFile& image : images) list.Add(image.key, LoadPicture(App().Path() + "\\bmp\\" + image.file));
}

void AddToolbarButtons(Toolbar& toolbar, std::span<const ToolbarEntry> entries) {
    for (const ToolbarEntry& entry : entries) {
        // A null key becomes empty, so null and empty keys both make a separator without a key.
        const std::string key = entry.key ? entry.key : "";
        if (key.empty()) {
            toolbar.AddButton({}, ButtonStyle::Separator);
            continue;
        }
        const bool hasPicture = toolbar.ImageList() && toolbar.ImageList()->Contains(key);
        // Without an image list, or without the key in it, the button gets an empty picture key. A
        // null tip becomes an empty tip.
        toolbar.AddButton(key, ButtonStyle::Default, hasPicture ? key : "").SetToolTipText(entry.tip ? entry.tip : "");
    }
}

}  // namespace ui
