#include "platform/ui/data_grid.h"

#include "platform/db/errors.h"
#include "platform/ui/data_binding.h"
#include "platform/vb/errors.h"

namespace ui {

DataGrid::~DataGrid() {
    if (source_) source_->RemoveView(*this);
}

void DataGrid::SetDataSource(DataControl* source) {
    if (source_ == source) return;
    if (source_) source_->RemoveView(*this);
    source_ = source;
    if (source_) source_->AddView(*this);
    DataRowsChanged();
}

void DataGrid::AddColumn(std::string caption, std::string dataField, int width) {
    if (width < 0) vb::Raise(err::InvalidPropertyValue);
    columns_.push_back(GridColumn{std::move(caption), std::move(dataField), width});
    Changed(Property::Items);
    DataRowsChanged();
}

void DataGrid::ClearColumns() {
    columns_.clear();
    Changed(Property::Items);
    DataRowsChanged();
}

void DataGrid::SetColumnHeaders(bool shown) {
    columnHeaders_ = shown;
    Changed(Property::Style);
}

void DataGrid::SetAllowAddNew(bool allow) {
    allowAddNew_ = allow;
    Changed(Property::Style);
}

void DataGrid::SetAllowDelete(bool allow) {
    allowDelete_ = allow;
    Changed(Property::Style);
}

void DataGrid::SetAllowUpdate(bool allow) {
    allowUpdate_ = allow;
    Changed(Property::Style);
}

int DataGrid::RowCount() const { return static_cast<int>(Rows().size()); }

std::string DataGrid::Text(int row, int column) const {
    const auto& rows = Rows();
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 ||
        column >= static_cast<int>(columns_.size()))
        return {};
    return rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
}

int DataGrid::Row() const {
    if (!source_ || !source_->HasRecordset()) return -1;
    const db::Recordset& current = source_->inner_;
    if (current.GetEditMode() == db::EditMode::Add || current.Bof() || current.Eof()) return -1;
    // Between a Delete and the next move the current row is gone.
    db::Bookmark bookmark;
    try {
        bookmark = current.GetBookmark();
    } catch (const vb::RuntimeError& error) {
        if (error.Number() == db::err::RecordDeleted) return -1;
        throw;
    }
    const auto& rows = Rows();
    for (std::size_t index = 0; index < rows.size(); ++index)
        if (rows[index].bookmark == bookmark) return static_cast<int>(index);
    return -1;
}

void DataGrid::UserSelectRow(int row) {
    if (!Enabled() || !source_ || row < 0 || row >= RowCount() || row == Row()) return;
    const db::Bookmark bookmark = Rows()[static_cast<std::size_t>(row)].bookmark;
    source_->RunForUser([this, bookmark] { source_->Recordset().SetBookmark(bookmark); });
}

void DataGrid::UserEditCell(int column, const std::string& text) {
    if (!Enabled() || !allowUpdate_ || !source_ || Row() < 0) return;
    if (column < 0 || column >= static_cast<int>(columns_.size())) return;
    const std::string field = columns_[static_cast<std::size_t>(column)].dataField;
    source_->RunForUser([this, &field, &text] {
        DataRecordset& recordset = source_->Recordset();
        recordset.Edit();
        recordset.SetValue(field, source_->ValueForField(field, text));
        recordset.Update();
        source_->ShowCurrentRow();
    });
}

void DataGrid::UserAddRow(const std::vector<std::string>& texts) {
    if (!Enabled() || !allowAddNew_ || !source_ || !source_->HasRecordset()) return;
    source_->RunForUser([this, &texts] {
        DataRecordset& recordset = source_->Recordset();
        // A row already begun by the data control (its Adicionar button) is the one filled.
        if (recordset.GetEditMode() != db::EditMode::Add) recordset.AddNew();
        for (std::size_t column = 0; column < texts.size() && column < columns_.size(); ++column) {
            const std::string& field = columns_[column].dataField;
            recordset.SetValue(field, source_->ValueForField(field, texts[column]));
        }
        recordset.Update();
        source_->ShowCurrentRow();
        RaiseEvent(source_->Reposition);
    });
}

void DataGrid::UserDeleteRow() {
    if (!Enabled() || !allowDelete_ || !source_ || Row() < 0) return;
    source_->RunForUser([this] {
        DataRecordset& recordset = source_->Recordset();
        recordset.Delete();
        recordset.MoveNext();
        if (recordset.Eof() && recordset.RecordCount() > 0) recordset.MoveLast();
    });
}

void DataGrid::DataRowsChanged() {
    rows_.reset();
    Changed(Property::Rows);
}

void DataGrid::DataCurrentRowChanged() { Changed(Property::ListIndex); }

void DataGrid::DataSourceGone() {
    source_ = nullptr;
    DataRowsChanged();
}

const std::vector<DataGrid::GridRow>& DataGrid::Rows() const {
    if (rows_) return *rows_;
    rows_.emplace();
    if (!source_ || !source_->HasRecordset()) return *rows_;
    db::Recordset clone = source_->inner_.Clone();
    try {
        clone.MoveFirst();
    } catch (const vb::RuntimeError&) {
        return *rows_;  // no rows
    }
    for (; !clone.Eof(); clone.MoveNext()) {
        GridRow row{clone.GetBookmark(), {}};
        for (const GridColumn& column : columns_) {
            std::string cell;
            try {
                cell = FieldText(clone.Value(column.dataField));
            } catch (const vb::RuntimeError&) {
                // A column whose field the record set lacks stays empty.
            }
            row.cells.push_back(std::move(cell));
        }
        rows_->push_back(std::move(row));
    }
    return *rows_;
}

}  // namespace ui
