/*
 * Supplies the Qt side of the backend tests: one QApplication that is built on first use and
 * destroyed by a Google Test environment, the folder for screenshots, and checks that list widgets
 * whose text or plot is cut. NotShownWhole walks each child of a form window that is visible to it
 * and asks CaptionRoom, CoveredBy and ChartCut about it. It then reaches the toolbar strips
 * through the form model's controls and their views. BackendTest points the application's dialogs
 * at the scripted ones and maps model forms and controls to their Qt windows and widgets, throwing
 * std::logic_error when there is none. Its input helpers send QTest events to the focus widget, or
 * to the active window when nothing has the focus.
 */
#include "qt_fixture.h"

#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <memory>

#include "platform/ui/common_controls.h"

namespace {

// The QApplication lives from the first test to the last, and goes before the program's
// static objects do: Qt cannot be torn down at exit.
class QtEnvironment final : public ::testing::Environment {
public:
    // Builds the application only on the first call, so tests that never touch Qt make none.
    // setenv with overwrite 0 chooses the offscreen platform only when QT_QPA_PLATFORM is unset,
    // which leaves a real display selectable from outside.
    QApplication& Application() {
        if (!application_) {
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            application_ = std::make_unique<QApplication>(argc_, argv_);
        }
        return *application_;
    }
    // After this, a later Application() call would build a fresh application, because application_
    // is empty again.
    void TearDown() override { application_.reset(); }

private:
    // QApplication keeps referring to argc and argv for as long as it lives, so they are members
    // that live as long as application_, not locals of Application(); argv_ ends with nullptr as
    // the C convention asks.
    int argc_ = 1;
    char name_[20] = "test_platform_ui_qt";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

// Google Test owns its environments.
QtEnvironment* const environment = static_cast<QtEnvironment*>(::testing::AddGlobalTestEnvironment(new QtEnvironment));

// Taken before any test moves the current folder.
const std::filesystem::path startFolder = std::filesystem::current_path();

}  // namespace

QApplication& TestQtApplication() { return environment->Application(); }

bool UnderWindowManager() {
    // Both conditions are needed: the variable marks a run under the window manager script, but if
    // Qt still chose offscreen there is no real frame or display.
    return std::getenv("QUORVAL_WINDOW_MANAGER") && QGuiApplication::platformName() != QStringLiteral("offscreen");
}

std::filesystem::path ScreenshotFolder() {
    const char* manager = std::getenv("QUORVAL_WINDOW_MANAGER");
    // manager is only used when UnderWindowManager() is true, which means getenv returned
    // non-null; with the variable set to x, the path is <start>/screenshots/x.
    return UnderWindowManager() ? startFolder / "screenshots" / manager : startFolder / "screenshots";
}

namespace {

// The room a caption needs in its widget, or 0 for widgets without one.
int CaptionRoom(const QWidget& widget) {
    // Each '&' that marks a mnemonic is removed before measuring, since it is not drawn. For check
    // boxes and options the room is the indicator, the label spacing and the text: an indicator of
    // 13, a spacing of 4 and text of 60 need 77.
    const QStyle& style = *widget.style();
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        // The button's frame and the old buttons' margin either side.
        constexpr int kMargin = 4;
        // A caption "&OK" measured as "OK" at 16 pixels needs 16 + 8 = 24.
        return button->fontMetrics().horizontalAdvance(button->text().remove(QLatin1Char('&'))) + 2 * kMargin;
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(&widget)) {
        return style.pixelMetric(QStyle::PM_IndicatorWidth) + style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing) +
               check->fontMetrics().horizontalAdvance(check->text().remove(QLatin1Char('&')));
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(&widget)) {
        return style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
               style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing) +
               option->fontMetrics().horizontalAdvance(option->text().remove(QLatin1Char('&')));
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        // An untitled frame draws no caption, so it is never reported as cut.
        if (frame->title().isEmpty()) return 0;
        return frame->fontMetrics().horizontalAdvance(frame->title().remove(QLatin1Char('&'))) + 8;
    }
    return 0;
}

// A sibling stacked above the label that lies over its text.
const QWidget* CoveredBy(const QLabel& label) {
    // The text's rectangle is laid out with the label's own alignment and word wrap inside its
    // rect, then moved into the parent's coordinates so that it can be compared with the siblings'
    // geometry.
    const QRect text =
        label.fontMetrics()
            .boundingRect(label.rect(), static_cast<int>(label.alignment()) | Qt::TextWordWrap, label.text())
            .translated(label.pos());
    // Requires a parent widget. Children later in the parent's list are stacked above earlier
    // ones, so only those after the label are checked, and only visible ones count.
    const QObjectList& stack = label.parentWidget()->children();
    for (qsizetype at = stack.indexOf(&label) + 1; at < stack.size(); ++at) {
        const auto* above = qobject_cast<const QWidget*>(stack.at(at));
        if (above && above->isVisible() && above->geometry().intersects(text)) return above;
    }
    return nullptr;
}

// What a chart shows cut: the labels of an axis that Qt shortened ("J...") for want of room,
// and a plot that reaches past the window's edge. Empty when it shows whole.
QStringList ChartCut(const QChartView& view) {
    QStringList cut;
    const QChart& chart = *view.chart();
    for (const QAbstractAxis* axis : chart.axes()) {
        // An axis counts only when it is visible, its labels are shown and Qt reports them
        // truncated.
        if (!axis->isVisible() || !axis->labelsVisible() || !axis->labelsTruncated()) continue;
        QStringList labels;
        // Category axes are reported by their categories, joined with spaces; any other axis is
        // reported as "the values".
        if (const auto* rows = qobject_cast<const QBarCategoryAxis*>(axis)) {
            for (int at = 0; at < rows->count(); ++at) labels << rows->at(at);
        }
        cut << (labels.isEmpty() ? QStringLiteral("the values") : labels.join(QLatin1Char(' ')));
    }
    // The plot rectangle leaves out the chart's margins. It is mapped from scene to view
    // coordinates, then moved into the parent's coordinates to be checked against the parent's
    // rect.
    const QRectF drawn = chart.geometry().marginsRemoved(QMarginsF(chart.margins()));
    const QRect inParent = view.mapFromScene(drawn).boundingRect().translated(view.pos());
    // A view with no parent has no window edge to compare with, so only its axis labels are
    // checked.
    if (view.parentWidget() && !view.parentWidget()->rect().contains(inParent))
        cut << QStringLiteral("the plot past the window's edge");
    return cut;
}

QString CaptionOf(const QWidget& widget) {
    // QAbstractButton covers push buttons, check boxes and options alike, so all three report
    // their text.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) return frame->title();
    return {};
}

}  // namespace

QMargins DesktopFrame(const QWidget& window) {
    QMargins frame;
    // qWaitFor reruns the probe until it returns true or the wait times out. frame holds the last
    // parse, but it is returned only when the wait succeeded.
    const bool framed = QTest::qWaitFor([&] {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("_NET_FRAME_EXTENTS")});
        if (!xprop.waitForFinished() || xprop.exitCode() != 0) return false;
        // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 22, 1": left, right, top, bottom.
        const QStringList sides =
            QString::fromLatin1(xprop.readAllStandardOutput()).section(QLatin1Char('='), 1).split(QLatin1Char(','));
        if (sides.size() != 4) return false;
        // xprop lists left, right, top and bottom, while QMargins takes left, top, right and
        // bottom, hence the order 0, 2, 1, 3.
        frame = QMargins(sides[0].trimmed().toInt(), sides[2].trimmed().toInt(), sides[1].trimmed().toInt(),
                         sides[3].trimmed().toInt());
        // A top of zero means the frame is not known yet, so the wait goes on.
        return frame.top() > 0;
    });
    return framed ? frame : QMargins();
}

std::vector<std::string> NotShownWhole(const ui::qt::FormWindow& window) {
    std::vector<std::string> cut;
    const auto note = [&cut](const QWidget& widget, const QString& text) {
        cut.push_back(widget.objectName().toStdString() + ": " + text.toStdString());
    };
    // isVisibleTo judges visibility relative to the window, so widgets on a hidden page are
    // skipped.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) continue;
        if (CaptionRoom(*widget) > widget->width()) note(*widget, CaptionOf(*widget));
        const auto* label = qobject_cast<const QLabel*>(widget);
        // A word-wrapped label is cut when the height it needs at its present width is more than
        // its height.
        if (label && !label->text().isEmpty() && label->wordWrap() &&
            label->heightForWidth(label->width()) > label->height())
            note(*label, label->text());
        if (label && !label->text().isEmpty()) {
            if (const QWidget* cover = CoveredBy(*label)) note(*label, label->text() + " under " + cover->objectName());
        }
        if (const auto* chart = qobject_cast<const QChartView*>(widget)) {
            for (const QString& part : ChartCut(*chart)) note(*chart, part);
        }
    }
    // Toolbar strips are found through the model: each visible ui::Toolbar whose view is a
    // WidgetView. A button is reported by its tooltip when its geometry is not wholly inside the
    // strip's rect.
    for (const ui::Control* control : window.Model().Controls()) {
        const auto* toolbar = dynamic_cast<const ui::Toolbar*>(control);
        const auto* view = toolbar ? dynamic_cast<const ui::qt::WidgetView*>(window.ViewOf(*toolbar)) : nullptr;
        if (!view || !toolbar->Visible()) continue;
        const QWidget& strip = *view->Widget();
        for (const QToolButton* button : strip.findChildren<QToolButton*>()) {
            if (button->isVisibleTo(&strip) && !strip.rect().contains(button->geometry()))
                note(*button, button->toolTip());
        }
    }
    return cut;
}

BackendTest::BackendTest() {
    // The backend put the real boxes in place; the tests answer them.
    app.SetDialogs(dialogs);
}

// Throws instead of returning null, so that a test stops at the call with the form's name.
ui::qt::FormWindow& BackendTest::WindowOf(const ui::Form& form) const {
    ui::qt::FormWindow* window = backend.WindowOf(form);
    if (!window) throw std::logic_error("the form has no window: " + form.Name());
    return *window;
}

QWidget& BackendTest::WidgetOf(const ui::Control& control) const {
    // Looks the control up in its parent form's window; when that view is not a WidgetView or does
    // not exist, it throws.
    auto* view = dynamic_cast<ui::qt::WidgetView*>(WindowOf(control.Parent()).ViewOf(control));
    if (!view) throw std::logic_error("the control has no widget: " + control.Name());
    return *view->Widget();
}

void BackendTest::ShowAndWait(ui::Form& form) {
    // Show is run through backend.Dispatch under the name "Test" rather than called directly;
    // Settle then delivers what showing queued.
    backend.Dispatch("Test", [&form] { form.Show(); });
    EXPECT_TRUE(QTest::qWaitForWindowActive(&WindowOf(form)));
    Settle();
}

void BackendTest::Settle() {
    // processEvents does not run deferred deletes, so the second call deletes the widgets that
    // were released with deleteLater, including any that the handlers just run scheduled.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

QWidget* KeyTarget() {
    // Falls back to the active window when no widget has the focus, so keys still reach a window
    // whose controls cannot take it.
    QWidget* target = QApplication::focusWidget();
    return target ? target : QApplication::activeWindow();
}

}  // namespace

void BackendTest::Type(const QString& text) {
    for (const QChar character : text) {
        const QChar upper = character.toUpper();
        // Only ASCII letters and digits are sent with a Qt::Key equal to their uppercase code, so
        // 'a' becomes Key_A (0x41). Anything else, such as ',' or a space, goes as Key_unknown
        // with the character as its text.
        const bool plain = upper.unicode() < 128 && upper.isLetterOrNumber();
        const auto key = plain ? static_cast<Qt::Key>(upper.unicode()) : Qt::Key_unknown;
        // The target is looked up again for each character, because a key may move the focus.
        QTest::sendKeyEvent(QTest::Click, KeyTarget(), key, QString(character), Qt::NoModifier);
    }
}

void BackendTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(KeyTarget(), key, modifiers); }

void BackendTest::Click(QWidget& widget) {
    // Clicks the centre of the widget's own rect.
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, widget.rect().center());
}

std::filesystem::path BackendTest::Screenshot(const ui::Form& form, const std::string& name) const {
    const std::filesystem::path file = ScreenshotFolder() / (name + ".png");
    // A failed save is reported as a test failure naming the file, and the path is returned all
    // the same.
    EXPECT_TRUE(backend.SaveScreenshot(form, file)) << file;
    return file;
}
