/*
 * Sets the properties of labels and frames and reports each change to the control base through
 * Changed, naming the property group it touches. A label also raises Change, but only when its
 * caption really differs.
 */
#include "platform/ui/static_controls.h"

namespace ui {

void Label::SetCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    Changed(Property::Caption);
    NoteEdit();
    RaiseEvent(Change);
}

// Runs when a binding fills the label. Filled is called even when the caption is unchanged, and
// unlike SetCaption no NoteEdit follows.
void Label::ShowFieldValue(const vb::Variant& value) {
    std::string caption = FieldText(value);
    Filled();
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Changed(Property::Caption);
    RaiseEvent(Change);
}

// Style setters mark the Style group without comparing, so setting the same value still reports a
// change.
void Label::SetAlignment(ui::Alignment alignment) {
    alignment_ = alignment;
    Changed(Property::Style);
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Changed(Property::Style);
}

void Label::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    Changed(Property::Style);
}

void Frame::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(Property::Caption);
}

}  // namespace ui
