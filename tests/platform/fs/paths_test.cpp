#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/testing.h"
#include "platform/fs/textfile.h"
#include "platform/vb/errors.h"

#include "platform/fs/hostfiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_fs::WriteBytes;

int errorNumber(auto&& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

class PathsTest : public ::testing::Test {
protected:
    fs::TemporaryRoot root;
};

TEST_F(PathsTest, DrivePathsMapToTheDriveFolders) {
    EXPECT_EQ(fs::HostPath("C:\\Impressos\\receita.rtf"), root.Drive('C') / "Impressos" / "receita.rtf");
    EXPECT_EQ(fs::HostPath("d:/Dados/QUORVAL.MDB"), root.Drive('D') / "Dados" / "QUORVAL.MDB");
    EXPECT_EQ(fs::HostPath("C:\\"), root.Drive('C'));
    EXPECT_EQ(fs::AppPath(), "C:\\Arquivos de programas\\Quorval");
    EXPECT_EQ(fs::HostPath(fs::AppPath()), root.ProgramFolder());
}

// Host paths reach the program from the file dialog and the process's working folder; they
// come back as the Windows paths that captions, messages and saved folders show.
TEST_F(PathsTest, HostPathsReadAsWindowsPaths) {
    const std::filesystem::path share = root.Drive('C') / "Rede";
    fs::SetDriveFolder('F', share);
    root.InsertDisk('Z');
    std::filesystem::create_directories(share / "Dados");
    const std::string drives = root.Root().string() + "/drives";
    const struct {
        std::string host;
        std::string windows;
    } cases[] = {
        {root.ProgramFolder().string(), "C:\\Arquivos de programas\\Quorval"},
        {(root.ProgramFolder() / "kzn" / "ficha.kzn").string(), "C:\\Arquivos de programas\\Quorval\\kzn\\ficha.kzn"},
        {drives + "/d/", "D:\\"},
        {drives + "/d/Dados/../Dados/QUORVAL.MDB", "D:\\Dados\\QUORVAL.MDB"},
        {drives + "/c", "C:\\"},
        {(share / "Dados").string(), "F:\\Dados"},  // the deepest drive folder wins
        {drives + "/z/Backup.zip", "Z:\\Backup.zip"},
        {"D:\\Dados\\", "D:\\Dados\\"},  // not a host path: as given
        {"kzn\\ficha.kzn", "kzn\\ficha.kzn"},
    };
    for (const auto& c : cases) EXPECT_EQ(fs::WindowsPath(c.host), c.windows) << c.host;
    for (const auto& c : cases) EXPECT_EQ(fs::HostPath(fs::WindowsPath(c.host)), fs::HostPath(c.host)) << c.host;

    fs::ChDir((share / "dados").string());
    EXPECT_EQ(fs::CurDir(), "F:\\dados");
    EXPECT_EQ(fs::HostPath("QUORVAL.MDB"), share / "Dados" / "QUORVAL.MDB");
}

TEST_F(PathsTest, EveryComponentIsFoundWithoutRegardToCase) {
    const auto wordpad = root.Drive('C') / "Program Files" / "Acessórios" / "WORDPAD.EXE";
    WriteBytes(wordpad, "x");
    EXPECT_EQ(fs::HostPath("c:\\PROGRAM FILES\\acessÓrios\\wordpad.exe"), wordpad);
    EXPECT_EQ(fs::HostPath("C:/program files/ACESSÓRIOS/WordPad.Exe"), wordpad);
    EXPECT_TRUE(fs::FileExists("C:\\program files\\acessórios\\wordpad.exe"));

    const auto kzn = root.ProgramFolder() / "kzn" / "CmdBackup.kzn";
    WriteBytes(kzn, "x");
    EXPECT_EQ(fs::HostPath(fs::AppPath() + "\\KZN\\cmdbackup.KZN"), kzn);
}

TEST_F(PathsTest, MissingComponentsKeepTheirCaseAfterTheLastFoundOne) {
    std::filesystem::create_directories(root.Drive('C') / "Impressos");
    EXPECT_EQ(fs::HostPath("C:\\IMPRESSOS\\Novos\\Receita.RTF"),
              root.Drive('C') / "Impressos" / "Novos" / "Receita.RTF");
    {
        fs::TextFile file("c:\\impressos\\Carta Nova.rtf", fs::TextFile::Mode::Output);
        file.PrintLine("{\\rtf1}");
    }
    EXPECT_TRUE(std::filesystem::exists(root.Drive('C') / "Impressos" / "Carta Nova.rtf"));
}

TEST_F(PathsTest, ShortAliasesNameTheirLongFolders) {
    const auto browser = root.Drive('C') / "Program Files" / "Internet Explorer" / "IEXPLORE.EXE";
    WriteBytes(browser, "x");
    std::filesystem::create_directories(root.Drive('C') / "Programas Antigos");
    EXPECT_EQ(fs::HostPath("C:\\Progra~1\\Intern~1\\IEXPLORE.EXE"), browser);
    EXPECT_EQ(fs::HostPath("C:\\PROGRA~2"), root.Drive('C') / "Programas Antigos");
}

TEST_F(PathsTest, CurrentFolderAndRelativePaths) {
    std::filesystem::create_directories(root.Drive('C') / "Impressos" / "Modelos");
    EXPECT_EQ(fs::CurDir(), fs::AppPath());
    EXPECT_EQ(fs::HostPath("TELAINICIAL.JPG"), root.ProgramFolder() / "TELAINICIAL.JPG");

    fs::ChDir("c:\\impressos");
    EXPECT_EQ(fs::CurDir(), "C:\\impressos");
    EXPECT_EQ(fs::HostPath("modelos\\..\\receita.rtf"), root.Drive('C') / "Impressos" / "receita.rtf");
    EXPECT_EQ(fs::HostPath("\\Acessórios\\WORDPAD.EXE"), root.Drive('C') / "Acessórios" / "WORDPAD.EXE");
    EXPECT_EQ(fs::HostPath("..\\..\\..\\x"), root.Drive('C') / "x");

    EXPECT_EQ(errorNumber([] { fs::ChDir("C:\\NaoExiste"); }), vb::err::PathNotFound);
    EXPECT_EQ(fs::CurDir(), "C:\\impressos");

    fs::ChDrive("C:\\Program Files");
    EXPECT_EQ(fs::CurDir(), "C:\\impressos");
    fs::ChDrive("/opt");
    EXPECT_EQ(fs::CurDir(), "C:\\impressos");
    EXPECT_EQ(errorNumber([] { fs::ChDrive("a"); }), vb::err::DiskNotReady);
    fs::ChDrive("Dados");
    EXPECT_EQ(fs::CurDir(), "C:\\impressos");
    fs::ChDrive("d");
    EXPECT_EQ(fs::CurDir(), "D:\\");
    fs::ChDir(fs::AppPath());
    EXPECT_EQ(fs::CurDir(), fs::AppPath());
}

TEST_F(PathsTest, AFloppyDriveWithoutDiskFailsQuietly) {
    EXPECT_EQ(errorNumber([] { fs::HostPath("A:\\DISQUETE.MDB"); }), vb::err::DiskNotReady);
    EXPECT_EQ(errorNumber([] { fs::Dir("A:\\DISQUETE.MDB"); }), vb::err::DiskNotReady);
    EXPECT_EQ(errorNumber([] { fs::TextFile("A:\\x.txt", fs::TextFile::Mode::Input); }), vb::err::DiskNotReady);
    EXPECT_EQ(errorNumber([] { fs::FileCopy("C:\\x", "A:\\x"); }), vb::err::FileNotFound);
    EXPECT_EQ(errorNumber([] { fs::ChDir("A:\\"); }), vb::err::DiskNotReady);
    EXPECT_FALSE(fs::FileExists("A:\\DISQUETE.MDB"));
    EXPECT_FALSE(fs::FindHostPath("A:\\").has_value());

    root.InsertDisk('A');
    WriteBytes(root.Drive('A') / "DISQUETE.MDB", "x");
    EXPECT_TRUE(fs::FileExists("A:\\disquete.mdb"));
    EXPECT_EQ(fs::Dir("A:\\DISQUETE.MDB"), "DISQUETE.MDB");
}

// Watches one folder for listings: each opens it.
class FolderListings {
public:
    explicit FolderListings(const std::filesystem::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(fd_, 0);
        EXPECT_GE(::inotify_add_watch(fd_, folder.c_str(), IN_OPEN), 0);
    }
    ~FolderListings() { ::close(fd_); }
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;

    // Whether the folder was listed since the last call (the watch merges listings it has not
    // reported yet into one).
    bool Listed() {
        bool listed = false;
        alignas(inotify_event) char events[4096];
        for (ssize_t size; (size = ::read(fd_, events, sizeof events)) > 0;)
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                listed = listed || event->len == 0;  // the folder itself, not a file in it
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return listed;
    }

private:
    int fd_;
};

// Waits until the folder's last change lies a step of the file system's clock behind.
void waitPastTheClockStep(const std::filesystem::path& folder) {
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    const bool wholeSeconds = status.st_mtim.tv_nsec == 0 && status.st_ctim.tv_nsec == 0;
    std::this_thread::sleep_for(wholeSeconds ? std::chrono::milliseconds(2100) : std::chrono::milliseconds(150));
}

// Names in another letter case are found in a listing of their folder, kept while the
// folder's stamp stays as it was; a change makes the next lookup list it again.
TEST_F(PathsTest, AFolderIsListedAgainOnlyAfterItChanged) {
    const auto folder = root.Drive('C') / "Fichas";
    WriteBytes(folder / "Ficha.txt", "x");
    waitPastTheClockStep(folder);
    FolderListings listings(folder);
    EXPECT_EQ(fs::HostPath("C:\\Fichas\\FICHA.TXT"), folder / "Ficha.txt");
    EXPECT_TRUE(listings.Listed());
    EXPECT_EQ(fs::HostPath("C:\\Fichas\\ficha.TXT"), folder / "Ficha.txt");
    EXPECT_FALSE(fs::FindHostPath("C:\\Fichas\\NADA.TXT"));
    EXPECT_FALSE(listings.Listed()) << "one listing answers while the folder stays as it was";

    std::filesystem::rename(folder / "Ficha.txt", folder / "FICHA.TXT");
    WriteBytes(folder / "Receita.rtf", "x");
    EXPECT_EQ(fs::HostPath("C:\\Fichas\\ficha.txt"), folder / "FICHA.TXT") << "renamed to other capitals";
    EXPECT_TRUE(listings.Listed());
    EXPECT_EQ(fs::FindHostPath("C:\\Fichas\\RECEITA.RTF"), folder / "Receita.rtf");
}

// A folder's times move in steps of the file system's clock, so a second change within the
// step of the first leaves the folder's stamp as it was: a listing made that soon after a
// change is not kept, and the second change's entry is found.
TEST_F(PathsTest, AListingMadeRightAfterAChangeIsNotKept) {
    const auto folder = root.Drive('C') / "Impressos";
    std::filesystem::create_directories(folder);
    FolderListings listings(folder);
    const auto changed = std::chrono::steady_clock::now();
    WriteBytes(folder / "Receita.rtf", "x");
    EXPECT_EQ(fs::HostPath("C:\\Impressos\\RECEITA.RTF"), folder / "Receita.rtf");
    EXPECT_TRUE(listings.Listed());
    WriteBytes(folder / "Atestado.rtf", "x");
    EXPECT_EQ(fs::HostPath("C:\\Impressos\\ATESTADO.RTF"), folder / "Atestado.rtf");
    EXPECT_TRUE(listings.Listed());
    EXPECT_EQ(fs::HostPath("C:\\Impressos\\receita.RTF"), folder / "Receita.rtf");
    // Asked within a step of the change (else the listing is rightly kept).
    if (std::chrono::steady_clock::now() - changed < std::chrono::milliseconds(50)) {
        EXPECT_TRUE(listings.Listed()) << "a listing made within a step of a change is not kept";
    }
}

// A look along a path starts from the folder the last look along it reached, and answers
// from that folder's kept listing: whatever another workstation adds, removes or renames on
// the way is seen at the next look all the same.
TEST_F(PathsTest, EveryLookSeesWhatOthersChangedSinceTheLastOne) {
    const auto dados = root.Drive('D') / "Dados";
    const auto fotos = dados / "BMP" / "Fotos";
    WriteBytes(fotos / "Rex.bmp", "x");
    waitPastTheClockStep(fotos);
    const std::string image = "D:\\DADOS\\bmp\\fotos\\123_1.JPG";
    struct Look {
        std::string findFile;
        bool exists;
        std::vector<std::string> listed;
    };
    const auto look = [&] {
        return Look{fs::FindFile(image), fs::FileExists(image), fs::DirList("D:\\dados\\bmp\\FOTOS\\123_*.jpg")};
    };
    const auto expectLook = [&](const Look& seen, const std::string& found, const std::string& when) {
        EXPECT_EQ(seen.findFile, found) << when;
        EXPECT_EQ(seen.exists, !found.empty()) << when;
        EXPECT_EQ(seen.listed, found.empty() ? std::vector<std::string>{} : std::vector{found}) << when;
    };
    expectLook(look(), "", "before");
    expectLook(look(), "", "looked again, nothing changed");

    WriteBytes(fotos / "123_1.jpg", "x");
    expectLook(look(), "123_1.jpg", "added");
    waitPastTheClockStep(fotos);
    expectLook(look(), "123_1.jpg", "added, the listing kept");
    EXPECT_EQ(fs::HostPath(image), fotos / "123_1.jpg");

    std::filesystem::remove(fotos / "123_1.jpg");
    expectLook(look(), "", "removed");

    // The folder looked in renamed, another made in its place, then its parent taken away.
    WriteBytes(fotos / "123_1.jpg", "x");
    waitPastTheClockStep(fotos);
    expectLook(look(), "123_1.jpg", "the listing kept");
    std::filesystem::rename(fotos, dados / "BMP" / "Antigas");
    expectLook(look(), "", "its folder renamed");
    WriteBytes(dados / "BMP" / "FOTOS" / "123_1.JPG", "x");
    expectLook(look(), "123_1.JPG", "another folder made in its place");
    std::filesystem::remove_all(dados / "BMP");
    expectLook(look(), "", "its folders taken away");
    WriteBytes(dados / "Bmp" / "fotos" / "123_1.JPG", "x");
    expectLook(look(), "123_1.JPG", "its folders made again");

    // A drive whose disk is taken out fails as it did before any look.
    root.InsertDisk('A');
    WriteBytes(root.Drive('A') / "Copia" / "DISQUETE.MDB", "x");
    EXPECT_EQ(fs::FindFile("A:\\COPIA\\disquete.mdb"), "DISQUETE.MDB");
    root.EjectDisk('A');
    EXPECT_EQ(errorNumber([] { fs::FindFile("A:\\COPIA\\disquete.mdb"); }), vb::err::DiskNotReady);
    EXPECT_FALSE(fs::FileExists("A:\\COPIA\\DISQUETE.MDB"));
}

// A picture's stamp tells its file's contents apart: the same file written again is another
// picture, loaded through its folder found before.
TEST_F(PathsTest, AFileStampChangesWithItsContents) {
    const auto picture = root.Drive('D') / "Dados" / "bmp" / "Rex.bmp";
    WriteBytes(picture, "x");
    const auto first = fs::StatHostPath("D:\\Dados\\bmp\\Rex.bmp");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first.path, picture);
    EXPECT_EQ(first->first.type, std::filesystem::file_type::regular);
    EXPECT_EQ(fs::StatHostPath("d:\\dados\\BMP\\rex.BMP"), first) << "the same file in other capitals";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    WriteBytes(picture, "xy");
    const auto second = fs::StatHostPath("D:\\Dados\\bmp\\Rex.bmp");
    ASSERT_TRUE(second);
    EXPECT_NE(second->second, first->second);
    std::filesystem::remove(picture);
    EXPECT_FALSE(fs::StatHostPath("D:\\Dados\\bmp\\Rex.bmp"));
    EXPECT_FALSE(fs::StatHostPath("A:\\Rex.bmp")) << "no disk";
}

TEST_F(PathsTest, SplitLastComponent) {
    EXPECT_EQ(fs::SplitLastComponent("C:\\Impressos\\*.rtf"),
              std::make_pair(std::string("C:\\Impressos\\"), std::string("*.rtf")));
    EXPECT_EQ(fs::SplitLastComponent("A:"), std::make_pair(std::string("A:"), std::string()));
    EXPECT_EQ(fs::SplitLastComponent("nome.txt"), std::make_pair(std::string(), std::string("nome.txt")));
}

// Without overrides the drive map and the program folder come from the environment.
TEST(DriveMapTest, EnvironmentChoosesTheFolders) {
    setenv("QUORVAL_DRIVE_Q", "/srv/disquete", 1);
    setenv("XDG_DATA_HOME", "/dados/usuario", 1);
    EXPECT_EQ(fs::DriveFolder('q'), "/srv/disquete");
    EXPECT_EQ(fs::DriveFolder('E'), "/dados/usuario/quorval/drives/e");
    EXPECT_EQ(fs::DriveFolder('z'), "/");
    EXPECT_EQ(fs::WindowsPath("/srv/disquete/DISQUETE.MDB"), "Q:\\DISQUETE.MDB");
    EXPECT_EQ(fs::WindowsPath("/dados/usuario/quorval/drives/c/Arquivos de programas/Quorval"), fs::AppPath());
    EXPECT_EQ(fs::WindowsPath("/home/clinica/Documentos"), "Z:\\home\\clinica\\Documentos");
    EXPECT_EQ(fs::HostPath("Z:\\"), "/");
    unsetenv("QUORVAL_DRIVE_Q");
    unsetenv("XDG_DATA_HOME");
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/clinica", 1);
    EXPECT_EQ(fs::DriveFolder('C'), "/home/clinica/.local/share/quorval/drives/c");
    setenv("HOME", home.c_str(), 1);
}

}  // namespace
