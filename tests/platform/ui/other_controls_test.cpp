/*
 * Tests the chart, OLE container and common dialog controls. The chart is a grid of values
 * addressed through Row and Column, where Data keeps the text it was given and Value holds its
 * leading number. The OLE container embeds a file given by a drive-letter path, and verb 0 starts
 * the document opener program on the file's host path; a RecordingLauncher captures the start
 * instead of running it. The file dialog takes its answer from dialogs, which the UiTest fixture
 * provides, and the tests check what a cancelled dialog does.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/shell/launcher.h"
#include "platform/ui/chart.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/ole_container.h"
#include "platform/vb/errors.h"
#include "ui_fixture.h"

namespace {

int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

class ChartTest : public UiTest {
protected:
    ui::Form form{"frmTelamens"};
    ui::Chart chart{form, "MSChart1"};
};

// Each of the 12 rows is labelled with a month and set to "0" before rows 3 and 4 get their
// values.
TEST_F(ChartTest, CellsAreSelectedByRowAndColumnAndTakeTheLeadingNumberOfATextValue) {
    const char* const months[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    chart.SetRowCount(12);
    for (int row = 1; row <= 12; ++row) {
        chart.SetRow(row);
        chart.SetRowLabel(months[row - 1]);
        chart.SetData("0");
    }
    chart.SetTitleText("Rendimentos Mensais - 06");
    chart.SetRow(3);
    chart.SetData("1234.5");
    chart.SetRow(4);
    chart.SetData("1234,5");

    // "1234.5" is read as 1234.5, but for "1234,5" the number stops at the comma, giving 1234,
    // while Data still returns the text as it was set.
    EXPECT_EQ(chart.Value(3, 1), 1234.5);
    EXPECT_EQ(chart.Value(4, 1), 1234);
    EXPECT_EQ(chart.Value(12, 1), 0);
    EXPECT_EQ(chart.RowLabelAt(12), "Dez");
    EXPECT_EQ(chart.ColumnLabelAt(1), "C1");
    chart.SetRow(3);
    EXPECT_EQ(chart.Data(), "1234,5");
    // RowCount is 12, so row 13 raises InvalidPropertyValue.
    EXPECT_EQ(ErrorNumber([&] { chart.SetRow(13); }), ui::err::InvalidPropertyValue);
}

// Raising ColumnCount to 2 keeps column 1's values, and changing the chart type does not reset the
// data.
TEST_F(ChartTest, ASecondSeriesKeepsTheFirstsValues) {
    chart.SetRowCount(2);
    chart.SetRow(2);
    chart.SetData("7");
    chart.SetColumnCount(2);
    chart.SetColumn(2);
    chart.SetData("9");
    chart.SetChartType(ui::ChartType::Line2d);
    EXPECT_EQ(chart.Value(2, 1), 7);
    EXPECT_EQ(chart.Value(2, 2), 9);
    EXPECT_EQ(chart.ColumnLabelAt(2), "C2");
}

class OleContainerTest : public UiTest {
protected:
    // The fixture writes a shell script as the document opener and restores the previous opener in
    // the destructor, because the setting is static and shared across tests; it also creates the
    // file the embed test opens.
    OleContainerTest() {
        opener = (root.Root() / "opener").string();
        std::ofstream(opener) << "#!/bin/sh\n";
        previous = ui::OleContainer::DocumentOpener();
        ui::OleContainer::SetDocumentOpener(opener);
        std::filesystem::create_directories(root.Drive('C') / "Impressos");
        std::ofstream(root.Drive('C') / "Impressos" / "avisovacinas.eml") << "To: \r\n";
    }
    ~OleContainerTest() override { ui::OleContainer::SetDocumentOpener(previous); }

    std::string opener;
    std::string previous;
    shell::RecordingLauncher launcher;
    shell::ScopedLauncher scoped{launcher};
    ui::Form form{"frmTelaClieData1"};
    ui::OleContainer ole{form, "OLE1"};
};

TEST_F(OleContainerTest, ThePrimaryVerbOpensTheFileInTheHostsProgram) {
    // The path is given in different letter case from the file on disk, and the launcher gets the
    // real host path under the root's drive C.
    ole.CreateEmbed("C:\\IMPRESSOS\\AvisoVacinas.eml");
    EXPECT_EQ(ole.OLEType(), ui::OleType::Embedded);
    ole.DoVerb(0);
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].program, opener);
    EXPECT_EQ(launcher.Started()[0].arguments,
              std::vector<std::string>{(root.Drive('C') / "Impressos" / "avisovacinas.eml").string()});
}

TEST_F(OleContainerTest, AMissingFileOrNoObjectIsAnError) {
    // DoVerb with no embedded object raises 31004, and embedding a missing SourceDoc raises
    // FileNotFound; neither starts a program.
    EXPECT_EQ(ErrorNumber([&] { ole.DoVerb(0); }), 31004);
    ole.SetSourceDoc("C:\\Impressos\\RelatVacBruc.xls");
    EXPECT_EQ(ErrorNumber([&] { ole.CreateEmbed(); }), vb::err::FileNotFound);
    EXPECT_TRUE(launcher.Started().empty());
}

class FileDialogTest : public UiTest {
protected:
    ui::Form form{"MenuPrincipal"};
    ui::CommonDialog dialog{form, "CommonDialog1"};
};

TEST_F(FileDialogTest, WithCancelErrorACancelRaises) {
    dialog.SetFileName("*.MDB");
    // ExpectFile(std::nullopt) scripts a cancelled dialog: without CancelError ShowOpen returns
    // false, with it ShowOpen raises CancelSelected, and in both cases FileName keeps "*.MDB".
    dialogs.ExpectFile(std::nullopt);
    EXPECT_FALSE(dialog.ShowOpen());
    dialog.SetCancelError(true);
    dialogs.ExpectFile(std::nullopt);
    EXPECT_EQ(ErrorNumber([&] { dialog.ShowOpen(); }), ui::err::CancelSelected);
    EXPECT_EQ(dialog.FileName(), "*.MDB");
}

}  // namespace
