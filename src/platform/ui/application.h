#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/style.h"

namespace ui {

// Thrown by End to leave every handler at once. It is no std::exception, so error handlers of
// the windows do not take it for a run-time error; the backend catches it at the event loop.
struct ProgramEnd {};

class ApplicationObserver {
public:
    virtual ~ApplicationObserver() = default;
    virtual void FormLoaded(Form& /*form*/) {}
    virtual void FormUnloaded(Form& /*form*/) {}
    virtual void MousePointerChanged(int /*pointer*/) {}
    virtual void Beeped() {}
    virtual void HelpRequested(const std::string& /*helpFile*/, int /*context*/) {}
};

// The clipboard's text. The application starts with one of its own; the backend installs the
// system's.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void Clear() = 0;
};

// The old Screen object: cursor, size in twips, the active form.
class Display {
public:
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int pointer);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The backend sets the real screen's size; by default 1024 × 768 pixels.
    void SetSize(int width, int height);
    Form* ActiveForm() const { return activeForm_; }

private:
    friend class Application;
    friend class Form;

    int mousePointer_ = vbDefault;
    int width_ = 1024 * kTwipsPerPixel;
    int height_ = 768 * kTwipsPerPixel;
    Form* activeForm_ = nullptr;
};

// The program's application object. One exists at a time (the program's main or a test
// fixture creates it); App() reaches it.
//
// Windows opened through Window<T>() are single-instance: while one is loaded, every call
// gives that same instance, so an opener may set its caption and then Show it, and opening an
// open window shows it again. An unloaded instance is kept until ReleaseClosedWindows (its
// handler may still be running) and the next call builds a fresh one.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shown on message boxes without a title of their own.
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    // The program folder (the fs layer's), without a trailing backslash.
    std::string Path() const;
    const std::string& EXEName() const { return exeName_; }
    void SetEXEName(std::string name) { exeName_ = std::move(name); }
    int Major() const { return major_; }
    int Minor() const { return minor_; }
    int Revision() const { return revision_; }
    void SetVersion(int major, int minor, int revision);

    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(std::string file) { helpFile_ = std::move(file); }
    // Opens the help file at a topic (F1); nothing without a help file.
    void ShowHelp(int context);

    ui::Dialogs& Dialogs() const;
    // The dialogs are not owned; they must outlive their use.
    void SetDialogs(ui::Dialogs& dialogs) { dialogs_ = &dialogs; }
    ui::Display& Display() { return display_; }
    ClipboardService& Clipboard() const { return *clipboard_; }
    void SetClipboard(std::unique_ptr<ClipboardService> clipboard);

    void Beep();
    int BeepCount() const { return beeps_; }

    // Ends the program at once: every form is unloaded without its closing events (observers
    // hear FormUnloaded), and ProgramEnd is thrown.
    [[noreturn]] void End();
    bool HasEnded() const { return ended_; }

    // Runs while a modal form is shown, and returns when it is hidden or unloaded. The backend
    // installs a nested event loop; a test installs what the user does in the window.
    void SetModalLoop(std::function<void(Form&)> loop) { modalLoop_ = std::move(loop); }

    // The single instance of window T: the loaded one, or a new one (built with `args` and
    // loaded).
    template <typename T, typename... Args>
    T& Window(Args&&... args);
    // Loaded forms in the order they were loaded.
    const std::vector<Form*>& Forms() const { return forms_; }
    // Drops unloaded single-instance windows; the backend calls it between events.
    void ReleaseClosedWindows() { closed_.clear(); }

    void AddObserver(ApplicationObserver& observer);
    void RemoveObserver(ApplicationObserver& observer);

private:
    friend class Form;
    friend class ui::Display;
    friend Application& App();

    void FormLoaded(Form& form);
    void FormUnloaded(Form& form);
    void FormDestroyed(Form& form);
    void RunModal(Form& form);

    static Application* current_;
    template <typename Call>
    void NotifyObservers(Call call);

    std::string title_ = "Quorval";
    std::string exeName_;
    int major_ = 0;
    int minor_ = 0;
    int revision_ = 0;
    std::string helpFile_;
    ui::Dialogs* dialogs_ = nullptr;
    ui::Display display_;
    std::unique_ptr<ClipboardService> clipboard_;
    int beeps_ = 0;
    bool ended_ = false;
    std::function<void(Form&)> modalLoop_;
    std::unordered_map<std::type_index, std::unique_ptr<Form>> windows_;
    std::vector<std::unique_ptr<Form>> closed_;
    std::vector<Form*> forms_;
    std::vector<ApplicationObserver*> observers_;
};

// The current application; std::logic_error when there is none.
Application& App();
// Screen.MousePointer and the rest.
Display& Screen();
ClipboardService& Clipboard();

template <typename T, typename... Args>
T& Application::Window(Args&&... args) {
    auto& slot = windows_[std::type_index(typeid(T))];
    if (slot && slot->IsLoaded()) return static_cast<T&>(*slot);
    if (slot) closed_.push_back(std::move(slot));
    slot = std::make_unique<T>(std::forward<Args>(args)...);
    T& window = static_cast<T&>(*slot);
    window.Load();
    return window;
}

}  // namespace ui
