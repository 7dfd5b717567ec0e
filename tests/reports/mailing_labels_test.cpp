/*
 * Exercises ImprimeEtiqueta, which refills the ETIQUETAS table and Etiquetas.txt with owner labels
 * chosen by a category word. The words are vaccine due dates, birthday month, breed text,
 * neighbourhood and grooming flag; any other word selects nothing. Every run ends with a count
 * message, whose title carries the category word as given for some words but not for BAIRRO or
 * TOSA. The search text is taken by reference, and the neighbourhood search writes its trimmed,
 * upper-cased form back.
 */
#include "reports/mailing_labels.h"
#include "reports_fixture.h"

#include "platform/ui/dialogs.h"

namespace {

using reports::DataVazia;
using reports::ImprimeEtiqueta;

constexpr const char* kEtiquetas = "C:\\Impressos\\Etiquetas.txt";

// The message path is fixed to C:\QUORVAL.MDB, so it fits only while the database folder is left
// as the fixture sets it.
std::string Relato(long copiados) {
    return "Copiado " + std::to_string(copiados) +
           " registros para:\r\n1)Tabela ETIQUETAS do arquivo C:\\QUORVAL.MDB\r\n"
           "2)Arquivo C:\\IMPRESSOS\\ETIQUETAS.TXT\r\n"
           "Use a opção MALA DIRETA de seu editor de texto para importar um desses arquivos.";
}

class MailingLabelsTest : public ReportsTest {
protected:
    void EsperaRelato(long copiados, const std::string& titulo) {
        dialogs.ExpectMessage(Relato(copiados)).WithTitle(titulo).WithStyle(ui::vbInformation + ui::vbOKOnly);
    }

    // Passes busca as a copy, so a test that checks how the search is rewritten calls
    // ImprimeEtiqueta directly instead.
    void Exporta(const std::string& categoria, const std::string& primeiro, const std::string& ultimo,
                 const std::string& mes = "0", const std::string& categoriaDono = "X", std::string busca = "X") {
        ImprimeEtiqueta(categoria, Dia(primeiro), Dia(ultimo), mes, categoriaDono, busca);
    }

    // The extra fields are appended after the full address rather than replacing any of it.
    static void DonoComEndereco(const std::string& nome, const std::string& rua, Campos outros = {}) {
        Campos campos{
            {"ENDERECO", rua}, {"BAIRRO", "Centro"}, {"CIDADE", "Campinas"}, {"ESTADO", "SP"}, {"CEP", "13000-000"}};
        campos.insert(campos.end(), outros.begin(), outros.end());
        Dono(nome, campos);
    }
};

// ANA has three animals due, in slot 1 on both edges and in slot 2 only, yet gets one label.
// BRUNO's animals are dead or a day outside, CARLA has only an empty date and text, and DANIEL is
// due in slot 2.
TEST_F(MailingLabelsTest, VaccinesDueListEachOwnerOnceAtTheirFirstAnimal) {
    DonoComEndereco("ANA D'ÁVILA", "Rua A, 1");
    DonoComEndereco("BRUNO LIMA", "Rua B, 2");
    DonoComEndereco("CARLA REIS", "Rua C, 3");
    DonoComEndereco("DANIEL MOTA", "Rua D, 4");
    // Three animals due: on the first day, on the last day, and in the second slot only.
    Animal("ANA D'ÁVILA", "REX", {{"DATAPROXVA", "01/03/2024"}});
    Animal("ANA D'ÁVILA", "MEL", {{"DATAPROXVA", "31/03/2024"}});
    Animal("ANA D'ÁVILA", "TOBY", {{"DATAPROXVA", "01/04/2024"}, {"DATAPROXVA2", "10/03/2024"}});
    // Dead, a day either side, and the empty date.
    Animal("BRUNO LIMA", "NINA", {{"DATAPROXVA", "15/03/2024"}, {"OBITO", true}});
    Animal("BRUNO LIMA", "BOB", {{"DATAPROXVA", "29/02/2024"}, {"DATAPROXVA2", "01/04/2024"}});
    Animal("CARLA REIS", "LUA", {{"DATAPROXVA", "11/11/1111"}, {"DATAPROXVA2", "não sei"}});
    Animal("DANIEL MOTA", "THOR", {{"DATAPROXVA2", "20/03/2024"}});

    EsperaRelato(2, "IMPRESSÃO DE ETIQUETAS - Vacinas");
    Exporta("Vacinas", "01/03/2024", "31/03/2024");

    EXPECT_EQ(Coluna("ETIQUETAS", "NOMECOMPLETO"), (std::vector<std::string>{"ANA D'ÁVILA", "DANIEL MOTA"}));
    EXPECT_EQ(Coluna("ETIQUETAS", "ENDERECO"), (std::vector<std::string>{"Rua A, 1", "Rua D, 4"}));
    EXPECT_EQ(Linhas(kEtiquetas), (std::vector<std::string>{
                                      "ANA D'ÁVILA ; Rua A, 1 ; Centro ; Campinas-SP ; 13000-000",
                                      "DANIEL MOTA ; Rua D, 4 ; Centro ; Campinas-SP ; 13000-000",
                                  }));
    ConfereComReferencia(kEtiquetas, "etiquetas_vacinas.txt");
}

// The month "3" matches REX's "3" but not LUA's "03", because the comparison is by text. BIA is in
// category B and DITO's animal is dead, so only ANA remains.
TEST_F(MailingLabelsTest, BirthdaysKeepOnlyTheOwnersOfTheCategoryAndCompareTheMonthAsText) {
    DonoComEndereco("ANA", "Rua A", {{"CATEGORIA", "A"}});
    DonoComEndereco("BIA", "Rua B", {{"CATEGORIA", "B"}});
    DonoComEndereco("CAIO", "Rua C", {{"CATEGORIA", "A"}});
    DonoComEndereco("DITO", "Rua D", {{"CATEGORIA", "A"}});
    Animal("ANA", "REX", {{"NASCMES", "3"}});
    Animal("BIA", "MEL", {{"NASCMES", "3"}});
    Animal("CAIO", "LUA", {{"NASCMES", "03"}});
    Animal("DITO", "BOB", {{"NASCMES", "3"}, {"OBITO", true}});

    EsperaRelato(1, "IMPRESSÃO DE ETIQUETAS - ANIVERSARIO");
    Exporta("ANIVERSARIO", "11/11/1111", "11/11/1111", "3", "A", "x");

    // The owner of the other category has no label: no row, no line and no count.
    EXPECT_EQ(Coluna("ETIQUETAS", "NOMECOMPLETO"), (std::vector<std::string>{"ANA"}));
    EXPECT_EQ(Coluna("ETIQUETAS", "ENDERECO"), (std::vector<std::string>{"Rua A"}));
    EXPECT_EQ(Linhas(kEtiquetas), (std::vector<std::string>{"ANA ; Rua A ; Centro ; Campinas-SP ; 13000-000"}));
}

TEST_F(MailingLabelsTest, BreedsMatchAnyPartOfTheBreedWhateverTheLetterCase) {
    DonoComEndereco("ANA", "Rua A");
    DonoComEndereco("BIA", "Rua B");
    Animal("ANA", "REX", {{"RACA", "PASTOR ALEMÃO"}});
    Animal("BIA", "MEL", {{"RACA", "POODLE"}});

    std::string busca = "alemão";
    EsperaRelato(1, "IMPRESSÃO DE ETIQUETAS - RAÇAS");
    // "alemão" in lower case matches "PASTOR ALEMÃO", accented letter included, while POODLE does
    // not.
    ImprimeEtiqueta("RAÇAS", DataVazia(), DataVazia(), "X", "X", busca);

    EXPECT_EQ(Linhas(kEtiquetas), (std::vector<std::string>{"ANA ; Rua A ; Centro ; Campinas-SP ; 13000-000"}));
}

// "  jardim " becomes "JARDIM" and matches any neighbourhood containing it, whatever its case;
// Cambuí does not match. Missing address fields still leave their separators, so ANA's city with
// no state reads "Campinas-".
TEST_F(MailingLabelsTest, NeighbourhoodSearchIsTrimmedAndUpperCasedForTheCaller) {
    Dono("ANA", {{"BAIRRO", "JARDIM EUROPA"}, {"CIDADE", "Campinas"}});
    Dono("BIA", {{"BAIRRO", "Cambuí"}});
    Dono("CAIO", {{"BAIRRO", "Jardim Flores"}});

    std::string busca = "  jardim ";
    EsperaRelato(2, "IMPRESSÃO DE ETIQUETAS");
    ImprimeEtiqueta("bairro", DataVazia(), DataVazia(), "0", "A", busca);

    EXPECT_EQ(busca, "JARDIM");
    EXPECT_EQ(Coluna("ETIQUETAS", "NOMECOMPLETO"), (std::vector<std::string>{"ANA", "CAIO"}));
    EXPECT_EQ(Linhas(kEtiquetas),
              (std::vector<std::string>{"ANA ;  ; JARDIM EUROPA ; Campinas- ; ", "CAIO ;  ; Jardim Flores ; - ; "}));
}

// The empty search takes ANA, whose neighbourhood is set to an empty string, and BIA, but not
// CAIO, whose neighbourhood was never set.
TEST_F(MailingLabelsTest, AnEmptyNeighbourhoodListsEveryOwnerWithOneSetEvenToNothing) {
    Dono("ANA", {{"BAIRRO", ""}});
    Dono("BIA", {{"BAIRRO", "Centro"}});
    Dono("CAIO");

    EsperaRelato(2, "IMPRESSÃO DE ETIQUETAS");
    std::string busca;
    ImprimeEtiqueta("BAIRRO", DataVazia(), DataVazia(), "0", "A", busca);

    EXPECT_EQ(Coluna("ETIQUETAS", "NOMECOMPLETO"), (std::vector<std::string>{"ANA", "BIA"}));
}

// BIA is excluded because her grooming flag is false. ANA has no neighbourhood, so her label shows
// an empty field between two separators.
TEST_F(MailingLabelsTest, GroomingCustomersWithAMissingNeighbourhoodKeepTheirSeparators) {
    Dono("ANA",
         {{"BANHOTOSA", true}, {"ENDERECO", "Rua A"}, {"CIDADE", "Campinas"}, {"ESTADO", "SP"}, {"CEP", "13000-000"}});
    Dono("BIA", {{"BANHOTOSA", false}});

    EsperaRelato(1, "IMPRESSÃO DE ETIQUETAS");
    Exporta("TOSA", "11/11/1111", "11/11/1111", "0", "A", "TOSA");

    EXPECT_EQ(Linhas(kEtiquetas), (std::vector<std::string>{"ANA ; Rua A ;  ; Campinas-SP ; 13000-000"}));
}

// An old file is written first to show that an unknown category word empties the file and the
// table and reports 0.
TEST_F(MailingLabelsTest, AnotherCategoryWordEmptiesTableAndFile) {
    fs::TextFile antigo(kEtiquetas, fs::TextFile::Mode::Output);
    antigo.PrintLine("lista anterior");
    antigo.Close();

    EsperaRelato(0, "IMPRESSÃO DE ETIQUETAS - Outra");
    Exporta("Outra", "11/11/1111", "11/11/1111");

    EXPECT_TRUE(Coluna("ETIQUETAS", "NOMECOMPLETO").empty());
    EXPECT_EQ(Bytes(kEtiquetas), "");
}

// MEL's owner has no record, so MEL gives no label and no second row with ANA's address.
TEST_F(MailingLabelsTest, AnAnimalWhoseOwnerIsMissingNeverTakesAnotherOwnersAddress) {
    DonoComEndereco("ANA", "Rua A");
    Animal("ANA", "REX", {{"DATAPROXVA", "10/03/2024"}});
    Animal("ANTIGO DONO", "MEL", {{"DATAPROXVA", "10/03/2024"}});

    EsperaRelato(1, "IMPRESSÃO DE ETIQUETAS - VACINAS");
    Exporta("VACINAS", "01/03/2024", "31/03/2024");

    EXPECT_EQ(Coluna("ETIQUETAS", "NOMECOMPLETO"), (std::vector<std::string>{"ANA"}));
    EXPECT_EQ(Coluna("ETIQUETAS", "ENDERECO"), (std::vector<std::string>{"Rua A"}));
    EXPECT_EQ(Linhas(kEtiquetas).size(), 1U);
}

// Even with the output folder removed, the table is refilled, the count is reported and the
// pointer is restored.
TEST_F(MailingLabelsTest, WithoutTheOutputFolderTheTableIsStillRefilledAndCounted) {
    fs::RmDir("C:\\Impressos");
    Dono("ANA", {{"BANHOTOSA", true}});

    EsperaRelato(1, "IMPRESSÃO DE ETIQUETAS");
    Exporta("TOSA", "11/11/1111", "11/11/1111");

    EXPECT_EQ(Coluna("ETIQUETAS", "NOMECOMPLETO"), (std::vector<std::string>{"ANA"}));
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
}

// With the database folder moved, the message still comes with a count of 0 and the new path, and
// the label file is left empty.
TEST_F(MailingLabelsTest, WithoutTheDatabaseTheReportStillComes) {
    common::Modulo().DiretorioBanco = "C:\\Outra\\";

    dialogs.ExpectMessage(
        "Copiado 0 registros para:\r\n1)Tabela ETIQUETAS do arquivo C:\\Outra\\QUORVAL.MDB\r\n"
        "2)Arquivo C:\\IMPRESSOS\\ETIQUETAS.TXT\r\n"
        "Use a opção MALA DIRETA de seu editor de texto para importar um desses arquivos.");
    Exporta("TOSA", "11/11/1111", "11/11/1111");

    EXPECT_EQ(Bytes(kEtiquetas), "");
}

}  // namespace
