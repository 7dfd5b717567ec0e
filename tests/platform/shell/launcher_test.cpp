/*
 * Tests how Windows program paths and command lines resolve and run on the host. FindProgram maps
 * a Windows path to a host file, SplitCommandLine splits a line into program and arguments, Shell
 * starts through the installed launcher, and HostLauncher starts or runs real programs. Failures
 * arrive as vb::RuntimeError carrying a VB error number. Each test gets a fresh temporary root
 * holding the drives.
 */
#include "platform/fs/paths.h"
#include "platform/fs/testing.h"
#include "platform/shell/launcher.h"
#include "platform/vb/errors.h"

#include "platform/shell/recorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

using testing_shell::AwaitRecord;
using testing_shell::MakeRecorder;
using Arguments = std::vector<std::string>;

// Returns the number of the vb::RuntimeError the action throws, or 0 when it returns normally;
// other exceptions pass through.
int errorNumber(auto&& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

void touch(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

// Children of this process left as zombies.
int zombieChildren() {
    int zombies = 0;
    // /proc entries that are not processes have no stat file, so getline fails and they are
    // skipped.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // The command name in parentheses may hold spaces or ')', so the fields are read after the
        // last ')'.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        // After ") " come the one-letter state and then the parent pid.
        std::istringstream(line.substr(close + 2)) >> state >> parent;
        if (parent == getpid() && state == 'Z') ++zombies;
    }
    return zombies;
}

class LauncherTest : public ::testing::Test {
protected:
    fs::TemporaryRoot root;
};

TEST_F(LauncherTest, ProgramsAreFoundAsWindowsFindsThem) {
    touch(root.Drive('C') / "Program Files" / "WinZip" / "WINZIP32.EXE");
    touch(root.ProgramFolder() / "gradix");
    touch(root.Drive('C') / "WINDOWS" / "LEIAME.TXT");
    std::filesystem::create_directories(root.Drive('C') / "WINDOWS" / "Pasta.exe");

    const auto winzip = root.Drive('C') / "Program Files" / "WinZip" / "WINZIP32.EXE";
    // Lookups ignore case, accept the 8.3 name Progra~1, and find WINZIP32.EXE from a path without
    // extension.
    EXPECT_EQ(shell::FindProgram("C:\\program files\\winzip\\winzip32.exe"), winzip);
    EXPECT_EQ(shell::FindProgram("C:\\Progra~1\\WinZip\\winzip32"), winzip);
    // GRADIX.EXE under AppPath is found as the lowercase file gradix, which has no extension.
    EXPECT_EQ(shell::FindProgram(fs::AppPath() + "\\GRADIX.EXE"), root.ProgramFolder() / "gradix");
    EXPECT_EQ(shell::FindProgram("C:\\WINDOWS\\leiame.txt"), root.Drive('C') / "WINDOWS" / "LEIAME.TXT");
    // A folder bearing a program's name is not a program, and drive A:, which has no folder, finds
    // nothing.
    EXPECT_FALSE(shell::FindProgram("C:\\WINDOWS\\Pasta.exe"));
    EXPECT_FALSE(shell::FindProgram("C:\\WINDOWS\\NOTEPAD.EXE"));
    EXPECT_FALSE(shell::FindProgram("A:\\SETUP.EXE"));
    EXPECT_FALSE(shell::FindProgram("  "));
}

TEST_F(LauncherTest, OldCommandLinesAreTakenApart) {
    touch(root.Drive('C') / "Program Files" / "WinZip" / "winzip32.exe");
    touch(root.Drive('C') / "Program Files" / "Backup Fácil" / "copia.exe");
    touch(root.Drive('C') / "Program");
    struct Case {
        const char* line;
        shell::Command expected;
    };
    // An unquoted program path may hold spaces and may lack its .exe when it names an existing
    // file. Where the whole path does not exist, as with C:\Nada and C:\Program Files\Outro, the
    // line splits at the first space. Quotes keep spaces and an empty "" argument, and the program
    // keeps the case it was written in.
    const Case cases[] = {
        {"C:\\Program Files\\WinZip\\winzip32.exe -a A:\\QuorvalBackup.zip C:\\Dados\\QUORVAL.MDB",
         {"C:\\Program Files\\WinZip\\winzip32.exe", {"-a", "A:\\QuorvalBackup.zip", "C:\\Dados\\QUORVAL.MDB"}}},
        {"  c:\\program files\\backup fácil\\COPIA  \"C:\\Meus Dados\\QUORVAL.MDB\"   A:\\ ",
         {"c:\\program files\\backup fácil\\COPIA", {"C:\\Meus Dados\\QUORVAL.MDB", "A:\\"}}},
        {"\"C:\\Program Files\\WinZip\\winzip32.exe\" -a \"\" x",
         {"C:\\Program Files\\WinZip\\winzip32.exe", {"-a", "", "x"}}},
        {"C:\\Nada\\prog.exe um dois", {"C:\\Nada\\prog.exe", {"um", "dois"}}},
        {"C:\\Program Files\\Outro\\x.exe", {"C:\\Program", {"Files\\Outro\\x.exe"}}},
        {"", {"", {}}},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::SplitCommandLine(c.line), c.expected) << c.line;
}

TEST_F(LauncherTest, RecordingLauncherRecordsWhatWouldStart) {
    touch(root.Drive('C') / "WINDOWS" / "system32" / "notepad.exe");
    shell::RecordingLauncher recorder;
    // The ScopedLauncher puts the recorder in place for this scope, so Shell records commands
    // instead of starting them.
    shell::ScopedLauncher scoped(recorder);

    shell::Shell("C:\\WINDOWS\\system32\\notepad.exe", {"C:\\Impressos\\Etiquetas.txt"});
    shell::Shell("C:\\windows\\SYSTEM32\\NOTEPAD.EXE", {}, shell::WindowStyle::MinimizedFocus);
    // The program is still looked up: a missing one raises FileNotFound and is not recorded.
    EXPECT_EQ(errorNumber([] { shell::Shell("C:\\Program Files\\Acessórios\\WORDPAD.EXE", {"x.rtf"}); }),
              vb::err::FileNotFound);

    // Recorded commands keep the program path as written, not the host path found for it.
    EXPECT_EQ(recorder.Started(), (std::vector<shell::Command>{
                                      {"C:\\WINDOWS\\system32\\notepad.exe", {"C:\\Impressos\\Etiquetas.txt"}},
                                      {"C:\\windows\\SYSTEM32\\NOTEPAD.EXE", {}, shell::WindowStyle::MinimizedFocus},
                                  }));
}

TEST_F(LauncherTest, EachArgumentReachesTheProgramIntact) {
    const auto record = root.Root() / "argv";
    MakeRecorder(root.Drive('C') / "Ferramentas" / "eco.exe", record);
    std::filesystem::create_directories(root.Drive('C') / "Impressos");
    fs::ChDir("C:\\Impressos");

    // The first argument holds shell quoting and operators, which must reach the program
    // literally, so no file X may appear.
    const Arguments arguments{
        "Um \"Dois\" 'três'; $(touch X) & `id` | * C:\\Arquivos de programas\\",
        "",
        "/mailurl:mailto:?cc=a@b.com;c@d.com&subject=Vacinação&body=Olá\r\nSegunda linha",
        "c:\\impressos\\Receita Nova.rtf",
    };
    shell::HostLauncher launcher;
    EXPECT_GT(launcher.Start({"C:\\FERRAMENTAS\\ECO.EXE", arguments}), 0);

    const auto received = AwaitRecord(record);
    ASSERT_TRUE(received.has_value());
    // The working folder arrives as the host path of C:\Impressos. An argument that is a whole
    // Windows path becomes its host path, while a path inside a longer argument stays as text.
    EXPECT_EQ(*received, (Arguments{(root.Drive('C') / "Impressos").string(), arguments[0], arguments[1], arguments[2],
                                    (root.Drive('C') / "Impressos" / "Receita Nova.rtf").string()}));
    EXPECT_FALSE(std::filesystem::exists(root.Drive('C') / "Impressos" / "X"));
    // No zombie is left, so the started child has been reaped.
    EXPECT_EQ(zombieChildren(), 0);
}

TEST_F(LauncherTest, HostLauncherFailures) {
    shell::HostLauncher launcher;
    EXPECT_EQ(errorNumber([&] { launcher.Start({"C:\\WINDOWS\\DIALER.EXE", {}}); }), vb::err::FileNotFound);
    touch(root.Drive('C') / "WINDOWS" / "DIALER.EXE");  // there, but not executable
    std::filesystem::permissions(root.Drive('C') / "WINDOWS" / "DIALER.EXE", std::filesystem::perms::owner_read);
    // A file that exists but cannot be executed gives InvalidProcedureCall rather than
    // FileNotFound.
    EXPECT_EQ(errorNumber([&] { launcher.Start({"C:\\WINDOWS\\DIALER.EXE", {}}); }), vb::err::InvalidProcedureCall);

    MakeRecorder(root.Drive('C') / "WINDOWS" / "zip.exe", root.Root() / "nunca");
    // An argument on drive A:, which has no folder here, makes Start fail with DiskNotReady.
    EXPECT_EQ(errorNumber([&] {
                  launcher.Start({"C:\\WINDOWS\\zip.exe", {"A:\\QuorvalBackup.zip"}});
              }),
              vb::err::DiskNotReady);
}

TEST_F(LauncherTest, ARunIsWaitedForWithItsExitCodeAndOutput) {
    const auto program = root.Drive('C') / "Ferramentas" / "conta.exe";
    touch(program);
    // The script echoes its first argument, prints its working folder, writes to standard error
    // and exits with 3.
    std::ofstream(program) << "#!/bin/sh\necho \"$1\"\npwd\necho falhou >&2\nexit 3\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    std::filesystem::create_directories(root.Drive('C') / "Impressos");
    fs::ChDir("C:\\Impressos");

    shell::HostLauncher launcher;
    const shell::Outcome outcome = launcher.Run({"C:\\Ferramentas\\conta.exe", {"C:\\Impressos\\a b.txt"}});
    EXPECT_EQ(outcome.exitCode, 3);
    const std::string folder = (root.Drive('C') / "Impressos").string();
    // The output holds standard output and standard error together, in the order written, and the
    // argument arrives as a host path.
    EXPECT_EQ(outcome.output, folder + "/a b.txt\n" + folder + "\nfalhou\n");
    EXPECT_EQ(zombieChildren(), 0);
    // Like Start, Run raises FileNotFound for a missing program.
    EXPECT_EQ(errorNumber([&] { launcher.Run({"C:\\Ferramentas\\nada.exe", {}}); }), vb::err::FileNotFound);
}

}  // namespace
