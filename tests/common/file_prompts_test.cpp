/*
 * Drives two prompts that ask the user where a file lives, through a scripted dialog fixture that
 * is given each expected box and its answer before the call that shows it.
 * LocalizarDiretorioArquivo asks for a full file path and accepts only an answer naming an
 * existing file; otherwise it offers Retry or Cancel. It gives "" on cancel or after showing an
 * error. InformaCaminhoArquivo takes a folder by reference and returns it at once when the file is
 * there. Otherwise it asks for a folder, adds the trailing backslash, writes each answer back and
 * asks Yes or No before retrying a wrong one.
 */
#include <gtest/gtest.h>

#include "common/file_prompts.h"
#include "common_fixture.h"
#include "platform/vb/errors.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

class FilePromptsTest : public CommonTest {
protected:
    static void Touch(const std::filesystem::path& path) {
        // Creates the parent folders and a one-byte file, enough for the prompts to find it.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }

    void ExpectLocation(std::optional<std::string> answer) {
        // Every ask starts from the caller's default, whatever was typed before.
        dialogs.ExpectInput("Informe a localização do arquivo", std::move(answer))
            .WithTitle("Localizar QUORVAL.MDB")
            .WithDefault("C:\\Dados\\QUORVAL.MDB");
    }

    void ExpectInvalid(const std::string& answer, ui::MsgBoxResult button) {
        dialogs.ExpectMessage("O diretório " + answer + " não é válido. Tentar novamente?", button)
            .WithTitle("Mudança de Diretório")
            .WithStyle(ui::vbRetryCancel + ui::vbCritical);
    }

    std::string Localizar() {
        return common::LocalizarDiretorioArquivo("Localizar QUORVAL.MDB", "C:\\Dados\\QUORVAL.MDB");
    }

    void ExpectFolder(const std::string& current, std::optional<std::string> answer) {
        dialogs.ExpectInput("Informe a localização do arquivo.", std::move(answer))
            .WithTitle("DISQUETE.MDB")
            .WithDefault(current);
    }

    void ExpectRetry(const std::string& folder, ui::MsgBoxResult button) {
        // The message joins folder and file name directly, so the folder already carries its
        // trailing backslash here.
        dialogs.ExpectMessage("O caminho " + folder + "DISQUETE.MDB não é valido. Tentar novamente?", button)
            .WithTitle("Localização do arquivo DISQUETE.MDB")
            .WithStyle(ui::vbYesNo);
    }
};

TEST_F(FilePromptsTest, AnAnswerNamingAFileIsReturnedAsTyped) {
    Touch(root.Drive('c') / "Dados" / "QUORVAL.MDB");
    ExpectLocation("c:\\dados\\quorval.mdb");
    // The answer comes back in the letter case typed, not the case on disk.
    EXPECT_EQ(Localizar(), "c:\\dados\\quorval.mdb");
}

TEST_F(FilePromptsTest, AFolderOrAPatternNamesNoFile) {
    Touch(root.Drive('d') / "Base" / "QUORVAL.MDB");
    // A bare folder and names with * or ? are each refused, though a matching file exists on D:.
    for (const char* answer : {"D:\\Base\\", "D:\\Base\\*.mdb", "D:\\*.*", "D:\\Base\\QUORVAL.MD?"}) {
        ExpectLocation(answer);
        ExpectInvalid(answer, ui::vbRetry);
    }
    ExpectLocation("d:\\base\\quorval.mdb");
    EXPECT_EQ(Localizar(), "d:\\base\\quorval.mdb");
}

TEST_F(FilePromptsTest, ARejectedAnswerIsAskedAgainFromTheCallersDefault) {
    Touch(root.Drive('c') / "Dados" / "QUORVAL.MDB");
    std::filesystem::create_directories(root.Drive('c') / "Vazio" / "Sub");
    // C:\Vazio exists but holds no file, and C:\Nada does not exist; both are refused alike.
    ExpectLocation("C:\\Vazio\\");
    ExpectInvalid("C:\\Vazio\\", ui::vbRetry);
    ExpectLocation("C:\\Nada\\QUORVAL.MDB");
    ExpectInvalid("C:\\Nada\\QUORVAL.MDB", ui::vbRetry);
    ExpectLocation("C:\\Dados\\QUORVAL.MDB");
    EXPECT_EQ(Localizar(), "C:\\Dados\\QUORVAL.MDB");
}

TEST_F(FilePromptsTest, CancelInEitherBoxGivesNothing) {
    ExpectLocation(std::nullopt);
    EXPECT_EQ(Localizar(), "");
    ExpectLocation("C:\\Nada\\QUORVAL.MDB");
    ExpectInvalid("C:\\Nada\\QUORVAL.MDB", ui::vbCancel);
    EXPECT_EQ(Localizar(), "");
}

TEST_F(FilePromptsTest, AFailedSearchIsShownAndGivesNothing) {
    // Drive A: has no disk, so the search fails with DiskNotReady; the error box names the
    // routine, and the call gives "".
    ExpectLocation("A:\\QUORVAL.MDB");
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::DiskNotReady))
        .WithTitle("Rotina LocalizarDiretorioArquivo")
        .WithStyle(ui::vbCritical);
    EXPECT_EQ(Localizar(), "");
}

TEST_F(FilePromptsTest, AFolderThatHoldsTheFileIsReturnedWithoutAsking) {
    Touch(root.Drive('d') / "Transf" / "DISQUETE.MDB");
    std::string folder = "D:\\Transf\\";
    // The file is present, so no box is expected and the folder is left as it was.
    EXPECT_EQ(common::InformaCaminhoArquivo("DISQUETE.MDB", folder), "D:\\Transf\\");
    EXPECT_EQ(folder, "D:\\Transf\\");
}

TEST_F(FilePromptsTest, TheFilesLetterCaseOnDiskDoesNotMatter) {
    Touch(root.Drive('d') / "Transf" / "disquete.mdb");
    std::string folder = "d:\\transf\\";
    EXPECT_EQ(common::InformaCaminhoArquivo("DISQUETE.MDB", folder), "d:\\transf\\");
}

TEST_F(FilePromptsTest, TheTypedFolderGetsItsBackslashAndIsWrittenBack) {
    Touch(root.Drive('d') / "DISQUETE.MDB");
    std::string folder = "C:\\Outro\\";
    // "D:" becomes "D:\" both in the result and in the caller's variable.
    ExpectFolder("C:\\Outro\\", "D:");
    EXPECT_EQ(common::InformaCaminhoArquivo("DISQUETE.MDB", folder), "D:\\");
    EXPECT_EQ(folder, "D:\\");
}

TEST_F(FilePromptsTest, EachWrongFolderIsQuestionedUntilTheUserGivesUp) {
    Touch(root.Drive('d') / "Certo" / "DISQUETE.MDB");
    std::string folder = "C:\\";
    // The typed "D:\Errado" already has its backslash in the retry message and as the default of
    // the next box.
    ExpectFolder("C:\\", "D:\\Errado");
    ExpectRetry("D:\\Errado\\", ui::vbYes);
    ExpectFolder("D:\\Errado\\", "D:\\Certo\\");
    EXPECT_EQ(common::InformaCaminhoArquivo("DISQUETE.MDB", folder), "D:\\Certo\\");

    folder = "C:\\";
    ExpectFolder("C:\\", "D:\\Errado");
    ExpectRetry("D:\\Errado\\", ui::vbNo);
    EXPECT_EQ(common::InformaCaminhoArquivo("DISQUETE.MDB", folder), "");
    EXPECT_EQ(folder, "D:\\Errado\\") << "the last answer stays with the caller";
}

TEST_F(FilePromptsTest, AFloppyDriveWithoutADiskIsQuestionedFirst) {
    std::string folder = "A:\\";
    ExpectRetry("A:\\", ui::vbYes);
    ExpectFolder("A:\\", "D:\\");
    ExpectRetry("D:\\", ui::vbNo);
    EXPECT_EQ(common::InformaCaminhoArquivo("DISQUETE.MDB", folder), "");
}

TEST_F(FilePromptsTest, AFailureWhileAskingReachesTheCaller) {
    std::string folder = "C:\\";
    ExpectFolder("C:\\", "A:\\");
    try {
        common::InformaCaminhoArquivo("DISQUETE.MDB", folder);
        ADD_FAILURE() << "no error reached the caller";
    } catch (const vb::RuntimeError& error) {
        EXPECT_EQ(error.Number(), vb::err::DiskNotReady);
    }
}

}  // namespace
