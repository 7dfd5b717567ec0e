/*
 * Connects the platform's Application model to Qt. The Backend keeps one FormWindow per loaded
 * form, observes the application for loads, unloads, pointer, beep and help requests, and runs
 * every handler through Dispatch. Dispatch tracks nesting, turns ProgramEnd into shutdown and
 * other exceptions into an error box, and after the outermost event releases closed windows and
 * quits once no form is visible. A modal form runs a nested QEventLoop with the depth reset to
 * zero. Run creates the QApplication if needed, builds the Backend and the screenshot helper, and
 * dispatches the start routine as "Main" before Exec.
 */
#include "platform/ui/qt/backend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <string_view>
#include <unordered_map>

#include "platform/db/read_batch.h"
#include "platform/fs/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/qt_dialogs.h"
#include "platform/ui/qt/screenshot.h"
#include "platform/vb/text.h"

namespace ui::qt {

namespace {

// Reaches the Qt clipboard only while a QGuiApplication exists; without one, reads give "" and
// writes do nothing.
class SystemClipboard final : public ClipboardService {
public:
    std::string GetText() const override {
        return QGuiApplication::instance() ? ToUtf8(QGuiApplication::clipboard()->text()) : std::string();
    }
    void SetText(const std::string& text) override {
        if (QGuiApplication::instance()) QGuiApplication::clipboard()->setText(ToQString(text));
    }
    void Clear() override {
        if (QGuiApplication::instance()) QGuiApplication::clipboard()->clear();
    }
};

// The flat grey desktop of the old windows, whatever the host's theme.
void ApplyClassicLook() {
    // Without a "Windows" style in Qt, the current style stays; the palette and font are set
    // either way.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(style);
    QPalette palette;
    const auto system = [](int index) { return ToQColor(0x80000000U | static_cast<Color>(index)); };
    palette.setColor(QPalette::Window, system(15));
    palette.setColor(QPalette::WindowText, system(18));
    palette.setColor(QPalette::Button, system(15));
    palette.setColor(QPalette::ButtonText, system(18));
    palette.setColor(QPalette::Base, system(5));
    palette.setColor(QPalette::AlternateBase, system(15));
    palette.setColor(QPalette::Text, system(8));
    palette.setColor(QPalette::Highlight, system(13));
    palette.setColor(QPalette::HighlightedText, system(14));
    palette.setColor(QPalette::Light, system(20));
    palette.setColor(QPalette::Midlight, system(22));
    palette.setColor(QPalette::Mid, system(16));
    palette.setColor(QPalette::Dark, system(16));
    palette.setColor(QPalette::Shadow, system(21));
    palette.setColor(QPalette::ToolTipBase, system(24));
    palette.setColor(QPalette::ToolTipText, system(23));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, system(17));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, system(17));
    palette.setColor(QPalette::Disabled, QPalette::Text, system(17));
    palette.setColor(QPalette::Disabled, QPalette::Base, system(15));
    QApplication::setPalette(palette);
    QApplication::setFont(ToQFont(Font{}));
}

// The help context is ignored: the file goes to the desktop's default viewer as a local file URL.
void OpenWithDesktop(const std::filesystem::path& helpFile, int /*context*/) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(helpFile.string())));
}

// Saves a picture of a named window and ends the program, when the environment asks for it
// (scripts/screenshot): QUORVAL_SCREENSHOT_WINDOW names the form, QUORVAL_SCREENSHOT_FILE the
// PNG, and QUORVAL_SCREENSHOT_MENUS the menu items to choose first, separated by commas.
class ScreenshotOnRequest {
public:
    ScreenshotOnRequest(Application& app, Backend& backend) : app_(app), backend_(backend) {
        const char* window = std::getenv("QUORVAL_SCREENSHOT_WINDOW");
        const char* file = std::getenv("QUORVAL_SCREENSHOT_FILE");
        // Both the window and the file must be named; otherwise no timer starts and the object
        // does nothing.
        if (!window || !file) return;
        window_ = window;
        file_ = file;
        if (const char* menus = std::getenv("QUORVAL_SCREENSHOT_MENUS"); menus && *menus) {
            for (const std::string& name : vb::Split(menus, ",")) menus_.push_back(vb::Trim(name));
        }
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        // Polls every 200 ms; waited_ measures from construction for the 20-second limit.
        timer_.start(200);
        waited_.start();
    }

private:
    void Tick() {
        // One menu per tick, in the given order, before any window is looked for.
        if (!menus_.empty()) {
            // Taken off first: the menu may open a modal window, and the clock ticks inside it.
            const std::string menu = menus_.front();
            menus_.pop_front();
            ChooseMenu(menu);
            return;
        }
        for (Form* form : app_.Forms()) {
            // Matched by form name, letter case aside, and only while the form is visible.
            if (form->Visible() && vb::StrComp(form->Name(), window_, vb::Compare::Text) == 0) {
                const bool saved = backend_.SaveScreenshot(*form, file_);
                std::cout << (saved ? "saved " : "could not save ") << file_.string() << std::endl;
                Finish();
                return;
            }
        }
        // After 20000 ms without that window the program ends anyway, with a message.
        if (waited_.elapsed() > 20000) {
            std::cerr << "no window " << window_ << " was shown" << std::endl;
            Finish();
        }
    }

    void ChooseMenu(const std::string& name) {
        for (Form* form : app_.Forms()) {
            for (Control* control : form->Controls()) {
                auto* menu = dynamic_cast<Menu*>(control);
                if (menu && vb::StrComp(menu->Name(), name, vb::Compare::Text) == 0) {
                    // The first menu of that name, form by form, is chosen through Dispatch like a
                    // user's click, so its errors show in the usual box.
                    backend_.Dispatch(name + "_Click", [menu] { menu->Choose(); });
                    return;
                }
            }
        }
        std::cerr << "no menu " << name << std::endl;
    }

    void Finish() {
        timer_.stop();
        // Ending goes through Dispatch, which handles the program's end and any error as for any
        // event.
        backend_.Dispatch("Screenshot", [this] { app_.End(); });
    }

    Application& app_;
    Backend& backend_;
    std::string window_;
    std::filesystem::path file_;
    std::deque<std::string> menus_;
    QTimer timer_;
    QElapsedTimer waited_;
};

// Qt's texts that its Brazilian catalogue lacks: the kinds of entry in the file dialog.
class MissingQtTexts final : public QTranslator {
public:
    // Reporting not empty makes Qt consult it; a null QString for unknown texts lets the other
    // translators answer.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (std::string_view(context) != "QAbstractFileIconProvider") return {};
        static const std::unordered_map<std::string_view, const char*> kTexts = {
            {"Drive", "Unidade"},   {"File", "Arquivo"},         {"Folder", "Pasta"},
            {"Shortcut", "Atalho"}, {"Unknown", "Desconhecido"},
        };
        const auto found = kTexts.find(source);
        return found == kTexts.end() ? QString() : QString::fromUtf8(found->second);
    }
};

QtDialogs& SharedDialogs() {
    // One dialog service for the whole process, outliving each Backend.
    static QtDialogs dialogs;
    return dialogs;
}

}  // namespace

// Deletion happens later in the event loop, not inside the call that drops the window; the
// destructor flushes these deferred deletions.
void Backend::LaterDelete::operator()(FormWindow* window) const { window->deleteLater(); }

Backend::Backend(Application& app)
    : app_(app), helpViewer_(OpenWithDesktop), missingQtTexts_(std::make_unique<MissingQtTexts>()) {
    AddStandardViews(views_);
    AddDataViews(views_);
    AddCommonViews(views_);
    ApplyClassicLook();
    UseProgramLocale();
    // Closing the last window does not quit Qt; AfterEvent decides when to exit.
    QApplication::setQuitOnLastWindowClosed(false);
    const QRect area = AvailableArea();
    app_.Display().SetSize(Twips(area.width()), Twips(area.height()));
    app_.SetDialogs(SharedDialogs());
    app_.SetClipboard(std::make_unique<SystemClipboard>());
    app_.SetModalLoop([this](Form& form) { RunModal(form); });
    app_.AddObserver(*this);
    // Forms loaded before the Backend existed get their windows now; later ones arrive through
    // FormLoaded.
    for (Form* form : app_.Forms()) FormLoaded(*form);
    MousePointerChanged(app_.Display().MousePointer());
    // Every wait for the user (an idle window, a box's own loop, a modal window) blocks here.
    endReadsWhenIdle_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                         [] { db::EndReadTransactions(); });
}

Backend::~Backend() {
    QObject::disconnect(endReadsWhenIdle_);
    app_.RemoveObserver(*this);
    app_.SetModalLoop({});
    const auto& loaded = app_.Forms();
    for (auto& [form, window] : windows_)
        window->Detach(app_.HasEnded() || std::ranges::find(loaded, form) != loaded.end());
    windows_.clear();
    // Runs the pending deleteLater deletions now, while the Backend the windows refer to still
    // exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (overrideCursor_) QApplication::restoreOverrideCursor();
}

void Backend::UseProgramLocale() {
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    // Qt applied LANG to the C library too; the runtime's number conversions need the C
    // locale's decimal point whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
    // Installed first, so the catalogue installed after it is searched before it; it only fills
    // what that catalogue lacks.
    QCoreApplication::installTranslator(missingQtTexts_.get());
    // Without the translations (a machine that skipped scripts/setup) Qt's texts stay English.
    if (qtTexts_.load(brazil, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts_);
}

FormWindow* Backend::WindowOf(const Form& form) const {
    const auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second.get();
}

void Backend::Dispatch(const std::string& procedure, const std::function<void()>& action) {
    // Counts nested dispatches; AfterEvent's cleanup waits for the outermost one.
    ++depth_;
    try {
        // The read batch spans the whole handler and is destroyed before either catch clause runs.
        const db::ReadBatch batch;
        action();
    } catch (const ProgramEnd&) {
        ProgramEnded();
    } catch (const std::exception& error) {
        // Any other std::exception becomes an error box naming the procedure, and the event still
        // ends normally.
        ShowError(ErrorText(error), procedure);
    }
    --depth_;
    AfterEvent();
}

void Backend::ShowError(const std::string& description, const std::string& procedure) {
    try {
        // The box itself may end the program or fail; then both texts go to standard error.
        ErrorBox(description, procedure);
    } catch (const ProgramEnd&) {
        ProgramEnded();
    } catch (const std::exception& error) {
        std::cerr << "Rotina " << procedure << ": " << description << " (" << error.what() << ")" << std::endl;
    }
}

int Backend::Exec() {
    // A start routine that ended the program or showed no form makes Exec return 0 without
    // entering the loop.
    if (app_.HasEnded() || !AnyWindowShown()) return 0;
    running_ = true;
    const int code = QApplication::exec();
    running_ = false;
    return code;
}

void Backend::ProgramEnded() {
    // Detaching ends the modal runs of the windows.
    for (auto& [form, window] : windows_) window->Detach(true);
    windows_.clear();
    // A box still open closes, and the handler that showed it leaves when it returns.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->reject();
    }
    // Only a running loop may be told to quit: the order would outlive it and end the next.
    if (running_) QCoreApplication::exit(0);
}

void Backend::AfterEvent() {
    DropOrphans();
    // Inside an event or a modal run only orphaned windows go; releasing closed windows and
    // quitting wait for the outermost event.
    if (depth_ > 0 || modalDepth_ > 0) return;
    app_.ReleaseClosedWindows();
    if (running_ && !AnyWindowShown()) QCoreApplication::exit(0);
}

void Backend::DropOrphans() {
    const auto& loaded = app_.Forms();
    // Detaches and erases each window whose form is no longer loaded, passing whether the program
    // has ended.
    std::erase_if(windows_, [&](auto& entry) {
        if (std::ranges::find(loaded, entry.first) != loaded.end()) return false;
        entry.second->Detach(app_.HasEnded());
        return true;
    });
}

bool Backend::AnyWindowShown() const {
    return std::ranges::any_of(app_.Forms(), [](const Form* form) { return form->Visible(); });
}

QRect Backend::AvailableArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint Backend::NextCascadePlace() {
    // A caption's height plus a border.
    constexpr int kStep = 22;
    const QRect area = AvailableArea();
    // The max keeps an empty area (no screen) from dividing by zero. Example: a 1024 by 768 area
    // gives 768 / 2 / 22 = 17 places, so the 18th window starts again at the top left.
    const int steps = std::max(1, std::min(area.width(), area.height()) / 2 / kStep);
    const int step = cascaded_++ % steps;
    return area.topLeft() + QPoint(step * kStep, step * kStep);
}

void Backend::RequestActivation(FormWindow& window) {
    if (QApplication::activeWindow() == &window) return;
    // No activation while another modal window is active, so a modal run keeps the focus.
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != &window) return;
    window.raise();
    window.activateWindow();
    // Remembered for one second; TakeActivation answers whether an activation is still expected.
    pendingActivation_ = &window;
    activationAge_.start();
}

bool Backend::TakeActivation(FormWindow& window) {
    // A request older than 1000 ms is dropped and answers false; a fresh one answers true for any
    // window but is used up only by the window it was for.
    if (!pendingActivation_ || activationAge_.elapsed() > 1000) {
        pendingActivation_ = nullptr;
        return false;
    }
    if (pendingActivation_ == &window) pendingActivation_ = nullptr;
    return true;
}

void Backend::FormLoaded(Form& form) {
    // Loading the same form again replaces the entry, releasing the previous window through
    // LaterDelete.
    windows_[&form] = std::unique_ptr<FormWindow, LaterDelete>(new FormWindow(*this, form));
}

void Backend::FormUnloaded(Form& form) {
    const auto found = windows_.find(&form);
    if (found == windows_.end()) return;
    found->second->Detach(true);
    windows_.erase(found);
    // The cleanup waits for the event loop, since the unload may come inside a handler.
    CheckWhenIdle();
}

void Backend::CheckWhenIdle() {
    // With idleChecks_ as context, the call is dropped if that object is destroyed first; a check
    // that finds a dispatch running leaves the cleanup to that dispatch's AfterEvent.
    QTimer::singleShot(0, &idleChecks_, [this] {
        if (depth_ == 0) AfterEvent();
    });
}

void Backend::MousePointerChanged(int pointer) {
    if (overrideCursor_) QApplication::restoreOverrideCursor();
    // Only the hourglass and the arrow override the cursor; any other pointer leaves the widgets'
    // own cursors.
    overrideCursor_ = pointer == vbHourglass || pointer == vbArrow;
    if (overrideCursor_) QApplication::setOverrideCursor(pointer == vbHourglass ? Qt::WaitCursor : Qt::ArrowCursor);
}

void Backend::Beeped() { QApplication::beep(); }

void Backend::HelpRequested(const std::string& helpFile, int context) {
    const auto file = fs::FindHostPath(helpFile);
    // A missing help file, or no viewer, is ignored without a message.
    if (!file || !std::filesystem::is_regular_file(*file) || !helpViewer_) return;
    helpViewer_(*file, context);
}

void Backend::RunModal(Form& form) {
    // A QPointer, since the window may be deleted while the nested loop runs.
    const QPointer<FormWindow> window = WindowOf(form);
    if (!window || !form.Visible()) return;
    window->ShowModal();
    QEventLoop loop;
    window->SetModalLoop(&loop);
    RequestActivation(*window);
    // Events inside the modal run are outermost there.
    const int outerDepth = std::exchange(depth_, 0);
    ++modalDepth_;
    loop.exec(QEventLoop::DialogExec);
    --modalDepth_;
    depth_ = outerDepth;
    if (window) window->SetModalLoop(nullptr);
    // An End during the modal run unwinds the code that showed the form with ProgramEnd, which
    // Dispatch turns into ProgramEnded.
    if (app_.HasEnded()) throw ProgramEnd{};
}

QImage Backend::Screenshot(const Form& form) const {
    FormWindow* window = WindowOf(form);
    if (!window) return {};
    // On a real display, once the window manager framed the window: its frame and title from
    // the screen, the window itself as Qt draws it (the screen may not show it yet).
    const QRect frame = window->frameGeometry();
    QScreen* screen = window->screen();
    if (window->isVisible() && frame != window->geometry() && screen &&
        QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        QImage picture = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
        QPainter(&picture).drawImage(window->geometry().topLeft() - frame.topLeft(), window->grab().toImage());
        return picture;
    }
    // Otherwise the frame is drawn around the grabbed window from the form's caption, border style
    // and control box.
    return DrawClassicFrame(window->grab().toImage(), ToQString(form.Caption()), FrameOf(form), form.ControlBox());
}

bool Backend::SaveScreenshot(const Form& form, const std::filesystem::path& file) const {
    const QImage image = Screenshot(form);
    if (image.isNull()) return false;
    std::error_code ignored;
    // Missing folders are created; a failure there shows only as a failed save.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    return image.save(QString::fromStdString(file.string()), "PNG");
}

bool UseProgramIcon(const QString& id) {
    const QDir icons(QStringLiteral(":/icons"));
    QIcon icon;
    // Every resource matching id-*.png joins one icon; with none, nothing changes and false is
    // returned.
    for (const QString& file : icons.entryList({id + QStringLiteral("-*.png")})) icon.addFile(icons.filePath(file));
    if (icon.isNull()) return false;
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(id);
    return true;
}

int Run(Application& app, const std::function<void()>& start) {
    // Static because the QApplication keeps referring to argc and argv after construction.
    static int argc = 1;
    static char name[] = "quorval";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QApplication> qtApp;
    if (!QApplication::instance()) qtApp = std::make_unique<QApplication>(argc, argv);
    Backend backend(app);
    // Declared after the Backend, so it is destroyed first while the Backend it refers to still
    // exists.
    const ScreenshotOnRequest screenshot(app, backend);
    backend.Dispatch("Main", start);
    return backend.Exec();
}

int Run(Application& app, Form& form) {
    return Run(app, [&form] { form.Show(); });
}

}  // namespace ui::qt
