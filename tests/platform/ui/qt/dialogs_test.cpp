/*
 * Exercises QtDialogs, the Qt message boxes, input boxes and file dialogs behind the application's
 * dialog requests: their buttons, icon, default and title, their answers to the keyboard, masked
 * input, widths against long titles, pictures of them, the file dialog's starting folder, chosen
 * path and Portuguese texts, and the turning of old filter strings into Qt name filters. Every
 * test queues its answer with WhenBoxShows before the call that opens the box. That call blocks in
 * the dialog's modal loop, where the queued answer runs, inspects the box, and closes it so the
 * call returns.
 */
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "platform/fs/testing.h"
#include "platform/ui/application.h"
#include "platform/ui/qt/qt_dialogs.h"
#include "platform/ui/qt/screenshot.h"
#include "qt_fixture.h"

namespace {

// Runs `answer` on the box once it is up.
void WhenBoxShows(std::function<void(QWidget&)> answer) {
    // A zero timer fires once an event loop runs, which is the open dialog's modal loop, so it
    // must be queued before the blocking call.
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        answer(*box);
    });
}

class QtDialogsTest : public ::testing::Test {
protected:
    // Declared first so that the QApplication is obtained before the other two members are built.
    QApplication& qtApp = TestQtApplication();
    ui::Application app;
    ui::qt::QtDialogs dialogs;
};

// Yes/No/Cancel with the exclamation icon and the second button as default, given an empty title.
TEST_F(QtDialogsTest, MessageBoxHasTheOldButtonsIconDefaultAndTitle) {
    QString title;
    QStringList captions;
    QString defaultCaption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenBoxShows([&](QWidget& widget) {
        auto& box = static_cast<QMessageBox&>(widget);
        title = box.windowTitle();
        icon = box.icon();
        for (QAbstractButton* button : box.buttons()) captions << button->text();
        defaultCaption = box.defaultButton()->text();
        // Answering "Não" must make ShowMessage return vbNo.
        box.findChild<QPushButton*>(QStringLiteral("Não"))->click();
    });
    const ui::MessageBoxRequest request{"Excluir o registro?", "",
                                        ui::vbYesNoCancel + ui::vbExclamation + ui::vbDefaultButton2};
    EXPECT_EQ(dialogs.ShowMessage(request), ui::vbNo);
    // A box with an empty title gets "Quorval".
    EXPECT_EQ(title, QStringLiteral("Quorval"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    // Sorted so the check does not depend on the order the box lays its buttons out in.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Cancelar"), QStringLiteral("Não"), QStringLiteral("Sim")}));
    EXPECT_EQ(defaultCaption, QStringLiteral("Não"));
}

TEST_F(QtDialogsTest, EscapeClosesABoxWithCancelAsCancel) {
    // Rejecting is what Esc does; a box that has Cancel answers vbCancel.
    WhenBoxShows([](QWidget& box) { static_cast<QMessageBox&>(box).reject(); });
    EXPECT_EQ(dialogs.ShowMessage({"Sair?", "Rotina Sair", ui::vbOKCancel + ui::vbCritical}), ui::vbCancel);
}

// The keys as the user presses them, into the widget with the focus (the box itself when
// none has it).
void PressKeys(QWidget& box, const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>& keys) {
    // Waits until the box is the active window so the keys go to it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
    for (const auto& [key, modifiers] : keys) {
        QWidget* target = QApplication::focusWidget();
        // A focus widget belonging to another window is passed over for the box itself.
        QTest::keyClick(target && target->window() == &box ? target : &box, key, modifiers);
    }
}

// Enter takes the default button, Esc the cancel button or the only one, Tab and Space choose
// another; a Yes/No box has no cancel button, so Esc leaves it open.
TEST_F(QtDialogsTest, MessageBoxesAnswerTheKeyboard) {
    using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    struct Case {
        const char* name;
        int buttons;
        Keys keys;
        ui::MsgBoxResult expected;
    };
    // Each case is a button set, the keys pressed in order, and the answer expected; "Esc does
    // nothing without Cancel" needs the later Return to close the box with Yes.
    const Case cases[] = {
        {"Enter on the second default", ui::vbYesNoCancel + ui::vbDefaultButton2, {{Qt::Key_Return, {}}}, ui::vbNo},
        {"Enter on the first", ui::vbOKCancel, {{Qt::Key_Enter, Qt::KeypadModifier}}, ui::vbOK},
        {"Esc cancels", ui::vbOKCancel, {{Qt::Key_Escape, {}}}, ui::vbCancel},
        {"Esc on a single OK", ui::vbOKOnly, {{Qt::Key_Escape, {}}}, ui::vbOK},
        {"Esc does nothing without Cancel", ui::vbYesNo, {{Qt::Key_Escape, {}}, {Qt::Key_Return, {}}}, ui::vbYes},
        {"Tab and Space", ui::vbYesNo, {{Qt::Key_Tab, {}}, {Qt::Key_Space, {}}}, ui::vbNo},
        {"Tab and Enter", ui::vbRetryCancel, {{Qt::Key_Tab, {}}, {Qt::Key_Return, {}}}, ui::vbCancel},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        WhenBoxShows([&tried](QWidget& box) {
            PressKeys(box, tried.keys);
            // Closes a box the keys left open so ShowMessage returns and the loop goes on.
            if (box.isVisible()) static_cast<QDialog&>(box).reject();
        });
        EXPECT_EQ(dialogs.ShowMessage({"Continuar?", "Teclado", tried.buttons}), tried.expected);
    }
}

TEST_F(QtDialogsTest, InputBoxAnswersEnterAndEsc) {
    WhenBoxShows([](QWidget& box) {
        // The text comes back just as it was typed, comma and all.
        PressKeys(box, {{Qt::Key_5, {}}, {Qt::Key_Comma, {}}, {Qt::Key_4, {}}, {Qt::Key_3, {}}, {Qt::Key_Return, {}}});
    });
    EXPECT_EQ(dialogs.AskText({"Valor:", "Dólar", ""}), "5,43");
    WhenBoxShows([](QWidget& box) { PressKeys(box, {{Qt::Key_Escape, {}}}); });
    // Esc gives no text even when there was a default.
    EXPECT_EQ(dialogs.AskText({"Valor:", "Dólar", "1,00"}), std::nullopt);
}

TEST_F(QtDialogsTest, InputBoxGivesTheTextOrNothing) {
    WhenBoxShows([](QWidget& widget) {
        auto& box = static_cast<QInputDialog&>(widget);
        EXPECT_EQ(box.textValue(), QStringLiteral("1,00"));
        // The "\r\n" in the prompt shows as a single "\n" in the label.
        EXPECT_EQ(box.labelText(), QStringLiteral("Cotação do dólar:\nde hoje"));
        box.setTextValue(QStringLiteral("5,43"));
        box.accept();
    });
    EXPECT_EQ(dialogs.AskText({"Cotação do dólar:\r\nde hoje", "Dólar", "1,00"}), "5,43");
    WhenBoxShows([](QWidget& box) { static_cast<QInputDialog&>(box).reject(); });
    // Works with an empty title and default text as well.
    EXPECT_EQ(dialogs.AskText({"Cotação do dólar:", "", ""}), std::nullopt);
}

// The access code shows masked as it is typed, and comes back as typed.
TEST_F(QtDialogsTest, APasswordBoxHidesWhatIsTyped) {
    QString shown;
    WhenBoxShows([&](QWidget& box) {
        PressKeys(box, {{Qt::Key_0, {}}, {Qt::Key_3, {}}, {Qt::Key_2, {}}, {Qt::Key_1, {}}});
        const auto* edit = box.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        // Taken before Enter closes the box.
        shown = edit->displayText();
        PressKeys(box, {{Qt::Key_Return, {}}});
    });
    EXPECT_EQ(
        dialogs.AskText({.prompt = "Senha antiga:", .title = "Alteração de senha", .defaultText = "", .masked = true}),
        "0321");
    EXPECT_EQ(shown.size(), 4);
    // Four characters for four keys, and none of them the typed digit 3.
    EXPECT_FALSE(shown.contains(QLatin1Char('3'))) << shown.toStdString();

    // A later box without the mask shows its text normally, so masking does not carry over from
    // one box to the next.
    WhenBoxShows([](QWidget& box) {
        EXPECT_EQ(box.findChild<QLineEdit*>()->echoMode(), QLineEdit::Normal);
        static_cast<QInputDialog&>(box).reject();
    });
    dialogs.AskText({"Valor:", "Dólar", ""});
}

TEST_F(QtDialogsTest, BoxesWidenToShowTheirWholeTitle) {
    const std::string title = "12/12/2026 - Cotação do dólar comercial para hoje";
    int messageWidth = 0;
    int inputWidth = 0;
    WhenBoxShows([&](QWidget& box) {
        messageWidth = box.width();
        box.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    EXPECT_EQ(dialogs.ShowMessage({"Salvo.", title, ui::vbOKOnly}), ui::vbOK);
    WhenBoxShows([&](QWidget& box) {
        inputWidth = box.width();
        static_cast<QInputDialog&>(box).reject();
    });
    EXPECT_EQ(dialogs.AskText({"Valor:", title, ""}), std::nullopt);
    // Both boxes must be at least as wide as the client width this title needs.
    const int needed = ui::qt::ClientWidthForCaption(QString::fromStdString(title));
    EXPECT_GE(messageWidth, needed);
    EXPECT_GE(inputWidth, needed);
}

// A window manager draws the title in its own font beside its own buttons: each box is wide
// enough for its title in the test's openbox font (Liberation Sans Bold, 10 points at 96 an
// inch, rounded up) and four buttons as wide as the title bar is high (icon, minimise,
// maximise, close).
TEST_F(QtDialogsTest, TitlesShowWholeUnderTheWindowManager) {
    if (!UnderWindowManager()) GTEST_SKIP() << "needs a window manager (tests/support/under_window_manager.sh)";
    const std::string title = "Não foi localizado o arquivo de dados - QUORVAL.MDB";
    QFont titleFont(QStringLiteral("Liberation Sans"));
    titleFont.setBold(true);
    // 10 points at 96 an inch is 10 * 96 / 72 = 13.3 pixels, rounded up to 14.
    titleFont.setPixelSize(14);
    const int text = QFontMetrics(titleFont).horizontalAdvance(QString::fromStdString(title));
    const auto check = [&](QWidget& box, const char* name) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        // The top margin of the window manager's frame is taken as the title bar's height.
        const QMargins frame = DesktopFrame(box);
        ASSERT_GT(frame.top(), 0) << "no title bar";
        const QRect outer = box.geometry().marginsAdded(frame);
        // The title text plus four square buttons as high as the title bar.
        EXPECT_GE(outer.width(), text + 4 * frame.top()) << name;
        // Grabs the screen area of the box together with its frame, title bar included, and saves
        // it.
        const QImage seen = box.screen()->grabWindow(0, outer.x(), outer.y(), outer.width(), outer.height()).toImage();
        EXPECT_TRUE(seen.save(QString::fromStdString((ScreenshotFolder() / (std::string(name) + ".png")).string())));
    };
    // Queues the check for the next box, so it is called just before each blocking call.
    const auto measure = [&](const char* name) {
        WhenBoxShows([&, name](QWidget& box) {
            check(box, name);
            static_cast<QDialog&>(box).reject();
        });
    };
    std::filesystem::create_directories(ScreenshotFolder());
    measure("msgbox_title");
    dialogs.ShowMessage({"Informe a pasta do banco de dados.", title, ui::vbOKOnly});
    measure("inputbox_title");
    dialogs.AskText({"Informe a localização do arquivo", title, "C:\\"});
}

TEST_F(QtDialogsTest, ABoxLooksLikeTheOldOne) {
    QImage picture;
    WhenBoxShows([&](QWidget& box) {
        // The picture is taken before the answer closes the box.
        picture = box.grab().toImage();
        static_cast<QMessageBox&>(box).findChild<QPushButton*>(QStringLiteral("Sim"))->click();
    });
    EXPECT_EQ(dialogs.ShowMessage({"Deseja excluir o animal Rex?", "Exclusão", ui::vbYesNo + ui::vbQuestion}),
              ui::vbYes);
    const std::filesystem::path file = ScreenshotFolder() / "msgbox.png";
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(picture.save(QString::fromStdString(file.string())));
}

TEST_F(QtDialogsTest, FileDialogStartsInTheFolderAndGivesTheChosenPath) {
    const fs::TemporaryRoot root;
    // A file for the dialog to find on drive c of the temporary root.
    std::ofstream(root.Drive('c') / "QUORVAL.MDB") << "x";
    QString folder;
    WhenBoxShows([&](QWidget& widget) {
        auto& dialog = static_cast<QFileDialog&>(widget);
        folder = dialog.directory().absolutePath();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Localizar banco de dados"));
        EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Todos (*.*)"));
        dialog.selectFile(QStringLiteral("QUORVAL.MDB"));
        static_cast<QDialog&>(dialog).accept();
    });
    const ui::FileDialogRequest request{false, "Localizar banco de dados", "C:\\", "", "Bancos|*.mdb|Todos|*.*", 2};
    const auto chosen = dialogs.ChooseFile(request);
    ASSERT_TRUE(chosen.has_value());
    // The chosen path comes back in the form "C:\\" was given, while the dialog itself opened in
    // drive c's folder of the root.
    EXPECT_EQ(*chosen, "C:\\QUORVAL.MDB");
    EXPECT_EQ(std::filesystem::path(folder.toStdString()), root.Drive('c'));
}

// Qt's own file dialog in Brazilian Portuguese whatever LANG says: its words, the kinds of
// entry, the sizes and the dates.
TEST_F(BackendTest, TheFileDialogSpeaksPortuguese) {
    // The fixture runs under the pt_BR locale.
    EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
    std::filesystem::create_directories(root.Drive('c') / "Pacientes");
    // 1536 bytes, so the size column shows the locale's form of 1.5 KiB.
    std::ofstream(root.Drive('c') / "notas.txt") << std::string(1536, 'x');
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QStringList texts;
    QStringList entries;
    WhenBoxShows([&](QWidget& widget) {
        auto& dialog = static_cast<QFileDialog&>(widget);
        // Qt's own dialog, not the platform's, so its texts can be checked.
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        texts << dialog.labelText(QFileDialog::LookIn) << dialog.labelText(QFileDialog::FileType);
        // Without a "treeView" child no entries are gathered, and the last check fails.
        if (const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
            const QAbstractItemModel& list = *view->model();
            for (int column = 0; column < 4; ++column) texts << list.headerData(column, Qt::Horizontal).toString();
            // The folder is read in the background.
            EXPECT_TRUE(QTest::qWaitFor([&] { return list.rowCount(view->rootIndex()) >= 2; }));
            for (int row = 0; row < list.rowCount(view->rootIndex()); ++row) {
                QStringList columns;
                for (int column = 0; column < 4; ++column)
                    columns << list.index(row, column, view->rootIndex()).data().toString();
                // Keeps only the two entries the test made, leaving out any others in the folder.
                if (columns.front() == QStringLiteral("Pacientes") || columns.front() == QStringLiteral("notas.txt"))
                    entries << columns.join(QLatin1Char('|'));
            }
        }
        static_cast<QDialog&>(dialog).reject();
    });
    ui::qt::QtDialogs real;
    // Rejecting the dialog gives no path.
    EXPECT_EQ(real.ChooseFile({false, "Abrir", "C:\\", "", "Todos|*.*", 1}), std::nullopt);
    const QDateTime changed =
        QFileInfo(QString::fromStdString((root.Drive('c') / "notas.txt").string())).lastModified();
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Procurar em:"), QStringLiteral("Arquivos do tipo:"), QStringLiteral("Nome"),
                           QStringLiteral("Tamanho"), QStringLiteral("Tipo"), QStringLiteral("Data de modificação")}));
    const QDateTime folderChanged =
        QFileInfo(QString::fromStdString((root.Drive('c') / "Pacientes").string())).lastModified();
    entries.sort();
    // The folder has an empty size and the type "Pasta"; the file shows its size and its text
    // type; both dates are in the Brazilian short format.
    EXPECT_EQ(
        entries,
        (QStringList{QStringLiteral("Pacientes||Pasta|") + brazil.toString(folderChanged, QLocale::ShortFormat),
                     QStringLiteral("notas.txt|") + brazil.formattedDataSize(1536) +
                         QStringLiteral("|Documento de Texto|") + brazil.toString(changed, QLocale::ShortFormat)}));
}

TEST(QtDialogsFilter, OldFiltersBecomeNameFilters) {
    // Each "label|patterns" pair becomes "label (patterns)", with the semicolons between patterns
    // turned into spaces, and an empty string gives no filters.
    EXPECT_EQ(ui::qt::NameFilters("Bancos de dados|*.mdb|Imagens|*.bmp;*.jpg"),
              (QStringList{QStringLiteral("Bancos de dados (*.mdb)"), QStringLiteral("Imagens (*.bmp *.jpg)")}));
    EXPECT_TRUE(ui::qt::NameFilters("").isEmpty());
}

}  // namespace
