/*
 * Tests the common controls on one ToolsForm: an image list, a tab strip, a toolbar and a progress
 * bar. The fixture writes two picture files into the program folder and loads them into ImageList1
 * under the keys salvar and fechar. The tab strip and toolbar can use those keys once they are
 * given the list. Failures are checked through ErrorNumber, which turns a thrown vb::RuntimeError
 * into its number and returns 0 when nothing is thrown.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "platform/vb/errors.h"
#include "ui_fixture.h"

namespace {

using Events = std::vector<std::string>;

int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

class ToolsForm : public ui::Form {
public:
    ToolsForm() : Form("frmTools") {
        // The handlers log the selected tab's caption or the button's key, giving the event order
        // the tests compare.
        TabStrip1.Click = [this] { log.Add("TabStrip1_Click:" + TabStrip1.SelectedItem().Caption()); };
        Toolbar1.ButtonClick = [this](ui::ToolbarButton& button) { log.Add("ButtonClick:" + button.Key()); };
    }

    EventLog log;
    ui::ImageList ImageList1{*this, "ImageList1"};
    ui::TabStrip TabStrip1{*this, "TabStrip1"};
    ui::Toolbar Toolbar1{*this, "Toolbar1"};
    ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};
};

class CommonControlsTest : public UiTest {
protected:
    CommonControlsTest() {
        std::filesystem::create_directories(root.ProgramFolder() / "bmp");
        for (const char* name : {"salvar.bmp", "fechar.bmp"})
            std::ofstream(root.ProgramFolder() / "bmp" / name) << "BM";
        // The relative path is loaded from the program folder, and SourceName later returns it
        // exactly as given.
        form.ImageList1.Add("salvar", ui::LoadPicture("bmp\\salvar.bmp"));
        form.ImageList1.Add("fechar", ui::LoadPicture("bmp\\fechar.bmp"));
    }

    ToolsForm form;
};

TEST_F(CommonControlsTest, AnImageListFindsPicturesByKeyAndRefusesAMissingFile) {
    EXPECT_EQ(form.ImageList1.Count(), 2);
    EXPECT_EQ(form.ImageList1.Picture("fechar").SourceName(), "bmp\\fechar.bmp");
    // Keys are indexed from 1 in the order they were added.
    EXPECT_EQ(form.ImageList1.Key(1), "salvar");
    EXPECT_EQ(ErrorNumber([&] { form.ImageList1.Add("novo", ui::LoadPicture("bmp\\novo.bmp")); }),
              vb::err::FileNotFound);
    EXPECT_EQ(ErrorNumber([&] { form.ImageList1.Picture("novo"); }), ui::err::ElementNotFound);
    // A duplicate key is refused even when the picture is empty.
    EXPECT_EQ(ErrorNumber([&] { form.ImageList1.Add("salvar", {}); }), ui::err::KeyNotUnique);
    // Index 3 is past the two stored pictures.
    EXPECT_EQ(ErrorNumber([&] { form.ImageList1.Picture(3); }), ui::err::IndexOutOfBounds);
}

TEST_F(CommonControlsTest, TheTabStripSelectsItsFirstTabAndClicksOnEveryOtherChoice) {
    form.TabStrip1.SetImageList(&form.ImageList1);
    for (const char* caption : {"Prop.", "Animal", "Tabela"}) form.TabStrip1.AddTab(caption);
    form.TabStrip1.Tabs(1).SetImage("salvar");
    // Adding tabs selects the first one without raising Click.
    EXPECT_EQ(form.TabStrip1.SelectedItem().Caption(), "Prop.");
    EXPECT_TRUE(form.log.Take().empty());

    form.Show();
    form.log.Take();
    // A user selection raises Click even on the tab already selected. Setting SelectedItem in code
    // raises it only when the selection changes, which gives three events in all.
    form.TabStrip1.UserSelectTab(3);
    form.TabStrip1.UserSelectTab(3);
    form.TabStrip1.SetSelectedItem(2);
    form.TabStrip1.SetSelectedItem(2);
    EXPECT_EQ(form.log.Take(), (Events{"TabStrip1_Click:Tabela", "TabStrip1_Click:Tabela", "TabStrip1_Click:Animal"}));
    EXPECT_TRUE(form.TabStrip1.Tabs(2).Selected());
    EXPECT_EQ(form.TabStrip1.SelectedItem().Index(), 2);
    EXPECT_EQ(ErrorNumber([&] { form.TabStrip1.Tabs(10); }), ui::err::IndexOutOfBounds);
}

TEST_F(CommonControlsTest, TheToolbarNamesTheButtonClickedAndSkipsSeparatorsAndPlaceholders) {
    form.Toolbar1.SetImageList(&form.ImageList1);
    ui::ToolbarButton& save = form.Toolbar1.AddButton("salvar", ui::ButtonStyle::Default, "salvar");
    save.SetToolTipText("Salvar");
    form.Toolbar1.AddButton({}, ui::ButtonStyle::Separator);
    form.Toolbar1.AddButton("espaco", ui::ButtonStyle::Placeholder).SetWidth(1200);
    form.Toolbar1.AddButton("fechar", ui::ButtonStyle::Default, "fechar");
    ui::ToolbarButton& bold = form.Toolbar1.AddButton("negrito", ui::ButtonStyle::Check);

    // Buttons 2 and 3 are the separator and the placeholder, which raise no ButtonClick. The Check
    // button's click sets its Value to 1.
    for (int index = 1; index <= form.Toolbar1.Count(); ++index) form.Toolbar1.UserClickButton(index);
    EXPECT_EQ(form.log.Take(), (Events{"ButtonClick:salvar", "ButtonClick:fechar", "ButtonClick:negrito"}));
    EXPECT_EQ(bold.Value(), 1);

    form.Toolbar1.Buttons("fechar").SetEnabled(false);
    // Button 4 is fechar, now disabled, so the click is ignored.
    form.Toolbar1.UserClickButton(4);
    EXPECT_TRUE(form.log.Take().empty());
    EXPECT_EQ(form.Toolbar1.Buttons(1).ToolTipText(), "Salvar");
}

TEST_F(CommonControlsTest, AToolbarButtonWithoutItsPictureIsRefused) {
    // Without an image list, a button that names a picture is refused. With a list, an unknown key
    // is refused too, and no button is added either time.
    EXPECT_EQ(ErrorNumber([&] { form.Toolbar1.AddButton("salvar", ui::ButtonStyle::Default, "salvar"); }),
              ui::err::ElementNotFound);
    form.Toolbar1.SetImageList(&form.ImageList1);
    EXPECT_EQ(ErrorNumber([&] { form.Toolbar1.AddButton("novo", ui::ButtonStyle::Default, "novo"); }),
              ui::err::ElementNotFound);
    EXPECT_EQ(form.Toolbar1.Count(), 0);
}

TEST_F(CommonControlsTest, TheProgressBarKeepsItsValueWithinItsRange) {
    form.ProgressBar1.SetValue(42.5);
    EXPECT_EQ(form.ProgressBar1.Value(), 42.5);
    // A value above the range is refused rather than clamped.
    EXPECT_EQ(ErrorNumber([&] { form.ProgressBar1.SetValue(101); }), ui::err::InvalidPropertyValue);
    form.ProgressBar1.SetMax(40);
    // Lowering Max below the current value pulls the value down to the new Max.
    EXPECT_EQ(form.ProgressBar1.Value(), 40);
    // A Min equal to Max is refused.
    EXPECT_EQ(ErrorNumber([&] { form.ProgressBar1.SetMin(40); }), ui::err::InvalidPropertyValue);
}

}  // namespace
