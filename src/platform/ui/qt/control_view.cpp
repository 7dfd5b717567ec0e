/*
 * The shared part of every control's Qt view. WidgetView puts the control's widget under the
 * window's holder for that control, applies the properties that all widgets share on each Update,
 * and then passes every property on to the subclass's UpdateOwn. UpdateAll replays all properties
 * in a fixed order. ViewRegistry maps a control's type name to the factory that builds its view.
 * Windowless widgets carry a dynamic property and stay stacked under the siblings that have
 * windows of their own.
 */
#include "platform/ui/qt/control_view.h"

#include <QApplication>
#include <QPalette>

#include <array>

#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_window.h"

namespace ui::qt {

void ControlView::UpdateAll() {
    // The container first: moving a widget to another parent hides it until it is shown again.
    // The look before the contents: a font set after a list's thousands of entries measures
    // them all again.
    static constexpr std::array kProperties = {
        Property::Container, Property::Geometry,  Property::Style, Property::Font,    Property::Colors,
        Property::Caption,   Property::Text,      Property::List,  Property::Items,   Property::Rows,
        Property::ListIndex, Property::Selection, Property::Value, Property::Enabled, Property::ToolTipText,
        Property::Picture,   Property::Folder,    Property::Timer, Property::Visible,
    };
    // Each property goes through Update, so both the common part and UpdateOwn see it; Visible
    // comes last in the list.
    for (const Property property : kProperties) Update(property);
}

WidgetView::WidgetView(VisualControl& control, FormWindow& window, std::unique_ptr<QWidget> widget)
    : ControlView(control), visual_(control), window_(window), widget_(widget.release()) {
    widget_->setParent(window_.HolderFor(control));
    widget_->setObjectName(ToQString(control.Name()));
}

namespace {

constexpr const char* kWindowless = "quorvalWindowless";

}  // namespace

void MarkWindowless(QWidget& widget) { widget.setProperty(kWindowless, true); }

void WidgetView::Update(Property property) {
    switch (property) {
    case Property::Container: ShowContainer(); break;
    case Property::Geometry: ShowGeometry(); break;
    case Property::Visible: widget_->setVisible(visual_.Visible()); break;
    case Property::Enabled: widget_->setEnabled(visual_.Enabled()); break;
    case Property::Font: widget_->setFont(ToQFont(visual_.Font())); break;
    case Property::Colors: ShowColors(); break;
    case Property::ToolTipText: widget_->setToolTip(ToQString(visual_.ToolTipText())); break;
    default: break;
    }
    // Runs for every property, the common ones included, so a subclass can add to what the common
    // part has already set.
    UpdateOwn(property);
}

void WidgetView::Dispatch(std::string_view event, const std::function<void()>& action) const {
    // The procedure name is the control's name, an underscore and the event: "Text1" and "Change"
    // give "Text1_Change".
    window_.Dispatch(visual_.Name() + "_" + std::string(event), action);
}

void WidgetView::ShowContainer() {
    QWidget* holder = window_.HolderFor(visual_);
    // Only on a real change of parent, because setParent hides the widget: its geometry and
    // visibility then have to be shown again.
    if (widget_->parentWidget() != holder) {
        widget_->setParent(holder);
        ShowGeometry();
        widget_->setVisible(visual_.Visible());
    }
    if (Windowless()) StackUnderWindowed();
}

// Under the lowest sibling that has a window of its own; the windowless ones keep their order.
void WidgetView::StackUnderWindowed() {
    MarkWindowless(*widget_);
    for (QObject* sibling : widget_->parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(sibling);
        // Stops at the first unmarked widget sibling; when there is none, the stacking order stays
        // as it is.
        if (other && other != widget_ && !other->property(kWindowless).toBool()) {
            widget_->stackUnder(other);
            return;
        }
    }
}

void WidgetView::ShowGeometry() {
    const QPoint origin = window_.OriginFor(visual_);
    widget_->setGeometry(origin.x() + Pixels(visual_.Left()), origin.y() + Pixels(visual_.Top()),
                         Pixels(visual_.Width()), Pixels(visual_.Height()));
}

void WidgetView::ShowColors() {
    QPalette palette = QApplication::palette(widget_);
    const Color back = visual_.BackColor();
    const Color fore = visual_.ForeColor();
    // Here only the Base and Text roles change, and only for colours that are not system colours;
    // every other view paints its window and button roles and fills its background.
    if (KeepsDefaultColors()) {
        if (!IsSystemColor(back)) palette.setColor(QPalette::Base, ToQColor(back));
        if (!IsSystemColor(fore)) palette.setColor(QPalette::Text, ToQColor(fore));
    } else {
        palette.setColor(QPalette::Window, ToQColor(back));
        palette.setColor(QPalette::Button, ToQColor(back));
        palette.setColor(QPalette::WindowText, ToQColor(fore));
        palette.setColor(QPalette::ButtonText, ToQColor(fore));
        widget_->setAutoFillBackground(true);
    }
    widget_->setPalette(palette);
}

void ViewRegistry::Add(std::string typeName, ViewFactory factory) {
    // A second Add under the same name replaces the earlier factory.
    factories_[std::move(typeName)] = std::move(factory);
}

bool ViewRegistry::Knows(std::string_view typeName) const { return factories_.contains(std::string(typeName)); }

std::unique_ptr<ControlView> ViewRegistry::Create(Control& control, FormWindow& window) const {
    const auto found = factories_.find(std::string(control.TypeName()));
    // A type with no registered factory gets no view at all: nullptr, not an error.
    if (found == factories_.end()) return nullptr;
    return found->second(control, window);
}

}  // namespace ui::qt
