#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QProgressBar>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/fs/paths.h"
#include "platform/rtf/text_document.h"
#include "platform/ui/chart.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/ole_container.h"
#include "platform/ui/qt/control_view.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/text_edit_view.h"
#include "platform/ui/qt/view_support.h"
#include "platform/ui/rich_textbox.h"

namespace ui::qt {

namespace {

// The old strip's tabs: each as wide as its picture and caption with a few pixels either side.
// Qt's roomier tabs would push the last tabs of a full strip behind scroll arrows.
class ClassicTabStyle final : public QProxyStyle {
public:
    ClassicTabStyle() : QProxyStyle(QApplication::style()->name()) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        constexpr int kTabPadding = 12;
        if (metric == PM_TabBarTabHSpace) return kTabPadding;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

class ClassicTabWidget final : public QTabWidget {
public:
    ClassicTabWidget() : style_(new ClassicTabStyle) {
        style_->setParent(this);
        tabBar()->setStyle(style_);
    }

private:
    ClassicTabStyle* style_;
};

// The tab strip: the tabs over a raised page. The frames that the window shows and hides on
// its Click lie over the page, so the strip stays under its neighbours.
class TabStripView final : public WidgetView {
public:
    TabStripView(TabStrip& strip, FormWindow& window)
        : WidgetView(strip, window, Focusable(std::make_unique<ClassicTabWidget>())),
          strip_(strip),
          widget_(static_cast<QTabWidget&>(*Widget())) {
        QObject::connect(&widget_, &QTabWidget::currentChanged, &widget_, [this](int index) {
            Dispatch("Click", [this, index] { strip_.UserSelectTab(index + 1); });
            if (Window().Attached()) ShowSelection();
        });
    }

    std::vector<QWidget*> InputWidgets() const override { return {&widget_, widget_.tabBar()}; }
    bool ClicksOnMouseRelease() const override { return false; }

protected:
    void UpdateOwn(Property property) override {
        switch (property) {
        case Property::Container: widget_.lower(); break;
        case Property::Items: ShowTabs(); break;
        case Property::ListIndex: ShowSelection(); break;
        default: break;
        }
    }

private:
    void ShowTabs() {
        const QSignalBlocker blocker(widget_);
        while (widget_.count() > strip_.Count()) {
            QWidget* page = widget_.widget(widget_.count() - 1);
            widget_.removeTab(widget_.count() - 1);
            page->deleteLater();
        }
        while (widget_.count() < strip_.Count()) widget_.addTab(new QWidget(&widget_), QString());
        for (int index = 1; index <= strip_.Count(); ++index) {
            const Tab& tab = strip_.Tabs(index);
            widget_.setTabText(index - 1, ToQString(tab.Caption()));
            widget_.setTabIcon(index - 1, IconOf(strip_.ImageList(), tab.Image()));
            widget_.setTabToolTip(index - 1, ToQString(tab.ToolTipText()));
        }
        ShowSelection();
    }

    void ShowSelection() {
        const QSignalBlocker blocker(widget_);
        if (strip_.Count() > 0) widget_.setCurrentIndex(strip_.SelectedItem().Index() - 1);
    }

    TabStrip& strip_;
    QTabWidget& widget_;
};

// The toolbar as the old ones drew it: buttons of one fixed size (a 16-pixel picture in a 23 by
// 22 button), 8-pixel separators and placeholders, left to right, wrapping to a new row where the
// strip ends. Every button shows at the toolbar's own size; none hides behind an overflow menu.
// It never takes the focus.
class ToolbarView final : public WidgetView {
public:
    ToolbarView(Toolbar& toolbar, FormWindow& window)
        : WidgetView(toolbar, window, Unfocusable(std::make_unique<QWidget>())),
          toolbar_(toolbar),
          widget_(*Widget()) {}

    bool ClicksOnMouseRelease() const override { return false; }

protected:
    void UpdateOwn(Property property) override {
        if (property == Property::Items || property == Property::Style) ShowButtons();
        if (property == Property::Geometry) LayOut();
    }

private:
    static constexpr QSize kPicture{16, 16};
    static constexpr QSize kButton{23, 22};
    static constexpr int kSeparatorWidth = 8;
    static constexpr int kTop = 2;

    void ShowButtons() {
        // A click rebuilds the buttons from inside the clicked button's own signal.
        for (QWidget* old : items_) {
            old->hide();
            old->deleteLater();
        }
        items_.clear();
        const QSize button = ButtonSize();
        for (int index = 1; index <= toolbar_.Count(); ++index) {
            const ToolbarButton& model = toolbar_.Buttons(index);
            QWidget* item = nullptr;
            switch (model.Style()) {
            case ButtonStyle::Separator: {
                auto* line = new QFrame(&widget_);
                line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
                line->resize(kSeparatorWidth, button.height());
                item = line;
                break;
            }
            case ButtonStyle::Placeholder:
                item = new QWidget(&widget_);
                item->resize(Pixels(model.Width()), button.height());
                break;
            default: item = NewButton(model, index, button);
            }
            item->setObjectName(ToQString(model.Key()));
            item->setEnabled(model.Enabled());
            item->setVisible(model.Visible());
            items_.push_back(item);
        }
        LayOut();
    }

    QToolButton* NewButton(const ToolbarButton& model, int index, QSize size) {
        auto* button = new QToolButton(&widget_);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        button->setIconSize(kPicture);
        button->setIcon(IconOf(toolbar_.ImageList(), model.Image()));
        button->setText(ToQString(model.Caption()));
        button->setToolButtonStyle(model.Caption().empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
        button->setToolTip(toolbar_.ShowTips() ? ToQString(model.ToolTipText()) : QString());
        button->setCheckable(model.Style() != ButtonStyle::Default);
        button->setChecked(model.Value() != 0);
        button->resize(size);
        QObject::connect(button, &QToolButton::clicked, &widget_, [this, index] {
            Dispatch("ButtonClick", [this, index] { toolbar_.UserClickButton(index); });
            if (Window().Attached()) ShowButtons();
        });
        return button;
    }

    // One size for every button: the picture's, or room for the widest caption under it.
    QSize ButtonSize() const {
        int captionWidth = 0;
        for (int index = 1; index <= toolbar_.Count(); ++index) {
            const std::string& caption = toolbar_.Buttons(index).Caption();
            if (!caption.empty())
                captionWidth = std::max(captionWidth, widget_.fontMetrics().horizontalAdvance(ToQString(caption)));
        }
        if (captionWidth == 0) return kButton;
        return {std::max(kButton.width(), captionWidth + 8), kButton.height() + widget_.fontMetrics().height()};
    }

    void LayOut() {
        QPoint at(0, kTop);
        for (QWidget* item : items_) {
            if (item->isHidden()) continue;
            if (at.x() > 0 && at.x() + item->width() > widget_.width()) at = QPoint(0, at.y() + item->height());
            item->move(at);
            at.rx() += item->width();
        }
    }

    Toolbar& toolbar_;
    QWidget& widget_;
    std::vector<QWidget*> items_;
};

class ProgressBarView final : public WidgetView {
public:
    ProgressBarView(ProgressBar& bar, FormWindow& window)
        : WidgetView(bar, window, Unfocusable(std::make_unique<QProgressBar>())),
          bar_(bar),
          widget_(static_cast<QProgressBar&>(*Widget())) {
        widget_.setTextVisible(false);
        widget_.setRange(0, kSteps);
    }

protected:
    void UpdateOwn(Property property) override {
        if (property != Property::Value) return;
        const double share = (bar_.Value() - bar_.Min()) / (bar_.Max() - bar_.Min());
        widget_.setValue(static_cast<int>(std::lround(share * kSteps)));
    }

private:
    // Min, Max and Value are fractional; the bar shows them in thousandths.
    static constexpr int kSteps = 1000;

    ProgressBar& bar_;
    QProgressBar& widget_;
};

// The rich-text box. The widget hands back the edits it makes itself (paste, cut, drop, undo)
// as a whole document.
class RichTextView final : public TextEditView<RichTextBox, QTextEdit> {
public:
    RichTextView(RichTextBox& box, FormWindow& window) : TextEditView(box, window) {
        edit_.setAcceptRichText(false);
        // Qt tells of an edit before it moves the caret past it: the caret comes from where
        // the edit ended.
        QObject::connect(edit_.document(), &QTextDocument::contentsChange, &edit_,
                         [this](int position, int /*removed*/, int added) { editEnd_ = position + added; });
        QObject::connect(&edit_, &QTextEdit::textChanged, &edit_, [this] { ReportEdit(); });
    }

protected:
    void UpdateOwn(Property property) override {
        switch (property) {
        case Property::Text:
            if (!reporting_) ShowDocument();
            break;
        case Property::Selection:
            if (!reporting_) ShowSelection();
            break;
        case Property::Style:
            edit_.setReadOnly(box_.Locked());
            if (box_.RightMargin() > 0) {
                edit_.setLineWrapMode(QTextEdit::FixedPixelWidth);
                edit_.setLineWrapColumnOrWidth(Pixels(box_.RightMargin()));
            } else {
                edit_.setLineWrapMode(QTextEdit::WidgetWidth);
            }
            break;
        default: break;
        }
    }

    // While the box's own edit goes to the model, the model takes the caret with it.
    void ReportSelection() override {
        if (!reporting_) TextEditView::ReportSelection();
    }

private:
    void ShowDocument() {
        const QSignalBlocker blocker(edit_);
        rtf::FillTextDocument(box_.Document(), *edit_.document());
        ShowSelection();
    }

    void ReportEdit() {
        rtf::Document edited = rtf::FromTextDocument(*edit_.document());
        const int caret = ToModelPosition(edit_.toPlainText(), editEnd_);
        reporting_ = true;
        Dispatch("Change", [this, &edited, caret] { box_.UserEdit(edited, caret); });
        reporting_ = false;
        // A Change handler may have rewritten the text.
        if (Window().Attached() && !(box_.Document() == edited)) ShowDocument();
    }

    // Set while the box's own edit goes to the model, which then needs no showing again.
    bool reporting_ = false;
    int editEnd_ = 0;
};

// Qt's chart view with its plot close to its edges, as the old chart drew it (Qt's wide
// margins leave the row labels too little room to show whole), and kept inside the part of
// the view that its parent shows: a chart laid out past its window's edge still shows all its
// labels.
class PlotView final : public QChartView {
public:
    PlotView() {
        setChart(new QChart());
        chart()->setAnimationOptions(QChart::NoAnimation);
        chart()->setBackgroundRoundness(0);
        chart()->layout()->setContentsMargins(0, 0, 0, 0);
        setFrameShape(QFrame::NoFrame);
        setRenderHint(QPainter::Antialiasing);
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ParentAboutToChange && parentWidget()) parentWidget()->removeEventFilter(this);
        if (event->type() == QEvent::ParentChange && parentWidget()) {
            parentWidget()->installEventFilter(this);
            FitToParent();
        }
        return QChartView::event(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) FitToParent();
        return QChartView::eventFilter(watched, event);
    }
    void moveEvent(QMoveEvent* event) override {
        FitToParent();
        QChartView::moveEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        FitToParent();
        QChartView::resizeEvent(event);
    }

private:
    void FitToParent() {
        constexpr int kMargin = 2;
        QMargins margins(kMargin, kMargin, kMargin, kMargin);
        if (const QWidget* parent = parentWidget()) {
            const QRect shown = geometry().intersected(parent->rect());
            if (!shown.isEmpty()) {
                margins.setRight(kMargin + geometry().right() - shown.right());
                margins.setBottom(kMargin + geometry().bottom() - shown.bottom());
            }
        }
        if (chart()->margins() != margins) chart()->setMargins(margins);
    }
};

// The chart: one series per column over the labelled rows, as bars or lines.
class ChartView final : public WidgetView {
public:
    ChartView(Chart& chart, FormWindow& window)
        : WidgetView(chart, window, Unfocusable(std::make_unique<PlotView>())),
          chart_(chart),
          view_(static_cast<QChartView&>(*Widget())) {}

protected:
    void UpdateOwn(Property property) override {
        if (property == Property::Items || property == Property::Style || property == Property::Caption ||
            property == Property::Font)
            ShowChart();
    }

private:
    void ShowChart() {
        QChart& chart = *view_.chart();
        chart.removeAllSeries();
        for (QAbstractAxis* axis : chart.axes()) {
            chart.removeAxis(axis);
            axis->deleteLater();
        }
        chart.setTitle(ToQString(chart_.TitleText()));
        chart.legend()->setVisible(chart_.ShowLegend());
        auto* rows = new QBarCategoryAxis(&chart);
        for (int row = 1; row <= chart_.RowCount(); ++row) rows->append(ToQString(chart_.RowLabelAt(row)));
        auto* values = new QValueAxis(&chart);
        // Labels in the control's font, as the old chart drew them.
        for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(rows), static_cast<QAbstractAxis*>(values)})
            axis->setLabelsFont(view_.font());
        chart.addAxis(rows, Qt::AlignBottom);
        chart.addAxis(values, Qt::AlignLeft);
        double low = 0;
        double high = 0;
        if (chart_.ChartType() == ChartType::Bar2d) {
            auto* series = new QBarSeries(&chart);
            for (int column = 1; column <= chart_.ColumnCount(); ++column) {
                auto* set = new QBarSet(ToQString(chart_.ColumnLabelAt(column)), series);
                for (int row = 1; row <= chart_.RowCount(); ++row) {
                    *set << chart_.Value(row, column);
                    low = std::min(low, chart_.Value(row, column));
                    high = std::max(high, chart_.Value(row, column));
                }
                series->append(set);
            }
            Attach(chart, *series, *rows, *values);
        } else {
            for (int column = 1; column <= chart_.ColumnCount(); ++column) {
                auto* series = new QLineSeries(&chart);
                series->setName(ToQString(chart_.ColumnLabelAt(column)));
                for (int row = 1; row <= chart_.RowCount(); ++row) {
                    series->append(row - 1, chart_.Value(row, column));
                    low = std::min(low, chart_.Value(row, column));
                    high = std::max(high, chart_.Value(row, column));
                }
                Attach(chart, *series, *rows, *values);
            }
        }
        values->setRange(low, high > low ? high : low + 1);
    }

    static void Attach(QChart& chart, QAbstractSeries& series, QAbstractAxis& rows, QAbstractAxis& values) {
        chart.addSeries(&series);
        series.attachAxis(&rows);
        series.attachAxis(&values);
    }

    Chart& chart_;
    QChartView& view_;
};

// The document container: a white box naming the file it holds. A double click opens the
// file, as the old container's default activation did.
class OleView final : public WidgetView {
public:
    OleView(OleContainer& container, FormWindow& window)
        : WidgetView(container, window, Focusable(std::make_unique<QLabel>())),
          container_(container),
          widget_(static_cast<QLabel&>(*Widget())) {
        widget_.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        widget_.setAlignment(Qt::AlignCenter);
        widget_.setWordWrap(true);
        widget_.setAutoFillBackground(true);
        widget_.setBackgroundRole(QPalette::Base);
    }

    void AfterDoubleClick() override {
        if (container_.OLEType() == OleType::None) return;
        Dispatch("DoVerb", [this] { container_.DoVerb(0); });
    }

protected:
    bool KeepsDefaultColors() const override { return true; }

    void UpdateOwn(Property property) override {
        if (property != Property::Picture) return;
        const bool holds = container_.OLEType() != OleType::None;
        widget_.setText(holds ? ToQString(fs::SplitLastComponent(container_.SourceDoc()).second) : QString());
    }

private:
    OleContainer& container_;
    QLabel& widget_;
};

}  // namespace

void AddCommonViews(ViewRegistry& registry) {
    AddView<TabStrip, TabStripView>(registry, "TabStrip");
    AddView<Toolbar, ToolbarView>(registry, "Toolbar");
    AddView<ProgressBar, ProgressBarView>(registry, "ProgressBar");
    AddView<RichTextBox, RichTextView>(registry, "RichTextBox");
    AddView<Chart, ChartView>(registry, "MSChart");
    AddView<OleContainer, OleView>(registry, "OLE");
}

}  // namespace ui::qt
