/*
 * Exercises the due-date reports: the vaccine list ImprimeVacinas, the grooming list ImprimeTosa,
 * the vaccine letters and envelopes ImprimeCartasEnvelopes, and the mailto builder MailtoDoAviso.
 * The fixture stores a clinic name and a first veterinarian, which the notice body ends with. The
 * lists open in Notepad and the RTF documents in WordPad. When listed owners have usable
 * addresses, the report asks a yes/no question; a yes also starts the mail client with a
 * percent-encoded mailto URL.
 */
#include "reports/due_notice.h"
#include "reports/grooming_due.h"
#include "reports/vaccines_due.h"
#include "reports_fixture.h"

#include "common/documents/rtf_services.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/text.h"

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kListaVacinas = "C:\\Impressos\\ListaVacinas.txt";
constexpr const char* kListaTosa = "C:\\Impressos\\ListaTosa.txt";
constexpr const char* kAvisoVacina = "C:\\Impressos\\AvisoVacina.rtf";
constexpr const char* kEnvelopes = "C:\\Impressos\\Envelopes.rtf";
constexpr const char* kPergunta = "Deseja enviar e-mail com aviso de vencimento?";

class DueListsTest : public ReportsTest {
protected:
    // These two clinic fields are what FimDoCorpo expects to find at the end of the mail body.
    DueListsTest() {
        common::RegistroClinica& dados = common::Modulo().DadosClinica;
        dados.NomeClinica = "CLÍNICA BICHO FELIZ";
        dados.NomeVeterinario1 = "Dra. Ana Prado";
    }

    // Queues the answer to the e-mail question; a test that expects no question simply does not
    // call this.
    void EsperaPergunta(ui::MsgBoxResult resposta) {
        dialogs.ExpectMessage(kPergunta, resposta).WithTitle("Enviar Email").WithStyle(ui::vbYesNo + ui::vbQuestion);
    }

    // The notice's body after the opening sentence, percent-encoded as the mail client gets it.
    static std::string FimDoCorpo() {
        // The blank padding brings each name to 35 characters: "CLÍNICA BICHO FELIZ" has 19
        // characters plus 16 blanks, and "Dra. Ana Prado" has 14 plus 21.
        std::string blancos;
        for (int i = 0; i < 16; ++i) blancos += "%20";
        std::string blancosVeterinario;
        for (int i = 0; i < 21; ++i) blancosVeterinario += "%20";
        // Slashes in the dates become %2F, line breaks become %0D%0A, and the accented Í goes out
        // as its two UTF-8 bytes.
        return "01%2F03%2F2024%20e%2031%2F03%2F2024%0D%0A%0D%0ACL%C3%8DNICA%20BICHO%20FELIZ" + blancos +
               "%0D%0A%0D%0ADra.%20Ana%20Prado" + blancosVeterinario;
    }

    std::vector<shell::Command> Iniciados() const { return launcher.Started(); }
};

// Slot 1 holds REX on the first day and MEL on the last, and BOB is due in both slots with an
// unpadded "6/3/2024". NINA is dead, and LUA is outside the period. CAIO's "c@x" is never
// collected, and MARIA's FLOQUINHO has no address.
TEST_F(DueListsTest, VaccinesDueListBothSlotsWithTheOwnersContact) {
    Dono("ANA D'ÁVILA", {{"FONE", "(19) 3251-0001"}, {"RESP", "ana@exemplo.com.br"}});
    Dono("BRUNO LIMA", {{"FONE", "3251-0002"}, {"RESP", "bruno@exemplo.com"}});
    Dono("CAIO", {{"RESP", "c@x"}});
    Dono("MARIA APARECIDA DOS SANTOS OLIVEIRA", {{"FONE", "3251-0003"}});
    Animal("ANA D'ÁVILA", "REX", {{"PROXVACINA", "V10"}, {"DATAPROXVA", "01/03/2024"}});
    Animal("ANA D'ÁVILA", "MEL", {{"PROXVACINA", "ANTI-RÁBICA"}, {"DATAPROXVA", "31/03/2024"}});
    Animal("ANA D'ÁVILA", "TOBY", {{"PROXVACINA2", "GIÁRDIA"}, {"DATAPROXVA2", "20/03/2024"}});
    Animal("BRUNO LIMA", "BOB",
           {{"PROXVACINA", "V8"}, {"DATAPROXVA", "05/03/2024"}, {"PROXVACINA2", "GRIPE"}, {"DATAPROXVA2", "6/3/2024"}});
    Animal("CAIO", "NINA", {{"PROXVACINA", "V10"}, {"DATAPROXVA", "10/03/2024"}, {"OBITO", true}});
    Animal("CAIO", "LUA", {{"PROXVACINA", "V10"}, {"DATAPROXVA", "01/04/2024"}, {"DATAPROXVA2", "11/11/1111"}});
    Insere("ANIMAIS", {{"NOMECOMPLETO", "CAIO"}, {"PROXVACINA", "V4"}, {"DATAPROXVA", "12/03/2024"}});
    Animal("MARIA APARECIDA DOS SANTOS OLIVEIRA", "FLOQUINHO", {{"DATAPROXVA", "15/03/2024"}});

    EsperaPergunta(ui::vbYes);
    reports::ImprimeVacinas(Dia("01/03/2024"), Dia("31/03/2024"));

    ConfereComReferencia(kListaVacinas, "lista_vacinas.txt");
    // The same address again after another one is collected again.
    ASSERT_EQ(Iniciados().size(), 2U);
    // Notepad comes first, then the mail client, started minimized with focus.
    EXPECT_EQ(Iniciados()[0], Abre(Notepad(), kListaVacinas));
    // The addresses go in cc, each one twice here, and bcc stays empty.
    EXPECT_EQ(Iniciados()[1],
              (shell::Command{ClienteDeEmail(),
                              {"/mailurl:mailto:?cc=ana@exemplo.com.br,bruno@exemplo.com,ana@exemplo.com.br,"
                               "bruno@exemplo.com&bcc=&subject=Aviso%20de%20vencimentos%20de%20vacinas&body=Aviso%"
                               "20enviado%20aos%20clientes%20propriet%C3%A1rios%20de%20animais%20com%20vencimentos%"
                               "20de%20vacinas%20entre%20" +
                               FimDoCorpo()},
                              shell::WindowStyle::MinimizedFocus}));
}

// Blanks, & and = inside an address are percent-encoded, so a crafted address cannot open a new
// subject or other field; @ and the comma separator are kept.
TEST_F(DueListsTest, AnAddressWithBlanksOrAmpersandsCannotSpillIntoOtherFields) {
    const std::string mailto = reports::MailtoDoAviso({"a b&subject=x@y.com", "ok@z.com"}, Dia("01/03/2024"),
                                                      Dia("31/03/2024"), reports::AvisoDeVacinas())
                                   .Str();
    EXPECT_TRUE(mailto.starts_with("mailto:?cc=a%20b%26subject%3Dx@y.com,ok@z.com&bcc=&subject=")) << mailto;
}

// Answering No to the question starts Notepad alone.
TEST_F(DueListsTest, AnsweringNoOrHavingNoAddressStartsOnlyNotepad) {
    Dono("ANA", {{"RESP", "ana@exemplo.com"}});
    Dono("BIA", {{"RESP", "   a@b  "}});
    Animal("ANA", "REX", {{"DATAPROXVA", "10/03/2024"}});

    EsperaPergunta(ui::vbNo);
    reports::ImprimeVacinas(Dia("01/03/2024"), Dia("31/03/2024"));
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(Notepad(), kListaVacinas)}));

    // "a@b" trimmed is too short to be an address: no question at all.
    launcher.Clear();
    // Leaves BIA's animal as the only one due, so the only address left is her blank-padded one.
    Executa("DELETE FROM ANIMAIS");
    Animal("BIA", "MEL", {{"DATAPROXVA", "10/03/2024"}});
    reports::ImprimeVacinas(Dia("01/03/2024"), Dia("31/03/2024"));
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(Notepad(), kListaVacinas)}));
}

// ANA has an address, but nothing is listed, so no question is queued.
TEST_F(DueListsTest, AnEmptyPeriodGivesTheHeadsAlone) {
    Dono("ANA", {{"RESP", "ana@exemplo.com"}});
    Animal("ANA", "REX", {{"DATAPROXVA", "10/03/2024"}});

    // A first day after the last day finds nothing.
    reports::ImprimeVacinas(Dia("31/03/2024"), Dia("01/03/2024"));

    // The nine lines are the title with both dates, blank lines, and the "Vacinas 1" and "Vacinas
    // 2" heads, each followed by its empty section.
    EXPECT_EQ(Linhas(kListaVacinas),
              (std::vector<std::string>{"LISTA DE ANIMAIS A SEREM VACINADOS NO PERÍODO DE 31/03/2024 ATÉ 01/03/2024",
                                        "", "", "", "Vacinas 1", "", "", "Vacinas 2", ""}));
}

// One letter per owner with a live animal due in either slot.
TEST_F(DueListsTest, LettersGoOncePerOwnerWithAnAnimalDue) {
    Dono("ANA", {{"ENDERECO", "Rua A"}});
    Dono("BIA", {{"ENDERECO", "Rua B"}});
    Dono("CAIO", {{"ENDERECO", "Rua C"}});
    // Due in both slots, and a second animal due: one letter.
    Animal("ANA", "REX", {{"PROXVACINA", "V10"}, {"DATAPROXVA", "10/03/2024"}, {"DATAPROXVA2", "11/03/2024"}});
    Animal("ANA", "MEL", {{"PROXVACINA", "V8"}, {"DATAPROXVA", "12/03/2024"}});
    // The next owner, right after, is examined like any other.
    Animal("BIA", "TOBY", {{"PROXVACINA2", "GRIPE"}, {"DATAPROXVA2", "31/03/2024"}});
    Animal("CAIO", "NINA", {{"PROXVACINA", "V10"}, {"DATAPROXVA", "10/03/2024"}, {"OBITO", true}});

    reports::ImprimeCartasEnvelopes(Dia("01/03/2024"), Dia("31/03/2024"), true);

    const std::vector<std::string> linhas = Linhas(kAvisoVacina);
    ASSERT_FALSE(linhas.empty());
    // The document begins with the shared RTF opening and ends with the closing brace line.
    EXPECT_EQ(linhas.front(), common::AberturaRtf());
    EXPECT_EQ(linhas.back(), " }");
    std::vector<std::string> donos;
    // Finds each letter by the exact RTF line that prints the owner's name, so a change to that
    // line's markup breaks this count.
    for (const std::string& linha : linhas) {
        for (const std::string nome : {"ANA", "BIA", "CAIO"}) {
            if (linha == "\\par\\par\\fs16 " + nome + "\\par\\par\\par\\b\\par") donos.push_back(nome);
        }
    }
    EXPECT_EQ(donos, (std::vector<std::string>{"ANA", "BIA"}));
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(WordPad(), kAvisoVacina)}));
}

// ANA has two animals due and gets one envelope; BIA is due in slot 2 only. The braces in ANA's
// street are RTF control characters, so the reference file fixes how they are written.
TEST_F(DueListsTest, EnvelopesCarryEachOwnersAddress) {
    Dono("ANA D'ÁVILA", {{"ENDERECO", "Rua {A}, 1"},
                         {"BAIRRO", "Centro"},
                         {"CIDADE", "Campinas"},
                         {"ESTADO", "SP"},
                         {"CEP", "13000-000"}});
    Dono("BIA", {{"ENDERECO", "Rua B, 2"}});
    Animal("ANA D'ÁVILA", "REX", {{"DATAPROXVA", "10/03/2024"}});
    Animal("ANA D'ÁVILA", "MEL", {{"DATAPROXVA", "11/03/2024"}});
    Animal("BIA", "TOBY", {{"DATAPROXVA2", "01/03/2024"}});

    reports::ImprimeCartasEnvelopes(Dia("01/03/2024"), Dia("31/03/2024"), false);

    ConfereComReferencia(kEnvelopes, "envelopes_vacinas.rtf");
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(WordPad(), kEnvelopes)}));
}

// With no owner due, the document still holds the opening and the closing line, each ending in
// CRLF.
TEST_F(DueListsTest, NoOwnerDueGivesAnEmptyDocument) {
    reports::ImprimeCartasEnvelopes(Dia("01/03/2024"), Dia("31/03/2024"), false);
    EXPECT_EQ(Bytes(kEnvelopes), common::AberturaRtf() + "\r\n }\r\n");
}

// Even with the output folder removed, WordPad is still started on the letters path.
TEST_F(DueListsTest, WithoutTheOutputFolderTheEditorIsStillStarted) {
    fs::RmDir("C:\\Impressos");
    Dono("ANA");
    Animal("ANA", "REX", {{"DATAPROXVA", "10/03/2024"}});
    reports::ImprimeCartasEnvelopes(Dia("01/03/2024"), Dia("31/03/2024"), true);
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(WordPad(), kAvisoVacina)}));
}

// REX and an unnamed animal mark the first and last days. TOBY and LUA fall just outside the
// period, and MEL is dead. BIA's "sem arroba" has no @, so only ANA's address reaches cc.
TEST_F(DueListsTest, GroomingDueListAndItsNotice) {
    Dono("ANA", {{"FONE", "3251-0001"}, {"RESP", "ana@exemplo.com"}});
    Dono("BIA", {{"FONE", "3251-0002"}, {"RESP", "sem arroba"}});
    Animal("ANA", "REX", {{"DTPROXTOSA", "01/03/2024"}});
    Animal("ANA", "", {{"DTPROXTOSA", "31/03/2024"}});
    Animal("ANA", "TOBY", {{"DTPROXTOSA", "01/04/2024"}});
    Animal("BIA", "MEL", {{"DTPROXTOSA", "15/03/2024"}, {"OBITO", true}});
    Animal("BIA", "LUA", {{"DTPROXTOSA", "29/02/2024"}});
    Animal("BIA", "NINA", {{"DTPROXTOSA", "20/03/2024"}});
    Insere("ANIMAIS", {{"NOMECOMPLETO", "BIA"}, {"DTPROXTOSA", "21/03/2024"}});

    EsperaPergunta(ui::vbYes);
    reports::ImprimeTosa(Dia("01/03/2024"), Dia("31/03/2024"));

    ConfereComReferencia(kListaTosa, "lista_tosa.txt");
    ASSERT_EQ(Iniciados().size(), 2U);
    EXPECT_EQ(Iniciados()[0], Abre(Notepad(), kListaTosa));
    EXPECT_EQ(Iniciados()[1].arguments.at(0),
              "/mailurl:mailto:?cc=ana@exemplo.com&bcc=&subject=Aviso%20de%20banho%20e%20tosa&body=Aviso%20enviado%"
              "20aos%20clientes%20propriet%C3%A1rios%20de%20animais%20com%20banho%20e%20tosa%20previstos%20entre%20" +
                  FimDoCorpo());
}

// The lists read only the animals that can be due; every way of writing a day in the period
// still lists its animal, in months the period spans in part or in whole.
TEST_F(DueListsTest, EveryFormOfADayInThePeriodIsListed) {
    Dono("ANA");
    // The period runs from 28/02 to 02/04/2024. A2 and A4 sit on its edges, and A3 and A5 a day
    // outside. A7 and B2 have an unpadded or blank-led day, and A8 can only be read month-first.
    // A9 is ISO, B1 has a month name, B3 a two-digit year and B8 the leap day. B6 and B9 are not
    // real dates. B7 read month-first falls in December, outside the period.
    const std::pair<const char*, const char*> datas[] = {
        {"A1", "15/03/2024"}, {"A2", "28/02/2024"}, {"A3", "27/02/2024"}, {"A4", "02/04/2024"}, {"A5", "03/04/2024"},
        {"A6", "15/05/2024"}, {"A7", "1/3/2024"},   {"A8", "03/15/2024"}, {"A9", "2024-03-15"}, {"B1", "15/mar/24"},
        {"B2", " 5/3/2024"},  {"B3", "15/3/24"},    {"B4", ""},           {"B5", "11/11/1111"}, {"B6", "31/04/2024"},
        {"B7", "12/31/2024"}, {"B8", "29/02/2024"}, {"B9", "00/03/2024"}};
    // Each animal gets the same text in its grooming date and its second vaccine date, so both
    // lists must name the same animals.
    for (const auto& [nome, data] : datas) Animal("ANA", nome, {{"DTPROXTOSA", data}, {"DATAPROXVA2", data}});
    const std::vector<std::string> devidos = {"A1", "A2", "A4", "A7", "A8", "A9", "B1", "B2", "B3", "B8"};
    // Picks lines whose third character is a colon and keeps their first two characters, which
    // relies on every name here being exactly two characters.
    const auto listados = [](const std::string& lista) {
        std::vector<std::string> nomes;
        for (const std::string& linha : Linhas(lista))
            if (linha.size() > 3 && linha[2] == ':') nomes.push_back(linha.substr(0, 2));
        return nomes;
    };

    reports::ImprimeTosa(Dia("28/02/2024"), Dia("02/04/2024"));
    EXPECT_EQ(listados(kListaTosa), devidos);
    reports::ImprimeVacinas(Dia("28/02/2024"), Dia("02/04/2024"));
    EXPECT_EQ(listados(kListaVacinas), devidos);
}

// Only the empty-date animal exists, so the raw bytes are the title with accented letters as
// single bytes plus three empty CRLF lines. No question is asked although ANA has an address.
TEST_F(DueListsTest, GroomingWithNobodyDueGivesTheHeadAloneAndNoQuestion) {
    Dono("ANA", {{"RESP", "ana@exemplo.com"}});
    Animal("ANA", "REX", {{"DTPROXTOSA", "11/11/1111"}});
    reports::ImprimeTosa(Dia("01/03/2024"), Dia("31/03/2024"));
    EXPECT_EQ(Bytes(kListaTosa),
              "LISTA DE ANIMAIS A SEREM TOSADOS NO PER\xCD"
              "ODO DE 01/03/2024 AT\xC9 31/03/2024\r\n\r\n\r\n\r\n");
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(Notepad(), kListaTosa)}));
}

// Without the database, each list still holds its heads: four lines for grooming and nine for
// vaccines, the same as an empty period.
TEST_F(DueListsTest, WithoutTheDatabaseTheListsHoldTheirHeads) {
    common::Modulo().DiretorioBanco = "C:\\Outra\\";
    reports::ImprimeTosa(Dia("01/03/2024"), Dia("31/03/2024"));
    EXPECT_EQ(Linhas(kListaTosa).size(), 4U);
    reports::ImprimeVacinas(Dia("01/03/2024"), Dia("31/03/2024"));
    EXPECT_EQ(Linhas(kListaVacinas).size(), 9U);
}

}  // namespace
