#pragma once

#include <string>
#include <string_view>

#include "platform/fs/paths.h"
#include "platform/ui/control.h"
#include "platform/ui/data_binding.h"

namespace ui {

// A picture loaded from a file. The model keeps where it came from; the backend decodes and
// draws it.
class Picture {
public:
    Picture() = default;
    bool IsEmpty() const { return hostPath_.empty(); }
    // The file on the host, and the name it was loaded by.
    const std::string& HostPath() const { return hostPath_; }
    const std::string& SourceName() const { return sourceName_; }
    // The file as it was when loaded: a picture of the same file with another stamp is
    // another picture.
    const fs::FileStamp& Stamp() const { return stamp_; }

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    friend Picture LoadPicture(std::string_view path);
    std::string hostPath_;
    std::string sourceName_;
    fs::FileStamp stamp_;
};

// "" gives the empty picture (which clears a box); a missing file is error 53.
Picture LoadPicture(std::string_view path = {});

// A picture box: shows a picture at its natural size (AutoSize fits the box to it) and holds
// other controls. Bound to a field, the field holds the name of the picture's file; a name
// whose file is missing shows no picture.
class PictureBox : public ContainerControl, public BoundControl {
public:
    using ContainerControl::ContainerControl;

    std::string_view TypeName() const override { return "PictureBox"; }

    const ui::Picture& Picture() const { return picture_; }
    void SetPicture(ui::Picture picture);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

protected:
    bool TakesFocus() const override { return true; }
    vb::Variant FieldValue() const override;
    void ShowFieldValue(const vb::Variant& value) override;

private:
    ui::Picture picture_;
    bool autoSize_ = false;
};

// An image: a picture at its natural size, or stretched to the box.
class Image : public VisualControl {
public:
    using VisualControl::VisualControl;

    std::string_view TypeName() const override { return "Image"; }

    const ui::Picture& Picture() const { return picture_; }
    void SetPicture(ui::Picture picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

private:
    ui::Picture picture_;
    bool stretch_ = false;
};

}  // namespace ui
