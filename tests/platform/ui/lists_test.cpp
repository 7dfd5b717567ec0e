/*
 * Tests ComboBox and ListBox: the Click and Change events that code and user actions raise, how
 * ListIndex and Text follow each other under each combo style, typing and selecting in a combo,
 * sorted insertion, selections that follow their items as items are inserted or removed, ItemData
 * and multi-select. ListForm logs Click and Change with the combo's text or the list's index and
 * fills Combo1 with four paper sizes. The ListTest fixture shows the form and drops the events of
 * Show, so each test's log starts empty.
 */
#include <gtest/gtest.h>

#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"
#include "ui_fixture.h"

namespace {

using Events = std::vector<std::string>;

class ListForm : public ui::Form {
public:
    ListForm() : Form("ListForm") {
        Combo1.Click = [this] { log.Add("Combo1_Click:" + Combo1.Text()); };
        Combo1.Change = [this] { log.Add("Combo1_Change:" + Combo1.Text()); };
        List1.Click = [this] { log.Add("List1_Click:" + std::to_string(List1.ListIndex())); };
        // Fills the combo at indexes 0 to 3 (Carta, A4, A5, Def.); the tests below index into this
        // list.
        for (const char* paper : {"Carta", "A4", "A5", "Def."}) Combo1.AddItem(paper);
    }

    EventLog log;
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::ListBox List1{*this, "List1"};
};

class ListTest : public UiTest {
protected:
    ListTest() {
        form.Show();
        form.log.Take();
    }
    ListForm form;
};

// Returns the Number of the vb::RuntimeError the action throws, or 0 if it throws none.
int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

TEST_F(ListTest, SettingListIndexRaisesClickAndTakesTheItemsText) {
    form.Combo1.SetListIndex(1);
    EXPECT_EQ(form.Combo1.Text(), "A4");
    // Every assignment raises Click, the same index again included; none raises Change.
    form.Combo1.SetListIndex(1);
    EXPECT_EQ(form.log.Take(), (Events{"Combo1_Click:A4", "Combo1_Click:A4"}));
    // With 4 items, index 4 is past the end and -2 is below the "no selection" value -1, so both
    // raise 380.
    EXPECT_EQ(ErrorNumber([&] { form.Combo1.SetListIndex(4); }), 380);
    EXPECT_EQ(ErrorNumber([&] { form.Combo1.SetListIndex(-2); }), 380);
}

// The handler sets ListIndex from inside its own Click; the nested Click is raised and logged, and
// the selection ends at 0.
TEST_F(ListTest, ClickHandlersMayReenter) {
    // A handler that falls back to the first entry when the selection is cleared.
    form.Combo1.Click = [this] {
        form.log.Add("Click:" + std::to_string(form.Combo1.ListIndex()));
        if (form.Combo1.ListIndex() < 0) form.Combo1.SetListIndex(0);
    };
    form.Combo1.SetListIndex(-1);
    EXPECT_EQ(form.Combo1.ListIndex(), 0);
    EXPECT_EQ(form.log.Take(), (Events{"Click:-1", "Click:0"}));
}

// One row per combo style, run through TextFromCode by INSTANTIATE_TEST_SUITE_P.
struct StyleCase {
    ui::ComboStyle style;
    int errorForUnlisted;   // what Text = "Ofício" gives
    std::string textAfter;  // the text after it
    Events events;          // events of Text = "a5" then Text = "Ofício"
};

class ComboStyleTest : public ListTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(ComboStyleTest, TextFromCode) {
    const StyleCase& expected = GetParam();
    form.Combo1.SetStyle(expected.style);
    // "a5" matches the listed "A5" without regard to case, so ListIndex becomes 2 in every style.
    form.Combo1.SetText("a5");
    EXPECT_EQ(form.Combo1.ListIndex(), 2);
    EXPECT_EQ(ErrorNumber([&] { form.Combo1.SetText("Ofício"); }), expected.errorForUnlisted);
    EXPECT_EQ(form.Combo1.Text(), expected.textAfter);
    EXPECT_EQ(form.log.Take(), expected.events);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ComboStyleTest,
    ::testing::Values(
        StyleCase{ui::ComboStyle::DropdownCombo, 0, "Ofício", {"Combo1_Change:a5", "Combo1_Change:Ofício"}},
        StyleCase{ui::ComboStyle::SimpleCombo, 0, "Ofício", {"Combo1_Change:a5", "Combo1_Change:Ofício"}},
        // The drop-down list takes a listed text as a choice (its own spelling) and refuses others.
        StyleCase{ui::ComboStyle::DropdownList, 383, "A5", {"Combo1_Click:A5"}}));

// Each typed key raises Change; "a4" matches the listed "A4" without regard to case, so ListIndex
// is 1 while the typed spelling is kept, and after Backspace "a" matches nothing and ListIndex
// drops to -1.
TEST_F(ListTest, TypingInAnEditableComboRaisesChangeAndFindsTheListedItem) {
    form.Combo1.SetFocus();
    form.TypeText("a4");
    EXPECT_EQ(form.Combo1.Text(), "a4");
    EXPECT_EQ(form.Combo1.ListIndex(), 1);
    EXPECT_EQ(form.log.Take(), (Events{"Combo1_Change:a", "Combo1_Change:a4"}));
    form.PressKey(ui::vbKeyBack);
    EXPECT_EQ(form.Combo1.Text(), "a");
    EXPECT_EQ(form.Combo1.ListIndex(), -1);
}

TEST_F(ListTest, TheUsersSelectionInAnEditableComboIsWhatTypingReplaces) {
    form.Combo1.SetText("Carta");
    form.log.Take();
    form.Combo1.SetFocus();
    // Selects 3 characters from position 1 of "Carta", which is "art", without raising any event;
    // typing "x" replaces them to give "C" + "x" + "a" = "Cxa", with the caret at 2.
    form.Combo1.UserSelect(1, 3);
    EXPECT_EQ(form.Combo1.SelText(), "art");
    EXPECT_EQ(form.Combo1.ListIndex(), 0);
    EXPECT_TRUE(form.log.Take().empty());
    form.TypeText("x");
    EXPECT_EQ(form.Combo1.Text(), "Cxa");
    EXPECT_EQ(form.Combo1.SelStart(), 2);
    EXPECT_EQ(form.log.Take(), (Events{"Combo1_Change:Cxa"}));
}

TEST_F(ListTest, AnEditableComboCutWhileTypedKeepsWhatWasTypedFirst) {
    // The Change handler cuts the text to 4 characters: typing "cartaz" ends as "cart" with the
    // caret at its end (4), while text set by code puts SelStart at 0.
    form.Combo1.Change = [this] {
        if (vb::Len(form.Combo1.Text()) > 4) form.Combo1.SetText(vb::Left(form.Combo1.Text(), 4));
    };
    form.Combo1.SetFocus();
    form.TypeText("cartaz");
    EXPECT_EQ(form.Combo1.Text(), "cart");
    EXPECT_EQ(form.Combo1.SelStart(), 4);
    form.Combo1.SetText("A5");
    EXPECT_EQ(form.Combo1.SelStart(), 0) << "set by code";
}

// In a drop-down list each typed letter chooses the next item with that initial: "a" gives A4, "a"
// again gives A5, and "z" matches no item and changes nothing; Up then goes back to A4.
TEST_F(ListTest, TypingInADropDownListChoosesByInitial) {
    form.Combo1.SetStyle(ui::ComboStyle::DropdownList);
    form.Combo1.SetFocus();
    form.TypeText("a");
    form.TypeText("a");
    form.TypeText("z");
    EXPECT_EQ(form.Combo1.Text(), "A5");
    EXPECT_EQ(form.log.Take(), (Events{"Combo1_Click:A4", "Combo1_Click:A5"}));
    form.PressKey(ui::vbKeyUp);
    EXPECT_EQ(form.Combo1.Text(), "A4");
}

TEST_F(ListTest, ChoosingFromTheListRaisesClickOnly) {
    form.Combo1.UserSelect(3);
    EXPECT_EQ(form.Combo1.Text(), "Def.");
    EXPECT_EQ(form.log.Take(), (Events{"Combo1_Click:Def."}));
}

// Sorting ignores case and accents, so "Óbito" sorts as an O between "CEP" and "Pelagem"; "Cidade"
// then goes after "CEP" at index 2, which NewIndex reports.
TEST_F(ListTest, SortedListsIgnoreLetterCaseAndAccents) {
    form.List1.SetSorted(true);
    for (const char* caption : {"Proprietário", "Pelagem", "Raça", "bairro", "Óbito", "CEP", "Retorno"})
        form.List1.AddItem(caption);
    std::vector<std::string> items;
    for (int index = 0; index < form.List1.ListCount(); ++index) items.push_back(form.List1.List(index));
    EXPECT_EQ(items,
              (std::vector<std::string>{"bairro", "CEP", "Óbito", "Pelagem", "Proprietário", "Raça", "Retorno"}));
    form.List1.AddItem("Cidade");
    EXPECT_EQ(form.List1.NewIndex(), 2);
}

TEST_F(ListTest, TheSelectionFollowsItsItemThroughInsertsAndRemovals) {
    // Inserting at 0 moves the selected A5 from 2 to 3, and removing item 0 brings it back to 2;
    // removing the selected item clears the selection to -1.
    form.Combo1.SetListIndex(2);  // A5
    form.Combo1.AddItem("Ofício", 0);
    EXPECT_EQ(form.Combo1.ListIndex(), 3);
    form.Combo1.RemoveItem(0);
    EXPECT_EQ(form.Combo1.ListIndex(), 2);
    EXPECT_EQ(form.Combo1.Text(), "A5");
    form.Combo1.RemoveItem(2);
    EXPECT_EQ(form.Combo1.ListIndex(), -1);
    // After these changes 3 items are left (Carta, A4, Def.), so removing at 3 or inserting at 5
    // raises error 5.
    EXPECT_EQ(ErrorNumber([&] { form.Combo1.RemoveItem(3); }), 5);
    EXPECT_EQ(ErrorNumber([&] { form.Combo1.AddItem("x", 5); }), 5);

    form.Combo1.Clear();
    EXPECT_EQ(form.Combo1.ListCount(), 0);
    EXPECT_EQ(form.Combo1.Text(), "");
    // On an empty list, List(0) returns an empty string instead of raising an error.
    EXPECT_EQ(form.Combo1.List(0), "");
}

TEST_F(ListTest, ItemDataTravelsWithItsItem) {
    // The value set on A4 (index 1) moves with it to index 2 when an item is inserted at 0; an
    // index past the end raises 381.
    form.Combo1.SetItemData(1, 9);
    form.Combo1.AddItem("Ofício", 0);
    EXPECT_EQ(form.Combo1.ItemData(2), 9);
    EXPECT_EQ(ErrorNumber([&] { form.Combo1.ItemData(7); }), 381);
}

TEST_F(ListTest, MultiSelectMarksItems) {
    for (const char* item : {"um", "dois", "três"}) form.List1.AddItem(item);
    // In Simple mode each UserSelect toggles that item and raises Click with its index, so
    // selecting 0 again deselects it.
    form.List1.SetMultiSelect(ui::ListBox::MultiSelectMode::Simple);
    form.List1.UserSelect(0);
    form.List1.UserSelect(2);
    EXPECT_TRUE(form.List1.Selected(0));
    EXPECT_FALSE(form.List1.Selected(1));
    EXPECT_EQ(form.List1.SelCount(), 2);
    form.List1.UserSelect(0);
    EXPECT_EQ(form.List1.SelCount(), 1);
    EXPECT_EQ(form.log.Take(), (Events{"List1_Click:0", "List1_Click:2", "List1_Click:0"}));

    // In Extended mode a plain UserSelect(1) leaves only item 1 selected, clearing 2.
    form.List1.SetMultiSelect(ui::ListBox::MultiSelectMode::Extended);
    form.List1.UserSelect(1);
    EXPECT_EQ(form.List1.SelCount(), 1);
    EXPECT_TRUE(form.List1.Selected(1));
    // Selected(3) on a three-item list raises 381.
    EXPECT_EQ(ErrorNumber([&] { form.List1.Selected(3); }), 381);
}

// Without multi-select, SetSelected(1, true) sets ListIndex to 1 and SetSelected(1, false) clears
// it to -1; each raises Click.
TEST_F(ListTest, WithoutMultiSelectSelectedIsTheListIndex) {
    for (const char* item : {"um", "dois"}) form.List1.AddItem(item);
    form.List1.SetSelected(1, true);
    EXPECT_EQ(form.List1.ListIndex(), 1);
    EXPECT_EQ(form.List1.Text(), "dois");
    EXPECT_EQ(form.List1.SelCount(), 1);
    form.List1.SetSelected(1, false);
    EXPECT_EQ(form.List1.ListIndex(), -1);
    EXPECT_EQ(form.log.Take(), (Events{"List1_Click:1", "List1_Click:-1"}));
}

}  // namespace
