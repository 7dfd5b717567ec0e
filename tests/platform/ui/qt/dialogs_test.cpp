#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/fs/testing.h"
#include "platform/ui/application.h"
#include "platform/ui/qt/qt_dialogs.h"
#include "platform/ui/qt/screenshot.h"
#include "qt_fixture.h"

namespace {

// Runs `answer` on the box once it is up.
void WhenBoxShows(std::function<void(QWidget&)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        answer(*box);
    });
}

class QtDialogsTest : public ::testing::Test {
protected:
    QApplication& qtApp = TestQtApplication();
    ui::Application app;
    ui::qt::QtDialogs dialogs;
};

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
        box.findChild<QPushButton*>(QStringLiteral("Não"))->click();
    });
    const ui::MessageBoxRequest request{"Excluir o registro?", "", ui::vbYesNoCancel + ui::vbExclamation + ui::vbDefaultButton2};
    EXPECT_EQ(dialogs.ShowMessage(request), ui::vbNo);
    EXPECT_EQ(title, QStringLiteral("Quorval"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Cancelar"), QStringLiteral("Não"), QStringLiteral("Sim")}));
    EXPECT_EQ(defaultCaption, QStringLiteral("Não"));
}

TEST_F(QtDialogsTest, EscapeClosesABoxWithCancelAsCancel) {
    WhenBoxShows([](QWidget& box) { static_cast<QMessageBox&>(box).reject(); });
    EXPECT_EQ(dialogs.ShowMessage({"Sair?", "Rotina Sair", ui::vbOKCancel + ui::vbCritical}), ui::vbCancel);
}

TEST_F(QtDialogsTest, InputBoxGivesTheTextOrNothing) {
    WhenBoxShows([](QWidget& widget) {
        auto& box = static_cast<QInputDialog&>(widget);
        EXPECT_EQ(box.textValue(), QStringLiteral("1,00"));
        EXPECT_EQ(box.labelText(), QStringLiteral("Cotação do dólar:\nde hoje"));
        box.setTextValue(QStringLiteral("5,43"));
        box.accept();
    });
    EXPECT_EQ(dialogs.AskText({"Cotação do dólar:\r\nde hoje", "Dólar", "1,00"}), "5,43");
    WhenBoxShows([](QWidget& box) { static_cast<QInputDialog&>(box).reject(); });
    EXPECT_EQ(dialogs.AskText({"Cotação do dólar:", "", ""}), std::nullopt);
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
    const int needed = ui::qt::ClientWidthForCaption(QString::fromStdString(title));
    EXPECT_GE(messageWidth, needed);
    EXPECT_GE(inputWidth, needed);
}

TEST_F(QtDialogsTest, ABoxLooksLikeTheOldOne) {
    QImage picture;
    WhenBoxShows([&](QWidget& box) {
        picture = box.grab().toImage();
        static_cast<QMessageBox&>(box).findChild<QPushButton*>(QStringLiteral("Sim"))->click();
    });
    EXPECT_EQ(dialogs.ShowMessage({"Deseja excluir o animal Rex?", "Exclusão", ui::vbYesNo + ui::vbQuestion}), ui::vbYes);
    const std::filesystem::path file = ScreenshotFolder() / "msgbox.png";
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(picture.save(QString::fromStdString(file.string())));
}

TEST_F(QtDialogsTest, FileDialogStartsInTheFolderAndGivesTheChosenPath) {
    const fs::TemporaryRoot root;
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
    EXPECT_EQ(*chosen, "C:\\QUORVAL.MDB");
    EXPECT_EQ(std::filesystem::path(folder.toStdString()), root.Drive('c'));
}

TEST(QtDialogsFilter, OldFiltersBecomeNameFilters) {
    EXPECT_EQ(ui::qt::NameFilters("Bancos de dados|*.mdb|Imagens|*.bmp;*.jpg"),
              (QStringList{QStringLiteral("Bancos de dados (*.mdb)"), QStringLiteral("Imagens (*.bmp *.jpg)")}));
    EXPECT_TRUE(ui::qt::NameFilters("").isEmpty());
}

}  // namespace
