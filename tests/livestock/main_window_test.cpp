/*
 * Drives the herd program's start window through the UI fixture and checks how start-up settles on
 * a database folder. The candidates are the program folder, a folder saved in
 * DiretorioTrabalho.cfg, a folder picked in the locator dialog, or a newly created empty database.
 * Each test queues the expected message boxes and file-dialog answers in their order, then calls
 * Start. It then reads Modulo().DiretorioBanco and the saved-folder file. The fixture resets the
 * shared module state before and after each test, and installs a recording launcher so the backup
 * test can inspect the program it started.
 */
#include "livestock/herd_database.h"
#include "livestock/herd_main_window.h"

#include "common/about_box.h"
#include "common/module_state.h"
#include "common/working_folder.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/shell/launcher.h"
#include "platform/ui/ui_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using common::Modulo;
using livestock::MenuInicial;

class MenuInicialTest : public UiTest {
protected:
    // The caption check in the first test expects exactly this title, so it must be set before the
    // window is shown.
    MenuInicialTest() {
        app.SetTitle("Gradix");
        common::ReiniciaModulo();
    }
    ~MenuInicialTest() override { common::ReiniciaModulo(); }

    // Returns the folder without a trailing backslash, so the tests append "\\" wherever a folder
    // in the form stored in DiretorioBanco is needed.
    static std::string ProgramFolder() { return fs::AppPath(); }

    // A database file where the test puts one: only its presence matters to the start-up.
    static void PutDatabase(const std::string& folder) {
        // HostPath maps the program's drive-letter path onto the host file system, and the parent
        // folders are created because folders such as D:\Rebanho do not exist beforehand.
        const std::filesystem::path host = fs::HostPath(folder + "GRADIX.MDB");
        std::filesystem::create_directories(host.parent_path());
        std::ofstream(host) << "";
    }
    static void WriteFolderFile(const std::string& text) {
        // Binary mode writes the text byte for byte, so trailing spaces such as those in
        // SavedFolderHoldingTheDatabaseIsUsed reach the reader unchanged.
        std::ofstream(fs::HostPath(ProgramFolder() + "\\DiretorioTrabalho.cfg"), std::ios::binary) << text;
    }
    static std::string FolderFile() {
        std::ifstream file(fs::HostPath(ProgramFolder() + "\\DiretorioTrabalho.cfg"), std::ios::binary);
        // Reads the whole file; a missing file yields an empty string.
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void ExpectMissing(const std::string& folder) {
        dialogs.ExpectMessage("Não foi encontrado o Banco de Dados " + folder + "GRADIX.MDB.")
            .WithTitle("Ausência de Banco de Dados")
            .WithStyle(ui::vbOKOnly + ui::vbCritical);
    }
    void ExpectLocator() {
        dialogs.ExpectMessage("Informe a localização do banco de dados (GRADIX.MDB)")
            .WithTitle("Mudança de Diretório")
            .WithStyle(ui::vbOKOnly);
    }
    // The answer decides the locator loop: vbCancel gives up on locating, while vbRetry reopens
    // the file dialog.
    void ExpectNotValid(const std::string& folder, ui::MsgBoxResult answer) {
        dialogs.ExpectMessage("O diretório '" + folder + "GRADIX.MDB' não é válido. Tentar novamente?", answer)
            .WithTitle("Mudança de Diretório")
            .WithStyle(ui::vbRetryCancel + ui::vbCritical);
    }
    // The message always names the program folder, whichever folder was tried before;
    // vbDefaultButton2 makes No the default button.
    void ExpectCreate(const std::string& title, ui::MsgBoxResult answer) {
        dialogs
            .ExpectMessage("Não foi encontrado o Banco de Dados " + ProgramFolder() +
                               "\\GRADIX.MDB. Deseja criar o arquivo vazio?",
                           answer)
            .WithTitle(title)
            .WithStyle(ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2);
    }

    // Showing the window runs the whole start-up sequence, so every dialog expectation must be
    // queued before this call.
    MenuInicial& Start() {
        auto& janela = app.Window<MenuInicial>();
        janela.Show();
        return janela;
    }

    // Declared before useLauncher, so it is built first and is destroyed after the scope that
    // points at it.
    shell::RecordingLauncher launcher;
    shell::ScopedLauncher useLauncher{launcher};
};

TEST_F(MenuInicialTest, DatabaseInTheProgramFolderStartsWithoutAWord) {
    PutDatabase(ProgramFolder() + "\\");
    auto& janela = Start();
    EXPECT_EQ(Modulo().DiretorioBanco, ProgramFolder() + "\\");
    EXPECT_EQ(janela.Caption(), "Gradix");
    EXPECT_EQ(app.HelpFile(), "GRADIX.HLP");
}

TEST_F(MenuInicialTest, SavedFolderHoldingTheDatabaseIsUsed) {
    PutDatabase("D:\\Rebanho\\");
    // The trailing spaces must be trimmed, because the stored folder is expected without them.
    WriteFolderFile("D:\\Rebanho\\  ");
    Start();
    EXPECT_EQ(Modulo().DiretorioBanco, "D:\\Rebanho\\");
}

TEST_F(MenuInicialTest, SavedFolderWithoutTheDatabaseFallsBackOnTheProgramFolder) {
    PutDatabase(ProgramFolder() + "\\");
    fs::MkDir("D:\\Vazia");
    WriteFolderFile("D:\\Vazia\\");
    ExpectMissing("D:\\Vazia\\");
    ExpectLocator();
    // The pick is a different file name in the same folder, so it is rejected. Cancelling then
    // falls back on the program folder, and the saved file is left as it was.
    dialogs.ExpectFile("D:\\Vazia\\OUTRO.MDB");
    ExpectNotValid("D:\\Vazia\\", ui::vbCancel);
    Start();
    EXPECT_EQ(Modulo().DiretorioBanco, ProgramFolder() + "\\");
    EXPECT_EQ(FolderFile(), "D:\\Vazia\\");
}

TEST_F(MenuInicialTest, NoDatabaseAnywhereOffersAnEmptyOneInTheProgramFolder) {
    ExpectMissing(ProgramFolder() + "\\");
    ExpectLocator();
    // std::nullopt stands for the user closing the file dialog without a choice.
    dialogs.ExpectFile(std::nullopt);
    ExpectNotValid(ProgramFolder() + "\\", ui::vbCancel);
    ExpectCreate("Erro na mudança de diretório de trabalho", ui::vbYes);
    dialogs.ExpectMessage("Arquivos criados com sucesso.");
    Start();
    EXPECT_TRUE(fs::FileExists(ProgramFolder() + "\\GRADIX.MDB"));
    EXPECT_EQ(Modulo().DiretorioBanco, ProgramFolder() + "\\");
}

TEST_F(MenuInicialTest, DecliningEveryOfferLeavesTheProgramWithoutADatabase) {
    ExpectMissing(ProgramFolder() + "\\");
    ExpectLocator();
    dialogs.ExpectFile(std::nullopt);
    ExpectNotValid(ProgramFolder() + "\\", ui::vbCancel);
    ExpectCreate("Erro na mudança de diretório de trabalho", ui::vbNo);
    auto& janela = Start();
    EXPECT_FALSE(fs::FileExists(ProgramFolder() + "\\GRADIX.MDB"));
    // Declining to create the file still leaves the start window open.
    EXPECT_TRUE(janela.Visible());
}

TEST_F(MenuInicialTest, LocatedFolderSavedAsDefaultInCapitals) {
    PutDatabase("D:\\Dados\\Rebanho\\");
    ExpectMissing(ProgramFolder() + "\\");
    ExpectLocator();
    dialogs.ExpectFile("D:\\Dados\\Rebanho\\GRADIX.MDB");
    // The picked folder is shown and stored in capitals: D:\Dados\Rebanho\GRADIX.MDB becomes
    // D:\DADOS\REBANHO\.
    dialogs.ExpectMessage("Salvar D:\\DADOS\\REBANHO\\ como padrão para o banco de dados?", ui::vbYes)
        .WithTitle("Banco de Dados Padrão")
        .WithStyle(ui::vbYesNo);
    Start();
    EXPECT_EQ(Modulo().DiretorioBanco, "D:\\DADOS\\REBANHO\\");
    EXPECT_EQ(FolderFile(), "D:\\DADOS\\REBANHO\\");
}

TEST_F(MenuInicialTest, LocatedFolderNotSavedServesThisRunOnly) {
    PutDatabase("D:\\Rebanho\\");
    ExpectMissing(ProgramFolder() + "\\");
    ExpectLocator();
    dialogs.ExpectFile("D:\\Rebanho\\GRADIX.MDB");
    dialogs.ExpectMessage("Salvar D:\\REBANHO\\ como padrão para o banco de dados?", ui::vbNo);
    Start();
    EXPECT_EQ(Modulo().DiretorioBanco, "D:\\REBANHO\\");
    // Answering No means the config file is never written.
    EXPECT_FALSE(fs::FileExists(ProgramFolder() + "\\DiretorioTrabalho.cfg"));
}

TEST_F(MenuInicialTest, UnreachableSavedFolderOpensTheLocatorAtOnce) {
    PutDatabase(ProgramFolder() + "\\");
    // An unreachable drive skips the missing-database message and opens the locator straight away.
    WriteFolderFile("A:\\");
    ExpectLocator();
    dialogs.ExpectFile(ProgramFolder() + "\\GRADIX.MDB");
    dialogs.ExpectMessage("Salvar " + vb::UCase(ProgramFolder() + "\\") + " como padrão para o banco de dados?",
                          ui::vbNo);
    Start();
    EXPECT_EQ(Modulo().DiretorioBanco, vb::UCase(ProgramFolder() + "\\"));
}

TEST_F(MenuInicialTest, BackupHandsTheProgramFoldersDatabaseToWinZip) {
    PutDatabase(ProgramFolder() + "\\");
    auto& janela = Start();
    const std::string pastaAntes = fs::CurDir();
    const std::filesystem::path winzip = fs::HostPath("C:\\Arquivos de Programas\\WinZip\\WINZIP32.EXE");
    std::filesystem::create_directories(winzip.parent_path());
    std::ofstream(winzip) << "";

    dialogs.ExpectMessage("Informe o diretório onde se encontra o Winzip").WithStyle(ui::vbOKOnly + ui::vbInformation);
    // The first pick is rejected, and the message shows its path in capitals. Retry reopens the
    // dialog for a second, valid pick.
    dialogs.ExpectFile("D:\\winzip32.exe");
    dialogs.ExpectMessage("O diretório 'D:\\WINZIP32.EXE' não é válido. Tentar novamente?", ui::vbRetry)
        .WithStyle(ui::vbRetryCancel + ui::vbCritical);
    dialogs.ExpectFile("C:\\Arquivos de Programas\\WinZip\\WINZIP32.EXE");
    janela.MenuBackup.Choose();

    ASSERT_EQ(launcher.Started().size(), 1U);
    // The launched path keeps the picked folder but a lower-case file name.
    EXPECT_EQ(launcher.Started()[0].program, "C:\\Arquivos de Programas\\WinZip\\winzip32.exe");
    // The program folder's short form, which still names the database.
    EXPECT_EQ(launcher.Started()[0].arguments, std::vector<std::string>{"C:\\Arquiv~1\\Quorval\\GRADIX.MDB"});
    EXPECT_EQ(fs::HostPath(launcher.Started()[0].arguments[0]), fs::HostPath(ProgramFolder() + "\\GRADIX.MDB"));
    // The backup must restore the current directory it found.
    EXPECT_EQ(fs::CurDir(), pastaAntes);
}

TEST_F(MenuInicialTest, MenusOpenTheirWindowsAndTheAboutBox) {
    PutDatabase(ProgramFolder() + "\\");
    auto& janela = Start();
    EXPECT_TRUE(janela.MenuEstudos.Available());

    janela.MenuSobre.Choose();
    // The about box and the exit box share this window type, each showing a different caption.
    auto& caixa = app.Window<common::TelaSobre>();
    EXPECT_EQ(caixa.Caption(), "Sobre o Gradix");
    EXPECT_TRUE(caixa.ComandoOk.Visible());
    EXPECT_FALSE(caixa.ComandoSim.Visible());

    dialogs.ExpectMessage("Pressione F1 para Help").WithTitle("Gradix").WithStyle(ui::vbOKOnly);
    janela.MenuAuxilio.Choose();

    caixa.ComandoOk.UserClick();
    janela.MenuSair.Choose();
    auto& saida = app.Window<common::TelaSobre>();
    EXPECT_EQ(saida.Caption(), "Sair do Gradix");
    EXPECT_TRUE(saida.ComandoOk.Visible());
    EXPECT_FALSE(saida.ComandoSim.Visible());
    // Confirming the exit box ends the program by throwing ui::ProgramEnd.
    EXPECT_THROW(saida.ComandoOk.UserClick(), ui::ProgramEnd);
}

}  // namespace
