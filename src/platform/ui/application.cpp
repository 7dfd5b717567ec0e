/*
 * Holds the single application object that App reaches, with its settings, screen, clipboard and
 * list of loaded forms, and passes events on to observers. Forms report being loaded, unloaded and
 * destroyed through private hooks. These hooks keep forms_ and the active form up to date and
 * notify observers.
 */
#include "platform/ui/application.h"

#include <algorithm>
#include <stdexcept>

#include "platform/fs/paths.h"

namespace ui {

namespace {

// The clipboard the application starts with, holding its text in memory until SetClipboard
// replaces it.
class MemoryClipboard final : public ClipboardService {
public:
    std::string GetText() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }
    void Clear() override { text_.clear(); }

private:
    std::string text_;
};

}  // namespace

Application* Application::current_ = nullptr;

Application::Application() : clipboard_(std::make_unique<MemoryClipboard>()) {
    // A second object would take over current_, leaving App pointing at whichever object was built
    // last.
    if (current_) throw std::logic_error("Only one application object may exist at a time");
    current_ = this;
}

Application::~Application() {
    // Windows still open go first, while App() still answers their destructors.
    windows_.clear();
    // Unloaded instances kept for ReleaseClosedWindows are destroyed too. current_ is cleared only
    // after both lists are empty.
    closed_.clear();
    current_ = nullptr;
}

std::string Application::Path() const { return fs::AppPath(); }

void Application::SetVersion(int major, int minor, int revision) {
    major_ = major;
    minor_ = minor;
    revision_ = revision;
}

void Application::ShowHelp(int context) {
    if (helpFile_.empty()) return;
    NotifyObservers([&](ApplicationObserver& observer) { observer.HelpRequested(helpFile_, context); });
}

ui::Dialogs& Application::Dialogs() const {
    if (!dialogs_) throw std::logic_error("No dialogs were installed in the application");
    return *dialogs_;
}

void Application::SetClipboard(std::unique_ptr<ClipboardService> clipboard) { clipboard_ = std::move(clipboard); }

void Application::Beep() {
    ++beeps_;
    NotifyObservers([](ApplicationObserver& observer) { observer.Beeped(); });
}

void Application::End() {
    ended_ = true;
    // The loop runs over a copy, since FormUnloaded erases each form from forms_ while the loop is
    // running.
    const auto forms = forms_;
    for (Form* form : forms) {
        form->Close();
        FormUnloaded(*form);
    }
    throw ProgramEnd{};
}

void Application::AddObserver(ApplicationObserver& observer) { observers_.push_back(&observer); }

void Application::RemoveObserver(ApplicationObserver& observer) { std::erase(observers_, &observer); }

void Application::FormLoaded(Form& form) {
    forms_.push_back(&form);
    NotifyObservers([&](ApplicationObserver& observer) { observer.FormLoaded(form); });
}

void Application::FormUnloaded(Form& form) {
    std::erase(forms_, &form);
    NotifyObservers([&](ApplicationObserver& observer) { observer.FormUnloaded(form); });
}

void Application::FormDestroyed(Form& form) {
    std::erase(forms_, &form);
    // A destroyed form gets no FormUnloaded notice. Only the active-form pointer is cleared, so
    // Screen().ActiveForm() does not return a destroyed form.
    if (display_.activeForm_ == &form) display_.activeForm_ = nullptr;
}

void Application::RunModal(Form& form) {
    // With no loop installed nothing could hide the form, so the modal show is refused, naming the
    // form.
    if (!modalLoop_) throw std::logic_error("A modal window was shown with nothing to run it: " + form.Name());
    modalLoop_(form);
}

template <typename Call>
void Application::NotifyObservers(Call call) {
    // The loop runs over a copy, so an observer may add or remove observers during its own call
    // without upsetting the loop.
    const auto observers = observers_;
    for (ApplicationObserver* observer : observers) call(*observer);
}

void Display::SetMousePointer(int pointer) {
    // Setting the pointer it already has sends no MousePointerChanged.
    if (mousePointer_ == pointer) return;
    mousePointer_ = pointer;
    App().NotifyObservers([&](ApplicationObserver& observer) { observer.MousePointerChanged(pointer); });
}

void Display::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

Application& App() {
    if (!Application::current_) throw std::logic_error("No application object exists");
    return *Application::current_;
}

Display& Screen() { return App().Display(); }

ClipboardService& Clipboard() { return App().Clipboard(); }

}  // namespace ui
