#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTranslator>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ui/application.h"
#include "platform/ui/qt/control_view.h"

namespace ui::qt {

class FormWindow;

// Shows the application's forms as real Qt windows: a window for each loaded form, the real
// message, input and file boxes, Brazilian Portuguese in Qt's own texts, dates and numbers,
// the system clipboard, the hourglass cursor, F1 help, modal forms on a nested event loop,
// and the end of the program when its last window closes.
//
// It needs a QApplication and the application object, and must go before either of them.
// Every user action reaches the model through Dispatch, which keeps errors and End from
// crossing Qt's event loop.
class Backend final : private ApplicationObserver {
public:
    using HelpViewer = std::function<void(const std::filesystem::path& helpFile, int context)>;

    explicit Backend(Application& app);
    ~Backend() override;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // The kinds of control the backend can show; new kinds are added here.
    ViewRegistry& Views() { return views_; }
    // The window of a loaded form; nullptr when it has none.
    FormWindow* WindowOf(const Form& form) const;

    // What F1 opens: by default the desktop's viewer for the help file.
    void SetHelpViewer(HelpViewer viewer) { helpViewer_ = std::move(viewer); }

    // Runs the model's reaction to a user action. A run-time error that its handlers left
    // untrapped is shown in the standard box ("Aviso: ...", "Rotina " + procedure) and the
    // program goes on; End closes every window and leaves the event loop.
    void Dispatch(const std::string& procedure, const std::function<void()>& action);
    // Runs the event loop until no window is shown or the program ends; the exit code.
    int Exec();

    // What the form's window shows: on a real display inside the window manager's frame as
    // the screen shows it; offscreen, or before the manager framed it, inside a drawn classic
    // frame of the form's outer size.
    QImage Screenshot(const Form& form) const;
    // Saves the screenshot as PNG (making the folder); false when it could not be written.
    bool SaveScreenshot(const Form& form, const std::filesystem::path& file) const;

    // Looks again once Qt is idle whether a window is left: a form may close outside any
    // user action (a timer, code that runs before the event loop).
    void CheckWhenIdle();
    // The screen's available area (without the desktop's panels), in pixels: the place of a
    // form's (0, 0) and the room its windows stay in.
    QRect AvailableArea() const;
    // Where the next window left to the desktop's placement goes inside that area: one step
    // down and right of the last, as the old desktop cascaded them.
    QPoint NextCascadePlace();
    // The activation of a window that the backend asked for, as opposed to the user.
    void RequestActivation(FormWindow& window);
    bool TakeActivation(FormWindow& window);

private:
    void FormLoaded(Form& form) override;
    void FormUnloaded(Form& form) override;
    void MousePointerChanged(int pointer) override;
    void Beeped() override;
    void HelpRequested(const std::string& helpFile, int context) override;

    // Brazilian Portuguese for Qt's own dates, numbers and texts, whatever LANG says.
    void UseProgramLocale();
    void RunModal(Form& form);
    void ProgramEnded();
    void AfterEvent();
    // Windows whose forms went away without being unloaded.
    void DropOrphans();
    bool AnyWindowShown() const;
    void ShowError(const std::string& description, const std::string& procedure);

    struct LaterDelete {
        void operator()(FormWindow* window) const;
    };

    Application& app_;
    ViewRegistry views_;
    std::unordered_map<const Form*, std::unique_ptr<FormWindow, LaterDelete>> windows_;
    HelpViewer helpViewer_;
    int depth_ = 0;
    // Ends the read transactions of the events before the program waits for the user.
    QMetaObject::Connection endReadsWhenIdle_;
    int modalDepth_ = 0;
    bool running_ = false;
    bool overrideCursor_ = false;
    QObject idleChecks_;
    QPointer<FormWindow> pendingActivation_;
    QElapsedTimer activationAge_;
    int cascaded_ = 0;
    // Qt's own texts (file dialog, the text boxes' menu) in the program's language.
    std::unique_ptr<QTranslator> missingQtTexts_;
    QTranslator qtTexts_;
};

// Gives every window of the program the icon that it carries in its resources under `id`
// (":/icons/<id>-<size>.png", from cmake's quorval_window_icon), and names its desktop entry
// `id`; false when the resources hold no such icon.
bool UseProgramIcon(const QString& id);

// Starts the windows with `form` shown, and returns when its last window closes or the
// program ends. Creates the QApplication when there is none.
int Run(Application& app, Form& form);
// The same, with `start` doing what the program does first (showing its main window).
int Run(Application& app, const std::function<void()>& start);

}  // namespace ui::qt
