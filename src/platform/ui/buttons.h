#pragma once

#include <string>

#include "platform/ui/control.h"
#include "platform/ui/data_binding.h"

namespace ui {

class CommandButton : public VisualControl {
public:
    using VisualControl::VisualControl;

    std::string_view TypeName() const override { return "CommandButton"; }
    vb::Variant DefaultValue() const override { return false; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    // Enter anywhere on the form clicks the Default button (unless the focus is on another
    // button or in a multi-line box); Esc clicks the Cancel button. Setting either on one
    // button clears it on the form's others.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel);

    // Value = True from code: the button's Click.
    void Press();

protected:
    bool TakesFocus() const override { return true; }
    void CharTyped(int keyAscii) override;

private:
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
};

// Value is vbUnchecked (0), vbChecked (1) or vbGrayed (2). Bound to a Boolean field it shows
// True as checked; grayed writes Null.
class CheckBox : public VisualControl, public BoundControl {
public:
    using VisualControl::VisualControl;

    std::string_view TypeName() const override { return "CheckBox"; }
    vb::Variant DefaultValue() const override { return static_cast<std::int16_t>(value_); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    int Value() const { return value_; }
    // Raises Click when the value changes; a value other than 0, 1, 2 is error 380.
    void SetValue(int value);

protected:
    bool TakesFocus() const override { return true; }
    // The user's click and the space bar: checked becomes unchecked, anything else checked.
    void ClickedByUser() override;
    void CharTyped(int keyAscii) override;
    vb::Variant FieldValue() const override;
    void ShowFieldValue(const vb::Variant& value) override;

private:
    std::string caption_;
    int value_ = vbUnchecked;
};

// Option buttons in the same container (a frame, a picture box, or the form) form one group:
// setting one clears the others.
class OptionButton : public VisualControl {
public:
    using VisualControl::VisualControl;

    std::string_view TypeName() const override { return "OptionButton"; }
    vb::Variant DefaultValue() const override { return value_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool Value() const { return value_; }
    // Setting True clears the group's others and raises Click when the value changed.
    void SetValue(bool value);

protected:
    bool TakesFocus() const override { return true; }
    void ClickedByUser() override { SetValue(true); }
    void CharTyped(int keyAscii) override;

private:
    std::string caption_;
    bool value_ = false;
};

}  // namespace ui
