/*
 * Checks the Qt views of the larger common controls: tab strip, toolbar, progress bar, chart,
 * rich-text box and document container. Ficha lays them out in twips when constructed. What uses
 * the image list is added later by Fill, after the fixture has written a 16×16 bitmap to the
 * program folder and loaded it by its program path. Each test drives the model and reads the
 * widget, or sends mouse and key events to the widget and reads the model and the event log.
 * Smaller forms cover wrapping toolbars, charts cut by the window's edge, crowded tab strips and
 * tabs made before any window exists.
 */
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gmock/gmock.h>

#include <fstream>

#include "platform/shell/launcher.h"
#include "platform/ui/chart.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/ole_container.h"
#include "platform/ui/rich_textbox.h"
#include "platform/ui/static_controls.h"
#include "qt_fixture.h"

namespace {

using ::testing::ElementsAre;

// The common controls of the larger windows: tabs over frames, a toolbar, a progress bar, a
// rich-text box, a chart and a document container.
class Ficha : public ui::Form {
public:
    Ficha() : Form("frmFichaCompleta") {
        SetCaption("Ficha completa");
        // Bounds in twips; the toolbar spans the form's full 9000 width at the top.
        Move(0, 0, 9000, 6600);
        Toolbar1.Move(0, 0, 9000, 420);
        TabStrip1.Move(120, 540, 4500, 3000);
        Frame1.SetCaption("Vacinas");
        Frame1.Move(240, 960, 4260, 2400);
        Progress1.Move(120, 3720, 4500, 255);
        // With a maximum of 200, the value 50 set in the progress test is a quarter of the range,
        // and the widget must show a quarter of its own.
        Progress1.SetMax(200);
        Rich1.Move(4800, 540, 4000, 1500);
        Chart1.Move(4800, 2160, 4000, 2400);
        Ole1.Move(120, 4200, 4500, 1200);

        // SelectedItem's key tells which tab was chosen; a user's click and SetSelectedItem each
        // log one line.
        TabStrip1.Click = [this] { log.Add("TabStrip1_Click:" + TabStrip1.SelectedItem().Key()); };
        // The handler receives the clicked button. Its Value is 0 for a plain button and becomes 1
        // when a Check-style button is pressed in.
        Toolbar1.ButtonClick = [this](ui::ToolbarButton& button) {
            log.Add("ButtonClick:" + button.Key() + ":" + std::to_string(button.Value()));
        };
        Rich1.KeyPress = [this](int& key) { log.Add("Rich1_KeyPress:" + std::string(1, static_cast<char>(key))); };
        Rich1.Change = [this] { log.Add("Rich1_Change"); };
    }

    // After the pictures exist: the image list and what uses it.
    void Fill(const std::string& picture) {
        // The picture is added under the key "novo" first, so the key exists when the toolbar and
        // the strip are pointed at the list.
        Imagens.Add("novo", ui::LoadPicture(picture));
        Toolbar1.SetImageList(&Imagens);
        Toolbar1.AddButton("Novo", ui::ButtonStyle::Default, "novo").SetToolTipText("Novo cliente");
        // An empty key with Separator style puts a gap between Novo and Fixar.
        Toolbar1.AddButton("", ui::ButtonStyle::Separator);
        Toolbar1.AddButton("Fixar", ui::ButtonStyle::Check, "novo").SetToolTipText("Fixar");
        TabStrip1.SetImageList(&Imagens);
        // A tab takes caption, key and an optional image key; only the first has a picture.
        TabStrip1.AddTab("&Vacinas", "vacinas", "novo");
        TabStrip1.AddTab("&Retornos", "retornos");
        TabStrip1.AddTab("&Hotel", "hotel");
        Chart1.SetTitleText("Caixa do ano");
        Chart1.SetRowCount(3);
        Chart1.SetColumnCount(2);
        const char* months[] = {"Jan", "Fev", "Mar"};
        // Rows and columns count from 1. SetRow and SetColumn pick the cell that SetData and the
        // label setters then fill. Each cell holds row × 100 + column × 40, so row 3, column 1
        // holds 340.
        for (int row = 1; row <= 3; ++row) {
            Chart1.SetRow(row);
            Chart1.SetRowLabel(months[row - 1]);
            for (int column = 1; column <= 2; ++column) {
                Chart1.SetColumn(column);
                Chart1.SetData(std::to_string(row * 100 + column * 40));
            }
        }
        // Column labels become the labels of the bar sets, so the second set reads "Dólares".
        Chart1.SetColumn(1);
        Chart1.SetColumnLabel("Reais");
        Chart1.SetColumn(2);
        Chart1.SetColumnLabel("Dólares");
    }

    EventLog log;
    ui::ImageList Imagens{*this, "Imagens"};
    ui::Toolbar Toolbar1{*this, "Toolbar1"};
    ui::TabStrip TabStrip1{*this, "TabStrip1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ProgressBar Progress1{*this, "Progress1"};
    ui::RichTextBox Rich1{*this, "Rich1"};
    ui::Chart Chart1{*this, "Chart1"};
    ui::OleContainer Ole1{*this, "Ole1"};
};

class CommonControlsTest : public BackendTest {
protected:
    CommonControlsTest() {
        // The bitmap is written to the program folder on disk, then named through app.Path() with
        // a backslash, which must reach the same file.
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(QString::fromStdString((root.ProgramFolder() / "NOVO.BMP").string()));
        form.Fill(app.Path() + "\\NOVO.BMP");
        ShowAndWait(form);
        // Drains the events raised while filling and showing, so each test's log starts empty.
        form.log.Take();
    }

    Ficha& form = app.Window<Ficha>();
};

TEST_F(CommonControlsTest, TabsShowUnderTheirFramesAndRaiseClick) {
    auto& tabs = WidgetOf<QTabWidget>(form.TabStrip1);
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("&Retornos"));
    EXPECT_FALSE(tabs.tabIcon(0).isNull());
    const QObjectList& stack = WindowOf(form).ClientArea()->children();
    // Later children are drawn above earlier ones, so the tab widget, coming first, lies under the
    // frame placed over it.
    EXPECT_LT(stack.indexOf(&tabs), stack.indexOf(&WidgetOf(form.Frame1)));

    QTabBar& bar = *tabs.tabBar();
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.tabRect(2).center());
    EXPECT_EQ(form.TabStrip1.SelectedItem().Key(), "hotel");
    // SetSelectedItem counts from 1 while the widget counts from 0, so item 1 is the widget's
    // index 0. It raises Click like a user's click.
    form.TabStrip1.SetSelectedItem(1);
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_THAT(form.log.Take(), ElementsAre("TabStrip1_Click:hotel", "TabStrip1_Click:vacinas"));
}

TEST_F(CommonControlsTest, ToolbarButtonsHaveTheirPicturesTipsAndClicks) {
    QWidget& toolbar = WidgetOf(form.Toolbar1);
    const auto button = [&toolbar](const char* key) {
        // Each tool button's object name is its key.
        return toolbar.findChild<QToolButton*>(QString::fromLatin1(key));
    };
    ASSERT_TRUE(button("Novo") && button("Fixar"));
    EXPECT_EQ(button("Novo")->toolTip(), QStringLiteral("Novo cliente"));
    EXPECT_FALSE(button("Novo")->icon().isNull());
    // With NoFocus, a click on the button does not take the focus from the form's active control.
    EXPECT_EQ(button("Novo")->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(button("Novo"), Qt::LeftButton);
    // Rebuilt after each click: look the button up again.
    QTest::mouseClick(button("Fixar"), Qt::LeftButton);
    EXPECT_EQ(form.Toolbar1.Buttons("Fixar").Value(), 1);
    EXPECT_TRUE(button("Fixar")->isChecked());
    EXPECT_THAT(form.log.Take(), ElementsAre("ButtonClick:Novo:0", "ButtonClick:Fixar:1"));
}

// A toolbar narrower than its buttons, as the record window's is with its place for the
// paper box: eight buttons, two separators and the placeholder.
class BarraEstreita : public ui::Form {
public:
    BarraEstreita() : Form("frmBarraEstreita") {
        SetCaption("Barra estreita");
        Move(0, 0, 4800, 1800);
        Toolbar1.Move(120, 120, 2400, 390);
    }

    void Fill() {
        Toolbar1.SetImageList(&Imagens);
        // An empty key marks a separator; the others are Default buttons sharing the "novo"
        // picture.
        for (const char* key : {"a", "b", "c", "", "d", "e", "f", "", "g", "h"}) {
            if (*key == '\0')
                Toolbar1.AddButton({}, ui::ButtonStyle::Separator);
            else
                Toolbar1.AddButton(key, ui::ButtonStyle::Default, "novo");
        }
        Toolbar1.Buttons("e").SetVisible(false);
        // The placeholder reserves room in the strip; its width is in twips, 1500 for 100 pixels.
        Toolbar1.AddButton("combo1", ui::ButtonStyle::Placeholder).SetWidth(1500);
    }

    ui::ImageList Imagens{*this, "Imagens"};
    ui::Toolbar Toolbar1{*this, "Toolbar1"};
};

// The old toolbars' buttons: 23 by 22 pixels around a 16-pixel picture, 8-pixel separators,
// left to right until the strip ends, then on a new row. None hides behind an overflow menu.
TEST_F(CommonControlsTest, ToolbarButtonsKeepTheOldSizeAndWrapWhereTheStripEnds) {
    auto& barra = app.Window<BarraEstreita>();
    barra.Imagens.Add("novo", form.Imagens.Picture("novo"));
    barra.Fill();
    ShowAndWait(barra);
    QWidget& toolbar = WidgetOf(barra.Toolbar1);
    // 2400 twips of toolbar at 15 a pixel.
    ASSERT_EQ(toolbar.width(), 160);
    const auto place = [&toolbar](const char* key) {
        const auto* item = toolbar.findChild<QWidget*>(QString::fromLatin1(key));
        // A hidden or missing item gives an empty rectangle, which is what e is expected to have.
        return item && item->isVisible() ? item->geometry() : QRect();
    };
    // a b c | d f | g take 154 of the 160 pixels (e is hidden); h goes to the second row.
    EXPECT_EQ(place("a"), QRect(0, 2, 23, 22));
    // Traced: a, b and c sit at 0, 23 and 46. The separator spans 69 to 77, so d is at 77. e is
    // hidden, so f follows d at 100. The next separator ends at 131, where g starts, ending at
    // 154. h would end at 177, past 160, so it starts the second row at y 2 + 22 = 24.
    EXPECT_EQ(place("d"), QRect(77, 2, 23, 22));
    EXPECT_EQ(place("e"), QRect());
    EXPECT_EQ(place("f"), QRect(100, 2, 23, 22));
    EXPECT_EQ(place("g"), QRect(131, 2, 23, 22));
    EXPECT_EQ(place("h"), QRect(0, 24, 23, 22));
    // Every visible button stays inside the strip and keeps a 16-pixel picture, on whichever row
    // it lands.
    for (const QToolButton* button : toolbar.findChildren<QToolButton*>()) {
        if (!button->isVisible()) continue;
        EXPECT_LE(button->geometry().right(), toolbar.rect().right()) << button->objectName().toStdString();
        EXPECT_EQ(button->iconSize(), QSize(16, 16));
    }
}

TEST_F(CommonControlsTest, ProgressAndChartShowTheirValues) {
    form.Progress1.SetValue(50);
    auto& bar = WidgetOf<QProgressBar>(form.Progress1);
    // 50 of 200 is a quarter; the test compares that fraction of the widget's own range.
    EXPECT_EQ(bar.value(), (bar.maximum() - bar.minimum()) / 4);

    QChart& chart = *WidgetOf<QChartView>(form.Chart1).chart();
    EXPECT_EQ(chart.title(), QStringLiteral("Caixa do ano"));
    ASSERT_EQ(chart.series().size(), 1);
    auto* series = qobject_cast<QBarSeries*>(chart.series().front());
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->count(), 2);
    EXPECT_EQ(series->barSets().at(1)->label(), QStringLiteral("Dólares"));
    // Bar set 0 is column 1 and entry 2 is row 3: 3 × 100 + 1 × 40 = 340.
    EXPECT_EQ(series->barSets().at(0)->at(2), 340.0);
    // As a line chart each column becomes its own series, two in all.
    form.Chart1.SetChartType(ui::ChartType::Line2d);
    EXPECT_EQ(chart.series().size(), 2);
}

// Twelve months on a chart that the window's right edge cuts, as the monthly accounting lays
// its chart out.
class MonthsChart : public ui::Form {
public:
    MonthsChart() : Form("frmMeses") {
        SetCaption("Meses");
        Move(0, 0, 8000, 5000);
        // The chart starts 1800 twips in and is 6500 wide, ending at 8300 in a form 8000 wide; the
        // first assertion checks that the widget does run past the client area.
        Chart1.Move(1800, 120, 6500, 4500);
        Chart1.SetTitleText("Rendimentos Mensais - 07");
        Chart1.SetRowCount(12);
        const char* months[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
        for (int row = 1; row <= 12; ++row) {
            Chart1.SetRow(row);
            Chart1.SetRowLabel(months[row - 1]);
            Chart1.SetData(std::to_string(row * 1500));
        }
    }

    ui::Chart Chart1{*this, "Chart1"};
};

TEST_F(BackendTest, AChartShowsItsRowLabelsWholeInsideItsWindow) {
    MonthsChart& form = app.Window<MonthsChart>();
    ShowAndWait(form);
    // A short wait before measuring, as after each change below.
    QTest::qWait(50);
    const QWidget& chart = WidgetOf(form.Chart1);
    ASSERT_GT(chart.geometry().right(), chart.parentWidget()->rect().right()) << "laid out past the edge";
    // Though the widget is cut, its month labels and plot must still be shown whole.
    EXPECT_EQ(NotShownWhole(WindowOf(form)), std::vector<std::string>{});
    Screenshot(form, "frmMeses");

    // Too narrow for its months, or standing out of the window, it is reported.
    form.Chart1.Move(1800, 120, 1500, 4500);
    QTest::qWait(50);
    EXPECT_EQ(NotShownWhole(WindowOf(form)),
              std::vector<std::string>{"Chart1: Jan Fev Mar Abr Mai Jun Jul Ago Set Out Nov Dez"});
    form.Chart1.Move(1800, 120, 6500, 4500);
    // Without margins the plot reaches the widget's edge, which lies past the window, so the plot
    // is reported instead.
    WidgetOf<QChartView>(form.Chart1).chart()->setMargins(QMargins());
    QTest::qWait(50);
    EXPECT_EQ(NotShownWhole(WindowOf(form)), std::vector<std::string>{"Chart1: the plot past the window's edge"});
}

TEST_F(CommonControlsTest, RichTextTakesTypingAfterKeyPressAndHandsTheDocumentBack) {
    // Only the plain text is compared; the bold run keeps its characters, giving "Dose: 2 ml".
    form.Rich1.SetTextRTF(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Dose: {\b 2 ml}\par})");
    auto& edit = WidgetOf<QTextEdit>(form.Rich1);
    EXPECT_EQ(edit.toPlainText().left(10), QStringLiteral("Dose: 2 ml"));
    form.log.Take();
    Click(edit);
    edit.moveCursor(QTextCursor::End);
    // With the caret at the end, the typed key passes through Rich1_KeyPress and then raises one
    // Change.
    Type(QStringLiteral("x"));
    EXPECT_THAT(form.log.Take(), ElementsAre("Rich1_KeyPress:x", "Rich1_Change"));
    EXPECT_NE(form.Rich1.Text().find('x'), std::string::npos);
    // SelStart, counted in the model's characters, equals the text's length: the caret is after
    // the x.
    EXPECT_EQ(form.Rich1.SelStart(), static_cast<int>(form.Rich1.Text().size()));
    Screenshot(form, "frmFichaCompleta");
}

TEST_F(CommonControlsTest, RichTextKeyPressRewritesOrDropsTheKeyBeforeTheBoxTypesIt) {
    form.Rich1.SetText("ab");
    // Rewrites x to X and drops q by setting the key to 0.
    form.Rich1.KeyPress = [](int& key) {
        if (key == 'x') key = 'X';
        if (key == 'q') key = 0;
    };
    auto& edit = WidgetOf<QTextEdit>(form.Rich1);
    Click(edit);
    edit.moveCursor(QTextCursor::End);
    Type(QStringLiteral("xq"));
    // "xq" leaves "abX". Left puts the caret before X, Backspace removes b, Delete removes X, and
    // Return follows "a" with a new line.
    EXPECT_EQ(form.Rich1.Text(), "abX");
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("abX"));
    Press(Qt::Key_Left);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Delete);
    Press(Qt::Key_Return);
    // The model stores the new line as CR LF, while the widget holds a single LF and its caret
    // sits at 2.
    EXPECT_EQ(form.Rich1.Text(), "a\r\n");
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("a\n"));
    EXPECT_EQ(edit.textCursor().position(), 2);
}

// Shift with the arrows of a box of several lines selects in the widget, and the model takes
// the selection in characters (CR LF as two); a selection the code sets shows in the widget.
TEST_F(CommonControlsTest, RichTextSelectionGoesBothWays) {
    // The model's "ab\r\ncd" is six characters; the widget holds "ab\ncd", five.
    form.Rich1.SetText("ab\r\ncd");
    auto& edit = WidgetOf<QTextEdit>(form.Rich1);
    Click(edit);
    edit.moveCursor(QTextCursor::End);
    form.log.Take();
    int selChanges = 0;
    form.Rich1.SelChange = [&selChanges] { ++selChanges; };
    // From the end, Shift+Up selects widget positions 2 to 5, three characters. In the model the
    // selection starts at 2 and counts the CR LF as two, so its length is 4. SelChange fires once.
    Press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(form.Rich1.SelStart(), 2);
    EXPECT_EQ(form.Rich1.SelLength(), 4);
    EXPECT_EQ(selChanges, 1);
    // Alt with an arrow is the model's alone: the widget's selection stays.
    Press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(edit.textCursor().selectedText().size(), 3);

    // Model start 5 is the d; with no CR in the widget it sits at 4, so the widget selects 4 to 5.
    // Setting it from code logs nothing.
    form.Rich1.SetSelStart(5);
    form.Rich1.SetSelLength(1);
    EXPECT_EQ(edit.textCursor().selectionStart(), 4);
    EXPECT_EQ(edit.textCursor().selectionEnd(), 5);
    EXPECT_TRUE(form.log.Take().empty());
}

TEST_F(CommonControlsTest, DocumentContainerOpensItsFileOnDoubleClick) {
    // The opener is a shell script in the program folder. SetDocumentOpener is called on the
    // class, so the setting reaches every container, and the test clears it at the end.
    const std::filesystem::path opener = root.ProgramFolder() / "abrir";
    std::ofstream(opener) << "#!/bin/sh\n";
    ui::OleContainer::SetDocumentOpener(opener.string());
    std::ofstream(root.Drive('c') / "aviso.eml") << "x";
    // While scoped is alive, launches go to the recording launcher, whose Started list the test
    // reads.
    shell::RecordingLauncher launcher;
    const shell::ScopedLauncher scoped(launcher);
    // A link to a file on drive C; the box shows only the file's name.
    form.Ole1.CreateLink("C:\\aviso.eml");
    auto& box = WidgetOf<QLabel>(form.Ole1);
    EXPECT_EQ(box.text(), QStringLiteral("aviso.eml"));
    QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
    ASSERT_EQ(launcher.Started().size(), 1U);
    // The first argument is the host path of the file under the test root's drive c.
    EXPECT_EQ(launcher.Started().front().arguments.front(), (root.Drive('c') / "aviso.eml").string());
    ui::OleContainer::SetDocumentOpener({});
}

// A strip as full as the record window's: nine tabs with pictures in 9255 twips.
class AbasCheias : public ui::Form {
public:
    explicit AbasCheias(const std::string& picture) : Form("AbasCheias") {
        Move(0, 0, 9400, 4000);
        // The picture path comes in from the caller because the fixture writes NOVO.BMP before
        // this form is made.
        Imagens.Add("novo", ui::LoadPicture(picture));
        TabStrip1.SetImageList(&Imagens);
        // 9255 twips is 617 pixels for nine tabs with pictures.
        TabStrip1.Move(0, 0, 9255, 3480);
        for (const char* caption :
             {"Prop.", "Animal", "Anamnese", "Vacinas", "Hotel", "Tosa", "Vendas", "Contab.", "Tabela"})
            TabStrip1.AddTab(caption, "", "novo");
    }

    ui::ImageList Imagens{*this, "Imagens"};
    ui::TabStrip TabStrip1{*this, "TabStrip1"};
};

TEST_F(CommonControlsTest, AFullStripShowsEveryTabWithoutScrollArrows) {
    auto& full = app.Window<AbasCheias>(app.Path() + "\\NOVO.BMP");
    ShowAndWait(full);
    QTabBar& bar = *WidgetOf<QTabWidget>(full.TabStrip1).tabBar();
    ASSERT_EQ(bar.count(), 9);
    for (int index = 0; index < bar.count(); ++index) {
        const QRect tab = bar.tabRect(index);
        // Each tab must end inside the bar.
        EXPECT_LE(tab.right(), bar.width()) << bar.tabText(index).toStdString();
        // The caption fits its tab beside the picture.
        EXPECT_GE(tab.width(), bar.fontMetrics().horizontalAdvance(bar.tabText(index)) + bar.iconSize().width())
            << bar.tabText(index).toStdString();
    }
    // A QTabBar's scroll arrows are tool buttons among its children; none may be visible.
    for (const QToolButton* arrow : bar.findChildren<QToolButton*>()) EXPECT_FALSE(arrow->isVisible());
    Screenshot(full, "AbasCheias");
}

// Tabs made with the form, before any window exists, show when it does.
class Abas : public ui::Form {
public:
    Abas() : Form("Abas") {
        // Tabs are added in the constructor, while the form has no window; showing it must build
        // them in the widget.
        TabStrip1.Move(120, 120, 4500, 3000);
        TabStrip1.AddTab("&Cadastro", "cadastro");
        TabStrip1.AddTab("&Tabela", "tabela");
    }

    ui::TabStrip TabStrip1{*this, "TabStrip1"};
};

TEST_F(BackendTest, TabsMadeBeforeTheWindowShow) {
    auto& form = app.Window<Abas>();
    ShowAndWait(form);
    auto& tabs = WidgetOf<QTabWidget>(form.TabStrip1);
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("&Tabela"));
}

}  // namespace
