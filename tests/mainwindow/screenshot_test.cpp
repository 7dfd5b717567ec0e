#include "mainwindow_fixture.h"

#include "common/about_box.h"
#include "common/settings/clinic_identity_window.h"
#include "common/settings/settings_window.h"
#include "platform/fs/paths.h"
#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_dialogs.h"
#include "platform/ui/qt/qt_fixture.h"
#include "support/screenshots.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>

namespace {

// The main window and the settings window drawn by the real backend, offscreen, with the
// pictures the program ships.
class ScreenshotTest : public MainWindowTest {
protected:
    ScreenshotTest() {
        // The backend put the real boxes in place; the test answers them.
        app.SetDialogs(dialogs);
        for (const char* name : {"TELAINICIAL.JPG", "SOBRELATERAL.JPG", "SOBRETOPO.JPG"}) {
            std::filesystem::copy_file(std::filesystem::path(QUORVAL_RESOURCES_DIR) / name,
                                       root.ProgramFolder() / name);
        }
        Install(Wednesday());
    }

    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

// The main window centres itself as it initialises, before it loads; it opens there, also
// under a window manager.
TEST_F(ScreenshotTest, TheMainWindowOpensCentred) {
    mainwindow::MenuPrincipal& janela = Start();
    backend.Dispatch("Test", [&janela] { janela.Show(); });
    QWidget& window = *backend.WindowOf(janela);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Within the difference between the classic frame and the desktop's.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (window.frameGeometry().center() - centre).manhattanLength() <= 16; }))
        << "window at " << window.x() << "," << window.y();
}

TEST_F(ScreenshotTest, MainWindowSettingsAndAboutBox) {
    mainwindow::MenuPrincipal& janela = Start();
    ASSERT_FALSE(janela.Picture().IsEmpty());
    ShowAndSaveScreenshot(backend, janela, "MenuPrincipal");

    backend.Dispatch("Test", [&janela] { janela.MenuUsuario.Choose(); });
    ShowAndSaveScreenshot(backend, app.Window<common::TelaUsuario>(), "TelaUsuario");
    ShowAndSaveScreenshot(backend, app.Window<common::TelaClinica>(), "TelaClinica");

    backend.Dispatch("Test", [&janela] { janela.MenuSobre.Choose(); });
    ShowAndSaveScreenshot(backend, app.Window<common::TelaSobre>(), "TelaSobre");
}

// The real boxes as they come up, each answered by the next step; a box shown when no step is
// left fails the test.
class BoxAnswers {
public:
    using Step = std::function<void(QDialog&)>;

    explicit BoxAnswers(std::deque<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            if (steps_.empty()) {
                ADD_FAILURE() << "unexpected box " << box->windowTitle().toStdString();
                box->reject();
                return;
            }
            const Step step = std::move(steps_.front());
            steps_.pop_front();
            step(*box);
        });
        poll_.start(20);
    }
    std::size_t Left() const { return steps_.size(); }

private:
    std::deque<Step> steps_;
    QTimer poll_;
};

// The access code typed into a real input box under `title`: shown masked, then entered.
BoxAnswers::Step TypeCode(const QString& title, const QString& code, const std::string& picture = {}) {
    return [=](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), title);
        auto* edit = box.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr) << title.toStdString();
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password) << title.toStdString();
        QTest::keyClicks(edit, code);
        EXPECT_EQ(edit->text(), code);
        EXPECT_EQ(edit->displayText().size(), code.size());
        for (const QChar digit : code) EXPECT_FALSE(edit->displayText().contains(digit)) << title.toStdString();
        if (!picture.empty()) {
            QTest::qWait(50);
            EXPECT_TRUE(box.grab().save(QString::fromStdString((ScreenshotFolder() / picture).string())));
        }
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

BoxAnswers::Step Press(const QString& button) {
    return [=](QDialog& box) {
        auto* choice = box.findChild<QPushButton*>(button);
        ASSERT_NE(choice, nullptr) << button.toStdString();
        choice->click();
    };
}

// Every question for the access code hides what the user types, on the real boxes the
// program shows: the code change of the settings window and the registration number's change.
TEST_F(ScreenshotTest, TheAccessCodeIsNeverShownAsTyped) {
    mainwindow::MenuPrincipal& janela = Start();
    backend.Dispatch("Test", [&janela] { janela.MenuUsuario.Choose(); });
    common::TelaUsuario& usuario = app.Window<common::TelaUsuario>();
    ASSERT_NE(backend.WindowOf(usuario), nullptr);
    std::filesystem::create_directories(ScreenshotFolder());
    const std::string esperada = std::to_string(common::SenhaEsperada());

    ui::qt::QtDialogs realBoxes;
    app.SetDialogs(realBoxes);
    {
        BoxAnswers answers({TypeCode(QStringLiteral("Alteração de senha"), QString::fromStdString(esperada),
                                     "TelaUsuario_SenhaAntiga.png"),
                            TypeCode(QStringLiteral("Digite nova senha com 5 números"), QStringLiteral("24680")),
                            TypeCode(QStringLiteral("Confirme o valor da nova senha"), QStringLiteral("24680")),
                            Press(QStringLiteral("OK"))});
        QTest::mouseClick(backend.WindowOf(usuario)->findChild<QPushButton*>(QStringLiteral("CmdAlterarSenha")),
                          Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.Left() == 0; }));
    }
    EXPECT_EQ(common::Modulo().DadosClinica.SenhaContabilidade.Value(), "24680");

    backend.Dispatch("Test", [&usuario] { usuario.CmdDadosClinica.UserClick(); });
    common::TelaClinica& clinica = app.Window<common::TelaClinica>();
    backend.Dispatch("Test", [&clinica] { clinica.TextCrmv.SetText("CRMV-SP 54321"); });
    {
        BoxAnswers answers(
            {TypeCode(QStringLiteral("Alteração do CRMV"), QStringLiteral("13579")), Press(QStringLiteral("OK"))});
        QTest::mouseClick(backend.WindowOf(clinica)->findChild<QPushButton*>(QStringLiteral("ComandoGravar")),
                          Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.Left() == 0; }));
    }
    EXPECT_EQ(common::SenhaEsperada(), 24680) << "a wrong code changes nothing";
    app.SetDialogs(dialogs);
}

}  // namespace
