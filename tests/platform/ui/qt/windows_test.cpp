/*
 * Drives the form model through the real Qt backend as a user would, and checks windows, boxes and
 * controls against what the model expects. The checks cover modal Show and End unwinding handlers,
 * activation and bringing windows forward, sizes and places in twips against pixels, focus and
 * selection, default and cancel keys, menus, the clipboard, help, multi-line text, options and
 * timers, and hidden pages. Most tests use BackendTest's app, backend and input helpers.
 * LocaleTest and RunTest make their own ui::Application after calling TestQtApplication so that Qt
 * exists, and RunTest lets ui::qt::Run drive the loop until its windows close. The small Form
 * subclasses log their events in an EventLog that each test drains with Take.
 */
#include <QClipboard>
#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/ui/buttons.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/qt_dialogs.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/ui/timer.h"
#include "qt_fixture.h"

namespace {

using ::testing::ElementsAre;

// A small window that logs what happens to it.
class Janela : public ui::Form {
public:
    // Sizes are in twips: the form's 4800 by 3600 come to the 320 by 240 pixels that the
    // screenshot test expects offscreen.
    explicit Janela(std::string name = "frmJanela") : Form(std::move(name)) {
        SetCaption(Name());
        Move(0, 0, 4800, 3600);
        Text1.Move(120, 120, 3000, 315);
        Command1.SetCaption("OK");
        Command1.Move(120, 600, 1200, 375);
        // The click is logged before onClick runs, so the log shows it even when onClick never
        // returns normally.
        Command1.Click = [this] {
            log.Add("Command1_Click");
            if (onClick) onClick();
        };
    }

    EventLog log;
    std::function<void()> onClick;
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};

protected:
    void Form_Activate() override { log.Add("Activate"); }
    void Form_Resize() override { log.Add("Resize"); }
    void Form_Unload(bool& /*cancel*/) override { log.Add("Unload"); }
};

class Segunda : public Janela {
public:
    // A distinct name and type, so app.Window<Segunda> gives a second form beside Janela.
    Segunda() : Janela("frmSegunda") {}
};

using WindowsTest = BackendTest;

TEST_F(WindowsTest, ModalFormRunsUntilClosedThenTheHandlerGoesOn) {
    auto& main = app.Window<Janela>();
    ShowAndWait(main);
    main.onClick = [&] {
        auto& modal = app.Window<Segunda>();
        // The zero-time timer fires inside the loop that Show(vbModal) enters, so it finds the
        // modal window up and closes it by a click. Only then does the handler go on to "after
        // modal".
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(WindowOf(modal).windowModality(), Qt::ApplicationModal);
            EXPECT_TRUE(WindowOf(modal).isVisible());
            modal.Command1.Click = [&modal] { modal.Unload(); };
            Click(WidgetOf(modal.Command1));
        });
        modal.Show(ui::vbModal);
        main.log.Add("after modal");
    };
    Click(WidgetOf(main.Command1));
    // A superset, because showing the form also logged Resize and Activate.
    EXPECT_THAT(main.log.Take(), ::testing::IsSupersetOf({"Command1_Click", "after modal"}));
    EXPECT_TRUE(WindowOf(main).isVisible());
    // Unloading the modal form took it out of the forms list, leaving only the main one.
    EXPECT_EQ(app.Forms().size(), 1U);
}

TEST_F(WindowsTest, EndClosesEveryWindowAndLeavesEveryHandler) {
    auto& main = app.Window<Janela>();
    ShowAndWait(main);
    main.onClick = [&] {
        auto& modal = app.Window<Segunda>();
        modal.Command1.Click = [] { ui::App().End(); };
        QTimer::singleShot(0, [&] { Click(WidgetOf(modal.Command1)); });
        modal.Show(ui::vbModal);
        main.log.Add("after modal");
    };
    Click(WidgetOf(main.Command1));
    EXPECT_TRUE(app.HasEnded());
    // End destroyed the windows, so the backend has none for the main form.
    EXPECT_EQ(backend.WindowOf(main), nullptr);
    // End leaves the opener's handler too: nothing after the modal Show ran.
    EXPECT_THAT(main.log.Take(), ElementsAre("Resize", "Activate", "Command1_Click"));
}

TEST_F(WindowsTest, EndWhileABoxIsOpenClosesTheBoxAndLeavesItsHandler) {
    // A real QtDialogs, so that MsgBox opens a real Qt modal box instead of a scripted answer.
    ui::qt::QtDialogs realBoxes;
    app.SetDialogs(realBoxes);
    auto& main = app.Window<Janela>();
    ShowAndWait(main);
    main.onClick = [&] {
        // End arrives through a dispatched timer event while MsgBox's own loop runs, so the box
        // must close and the handler stop before "after box".
        QTimer::singleShot(0, [this] { backend.Dispatch("Timer1_Timer", [] { ui::App().End(); }); });
        ui::MsgBox("Aguarde");
        main.log.Add("after box");
    };
    Click(WidgetOf(main.Command1));
    EXPECT_TRUE(app.HasEnded());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_THAT(main.log.Take(), ElementsAre("Resize", "Activate", "Command1_Click"));
    // The scripted boxes go back before realBoxes, a local, goes out of scope.
    app.SetDialogs(dialogs);
}

TEST_F(WindowsTest, ShowingAnOpenWindowBringsItToTheFront) {
    auto& first = app.Window<Janela>();
    auto& second = app.Window<Segunda>();
    ShowAndWait(first);
    ShowAndWait(second);
    EXPECT_EQ(QApplication::activeWindow(), &WindowOf(second));
    // Show on a form that is already shown, made from within a dispatched event, must activate its
    // window again.
    backend.Dispatch("Test", [] { ui::App().Window<Janela>().Show(); });
    EXPECT_TRUE(QTest::qWaitForWindowActive(&WindowOf(first)));
    EXPECT_EQ(ui::Screen().ActiveForm(), &first);
}

TEST_F(WindowsTest, ShowOrSetFocusFromOutsideAnyEventBringsTheWindowToTheFront) {
    auto& first = app.Window<Janela>();
    auto& second = app.Window<Segunda>();
    ShowAndWait(first);
    ShowAndWait(second);
    // Called directly, outside any Dispatch, unlike the previous test.
    first.Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&WindowOf(first)));
    second.SetFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&WindowOf(second)));
    EXPECT_EQ(ui::Screen().ActiveForm(), &second);
}

TEST_F(WindowsTest, TheUserBringingAWindowForwardActivatesItsForm) {
    auto& first = app.Window<Janela>();
    auto& second = app.Window<Segunda>();
    ShowAndWait(first);
    ShowAndWait(second);
    first.log.Take();
    // setActiveWindow stands for the user's activation: it comes from Qt's side, not through the
    // model.
    QApplication::setActiveWindow(&WindowOf(first));
    Settle();
    EXPECT_EQ(ui::Screen().ActiveForm(), &first);
    EXPECT_THAT(first.log.Take(), ElementsAre("Activate"));
}

TEST_F(WindowsTest, TheUserResizingOrMinimisingTheWindowReachesTheForm) {
    auto& form = app.Window<Janela>();
    ShowAndWait(form);
    // Take clears the Resize and Activate that showing logged.
    form.log.Take();
    // A sizable border is 4 pixels a side, the caption 19.
    WindowOf(form).resize(400, 300);
    // The outer size is 408 by 327 pixels: 400 plus 4 a side, and 300 plus the caption and both
    // borders. SetHeight(3000) gives 200 pixels outside, which leaves 173 inside.
    EXPECT_EQ(form.Width(), ui::qt::Twips(408));
    EXPECT_EQ(form.Height(), ui::qt::Twips(327));
    EXPECT_THAT(form.log.Take(), ElementsAre("Resize"));
    form.SetHeight(3000);
    EXPECT_EQ(WindowOf(form).height(), 200 - 19 - 8);
    EXPECT_THAT(form.log.Take(), ElementsAre("Resize"));

    WindowOf(form).setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(form.WindowState(), ui::WindowState::Minimized);
    WindowOf(form).setWindowState(Qt::WindowNoState);
    EXPECT_EQ(form.WindowState(), ui::WindowState::Normal);
    // Of the minimise and the restore, a single Resize reaches the log.
    EXPECT_THAT(form.log.Take(), ElementsAre("Resize"));
    form.SetWindowState(ui::WindowState::Maximized);
    EXPECT_TRUE(WindowOf(form).isMaximized());
}

TEST_F(WindowsTest, CentredAndFixedWindowsTakeTheirPlaceAndSize) {
    auto& form = app.Window<Janela>();
    form.SetStartUpPosition(ui::StartUpPosition::CenterScreen);
    form.SetBorderStyle(ui::BorderStyle::FixedDialog);
    ShowAndWait(form);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The form is 320 by 240 pixels, centred on the whole screen: on a 1920 by 1080 screen it goes
    // to (800, 420).
    EXPECT_EQ(WindowOf(form).pos(), QPoint((screen.width() - 320) / 2, (screen.height() - 240) / 2));
    // Equal minimum and maximum sizes keep a fixed dialog from being resized.
    EXPECT_EQ(WindowOf(form).minimumSize(), WindowOf(form).maximumSize());
    EXPECT_FALSE(WindowOf(form).windowFlags() & Qt::WindowMaximizeButtonHint);
}

// A window that places itself as it loads, as most of the program's windows centre
// themselves, or already as it is made (the main window centres itself as it initialises);
// `place` sets its Left and Top from the screen's size.
class Posta : public ui::Form {
public:
    Posta(std::string name, int width, int height, std::function<void(Posta&)> place, bool asMade)
        : Form(std::move(name)), place_(std::move(place)) {
        SetCaption(Name());
        Move(0, 0, width, height);
        // std::exchange empties place_ and hands back the old function, which runs once here, so
        // Form_Load finds nothing left to run.
        if (asMade) std::exchange(place_, nullptr)(*this);
    }

protected:
    void Form_Load() override {
        if (place_) place_(*this);
    }

private:
    std::function<void(Posta&)> place_;
};

TEST_F(WindowsTest, WindowsOpenWhereTheirCodePutsThemAndWholeInsideTheScreen) {
    // The available geometry is what ui::Screen reports, converted to twips.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(ui::Screen().Width(), ui::qt::Twips(area.width()));
    EXPECT_EQ(ui::Screen().Height(), ui::qt::Twips(area.height()));
    const auto centre = [](Posta& form) {
        form.Move((ui::Screen().Width() - form.Width()) / 2, (ui::Screen().Height() - form.Height()) / 2);
    };
    const auto pastTheCorner = [](Posta& form) { form.Move(ui::Screen().Width() - 600, ui::Screen().Height() - 300); };
    struct Case {
        const char* name;
        int width;
        int height;
        std::function<void(Posta&)> place;
        QPoint expected;
        bool asMade = false;
    };
    const int width = 9240;
    const int height = 5000;
    const QSize outer(ui::qt::Pixels(width), ui::qt::Pixels(height));
    // Centred in twips and then converted, as the form's own code does. At 15 twips a pixel, a
    // 1920-pixel area gives (28800 - 9240) / 2 = 9780 twips, which is 652 pixels.
    const QPoint centred = area.topLeft() + QPoint(ui::qt::Pixels((ui::qt::Twips(area.width()) - width) / 2),
                                                   ui::qt::Pixels((ui::qt::Twips(area.height()) - height) / 2));
    const Case cases[] = {
        {"frmCentrada", width, height, centre, centred},
        {"frmCentradaAoNascer", width, height, centre, centred, true},
        {"frmNoCanto", width, height, pastTheCorner,
         area.topLeft() + QPoint(area.width() - outer.width(), area.height() - outer.height())},
        {"frmEnorme", ui::qt::Twips(area.width() + 200), ui::qt::Twips(area.height() + 100), centre, area.topLeft()},
        // Left to the desktop: placed all the same, the next one a step further.
        {"frmPadrao1", width, height, nullptr, area.topLeft()},
        {"frmPadrao2", width, height, nullptr, area.topLeft() + QPoint(22, 22)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto& form = app.Window<Posta>(test.name, test.width, test.height, test.place, test.asMade);
        ShowAndWait(form);
        EXPECT_EQ(WindowOf(form).pos(), test.expected);
        // The form reads where its window is.
        EXPECT_EQ(QPoint(ui::qt::Pixels(form.Left()), ui::qt::Pixels(form.Top())), test.expected - area.topLeft());
        form.Unload();
        // Each case's window is unloaded and settled before the next one opens.
        Settle();
    }
}

TEST_F(WindowsTest, ASelectionTheCodeMakesAsTheFocusArrivesSurvivesTheClickThatBroughtIt) {
    auto& form = app.Window<Janela>();
    ShowAndWait(form);
    // Whether the box selects its text on GotFocus, and what typing after the click leaves.
    for (const auto& [selects, expected] : {std::pair{true, "150"}, {false, "0,00150"}}) {
        SCOPED_TRACE(selects);
        form.Text1.SetText("0,00");
        // The init-capture copies selects, because C++17 lambdas cannot capture a structured
        // binding.
        form.Text1.GotFocus = [&form, selects = selects] {
            if (!selects) return;
            form.Text1.SetSelStart(0);
            form.Text1.SetSelLength(static_cast<int>(form.Text1.Text().size()));
        };
        // The focus moves away first, so that the click brings it back to Text1 and GotFocus runs
        // on each round.
        form.Command1.SetFocus();
        Settle();
        auto& box = WidgetOf<QLineEdit>(form.Text1);
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
        EXPECT_EQ(form.ActiveControl(), &form.Text1);
        EXPECT_EQ(QApplication::focusWidget(), &box);
        Type(QStringLiteral("150"));
        EXPECT_EQ(form.Text1.Text(), expected);
    }
}

// A box whose buttons appear as it paints, after the focus went to the first control that
// could take it: none.
class Caixa : public ui::Form {
public:
    // Both buttons start hidden, so when the box shows, no control can take the focus.
    Caixa() : Form("frmCaixa") {
        SetCaption("Caixa");
        SetBorderStyle(ui::BorderStyle::FixedSingle);
        Move(0, 0, 4800, 2400);
        for (ui::CommandButton* button : {&Sim, &Nao}) {
            button->SetVisible(false);
            button->Click = [this, button] { log.Add(button->Name() + "_Click"); };
        }
        Sim.SetCaption("&Sim");
        Sim.Move(120, 1200, 1200, 375);
        Nao.SetCaption("&Não");
        Nao.Move(1440, 1200, 1200, 375);
    }

    EventLog log;
    ui::CommandButton Sim{*this, "Sim"};
    ui::CommandButton Nao{*this, "Nao"};

protected:
    void Form_Paint() override {
        Sim.SetVisible(true);
        Nao.SetVisible(true);
        Sim.SetDefault(true);
        Nao.SetCancel(true);
    }
};

TEST_F(WindowsTest, TheKeyboardAnswersABoxWhoseButtonsAppearedAfterItShowed) {
    auto& box = app.Window<Caixa>();
    ShowAndWait(box);
    // The rest depends on there being no focus: keys then go to the active window through
    // KeyTarget.
    ASSERT_EQ(box.ActiveControl(), nullptr);
    // Return reaches the default button and Escape the cancel button, though neither has the
    // focus.
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    EXPECT_THAT(box.log.Take(), ElementsAre("Sim_Click", "Nao_Click"));

    // Tab from nowhere moves the focus to Sim, the first in order.
    Press(Qt::Key_Tab);
    EXPECT_EQ(box.ActiveControl(), &box.Sim);
    EXPECT_EQ(QApplication::focusWidget(), &WidgetOf(box.Sim));
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &WidgetOf(box.Nao));
    Press(Qt::Key_Return);
    // Shift+Tab brings the focus back to Sim, and a space then clicks it.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Type(QStringLiteral(" "));
    EXPECT_THAT(box.log.Take(), ElementsAre("Nao_Click", "Sim_Click"));
}

TEST_F(WindowsTest, QtsOwnTextsAreInPortuguese) {
    auto& form = app.Window<Janela>();
    ShowAndWait(form);
    // createStandardContextMenu gives the caller a new menu, which unique_ptr deletes.
    const std::unique_ptr<QMenu> menu(WidgetOf<QLineEdit>(form.Text1).createStandardContextMenu());
    QStringList captions;
    // Keeps only the caption before the tab, dropping the shortcut text.
    for (const QAction* action : menu->actions()) captions << action->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(captions.contains(QStringLiteral("&Desfazer"))) << captions.join(',').toStdString();
    EXPECT_FALSE(captions.contains(QStringLiteral("&Undo")));
}

TEST_F(WindowsTest, HourglassFollowsTheScreenPointer) {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui::Screen().SetMousePointer(ui::vbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WindowsTest, F1OpensTheHelpTopicOnlyWhenTheHelpFileIsThere) {
    std::vector<std::pair<std::string, int>> opened;
    // Records the calls instead of opening a viewer.
    backend.SetHelpViewer([&](const std::filesystem::path& file, int context) {
        opened.emplace_back(file.filename().string(), context);
    });
    auto& form = app.Window<Janela>();
    form.SetHelpContextID(120);
    ShowAndWait(form);
    app.SetHelpFile(app.Path() + "\\QUORVAL.HLP");
    Press(Qt::Key_F1);
    // The help file does not exist yet, so F1 opens nothing.
    EXPECT_TRUE(opened.empty());
    std::ofstream(root.ProgramFolder() / "QUORVAL.HLP") << "ajuda";
    // Text1 has the focus, and its own context 130 is used over the form's 120.
    form.Text1.SetHelpContextID(130);
    Press(Qt::Key_F1);
    EXPECT_THAT(opened, ElementsAre(std::pair<std::string, int>{"QUORVAL.HLP", 130}));
}

TEST_F(WindowsTest, PastingIntoATextBoxIsOneEdit) {
    auto& form = app.Window<Janela>();
    int changes = 0;
    form.Text1.Change = [&] { ++changes; };
    ShowAndWait(form);
    QGuiApplication::clipboard()->setText(QStringLiteral("Sant'Ana"));
    // Set through Qt's clipboard and read back through the model's.
    EXPECT_EQ(ui::Clipboard().GetText(), "Sant'Ana");
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.Text1.Text(), "Sant'Ana");
    // The caret ends after the 8 characters of "Sant'Ana", and the whole paste raised a single
    // Change.
    EXPECT_EQ(form.Text1.SelStart(), 8);
    EXPECT_EQ(changes, 1);
}

// A window whose Edit menu takes the paste key for itself.
class ComColar : public Janela {
public:
    ComColar() : Janela("frmColar") {
        MenuColar.Click = [this] { log.Add("MenuColar_Click"); };
    }

    ui::Menu MenuEditar{*this, "MenuEditar", "&Editar"};
    ui::Menu MenuColar{MenuEditar, "MenuColar", "&Colar", ui::Shortcut::Ctrl('V')};
};

TEST_F(WindowsTest, AMenuShortcutHasItsKeyAlone) {
    auto& form = app.Window<ComColar>();
    ShowAndWait(form);
    form.log.Take();
    QGuiApplication::clipboard()->setText(QStringLiteral("colado"));
    Press(Qt::Key_V, Qt::ControlModifier);
    // The menu takes Ctrl+V, so the box gets no text.
    EXPECT_EQ(form.Text1.Text(), "");
    EXPECT_THAT(form.log.Take(), ElementsAre("MenuColar_Click"));
    // Disabled, the menu lets the key through to the box again.
    form.MenuColar.SetEnabled(false);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.Text1.Text(), "colado");
}

// A notes box and a pair of options, as several windows have.
class Notas : public ui::Form {
public:
    Notas() : Form("frmNotas") {
        Move(0, 0, 4800, 3600);
        TxtNotas.SetMultiLine(true);
        TxtNotas.Move(120, 120, 4000, 1200);
        Opcao1.SetCaption("Macho");
        Opcao1.Move(120, 1440, 1200, 255);
        Opcao2.SetCaption("Fêmea");
        Opcao2.Move(1440, 1440, 1200, 255);
        // Ticks every 10 ms and only counts.
        Timer1.SetInterval(10);
        Timer1.Tick = [this] { ++ticks; };
    }

    int ticks = 0;
    ui::TextBox TxtNotas{*this, "TxtNotas"};
    ui::OptionButton Opcao1{*this, "Opcao1"};
    ui::OptionButton Opcao2{*this, "Opcao2"};
    ui::Timer Timer1{*this, "Timer1"};
};

TEST_F(WindowsTest, MultiLineBoxKeepsItsLineBreaksAsTheOldOneDid) {
    auto& form = app.Window<Notas>();
    ShowAndWait(form);
    Type(QStringLiteral("ab"));
    Press(Qt::Key_Return);
    Type(QStringLiteral("c"));
    // The model reports each line break as "\r\n", while Qt holds "\n". Positions therefore differ
    // by one per break: model 5 is Qt 4.
    EXPECT_EQ(form.TxtNotas.Text(), "ab\r\nc");
    EXPECT_EQ(form.TxtNotas.SelStart(), 5);
    auto& edit = WidgetOf<QPlainTextEdit>(form.TxtNotas);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("ab\nc"));
    EXPECT_EQ(edit.textCursor().position(), 4);
    Press(Qt::Key_Up);
    // Up from Qt 4, the end of "c", lands at Qt 1 in "ab", which is model 1 because no break comes
    // before it.
    EXPECT_EQ(form.TxtNotas.SelStart(), 1);
    form.TxtNotas.SetSelStart(4);
    // Model 4 is after "ab\r\n", which is Qt 3, the start of the second line.
    EXPECT_EQ(edit.textCursor().position(), 3);
}

TEST_F(WindowsTest, OptionsClearEachOtherAndTimersTick) {
    auto& form = app.Window<Notas>();
    ShowAndWait(form);
    Click(WidgetOf(form.Opcao1));
    Click(WidgetOf(form.Opcao2));
    EXPECT_FALSE(form.Opcao1.Value());
    EXPECT_TRUE(form.Opcao2.Value());
    EXPECT_FALSE(WidgetOf<QRadioButton>(form.Opcao1).isChecked());
    EXPECT_TRUE(WidgetOf<QRadioButton>(form.Opcao2).isChecked());
    // 60 ms with a 10 ms interval allows several ticks; after disabling, 40 ms must pass with
    // none.
    QTest::qWait(60);
    EXPECT_GT(form.ticks, 0);
    form.Timer1.SetEnabled(false);
    const int ticks = form.ticks;
    QTest::qWait(40);
    EXPECT_EQ(form.ticks, ticks);
    Screenshot(form, "frmNotas");
}

// A page hidden until the user asks for it, with a box and a list its code fills at load, and
// a timer.
class Paginas : public ui::Form {
public:
    Paginas() : Form("frmPaginas") {
        Move(0, 0, 4800, 3600);
        Frame1.Move(120, 120, 4000, 2400);
        // Text1 and List1 sit in this hidden frame, so they get no widgets while it is hidden.
        Frame1.SetVisible(false);
        Text1.SetContainer(&Frame1);
        Text1.Move(120, 240, 2000, 315);
        List1.SetContainer(&Frame1);
        List1.Move(120, 720, 2000, 1200);
        Timer1.SetInterval(10);
        Timer1.Tick = [this] { ++ticks; };
    }

    int ticks = 0;
    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::ListBox List1{*this, "List1"};
    ui::Timer Timer1{*this, "Timer1"};

protected:
    void Form_Load() override {
        // 500 items, so that filling the list happens at load, well before any widget exists.
        for (int item = 0; item < 500; ++item) List1.AddItem("Item " + std::to_string(item));
        Text1.SetText("carregado");
    }
};

TEST_F(WindowsTest, AHiddenPageGetsItsWidgetsWhenItShowsWithWhatItsCodePutThere) {
    auto& form = app.Window<Paginas>();
    // Loaded, not shown: no widget yet, and the timer ticks all the same.
    EXPECT_EQ(WindowOf(form).ViewOf(form.Frame1), nullptr);
    QTest::qWait(60);
    EXPECT_GT(form.ticks, 0);

    ShowAndWait(form);
    EXPECT_NE(WindowOf(form).ViewOf(form.Frame1), nullptr);
    // Frame1 has its widget, but Text1, inside the hidden frame, has none yet.
    EXPECT_EQ(WindowOf(form).ViewOf(form.Text1), nullptr);
    // Changes made while there are no widgets must show once the frame does.
    form.Text1.SetText("mudado");
    form.List1.RemoveItem(0);
    form.Frame1.SetVisible(true);
    EXPECT_EQ(WidgetOf<QLineEdit>(form.Text1).text(), QStringLiteral("mudado"));
    auto& list = WidgetOf<QListWidget>(form.List1);
    ASSERT_EQ(list.count(), 499);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("Item 1"));
    EXPECT_TRUE(list.isVisible());
}

// Qt hands the desktop's language to the C library as it starts; on a Brazilian desktop the
// runtime's number conversions would then read and write a decimal comma. The backend keeps
// the C library's numbers in the C locale, whatever LANG says.
TEST(LocaleTest, TheRuntimesNumbersKeepTheirDecimalPointOnABrazilianDesktop) {
    // Qt starts first, before the locale below is set.
    TestQtApplication();
    const fs::TemporaryRoot root;
    const std::filesystem::path locales = root.Root() / "locales";
    std::filesystem::create_directories(locales);
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("pt_BR"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     QString::fromStdString((locales / "pt_BR.UTF-8").string())});
    // Allows localedef 60 seconds; without a pt_BR locale the test is skipped.
    if (!localedef.waitForFinished(60000) || localedef.exitCode() != 0)
        GTEST_SKIP() << "no pt_BR locale could be built (Debian's locales package)";
    // LOCPATH lets setlocale find the locale built in the temporary folder.
    setenv("LOCPATH", locales.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "pt_BR.UTF-8"), nullptr);
    // The precondition is that the locale really uses a decimal comma.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    {
        ui::Application app;
        const ui::qt::Backend backend(app);
        // Making the backend puts LC_NUMERIC back to C, so strtod reads "1.5", while Qt's own
        // QLocale still writes "1,5".
        EXPECT_STREQ(std::localeconv()->decimal_point, ".");
        EXPECT_EQ(std::strtod("1.5", nullptr), 1.5);
        EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));
    }
    // Restores the C numeric locale and LOCPATH for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}

TEST(RunTest, RunShowsTheFormAndReturnsWhenItsLastWindowCloses) {
    TestQtApplication();
    const fs::TemporaryRoot root;
    ui::Application app;
    Janela form;
    // Unloads the form 50 ms into Run's loop, which must then return 0.
    QTimer::singleShot(50, [&form] { form.Unload(); });
    EXPECT_EQ(ui::qt::Run(app, form), 0);
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_THAT(form.log.Take(), ::testing::IsSupersetOf({"Activate", "Unload"}));
}

TEST(RunTest, TheProgramGoesOnWhileAnyWindowIsShown) {
    TestQtApplication();
    const fs::TemporaryRoot root;
    ui::Application app;
    bool stillRunning = false;
    // At 30 ms Janela unloads while Segunda is still shown, so Run must go on. At 120 ms Segunda
    // is hidden, no window shows any more, and Run returns.
    QTimer::singleShot(30, [&app] { app.Window<Janela>().Unload(); });
    QTimer::singleShot(120, [&] {
        stillRunning = true;
        app.Window<Segunda>().Hide();
    });
    EXPECT_EQ(ui::qt::Run(app,
                          [&app] {
                              app.Window<Janela>().Show();
                              app.Window<Segunda>().Show();
                          }),
              0);
    EXPECT_TRUE(stillRunning);
    // A hidden window left alone would keep the program running with nothing on screen.
    ASSERT_EQ(app.Forms().size(), 1U);
    EXPECT_EQ(app.Forms().front()->Name(), "frmSegunda");
}

// The main window of a program, with a menu that opens the other window.
class Principal : public Janela {
public:
    Principal() : Janela("MenuPrincipal") {
        // The menu opens the second window, the one the picture is asked for.
        MenuAbrir.Click = [] { ui::App().Window<Segunda>().Show(); };
    }

    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    ui::Menu MenuAbrir{MenuArquivo, "MenuAbrir", "&Abrir"};
};

TEST(RunTest, TheEnvironmentCanAskForAPictureOfAWindowOpenedByMenu) {
    TestQtApplication();
    const fs::TemporaryRoot root;
    const std::filesystem::path file = root.Root() / "fotos" / "segunda.png";
    // The environment names the window to picture, the file and the menu to click; Run then ends
    // the program.
    setenv("QUORVAL_SCREENSHOT_WINDOW", "frmsegunda", 1);
    setenv("QUORVAL_SCREENSHOT_FILE", file.c_str(), 1);
    setenv("QUORVAL_SCREENSHOT_MENUS", "MenuAbrir", 1);
    ui::Application app;
    EXPECT_EQ(ui::qt::Run(app, [&app] { app.Window<Principal>().Show(); }), 0);
    // Unset so that later Run calls take no picture.
    unsetenv("QUORVAL_SCREENSHOT_WINDOW");
    unsetenv("QUORVAL_SCREENSHOT_FILE");
    unsetenv("QUORVAL_SCREENSHOT_MENUS");
    EXPECT_TRUE(app.HasEnded());
    const QImage picture(QString::fromStdString(file.string()));
    if (UnderWindowManager()) {
        // The window manager's own frame, around the window's 314 by 215 pixels.
        EXPECT_GE(picture.width(), 314);
        EXPECT_GT(picture.height(), 215);
    } else {
        // Offscreen there is no frame: just the form's 4800 by 3600 twips as 320 by 240 pixels.
        EXPECT_EQ(picture.size(), QSize(320, 240));
    }
}

}  // namespace
