#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/application.h"
#include "platform/ui/qt/qt_dialogs.h"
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

TEST(QtDialogsFilter, OldFiltersBecomeNameFilters) {
    EXPECT_EQ(ui::qt::NameFilters("Bancos de dados|*.mdb|Imagens|*.bmp;*.jpg"),
              (QStringList{QStringLiteral("Bancos de dados (*.mdb)"), QStringLiteral("Imagens (*.bmp *.jpg)")}));
    EXPECT_TRUE(ui::qt::NameFilters("").isEmpty());
}

}  // namespace
