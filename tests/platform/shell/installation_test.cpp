/*
 * Tests PrepareProgramFolder, which fills the program folder from an installation and returns the
 * Windows paths of what it wrote. Files under the resources folder are copied, and programs get
 * uppercase .EXE symlinks. The fixture builds a fresh installation under a temporary root for each
 * test.
 */
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/testing.h"
#include "platform/shell/installation.h"
#include "platform/shell/launcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace stdfs = std::filesystem;

// Parent folders are made first, so tests can write into folders that do not exist yet.
void write(const stdfs::path& file, const std::string& bytes) {
    stdfs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string read(const stdfs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// An installation beside the throw-away drives: programs in bin/, starting files in share/.
class InstallationTest : public ::testing::Test {
protected:
    InstallationTest() {
        write(installation.resources / "TELAINICIAL.JPG", "jpg");
        write(installation.resources / "kzn" / "ficha.kzn", "ficha nova");
        write(installation.resources / "BMP" / "salvar.bmp", "bmp");
        for (const char* program : {"quorval", "gradix"}) write(installation.programs / program, "#!/bin/sh\n");
    }

    fs::TemporaryRoot root;
    // root is declared before installation, so it is built first and installation's paths can lie
    // under it.
    shell::Installation installation{root.Root() / "usr" / "bin", root.Root() / "usr" / "share" / "quorval"};
};

TEST_F(InstallationTest, FirstStartFillsTheProgramFolderAndLinksThePrograms) {
    stdfs::remove_all(root.ProgramFolder());
    // The program folder is removed first, to check a start with nothing there.
    const std::vector<std::string> written = shell::PrepareProgramFolder(installation);

    EXPECT_THAT(written, ::testing::UnorderedElementsAreArray(std::vector<std::string>{
                             "C:\\Arquivos de programas\\Quorval\\BMP\\salvar.bmp",
                             "C:\\Arquivos de programas\\Quorval\\TELAINICIAL.JPG",
                             "C:\\Arquivos de programas\\Quorval\\kzn\\ficha.kzn",
                             "C:\\Arquivos de programas\\Quorval\\QUORVAL.EXE",
                             "C:\\Arquivos de programas\\Quorval\\GRADIX.EXE",
                         }));
    EXPECT_EQ(read(root.ProgramFolder() / "kzn" / "ficha.kzn"), "ficha nova");
    // Programs are links to the installed files, not copies.
    EXPECT_EQ(stdfs::read_symlink(root.ProgramFolder() / "GRADIX.EXE"), installation.programs / "gradix");
    // The main menu starts the livestock program by its Windows path.
    EXPECT_EQ(shell::FindProgram(fs::AppPath() + "\\GRADIX.EXE"), root.ProgramFolder() / "GRADIX.EXE");
    EXPECT_TRUE(fs::FileExists("QUORVAL.EXE"));
}

TEST_F(InstallationTest, LaterStartsAddWhatIsMissingAndKeepTheUsersFiles) {
    // The user's copy uses another case. It counts as present, so no lowercase kzn folder is made
    // beside it.
    write(root.ProgramFolder() / "KZN" / "FICHA.KZN", "ficha da clínica");
    write(root.ProgramFolder() / "GRADIX.EXE", "the user's own");
    // A link to a program elsewhere is repointed to this installation and reported as written,
    // while a regular file under a program's name is left alone.
    stdfs::create_symlink(root.Root() / "old" / "bin" / "quorval", root.ProgramFolder() / "QUORVAL.EXE");

    const std::vector<std::string> written = shell::PrepareProgramFolder(installation);

    EXPECT_THAT(written, ::testing::UnorderedElementsAreArray(std::vector<std::string>{
                             "C:\\Arquivos de programas\\Quorval\\BMP\\salvar.bmp",
                             "C:\\Arquivos de programas\\Quorval\\TELAINICIAL.JPG",
                             "C:\\Arquivos de programas\\Quorval\\QUORVAL.EXE",
                         }));
    EXPECT_EQ(read(root.ProgramFolder() / "KZN" / "FICHA.KZN"), "ficha da clínica");
    EXPECT_FALSE(stdfs::exists(root.ProgramFolder() / "kzn"));
    EXPECT_EQ(read(root.ProgramFolder() / "GRADIX.EXE"), "the user's own");
    EXPECT_EQ(stdfs::read_symlink(root.ProgramFolder() / "QUORVAL.EXE"), installation.programs / "quorval");
    // A second call finds nothing missing and returns an empty list.
    EXPECT_TRUE(shell::PrepareProgramFolder(installation).empty());
}

}  // namespace
