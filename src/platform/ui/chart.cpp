/*
 * A grid of numbers with row and column labels, read and written through a current cell. Row and
 * Column choose the cell that Data, RowLabel and ColumnLabel work on. values_ holds the grid row
 * by row, so changing the row count keeps cells in place, while changing the column count must
 * copy them.
 */
#include "platform/ui/chart.h"

#include <algorithm>

#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/number.h"

namespace ui {

Chart::Chart(Form& form, std::string name, std::optional<int> index)
    : VisualControl(form, std::move(name), index), rowLabels_{"R1"}, columnLabels_{"C1"}, values_{0.0} {}

void Chart::SetChartType(ui::ChartType type) {
    chartType_ = type;
    Changed(Property::Style);
}

void Chart::SetTitleText(std::string title) {
    title_ = std::move(title);
    Changed(Property::Caption);
}

void Chart::SetShowLegend(bool show) {
    showLegend_ = show;
    Changed(Property::Style);
}

void Chart::SetRowCount(int rows) {
    if (rows < 1) vb::Raise(err::InvalidPropertyValue);
    const auto count = static_cast<std::size_t>(rows);
    // New rows are labelled by their number: growing from 2 rows to 4 adds "R3" and "R4".
    // Shrinking drops the trailing labels and cells, and the current row is clamped to the new
    // count.
    for (std::size_t row = rowLabels_.size(); row < count; ++row) rowLabels_.push_back("R" + std::to_string(row + 1));
    rowLabels_.resize(count);
    values_.resize(count * columnLabels_.size(), 0.0);
    row_ = std::min(row_, rows);
    Changed(Property::Items);
}

void Chart::SetColumnCount(int columns) {
    if (columns < 1) vb::Raise(err::InvalidPropertyValue);
    const std::size_t oldColumns = columnLabels_.size();
    const auto count = static_cast<std::size_t>(columns);
    // The row stride changes with the column count, so cells are copied. Going from 3 columns to
    // 2, old cell 1*3+0 lands at 1*2+0 and the third column is dropped.
    std::vector<double> values(rowLabels_.size() * count, 0.0);
    for (std::size_t row = 0; row < rowLabels_.size(); ++row)
        for (std::size_t column = 0; column < std::min(count, oldColumns); ++column)
            values[row * count + column] = values_[row * oldColumns + column];
    values_ = std::move(values);
    for (std::size_t column = columnLabels_.size(); column < count; ++column)
        columnLabels_.push_back("C" + std::to_string(column + 1));
    columnLabels_.resize(count);
    column_ = std::min(column_, columns);
    Changed(Property::Items);
}

void Chart::SetRow(int row) {
    if (row < 1 || row > RowCount()) vb::Raise(err::InvalidPropertyValue);
    row_ = row;
}

void Chart::SetColumn(int column) {
    if (column < 1 || column > ColumnCount()) vb::Raise(err::InvalidPropertyValue);
    column_ = column;
}

// Data reads the current cell as text through vb::CStr; SetData stores the number vb::Val reads
// from the text.
std::string Chart::Data() const { return vb::CStr(values_[Cell(row_, column_)]); }

void Chart::SetData(std::string_view text) {
    values_[Cell(row_, column_)] = vb::Val(text);
    Changed(Property::Items);
}

void Chart::SetRowLabel(std::string label) {
    rowLabels_[static_cast<std::size_t>(row_ - 1)] = std::move(label);
    Changed(Property::Items);
}

void Chart::SetColumnLabel(std::string label) {
    columnLabels_[static_cast<std::size_t>(column_ - 1)] = std::move(label);
    Changed(Property::Items);
}

double Chart::Value(int row, int column) const {
    if (row < 1 || row > RowCount() || column < 1 || column > ColumnCount()) vb::Raise(err::InvalidPropertyValue);
    return values_[Cell(row, column)];
}

// Converts a 1-based row and column to a row-major index: row 2, column 3 of a four-column grid is
// 1*4+2 = 6.
std::size_t Chart::Cell(int row, int column) const {
    return static_cast<std::size_t>(row - 1) * columnLabels_.size() + static_cast<std::size_t>(column - 1);
}

}  // namespace ui
