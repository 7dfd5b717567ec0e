/*
 * Tests the owner lists: debtors, e-mail addresses and diagnoses. Each test puts CLIENTES or
 * ANIMAIS rows in a fresh copy of the main database through the fixture, then runs one `reports`
 * print function. It then compares the document written under C:\Impressos with a golden reference
 * or with expected lines, and checks which editor the launcher recorded as started. Dialogs are
 * scripted beforehand, and the fixture fails the test if an expected box was never shown.
 */
#include "reports/owner_lists.h"
#include "reports_fixture.h"

#include "common/documents/rtf_services.h"
#include "platform/ui/dialogs.h"

namespace {

// Paths in the program's own drive-letter form; the fixture's Bytes and Linhas reach the file on
// the host through fs::HostPath.
constexpr const char* kDevedores = "C:\\Impressos\\ListaDevedores.rtf";
constexpr const char* kEmails = "C:\\Impressos\\ListaEmail.rtf";
constexpr const char* kDiagnosticos = "C:\\Impressos\\Diagnosticos.txt";

class OwnerListsTest : public ReportsTest {
protected:
    // Queues the one input box ImprimeDiagnosticos must show; an empty optional answers it as a
    // cancelled box.
    void EsperaPesquisa(std::optional<std::string> resposta) {
        dialogs.ExpectInput("Digite o objeto da pesquisa: ", std::move(resposta)).WithTitle("DIAGNÓSTICOS");
    }

    std::vector<shell::Command> Iniciados() const { return launcher.Started(); }
};

// ANA and BIA owe and CAIO does not, so only the first two may appear; ANA's note carries braces
// and a backslash, which are RTF control characters, and the reference lista_devedores.rtf fixes
// how they come out.
TEST_F(OwnerListsTest, DebtorsWithAmountNoteAndSeparator) {
    Dono("ANA D'ÁVILA", {{"DIVIDA", true},
                         {"ULTALT", Dia("05/03/2024")},
                         {"FONE", "3251-0001"},
                         {"VALORDIVID", "12.345,67"},
                         {"CIDADE", "Campinas"},
                         {"ENDERECO", "Rua das Flores, 120"},
                         {"OBSDIVIDA", "Consulta {retorno} de\\março"}});
    Dono("BIA", {{"DIVIDA", true}, {"VALORDIVID", "150,00"}});
    Dono("CAIO", {{"DIVIDA", false}, {"VALORDIVID", "99,00"}});

    reports::ImprimeDevedores();

    ConfereComReferencia(kDevedores, "lista_devedores.rtf");
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(WordPad(), kDevedores)}));
}

// With no row at all, the document still holds the RTF header, the underlined bold title and two
// empty paragraphs before the closing brace.
TEST_F(OwnerListsTest, NoDebtorGivesTheFrameAlone) {
    reports::ImprimeDevedores();
    EXPECT_EQ(Linhas(kDevedores),
              (std::vector<std::string>{
                  "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier;}}",
                  "\\viewkind4\\uc1\\pard\\ul\\b\\f0\\fs20 LISTA DE CLIENTES DEVEDORES \\ulnone\\b0\\par",
                  "\\pard\\par\\par", "}"}));
}

// BIA's address has no at sign and is left out, while the bare "c@" is kept, so having an at sign
// is all the list asks of an address.
TEST_F(OwnerListsTest, EmailListTakesTheAddressesWithAnAt) {
    Dono("ANA", {{"RESP", "ana@exemplo.com"}});
    Dono("BIA", {{"RESP", "bia.exemplo.com"}});
    Dono("CAIO", {{"RESP", "c@"}});

    reports::ImprimeEmails();

    EXPECT_EQ(Linhas(kEmails),
              (std::vector<std::string>{common::AberturaRtf() + " ", "\\par LISTA DE E-MAILS \\par", "\\pard\\par\\par",
                                        "\\par ANA ana@exemplo.com \\par", "\\par CAIO c@ \\par", "}"}));
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(WordPad(), kEmails)}));
}

// With the database folder moved, opening the database throws, and the list file must not exist
// afterwards; the database is therefore reached before the document is created.
TEST_F(OwnerListsTest, EmailListWithoutTheDatabaseFailsBeforeTouchingTheFile) {
    common::Modulo().DiretorioBanco = "C:\\Outra\\";
    EXPECT_THROW(reports::ImprimeEmails(), std::exception);
    EXPECT_FALSE(fs::FileExists(kEmails));
}

// Upper-case CINOMOSE still matches, MEL's "Otite." does not, and the reference fixes how a
// two-line note, an unnamed dead animal and a long owner name are written.
TEST_F(OwnerListsTest, DiagnosesFindTheNotesWhateverTheLetterCase) {
    Animal("ANA", "REX", {{"CLINICA", "Suspeita de CINOMOSE.\r\nRetorno em 10 dias."}});
    Animal("ANA", "MEL", {{"CLINICA", "Otite."}});
    Animal("BIA", "", {{"CLINICA", "cinomose confirmada"}, {"OBITO", true}});
    Animal("MARIA APARECIDA DOS SANTOS OLIVEIRA", "TOBY", {{"CLINICA", "Vacina contra cinomose"}});

    EsperaPesquisa("cinomose");
    reports::ImprimeDiagnosticos();

    ConfereComReferencia(kDiagnosticos, "diagnosticos.txt");
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(Notepad(), kDiagnosticos)}));
}

// Each round first writes an old line into the file, so the empty result shows the file was
// emptied; the three-letter "oti" and a cancelled box both end there without starting Notepad.
TEST_F(OwnerListsTest, AShortOrCancelledAnswerLeavesTheFileEmptyAndUnopened) {
    Animal("ANA", "REX", {{"CLINICA", "Otite"}});
    for (const std::optional<std::string>& resposta :
         {std::optional<std::string>("oti"), std::optional<std::string>()}) {
        fs::TextFile antigo(kDiagnosticos, fs::TextFile::Mode::Output);
        antigo.PrintLine("lista anterior");
        antigo.Close();
        EsperaPesquisa(resposta);
        reports::ImprimeDiagnosticos();
        EXPECT_EQ(Bytes(kDiagnosticos), "");
    }
    EXPECT_TRUE(Iniciados().empty());
}

// Though REX's note holds the text, only the title with the answer, an empty line, a one-space
// line and another empty line are written, and Notepad is still started.
TEST_F(OwnerListsTest, AnAnswerTheDatabaseCannotTakeAsAPatternListsTheHeadOnly) {
    Animal("ANA", "REX", {{"CLINICA", "Otite [grave"}});
    EsperaPesquisa("[grave");
    reports::ImprimeDiagnosticos();
    EXPECT_EQ(Linhas(kDiagnosticos), (std::vector<std::string>{"ANIMAIS COM DIAGNOSTICO DE [grave", "", " ", ""}));
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(Notepad(), kDiagnosticos)}));
}

// Six lines is two more than the head-only list above, so the quote neither breaks the search nor
// stops REX's note from matching.
TEST_F(OwnerListsTest, AQuoteInTheAnswerIsSearchedLikeAnyOtherCharacter) {
    Animal("ANA", "REX", {{"CLINICA", "Dermatite d'água"}});
    EsperaPesquisa("d'água");
    reports::ImprimeDiagnosticos();
    EXPECT_EQ(Linhas(kDiagnosticos).size(), 6U);
}

}  // namespace
