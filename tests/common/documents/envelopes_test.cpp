/*
 * Tests the envelope recipient and sender blocks and the vaccine-due notice, which are written as
 * RTF text and read back for comparison. The fixture creates the main database in the database
 * folder, points the module state at that folder and fills in the clinic data. The helpers add
 * rows straight into the database file, run a procedure into one output file, and return that file
 * decoded from CP1252. Tests compare the whole text against expected lines or against golden
 * files. Tests that point the module at another folder afterwards see an unreachable database, so
 * they must add their rows before the switch.
 */
#include <gtest/gtest.h>

#include "common/documents/envelopes.h"
#include "common/module_state.h"
#include "documents_fixture.h"
#include "platform/db/database.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"
#include "platform/shell/standins.h"
#include "platform/vb/codec.h"
#include "schema/create.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using common::Modulo;
using Campos = std::vector<std::pair<std::string, vb::Variant>>;

// Every Documento call writes this one path, and each result is read back before the next call
// writes it again.
constexpr std::string_view kDocumento = "C:\\Impressos\\envelope.rtf";

// Puts a CRLF after every line, the last one included, so {"a","b"} gives "a\r\nb\r\n" and an
// empty list gives an empty string.
std::string Linhas(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& linha : linhas) texto += linha + "\r\n";
    return texto;
}

// The main database in the database folder, with the rows each test adds.
class EnvelopesTest : public DocumentsTest {
protected:
    EnvelopesTest() {
        // The folder must exist before the database file can be created in it.
        fs::MkDir("C:\\Dados");
        // Keeps the trailing backslash, the same form the tests use when they point the module at
        // an unreachable folder.
        Modulo().DiretorioBanco = "C:\\Dados\\";
        schema::CreateMainDatabase("C:\\Dados\\QUORVAL.MDB");
        PreencheClinica();
    }

    // Opens the database at its fixed path rather than through DiretorioBanco, so rows still go
    // into C:\Dados after a test moves the folder; fields left out of `campos` keep the table's
    // defaults.
    static void Adiciona(std::string_view tabela, const Campos& campos) {
        db::Database banco = db::Database::Open(fs::HostPath("C:\\Dados\\QUORVAL.MDB").string());
        db::Recordset linhas = banco.OpenRecordset(tabela);
        linhas.AddNew();
        for (const auto& [campo, valor] : campos) linhas.SetValue(campo, valor);
        linhas.Update();
    }

    // One CLIENTES row holding the full name and the five address fields the envelope prints.
    static void Cliente(const std::string& nome, const std::string& endereco, const std::string& bairro,
                        const std::string& cidade, const std::string& estado, const std::string& cep) {
        Adiciona("CLIENTES", {{"NOMECOMPLETO", nome},
                              {"ENDERECO", endereco},
                              {"BAIRRO", bairro},
                              {"CIDADE", cidade},
                              {"ESTADO", estado},
                              {"CEP", cep}});
    }

    // The file is closed before its bytes are read so the output is complete; decoding from CP1252
    // lets accented names compare with the UTF-8 literals in the tests.
    static std::string Documento(const std::function<void(fs::TextFile&)>& escreve) {
        fs::TextFile arquivo(kDocumento, fs::TextFile::Mode::Output);
        escreve(arquivo);
        arquivo.Close();
        return vb::DecodeCp1252(Bytes(kDocumento));
    }

    // The envelope of `nome`, and the name as the procedure left it.
    static std::pair<std::string, std::string> Envelope(std::string nome) {
        // `nome` is captured by reference, so any change ImprimeEnvelope makes to it is what the
        // pair returns.
        const std::string documento = Documento([&](fs::TextFile& arquivo) { common::ImprimeEnvelope(nome, arquivo); });
        return {documento, nome};
    }

    static std::string Aviso(const std::string& dono) {
        // The notice is written without an enclosing "{\rtf1 … }", unlike the golden-file test.
        return Documento([&](fs::TextFile& arquivo) { common::ImprimeAvisoVencimentos(dono, arquivo); });
    }

    // The notice's animal rows.
    static std::vector<std::string> LinhasDeVacina(const std::string& aviso) {
        std::vector<std::string> linhas;
        // Walks CRLF-terminated lines, moving `inicio` past the two separator characters; any text
        // after the last CRLF is not examined.
        for (std::size_t inicio = 0, fim; (fim = aviso.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2) {
            std::string linha = aviso.substr(inicio, fim - inicio);
            // Only lines opening with this prefix are animal rows; the header and frame lines
            // start differently.
            if (linha.starts_with("\\ulnone\\b0\\par ")) linhas.push_back(std::move(linha));
        }
        return linhas;
    }

    static std::string LinhaDeVacina(const std::string& animal, const std::string& dataAplicada,
                                     const std::string& aplicada, const std::string& dataProxima,
                                     const std::string& proxima) {
        // Five tab-separated columns: animal, date applied, vaccine applied, next date, next
        // vaccine. The callers pass them already padded, 10 characters for the name and dates and
        // 17 for the vaccines.
        return "\\ulnone\\b0\\par " + animal + "\\tab " + dataAplicada + "\\tab " + aplicada + "\\tab " + dataProxima +
               "\\tab " + proxima + "\\ul\\b\\par";
    }
};

std::vector<std::string> EnvelopeEmBranco(const std::string& nome) {
    // The block printed when no address is found: five paragraph breaks, the name, blank street,
    // neighbourhood and CEP lines, "-" standing between an empty city and state, then a page
    // break.
    return {"\\par\\par\\par\\par\\par", nome + " \\par ", " \\par ", " \\par ", "- \\par ", " \\par ", "\\page "};
}

TEST_F(EnvelopesTest, RecipientBlockTakesTheStoredNameAndAddress) {
    // Two owners share the "MARIA D" prefix, so a loose match could pick the wrong one.
    Cliente("MARIA D'ÁVILA", "Rua {Sete}, 7", "Centro", "Campinas", "SP", "13.010-000");
    Cliente("MARIA DE SOUZA", "Av. Brasil, 2", "Guanabara", "Campinas", "SP", "13.020-000");
    // Looked up in lower case, the name comes back in its stored upper case; the braces in the
    // stored street come out escaped as \{ and \} for RTF.
    const auto [documento, nome] = Envelope("maria d'ávila");
    EXPECT_EQ(nome, "MARIA D'ÁVILA");
    EXPECT_EQ(documento, Linhas({"\\par\\par\\par\\par\\par", "MARIA D'ÁVILA \\par ", "Rua \\{Sete\\}, 7 \\par ",
                                 "Centro \\par ", "Campinas-SP \\par ", "13.010-000 \\par ", "\\page "}));
}

TEST_F(EnvelopesTest, UnknownNameNeverTakesAnotherOwnersAddress) {
    Cliente("MARIA DE SOUZA", "Av. Brasil, 2", "Guanabara", "Campinas", "SP", "13.020-000");
    // A plain unknown name, one holding an apostrophe, and one shaped to close a quoted literal
    // and add an always-true condition; each must give the blank block and leave the name as
    // passed.
    for (const std::string desconhecido : {"JOSÉ NINGUÉM", "O'NEIL", "MARIA DE SOUZA' OR ''='"}) {
        const auto [documento, nome] = Envelope(desconhecido);
        EXPECT_EQ(nome, desconhecido);
        EXPECT_EQ(documento, Linhas(EnvelopeEmBranco(desconhecido))) << desconhecido;
    }
}

TEST_F(EnvelopesTest, OwnerWithoutAddressGivesEmptyLines) {
    // Only the name is stored, so the null address fields must print like an unknown owner.
    Adiciona("CLIENTES", {{"NOMECOMPLETO", "SEM ENDERECO"}});
    EXPECT_EQ(Envelope("SEM ENDERECO").first, Linhas(EnvelopeEmBranco("SEM ENDERECO")));
}

TEST_F(EnvelopesTest, UnreachableDatabaseStillWritesTheBlock) {
    // No database exists in this folder: the block is still written, with the name as passed and
    // no address.
    Modulo().DiretorioBanco = "C:\\Outra\\";
    const auto [documento, nome] = Envelope("MARIA D'ÁVILA");
    EXPECT_EQ(nome, "MARIA D'ÁVILA");
    EXPECT_EQ(documento, Linhas(EnvelopeEmBranco("MARIA D'ÁVILA")));
}

TEST_F(EnvelopesTest, FirstVeterinarianAsHeldGivesTheSenderBlock) {
    // The sender block opens with a trailing blank after its breaks, which the recipient block
    // does not have, then "Remetente:", the name without its title and the clinic's address.
    const std::vector<std::string> remetente = {
        "\\par\\par\\par\\par\\par ", "Remetente: \\par ", "Ana Luísa Prado \\par ",
        "Rua das Flores, 120 \\par ", "Cambuí \\par ",     "Campinas-SP \\par ",
        "13.025-000 \\par ",
    };
    // The name exactly as held in the clinic data, title included, is what selects the sender
    // block.
    const std::string comoGuardado = Modulo().DadosClinica.NomeVeterinario1.Value();
    const auto [documento, nome] = Envelope(comoGuardado);
    EXPECT_EQ(documento, Linhas(remetente));
    EXPECT_EQ(nome, comoGuardado);
    // Trimmed, it is just another name to look up.
    EXPECT_EQ(Envelope("Dra. Ana Luísa Prado").first, Linhas(EnvelopeEmBranco("Dra. Ana Luísa Prado")));
}

TEST_F(EnvelopesTest, SenderEnvelopeDocumentOpensInTheEditor) {
    shell::InstallStandIns();
    shell::RecordingLauncher launcher;
    const shell::ScopedLauncher scope(launcher);
    common::ImprimeRemetente();
    // The written document must match the golden reference byte for byte.
    ExpectGolden("C:\\Impressos\\Envelopes.rtf", "envelopes.rtf");
    // The expected command is the editor under PROGRAMFILES, given the document path and opened
    // with normal focus.
    const shell::Command wordpad{shell::Environ("PROGRAMFILES") + "\\Acessórios\\WORDPAD.EXE",
                                 {"C:\\Impressos\\Envelopes.rtf"},
                                 shell::WindowStyle::NormalFocus};
    EXPECT_EQ(launcher.Started(), std::vector{wordpad});

    // Without the documents folder nothing is written, and the editor is still asked.
    fs::Kill("C:\\Impressos\\Envelopes.rtf");
    // The file must go before its folder can be removed.
    fs::RmDir("C:\\Impressos");
    common::ImprimeRemetente();
    EXPECT_FALSE(fs::FileExists("C:\\Impressos\\Envelopes.rtf"));
    // The command list grows to two identical entries, so the editor is asked again even though
    // nothing was written.
    EXPECT_EQ(launcher.Started(), (std::vector{wordpad, wordpad}));
}

TEST_F(EnvelopesTest, RetiraTituloDropsOnlyTheTitle) {
    // "Dr." and "Dra." come off in any case, with or without a following blank, and "Dra" comes
    // off before a blank. "Dr" without a period and words that only begin with those letters are
    // kept. A title alone stays unless a blank follows it, as in "DR. ", which gives "".
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"DR. JOSÉ SILVA", "JOSÉ SILVA"},
        {"Dra. Ana Prado", "Ana Prado"},
        {"dr. josé", "josé"},
        {"Dra Ana Prado", "Ana Prado"},
        {"Dr.José", "José"},
        {"Drauzio Lima", "Drauzio Lima"},
        {"Dr José", "Dr José"},
        {"Ana Prado", "Ana Prado"},
        {"DR.", "DR."},
        {"DR. ", ""},
        {"DRA.", "DRA."},
        {"", ""},
    };
    for (const auto& [nome, esperado] : casos) EXPECT_EQ(common::RetiraTitulo(nome), esperado) << nome;
}

// Four animals of one owner between neighbours in name order, in both vaccine slots.
TEST_F(EnvelopesTest, VaccineNoticeMatchesReference) {
    // This neighbour's name sorts before the owner's and "MARIA DE SOUZA" sorts after it, so rows
    // leaking from either side would show in the golden file.
    Adiciona("ANIMAIS", {{"NOMECOMPLETO", "MARIA D'ALMEIDA"},
                         {"NOMEANIMAL", "Vizinho"},
                         {"PROXVACINA", "V10"},
                         {"PROXVACINA2", "V10"}});
    Adiciona("ANIMAIS", {{"NOMECOMPLETO", "MARIA D'ÁVILA"},
                         {"NOMEANIMAL", "Rex"},
                         {"ULTIMAVACI", "V10"},
                         {"DATAULTVAC", "10/01/2008"},
                         {"PROXVACINA", "V10 REFORÇO"},
                         {"DATAPROXVA", "10/01/2009"},
                         {"ULTIMAVACI2", "ANTI-RÁBICA"},
                         {"DATAULTVAC2", "11/11/1111"},
                         {"PROXVACINA2", "ANTI-RÁBICA"},
                         {"DATAPROXVA2", "15/03/2009"}});
    // A dead animal (OBITO true) that has a pending vaccine.
    Adiciona("ANIMAIS", {{"NOMECOMPLETO", "MARIA D'ÁVILA"},
                         {"NOMEANIMAL", "Mimi"},
                         {"OBITO", true},
                         {"PROXVACINA", "V4"},
                         {"DATAPROXVA", "01/02/2009"}});
    // The first slot has a date but an empty vaccine name, and the second slot has a name but no
    // date.
    Adiciona("ANIMAIS", {{"NOMECOMPLETO", "MARIA D'ÁVILA"},
                         {"NOMEANIMAL", "Tom"},
                         {"PROXVACINA", ""},
                         {"DATAPROXVA", "01/02/2009"},
                         {"PROXVACINA2", "GIARDIA"}});
    // Braces in the animal name test RTF escaping in the rows.
    Adiciona("ANIMAIS", {{"NOMECOMPLETO", "MARIA D'ÁVILA"},
                         {"NOMEANIMAL", "Nina{2}"},
                         {"PROXVACINA", "V8"},
                         {"DATAPROXVA", "11/11/1111"}});
    Adiciona(
        "ANIMAIS",
        {{"NOMECOMPLETO", "MARIA DE SOUZA"}, {"NOMEANIMAL", "Bolt"}, {"PROXVACINA", "V10"}, {"PROXVACINA2", "V10"}});
    // Written to its own path and wrapped in "{\rtf1" and "}" so the golden file is a complete RTF
    // document.
    fs::TextFile arquivo("C:\\Impressos\\AvisoVacina.rtf", fs::TextFile::Mode::Output);
    arquivo.PrintLine("{\\rtf1");
    common::ImprimeAvisoVencimentos("MARIA D'ÁVILA", arquivo);
    arquivo.PrintLine("}");
    arquivo.Close();
    ExpectGolden("C:\\Impressos\\AvisoVacina.rtf", "aviso_vencimento.rtf");
}

TEST_F(EnvelopesTest, NoticeListsTheRowsOfANameWithPatternCharacters) {
    // '#', '[' and ']' are pattern characters in a Like comparison; the stored name must still
    // match itself literally.
    Adiciona("ANIMAIS", {{"NOMECOMPLETO", "CANIL #1 [SUL]"},
                         {"NOMEANIMAL", "Thor"},
                         {"PROXVACINA", "V10"},
                         {"DATAPROXVA", "01/03/2009"},
                         {"PROXVACINA2", "GRIPE"},
                         {"DATAPROXVA2", "02/03/2009"}});
    // Each filled slot gives its own row. With no applied vaccine, the date column is 10 blanks
    // and the vaccine column 17; the name is padded to 10.
    EXPECT_EQ(LinhasDeVacina(Aviso("CANIL #1 [SUL]")),
              (std::vector{
                  LinhaDeVacina("Thor      ", "          ", std::string(17, ' '), "01/03/2009", "V10              "),
                  LinhaDeVacina("Thor      ", "          ", std::string(17, ' '), "02/03/2009", "GRIPE            ")}));
}

TEST_F(EnvelopesTest, NoticeWithoutAMatchingOwnerHasNoRows) {
    // Only the first slot is filled, so the correct owner gives one row.
    Adiciona("ANIMAIS", {{"NOMECOMPLETO", "MARIA D'ÁVILA"}, {"NOMEANIMAL", "Rex"}, {"PROXVACINA", "V10"}});
    // Not there at all, or with a blank that the stored name does not have.
    for (const std::string dono : {"JOSÉ NINGUÉM", "MARIA D'ÁVILA ", " MARIA D'ÁVILA"}) {
        const std::string aviso = Aviso(dono);
        EXPECT_TRUE(LinhasDeVacina(aviso).empty()) << dono;
        // Even with no rows, the header and the closing page break are written.
        EXPECT_NE(aviso.find("\\ul ANIMAL\\tab\\tab DATA"), std::string::npos);
        EXPECT_TRUE(aviso.ends_with("\\page \r\n"));
    }
    // The exact name, with no added blank, finds the single row: the owner is compared without
    // trimming.
    EXPECT_EQ(LinhasDeVacina(Aviso("MARIA D'ÁVILA")).size(), 1U);
}

TEST_F(EnvelopesTest, NoticeWithTheDatabaseUnreachableKeepsItsFrame) {
    Adiciona("ANIMAIS", {{"NOMECOMPLETO", "MARIA D'ÁVILA"}, {"NOMEANIMAL", "Rex"}, {"PROXVACINA", "V10"}});
    // Taken before the folder switch, while the row is still reachable.
    const std::string comBanco = Aviso("MARIA D'ÁVILA");
    Modulo().DiretorioBanco = "C:\\Outra\\";
    const std::string semBanco = Aviso("MARIA D'ÁVILA");
    // Uses at(0), so the test throws rather than reading past the end if the reachable notice has
    // no row.
    const std::string linha = LinhasDeVacina(comBanco).at(0) + "\r\n";
    std::string esperado = comBanco;
    // Removing the first copy of the row line from the reachable notice must give the unreachable
    // one exactly, so only the rows depend on the database.
    esperado.erase(esperado.find(linha), linha.size());
    EXPECT_EQ(semBanco, esperado);
}

}  // namespace
