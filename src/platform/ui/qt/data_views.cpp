#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <utility>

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

// The grid's rows as Qt's table asks for them: a cell is read when it is painted. The model
// keeps the number of lines Qt was told of, and tells it of each change.
class GridModel final : public QAbstractTableModel {
public:
    explicit GridModel(DataGrid& grid) : grid_(grid) {}

    // What the user typed into a cell, once the cell editor commits it.
    std::function<void(int row, int column, const QString& text)> cellEdited;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : lines_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        return ToQString(grid_.Text(index.row(), index.column()));
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Horizontal) {
            const auto& columns = grid_.Columns();
            if (section < 0 || section >= static_cast<int>(columns.size())) return {};
            return ToQString(columns[static_cast<std::size_t>(section)].caption);
        }
        // The record selector: the current row marked with a pointer that the program's faces
        // hold, the new-row line starred.
        if (section == grid_.Row()) return QStringLiteral("►");
        if (section >= grid_.RowCount()) return QStringLiteral("*");
        return QString();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const bool editable = index.row() >= grid_.RowCount() || grid_.AllowUpdate();
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !index.isValid() || !cellEdited) return false;
        cellEdited(index.row(), index.column(), value.toString());
        return true;
    }

    // The columns or the grid's style changed: everything is read again.
    void Reset() {
        beginResetModel();
        Take();
        endResetModel();
    }

    // The rows were replaced: the lines grow or shrink at the end, and the cells on screen
    // are read again.
    void RowsReplaced() {
        const int lines = Lines();
        if (lines > lines_) {
            beginInsertRows({}, lines_, lines - 1);
            Take();
            endInsertRows();
        } else if (lines < lines_) {
            beginRemoveRows({}, lines, lines_ - 1);
            Take();
            endRemoveRows();
        }
        if (lines_ == 0) return;
        if (columns_ > 0) emit dataChanged(index(0, 0), index(lines_ - 1, columns_ - 1));
        emit headerDataChanged(Qt::Vertical, 0, lines_ - 1);
    }

    // The record selector moved from one line to another.
    void MarkMoved(int from, int to) {
        for (const int line : {from, to})
            if (line >= 0 && line < lines_) emit headerDataChanged(Qt::Vertical, line, line);
    }

private:
    // The new-row line, when there is one, comes after the rows.
    int Lines() const { return grid_.RowCount() + (grid_.AllowAddNew() ? 1 : 0); }

    void Take() {
        lines_ = Lines();
        columns_ = static_cast<int>(grid_.Columns().size());
    }

    DataGrid& grid_;
    int lines_ = 0;
    int columns_ = 0;
};

// The data grid: the rows of its data control with the current one marked, a cell edited
// in place (double click or F2), and the new-row line when the grid allows additions.
class DataGridView final : public WidgetView {
public:
    DataGridView(DataGrid& grid, FormWindow& window)
        : WidgetView(grid, window, Focusable(std::make_unique<QTableView>())),
          grid_(grid),
          table_(static_cast<QTableView&>(*Widget())),
          model_(grid) {
        table_.setModel(&model_);
        table_.setSelectionBehavior(QAbstractItemView::SelectRows);
        table_.setSelectionMode(QAbstractItemView::SingleSelection);
        table_.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        // Lines of one height, so that a long grid is laid out without asking its rows.
        table_.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table_.verticalHeader()->setDefaultSectionSize(18);
        table_.verticalHeader()->setFixedWidth(16);
        QObject::connect(table_.selectionModel(), &QItemSelectionModel::currentChanged, &table_,
                         [this](const QModelIndex& current) {
                             const int row = current.row();
                             if (applying_ || row < 0 || row >= grid_.RowCount() || row == grid_.Row()) return;
                             Dispatch("RowColChange", [this, row] { grid_.UserSelectRow(row); });
                             if (Window().Attached()) ShowCurrentRow();
                         });
        model_.cellEdited = [this](int row, int column, const QString& text) { CellEdited(row, column, text); };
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
        case Property::Style: ShowColumns(); break;
        case Property::Rows: ShowRows(); break;
        case Property::ListIndex: ShowCurrentRow(); break;
        default: break;
        }
    }

private:
    void ShowColumns() {
        const Applying applying(applying_);
        model_.Reset();
        const auto& columns = grid_.Columns();
        table_.horizontalHeader()->setVisible(grid_.ColumnHeaders());
        for (std::size_t at = 0; at < columns.size(); ++at)
            if (columns[at].width > 0) table_.setColumnWidth(static_cast<int>(at), Pixels(columns[at].width));
        // A last column of no stated width takes the room the others leave, so that it shows
        // whole instead of at Qt's default width.
        table_.horizontalHeader()->setStretchLastSection(!columns.empty() && columns.back().width <= 0);
        marked_ = -1;
        ShowCurrentRow();
    }

    void ShowRows() {
        const Applying applying(applying_);
        model_.RowsReplaced();
        ShowCurrentRow();
    }

    void ShowCurrentRow() {
        const Applying applying(applying_);
        const int current = grid_.Row();
        model_.MarkMoved(std::exchange(marked_, current), current);
        if (current >= 0 && current < model_.rowCount()) {
            table_.setCurrentIndex(model_.index(current, std::max(0, table_.currentIndex().column())));
            table_.selectRow(current);
        } else {
            table_.clearSelection();
        }
    }

    void CellEdited(int row, int column, const QString& typed) {
        if (row < grid_.RowCount()) {
            const std::string text = ToUtf8(typed);
            Dispatch("AfterColUpdate", [this, row, column, text] {
                grid_.UserSelectRow(row);
                grid_.UserEditCell(column, text);
            });
        } else {
            std::vector<std::string> texts(grid_.Columns().size());
            if (column >= 0 && column < static_cast<int>(texts.size()))
                texts[static_cast<std::size_t>(column)] = ToUtf8(typed);
            Dispatch("AfterInsert", [this, texts] { grid_.UserAddRow(texts); });
        }
        // The grid shows what the rows hold now, also when the write was refused.
        if (Window().Attached()) ShowRows();
    }

    DataGrid& grid_;
    QTableView& table_;
    GridModel model_;
    bool applying_ = false;
    int marked_ = -1;  // the line the record selector points at
};

}  // namespace

void AddDataViews(ViewRegistry& registry) {
    AddView<DataControl, DataControlView>(registry, "Data");
    AddView<DataGrid, DataGridView>(registry, "DBGrid");
}

}  // namespace ui::qt
