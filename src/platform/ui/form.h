#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/keys.h"
#include "platform/ui/pictures.h"
#include "platform/ui/style.h"

namespace ui {

class Menu;

// A backend listens to a form through this seam and mirrors what changes.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    // Caption, Geometry, Visible (shown, hidden, unloaded), Enabled, Style, WindowState, ...
    virtual void FormChanged(Form& /*form*/, Property /*property*/) {}
    virtual void ControlChanged(Control& /*control*/, Property /*property*/) {}
    // The focus moved to `control` (nullptr: no control holds it).
    virtual void FocusChanged(Form& /*form*/, VisualControl* /*control*/) {}
    // Code asked for the shown form to come to the front: Show on a form already shown, or
    // SetFocus. Showing a hidden form notifies Visible instead.
    virtual void BroughtForward(Form& /*form*/) {}
};

// A window: a class derived from Form owns its controls as members and handles their events in
// member functions; its own events are the virtual Form_* functions.
//
// Order of events. Show on a form that is not loaded loads it first (Form_Load). Showing a
// hidden form raises Form_Resize (first showing only), Form_Activate, GotFocus of the first
// control in tab order that can take the focus (first showing only; later showings keep the
// control that had it), then Form_Paint.
//
// Paint is raised, and only then: each time the form is shown (first showing and showing again
// after Hide); each Show on a form that is already shown, and each time the user brings it
// forward (UserActivate); when it is restored from minimised; on Refresh; and when the backend
// reports that the window was uncovered after another lay over it (Exposed). The backend's own
// redrawing raises nothing: the windows do real work in Paint (hand-overs, mode by caption).
// A test raises it with Refresh or Exposed.
class Form : public Placement {
public:
    explicit Form(std::string name);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // The place on the screen is the Placement's; a change of the size on a loaded form raises
    // Form_Resize.

    // Places the window in the middle of the screen, keeping its size.
    void CenterOnScreen();

    ui::BorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(ui::BorderStyle style);
    bool ControlBox() const { return controlBox_; }
    void SetControlBox(bool shown);
    bool MinButton() const { return minButton_; }
    void SetMinButton(bool shown);
    bool MaxButton() const { return maxButton_; }
    void SetMaxButton(bool shown);
    // CenterScreen places the form at the centre of the screen when it is first shown.
    ui::StartUpPosition StartUpPosition() const { return startUpPosition_; }
    void SetStartUpPosition(ui::StartUpPosition position) { startUpPosition_ = position; }
    ui::WindowState WindowState() const { return windowState_; }
    // Restoring a minimised form raises Form_Resize and Form_Paint.
    void SetWindowState(ui::WindowState state);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color);
    // The background picture.
    const ui::Picture& Picture() const { return picture_; }
    void SetPicture(ui::Picture picture);

    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int HelpContextID() const { return helpContextId_; }
    void SetHelpContextID(int context) { helpContextId_ = context; }
    // The form's key events come before those of the control with the focus.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool preview) { keyPreview_ = preview; }

    bool IsLoaded() const { return loaded_; }
    // Loads the form (Form_Load) unless it is loaded.
    void Load();
    // vbModeless returns at once. vbModal returns once the application's modal loop ends.
    void Show(ShowMode mode = vbModeless);
    void Hide();
    // Form_QueryUnload, then Form_Unload; either may cancel, and then false is returned.
    bool Unload(UnloadMode mode = vbFormCode);
    // Raises Form_Paint when shown.
    void Refresh();
    // Makes the form the active one (Form_Activate when it was not).
    void SetFocus();

    VisualControl* ActiveControl() const { return activeControl_; }
    // Every control in creation order, menu items and array elements included.
    const std::vector<Control*>& Controls() const { return controls_; }
    // The menu bar: the top-level menus in creation order.
    const std::vector<Menu*>& MenuBar() const { return menuBar_; }

    void AddObserver(FormObserver& observer);
    void RemoveObserver(FormObserver& observer);

    // The user's actions, fed in by the backend (or a test).
    // The close box: Form_QueryUnload with vbFormControlMenu, then Form_Unload.
    void UserClose();
    void UserResize(int width, int height);
    // The user brought the window forward: Form_Activate when it was not active, Form_Paint.
    void UserActivate();
    // The window was uncovered after another window lay over it: Form_Paint.
    void Exposed();
    // The user put the focus on a control (mouse, Tab in the backend); false when the control
    // that had it kept it through Validate.
    bool UserFocus(VisualControl& control);
    // A key without a character of its own (arrows, Delete, F-keys, Enter, Esc, Tab,
    // Backspace), to the control with the focus. Menu shortcuts and F1 are taken first; Alt
    // with a caption's access key chooses that top-level menu or clicks that button, check
    // box or option button; Enter clicks the Default button and Esc the Cancel button; Tab
    // moves the focus, to the first control when none holds it.
    void PressKey(int keyCode, int shift = 0);
    // Characters typed, one after the other, to the control with the focus: KeyDown, KeyPress
    // (which may rewrite or drop the character), the control's own handling, KeyUp.
    void TypeText(std::string_view text);

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Paint() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(bool& /*cancel*/, int /*unloadMode*/) {}
    virtual void Form_Unload(bool& /*cancel*/) {}
    virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyPress(int& /*keyAscii*/) {}
    virtual void Form_KeyUp(int& /*keyCode*/, int /*shift*/) {}

private:
    friend class Control;
    friend class VisualControl;
    friend class Menu;
    friend class Application;

    void Register(Control& control);
    int NextTabIndex() { return nextTabIndex_++; }
    void Unregister(Control& control);
    void AddToMenuBar(Menu& menu) { menuBar_.push_back(&menu); }
    void RemoveFromMenuBar(Menu& menu) { std::erase(menuBar_, &menu); }
    void NotifyControl(Control& control, Property property);
    void NotifyForm(Property property);
    void Paint();
    void Activate();
    void BringForward();
    void Deactivated();
    bool MoveFocus(VisualControl* target);
    // The focus goes from `previous` to `target` (none: to the form), with their events.
    void HandFocus(VisualControl* previous, VisualControl* target);
    // The control with the focus was hidden or disabled, itself or a container of it: it loses
    // the focus and no control has it, so that keys typed next never go into a box the user
    // cannot see; Tab brings the focus to the first control. No other control is given the
    // focus, which would run its GotFocus and, when the user moves on, its LostFocus checks.
    void FocusLeavesAHiddenControl();
    VisualControl* FirstInTabOrder() const;
    void Tab(bool backwards);
    Menu* ShortcutMenu(int keyCode, int shift) const;
    // One key through KeyDown, KeyPress (when it has a character) and KeyUp, to the
    // control with the focus, or to the form itself when no control holds it.
    void DeliverKey(int keyCode, int shift, int keyAscii);
    bool DefaultOrCancelKey(int keyCode, int shift);
    bool AccessKeyPressed(int keyCode);
    void ShowHelp() const;
    // Unloaded without the closing events: after Unload's events, and at the program's End.
    void Close();
    void Moved(bool resized) override;

    std::string name_;
    std::string caption_;
    ui::BorderStyle borderStyle_ = ui::BorderStyle::Sizable;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    ui::StartUpPosition startUpPosition_ = ui::StartUpPosition::WindowsDefault;
    ui::WindowState windowState_ = ui::WindowState::Normal;
    Color backColor_ = vbButtonFace;
    Color foreColor_ = vbButtonText;
    ui::Picture picture_;
    bool visible_ = false;
    bool enabled_ = true;
    int helpContextId_ = 0;
    bool keyPreview_ = false;

    int nextTabIndex_ = 0;
    bool loaded_ = false;
    bool shownOnce_ = false;
    bool unloading_ = false;
    VisualControl* activeControl_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<Menu*> menuBar_;
    std::vector<FormObserver*> observers_;
};

}  // namespace ui
