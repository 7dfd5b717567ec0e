#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/ui/control.h"
#include "platform/ui/data_control.h"

namespace ui {

struct GridColumn {
    std::string caption;
    std::string dataField;
    int width = 0;  // twips; 0: the backend chooses
};

// The data grid: the rows of a data control's record set in columns, with the control's
// current row marked. Choosing a row in the grid makes it the control's current row, and a
// move of the control moves the grid's mark. Edits, additions and deletions go through the
// data control (its Validate, Reposition and Error events) when the grid allows them.
//
// For the backend: Rows is raised when the rows changed (read them again with RowCount and
// Text), ListIndex when another row became current. The rows are read from the record set
// by position, a block at a time, when first asked for after a change: a grid over a whole
// table costs the rows shown, not the table.
class DataGrid : public VisualControl, private DataView {
public:
    using VisualControl::VisualControl;
    ~DataGrid() override;

    std::string_view TypeName() const override { return "DBGrid"; }

    DataControl* DataSource() const { return source_; }
    void SetDataSource(DataControl* source);

    const std::vector<GridColumn>& Columns() const { return columns_; }
    void AddColumn(std::string caption, std::string dataField, int width = 0);
    void ClearColumns();
    bool ColumnHeaders() const { return columnHeaders_; }
    void SetColumnHeaders(bool shown);

    bool AllowAddNew() const { return allowAddNew_; }
    void SetAllowAddNew(bool allow);
    bool AllowDelete() const { return allowDelete_; }
    void SetAllowDelete(bool allow);
    bool AllowUpdate() const { return allowUpdate_; }
    void SetAllowUpdate(bool allow);

    int RowCount() const;
    // A cell as text (dates dd/mm/yyyy, numbers with the decimal comma); "" outside the grid.
    std::string Text(int row, int column) const;
    // The data control's current row among the grid's rows; -1 when it has none there.
    int Row() const;

    // The user chose a row.
    void UserSelectRow(int row);
    // The user changed a cell of the current row (only when AllowUpdate).
    void UserEditCell(int column, const std::string& text);
    // The user filled the grid's new-row line (only when AllowAddNew), one text per column.
    void UserAddRow(const std::vector<std::string>& texts);
    // The user deleted the current row (only when AllowDelete).
    void UserDeleteRow();

protected:
    bool TakesFocus() const override { return true; }

private:
    struct GridRow {
        std::optional<db::Bookmark> bookmark;  // none: another user deleted the row
        std::vector<std::string> cells;
    };
    struct Block {
        int first = 0;
        std::vector<GridRow> rows;
    };

    void DataRowsChanged() override;
    void DataCurrentRowChanged() override;
    void DataSourceGone() override;
    // The clone the rows are read from; nullptr while the control holds no record set.
    db::Recordset* Reader() const;
    // The row at a position of the record set; nullptr outside the grid.
    const GridRow* RowAt(int row) const;
    Block ReadBlock(int first) const;

    DataControl* source_ = nullptr;
    std::vector<GridColumn> columns_;
    bool columnHeaders_ = true;
    bool allowAddNew_ = false;
    bool allowDelete_ = false;
    bool allowUpdate_ = true;
    // A clone of the record set, taken at the first read after a change, and the blocks of
    // rows read from it, the one used last first.
    mutable std::optional<db::Recordset> reader_;
    mutable std::optional<int> rowCount_;
    mutable std::deque<Block> blocks_;
};

}  // namespace ui
