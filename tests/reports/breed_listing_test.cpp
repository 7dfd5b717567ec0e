/*
 * Exercises the breed report ImprimeRaca and its age helper IdadeNaUnidade against the fixture's
 * database, files, dialogs and launcher. Each report test first seeds owners with Dono and dogs
 * with Cao. It then queues the expected label message with EsperaEtiquetas, because the dialog has
 * to be expected before the report shows it. Last, it calls the report with a FiltroRaca and
 * checks both text files, the ETIQUETAS table and the commands the launcher started.
 */
#include "reports/breed_listing.h"
#include "reports_fixture.h"

#include "platform/ui/dialogs.h"

namespace {

using reports::FiltroRaca;

// First output file; the tests compare it with a reference and count its lines, but it is never
// opened for the user.
constexpr const char* kRacas1 = "C:\\Impressos\\Racas1.txt";
// Second output file, and the only one the report opens in Notepad.
constexpr const char* kRacas2 = "C:\\Impressos\\Racas2.txt";

class BreedListingTest : public ReportsTest {
protected:
    // The breed frame as the window shows it at load, with a breed chosen.
    static FiltroRaca Padrao(const std::string& raca) { return {"CANINA", raca, "Masculino", "1", "7", "anos"}; }

    // The message names C:\QUORVAL.MDB, so it fits only while the database folder is left as the
    // fixture sets it; a test that moves the folder writes its own message.
    void EsperaEtiquetas(long copiados) {
        dialogs
            .ExpectMessage("Copiado " + std::to_string(copiados) +
                           " registros para:\r\n1)Tabela ETIQUETAS do arquivo C:\\QUORVAL.MDB\r\n"
                           "2)Arquivo C:\\IMPRESSOS\\ETIQUETAS.TXT\r\n"
                           "Use a opção MALA DIRETA de seu editor de texto para importar um desses arquivos.")
            .WithTitle("IMPRESSÃO DE ETIQUETAS - RAÇAS");
    }

    // Cuts nascimento at fixed positions, so it must be at least six characters in dd/mm/yyyy
    // layout: "10/05/2020" gives "10", "05", "2020", and "  /  /2017" gives two blank parts that
    // callers override.
    static void Cao(const std::string& dono, const std::string& nome, const std::string& nascimento,
                    Campos outros = {}) {
        const std::vector<std::string> partes = {nascimento.substr(0, 2), nascimento.substr(3, 2),
                                                 nascimento.substr(6)};
        Campos campos{{"ESPECIE", "CANINA"},  {"RACA", "PASTOR ALEMÃO"}, {"SEXO", "M"},
                      {"NASCDIA", partes[0]}, {"NASCMES", partes[1]},    {"NASCANO", partes[2]}};
        // An override first removes any default field of the same name and then appends itself, so
        // it always wins; a field with no default, such as PELAGEM or OBITO, is simply added.
        for (const auto& campo : outros) {
            std::erase_if(campos, [&](const auto& existente) { return existente.first == campo.first; });
            campos.push_back(campo);
        }
        Animal(dono, nome, campos);
    }

    // Commands the launcher started, in order.
    std::vector<shell::Command> Iniciados() const { return launcher.Started(); }
};

// Ages count the calendar boundaries of the unit that are crossed, not whole elapsed units.
TEST_F(BreedListingTest, AgeCountsCalendarBoundariesOfTheUnit) {
    struct Caso {
        const char* nascimento;
        const char* hoje;
        const char* unidade;
        std::optional<int> idade;
    };
    for (const Caso& caso : {
             // 31/12/2023 to 01/01/2024 crosses one year boundary and gives 1 year, although only
             // a day passed. 31/01 to 01/03 gives 2 months. 14/02 to 15/03/2024 gives 30 days,
             // which is 15 days in leap February plus 15 in March. "semanas" gives the same 30 as
             // "dias". A birth in 1900 gives no age at all.
             Caso{"31/12/2023", "01/01/2024", "anos", 1},
             Caso{"15/03/2024", "15/03/2024", "anos", 0},
             Caso{"31/01/2024", "01/03/2024", "meses", 2},
             Caso{"14/02/2024", "15/03/2024", "dias", 30},
             Caso{"14/02/2024", "15/03/2024", "semanas", 30},
             Caso{"01/01/1900", "15/03/2024", "dias", std::nullopt},
         }) {
        EXPECT_EQ(reports::IdadeNaUnidade(Dia(caso.nascimento), Dia(caso.hoje), caso.unidade), caso.idade)
            << caso.nascimento << " " << caso.unidade;
    }
}

// The listed dogs are REX and THOR, who has a birth year but no day or month. BOB also fits, and
// so does TOBY, whose lower-case "pastor belga" still matches the blank-padded, lower-case search
// " pastor ". The dogs below it are left out, each for one reason.
TEST_F(BreedListingTest, ListsTheLivingMalesOfTheBreedInTheAgeRangeWithTheirOwners) {
    Dono("ANA D'ÁVILA", {{"FONE", "(19) 3251-0001"}, {"ENDERECO", "Rua A, 1"}});
    Dono("MARIA APARECIDA DOS SANTOS OLIVEIRA FERREIRA LIMA", {{"FONE", "3251-0002"}, {"ENDERECO", "Rua B, 2"}});
    Cao("ANA D'ÁVILA", "REX", "10/05/2020", {{"PELAGEM", "PRETA/CASTANHA"}});
    Cao("ANA D'ÁVILA", "THOR", "  /  /2017", {{"NASCDIA", ""}, {"NASCMES", ""}});
    Cao("MARIA APARECIDA DOS SANTOS OLIVEIRA FERREIRA LIMA", "BOB", "31/12/2023");
    Cao("SEM CADASTRO", "TOBY", "01/01/2018", {{"RACA", "pastor belga"}});
    // Left out: female, dead, cat, too young, too old, no birth year, not a date, other breed.
    Cao("ANA D'ÁVILA", "MEL", "10/05/2020", {{"SEXO", "F"}});
    Cao("ANA D'ÁVILA", "NINA", "10/05/2020", {{"OBITO", true}});
    Cao("ANA D'ÁVILA", "MIA", "10/05/2020", {{"ESPECIE", "FELINA"}});
    Cao("ANA D'ÁVILA", "FILHOTE", "01/01/2024");
    Cao("ANA D'ÁVILA", "VELHO", "01/01/2016");
    Cao("ANA D'ÁVILA", "SEMANO", "01/01/2020", {{"NASCANO", ""}});
    Cao("ANA D'ÁVILA", "ERRADO", "31/02/2020");
    Cao("ANA D'ÁVILA", "POODLE", "10/05/2020", {{"RACA", "POODLE"}});

    // Two labels, for ANA and MARIA: ANA counts once although she owns several matching dogs, and
    // "SEM CADASTRO" has no owner record.
    EsperaEtiquetas(2);
    reports::ImprimeRaca(Padrao(" pastor "));

    ConfereComReferencia(kRacas1, "racas1.txt");
    ConfereComReferencia(kRacas2, "racas2.txt");
    // Only the second file is opened; the first is written but not started.
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(Notepad(), kRacas2)}));
    // The labels take the breed alone: every living animal's owner, whatever the rest; a name
    // no owner holds has no label.
    EXPECT_EQ(Coluna("ETIQUETAS", "NOMECOMPLETO"),
              (std::vector<std::string>{"ANA D'ÁVILA", "MARIA APARECIDA DOS SANTOS OLIVEIRA FERREIRA LIMA"}));
    // The busy pointer must be back to the default once the report ends.
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
}

// Lower-case species and sex still match. An empty lower bound and an empty species widen the
// search, so the same three dogs give three lines in the first file instead of two.
TEST_F(BreedListingTest, BoundsThatAreNotNumbersSetNoRangeAndDaysCountFromToday) {
    Cao("ANA", "FILHOTE", "15/03/2024");
    Cao("ANA", "NOVO", "14/02/2024");
    Cao("ANA", "MAIS VELHO", "13/02/2024");
    Dono("ANA");

    EsperaEtiquetas(1);
    reports::ImprimeRaca({"canina", "", "masculino", "0", "30", "dias"});
    EXPECT_EQ(Linhas(kRacas1).size(), 2U);

    EsperaEtiquetas(1);
    reports::ImprimeRaca({"", "", "Masculino", "", "7", "anos"});
    EXPECT_EQ(Linhas(kRacas1).size(), 3U);
}

// With the database folder moved, both files are still created but left empty. The label message
// still comes, with a count of 0 and the new folder in its path, and the second file is still
// opened.
TEST_F(BreedListingTest, WithoutTheDatabaseBothListsAreEmptyAndTheLabelsStillReport) {
    common::Modulo().DiretorioBanco = "C:\\Outra\\";
    dialogs.ExpectMessage(
        "Copiado 0 registros para:\r\n1)Tabela ETIQUETAS do arquivo C:\\Outra\\QUORVAL.MDB\r\n"
        "2)Arquivo C:\\IMPRESSOS\\ETIQUETAS.TXT\r\n"
        "Use a opção MALA DIRETA de seu editor de texto para importar um desses arquivos.");
    reports::ImprimeRaca(Padrao("PASTOR"));
    EXPECT_EQ(Bytes(kRacas1), "");
    EXPECT_EQ(Bytes(kRacas2), "");
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(Notepad(), kRacas2)}));
}

}  // namespace
