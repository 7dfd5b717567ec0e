/*
 * Form holds one window's state and raises its Form_* events in a fixed order, while every
 * registered FormObserver hears each change through NotifyForm, NotifyControl, BringForward and
 * HandFocus. Controls register themselves, and the form keeps them in creation order along with
 * the focused control and the menu bar. Load, Show, Hide, Unload and Close move the form between
 * unloaded, loaded but hidden, and shown, and the application's display records which form is
 * active. Keys come in through PressKey and TypeText, which try shortcuts, F1, access keys,
 * Default/Cancel and Tab before DeliverKey runs KeyDown, KeyPress and KeyUp. Loops over observers
 * and controls walk a copy, so a handler may add or remove entries.
 */
#include "platform/ui/form.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"
#include "platform/ui/textbox.h"
#include "platform/vb/codec.h"
#include "platform/vb/errors.h"

namespace ui {

namespace {

// Sets a flag for the length of a scope, also when a handler throws.
class FlagScope {
public:
    // The flag is held by reference and set for the scope's life; Unload uses it on unloading_, so
    // a handler that calls Unload again gets false, and the destructor clears the flag even when a
    // handler throws.
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

// The key code of a typed character where it has one: letters, digits and the space bar.
int KeyCodeOf(char32_t character) {
    // Lower-case letters share the key code of their capital: 'c' gives 2 + vbKeyA = 67, as 'C'
    // does. Capitals, digits and space are their own codes ('5' is 53, space is vbKeySpace). Any
    // other character gives 0, and DeliverKey then skips KeyDown and KeyUp.
    if (character >= 'a' && character <= 'z') return static_cast<int>(character - 'a') + vbKeyA;
    if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9') || character == ' ')
        return static_cast<int>(character);
    return 0;
}

}  // namespace

Form::Form(std::string name) : Placement(4800, 3600), name_(std::move(name)) {}

Form::~Form() {
    // Application::current_ may be null, and then nothing is told.
    if (Application* app = Application::current_) app->FormDestroyed(*this);
}

void Form::SetCaption(std::string caption) {
    // An equal caption returns early, so observers hear only real changes; the style and colour
    // setters below notify on every call.
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    NotifyForm(Property::Caption);
}

void Form::Moved(bool resized) {
    NotifyForm(Property::Geometry);
    // Every move or resize notifies Geometry, but Form_Resize runs only when the size changed on a
    // loaded form.
    if (resized && loaded_) Form_Resize();
}

// With a screen 12000 wide and a form 4800 wide, Left becomes (12000 - 4800) / 2 = 3600.
void Form::CenterOnScreen() { Move((Screen().Width() - Width()) / 2, (Screen().Height() - Height()) / 2); }

void Form::SetBorderStyle(ui::BorderStyle style) {
    borderStyle_ = style;
    NotifyForm(Property::Style);
}

void Form::SetControlBox(bool shown) {
    controlBox_ = shown;
    NotifyForm(Property::Style);
}

void Form::SetMinButton(bool shown) {
    minButton_ = shown;
    NotifyForm(Property::Style);
}

void Form::SetMaxButton(bool shown) {
    maxButton_ = shown;
    NotifyForm(Property::Style);
}

void Form::SetWindowState(ui::WindowState state) {
    if (windowState_ == state) return;
    // restored is true only when the form leaves Minimized.
    const bool restored = windowState_ == ui::WindowState::Minimized;
    windowState_ = state;
    NotifyForm(Property::WindowState);
    // On an unloaded or hidden form the change is only notified; no event runs.
    if (!loaded_ || !visible_) return;
    if (state != ui::WindowState::Minimized) Form_Resize();
    // visible_ is checked again because Form_Resize may have hidden the form.
    if (restored && visible_) Paint();
}

void Form::SetBackColor(Color color) {
    backColor_ = color;
    NotifyForm(Property::Colors);
}

void Form::SetForeColor(Color color) {
    foreColor_ = color;
    NotifyForm(Property::Colors);
}

void Form::SetPicture(ui::Picture picture) {
    picture_ = std::move(picture);
    NotifyForm(Property::Picture);
}

void Form::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    NotifyForm(Property::Enabled);
}

void Form::Load() {
    if (loaded_) return;
    // loaded_ is set before Form_Load, so a Show or Load called from Form_Load does not load the
    // form a second time.
    loaded_ = true;
    App().FormLoaded(*this);
    Form_Load();
    const auto controls = controls_;
    // A control hears FormLoaded only while the form stays loaded, since Form_Load or an earlier
    // control may unload it.
    for (Control* control : controls)
        if (loaded_) control->FormLoaded();
}

void Form::Show(ShowMode mode) {
    Load();
    // Form_Load may have unloaded the form, and then Show does nothing more.
    if (!loaded_) return;
    if (!visible_) {
        const bool first = !shownOnce_;
        // Centring happens only on the first showing; Close clears shownOnce_, so a form that is
        // loaded again is centred again.
        if (first && startUpPosition_ == ui::StartUpPosition::CenterScreen) {
            const ui::Display& screen = App().Display();
            Move((screen.Width() - Width()) / 2, (screen.Height() - Height()) / 2);
        }
        visible_ = true;
        shownOnce_ = true;
        NotifyForm(Property::Visible);
        if (first) Form_Resize();
        // Each handler from here on may hide the form, so visible_ is checked after each one.
        if (!visible_) return;
        Activate();
        if (!visible_) return;
        // A later showing keeps the control that already holds the focus.
        if (!activeControl_) {
            if (VisualControl* firstControl = FirstInTabOrder()) MoveFocus(firstControl);
        }
    } else {
        Activate();
        BringForward();
    }
    if (!visible_) return;
    Paint();
    // A modal Show returns only when App().RunModal returns; it is skipped if Paint hid the form.
    if (mode == vbModal && visible_) App().RunModal(*this);
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    ui::Display& screen = App().Display();
    // The form stops being the active one without Form_Deactivate being raised.
    if (screen.activeForm_ == this) screen.activeForm_ = nullptr;
    NotifyForm(Property::Visible);
}

bool Form::Unload(UnloadMode mode) {
    if (!loaded_) return true;
    // An already unloaded form counts as unloaded (true), while a nested call made during the
    // closing events returns false.
    if (unloading_) return false;
    bool cancel = false;
    {
        const FlagScope unloading(unloading_);
        Form_QueryUnload(cancel, mode);
        if (!cancel) Form_Unload(cancel);
    }
    if (cancel) return false;
    const auto controls = controls_;
    // A control can refuse, and then the form stays loaded although Form_QueryUnload and
    // Form_Unload have already run.
    for (Control* control : controls)
        if (!control->FormUnloading()) return false;
    Close();
    App().FormUnloaded(*this);
    return true;
}

void Form::Close() {
    // Close clears the state without closing events; observers hear Visible only if the form was
    // shown.
    const bool wasVisible = visible_;
    loaded_ = false;
    visible_ = false;
    shownOnce_ = false;
    activeControl_ = nullptr;
    if (Application* app = Application::current_) {
        if (app->display_.activeForm_ == this) app->display_.activeForm_ = nullptr;
    }
    if (wasVisible) NotifyForm(Property::Visible);
}

void Form::Refresh() {
    if (visible_) Paint();
}

void Form::SetFocus() {
    // A hidden or disabled form raises InvalidProcedureCall.
    if (!visible_ || !enabled_) vb::Raise(vb::err::InvalidProcedureCall);
    Activate();
    BringForward();
}

void Form::AddObserver(FormObserver& observer) { observers_.push_back(&observer); }

// std::erase drops every copy of the pointer; AddObserver does not check for duplicates, so an
// observer added twice is told twice until it is removed.
void Form::RemoveObserver(FormObserver& observer) { std::erase(observers_, &observer); }

void Form::UserClose() { Unload(vbFormControlMenu); }

void Form::UserResize(int width, int height) { Move(Left(), Top(), width, height); }

void Form::UserActivate() {
    if (!visible_) return;
    Activate();
    if (visible_) Paint();
}

void Form::Exposed() { Refresh(); }

bool Form::UserFocus(VisualControl& control) {
    // A control of another form, or one that cannot take the focus, is refused without any event.
    if (&control.Parent() != this || !control.CanTakeFocus()) return false;
    return MoveFocus(&control);
}

void Form::PressKey(int keyCode, int shift) {
    if (!visible_ || !enabled_) return;
    // Menu shortcuts win over every other use of the key, F1 included.
    if (Menu* menu = ShortcutMenu(keyCode, shift)) {
        menu->Choose();
        return;
    }
    if (keyCode == vbKeyF1 && shift == 0 && !App().HelpFile().empty()) {
        ShowHelp();
        return;
    }
    // Only Alt on its own tries access keys; Alt with Shift or Ctrl goes on down the chain.
    if (shift == vbAltMask && AccessKeyPressed(keyCode)) return;
    if (DefaultOrCancelKey(keyCode, shift)) return;
    // Tab and Shift+Tab move the focus only when some control holds it or can take it; Ctrl+Tab
    // and a form without such controls pass the key to DeliverKey.
    if (keyCode == vbKeyTab && (shift & ~vbShiftMask) == 0 && (activeControl_ || FirstInTabOrder())) {
        Tab((shift & vbShiftMask) != 0);
        return;
    }
    // Unshifted Backspace, Enter and Esc also raise KeyPress with their own code (8, 13, 27);
    // other keys raise no KeyPress.
    const bool hasCharacter = shift == 0 && (keyCode == vbKeyBack || keyCode == vbKeyReturn || keyCode == vbKeyEscape);
    DeliverKey(keyCode, shift, hasCharacter ? keyCode : 0);
}

void Form::TypeText(std::string_view text) {
    for (const char32_t character : vb::ToU32(text)) {
        // Handlers run for each character and may hide or disable the form, which stops the rest
        // of the text.
        if (!visible_ || !enabled_) return;
        if (character == '\n') {
            PressKey(vbKeyReturn);
            continue;
        }
        if (character == '\t') {
            PressKey(vbKeyTab);
            continue;
        }
        const int code = vb::Cp1252FromCodePoint(character);
        const int shift = character >= 'A' && character <= 'Z' ? vbShiftMask : 0;
        // 'A' arrives as keyCode 65, shift vbShiftMask, KeyPress 65. A character outside
        // Windows-1252 is typed as '?', and one with no key code (such as 'é') raises only
        // KeyPress.
        DeliverKey(KeyCodeOf(character), shift, code < 0 ? '?' : code);
    }
}

void Form::DeliverKey(int keyCode, int shift, int keyAscii) {
    VisualControl* target = activeControl_;
    std::optional<VisualControl::UserInput> typing;
    if (target) typing.emplace(*target);
    // The form's handlers run first under KeyPreview, and they run alone when no control holds the
    // focus.
    const bool formFirst = keyPreview_ || !target;
    int code = keyCode;
    if (code != 0) {
        if (formFirst) Form_KeyDown(code, shift);
        // A Form_KeyDown that sets the code to 0 keeps the control's KeyDown from running.
        if (code != 0 && target) RaiseEvent(target->KeyDown, code, shift);
    }
    if (keyAscii != 0) {
        int ascii = keyAscii;
        if (formFirst) Form_KeyPress(ascii);
        if (ascii != 0 && target) RaiseEvent(target->KeyPress, ascii);
        // The control's own handling gets the character as the KeyPress handlers left it, and only
        // while the form is still loaded.
        if (ascii != 0 && target && loaded_) target->CharTyped(ascii);
    } else if (code != 0 && target && loaded_) {
        target->KeyAction(code, shift);
    }
    // KeyUp starts again from the original key code, not the one KeyDown rewrote.
    if (keyCode != 0) {
        int up = keyCode;
        if (formFirst) Form_KeyUp(up, shift);
        if (up != 0 && target) RaiseEvent(target->KeyUp, up, shift);
    }
}

bool Form::DefaultOrCancelKey(int keyCode, int shift) {
    // Only unshifted Enter and Esc are handled here.
    if (shift != 0 || (keyCode != vbKeyReturn && keyCode != vbKeyEscape)) return false;
    if (keyCode == vbKeyReturn) {
        // Enter presses the focused command button, whether or not it is the Default one.
        if (auto* focused = dynamic_cast<CommandButton*>(activeControl_)) {
            focused->Press();
            return true;
        }
        // A focused control that takes Return keeps the key, so no Default button is pressed.
        if (activeControl_ && activeControl_->TakesReturnKey()) return false;
    }
    // The first focusable button in creation order with Default (for Enter) or Cancel (for Esc) is
    // pressed.
    for (Control* control : controls_) {
        auto* button = dynamic_cast<CommandButton*>(control);
        if (!button || !button->CanTakeFocus()) continue;
        if (keyCode == vbKeyReturn ? button->Default() : button->Cancel()) {
            button->Press();
            return true;
        }
    }
    return false;
}

bool Form::AccessKeyPressed(int keyCode) {
    // Top-level menus are tried before controls. "&Save" gives 'S' (83), matched by Alt+S.
    for (Menu* menu : menuBar_) {
        if (menu->Available() && AccessKey(menu->Caption()) == keyCode) {
            menu->Choose();
            return true;
        }
    }
    for (Control* control : controls_) {
        auto* visual = dynamic_cast<VisualControl*>(control);
        if (!visual || !visual->CanTakeFocus()) continue;
        std::string caption;
        // Only command buttons, check boxes and option buttons give a caption; any other control
        // keeps an empty one, whose access key is 0.
        if (const auto* button = dynamic_cast<CommandButton*>(visual)) caption = button->Caption();
        if (const auto* check = dynamic_cast<CheckBox*>(visual)) caption = check->Caption();
        if (const auto* option = dynamic_cast<OptionButton*>(visual)) caption = option->Caption();
        if (AccessKey(caption) == keyCode) {
            visual->UserClick();
            return true;
        }
    }
    return false;
}

void Form::ShowHelp() const {
    int context = helpContextId_;
    // A focused control's non-zero context wins over the form's.
    if (activeControl_ && activeControl_->HelpContextID() != 0) context = activeControl_->HelpContextID();
    App().ShowHelp(context);
}

void Form::Register(Control& control) { controls_.push_back(&control); }

void Form::Unregister(Control& control) {
    std::erase(controls_, &control);
    // Removing the focused control clears the focus without LostFocus or observer calls.
    if (activeControl_ == &control) activeControl_ = nullptr;
}

void Form::NotifyControl(Control& control, Property property) {
    const auto observers = observers_;
    for (FormObserver* observer : observers) observer->ControlChanged(control, property);
    // After the observers, a focused control that became unable to take the focus through a
    // Visible or Enabled change loses it to nobody.
    if ((property == Property::Visible || property == Property::Enabled) && activeControl_ &&
        !activeControl_->CanTakeFocus())
        FocusLeavesAHiddenControl();
}

void Form::NotifyForm(Property property) {
    const auto observers = observers_;
    for (FormObserver* observer : observers) observer->FormChanged(*this, property);
}

void Form::BringForward() {
    if (!visible_) return;
    const auto observers = observers_;
    for (FormObserver* observer : observers) observer->BroughtForward(*this);
}

void Form::Paint() { Form_Paint(); }

void Form::Activate() {
    ui::Display& screen = App().Display();
    // Activating the active form raises nothing.
    if (screen.activeForm_ == this) return;
    Form* previous = screen.activeForm_;
    // The new active form is recorded before Form_Deactivate, and Form_Activate runs only if that
    // handler did not activate another form.
    screen.activeForm_ = this;
    if (previous) previous->Form_Deactivate();
    if (screen.activeForm_ == this) Form_Activate();
}

bool Form::MoveFocus(VisualControl* target) {
    VisualControl* previous = activeControl_;
    if (previous == target) return true;
    // Validate of the previous control runs only when both controls exist and the target has
    // CausesValidation; a cancel keeps the focus where it was and returns false.
    if (previous && target && target->CausesValidation()) {
        bool cancel = false;
        RaiseEvent(previous->Validate, cancel);
        if (cancel) return false;
    }
    HandFocus(previous, target);
    return true;
}

void Form::HandFocus(VisualControl* previous, VisualControl* target) {
    // activeControl_ changes before LostFocus, so its handler sees the new holder; GotFocus is
    // skipped if a handler has moved the focus elsewhere.
    activeControl_ = target;
    if (previous) RaiseEvent(previous->LostFocus);
    const auto observers = observers_;
    for (FormObserver* observer : observers) observer->FocusChanged(*this, activeControl_);
    if (target && activeControl_ == target) RaiseEvent(target->GotFocus);
}

namespace {

std::vector<VisualControl*> TabOrder(const std::vector<Control*>& controls) {
    std::vector<VisualControl*> order;
    for (Control* control : controls) {
        auto* visual = dynamic_cast<VisualControl*>(control);
        // Only tab stops that can take the focus count, and stable_sort keeps creation order among
        // equal TabIndex values.
        if (visual && visual->TabStop() && visual->CanTakeFocus()) order.push_back(visual);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const VisualControl* a, const VisualControl* b) { return a->TabIndex() < b->TabIndex(); });
    return order;
}

}  // namespace

void Form::FocusLeavesAHiddenControl() { HandFocus(activeControl_, nullptr); }

VisualControl* Form::FirstInTabOrder() const {
    const auto order = TabOrder(controls_);
    return order.empty() ? nullptr : order.front();
}

void Form::Tab(bool backwards) {
    const auto order = TabOrder(controls_);
    if (order.empty()) return;
    const auto current = std::find(order.begin(), order.end(), activeControl_);
    // With three controls and none focused, position is -1: forward goes to 0, backward to 2. From
    // 0 backward wraps to 2, and from 2 forward wraps to 0.
    std::ptrdiff_t position = current == order.end() ? -1 : current - order.begin();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    position = backwards ? (position <= 0 ? count - 1 : position - 1) : (position + 1) % count;
    MoveFocus(order[static_cast<std::size_t>(position)]);
}

Menu* Form::ShortcutMenu(int keyCode, int shift) const {
    for (Control* control : controls_) {
        auto* menu = dynamic_cast<Menu*>(control);
        // The shift must match exactly, so Ctrl+Shift+S does not choose a Ctrl+S menu; the first
        // available match in creation order wins.
        if (menu && menu->ShortcutKey().Matches(keyCode, shift) && menu->Available()) return menu;
    }
    return nullptr;
}

}  // namespace ui
