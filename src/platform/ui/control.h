#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/read_batch.h"
#include "platform/ui/control_errors.h"
#include "platform/ui/style.h"
#include "platform/vb/variant.h"

namespace ui {

class Form;
class ContainerControl;

// What changed on a form or control, for a backend that mirrors the model on screen. The
// backend re-reads the named property; one notification may stand for several properties of
// the same group (Geometry is Left/Top/Width/Height, Style every other look setting).
enum class Property {
    Caption,
    Text,
    Selection,  // SelStart/SelLength of a text box
    Value,      // check box, option button, command button
    List,       // the items of a list or combo box and, with them, the selection
    ListIndex,
    Geometry,
    Visible,
    Enabled,
    Font,
    Colors,
    Style,
    ToolTipText,
    TabIndex,
    Container,
    Picture,
    Checked,   // menu item
    Shortcut,  // menu item
    Timer,     // a timer's Interval
    WindowState,
    Folder,  // drive, folder, file pattern of the file-system lists
    Items,   // tabs, toolbar buttons, images, grid columns, chart data
    Rows,    // the rows of a data grid; the current row of a data control or grid
};

// Raises an event: a handler that is not hooked does nothing. The handler is copied first so
// that it may rehook itself (or another handler of the same control) while it runs. Its reads
// are one batch (db::ReadBatch).
template <typename Handler, typename... Args>
void RaiseEvent(const Handler& handler, Args&&... args) {
    if (handler) {
        const db::ReadBatch batch;
        const Handler running = handler;
        running(std::forward<Args>(args)...);
    }
}

// Every control of a form: it registers with its form when constructed, so the form can walk
// its controls in creation order. A control array's elements carry their index.
class Control {
public:
    Control(Form& form, std::string name, std::optional<int> index = std::nullopt);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& Parent() const { return form_; }
    const std::string& Name() const { return name_; }
    std::optional<int> Index() const { return index_; }

    // The kind as the old TypeName gave it ("TextBox", "Menu").
    virtual std::string_view TypeName() const = 0;
    // What the control's name alone reads as: a text box's or combo box's text, a label's
    // caption, a check box's value. Empty for controls without one.
    virtual vb::Variant DefaultValue() const { return {}; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

protected:
    void Changed(Property property);

    // The form has run Form_Load (a data control opens its record source now).
    virtual void FormLoaded() {}
    // The form is about to unload, after Form_Unload; false keeps it loaded (a data control
    // that could not write its row).
    virtual bool FormUnloading() { return true; }

private:
    friend class Form;

    Form& form_;
    std::string name_;
    std::optional<int> index_;
    bool enabled_ = true;
    std::string tag_;
};

// A place and size in twips: a control's on its form, a form's on the screen. A negative size
// is error 380; a move to where it stands already does nothing.
class Placement {
public:
    virtual ~Placement() = default;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { Move(left, top_, width_, height_); }
    void SetTop(int top) { Move(left_, top, width_, height_); }
    void SetWidth(int width) { Move(left_, top_, width, height_); }
    void SetHeight(int height) { Move(left_, top_, width_, height); }
    void Move(int left, int top) { Move(left, top, width_, height_); }
    void Move(int left, int top, int width, int height);

protected:
    Placement(int width, int height) : width_(width), height_(height) {}

private:
    // After a move that changed the place or the size; `resized` when the size changed.
    virtual void Moved(bool resized) = 0;

    int left_ = 0;
    int top_ = 0;
    int width_;
    int height_;
};

// A control with a place on the form: geometry in twips, its own Visible flag, tab order,
// focus, and the mouse and keyboard events.
class VisualControl : public Control, public Placement {
public:
    // TabIndex starts as the control's place among the form's visual controls.
    VisualControl(Form& form, std::string name, std::optional<int> index = std::nullopt);

    // The control's own flag: true even while its container or form is hidden.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int tabIndex);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    const std::string& ToolTipText() const { return toolTipText_; }
    void SetToolTipText(std::string text);
    int HelpContextID() const { return helpContextId_; }
    void SetHelpContextID(int context) { helpContextId_ = context; }
    // Whether moving the focus onto this control first asks the old one to Validate.
    bool CausesValidation() const { return causesValidation_; }
    void SetCausesValidation(bool causes) { causesValidation_ = causes; }

    const ui::Font& Font() const { return font_; }
    void SetFont(const ui::Font& font);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    ui::BorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(ui::BorderStyle style);

    // The frame or picture box that holds the control; nullptr: the form itself.
    ContainerControl* Container() const { return container_; }
    void SetContainer(ContainerControl* container);

    // Whether the focus can go here now: a kind that takes focus, visible and enabled, with
    // every container and the form visible and enabled.
    bool CanTakeFocus() const;
    // Moves the focus here; error 5 when the control cannot take it, as the old one did.
    void SetFocus();
    bool HasFocus() const;

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // Raised on the control losing the focus when the new one CausesValidation; setting
    // cancel keeps the focus here.
    std::function<void(bool& cancel)> Validate;
    // A handler may set keyCode to 0; that does not stop the KeyPress that follows.
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    // A handler may rewrite keyAscii (a Windows-1252 code) or set it to 0 to drop the key.
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int button, int shift, float x, float y)> MouseDown;
    std::function<void(int button, int shift, float x, float y)> MouseUp;

    // The user's actions, fed in by the backend (or a test). A click on a control that takes
    // the focus moves the focus there first; when Validate keeps the focus where it was, the
    // click does not happen.
    void UserClick();
    void UserDblClick();
    void UserMouseDown(int button, int shift, float x, float y);
    void UserMouseUp(int button, int shift, float x, float y);

protected:
    // Whether this kind of control can hold the focus at all.
    virtual bool TakesFocus() const { return false; }
    // Whether Enter is the control's own (a new line) rather than the Default button's.
    virtual bool TakesReturnKey() const { return false; }
    // What a click and a double-click of the user do; by default they raise Click and DblClick.
    virtual void ClickedByUser();
    virtual void DoubleClickedByUser();
    // A character that passed KeyPress (never 0), and a key without a character.
    virtual void CharTyped(int /*keyAscii*/) {}
    virtual void KeyAction(int /*keyCode*/, int /*shift*/) {}

    // Marks the control, for as long as it lives, as taking the user's own input: a key with
    // its KeyDown, KeyPress and KeyUp and the edit it makes, or an edit the backend made.
    class UserInput {
    public:
        explicit UserInput(VisualControl& control) : control_(control) { ++control_.userInput_; }
        ~UserInput() { --control_.userInput_; }
        UserInput(const UserInput&) = delete;
        UserInput& operator=(const UserInput&) = delete;

    private:
        VisualControl& control_;
    };
    // Whether the handlers running now answer the user's input into this control.
    bool TakingUserInput() const { return userInput_ > 0; }

private:
    friend class Form;

    void Moved(bool resized) override;

    bool visible_ = true;
    int tabIndex_;
    bool tabStop_ = true;
    std::string toolTipText_;
    int helpContextId_ = 0;
    bool causesValidation_ = true;
    ui::Font font_;
    Color foreColor_ = vbButtonText;
    Color backColor_ = vbButtonFace;
    ui::BorderStyle borderStyle_ = ui::BorderStyle::None;
    ContainerControl* container_ = nullptr;
    int userInput_ = 0;
};

// A control that holds others: the frame and the picture box. Option buttons are grouped by
// their container.
class ContainerControl : public VisualControl {
public:
    using VisualControl::VisualControl;
};

// A control array: elements of one kind under one name, each with its index. The elements are
// created (and registered with the form) in the order the indexes are given. Range-for walks
// them in index order.
template <typename T>
class ControlArray {
public:
    ControlArray(Form& form, const std::string& name, std::initializer_list<int> indexes) {
        for (const int index : indexes) Add(form, name, index);
    }
    // Indexes first..last.
    ControlArray(Form& form, const std::string& name, int first, int last) {
        for (int index = first; index <= last; ++index) Add(form, name, index);
    }

    // Error 340 when no element has that index.
    T& operator[](int index) const;
    bool Exists(int index) const { return Find(index) != nullptr; }
    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const { return elements_.empty() ? 0 : *elements_.front()->Index(); }
    int UBound() const { return elements_.empty() ? -1 : *elements_.back()->Index(); }

    class Iterator {
    public:
        using Base = typename std::vector<std::unique_ptr<T>>::const_iterator;
        explicit Iterator(Base base) : base_(base) {}
        T& operator*() const { return **base_; }
        Iterator& operator++() {
            ++base_;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        Base base_;
    };
    Iterator begin() const { return Iterator(elements_.begin()); }
    Iterator end() const { return Iterator(elements_.end()); }

private:
    void Add(Form& form, const std::string& name, int index) {
        auto element = std::make_unique<T>(form, name, index);
        auto place = elements_.begin();
        while (place != elements_.end() && *(*place)->Index() < index) ++place;
        elements_.insert(place, std::move(element));
    }
    T* Find(int index) const {
        for (const auto& element : elements_)
            if (element->Index() == index) return element.get();
        return nullptr;
    }

    std::vector<std::unique_ptr<T>> elements_;
};

template <typename T>
T& ControlArray<T>::operator[](int index) const {
    if (T* element = Find(index)) return *element;
    RaiseMissingElement(index);
}

}  // namespace ui
