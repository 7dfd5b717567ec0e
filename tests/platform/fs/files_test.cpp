/*
 * Checks the drive-letter file functions in fs against host folders created by fs::TemporaryRoot.
 * It covers listing with Dir and DirList, existence tests, FindFile, copy, delete, rename, folder
 * creation and removal, and length, date and attribute queries. The fixture fills C:\Impressos
 * with seven files, one of them dot-named and so hidden, plus a folder named Modelos.rtf. Paths
 * match without regard to letter case, while listings keep the stored names, sorted ignoring case
 * and accents.
 */
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/testing.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"

#include "platform/fs/hostfiles.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using testing_fs::ReadBytes;
using testing_fs::WriteBytes;
using Names = std::vector<std::string>;

// Returns the number of the vb::RuntimeError the action throws, or 0 when it throws none.
int errorNumber(auto&& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

class FilesTest : public ::testing::Test {
protected:
    // Each file holds its own name as content, so reads and lengths show which file was reached.
    FilesTest() {
        for (const char* name :
             {"Receita.rtf", "carta.RTF", "notas.txt", "LEIAME", ".oculto.rtf", "Ótica.doc", "Zebra.doc"})
            WriteBytes(impressos() / name, name);
        std::filesystem::create_directories(impressos() / "Modelos.rtf");
    }

    std::filesystem::path impressos() const { return root.Drive('C') / "Impressos"; }

    fs::TemporaryRoot root;
};

// Normal lists visible ordinary files, Directory adds Modelos.rtf and Hidden adds .oculto.rtf. A
// trailing backslash acts as *.*, and *. matches names with no extension. A plain folder name
// lists nothing, a missing folder lists nothing without an error, and ó* finds Ótica.doc.
TEST_F(FilesTest, DirPatterns) {
    struct Case {
        const char* pattern;
        int attributes;
        Names expected;
    };
    const Case cases[] = {
        {"C:\\Impressos\\*.rtf", fs::attr::Normal, {"carta.RTF", "Receita.rtf"}},
        {"c:\\IMPRESSOS\\*.*",
         fs::attr::Normal,
         {"carta.RTF", "LEIAME", "notas.txt", "Ótica.doc", "Receita.rtf", "Zebra.doc"}},
        {"C:\\Impressos\\",
         fs::attr::Normal,
         {"carta.RTF", "LEIAME", "notas.txt", "Ótica.doc", "Receita.rtf", "Zebra.doc"}},
        {"C:\\Impressos\\*.", fs::attr::Normal, {"LEIAME"}},
        {"C:\\Impressos\\R?CEITA.*", fs::attr::Normal, {"Receita.rtf"}},
        {"C:\\Impressos\\receita.rtf", fs::attr::Normal, {"Receita.rtf"}},
        {"C:\\Impressos\\Modelos.rtf", fs::attr::Normal, {}},
        {"C:\\Impressos\\*.rtf", fs::attr::Directory, {"carta.RTF", "Modelos.rtf", "Receita.rtf"}},
        {"C:\\Impressos\\*.rtf", fs::attr::Hidden, {".oculto.rtf", "carta.RTF", "Receita.rtf"}},
        {"C:\\NaoExiste\\*.rtf", fs::attr::Normal, {}},
        {"C:\\Impressos\\*.doc", fs::attr::Normal, {"Ótica.doc", "Zebra.doc"}},
        {"C:\\Impressos\\ó*", fs::attr::Normal, {"Ótica.doc"}},
    };
    for (const Case& c : cases) EXPECT_EQ(fs::DirList(c.pattern, c.attributes), c.expected) << c.pattern;

    fs::ChDir("C:\\Impressos");
    // Relative patterns now resolve against C:\Impressos, and an empty one lists its six visible
    // ordinary files.
    EXPECT_EQ(fs::DirList("*.txt"), Names{"notas.txt"});
    EXPECT_EQ(fs::DirList("").size(), 6u);
}

TEST_F(FilesTest, DirIteratesWithSuccessiveCalls) {
    Names seen{fs::Dir("C:\\Impressos\\*.*")};
    for (std::string name = fs::Dir(); !name.empty(); name = fs::Dir()) seen.push_back(name);
    EXPECT_EQ(seen, (Names{"carta.RTF", "LEIAME", "notas.txt", "Ótica.doc", "Receita.rtf", "Zebra.doc"}));
    // Once a search has returned empty, a call with no pattern raises InvalidProcedureCall instead
    // of returning empty again.
    EXPECT_EQ(errorNumber([] { fs::Dir(); }), vb::err::InvalidProcedureCall);

    // A new search starts over; a search that finds nothing ends at once.
    EXPECT_EQ(fs::Dir("C:\\Impressos\\*.rtf"), "carta.RTF");
    EXPECT_EQ(fs::Dir("C:\\Impressos\\*.pdf"), "");
    EXPECT_EQ(errorNumber([] { fs::Dir(); }), vb::err::InvalidProcedureCall);
}

// FileExists needs a visible ordinary file. A folder path with a backslash or a wildcard that
// matches one counts, but a bare folder, a folder named like a file, a hidden file or an empty
// string do not.
TEST_F(FilesTest, PresentMeansAnOrdinaryFile) {
    EXPECT_TRUE(fs::FileExists("C:\\IMPRESSOS\\RECEITA.RTF"));
    EXPECT_TRUE(fs::FileExists("C:\\Impressos\\"));  // a folder holding ordinary files
    EXPECT_TRUE(fs::FileExists("C:\\Impressos\\*.txt"));
    EXPECT_FALSE(fs::FileExists("C:\\Impressos"));
    EXPECT_FALSE(fs::FileExists("C:\\Impressos\\Modelos.rtf"));
    EXPECT_FALSE(fs::FileExists("C:\\Impressos\\.oculto.rtf"));
    EXPECT_FALSE(fs::FileExists("C:\\Impressos\\nada.rtf"));
    EXPECT_FALSE(fs::FileExists(""));
    EXPECT_TRUE(fs::FolderExists("c:\\impressos\\modelos.RTF"));
    EXPECT_FALSE(fs::FolderExists("C:\\Impressos\\notas.txt"));
}

// FindFile takes the path as one literal name and returns its stored spelling. Wildcards, trailing
// backslashes, folders and hidden files therefore all give empty.
TEST_F(FilesTest, FindFileTakesTheNameLiterally) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\IMPRESSOS\\RECEITA.RTF", "Receita.rtf"},
        {"c:\\impressos\\leiame", "LEIAME"},
        {"C:\\Impressos\\*.rtf", ""},
        {"C:\\Impressos\\R?CEITA.RTF", ""},
        {"C:\\Impressos\\*.*", ""},
        {"C:\\Impressos\\", ""},
        {"C:\\Impressos\\Modelos.rtf", ""},
        {"C:\\Impressos\\.oculto.rtf", ""},
        {"", ""},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(fs::FindFile(path), name) << path;
    // The A: drive raises DiskNotReady rather than giving an empty result.
    EXPECT_EQ(errorNumber([] { fs::FindFile("A:\\RECEITA.RTF"); }), vb::err::DiskNotReady);
}

TEST_F(FilesTest, FileCopyReplacesTheTargetWhateverItsCase) {
    WriteBytes(root.Drive('D') / "Copia" / "RECEITA.RTF", "velha");
    // The target name differs from RECEITA.RTF only in case, so the copy overwrites that file and
    // keeps its stored name instead of adding a second one.
    fs::FileCopy("C:\\Impressos\\receita.rtf", "D:\\copia\\Receita.rtf");
    EXPECT_EQ(ReadBytes(root.Drive('D') / "Copia" / "RECEITA.RTF"), "Receita.rtf");
    EXPECT_EQ(fs::DirList("D:\\Copia\\*.*"), Names{"RECEITA.RTF"});

    // The number shows which part is wrong: a missing source, a missing target folder, or a drive
    // that is not ready.
    EXPECT_EQ(errorNumber([] { fs::FileCopy("C:\\Impressos\\nada.rtf", "D:\\x"); }), vb::err::FileNotFound);
    EXPECT_EQ(errorNumber([] { fs::FileCopy("C:\\Impressos\\notas.txt", "D:\\Sem\\x"); }), vb::err::PathNotFound);
    EXPECT_EQ(errorNumber([] { fs::FileCopy("C:\\Impressos\\notas.txt", "A:\\x"); }), vb::err::DiskNotReady);
    // No file is written under a name that Windows refuses.
    EXPECT_EQ(errorNumber([] { fs::FileCopy("C:\\Impressos\\notas.txt", "D:\\Copia\\9*_1.JPG"); }),
              vb::err::BadFileName);
}

TEST_F(FilesTest, KillDeletesWhatThePatternMatches) {
    // Both .rtf files go whatever their case, while the hidden file and the folder named like one
    // stay. Repeating the pattern then finds nothing and raises FileNotFound.
    fs::Kill("C:\\Impressos\\*.RTF");
    EXPECT_EQ(fs::DirList("C:\\Impressos\\*.*", fs::attr::Hidden | fs::attr::Directory),
              (Names{".oculto.rtf", "LEIAME", "Modelos.rtf", "notas.txt", "Ótica.doc", "Zebra.doc"}));
    EXPECT_EQ(errorNumber([] { fs::Kill("C:\\Impressos\\*.rtf"); }), vb::err::FileNotFound);
    fs::Kill("c:\\impressos\\NOTAS.TXT");
    EXPECT_FALSE(std::filesystem::exists(impressos() / "notas.txt"));
}

TEST_F(FilesTest, NameRenamesAndMoves) {
    fs::Name("C:\\Impressos\\notas.txt", "C:\\Impressos\\NOTAS.BAK");
    EXPECT_EQ(ReadBytes(impressos() / "NOTAS.BAK"), "notas.txt");
    // The source is found in any letter case, so a rename can change the case alone.
    fs::Name("C:\\Impressos\\notas.bak", "C:\\Impressos\\Notas.bak");  // letter case only
    EXPECT_EQ(fs::DirList("C:\\Impressos\\*.bak"), Names{"Notas.bak"});
    fs::Name("C:\\Impressos\\LEIAME", "D:\\LEIAME.TXT");
    EXPECT_TRUE(std::filesystem::exists(root.Drive('D') / "LEIAME.TXT"));

    // A target that is taken, a missing source and a missing target folder each raise their own
    // number.
    EXPECT_EQ(errorNumber([] { fs::Name("C:\\Impressos\\carta.rtf", "C:\\Impressos\\RECEITA.RTF"); }),
              vb::err::FileAlreadyExists);
    EXPECT_EQ(errorNumber([] { fs::Name("C:\\Impressos\\nada", "C:\\Impressos\\outra"); }), vb::err::FileNotFound);
    EXPECT_EQ(errorNumber([] { fs::Name("C:\\Impressos\\carta.rtf", "C:\\Sem\\carta.rtf"); }), vb::err::PathNotFound);
}

TEST_F(FilesTest, FoldersAreMadeAndRemoved) {
    fs::MkDir("C:\\Impressos\\Novos");
    EXPECT_TRUE(std::filesystem::is_directory(impressos() / "Novos"));
    // MkDir over an existing folder written in another case raises PathFileAccessError, as does
    // RmDir on a folder that still holds files.
    EXPECT_EQ(errorNumber([] { fs::MkDir("C:\\IMPRESSOS"); }), vb::err::PathFileAccessError);
    EXPECT_EQ(errorNumber([] { fs::MkDir("C:\\Sem\\Novos"); }), vb::err::PathNotFound);
    EXPECT_EQ(errorNumber([] { fs::MkDir("A:\\Novos"); }), vb::err::DiskNotReady);

    fs::RmDir("c:\\impressos\\novos");
    EXPECT_FALSE(std::filesystem::exists(impressos() / "Novos"));
    EXPECT_EQ(errorNumber([] { fs::RmDir("C:\\Impressos"); }), vb::err::PathFileAccessError);
    EXPECT_EQ(errorNumber([] { fs::RmDir("C:\\Impressos\\Novos"); }), vb::err::PathNotFound);
}

TEST_F(FilesTest, LengthDateAndAttributes) {
    // Receita.rtf holds its own 11-character name, so FileLen is 11.
    EXPECT_EQ(fs::FileLen("C:\\Impressos\\RECEITA.RTF"), 11);
    EXPECT_EQ(errorNumber([] { fs::FileLen("C:\\Impressos\\nada"); }), vb::err::FileNotFound);

    const double now = vb::DateFromParts([] {
                           const std::time_t t = std::time(nullptr);
                           std::tm local{};
                           localtime_r(&t, &local);
                           return vb::DateParts{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                local.tm_hour,        local.tm_min,     local.tm_sec};
                       }())
                           .serial;
    // Serials count days, so 60.0 / 86400 lets the file's stamp differ by up to one minute from
    // the local time built above.
    EXPECT_NEAR(fs::FileDateTime("C:\\Impressos\\notas.txt").serial, now, 60.0 / 86400);
    EXPECT_EQ(errorNumber([] { fs::FileDateTime("C:\\nada"); }), vb::err::FileNotFound);

    // With write permission removed on the host file, GetAttr reports ReadOnly and Kill fails with
    // PathFileAccessError.
    std::filesystem::permissions(impressos() / "LEIAME", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_EQ(fs::GetAttr("C:\\Impressos\\notas.txt"), fs::attr::Normal);
    EXPECT_EQ(fs::GetAttr("C:\\Impressos\\LEIAME"), fs::attr::ReadOnly);
    EXPECT_EQ(fs::GetAttr("C:\\Impressos\\.oculto.rtf"), fs::attr::Hidden);
    EXPECT_EQ(fs::GetAttr("C:\\Impressos\\Modelos.rtf"), fs::attr::Directory);
    EXPECT_EQ(errorNumber([] { fs::Kill("C:\\Impressos\\LEIAME"); }), vb::err::PathFileAccessError);
}

}  // namespace
