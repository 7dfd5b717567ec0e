/*
 * Checks how the leaflet window turns a text file into a new drug. It first tests the two pure
 * helpers that trim the text and derive the name. It then follows the menu path: an input box asks
 * for the path, the file is read, a row is created, and a closing message follows. Each expected
 * dialog is queued before the menu is chosen, so the Pergunta and Procedimentos calls must come in
 * the order the window shows them.
 */
#include "leaflet_fixture.h"

#include "platform/ui/dialogs.h"

#include <filesystem>
#include <fstream>

namespace {

TEST(TextoDaBula, LinesEndAtCarriageReturns) {
    // Leading empty lines are dropped and the final line break is cut, while blank lines inside
    // the text stay.
    EXPECT_EQ(druginfo::TextoDaBula("\r\n\r\nA\r\n\r\nB\r\n"), "A\r\n\r\nB");
    // Bare carriage returns become "\r\n". Text that only uses "\n", as in the next case, is
    // returned unchanged, trailing break included.
    EXPECT_EQ(druginfo::TextoDaBula("A\rB\rC"), "A\r\nB\r\nC");
    EXPECT_EQ(druginfo::TextoDaBula("A\nB\n"), "A\nB\n");
    EXPECT_EQ(druginfo::TextoDaBula(""), "");
}

TEST(NomeDaBula, BaseNameWithoutExtensionAtMostThirtyFiveCharacters) {
    EXPECT_EQ(druginfo::NomeDaBula("C:\\Bulas\\Amoxicilina.TXT"), "Amoxicilina");
    EXPECT_EQ(druginfo::NomeDaBula("Bula.txt"), "Bula");
    // The base name here is 40 x's plus "yz", 42 characters. Only the last 35 are kept, 33 x's and
    // "yz", so the cut is made at the front.
    EXPECT_EQ(druginfo::NomeDaBula("C:\\" + std::string(40, 'x') + "yz.txt"), std::string(33, 'x') + "yz");
}

class BulasImportTest : public BulasTest {
protected:
    // The tests pass paths of the form C:\Bulas\..., which name the files Grava writes into this
    // folder.
    BulasImportTest() { std::filesystem::create_directories(root.Drive('C') / "Bulas"); }

    void Grava(const std::string& nome, const std::string& bytes) {
        // Binary mode writes the bytes exactly as given, so the "\r\n" pairs and single non-ASCII
        // bytes reach the importer unchanged.
        std::ofstream(root.Drive('C') / "Bulas" / nome, std::ios::binary) << bytes;
    }
    // A nullopt answer stands for Cancel in the input box.
    void Pergunta(std::optional<std::string> resposta) {
        dialogs.ExpectInput("Informe a localização do arquivo", std::move(resposta))
            .WithTitle("Nome e localização do arquivo (formato txt")
            .WithDefault("Bula.txt");
    }
    void Procedimentos() {
        dialogs
            .ExpectMessage(
                "1) Preencher os campos laboratório e linha\r\n2) Salvar o registro\r\n3) Classificar o "
                "medicamento.")
            .WithTitle("Procedimentos seguintes:")
            .WithStyle(ui::vbInformation);
    }

    // Initialised after the base constructor has seeded the database, so the window opens showing
    // Amoxil.
    druginfo::Bulas& janela = Abre();
};

TEST_F(BulasImportTest, AFileBecomesANewDrugNamedAfterIt) {
    Grava("Amoxicilina.TXT", "\r\n\r\nAmoxicilina \xE9 um antibi\xF3tico\r\n\r\nPosologia\r\n");
    Pergunta("C:\\Bulas\\Amoxicilina.TXT");
    Procedimentos();
    janela.MenuBula.Choose();
    EXPECT_EQ(janela.txtNome.Text(), "Amoxicilina");
    EXPECT_EQ(janela.TextBula.Text(), "Amoxicilina é um antibiótico\r\n\r\nPosologia");
    // The fixture holds three drugs, so the imported one gets code 4.
    EXPECT_EQ(janela.TextCodMed.Text(), "4");
    EXPECT_EQ(ColunaBulas("Medic", "BULA").back(), "Amoxicilina é um antibiótico\r\n\r\nPosologia");
    // The name is stored with the drug's next store.
    EXPECT_EQ(ColunaBulas("Medic", "NOME").back(), "");
    janela.MenuFechar.Choose();
    EXPECT_EQ(ColunaBulas("Medic", "NOME").back(), "Amoxicilina");
    EXPECT_EQ(ColunaBulas("Medic", "CodMed").back(), "4");
}

TEST_F(BulasImportTest, CancelShortAnswersAndOtherExtensionsChangeNothing) {
    Grava("bula.rtf", "x");
    // Cancel in the input box gives up at once.
    Pergunta(std::nullopt);
    janela.MenuBula.Choose();
    Pergunta("C:\\Bulas\\bula.rtf");
    janela.MenuBula.Choose();
    // Neither the cancelled prompt nor the .rtf path added a row, so only the three seeded drugs
    // remain.
    EXPECT_EQ(ColunaBulas("Medic", "NOME").size(), 3U);
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil");
}

TEST_F(BulasImportTest, AnEmptyFileGivesAnEmptyLeaflet) {
    Grava("Vazia.txt", "");
    Pergunta("C:\\Bulas\\Vazia.txt");
    Procedimentos();
    janela.MenuBula.Choose();
    EXPECT_EQ(janela.txtNome.Text(), "Vazia");
    EXPECT_EQ(janela.TextBula.Text(), "");
    EXPECT_EQ(ColunaBulas("Medic", "NOME").size(), 4U);
}

}  // namespace
