#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

#include "platform/ui/data_control.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/qt/control_view.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/view_support.h"

namespace ui::qt {

namespace {

// The arrow of a record bar: a small triangle pointing left or right, with a bar at its tip
// for the moves to the first and last rows.
QIcon ArrowIcon(bool left, bool toTheEnd) {
    constexpr int kHeight = 7;
    QPixmap pixmap(toTheEnd ? 6 : 4, kHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(0x80000012));
    const int tip = left ? (toTheEnd ? 2 : 0) : 3;
    const int base = left ? tip + 3 : 0;
    painter.drawPolygon(QPolygon({QPoint(base, 0), QPoint(tip, kHeight / 2), QPoint(base, kHeight - 1)}));
    if (toTheEnd) painter.fillRect(left ? 0 : 5, 0, 1, kHeight, ToQColor(0x80000012));
    return QIcon(pixmap);
}

// The bound-data control: its caption between the four arrows. It never takes the focus.
class DataControlView final : public WidgetView {
public:
    DataControlView(DataControl& data, FormWindow& window)
        : WidgetView(data, window, std::make_unique<QFrame>()), data_(data), caption_(*new QLabel(Widget())) {
        auto& frame = static_cast<QFrame&>(*Widget());
        frame.setFocusPolicy(Qt::NoFocus);
        frame.setFrameStyle(QFrame::Box | QFrame::Plain);
        auto* layout = new QHBoxLayout(&frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        AddArrow(*layout, ArrowIcon(true, true), vbDataActionMoveFirst, "MoveFirst");
        AddArrow(*layout, ArrowIcon(true, false), vbDataActionMovePrevious, "MovePrevious");
        caption_.setTextFormat(Qt::PlainText);
        caption_.setContentsMargins(1, 0, 1, 0);
        layout->addWidget(&caption_, 1);
        AddArrow(*layout, ArrowIcon(false, false), vbDataActionMoveNext, "MoveNext");
        AddArrow(*layout, ArrowIcon(false, true), vbDataActionMoveLast, "MoveLast");
    }

protected:
    void UpdateOwn(Property property) override {
        if (property == Property::Caption) caption_.setText(WithoutAccessKey(data_.Caption()));
        if (property == Property::Geometry) {
            // Narrow arrows as high as the control, so that a narrow control still shows its
            // caption between them.
            constexpr int kArrowWidth = 10;
            const int height = std::max(0, Pixels(data_.Height()) - 2);
            for (QToolButton* arrow : arrows_) arrow->setFixedSize(std::min(height, kArrowWidth), height);
        }
    }

private:
    void AddArrow(QHBoxLayout& layout, const QIcon& icon, int action, const char* name) {
        auto* arrow = new QToolButton(Widget());
        arrow->setObjectName(QString::fromLatin1(name));
        arrow->setIcon(icon);
        arrow->setIconSize(icon.availableSizes().value(0));
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRaise(false);
        QObject::connect(arrow, &QToolButton::clicked, arrow,
                         [this, action] { Dispatch("Validate", [this, action] { data_.UserMove(action); }); });
        layout.addWidget(arrow);
        arrows_.push_back(arrow);
    }

    DataControl& data_;
    QLabel& caption_;
    std::vector<QToolButton*> arrows_;
};

// The data grid: the rows of its data control with the current one marked, a cell edited
// in place (double click or F2), and the new-row line when the grid allows additions.
class DataGridView final : public WidgetView {
public:
    DataGridView(DataGrid& grid, FormWindow& window)
        : WidgetView(grid, window, Focusable(std::make_unique<QTableWidget>())), grid_(grid),
          table_(static_cast<QTableWidget&>(*Widget())) {
        table_.setSelectionBehavior(QAbstractItemView::SelectRows);
        table_.setSelectionMode(QAbstractItemView::SingleSelection);
        table_.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        table_.verticalHeader()->setDefaultSectionSize(18);
        table_.verticalHeader()->setFixedWidth(16);
        QObject::connect(&table_, &QTableWidget::currentCellChanged, &table_, [this](int row) {
            if (row < 0 || row >= grid_.RowCount() || row == grid_.Row()) return;
            Dispatch("RowColChange", [this, row] { grid_.UserSelectRow(row); });
            if (Window().Attached()) ShowCurrentRow();
        });
        QObject::connect(&table_, &QTableWidget::itemChanged, &table_, [this](QTableWidgetItem* item) {
            CellEdited(item->row(), item->column());
        });
    }

    std::vector<QWidget*> InputWidgets() const override { return {&table_, table_.viewport()}; }
    bool PassesKey(int keyCode, int shift) const override {
        if ((shift & vbAltMask) != 0) return false;
        return IsCaretKey(keyCode) || keyCode == vbKeyUp || keyCode == vbKeyDown || keyCode == vbKeyPageUp ||
               keyCode == vbKeyPageDown || keyCode == FKey(2);
    }
    bool ClicksOnMouseRelease() const override { return false; }
    void AfterKey(int keyCode, int shift) override {
        if (keyCode == vbKeyDelete && shift == 0 && grid_.AllowDelete())
            Dispatch("BeforeDelete", [this] { grid_.UserDeleteRow(); });
    }

protected:
    bool KeepsDefaultColors() const override { return true; }

    void UpdateOwn(Property property) override {
        switch (property) {
        case Property::Items:
        case Property::Rows:
        case Property::Style: ShowRows(); break;
        case Property::ListIndex: ShowCurrentRow(); break;
        default: break;
        }
    }

private:
    // The new-row line, when there is one, comes after the rows.
    int LineCount() const { return grid_.RowCount() + (grid_.AllowAddNew() ? 1 : 0); }

    void ShowRows() {
        const QSignalBlocker blocker(table_);
        const auto& columns = grid_.Columns();
        table_.setColumnCount(static_cast<int>(columns.size()));
        table_.horizontalHeader()->setVisible(grid_.ColumnHeaders());
        for (std::size_t at = 0; at < columns.size(); ++at) {
            const int column = static_cast<int>(at);
            table_.setHorizontalHeaderItem(column, new QTableWidgetItem(ToQString(columns[at].caption)));
            if (columns[at].width > 0) table_.setColumnWidth(column, Pixels(columns[at].width));
        }
        // A last column of no stated width takes the room the others leave, so that it shows
        // whole instead of at Qt's default width.
        table_.horizontalHeader()->setStretchLastSection(!columns.empty() && columns.back().width <= 0);
        table_.setRowCount(LineCount());
        for (int row = 0; row < LineCount(); ++row) {
            const bool newLine = row >= grid_.RowCount();
            for (int column = 0; column < table_.columnCount(); ++column) {
                QTableWidgetItem* item = table_.item(row, column);
                if (!item) {
                    item = new QTableWidgetItem();
                    table_.setItem(row, column, item);
                }
                item->setText(newLine ? QString() : ToQString(grid_.Text(row, column)));
                const bool editable = newLine || grid_.AllowUpdate();
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags));
            }
        }
        ShowCurrentRow();
    }

    void ShowCurrentRow() {
        const QSignalBlocker blocker(table_);
        const int current = grid_.Row();
        // The record selector: the current row marked with a pointer that the program's faces
        // hold, the new-row line starred.
        for (int row = 0; row < table_.rowCount(); ++row) {
            const QString mark = row == current ? QStringLiteral("►") : row >= grid_.RowCount() ? QStringLiteral("*") : QString();
            auto* header = table_.verticalHeaderItem(row);
            if (!header) {
                header = new QTableWidgetItem();
                table_.setVerticalHeaderItem(row, header);
            }
            header->setText(mark);
        }
        if (current >= 0 && current < table_.rowCount()) {
            table_.setCurrentCell(current, std::max(0, table_.currentColumn()));
            table_.selectRow(current);
        } else {
            table_.clearSelection();
        }
    }

    void CellEdited(int row, int column) {
        if (row < grid_.RowCount()) {
            const std::string text = ToUtf8(table_.item(row, column)->text());
            Dispatch("AfterColUpdate", [this, row, column, text] {
                grid_.UserSelectRow(row);
                grid_.UserEditCell(column, text);
            });
        } else {
            std::vector<std::string> texts;
            for (int at = 0; at < table_.columnCount(); ++at) {
                const QTableWidgetItem* item = table_.item(row, at);
                texts.push_back(item ? ToUtf8(item->text()) : std::string());
            }
            Dispatch("AfterInsert", [this, texts] { grid_.UserAddRow(texts); });
        }
        // The grid shows what the rows hold now, also when the write was refused.
        if (Window().Attached()) ShowRows();
    }

    DataGrid& grid_;
    QTableWidget& table_;
};

}  // namespace

void AddDataViews(ViewRegistry& registry) {
    AddView<DataControl, DataControlView>(registry, "Data");
    AddView<DataGrid, DataGridView>(registry, "DBGrid");
}

}  // namespace ui::qt
