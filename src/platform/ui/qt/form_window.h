#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/qt/control_view.h"

class QEventLoop;
class QInputMethodEvent;
class QLabel;

namespace ui::qt {

class Backend;
class MenuBarView;

// The outer frame of a window in pixels: border width and caption height, as the classic
// desktop drew them for the form's border style.
struct FrameMetrics {
    int border = 0;
    int caption = 0;
};
FrameMetrics FrameOf(const Form& form);

// The real window of one loaded form: the menu bar, and the controls at their places in the
// client area below it. It mirrors every change of the form and hands the user's actions to
// the form as its events.
class FormWindow final : public QWidget, private FormObserver {
public:
    FormWindow(Backend& backend, Form& form);
    ~FormWindow() override;

    Form& Model() const { return form_; }
    bool Attached() const { return attached_; }
    // Stops mirroring the form and answering the user, for a form that was unloaded
    // (formAlive) or destroyed.
    void Detach(bool formAlive);

    // The widget that holds a control (its container's, or the client area) and where the
    // control's (0, 0) lies in it.
    QWidget* HolderFor(const VisualControl& control) const;
    QPoint OriginFor(const VisualControl& control) const;
    // The view of a control; nullptr for kinds without one.
    ControlView* ViewOf(const Control& control) const;
    QWidget* ClientArea() const { return client_; }

    // Runs the model's reaction to a user action, as the event procedure `procedure`.
    void Dispatch(const std::string& procedure, const std::function<void()>& action);
    // Routes the keys and mouse events of the view's input widgets to the model.
    void Watch(WidgetView& view);

    // Shows the window again as application-modal, for a form shown with vbModal.
    void ShowModal();
    // Ends a modal run of this window when the form is hidden or unloaded.
    void SetModalLoop(QEventLoop* loop) { modalLoop_ = loop; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab is the model's: Qt's own focus chain never moves the focus.
    bool focusNextPrevChild(bool next) override;

private:
    void FormChanged(Form& form, Property property) override;
    void ControlChanged(Control& control, Property property) override;
    void FocusChanged(Form& form, VisualControl* control) override;
    void BroughtForward(Form& form) override;

    void CreateViews(bool withWidgets);
    // The controls' widgets, once: when the window first shows.
    void CreateWidgets();
    // Whether every container that holds the control is visible (the model's own flags).
    bool ContainersShown(const Control& control) const;
    ControlView* EnsureView(Control& control);
    void ShowGeometry();
    void PlaceFirstTime();
    // The pixel place on the screen of a place of the form, and back.
    QPoint ScreenPlace(int left, int top) const;
    QPoint FormPlace(const QPoint& screenPlace) const;
    void ShowVisible();
    void ShowStyle();
    void ShowWindowState();
    void ShowColors();
    void ShowPicture();
    void SyncFocus();
    QSize ClientSize() const;
    bool HandleKey(WidgetView* view, QKeyEvent& event);
    bool HandleInputMethod(QObject* watched, QInputMethodEvent& event);
    // Whether the key chooses one of the form's menu items, which then has it alone.
    bool IsMenuShortcut(int keyCode, int shift) const;
    bool HandleMouse(WidgetView& view, QObject* watched, QEvent& event);

    Backend& backend_;
    Form& form_;
    bool attached_ = true;
    // Set while the window applies the model, so its own moves do not come back as the user's.
    bool applying_ = false;
    bool positioned_ = false;
    // Where the form was when it was loaded, before its code could move it (twips).
    int loadedLeft_ = 0;
    int loadedTop_ = 0;
    QWidget* client_ = nullptr;
    // The form's background picture, under every control at the client area's top left.
    QLabel* background_ = nullptr;
    std::unique_ptr<MenuBarView> menus_;
    bool widgetsCreated_ = false;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::unordered_map<const Control*, ControlView*> viewOf_;
    std::unordered_map<const QObject*, WidgetView*> inputOf_;
    QEventLoop* modalLoop_ = nullptr;
    // The control whose mouse press Validate refused: its release is no click either.
    const Control* refusedPress_ = nullptr;
    // While a click brings the focus to this control: whether its code chose a selection.
    const Control* focusingByMouse_ = nullptr;
    bool selectedOnFocus_ = false;
};

}  // namespace ui::qt
