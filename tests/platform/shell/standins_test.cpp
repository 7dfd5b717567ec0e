#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/testing.h"
#include "platform/shell/launcher.h"
#include "platform/shell/standins.h"
#include "platform/vb/errors.h"

#include "platform/shell/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

using testing_shell::AwaitRecord;
using testing_shell::MakeRecorder;
using Arguments = std::vector<std::string>;

// The paths where the system looks for its outside programs, with the default "windir" and
// "PROGRAMFILES".
const char* const searchedPaths[] = {
    "C:\\WINDOWS\\system32\\notepad.exe",
    "C:\\WINDOWS\\system32\\mspaint.exe",
    "C:\\WINDOWS\\DIALER.EXE",
    "C:\\Program Files\\Acessórios\\WORDPAD.EXE",
    "C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE",
    "C:\\Program Files\\Outlook Express\\MSIMN.EXE",
    "C:\\Program Files\\winzip\\Winzip32.exe",
};

class StandInsTest : public ::testing::Test {
protected:
    StandInsTest() {
        unsetenv("windir");
        unsetenv("PROGRAMFILES");
    }

    fs::TemporaryRoot root;
};

TEST_F(StandInsTest, InstalledWhereTheProgramsAreSearched) {
    // The first call returns every path it wrote. The second call at the end returns an empty
    // list, so the result holds only what that call installed.
    EXPECT_EQ(shell::InstallStandIns().size(), std::size(searchedPaths));
    for (const char* path : searchedPaths) {
        EXPECT_TRUE(fs::FileExists(path)) << path;
        // X_OK checks that the host file has execute permission, which the hand-off tests need
        // when the launcher starts it.
        EXPECT_EQ(access(fs::HostPath(path).c_str(), X_OK), 0) << path;
    }
    // The accented folder name is kept as given on the host drive.
    EXPECT_TRUE(std::filesystem::exists(root.Drive('C') / "Program Files" / "Acessórios" / "WORDPAD.EXE"));
    EXPECT_TRUE(shell::InstallStandIns().empty());
}

TEST_F(StandInsTest, TheUsersOwnProgramsAndMissingDrivesAreLeftAlone) {
    const auto wordpad = root.Drive('C') / "Program Files" / "ACESSÓRIOS" / "wordpad.exe";
    std::filesystem::create_directories(wordpad.parent_path());
    std::ofstream(wordpad) << "meu";
    // Pointing PROGRAMFILES at drive A, which this root lacks until InsertDisk, moves the four
    // Program Files paths there. All four are skipped, so only the three Windows-folder paths come
    // back.
    setenv("PROGRAMFILES", "A:\\Programas", 1);
    EXPECT_EQ(shell::InstallStandIns(),
              (std::vector<std::string>{"C:\\WINDOWS\\system32\\notepad.exe", "C:\\WINDOWS\\system32\\mspaint.exe",
                                        "C:\\WINDOWS\\DIALER.EXE"}));
    unsetenv("PROGRAMFILES");
    EXPECT_EQ(shell::InstallStandIns().size(), 3u);
    std::ifstream in(wordpad);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "meu");
}

TEST_F(StandInsTest, AStandInOfAnEarlierVersionIsBroughtUpToDate) {
    const auto wordpad = root.Drive('C') / "Program Files" / "Acessórios" / "WORDPAD.EXE";
    std::filesystem::create_directories(wordpad.parent_path());
    std::ofstream(wordpad)
        << "#!/bin/sh\n# Stand-in for WordPad of the emulated Windows install.\nexec xdg-open \"$@\"\n";
    const auto installed = shell::InstallStandIns();
    EXPECT_NE(std::ranges::find(installed, "C:\\Program Files\\Acessórios\\WORDPAD.EXE"), installed.end());
    std::ifstream in(wordpad);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}).find("xdg-open"), std::string::npos);
}

// The stand-ins hand their arguments to the host's programs; fake ones record what they get.
class StandInHandOffTest : public StandInsTest {
protected:
    // PATH is saved before it is changed so that the destructor can restore it; an unset PATH is
    // saved as empty.
    StandInHandOffTest() : path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        for (const char* program : {"xdg-open", "xdg-email", "libreoffice", "zip"})
            MakeRecorder(root.Root() / "bin" / program, root.Root() / program);
        setenv("PATH", ((root.Root() / "bin").string() + ":" + path_).c_str(), 1);
        shell::InstallStandIns();
    }
    ~StandInHandOffTest() override { setenv("PATH", path_.c_str(), 1); }

    // Waits for the fake's record. A record that never appears gives the single argument "(not
    // started)", so a failed comparison shows a readable value.
    Arguments received(const char* program) {
        auto record = AwaitRecord(root.Root() / program);
        if (!record) return {"(not started)"};
        record->erase(record->begin());  // the working folder
        return *record;
    }

    shell::HostLauncher launcher;

private:
    std::string path_;
};

TEST_F(StandInHandOffTest, BrowserMailAndWordProcessor) {
    // The address mixes query characters, both kinds of quote and an accented letter, to check it
    // arrives as one unchanged argument.
    const std::string address = "http://www.correios.com.br/busca?cep=01001-000&nome=\"São Paulo\" 'x'";
    launcher.Start({"C:\\Progra~1\\Intern~1\\IEXPLORE", {address}});
    EXPECT_EQ(received("xdg-open"), Arguments{address});

    launcher.Start({"C:\\Program Files\\Outlook Express\\MSIMN.EXE",
                    {"/mailurl:mailto:?cc=a@b.com;c@d.com&subject=Vacina \"anual\"&body=Olá"}});
    EXPECT_EQ(received("xdg-email"), Arguments{"mailto:?cc=a@b.com;c@d.com&subject=Vacina \"anual\"&body=Olá"});

    std::filesystem::create_directories(root.Drive('C') / "Impressos");
    // The document path is in upper case while the folder was created as Impressos; the fake
    // receives the host path in the created folder's case.
    launcher.Start({"C:\\Program Files\\Acessórios\\WORDPAD.EXE", {"C:\\IMPRESSOS\\Receita de Rex.rtf"}});
    EXPECT_EQ(received("libreoffice"), Arguments{(root.Drive('C') / "Impressos" / "Receita de Rex.rtf").string()});
}

TEST_F(StandInHandOffTest, AStandInWithNothingOnTheHostToHandToCannotStart) {
    // With PATH set to a folder holding nothing, none of the fake host programs can be found.
    setenv("PATH", (root.Root() / "none").string().c_str(), 1);
    for (const char* program : {"C:\\Program Files\\Acessórios\\WORDPAD.EXE", "C:\\WINDOWS\\system32\\notepad.exe",
                                "C:\\Program Files\\winzip\\winzip32.exe"}) {
        EXPECT_FALSE(shell::StandInCanRun(fs::HostPath(program))) << program;
        try {
            launcher.Start({program, {"C:\\x.rtf"}});
            ADD_FAILURE() << program << " started";
        } catch (const vb::RuntimeError& error) {
            EXPECT_EQ(error.Number(), 53) << program;
        }
    }
    // A program of the user's own at that place is not judged.
    std::ofstream(fs::HostPath("C:\\WINDOWS\\system32\\notepad.exe")) << "#!/bin/sh\n";
    EXPECT_TRUE(shell::StandInCanRun(fs::HostPath("C:\\WINDOWS\\system32\\notepad.exe")));
}

TEST_F(StandInHandOffTest, ZipTakesTheBackupCommandLine) {
    // Drive A is inserted so the archive's target drive exists.
    root.InsertDisk('A');
    std::filesystem::create_directories(root.Drive('D') / "Dados");
    launcher.Start(shell::SplitCommandLine(
        "C:\\Program Files\\winzip\\Winzip32.exe -a A:\\QuorvalBackup.zip D:\\Dados\\QUORVAL.MDB"));
    // The -a command line becomes zip with -j and -q, followed by the archive and the file, both
    // as host paths.
    EXPECT_EQ(received("zip"), (Arguments{"-j", "-q", (root.Drive('A') / "QuorvalBackup.zip").string(),
                                          (root.Drive('D') / "Dados" / "QUORVAL.MDB").string()}));
}

}  // namespace
