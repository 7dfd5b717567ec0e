#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

// The chart's kinds that the windows use, numbered as the old chart numbered them.
enum class ChartType { Bar2d = 1, Line2d = 3 };

// A chart of a grid of values: one series per column over labelled rows. Code selects a
// cell with Row and Column (from 1) and sets its Data, as the old chart was driven. New rows
// and columns are labelled "R<n>" and "C<n>" and hold 0.
//
// For the backend: Items is raised when the grid, its labels or its values change; Caption
// for the title; Style for the kind and the legend.
class Chart : public VisualControl {
public:
    Chart(Form& form, std::string name, std::optional<int> index = std::nullopt);

    std::string_view TypeName() const override { return "MSChart"; }

    ui::ChartType ChartType() const { return chartType_; }
    void SetChartType(ui::ChartType type);
    const std::string& TitleText() const { return title_; }
    void SetTitleText(std::string title);
    bool ShowLegend() const { return showLegend_; }
    void SetShowLegend(bool show);

    int RowCount() const { return static_cast<int>(rowLabels_.size()); }
    // At least 1; error 380 below.
    void SetRowCount(int rows);
    int ColumnCount() const { return static_cast<int>(columnLabels_.size()); }
    void SetColumnCount(int columns);

    // The selected cell; error 380 outside the grid.
    int Row() const { return row_; }
    void SetRow(int row);
    int Column() const { return column_; }
    void SetColumn(int column);

    // The selected cell's value as text, and set from a text read by its leading number
    // ("1234.5", a period as the decimal point; 0 when it does not begin with a number).
    std::string Data() const;
    void SetData(std::string_view text);
    const std::string& RowLabel() const { return rowLabels_[static_cast<std::size_t>(row_ - 1)]; }
    void SetRowLabel(std::string label);
    const std::string& ColumnLabel() const { return columnLabels_[static_cast<std::size_t>(column_ - 1)]; }
    void SetColumnLabel(std::string label);

    // What the backend draws, rows and columns from 1.
    double Value(int row, int column) const;
    const std::string& RowLabelAt(int row) const { return rowLabels_.at(static_cast<std::size_t>(row - 1)); }
    const std::string& ColumnLabelAt(int column) const {
        return columnLabels_.at(static_cast<std::size_t>(column - 1));
    }

private:
    std::size_t Cell(int row, int column) const;

    ui::ChartType chartType_ = ui::ChartType::Bar2d;
    std::string title_;
    bool showLegend_ = false;
    std::vector<std::string> rowLabels_;
    std::vector<std::string> columnLabels_;
    std::vector<double> values_;  // row by row
    int row_ = 1;
    int column_ = 1;
};

}  // namespace ui
