#include "platform/ui/qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "platform/ui/application.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/key_mapping.h"
#include "platform/ui/qt/menu_bar.h"
#include "platform/ui/qt/view_support.h"

namespace ui::qt {

namespace {

int MouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Whether a press on the widget puts the caret where it lands: an edit line, or the page of
// a multi-line box.
bool PlacesCaret(const QObject& widget) {
    if (qobject_cast<const QLineEdit*>(&widget)) return true;
    const QObject* owner = widget.parent();
    return qobject_cast<const QPlainTextEdit*>(owner) || qobject_cast<const QTextEdit*>(owner);
}

WindowState StateOf(Qt::WindowStates states) {
    if (states & Qt::WindowMinimized) return WindowState::Minimized;
    if (states & Qt::WindowMaximized) return WindowState::Maximized;
    return WindowState::Normal;
}

}  // namespace

FrameMetrics FrameOf(const Form& form) {
    const bool captionBar = !form.Caption().empty() || form.ControlBox() || form.MinButton() || form.MaxButton();
    switch (form.BorderStyle()) {
    case BorderStyle::None: return {0, 0};
    case BorderStyle::Sizable: return {4, captionBar ? 19 : 0};
    default: return {3, captionBar ? 19 : 0};
    }
}

FormWindow::FormWindow(Backend& backend, Form& form)
    : backend_(backend), form_(form), loadedLeft_(form.Left()), loadedTop_(form.Top()) {
    setObjectName(ToQString(form.Name()));
    // A click on a label or the form's surface leaves the focus where it is; keys reach the
    // window itself while no control holds the focus.
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    layout->addWidget(client_);
    background_ = new QLabel(client_);
    background_->setObjectName(QStringLiteral("picture"));
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);
    MarkWindowless(*background_);
    menus_ = std::make_unique<MenuBarView>(*this);
    if (QMenuBar* bar = menus_->Bar()) layout->setMenuBar(bar);
    CreateViews(false);
    {
        const Applying applying(applying_);
        setWindowTitle(ToQString(form.Caption()));
        ShowStyle();
        ShowColors();
        ShowPicture();
        setEnabled(form.Enabled());
        ShowGeometry();
    }
    form_.AddObserver(*this);
    if (form_.Visible()) ShowVisible();
}

FormWindow::~FormWindow() {
    if (attached_) form_.RemoveObserver(*this);
    // The widgets outlive their views by a moment, as children of the window.
    for (const auto& [widget, view] : inputOf_) const_cast<QObject*>(widget)->removeEventFilter(this);
    views_.clear();
}

void FormWindow::Detach(bool formAlive) {
    if (!attached_) return;
    if (formAlive) form_.RemoveObserver(*this);
    attached_ = false;
    if (modalLoop_) modalLoop_->quit();
    hide();
}

QWidget* FormWindow::HolderFor(const VisualControl& control) const {
    if (const ContainerControl* container = control.Container()) {
        if (auto* view = dynamic_cast<WidgetView*>(ViewOf(*container))) return view->ContentWidget();
    }
    return client_;
}

QPoint FormWindow::OriginFor(const VisualControl& control) const {
    if (const ContainerControl* container = control.Container()) {
        if (auto* view = dynamic_cast<WidgetView*>(ViewOf(*container))) return view->ContentOrigin();
    }
    return {};
}

ControlView* FormWindow::ViewOf(const Control& control) const {
    const auto found = viewOf_.find(&control);
    return found == viewOf_.end() ? nullptr : found->second;
}

void FormWindow::Dispatch(const std::string& procedure, const std::function<void()>& action) {
    if (!attached_) return;
    backend_.Dispatch(procedure, action);
}

void FormWindow::Watch(WidgetView& view) {
    for (QWidget* widget : view.InputWidgets()) {
        if (!widget || inputOf_.contains(widget)) continue;
        inputOf_[widget] = &view;
        widget->installEventFilter(this);
    }
}

// The views of the controls that have none yet. Those without a widget (timers) work from the
// load on. The widgets come when the window first shows, built from what the form's code left
// in the controls, and only for controls whose containers show: a frame or tab page hidden
// until the user asks for it gets its controls then. A window costs what it shows.
void FormWindow::CreateViews(bool withWidgets) {
    std::vector<ControlView*> created;
    // Every view first, so that each container has its widget before the controls it holds
    // are placed in it.
    for (Control* control : form_.Controls()) {
        if (dynamic_cast<Menu*>(control) || viewOf_.contains(control)) continue;
        if (dynamic_cast<VisualControl*>(control) && !(withWidgets && ContainersShown(*control))) continue;
        auto view = backend_.Views().Create(*control, *this);
        if (!view) continue;
        viewOf_[control] = view.get();
        created.push_back(view.get());
        views_.push_back(std::move(view));
    }
    for (ControlView* view : created) {
        if (auto* widgetView = dynamic_cast<WidgetView*>(view)) Watch(*widgetView);
        view->UpdateAll();
    }
}

void FormWindow::CreateWidgets() {
    if (widgetsCreated_) return;
    widgetsCreated_ = true;
    CreateViews(true);
}

bool FormWindow::ContainersShown(const Control& control) const {
    const auto* visual = dynamic_cast<const VisualControl*>(&control);
    if (!visual) return true;
    for (const ContainerControl* container = visual->Container(); container; container = container->Container())
        if (!container->Visible()) return false;
    return true;
}

ControlView* FormWindow::EnsureView(Control& control) {
    if (ControlView* view = ViewOf(control)) return view;
    auto view = backend_.Views().Create(control, *this);
    if (!view) return nullptr;
    ControlView* created = view.get();
    viewOf_[&control] = created;
    views_.push_back(std::move(view));
    if (auto* widgetView = dynamic_cast<WidgetView*>(created)) Watch(*widgetView);
    created->UpdateAll();
    return created;
}

QSize FormWindow::ClientSize() const {
    const FrameMetrics frame = FrameOf(form_);
    return {std::max(0, Pixels(form_.Width()) - 2 * frame.border),
            std::max(0, Pixels(form_.Height()) - frame.caption - 2 * frame.border)};
}

void FormWindow::ShowGeometry() {
    const Applying applying(applying_);
    const QSize size = ClientSize();
    if (form_.BorderStyle() == BorderStyle::Sizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (form_.WindowState() == WindowState::Normal) resize(size);
    } else {
        setFixedSize(size);
    }
    if (positioned_) move(ScreenPlace(form_.Left(), form_.Top()));
}

QPoint FormWindow::ScreenPlace(int left, int top) const {
    return backend_.AvailableArea().topLeft() + QPoint(Pixels(left), Pixels(top));
}

QPoint FormWindow::FormPlace(const QPoint& screenPlace) const {
    const QPoint place = screenPlace - backend_.AvailableArea().topLeft();
    return {Twips(place.x()), Twips(place.y())};
}

// The first showing places the window where the form's code put it, or, when the code left it
// to the desktop, one cascade step from the last such window; always whole inside the screen's
// available area. The window is placed even when no window manager would place it. A place
// given before the form loaded (a main window that centres itself as it initialises) is the
// code's too: only a form still at (0, 0) since it loaded is left to the desktop.
void FormWindow::PlaceFirstTime() {
    const bool leftToDesktop = form_.StartUpPosition() == StartUpPosition::WindowsDefault &&
                               form_.Left() == loadedLeft_ && form_.Top() == loadedTop_ && loadedLeft_ == 0 &&
                               loadedTop_ == 0;
    const QPoint wanted = leftToDesktop ? backend_.NextCascadePlace() : ScreenPlace(form_.Left(), form_.Top());
    const QRect area = backend_.AvailableArea();
    const QSize outer(Pixels(form_.Width()), Pixels(form_.Height()));
    const QPoint place(std::max(area.left(), std::min(wanted.x(), area.right() + 1 - outer.width())),
                       std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - outer.height())));
    positioned_ = true;
    move(place);
    // The form reads where its window really is.
    if (place != ScreenPlace(form_.Left(), form_.Top())) {
        const QPoint formPlace = FormPlace(place);
        form_.Move(formPlace.x(), formPlace.y());
    }
}

void FormWindow::ShowVisible() {
    if (form_.Visible()) {
        CreateWidgets();
        {
            const Applying applying(applying_);
            ShowGeometry();
            if (!positioned_) PlaceFirstTime();
            ShowWindowState();
            show();
            raise();
        }
        SyncFocus();
        backend_.RequestActivation(*this);
    } else {
        const Applying applying(applying_);
        hide();
        setWindowModality(Qt::NonModal);
        if (modalLoop_) modalLoop_->quit();
        backend_.CheckWhenIdle();
    }
}

void FormWindow::ShowModal() {
    CreateWidgets();
    const Applying applying(applying_);
    hide();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
}

void FormWindow::ShowStyle() {
    Qt::WindowFlags flags = Qt::Window;
    if (form_.BorderStyle() == BorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form_.ControlBox()) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            const bool dialog = form_.BorderStyle() == BorderStyle::FixedDialog;
            if (form_.MinButton() && !dialog) flags |= Qt::WindowMinimizeButtonHint;
            if (form_.MaxButton() && !dialog) flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (windowFlags() != flags) {
        const bool shown = isVisible();
        setWindowFlags(flags);
        if (shown) show();
    }
    ShowGeometry();
}

void FormWindow::ShowWindowState() {
    Qt::WindowStates states = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (form_.WindowState() == WindowState::Minimized) states |= Qt::WindowMinimized;
    if (form_.WindowState() == WindowState::Maximized) states |= Qt::WindowMaximized;
    if (states != windowState()) setWindowState(states);
}

void FormWindow::ShowColors() {
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ToQColor(form_.BackColor()));
    client_->setPalette(palette);
}

void FormWindow::ShowPicture() {
    const Picture& picture = form_.Picture();
    const QPixmap pixmap = PixmapOf(picture);
    background_->setPixmap(pixmap);
    background_->resize(pixmap.size());
    background_->setVisible(!pixmap.isNull());
    background_->lower();
}

void FormWindow::SyncFocus() {
    if (!attached_ || !form_.Visible()) return;
    QWidget* target = nullptr;
    if (VisualControl* control = form_.ActiveControl()) {
        if (auto* view = dynamic_cast<WidgetView*>(ViewOf(*control))) target = view->Widget();
    }
    if (target && target->focusPolicy() != Qt::NoFocus) {
        const QWidget* effective = target->focusProxy() ? target->focusProxy() : target;
        if (focusWidget() != effective) target->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
}

void FormWindow::FormChanged(Form& /*form*/, Property property) {
    const Applying applying(applying_);
    switch (property) {
    case Property::Caption: setWindowTitle(ToQString(form_.Caption())); break;
    case Property::Geometry: ShowGeometry(); break;
    case Property::Visible: ShowVisible(); break;
    case Property::Enabled: setEnabled(form_.Enabled()); break;
    case Property::Style: ShowStyle(); break;
    case Property::WindowState: ShowWindowState(); break;
    case Property::Colors: ShowColors(); break;
    case Property::Picture: ShowPicture(); break;
    default: break;
    }
}

void FormWindow::ControlChanged(Control& control, Property property) {
    if (auto* menu = dynamic_cast<Menu*>(&control)) {
        menus_->Update(*menu, property);
        return;
    }
    if (property == Property::Selection && &control == focusingByMouse_) selectedOnFocus_ = true;
    // A widget not made yet reads the control whole when it is.
    const bool visual = dynamic_cast<VisualControl*>(&control) != nullptr;
    if (visual && (!widgetsCreated_ || (!viewOf_.contains(&control) && !ContainersShown(control)))) return;
    if (ControlView* view = EnsureView(control)) view->Update(property);
    // A container that shows brings the controls it holds.
    if ((property == Property::Visible || property == Property::Container) && dynamic_cast<ContainerControl*>(&control))
        CreateViews(true);
}

void FormWindow::FocusChanged(Form& /*form*/, VisualControl* /*control*/) { SyncFocus(); }

void FormWindow::BroughtForward(Form& /*form*/) {
    if (isVisible()) backend_.RequestActivation(*this);
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && attached_ && !applying_ && form_.Visible() &&
        !backend_.TakeActivation(*this) && Screen().ActiveForm() != &form_) {
        Dispatch("Form_Activate", [this] { form_.UserActivate(); });
    }
    return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Dispatch("Form_QueryUnload", [this] { form_.UserClose(); });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (applying_ || !attached_ || !isVisible() || form_.WindowState() == WindowState::Minimized) return;
    const FrameMetrics frame = FrameOf(form_);
    const int width = size().width() + 2 * frame.border;
    const int height = size().height() + frame.caption + 2 * frame.border;
    if (width == Pixels(form_.Width()) && height == Pixels(form_.Height())) return;
    Dispatch("Form_Resize", [this, width, height] { form_.UserResize(Twips(width), Twips(height)); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (applying_ || !attached_ || !isVisible()) return;
    if (pos() == ScreenPlace(form_.Left(), form_.Top())) return;
    const QPoint place = FormPlace(pos());
    Dispatch("Form_Move", [this, place] { form_.Move(place.x(), place.y()); });
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || applying_ || !attached_) return;
    const WindowState state = StateOf(windowState());
    if (state == form_.WindowState()) return;
    Dispatch("Form_Resize", [this, state] { form_.SetWindowState(state); });
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(nullptr, *event)) QWidget::keyPressEvent(event);
}

bool FormWindow::focusNextPrevChild(bool /*next*/) { return false; }

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto found = inputOf_.find(watched);
    if (found == inputOf_.end() || !attached_) return QWidget::eventFilter(watched, event);
    WidgetView& view = *found->second;
    switch (event->type()) {
    case QEvent::KeyPress:
        // A key that a widget forwards to an inner one is seen once, where the focus is.
        if (watched != QApplication::focusWidget()) return false;
        return HandleKey(&view, static_cast<QKeyEvent&>(*event));
    case QEvent::InputMethod: return HandleInputMethod(watched, static_cast<QInputMethodEvent&>(*event));
    case QEvent::KeyRelease: {
        const auto code = KeyCode(static_cast<QKeyEvent*>(event)->key());
        return !code || !view.PassesKey(*code, ShiftMask(static_cast<QKeyEvent*>(event)->modifiers()));
    }
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The focus follows the model: a move that Qt made on its own is undone.
        if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason && form_.ActiveControl() != &view.Visual())
            QTimer::singleShot(0, this, [this] { SyncFocus(); });
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return HandleMouse(view, watched, *event);
    // The wheel would choose another entry of a combo box behind the model's back; the old
    // boxes did not take it.
    case QEvent::Wheel: return qobject_cast<QComboBox*>(watched) != nullptr;
    default: return false;
    }
}

bool FormWindow::HandleKey(WidgetView* view, QKeyEvent& event) {
    if (!attached_) return true;
    const std::string procedure = (view ? view->Visual().Name() : std::string("Form")) + "_KeyPress";
    if (TypesCharacter(event)) {
        const std::string text = ToUtf8(event.text());
        Dispatch(procedure, [this, text] { form_.TypeText(text); });
        return true;
    }
    const auto code = KeyCode(event.key());
    if (!code) return false;
    const int shift = ShiftMask(event.modifiers());
    const bool passes = view && view->PassesKey(*code, shift) && !IsMenuShortcut(*code, shift);
    Dispatch(procedure, [this, code, shift] { form_.PressKey(*code, shift); });
    if (attached_ && view) view->AfterKey(*code, shift);
    return !(attached_ && passes);
}

bool FormWindow::HandleInputMethod(QObject* watched, QInputMethodEvent& event) {
    const QString committed = event.commitString();
    if (committed.isEmpty()) return false;
    // Accents composed by the input method are typed like any key, through KeyPress; the
    // widget gets the rest of the event without the text.
    const std::string text = ToUtf8(committed);
    Dispatch(form_.ActiveControl() ? form_.ActiveControl()->Name() + "_KeyPress" : "Form_KeyPress",
             [this, text] { form_.TypeText(text); });
    QInputMethodEvent rest(event.preeditString(), event.attributes());
    QCoreApplication::sendEvent(watched, &rest);
    return true;
}

bool FormWindow::IsMenuShortcut(int keyCode, int shift) const {
    return std::ranges::any_of(form_.Controls(), [&](const Control* control) {
        const auto* menu = dynamic_cast<const Menu*>(control);
        return menu && menu->ShortcutKey().Matches(keyCode, shift) && menu->Available();
    });
}

bool FormWindow::HandleMouse(WidgetView& view, QObject* watched, QEvent& event) {
    auto& mouse = static_cast<QMouseEvent&>(event);
    VisualControl& control = view.Visual();
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(view.Widget(), mouse.position().toPoint());
    const int button = MouseButton(mouse.button());
    const int shift = ShiftMask(mouse.modifiers());
    const auto x = static_cast<float>(Twips(at.x()));
    const auto y = static_cast<float>(Twips(at.y()));
    const std::string name = control.Name();
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        bool refused = false;
        selectedOnFocus_ = false;
        if (control.CanTakeFocus() && !control.HasFocus()) {
            focusingByMouse_ = &control;
            Dispatch(name + "_GotFocus", [&] { refused = !form_.UserFocus(control); });
            focusingByMouse_ = nullptr;
        }
        if (refused || !attached_) {
            // Validate kept the focus where it was: the press goes nowhere.
            refusedPress_ = &control;
            SyncFocus();
            return true;
        }
        refusedPress_ = nullptr;
        Dispatch(name + "_MouseDown", [&] { control.UserMouseDown(button, shift, x, y); });
        // The code selected text as the focus arrived (the whole amount, to be typed over):
        // the click that brought the focus must not put the caret in its place.
        return std::exchange(selectedOnFocus_, false) && PlacesCaret(*watched);
    }
    case QEvent::MouseButtonRelease:
        if (std::exchange(refusedPress_, nullptr) == &control) return true;
        Dispatch(name + "_MouseUp", [&] { control.UserMouseUp(button, shift, x, y); });
        if (attached_ && button == 1 && view.ClicksOnMouseRelease() && view.Widget()->rect().contains(at))
            Dispatch(name + "_Click", [&] { control.UserClick(); });
        if (attached_) view.AfterMouseRelease();
        return false;
    default:
        Dispatch(name + "_DblClick", [&] { control.UserDblClick(); });
        if (attached_) view.AfterDoubleClick();
        return false;
    }
}

}  // namespace ui::qt
