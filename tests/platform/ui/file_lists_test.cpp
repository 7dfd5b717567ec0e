/*
 * Checks drive, folder and file lists kept in step by a locator form: picking a drive sets the
 * folder list's path, a folder change points the file list there and fills the path box, and a
 * file click adds the file name to the folder. The fixture builds folders and files on drives C:
 * and D: of the test installation, makes C:\Dados current and then shows the form, so the lists
 * start there.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/fs/paths.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "platform/vb/errors.h"
#include "ui_fixture.h"

namespace {

// A file locator: drive, folder and file lists kept in step, the path box following them.
class LocalizarArquivo : public ui::Form {
public:
    LocalizarArquivo() : Form("LocalizarArquivo") {
        File1.SetPattern("ENDCEP.MDB;*.dbf");
        // If the folder list cannot open the chosen drive, the drive is set back from the folder
        // list's path, undoing the choice.
        Drive1.Change = [this] {
            try {
                Dir1.SetPath(Drive1.Drive());
            } catch (const vb::RuntimeError&) {
                Drive1.SetDrive(Dir1.Path());
            }
        };
        Dir1.Change = [this] {
            File1.SetPath(Dir1.Path());
            Text1.SetText(Dir1.Path());
        };
        // Joins the folder and the chosen file with a backslash.
        File1.Click = [this] { Text1.SetText(Dir1.Path() + "\\" + File1.FileName()); };
    }

    ui::TextBox Text1{*this, "Text1"};
    ui::DirListBox Dir1{*this, "Dir1"};
    ui::FileListBox File1{*this, "File1"};
    ui::DriveListBox Drive1{*this, "Drive1"};
};

class FileListTest : public UiTest {
protected:
    FileListTest() {
        const auto dados = root.Drive('C') / "Dados";
        std::filesystem::create_directories(dados / "Antigo");
        std::filesystem::create_directories(dados / "bmp");
        std::ofstream(dados / "endcep.mdb") << "x";
        std::ofstream(dados / "GADO.DBF") << "x";
        std::ofstream(dados / "QUORVAL.MDB") << "x";
        std::filesystem::create_directories(root.Drive('D') / "Backup");
        // Made current before the form is built, so the lists start there.
        fs::ChDir("C:\\Dados");
        form = std::make_unique<LocalizarArquivo>();
        form->Show();
    }

    static std::vector<std::string> Items(const ui::ListControl& list) {
        std::vector<std::string> items;
        for (int index = 0; index < list.ListCount(); ++index) items.push_back(list.List(index));
        return items;
    }

    std::unique_ptr<LocalizarArquivo> form;
};

TEST_F(FileListTest, TheListsStartOnTheCurrentFolder) {
    EXPECT_EQ(form->Drive1.Drive(), "c:");
    EXPECT_EQ(Items(form->Drive1), (std::vector<std::string>{"a:", "c:", "d:"}));
    EXPECT_EQ(form->Dir1.Path(), "C:\\Dados");
    EXPECT_EQ(Items(form->Dir1), (std::vector<std::string>{"C:\\Dados\\Antigo", "C:\\Dados\\bmp"}));
    // The pattern's two entries pick endcep.mdb and GADO.DBF, listed as stored, and leave
    // QUORVAL.MDB out.
    EXPECT_EQ(Items(form->File1), (std::vector<std::string>{"endcep.mdb", "GADO.DBF"}));
}

TEST_F(FileListTest, ChoosingAFolderAndAFileFillsThePath) {
    // Selecting a folder does not change the path; the double click enters it, and the empty
    // folder lists no files.
    form->Dir1.UserSelect(0);
    EXPECT_EQ(form->Dir1.Path(), "C:\\Dados");
    form->Dir1.UserDblClick();
    EXPECT_EQ(form->Dir1.Path(), "C:\\Dados\\Antigo");
    EXPECT_EQ(form->Text1.Text(), "C:\\Dados\\Antigo");
    EXPECT_EQ(form->File1.ListCount(), 0);

    form->Dir1.SetPath("C:\\Dados");
    form->File1.UserSelect(0);
    EXPECT_EQ(form->Text1.Text(), "C:\\Dados\\endcep.mdb");
}

TEST_F(FileListTest, ADriveThatIsNotReadyIsUndone) {
    form->Drive1.UserSelect(2);
    EXPECT_EQ(form->Dir1.Path(), "D:\\");
    EXPECT_EQ(Items(form->Dir1), (std::vector<std::string>{"D:\\Backup"}));

    form->Drive1.UserSelect(0);  // the floppy drive without a disk
    // The handler has put the drive back to d:, and the folder list stays on its root.
    EXPECT_EQ(form->Drive1.Drive(), "d:");
    EXPECT_EQ(form->Dir1.Path(), "D:\\");

    try {
        form->Dir1.SetPath("C:\\Falta");
        ADD_FAILURE() << "a missing folder was opened";
    } catch (const vb::RuntimeError& error) {
        EXPECT_EQ(error.Number(), vb::err::PathNotFound);
    }
}

}  // namespace
