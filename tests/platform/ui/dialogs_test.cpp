/*
 * Checks the scripted dialog layer that the UI fixture installs in place of real boxes. Each test
 * queues the message, input or file boxes it expects with the answers to give, then calls the
 * functions the program's windows use and checks the answers and the recorded history. A box is
 * compared with the queued expectations in order, and one that does not match throws
 * UnexpectedDialog and counts as a failure. Tests needing a record of their own swap in a separate
 * ScriptedDialogs and put the fixture's one back at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fs/paths.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/pictures.h"
#include "platform/vb/errors.h"
#include "ui_fixture.h"

namespace {

class DialogsTest : public UiTest {};

TEST_F(DialogsTest, MessageBoxesReturnTheScriptedButtonAndAreRecorded) {
    // With no answer given, a message box is answered OK; a MsgBox given only a prompt is expected
    // with the title Quorval and OK-only style.
    dialogs.ExpectMessage("Pressione F1 para Help").WithTitle("Quorval").WithStyle(ui::vbOKOnly);
    dialogs.ExpectMessage("Adicionar registro de cliente?", ui::vbNo)
        .WithTitle("Clientes")
        .WithStyle(ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
    EXPECT_EQ(ui::MsgBox("Pressione F1 para Help"), ui::vbOK);
    EXPECT_EQ(
        ui::MsgBox("Adicionar registro de cliente?", ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, "Clientes"),
        ui::vbNo);

    const auto shown = dialogs.Messages();
    ASSERT_EQ(shown.size(), 2U);
    // The style sum is read back as the Yes and No buttons, the question icon and the second
    // button as default.
    EXPECT_EQ(shown[1].Buttons(), (std::vector<ui::MsgBoxResult>{ui::vbYes, ui::vbNo}));
    EXPECT_EQ(shown[1].Icon(), ui::vbQuestion);
    EXPECT_EQ(shown[1].DefaultButton(), 2);
}

TEST_F(DialogsTest, TheErrorBoxNamesTheRoutine) {
    // ErrorBox puts Aviso: before the message and Rotina before the routine name, with the
    // critical icon, whether it gets a raised error, a standard exception or plain text.
    dialogs.ExpectMessage("Aviso: Arquivo não encontrado").WithTitle("Rotina Form_Load").WithStyle(ui::vbCritical);
    dialogs.ExpectMessage("Aviso: disco cheio").WithTitle("Rotina CarregaCep").WithStyle(ui::vbCritical);
    dialogs.ExpectMessage("Aviso: Estouro").WithTitle("Rotina Command9_Click").WithStyle(ui::vbCritical);
    try {
        vb::Raise(vb::err::FileNotFound);
    } catch (const std::exception& error) {
        ui::ErrorBox(error, "Form_Load");
    }
    ui::ErrorBox(std::runtime_error("disco cheio"), "CarregaCep");
    ui::ErrorBox("Estouro", "Command9_Click");
}

TEST_F(DialogsTest, AnErrorBoxOfAnotherFormKeepsItsWordsAndIcon) {
    struct Case {
        ui::ErrorBoxForm form;
        std::string text;
        std::string title;
        int style;
    };
    // Text and title act as prefixes and style sets the icon; an empty prefix leaves the bare
    // message or routine name, and a field not set keeps the Aviso: text, the Rotina title or the
    // critical style.
    const std::vector<Case> cases = {
        {{.text = "", .title = "Erro na rotina "},
         "Arquivo não encontrado",
         "Erro na rotina MenuSalva_Click",
         ui::vbCritical},
        {{.text = "", .style = ui::vbOKOnly}, "Arquivo não encontrado", "Rotina MenuSalva_Click", ui::vbOKOnly},
        {{.title = ""}, "Aviso: Arquivo não encontrado", "MenuSalva_Click", ui::vbCritical},
        {{.text = "", .style = ui::vbInformation, .title = ""},
         "Arquivo não encontrado",
         "MenuSalva_Click",
         ui::vbInformation},
    };
    for (const Case& shown : cases) {
        dialogs.ExpectMessage(shown.text).WithTitle(shown.title).WithStyle(shown.style);
        try {
            vb::Raise(vb::err::FileNotFound);
        } catch (const std::exception& error) {
            ui::ErrorBox(error, "MenuSalva_Click", shown.form);
        }
    }
    EXPECT_EQ(dialogs.Messages().size(), cases.size());
}

TEST_F(DialogsTest, TheHandlerBoundaryShowsErrorsAfterPuttingBackWhatTheBodyLeft) {
    dialogs.ExpectMessage("Aviso: Arquivo não encontrado").WithTitle("Rotina Command1_Click").WithStyle(ui::vbCritical);
    std::vector<std::string> steps;
    // ReportErrors runs the body and returns true when it throws nothing; on an error it runs the
    // third callable, then shows the box and returns false.
    EXPECT_TRUE(ui::ReportErrors("Form_Load", [&] { steps.emplace_back("ran"); }));
    EXPECT_FALSE(ui::ReportErrors(
        "Command1_Click", [] { vb::Raise(vb::err::FileNotFound); },
        [&] {
            EXPECT_TRUE(dialogs.Messages().empty()) << "put back before the box shows";
            steps.emplace_back("put back");
        }));
    EXPECT_EQ(steps, (std::vector<std::string>{"ran", "put back"}));
    dialogs.ExpectMessage("Aviso: vector::at").WithTitle("Rotina Command2_Click").WithStyle(ui::vbCritical);
    // Any standard exception is reported with its own text, not only raised runtime errors.
    EXPECT_FALSE(ui::ReportErrors("Command2_Click", [] { throw std::out_of_range("vector::at"); }));
}

TEST_F(DialogsTest, InputBoxesGiveTheAnswerOrEmptyTextOnCancel) {
    dialogs.ExpectInput("Valor:", "12,50").WithTitle("Compras").WithDefault("0");
    // An expected answer of nullopt is a Cancel, which InputBox returns as empty text.
    dialogs.ExpectInput("Valor:", std::nullopt).WithTitle("Quorval");
    EXPECT_EQ(ui::InputBox("Valor:", "Compras", "0"), "12,50");
    EXPECT_EQ(ui::InputBox("Valor:"), "");
}

TEST_F(DialogsTest, APasswordBoxIsAnInputBoxThatHidesWhatIsTyped) {
    dialogs.ExpectInput("Senha:", "0321").WithTitle("Acesso").WithDefault("").Masked();
    dialogs.ExpectInput("Senha:", std::nullopt).Masked();
    EXPECT_EQ(ui::PasswordBox("Senha:", "Acesso"), "0321");
    EXPECT_EQ(ui::PasswordBox("Senha:", "Acesso"), "");

    // A separate script, so its record holds only this test's boxes.
    ui::ScriptedDialogs strict;
    app.SetDialogs(strict);
    strict.ExpectInput("Senha:", "0321").Masked();
    // A masked expectation refuses a plain input box, while one that does not ask for masking
    // accepts a password box.
    EXPECT_THROW(ui::InputBox("Senha:", "Acesso"), ui::UnexpectedDialog) << "shown as typed";
    strict.ExpectInput("Nome:", "Rex");
    EXPECT_EQ(ui::PasswordBox("Nome:", "Animal"), "Rex") << "a test that does not ask takes either";
    app.SetDialogs(dialogs);
}

TEST_F(DialogsTest, ABoxNobodyExpectedFailsTheTest) {
    ui::ScriptedDialogs strict;
    app.SetDialogs(strict);
    // Each of the five calls is refused: no expectation, other text, a Yes answer to an OK and
    // Cancel box, a title the call does not give, and a message where an input was expected.
    EXPECT_THROW(ui::MsgBox("Registro não encontrado."), ui::UnexpectedDialog);

    strict.ExpectMessage("Registro não encontrado.");
    EXPECT_THROW(ui::MsgBox("Outro texto"), ui::UnexpectedDialog);

    strict.ExpectMessage("Deseja sair?", ui::vbYes);
    EXPECT_THROW(ui::MsgBox("Deseja sair?", ui::vbOKCancel), ui::UnexpectedDialog);

    strict.ExpectMessage("Pesquisa concluída").WithTitle("Pesquisa");
    EXPECT_THROW(ui::MsgBox("Pesquisa concluída"), ui::UnexpectedDialog);

    strict.ExpectInput("Nome:", "x");
    EXPECT_THROW(ui::MsgBox("Nome:"), ui::UnexpectedDialog);

    EXPECT_EQ(strict.Failures().size(), 5U);
    EXPECT_EQ(strict.History().size(), 5U);
    // All five count as failures and enter the history, and none is left pending, so a refused box
    // uses up the expectation it was compared with.
    EXPECT_EQ(strict.Pending(), 0U);
    app.SetDialogs(dialogs);
}

class LocatorForm : public ui::Form {
public:
    LocatorForm() : Form("frmLocalizar") {}
    ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};
};

TEST_F(DialogsTest, TheFileDialogKeepsTheFileNameOnCancelAndMovesToTheChosenFolder) {
    std::filesystem::create_directories(root.Drive('C') / "Dados");
    LocatorForm form;
    form.CommonDialog1.SetInitDir("C:\\Dados\\");
    form.CommonDialog1.SetFileName("*.MDB");
    form.CommonDialog1.SetDialogTitle("Localizar banco de dados");

    dialogs.ExpectFile(std::nullopt).WithTitle("Localizar banco de dados").WithDefault("*.MDB");
    EXPECT_FALSE(form.CommonDialog1.ShowOpen());
    EXPECT_EQ(form.CommonDialog1.FileName(), "*.MDB");

    const std::string folder = fs::CurDir();
    dialogs.ExpectFile("C:\\Dados\\QUORVAL.MDB");
    EXPECT_TRUE(form.CommonDialog1.ShowOpen());
    EXPECT_EQ(form.CommonDialog1.FileName(), "C:\\Dados\\QUORVAL.MDB");
    // Choosing a file makes its folder the current one, written without a trailing backslash.
    EXPECT_NE(fs::CurDir(), folder);
    EXPECT_EQ(fs::CurDir(), "C:\\Dados");

    // The last history entry is the file request: an open, not a save, starting in the folder
    // exactly as it was set.
    const auto& request = std::get<ui::FileDialogRequest>(dialogs.History().back());
    EXPECT_FALSE(request.save);
    EXPECT_EQ(request.initialFolder, "C:\\Dados\\");
}

class PictureForm : public ui::Form {
public:
    PictureForm() : Form("frmFoto") {}
    ui::Image ImageFoto{*this, "ImageFoto"};
};

TEST_F(DialogsTest, PicturesLoadFromFilesFoundWithoutRegardToCase) {
    std::filesystem::create_directories(root.ProgramFolder() / "BMP");
    std::ofstream(root.ProgramFolder() / "BMP" / "LOGOTIPO.BMP") << "BM";

    // The file is created in upper case and found through a lower-case path under app.Path();
    // HostPath gives the real file while SourceName keeps the path as written.
    const ui::Picture logo = ui::LoadPicture(app.Path() + "\\bmp\\logotipo.bmp");
    EXPECT_FALSE(logo.IsEmpty());
    EXPECT_EQ(std::filesystem::path(logo.HostPath()), root.ProgramFolder() / "BMP" / "LOGOTIPO.BMP");
    // An empty name gives an empty picture, as does LoadPicture with no argument, which clears the
    // image below.
    EXPECT_TRUE(ui::LoadPicture("").IsEmpty());

    PictureForm form;
    form.ImageFoto.SetStretch(true);
    form.ImageFoto.SetPicture(logo);
    EXPECT_EQ(form.ImageFoto.Picture().SourceName(), app.Path() + "\\bmp\\logotipo.bmp");
    form.ImageFoto.SetPicture(ui::LoadPicture());
    EXPECT_TRUE(form.ImageFoto.Picture().IsEmpty());

    try {
        ui::LoadPicture("C:\\BMP\\falta.bmp");
        ADD_FAILURE() << "a missing picture loaded";
    } catch (const vb::RuntimeError& error) {
        EXPECT_EQ(error.Number(), vb::err::FileNotFound);
    }
}

}  // namespace
