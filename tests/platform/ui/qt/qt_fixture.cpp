#include "qt_fixture.h"

#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

// The QApplication lives from the first test to the last, and goes before the program's
// static objects do: Qt cannot be torn down at exit.
class QtEnvironment final : public ::testing::Environment {
public:
    QApplication& Application() {
        if (!application_) {
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            application_ = std::make_unique<QApplication>(argc_, argv_);
        }
        return *application_;
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[20] = "test_platform_ui_qt";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

// Google Test owns its environments.
QtEnvironment* const environment =
    static_cast<QtEnvironment*>(::testing::AddGlobalTestEnvironment(new QtEnvironment));

// Taken before any test moves the current folder.
const std::filesystem::path startFolder = std::filesystem::current_path();

}  // namespace

QApplication& TestQtApplication() { return environment->Application(); }

bool UnderWindowManager() {
    return std::getenv("QUORVAL_WINDOW_MANAGER") && QGuiApplication::platformName() != QStringLiteral("offscreen");
}

std::filesystem::path ScreenshotFolder() {
    const char* manager = std::getenv("QUORVAL_WINDOW_MANAGER");
    return UnderWindowManager() ? startFolder / "screenshots" / manager : startFolder / "screenshots";
}

BackendTest::BackendTest() {
    // The backend put the real boxes in place; the tests answer them.
    app.SetDialogs(dialogs);
}

ui::qt::FormWindow& BackendTest::WindowOf(const ui::Form& form) const {
    ui::qt::FormWindow* window = backend.WindowOf(form);
    if (!window) throw std::logic_error("the form has no window: " + form.Name());
    return *window;
}

QWidget& BackendTest::WidgetOf(const ui::Control& control) const {
    auto* view = dynamic_cast<ui::qt::WidgetView*>(WindowOf(control.Parent()).ViewOf(control));
    if (!view) throw std::logic_error("the control has no widget: " + control.Name());
    return *view->Widget();
}

void BackendTest::ShowAndWait(ui::Form& form) {
    backend.Dispatch("Test", [&form] { form.Show(); });
    EXPECT_TRUE(QTest::qWaitForWindowActive(&WindowOf(form)));
    Settle();
}

void BackendTest::Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

QWidget* KeyTarget() {
    QWidget* target = QApplication::focusWidget();
    return target ? target : QApplication::activeWindow();
}

}  // namespace

void BackendTest::Type(const QString& text) {
    for (const QChar character : text) {
        const QChar upper = character.toUpper();
        const bool plain = upper.unicode() < 128 && upper.isLetterOrNumber();
        const auto key = plain ? static_cast<Qt::Key>(upper.unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, KeyTarget(), key, QString(character), Qt::NoModifier);
    }
}

void BackendTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(KeyTarget(), key, modifiers); }

void BackendTest::Click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, widget.rect().center()); }

std::filesystem::path BackendTest::Screenshot(const ui::Form& form, const std::string& name) const {
    const std::filesystem::path file = ScreenshotFolder() / (name + ".png");
    EXPECT_TRUE(backend.SaveScreenshot(form, file)) << file;
    return file;
}
