/*
 * Implements the base control, the placement and the visual control. Every control registers with
 * its form when constructed and unregisters when destroyed, and each setter reports through
 * Changed to the form's NotifyControl. The user-action entry points check Enabled and, where the
 * control takes the focus, ask the form to move the focus before raising Click.
 */
#include "platform/ui/control.h"

#include "platform/ui/form.h"
#include "platform/vb/errors.h"

namespace ui {

Control::Control(Form& form, std::string name, std::optional<int> index)
    : form_(form), name_(std::move(name)), index_(index) {
    // Registration happens in the base constructor, before any derived constructor runs, so the
    // form sees controls in creation order.
    form_.Register(*this);
}

Control::~Control() { form_.Unregister(*this); }

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Changed(Property::Enabled);
}

void Control::Changed(Property property) { form_.NotifyControl(*this, property); }

void Placement::Move(int left, int top, int width, int height) {
    // Negative sizes are refused before any field changes; negative Left and Top are allowed.
    if (width < 0 || height < 0) vb::Raise(err::InvalidPropertyValue);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // This is computed before the fields are overwritten. A pure move passes resized=false to
    // Moved.
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Moved(resized);
}

VisualControl::VisualControl(Form& form, std::string name, std::optional<int> index)
    : Control(form, std::move(name), index), Placement(0, 0), tabIndex_(form.NextTabIndex()) {}

void VisualControl::Moved(bool /*resized*/) { Changed(Property::Geometry); }

void VisualControl::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Changed(Property::Visible);
}

void VisualControl::SetTabIndex(int tabIndex) {
    if (tabIndex < 0) vb::Raise(err::InvalidPropertyValue);
    tabIndex_ = tabIndex;
    Changed(Property::TabIndex);
}

void VisualControl::SetToolTipText(std::string text) {
    toolTipText_ = std::move(text);
    Changed(Property::ToolTipText);
}

void VisualControl::SetFont(const ui::Font& font) {
    if (font_ == font) return;
    font_ = font;
    Changed(Property::Font);
}

void VisualControl::SetForeColor(Color color) {
    foreColor_ = color;
    Changed(Property::Colors);
}

void VisualControl::SetBackColor(Color color) {
    backColor_ = color;
    Changed(Property::Colors);
}

void VisualControl::SetBorderStyle(ui::BorderStyle style) {
    if (style != ui::BorderStyle::None && style != ui::BorderStyle::FixedSingle) vb::Raise(err::InvalidPropertyValue);
    borderStyle_ = style;
    Changed(Property::Style);
}

void VisualControl::SetContainer(ContainerControl* container) {
    // Walks up from the new container. Meeting this control there would make a cycle, so that
    // raises InvalidPropertyValue. A nullptr container (the form) always passes.
    for (const VisualControl* holder = container; holder; holder = holder->Container())
        if (holder == this) vb::Raise(err::InvalidPropertyValue);
    container_ = container;
    Changed(Property::Container);
}

bool VisualControl::CanTakeFocus() const {
    if (!TakesFocus()) return false;
    // Each container up the chain must itself be visible and enabled, and then the form.
    for (const VisualControl* control = this; control; control = control->Container())
        if (!control->Visible() || !control->Enabled()) return false;
    return Parent().Visible() && Parent().Enabled();
}

void VisualControl::SetFocus() {
    if (!CanTakeFocus()) vb::Raise(vb::err::InvalidProcedureCall);
    Parent().MoveFocus(this);
}

bool VisualControl::HasFocus() const { return Parent().ActiveControl() == this; }

void VisualControl::UserClick() {
    if (!Enabled()) return;
    // When the form refuses the focus move, the click is dropped. Controls that cannot take the
    // focus go straight to ClickedByUser.
    if (CanTakeFocus() && !Parent().MoveFocus(this)) return;
    ClickedByUser();
}

void VisualControl::UserDblClick() {
    // A double-click does not move the focus.
    if (Enabled()) DoubleClickedByUser();
}

void VisualControl::UserMouseDown(int button, int shift, float x, float y) {
    if (Enabled()) RaiseEvent(MouseDown, button, shift, x, y);
}

void VisualControl::UserMouseUp(int button, int shift, float x, float y) {
    if (Enabled()) RaiseEvent(MouseUp, button, shift, x, y);
}

void VisualControl::ClickedByUser() { RaiseEvent(Click); }

void VisualControl::DoubleClickedByUser() { RaiseEvent(DblClick); }

}  // namespace ui
