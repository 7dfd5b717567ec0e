#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/control.h"

namespace ui::qt {

class FormWindow;

// What shows one control of a form on screen. It re-reads the model when told that a property
// changed, and hands the user's actions on that control back to the model.
class ControlView {
public:
    explicit ControlView(Control& control) : control_(control) {}
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    Control& Model() const { return control_; }
    // Shows the property as the model holds it now, without raising any event in the model.
    virtual void Update(Property property) = 0;
    // Shows every property.
    void UpdateAll();

private:
    Control& control_;
};

// A control with a widget on the form. The widget belongs to its container's widget (or the
// client area), as Qt children do, and goes with the window.
class WidgetView : public ControlView {
public:
    WidgetView(VisualControl& control, FormWindow& window, std::unique_ptr<QWidget> widget);

    VisualControl& Visual() const { return visual_; }
    QWidget* Widget() const { return widget_; }
    // The widget that holds the controls this one contains, and where their (0, 0) lies in it.
    virtual QWidget* ContentWidget() const { return widget_; }
    virtual QPoint ContentOrigin() const { return {}; }
    // The widgets whose keys and mouse events belong to the control (the widget itself, its
    // viewport, an inner line edit).
    virtual std::vector<QWidget*> InputWidgets() const { return {widget_}; }
    // Whether the widget handles a key itself after the model has seen it: caret moves,
    // copy and paste. Other keys are the model's alone.
    virtual bool PassesKey(int /*keyCode*/, int /*shift*/) const { return false; }
    // Whether a mouse click on the widget is the control's Click; kinds whose widget signals
    // the click itself (buttons, lists) answer false.
    virtual bool ClicksOnMouseRelease() const { return true; }
    // What the kind does on a key, a mouse release or a double click after the model's
    // events for it.
    virtual void AfterKey(int /*keyCode*/, int /*shift*/) {}
    virtual void AfterMouseRelease() {}
    virtual void AfterDoubleClick() {}

    void Update(Property property) override;

protected:
    FormWindow& Window() const { return window_; }
    // Runs the model's reaction to the user's action on this control through the window.
    void Dispatch(std::string_view event, const std::function<void()>& action) const;
    // The colours that the kind draws when the model holds its defaults: edit boxes and lists
    // keep their white field.
    virtual bool KeepsDefaultColors() const { return false; }
    // Labels and images had no window of their own: they were drawn on their container's
    // surface, under every control that had one, whatever the order the form made them in.
    virtual bool Windowless() const { return false; }
    // The kind's own properties.
    virtual void UpdateOwn(Property /*property*/) {}

private:
    void ShowContainer();
    void StackUnderWindowed();
    void ShowGeometry();
    void ShowColors();

    VisualControl& visual_;
    FormWindow& window_;
    QWidget* widget_;
};

// Marks a widget drawn on its holder's surface, as the windowless controls are: they stay
// above it (the form's background picture) and under every other control.
void MarkWindowless(QWidget& widget);

using ViewFactory = std::function<std::unique_ptr<ControlView>(Control& control, FormWindow& window)>;

// Which view shows which kind of control, by the kind's TypeName. A kind that no factory
// knows has no view: it is still in the model, and the form works without showing it.
class ViewRegistry {
public:
    void Add(std::string typeName, ViewFactory factory);
    bool Knows(std::string_view typeName) const;
    std::unique_ptr<ControlView> Create(Control& control, FormWindow& window) const;

private:
    std::unordered_map<std::string, ViewFactory> factories_;
};

// Text box, label, buttons, check and option boxes, lists and combo boxes, frame, picture
// and image, drive, folder and file lists, and the timer.
void AddStandardViews(ViewRegistry& registry);

// The bound-data control and the data grid.
void AddDataViews(ViewRegistry& registry);
// Tab strip, toolbar, progress bar, rich-text box, chart and document container.
void AddCommonViews(ViewRegistry& registry);

// Registers a view class V(T& control, FormWindow& window) for controls of kind T.
template <typename T, typename V>
void AddView(ViewRegistry& registry, std::string typeName) {
    registry.Add(std::move(typeName), [](Control& control, FormWindow& window) -> std::unique_ptr<ControlView> {
        auto* kind = dynamic_cast<T*>(&control);
        return kind ? std::make_unique<V>(*kind, window) : nullptr;
    });
}

}  // namespace ui::qt
