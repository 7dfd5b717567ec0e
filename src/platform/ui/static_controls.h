/*
 * Declares the label and the frame. The label has a caption that can be bound to a data field and
 * that raises Change; the frame is a container with a caption and no events. Both hand their
 * caption out as their default value, and each setter lives in static_controls.cpp.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/data_binding.h"

namespace ui {

// The caption serves as both sides of the binding: FieldValue is what a binding reads, and
// ShowFieldValue is how it writes the field's text back.
class Label : public VisualControl, public BoundControl {
public:
    using VisualControl::VisualControl;

    std::string_view TypeName() const override { return "Label"; }
    vb::Variant DefaultValue() const override { return caption_; }

    const std::string& Caption() const { return caption_; }
    // Raises Change when the caption differs (also from a data binding).
    void SetCaption(std::string caption);
    ui::Alignment Alignment() const { return alignment_; }
    void SetAlignment(ui::Alignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

    // Raised by SetCaption and by a binding fill that brings a different caption.
    std::function<void()> Change;

protected:
    vb::Variant FieldValue() const override { return caption_; }
    void ShowFieldValue(const vb::Variant& value) override;

private:
    std::string caption_;
    // A new label is left-aligned, not auto-sized and not wrapped.
    ui::Alignment alignment_ = ui::Alignment::Left;
    bool autoSize_ = false;
    bool wordWrap_ = false;
};

// A frame holds other controls (SetContainer); hiding it hides them, whatever their own flags.
class Frame : public ContainerControl {
public:
    using ContainerControl::ContainerControl;

    std::string_view TypeName() const override { return "Frame"; }
    // The frame has no Change event; SetCaption only marks the caption group changed.
    vb::Variant DefaultValue() const override { return caption_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

private:
    std::string caption_;
};

}  // namespace ui
