/*
 * Shows a data control's record set as a grid of text cells, and sends the user's row choices and
 * edits back through that control. Rows are read from a clone of the record set, taken on first
 * need, so moving about to fill the grid leaves the control's current record where it is. Rows are
 * read by absolute position in blocks of kBlockRows, and the last few blocks are kept, the most
 * recently used first. The row count, the clone and the blocks are caches that DataRowsChanged
 * drops together, and the next RowCount or Text builds them again. User actions run inside the
 * control's RunForUser and work on the control's own record set, not on the clone.
 */
#include "platform/ui/data_grid.h"

#include <algorithm>
#include <iterator>

#include "platform/db/engine_errors.h"
#include "platform/ui/data_binding.h"
#include "platform/vb/errors.h"

namespace ui {

namespace {

// Rows read together: more than a grid shows at once, few enough to read in a moment.
constexpr int kBlockRows = 64;
// The rows on screen and those scrolled past a moment ago.
constexpr std::size_t kBlocksKept = 4;

}  // namespace

DataGrid::~DataGrid() {
    // Unregisters from the control so that it does not keep notifying a destroyed grid.
    if (source_) source_->RemoveView(*this);
}

void DataGrid::SetDataSource(DataControl* source) {
    // Setting the same source again neither registers the grid twice nor drops its cached rows.
    if (source_ == source) return;
    if (source_) source_->RemoveView(*this);
    source_ = source;
    if (source_) source_->AddView(*this);
    // Rows read from the old source are stale whatever the new one is, including none.
    DataRowsChanged();
}

void DataGrid::AddColumn(std::string caption, std::string dataField, int width) {
    // A negative width is rejected before the column is added; 0 is allowed.
    if (width < 0) vb::Raise(err::InvalidPropertyValue);
    columns_.push_back(GridColumn{std::move(caption), std::move(dataField), width});
    Changed(Property::Items);
    // Cached rows hold one text per column, so any change of columns forces a fresh read.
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

int DataGrid::RowCount() const {
    // The count is cached until DataRowsChanged, so the move to the last record below runs once
    // per change of rows.
    if (rowCount_) return *rowCount_;
    db::Recordset* reader = Reader();
    if (!reader) return 0;
    try {
        // Moving to the last record on the clone, not on the control's record set, lets
        // RecordCount cover the whole set while the current row stays put.
        reader->MoveLast();
    } catch (const vb::RuntimeError& error) {
        // An empty record set has no last record, so that error means zero rows and is cached; any
        // other error passes on.
        if (error.Number() != db::err::NoCurrentRecord) throw;
        rowCount_ = 0;
        return 0;
    }
    rowCount_ = static_cast<int>(reader->RecordCount());
    return *rowCount_;
}

std::string DataGrid::Text(int row, int column) const {
    // A column out of range gives "" without reading any block.
    if (column < 0 || column >= static_cast<int>(columns_.size())) return {};
    const GridRow* shown = RowAt(row);
    return shown ? shown->cells[static_cast<std::size_t>(column)] : std::string();
}

// The rows are the record set's own, in its order: the current row stands at its position.
int DataGrid::Row() const {
    if (!source_ || !source_->HasRecordset()) return -1;
    // -1 also while a row is being added, and between a Delete and the next move.
    const long position = source_->inner_.AbsolutePosition();
    // A position at or past the counted rows (position 10 when 10 rows were counted) lies outside
    // the grid and gives -1.
    return position < RowCount() ? static_cast<int>(position) : -1;
}

void DataGrid::UserSelectRow(int row) {
    // Choosing the row that is already current does nothing.
    if (!Enabled() || !source_ || row == Row()) return;
    const GridRow* chosen = RowAt(row);
    // A row without a bookmark was found deleted when its block was read, so it cannot be chosen.
    if (!chosen || !chosen->bookmark) return;
    // The bookmark is copied into the lambda so that it does not depend on the cached block.
    const db::Bookmark bookmark = *chosen->bookmark;
    source_->RunForUser([this, bookmark] { source_->Recordset().SetBookmark(bookmark); });
}

void DataGrid::UserEditCell(int column, const std::string& text) {
    // Edits apply only to the control's current row; a Row() below 0 means the grid has none.
    if (!Enabled() || !allowUpdate_ || !source_ || Row() < 0) return;
    if (column < 0 || column >= static_cast<int>(columns_.size())) return;
    const std::string field = columns_[static_cast<std::size_t>(column)].dataField;
    source_->RunForUser([this, &field, &text] {
        DataRecordset& recordset = source_->Recordset();
        // Edit, SetValue and Update form the record set's edit cycle; the control turns the typed
        // text into a value for the field first.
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
        // Texts beyond the last column are ignored, and columns beyond the last text keep what the
        // new record holds.
        for (std::size_t column = 0; column < texts.size() && column < columns_.size(); ++column) {
            const std::string& field = columns_[column].dataField;
            recordset.SetValue(field, source_->ValueForField(field, texts[column]));
        }
        recordset.Update();
        source_->ShowCurrentRow();
        // The grid raises the control's Reposition itself once the new row is saved.
        RaiseEvent(source_->Reposition);
    });
}

void DataGrid::UserDeleteRow() {
    if (!Enabled() || !allowDelete_ || !source_ || Row() < 0) return;
    source_->RunForUser([this] {
        DataRecordset& recordset = source_->Recordset();
        // After Delete there is no current row: MoveNext takes the following one, and past the end
        // MoveLast falls back to the new last row unless none are left.
        recordset.Delete();
        recordset.MoveNext();
        if (recordset.Eof() && recordset.RecordCount() > 0) recordset.MoveLast();
    });
}

void DataGrid::DataRowsChanged() {
    // Dropping the clone as well makes the next read clone the record set as it is now.
    reader_.reset();
    rowCount_.reset();
    blocks_.clear();
    Changed(Property::Rows);
}

void DataGrid::DataCurrentRowChanged() { Changed(Property::ListIndex); }

void DataGrid::DataSourceGone() {
    // The control is going away, so it is not asked to remove this view; the pointer is only
    // forgotten.
    source_ = nullptr;
    DataRowsChanged();
}

db::Recordset* DataGrid::Reader() const {
    if (!source_ || !source_->HasRecordset()) return nullptr;
    // Cloned once and reused until DataRowsChanged.
    if (!reader_) reader_ = source_->inner_.Clone();
    return &*reader_;
}

const DataGrid::GridRow* DataGrid::RowAt(int row) const {
    if (row < 0 || row >= RowCount()) return nullptr;
    // Blocks start at multiples of kBlockRows: row 130 lies in the block that starts at 128, as
    // its third row.
    const int first = row - row % kBlockRows;
    auto block =
        std::find_if(blocks_.begin(), blocks_.end(), [first](const Block& kept) { return kept.first == first; });
    if (block == blocks_.end()) {
        Block read = ReadBlock(first);
        // The least recently used block, at the back, is dropped so that at most kBlocksKept stay.
        if (blocks_.size() == kBlocksKept) blocks_.pop_back();
        blocks_.push_front(std::move(read));
    } else if (block != blocks_.begin()) {
        // Moves the found block to the front and keeps the others in order, so the deque stays
        // most recently used first.
        std::rotate(blocks_.begin(), block, std::next(block));
    }
    // row - first is within the block because the block was read up to min(first + kBlockRows,
    // RowCount()) and row is below RowCount().
    return &blocks_.front().rows[static_cast<std::size_t>(row - first)];
}

// Rows read one after another by position take the record set's reading ahead.
DataGrid::Block DataGrid::ReadBlock(int first) const {
    db::Recordset& reader = *Reader();
    Block block{first, {}};
    // The last block may be short: with 150 rows, the block at 128 holds 22.
    const int end = std::min(first + kBlockRows, RowCount());
    for (int row = first; row < end; ++row) {
        GridRow& shown = block.rows.emplace_back();
        // Cells are sized before positioning, so a deleted row still has one empty cell per
        // column.
        shown.cells.resize(columns_.size());
        try {
            reader.SetAbsolutePosition(row);
        } catch (const vb::RuntimeError& error) {
            // Another user deleted the row since the rows were counted: it shows empty.
            if (error.Number() != db::err::RecordDeleted) throw;
            continue;
        }
        // Only rows that were reached get a bookmark; UserSelectRow relies on its absence.
        shown.bookmark = reader.GetBookmark();
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            try {
                shown.cells[column] = FieldText(reader.Value(columns_[column].dataField));
            } catch (const vb::RuntimeError& error) {
                // A column whose field the record set lacks stays empty.
                if (error.Number() != db::err::ItemNotFound) throw;
            }
        }
    }
    return block;
}

}  // namespace ui
