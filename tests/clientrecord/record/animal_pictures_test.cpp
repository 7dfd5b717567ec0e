/*
 * Tests the animal pictures and exam images of the record window. A breed picture comes from the
 * program's bmp folder or, failing that, a default logo in the database's bmp folder. A personal
 * portrait is copied under the database folder's bmp\fotos and named after owner and animal. Exam
 * images are numbered files in that same fotos folder, named after the animal's identification.
 * The fixture adds CANINA breeds and gives REX the identification 123.05. `Picture` places a real
 * bitmap at a Windows-style path on the host, and every file or message dialog is queued before
 * the action that opens it.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/paths.h"
#include "platform/vb/errors.h"
#include "record_fixture.h"

namespace {

using clientrecord::frmTelaClieData1;

class PicturesTest : public RecordTest {
protected:
    PicturesTest() {
        db::Database database = db::Database::Open(Database());
        // "PO" is a prefix of POODLE, so a test can tell an exact breed match from a prefix match.
        for (const char* breed : {"POODLE", "BOXER", "PO"})
            database.Execute("INSERT INTO RACAS (ESPECIE, RACA) VALUES ('CANINA', ?)", {breed});
        // REX's exam images are therefore looked for as 123.05_N.JPG.
        database.Execute("UPDATE ANIMAIS SET IDENTIFICACAO = '123.05' WHERE NOMEANIMAL = 'REX'");
    }

    // A real picture at a Windows path.
    static void Picture(const std::string& path) {
        // `HostPath` maps the Windows-style path onto the host file system. Parent folders are
        // made first because `copy_file` needs them. `copy_file` throws when the target already
        // exists, so each path is used once per test.
        const std::filesystem::path host = fs::HostPath(path);
        std::filesystem::create_directories(host.parent_path());
        std::filesystem::copy_file(QUORVAL_RESOURCES_DIR "/BMP/Poodle1Ft.bmp", host);
    }

    // Builds the source name a picture shows when it is loaded from the program's own bmp folder.
    std::string ProgramPicture(const std::string& name) const { return app.Path() + "\\bmp\\" + name; }

    // Returns the list position of an exact item, or -1 when absent.
    static int Index(const ui::ComboBox& box, const std::string& item) {
        for (int index = 0; index < box.ListCount(); ++index)
            if (box.List(index) == item) return index;
        return -1;
    }
};

TEST_F(PicturesTest, TheBreedChoosesItsPicture) {
    // The default picture in the database's bmp folder too, as when the database lies in the
    // program folder.
    const std::filesystem::path bmp = fs::HostPath("C:\\bmp");
    std::filesystem::create_directories(bmp);
    std::filesystem::copy_file(QUORVAL_RESOURCES_DIR "/BMP/LogotipoMenorFt.bmp", bmp / "LogotipoMenorFt.bmp");
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(2);
    EXPECT_EQ(window.ComboFoto.Text(), "");
    // Without a breed there is no picture name and no picture.
    EXPECT_TRUE(window.ImageFoto.Picture().IsEmpty());

    window.ComboRaca.UserSelect(Index(window.ComboRaca, "POODLE"));
    // POODLE has its own picture, loaded from the program folder.
    EXPECT_EQ(window.ComboFoto.Text(), "Poodle1Ft.bmp");
    EXPECT_EQ(window.ImageFoto.Picture().SourceName(), ProgramPicture("Poodle1Ft.bmp"));

    window.ComboRaca.UserSelect(Index(window.ComboRaca, "BOXER"));
    // BOXER has none, so the default logo from the database's bmp folder is used.
    EXPECT_EQ(window.ComboFoto.Text(), "LogotipoMenorFt.bmp");
    EXPECT_EQ(window.ImageFoto.Picture().SourceName(), "C:\\bmp\\LogotipoMenorFt.bmp");

    // Typing a breed keeps the default picture; a click in the list replaces it.
    window.UserFocus(window.ComboRaca);
    window.ComboRaca.SetText("");
    window.TypeText("poodle");
    EXPECT_EQ(window.ComboFoto.Text(), "LogotipoMenorFt.bmp");
    window.ComboRaca.UserSelect(Index(window.ComboRaca, "POODLE"));
    EXPECT_EQ(window.ComboFoto.Text(), "Poodle1Ft.bmp");
    window.ComboRaca.UserSelect(Index(window.ComboRaca, "PO"));
    // Selecting "PO" gives the default logo, so a breed prefix does not pick POODLE's picture.
    EXPECT_EQ(window.ComboFoto.Text(), "LogotipoMenorFt.bmp");

    // A name beginning with ":" leaves the picture; the double-click saves and goes back to the breed's.
    window.ComboRaca.SetText("POODLE");
    window.ComboFoto.SetText(":x");
    EXPECT_EQ(window.ImageFoto.Picture().SourceName(), "C:\\bmp\\LogotipoMenorFt.bmp");
    window.ImageFoto.UserDblClick();
    // The double-click stores the typed ":x" in FOTO, then shows the breed's picture again.
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "FOTO")), ":x");
    EXPECT_EQ(window.ComboFoto.Text(), "Poodle1Ft.bmp");
    EXPECT_EQ(window.ImageFoto.Picture().SourceName(), ProgramPicture("Poodle1Ft.bmp"));
}

TEST_F(PicturesTest, APortraitCopiedIntoTheDatabaseFolderStays) {
    Picture("C:\\imagens\\rex.bmp");
    db::Database::Open(Database()).Execute("UPDATE ANIMAIS SET RACA = 'POODLE' WHERE NOMEANIMAL = 'REX'");
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(2);

    // Without a bmp folder beside the database the fotos folder cannot be made.
    dialogs.ExpectFile("C:\\imagens\\rex.bmp").WithDefault("*.bmp");
    // The proposed target name is the owner's name, an underscore and the animal's name, with
    // .bmp.
    dialogs.ExpectMessage("Salvar o arquivo C:\\imagens\\rex.bmp como ANA D'ÁVILA_REX.bmp?", ui::vbYes)
        .WithTitle("Personalizar foto")
        .WithStyle(ui::vbYesNo);
    // Copying into the missing fotos folder fails with run-time error 76. It is reported in a
    // critical box titled with the routine, and no name is set.
    dialogs.ExpectMessage(vb::ErrorDescription(76)).WithTitle("Rotina CmdFoto").WithStyle(ui::vbCritical);
    window.CmdFoto.UserClick();

    // Once the bmp folder exists, the fotos folder can be made under it and the copy succeeds.
    std::filesystem::create_directories(fs::HostPath("C:\\bmp"));
    dialogs.ExpectFile("C:\\imagens\\rex.bmp");
    dialogs.ExpectMessage("Salvar o arquivo C:\\imagens\\rex.bmp como ANA D'ÁVILA_REX.bmp?", ui::vbYes);
    window.CmdFoto.UserClick();
    EXPECT_TRUE(std::filesystem::exists(fs::HostPath("C:\\bmp\\fotos\\ANA D'ÁVILA_REX.bmp")));
    EXPECT_EQ(window.ComboFoto.Text(), "ANA D'ÁVILA_REX.bmp");
    EXPECT_EQ(window.ImageFoto.Picture().SourceName(), "C:\\bmp\\fotos\\ANA D'ÁVILA_REX.bmp");

    // Showing the animal again shows the portrait, not the breed's picture.
    window.MenuSalvar.Choose();
    window.Data2.UserMove(ui::vbDataActionMoveNext);
    // Moving away and back reloads REX from the database, which proves the saved FOTO is read.
    window.Data2.UserMove(ui::vbDataActionMovePrevious);
    EXPECT_EQ(window.TxtAnimal.Text(), "REX");
    EXPECT_EQ(window.ComboFoto.Text(), "ANA D'ÁVILA_REX.bmp");
    EXPECT_EQ(window.ImageFoto.Picture().SourceName(), "C:\\bmp\\fotos\\ANA D'ÁVILA_REX.bmp");

    // No: a short path becomes the name; a long one is refused with its length.
    dialogs.ExpectFile("C:\\imagens\\rex.bmp");
    dialogs.ExpectMessage("Salvar o arquivo C:\\imagens\\rex.bmp como ANA D'ÁVILA_REX.bmp?", ui::vbNo);
    window.CmdFoto.UserClick();
    // "C:\imagens\rex.bmp" is 18 characters, within 30, so No makes the source path itself the
    // picture name.
    EXPECT_EQ(window.ComboFoto.Text(), "C:\\imagens\\rex.bmp");
    EXPECT_EQ(window.ImageFoto.Picture().SourceName(), "C:\\imagens\\rex.bmp");
    const std::string longPath = "C:\\imagens\\um nome bem comprido.bmp";
    Picture(longPath);
    dialogs.ExpectFile(longPath);
    dialogs.ExpectMessage("Salvar o arquivo " + longPath + " como ANA D'ÁVILA_REX.bmp?", ui::vbNo);
    // This path is 35 characters, over the 30 allowed. It is refused with its length, and the
    // previous name stays.
    dialogs.ExpectMessage("'" + longPath + "' -  contém 35 caracteres.")
        .WithTitle("Texto muito grande. Máximo aceito: 30 caracteres")
        .WithStyle(ui::vbInformation);
    window.CmdFoto.UserClick();
    EXPECT_EQ(window.ComboFoto.Text(), "C:\\imagens\\rex.bmp");

    // Cancelled: nothing.
    dialogs.ExpectFile(std::nullopt);
    // A cancelled file dialog raises no question and changes nothing.
    window.CmdFoto.UserClick();
}

TEST_F(PicturesTest, TheTargetKeepsTheLastThirtyCharacters) {
    Picture("C:\\imagens\\rex.bmp");
    std::filesystem::create_directories(fs::HostPath("C:\\bmp"));
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(2);
    // A long owner name is cut from its front, so the proposed name keeps its end.
    window.TxtNome.SetText("ANA MARIA DA SILVA PEREIRA DOS SANTOS XX");
    dialogs.ExpectFile("C:\\imagens\\rex.bmp");
    dialogs.ExpectMessage("Salvar o arquivo C:\\imagens\\rex.bmp como PEREIRA DOS SANTOS XX_REX.bmp?", ui::vbNo);
    window.CmdFoto.UserClick();
}

TEST_F(PicturesTest, ExamImages) {
    // Images 1 and 3 exist, so an insertion takes the free number 2.
    Picture("C:\\bmp\\fotos\\123.05_1.JPG");
    Picture("C:\\bmp\\fotos\\123.05_3.JPG");
    Picture("C:\\exames\\raio x.jpg");
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(3);
    EXPECT_EQ(window.ComboImagens.ListCount(), 2);
    EXPECT_EQ(window.ComboImagens.List(1), "123.05_3.JPG");
    // Both images are listed, and the first is selected.
    EXPECT_EQ(window.ComboImagens.Text(), "123.05_1.JPG");

    dialogs.ExpectFile("C:\\exames\\raio x.jpg").WithDefault("*.jpg");
    dialogs.ExpectMessage("Salvar o arquivo C:\\exames\\raio x.jpg como 123.05_2.JPG?", ui::vbYes)
        .WithTitle("Inserir foto")
        .WithStyle(ui::vbYesNo);
    // The chosen file is copied into bmp\fotos under the new name. The list grows to three and
    // shows the new image.
    window.MenuInserirImagem.Choose();
    EXPECT_TRUE(std::filesystem::exists(fs::HostPath("C:\\bmp\\fotos\\123.05_2.JPG")));
    EXPECT_EQ(window.ComboImagens.ListCount(), 3);
    EXPECT_EQ(window.ComboImagens.Text(), "123.05_2.JPG");
    dialogs.ExpectFile(std::nullopt);
    window.MenuInserirImagem.Choose();

    // Enter opens a JPG in its program.
    window.UserFocus(window.ComboImagens);
    window.PressKey(ui::vbKeyReturn);
    ASSERT_EQ(launcher.Started().size(), 1U);
    // Enter on a JPG starts the document opener with it; nothing is opened inside the window.
    EXPECT_EQ(launcher.Started()[0].program, ui::OleContainer::DocumentOpener());

    // A name with wildcards deletes nothing.
    window.ComboImagens.SetText("*.JPG");
    dialogs.ExpectMessage("Excluir imagem de exames ou cirurgias", ui::vbYes).WithTitle("*.JPG de REX");
    // Deleting "*.JPG" fails with error 53 instead of removing matching files. Image 1 survives.
    dialogs.ExpectMessage(vb::ErrorDescription(53)).WithTitle("MenuImagemExcluir_Click").WithStyle(ui::vbCritical);
    window.MenuImagemExcluir.Choose();
    EXPECT_TRUE(std::filesystem::exists(fs::HostPath("C:\\bmp\\fotos\\123.05_1.JPG")));

    window.ComboImagens.SetText("123.05_3.JPG");
    dialogs.ExpectMessage("Excluir imagem de exames ou cirurgias", ui::vbNo).WithTitle("123.05_3.JPG de REX");
    window.MenuImagemExcluir.Choose();
    dialogs.ExpectMessage("Excluir imagem de exames ou cirurgias", ui::vbYes);
    // No keeps image 3; the second choice with Yes removes the file, and the list drops to two.
    window.MenuImagemExcluir.Choose();
    EXPECT_FALSE(std::filesystem::exists(fs::HostPath("C:\\bmp\\fotos\\123.05_3.JPG")));
    EXPECT_EQ(window.ComboImagens.ListCount(), 2);

    // The list follows the animal; Enter on an animal without images starts an insertion.
    window.Data2.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(window.ComboImagens.ListCount(), 0);
    // With no images the box shows a hint text. Trying to view that text fails with error 53.
    EXPECT_EQ(window.ComboImagens.Text(), "cirurgias, exames, etc");
    dialogs.ExpectMessage(vb::ErrorDescription(53)).WithTitle("MenuImagemVisualizar_Click");
    window.MenuImagemVisualizar.Choose();
    window.UserFocus(window.ComboImagens);
    dialogs.ExpectFile(std::nullopt).WithDefault("*.jpg");
    // Enter on an empty list opens the insertion's file dialog, cancelled here.
    window.PressKey(ui::vbKeyReturn);
}

// Showing an owner looks his animals up on disk once each, however often the count of his
// animals shows them; the next owner shown is looked up afresh.
TEST_F(PicturesTest, LookUpsAreKeptWhileAnOwnerIsShownAndMadeAfreshForTheNext) {
    const std::string images = "C:\\bmp\\fotos\\123.05_*.JPG";
    const std::string image = "C:\\bmp\\fotos\\123.05_1.JPG";
    clientrecord::AnimalLookups lookups;
    {
        // While an `OwnerShown` guard lives, each listing and picture load is cached. The empty
        // listing and the missing-file error repeat even after the file is made.
        const clientrecord::AnimalLookups::OwnerShown showing(lookups);
        EXPECT_TRUE(lookups.DirList(images).empty());
        EXPECT_THROW(lookups.LoadPicture(image), vb::RuntimeError);
        Picture(image);
        { const clientrecord::AnimalLookups::OwnerShown alsoShowing(lookups); }
        EXPECT_TRUE(lookups.DirList(images).empty()) << "looked up once";
        EXPECT_THROW(lookups.LoadPicture(image), vb::RuntimeError) << "a missing file stays missing";
    }
    // With no guard alive, lookups go to disk again and find the file made meanwhile.
    EXPECT_EQ(lookups.DirList(images), std::vector<std::string>{"123.05_1.JPG"});
    EXPECT_EQ(lookups.LoadPicture(image).SourceName(), image);
    // The image is removed so the window opens REX without exam images.
    std::filesystem::remove(fs::HostPath(image));

    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(3);
    ASSERT_EQ(window.TxtAnimal.Text(), "REX");
    EXPECT_EQ(window.ComboImagens.ListCount(), 0);
    Picture(image);
    // Moving to another owner and back looks REX's images up afresh, finding the file made after
    // opening.
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    window.Data1.UserMove(ui::vbDataActionMovePrevious);
    ASSERT_EQ(window.TxtAnimal.Text(), "REX");
    EXPECT_EQ(window.ComboImagens.Text(), "123.05_1.JPG");
}

TEST_F(PicturesTest, ExamImagesInAnyLetterCaseAreListedAsNamedOnDisk) {
    // Only 2 and 10 qualify. Extension case is ignored and names keep their on-disk case. 11 lies
    // past 10, 123.051 is another identification, and .bak is another extension.
    for (const char* name : {"123.05_2.jpg", "123.05_10.Jpg", "123.05_11.JPG", "123.051_1.JPG", "123.05_1.JPG.bak"})
        Picture(std::string("C:\\bmp\\fotos\\") + name);
    // A folder with an image's name is not listed.
    std::filesystem::create_directories(fs::HostPath("C:\\bmp\\fotos\\123.05_3.JPG"));
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(3);
    // Numbers 1 to 10 in their order; another animal's, a folder and other names are not images.
    ASSERT_EQ(window.ComboImagens.ListCount(), 2);
    EXPECT_EQ(window.ComboImagens.List(0), "123.05_2.jpg");
    // Numbers are ordered as numbers, so 2 comes before 10.
    EXPECT_EQ(window.ComboImagens.List(1), "123.05_10.Jpg");
    EXPECT_EQ(window.ComboImagens.Text(), "123.05_2.jpg");
}

TEST_F(PicturesTest, AnIdentificationIsANameAndNotAPattern) {
    {
        db::Database database = db::Database::Open(Database());
        // A '*' in TOTO's identification must not match 999.01's images.
        database.Execute("UPDATE ANIMAIS SET IDENTIFICACAO = '9*' WHERE NOMEANIMAL = 'TOTO'");
    }
    Picture("C:\\bmp\\fotos\\999.01_1.JPG");
    Picture("C:\\exames\\raio x.jpg");
    frmTelaClieData1& window = Open();
    window.Data2.UserMove(ui::vbDataActionMoveNext);
    ASSERT_EQ(window.TxtAnimal.Text(), "TOTO");
    // Another animal's image is neither listed nor, through the list, deleted.
    EXPECT_EQ(window.ComboImagens.ListCount(), 0);
    EXPECT_EQ(window.ComboImagens.Text(), "cirurgias, exames, etc");
    dialogs.ExpectMessage("Excluir imagem de exames ou cirurgias", ui::vbYes);
    // Deleting with TOTO's identification fails with error 53 and touches no file.
    dialogs.ExpectMessage(vb::ErrorDescription(53)).WithTitle("MenuImagemExcluir_Click");
    window.MenuImagemExcluir.Choose();
    EXPECT_TRUE(std::filesystem::exists(fs::HostPath("C:\\bmp\\fotos\\999.01_1.JPG")));

    // No image is stored under a name that no file can have.
    dialogs.ExpectFile("C:\\exames\\raio x.jpg").WithDefault("*.jpg");
    // The proposed name keeps the '*'. The copy then fails with error 52 in a critical box, and
    // nothing is listed.
    dialogs.ExpectMessage("Salvar o arquivo C:\\exames\\raio x.jpg como 9*_1.JPG?", ui::vbYes);
    dialogs.ExpectMessage(vb::ErrorDescription(52)).WithTitle("MenuInserirImagem").WithStyle(ui::vbCritical);
    window.MenuInserirImagem.Choose();
    EXPECT_EQ(window.ComboImagens.ListCount(), 0);
}

}  // namespace
