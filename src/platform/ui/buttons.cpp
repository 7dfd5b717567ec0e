/*
 * Property setters and keyboard handling for command, check and option buttons. Default, Cancel
 * and an option's Value are exclusive. Setting one scans the parent form's controls and clears the
 * flag on the other buttons, each of which reports its change, before this button takes the flag.
 */
#include "platform/ui/buttons.h"

#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"

namespace ui {

void CommandButton::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(Property::Caption);
}

void CommandButton::SetDefault(bool isDefault) {
    // Only setting true touches the other buttons; clearing the flag leaves the form with no
    // Default button.
    if (isDefault) {
        for (Control* control : Parent().Controls()) {
            auto* other = dynamic_cast<CommandButton*>(control);
            if (other && other != this && other->default_) {
                other->default_ = false;
                other->Changed(Property::Style);
            }
        }
    }
    default_ = isDefault;
    Changed(Property::Style);
}

void CommandButton::SetCancel(bool isCancel) {
    if (isCancel) {
        for (Control* control : Parent().Controls()) {
            auto* other = dynamic_cast<CommandButton*>(control);
            if (other && other != this && other->cancel_) {
                other->cancel_ = false;
                other->Changed(Property::Style);
            }
        }
    }
    cancel_ = isCancel;
    Changed(Property::Style);
}

void CommandButton::Press() { RaiseEvent(Click); }

void CommandButton::CharTyped(int keyAscii) {
    if (keyAscii == vbKeySpace) Press();
}

void CheckBox::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(Property::Caption);
}

void CheckBox::SetValue(int value) {
    // The range check comes first, so 3 is refused even when the value would not change.
    if (value < vbUnchecked || value > vbGrayed) vb::Raise(err::InvalidPropertyValue);
    if (value_ == value) return;
    value_ = value;
    Changed(Property::Value);
    // Recorded as an edit before Click. ShowFieldValue below fills the box from the field without
    // calling NoteEdit.
    NoteEdit();
    RaiseEvent(Click);
}

vb::Variant CheckBox::FieldValue() const {
    if (value_ == vbGrayed) return vb::Null{};
    return value_ == vbChecked;
}

void CheckBox::ShowFieldValue(const vb::Variant& value) {
    // Null, Empty and False show unchecked and anything else shows checked, so a field never shows
    // grayed. Filled runs even when the box already shows that value.
    const int shown = value.IsNull() || value.IsEmpty() || !vb::CBool(value) ? vbUnchecked : vbChecked;
    Filled();
    if (shown == value_) return;
    value_ = shown;
    Changed(Property::Value);
    RaiseEvent(Click);
}

// A grayed box becomes checked.
void CheckBox::ClickedByUser() { SetValue(value_ == vbChecked ? vbUnchecked : vbChecked); }

void CheckBox::CharTyped(int keyAscii) {
    if (keyAscii == vbKeySpace) ClickedByUser();
}

void OptionButton::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(Property::Caption);
}

void OptionButton::SetValue(bool value) {
    if (value_ == value) return;
    if (value) {
        for (Control* control : Parent().Controls()) {
            auto* other = dynamic_cast<OptionButton*>(control);
            // Only options in the same Container are cleared, so options in two frames form
            // separate groups.
            if (other && other != this && other->value_ && other->Container() == Container()) {
                other->value_ = false;
                other->Changed(Property::Value);
            }
        }
    }
    value_ = value;
    Changed(Property::Value);
    // Clearing an option raises no Click, and neither do the options cleared above.
    if (value) RaiseEvent(Click);
}

void OptionButton::CharTyped(int keyAscii) {
    if (keyAscii == vbKeySpace) SetValue(true);
}

}  // namespace ui
