/*
 * Tests the Qt views of the ordinary controls in both directions: editable and simple combo boxes,
 * multi-select list boxes, pictures and images, auto-sized labels, the stacking of labels under
 * boxes, and the drive, folder and file lists. Controles builds one form of these in twips and
 * logs each combo's Change and Click under the combo's name. ControlsTest shows it before each
 * test, with ComboRaca taking the typed keys. The file-list test does without the fixture: it sets
 * up the application, temporary root and backend itself and reaches the widgets through the
 * backend's views.
 */
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWheelEvent>

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <sys/inotify.h>
#include <unistd.h>

#include "platform/fs/testing.h"
#include "platform/ui/buttons.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/lists.h"
#include "platform/ui/pictures.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "qt_fixture.h"

namespace {

using ::testing::ElementsAre;

// The other kinds of control a window uses: both editable combo styles, pictures, a label
// that fits its text.
class Controles : public ui::Form {
public:
    Controles() : Form("frmControles") {
        SetCaption("Controles");
        Move(0, 0, 6000, 4500);
        ComboRaca.Move(120, 120, 2400, 315);
        // SimpleCombo keeps its list open under the text line; 1500 twips gives the 100-pixel
        // height checked later.
        ComboCor.SetStyle(ui::ComboStyle::SimpleCombo);
        ComboCor.Move(120, 600, 2400, 1500);
        for (ui::ComboBox* combo : {&ComboRaca, &ComboCor}) {
            for (const char* item : {"Boxer", "Poodle", "Pug"}) combo->AddItem(item);
            // combo is captured by value, so each handler logs for its own box under its name.
            combo->Change = [this, combo] { log.Add(combo->Name() + "_Change:" + combo->Text()); };
            combo->Click = [this, combo] { log.Add(combo->Name() + "_Click:" + combo->Text()); };
        }
        Picture1.Move(2760, 120, 1500, 1500);
        Image1.Move(4440, 120, 1200, 900);
        Label1.Move(120, 2400, 3000, 255);
        // In Simple mode a click toggles one entry without clearing the others.
        ListVacinas.SetMultiSelect(ui::ListBox::MultiSelectMode::Simple);
        ListVacinas.Move(2760, 2400, 2400, 1200);
        for (const char* vaccine : {"V8", "V10", "Raiva"}) ListVacinas.AddItem(vaccine);
    }

    EventLog log;
    ui::ComboBox ComboRaca{*this, "ComboRaca"};
    ui::ComboBox ComboCor{*this, "ComboCor"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Image Image1{*this, "Image1"};
    ui::Label Label1{*this, "Label1"};
    ui::ListBox ListVacinas{*this, "ListVacinas"};
};

class ControlsTest : public BackendTest {
protected:
    ControlsTest() { ShowAndWait(form); }

    Controles& form = app.Window<Controles>();
};

TEST_F(ControlsTest, EditableComboTakesTypingAndChoices) {
    Type(QStringLiteral("Bo"));
    auto& combo = WidgetOf<QComboBox>(form.ComboRaca);
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("Bo"));
    // Wheel down over the editable combo; the index stays at -1, so the wheel picks no entry.
    QWheelEvent wheel(QPointF(5, 5), combo.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&combo, &wheel);
    EXPECT_EQ(combo.currentIndex(), -1);
    // Emitting activated stands for choosing entry 2 from the list; it raises Click with the
    // chosen text and no Change.
    emit combo.activated(2);
    EXPECT_EQ(form.ComboRaca.ListIndex(), 2);
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("Pug"));
    // Each typed letter raises one Change.
    EXPECT_THAT(form.log.Take(), ElementsAre("ComboRaca_Change:B", "ComboRaca_Change:Bo", "ComboRaca_Click:Pug"));
}

TEST_F(ControlsTest, ComboEditLineReportsItsSelectionAndTypingReplacesIt) {
    form.ComboRaca.SetText("Boxer");
    auto& edit = *WidgetOf<QComboBox>(form.ComboRaca).lineEdit();
    Press(Qt::Key_End);
    // From the end of "Boxer", two Shift+Left select "er": start 3, length 2.
    Press(Qt::Key_Left, Qt::ShiftModifier);
    Press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(form.ComboRaca.SelStart(), 3);
    EXPECT_EQ(form.ComboRaca.SelLength(), 2);
    EXPECT_EQ(form.ComboRaca.SelText(), "er");
    // Typing replaces the selection, so "Box" and "ing" give "Boxing".
    Type(QStringLiteral("ing"));
    EXPECT_EQ(form.ComboRaca.Text(), "Boxing");
    EXPECT_EQ(edit.text(), QStringLiteral("Boxing"));
    // A selection made in the widget is read back by the model.
    edit.setSelection(0, 3);
    EXPECT_EQ(form.ComboRaca.SelText(), "Box");
}

TEST_F(ControlsTest, SimpleComboShowsItsListOpenUnderItsText) {
    QWidget& widget = WidgetOf(form.ComboCor);
    // 1500 twips divided by 15.
    EXPECT_EQ(widget.height(), 100);
    auto* list = widget.findChild<QListWidget*>();
    auto* edit = widget.findChild<QLineEdit*>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(list->count(), 3);
    // Choosing an entry in the list fills the text line and moves the focus to it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(form.ComboCor.Text(), "Poodle");
    EXPECT_EQ(edit->text(), QStringLiteral("Poodle"));
    EXPECT_EQ(QApplication::focusWidget(), edit);
    Press(Qt::Key_End);
    // The added letter makes text that is not in the list, so the index falls to -1, no entry
    // stays selected, and only Change is raised.
    Type(QStringLiteral("s"));
    EXPECT_EQ(form.ComboCor.Text(), "Poodles");
    EXPECT_EQ(form.ComboCor.ListIndex(), -1);
    EXPECT_FALSE(list->currentItem() && list->currentItem()->isSelected());
    EXPECT_THAT(form.log.Take(), ElementsAre("ComboCor_Click:Poodle", "ComboCor_Change:Poodles"));
}

TEST_F(ControlsTest, ListEntriesFollowEveryChangeOfTheModel) {
    ui::ListBox& list = form.ListVacinas;
    const auto entries = [](const QListWidget& widget) {
        std::vector<std::string> texts;
        for (int index = 0; index < widget.count(); ++index) texts.push_back(widget.item(index)->text().toStdString());
        return texts;
    };
    const auto model = [&list] {
        std::vector<std::string> texts;
        for (int index = 0; index < list.ListCount(); ++index) texts.push_back(list.List(index));
        return texts;
    };
    // Each step changes only the model; after each one the widget's entries must equal the model's
    // list, with the step's name printed on failure.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"add at the end", [&] { list.AddItem("Giárdia"); }},
        {"add in the middle", [&] { list.AddItem("Gripe", 1); }},
        {"remove", [&] { list.RemoveItem(0); }},
        {"rename", [&] { list.SetList(1, "V 10"); }},
        {"clear", [&] { list.Clear(); }},
        {"refill",
         [&] {
             for (const char* item : {"A", "B", "C"}) list.AddItem(item);
         }},
    };
    auto& widget = WidgetOf<QListWidget>(list);
    auto& combo = WidgetOf<QComboBox>(form.ComboRaca);
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_EQ(entries(widget), model()) << name;
    }
    // With sorting on, the new item is placed in order, ahead of Boxer, not at the end.
    form.ComboRaca.SetSorted(true);
    form.ComboRaca.AddItem("Beagle");
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Beagle"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Boxer"));
}

TEST_F(ControlsTest, MultiSelectListMarksWhatTheUserClicks) {
    auto& list = WidgetOf<QListWidget>(form.ListVacinas);
    const auto clickItem = [&list](int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                          list.visualItemRect(list.item(row)).center());
    };
    // Clicks toggle in Simple mode: 0 on, 2 on, 0 off again, leaving only 2.
    clickItem(0);
    clickItem(2);
    clickItem(0);
    EXPECT_FALSE(form.ListVacinas.Selected(0));
    EXPECT_TRUE(form.ListVacinas.Selected(2));
    EXPECT_EQ(form.ListVacinas.SelCount(), 1);
    EXPECT_FALSE(list.item(0)->isSelected());
    EXPECT_TRUE(list.item(2)->isSelected());
    // A selection set on the model marks the widget's item too.
    form.ListVacinas.SetSelected(1, true);
    EXPECT_TRUE(list.item(1)->isSelected());
}

TEST_F(ControlsTest, PicturesShowTheirFilesAndLabelsFitTheirText) {
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(QString::fromStdString((root.ProgramFolder() / "LOGO.BMP").string())));
    form.Picture1.SetAutoSize(true);
    // The file was saved as LOGO.BMP and is loaded here by a lower-case name through the program
    // path; the lookup must find it all the same.
    form.Picture1.SetPicture(ui::LoadPicture(app.Path() + "\\logo.bmp"));
    form.Image1.SetStretch(true);
    form.Image1.SetPicture(ui::LoadPicture(app.Path() + "\\LOGO.BMP"));
    form.Label1.SetAutoSize(true);
    form.Label1.SetCaption("Raça:");
    Settle();

    auto& picture = WidgetOf<QLabel>(form.Picture1);
    EXPECT_EQ(picture.pixmap().size(), QSize(40, 30));
    // AutoSize fits the picture box to 40 × 30 plus its frame width on each side.
    EXPECT_EQ(picture.size(), QSize(40 + 2 * picture.frameWidth(), 30 + 2 * picture.frameWidth()));
    EXPECT_TRUE(WidgetOf<QLabel>(form.Image1).hasScaledContents());
    // The form's own picture lies under its controls, at the top left.
    form.SetPicture(ui::LoadPicture(app.Path() + "\\LOGO.BMP"));
    // The backend names the form picture's label "picture"; index 0 among the client area's
    // children puts it under everything.
    auto* background = WindowOf(form).ClientArea()->findChild<QLabel*>(QStringLiteral("picture"));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->geometry(), QRect(0, 0, 40, 30));
    EXPECT_EQ(WindowOf(form).ClientArea()->children().indexOf(background), 0);
    auto& label = WidgetOf<QLabel>(form.Label1);
    // AutoSize makes the label exactly as wide as its caption's text.
    EXPECT_EQ(label.width(), label.fontMetrics().horizontalAdvance(QStringLiteral("Raça:")));
    Screenshot(form, "frmControles");
}

// A picture shown again is not read again while its file stays as it was; written again, the
// file is read and the new picture shown.
TEST_F(ControlsTest, APictureShownAgainIsReadOnlyWhenItsFileChanged) {
    const std::filesystem::path file = root.ProgramFolder() / "REX.BMP";
    const auto save = [&](QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(QString::fromStdString(file.string())));
    };
    save({40, 30});
    const std::string path = app.Path() + "\\rex.bmp";
    form.Image1.SetPicture(ui::LoadPicture(path));
    Settle();
    auto& shown = WidgetOf<QLabel>(form.Image1);
    EXPECT_EQ(shown.pixmap().size(), QSize(40, 30));

    // The watch reports each open of the file from here on; being non-blocking, a read with no
    // event returns at once.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, file.c_str(), IN_OPEN), 0);
    form.Image1.SetPicture(ui::LoadPicture(path));
    Settle();
    alignas(inotify_event) char events[4096];
    // No open event means the second load of the unchanged file did not read it.
    EXPECT_LE(::read(watch, events, sizeof events), 0) << "the picture's file was opened again";
    ::close(watch);

    // A short pause, then the file is rewritten at 20 × 10; the next load must see the change and
    // show the new size.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    save({20, 10});
    form.Image1.SetPicture(ui::LoadPicture(path));
    Settle();
    EXPECT_EQ(shown.pixmap().size(), QSize(20, 10));
}

// A label made after the box it lies over by two pixels, as the agenda's "Compromissos:" is,
// and one inside a frame over a button there.
class Rotulos : public ui::Form {
public:
    Rotulos() : Form("frmRotulos") {
        Move(0, 0, 4800, 3600);
        Compromisso.SetMultiLine(true);
        // The box starts at 480 twips (32 pixels). The label spans 255 to 510 twips (17 to 34
        // pixels), so it covers the box's top two pixels, though it is made after the box.
        Compromisso.Move(120, 480, 3000, 1200);
        Rotulo.SetCaption("Compromissos:");
        Rotulo.Move(120, 255, 1215, 255);
        Moldura.Move(120, 1800, 3000, 1200);
        Botao.SetContainer(&Moldura);
        // Inside the frame the button starts at 600 twips (40 pixels), and the label, from 480 to
        // 735 (32 to 49), overlaps it.
        Botao.Move(120, 600, 1200, 375);
        Legenda.SetContainer(&Moldura);
        Legenda.SetCaption("Legenda");
        Legenda.Move(120, 480, 1200, 255);
    }

    ui::TextBox Compromisso{*this, "Compromisso"};
    ui::Label Rotulo{*this, "Rotulo"};
    ui::Frame Moldura{*this, "Moldura"};
    ui::CommandButton Botao{*this, "Botao"};
    ui::Label Legenda{*this, "Legenda"};
};

// Labels and images were drawn on their container's surface, under every control with a
// window of its own, whatever the order they were made in; the form's picture lies under all.
TEST_F(ControlsTest, LabelsLieUnderTheBoxesTheyOverlap) {
    auto& rotulos = app.Window<Rotulos>();
    ShowAndWait(rotulos);
    // Later children are drawn above earlier ones, so a lower index means lying under.
    const auto below = [this](const ui::VisualControl& lower, const ui::VisualControl& upper) {
        const QObjectList& stack = WidgetOf(lower).parentWidget()->children();
        return stack.indexOf(&WidgetOf(lower)) < stack.indexOf(&WidgetOf(upper));
    };
    EXPECT_TRUE(below(rotulos.Rotulo, rotulos.Compromisso));
    EXPECT_TRUE(below(rotulos.Legenda, rotulos.Botao));
    // The box's top border shows where the label overlaps it.
    const QImage client = WindowOf(rotulos).ClientArea()->grab().toImage();
    const QImage box = WidgetOf(rotulos.Compromisso).grab().toImage();
    // A point on the box's top border, 10 pixels in: the window must show the box's own pixel
    // there, not the label's.
    const QPoint border = WidgetOf(rotulos.Compromisso).geometry().topLeft() + QPoint(10, 0);
    EXPECT_EQ(client.pixel(border), box.pixel(10, 0));

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(QString::fromStdString((root.ProgramFolder() / "FUNDO.BMP").string())));
    rotulos.SetPicture(ui::LoadPicture(app.Path() + "\\FUNDO.BMP"));
    auto* background = WindowOf(rotulos).ClientArea()->findChild<QLabel*>(QStringLiteral("picture"));
    ASSERT_NE(background, nullptr);
    const QObjectList& stack = WindowOf(rotulos).ClientArea()->children();
    // The form's picture lies under the labels as well.
    EXPECT_LT(stack.indexOf(background), stack.indexOf(&WidgetOf(rotulos.Rotulo)));
}

// A file locator: drives, the folders of the chosen drive, and the databases in a folder.
class Localizar : public ui::Form {
public:
    Localizar() : Form("frmLocalizar") {
        Move(0, 0, 6000, 4500);
        Drive1.Move(120, 120, 2400, 315);
        Dir1.Move(120, 600, 2400, 2000);
        File1.Move(2760, 600, 2400, 2000);
        File1.SetPattern("*.mdb");
        // Choosing a drive sets the folder list's path, and a folder change sets the file list's
        // path, so one choice carries down both lists.
        Drive1.Change = [this] { Dir1.SetPath(Drive1.Drive()); };
        Dir1.Change = [this] { File1.SetPath(Dir1.Path()); };
    }

    ui::DriveListBox Drive1{*this, "Drive1"};
    ui::DirListBox Dir1{*this, "Dir1"};
    ui::FileListBox File1{*this, "File1"};
};

TEST(FileListsTest, DrivesFoldersAndFilesFollowTheUsersChoices) {
    // Without the fixture: a Qt application, a temporary root whose drive d holds two folders and
    // one database, and a backend on a fresh application.
    TestQtApplication();
    const fs::TemporaryRoot root;
    std::filesystem::create_directories(root.Drive('d') / "Dados");
    std::filesystem::create_directories(root.Drive('d') / "Fotos");
    std::ofstream(root.Drive('d') / "Dados" / "QUORVAL.MDB") << "x";
    ui::Application app;
    ui::qt::Backend backend(app);
    auto& form = app.Window<Localizar>();
    // The form is shown from inside the backend's Dispatch, under the name "Test".
    backend.Dispatch("Test", [&form] { form.Show(); });
    const auto widget = [&](const ui::Control& control) {
        // Reaches a control's widget through the form's window and the control's view there.
        return dynamic_cast<ui::qt::WidgetView&>(*backend.WindowOf(form)->ViewOf(control)).Widget();
    };
    auto* drives = qobject_cast<QComboBox*>(widget(form.Drive1));
    auto* folders = qobject_cast<QListWidget*>(widget(form.Dir1));
    auto* files = qobject_cast<QListWidget*>(widget(form.File1));
    ASSERT_TRUE(drives && folders && files);

    // d: is the third entry of the drive list, index 2.
    EXPECT_EQ(drives->findText(QStringLiteral("d:")), 2);
    // Emitting activated stands for choosing d:. Through Drive1.Change this fills the folders,
    // Dados first.
    emit drives->activated(2);
    EXPECT_EQ(form.Drive1.Drive(), "d:");
    ASSERT_EQ(folders->count(), 2);
    EXPECT_EQ(folders->item(0)->text(), QStringLiteral("Dados"));

    // A double click comes after the press that chose the folder.
    const QPoint first = folders->visualItemRect(folders->item(0)).center();
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    // Opening Dados sets Dir1's path, and Dir1.Change hands the folder to File1, whose pattern
    // *.mdb must match the upper-case QUORVAL.MDB.
    EXPECT_TRUE(form.Dir1.Path().ends_with("Dados")) << form.Dir1.Path();
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), QStringLiteral("QUORVAL.MDB"));
}

}  // namespace
