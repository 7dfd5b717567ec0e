/*
 * Loads a picture by resolving its name to a regular host file and recording the host path, the
 * name used and the file's stamp. A bound PictureBox stores the source name in its field, or Null
 * when empty, and reloads from the field's text.
 */
#include "platform/ui/pictures.h"

#include "platform/fs/paths.h"
#include "platform/vb/errors.h"

namespace ui {

Picture LoadPicture(std::string_view path) {
    Picture picture;
    // An empty name yields the empty picture without touching the file system.
    if (path.empty()) return picture;
    const auto found = fs::StatHostPath(path);
    if (!found || found->first.type != std::filesystem::file_type::regular) vb::Raise(vb::err::FileNotFound);
    picture.hostPath_ = found->first.path.string();
    picture.sourceName_ = std::string(path);
    picture.stamp_ = found->second;
    return picture;
}

void PictureBox::SetPicture(ui::Picture picture) {
    picture_ = std::move(picture);
    Changed(Property::Picture);
    NoteEdit();
}

vb::Variant PictureBox::FieldValue() const {
    if (picture_.IsEmpty()) return vb::Null{};
    return picture_.SourceName();
}

void PictureBox::ShowFieldValue(const vb::Variant& value) {
    ui::Picture shown;
    try {
        shown = LoadPicture(FieldText(value));
    } catch (const vb::RuntimeError&) {
        // The row names a file that is not there: the box stays empty.
    }
    // Filled runs whether or not the load succeeded or the picture changed.
    Filled();
    // Same host path, name and stamp: no repaint; a file rewritten since counts as another
    // picture.
    if (shown == picture_) return;
    picture_ = std::move(shown);
    Changed(Property::Picture);
}

void PictureBox::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Changed(Property::Style);
}

void Image::SetPicture(ui::Picture picture) {
    picture_ = std::move(picture);
    Changed(Property::Picture);
}

void Image::SetStretch(bool stretch) {
    stretch_ = stretch;
    Changed(Property::Style);
}

}  // namespace ui
