/*
 * Tests that the counter window's document menus write rich-text files into the print folder
 * carrying the selected customer's data with rich-text special characters escaped, and that each
 * document is handed to a program through the launcher. The fixture creates the print folder and
 * an empty editor file, fills the clinic data and inserts one customer in debt. Each test opens
 * the window on that customer through Abre, chooses menus, and reads the written files back with
 * Arquivo. The recording launcher, installed for the fixture's lifetime through ScopedLauncher,
 * records the programs started so the tests can count them.
 */
#include "petshop/counter_window.h"
#include "petshop_fixture.h"

#include "common/documents/rtf_services.h"
#include "platform/fs/files.h"
#include "platform/fs/textfile.h"
#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetext.h"

#include <filesystem>

namespace {

using petshop::ClientesPetShop;

class CounterDocumentsTest : public PetShopTest {
protected:
    // The editor setting names a file that the constructor creates empty, so the editor path
    // points at a file that exists. The braces in the veterinarian's name and the backslash and
    // braces in the debt note let the expected texts check rich-text escaping.
    CounterDocumentsTest() {
        fs::MkDir("C:\\Impressos");
        fs::TextFile("C:\\EDITOR.EXE", fs::TextFile::Mode::Output).Close();
        common::DadosPessoais& modulo = common::Modulo();
        modulo.DadosClinica.EditorTexto = "C:\\EDITOR.EXE";
        modulo.DadosClinica.CidadeClinica = "Campinas";
        modulo.DadosClinica.NomeVeterinario1 = "Dr. {Rui}";
        modulo.DadosClinica.CpfVeterinario1 = "123";
        modulo.DadosClinica.CgcClinica = "11.222.333/0001-44";
        // The value uses a decimal comma, so "1234,5" is expected to come out as "R$ 1.234,50" in
        // the letter and the sheet.
        Insere("INSERT INTO CLIENTES (NOMECOMPLETO, VALORDIVID, DATADIVIDA, OBSDIVIDA, DIVIDA) VALUES (?, ?, ?, ?, ?)",
               {"ANA D'ÁVILA", "1234,5", "11/11/1111", "Compra de RAÇÃO e \\ AREIA {grossa}", true});
    }

    // Moves the customer recordset onto the inserted row, so every document menu works on that
    // customer.
    ClientesPetShop& Abre() {
        ClientesPetShop& janela = ui::App().Window<ClientesPetShop>();
        janela.Show();
        janela.Data1.Recordset().FindFirst("NOMECOMPLETO = ?", {"ANA D'ÁVILA"});
        return janela;
    }

    // Reads back a whole file from the print folder, where every document menu writes.
    static std::string Arquivo(const std::string& nome) {
        fs::TextFile arquivo("C:\\Impressos\\" + nome, fs::TextFile::Mode::Input);
        return arquivo.ReadToEnd();
    }

    // Declared before scopedLauncher, so it is constructed first and destroyed last: the scope
    // never refers to a launcher that is gone.
    shell::RecordingLauncher launcher;
    shell::ScopedLauncher scopedLauncher{launcher};
};

TEST_F(CounterDocumentsTest, LetterNoticeSheetAndLabelCarryTheCustomerEscaped) {
    ClientesPetShop& janela = Abre();
    janela.MenuCartaCobranca.Choose();
    const std::string carta = Arquivo("CartaCobranca.rtf");
    // The name typed in capitals is expected in the letter with only each word's first letter
    // capitalized.
    EXPECT_NE(carta.find("\\pard\\par\\fs24  Proprietário: Ana D'ávila\r\n"), std::string::npos);
    EXPECT_NE(carta.find("\\pard\\par Referente: ra de ração e \\\\ areia \\{grossa\\}\r\n"), std::string::npos);
    EXPECT_NE(carta.find("\\pard\\par Valor: R$ 1.234,50\r\n"), std::string::npos);
    // Braces in the veterinarian's name must come out escaped as \{ and \}.
    EXPECT_NE(carta.find("\\qc Dr. \\{Rui\\}\\par"), std::string::npos);

    janela.MenuHonorarios.Choose();
    EXPECT_NE(Arquivo("AvisoHonorarios.rtf").find("\\pard\\par\\qj Data: 11/11/1111 \\par"), std::string::npos);
    janela.MenuFicha.Choose();
    EXPECT_NE(Arquivo("ficha.rtf").find("\\pard Devedor: Sim (  /  /   - Valor R$: 1.234,50)\\par"), std::string::npos);
    janela.MenuEnderecamento.Choose();
    // rfind with position 0 returning 0 means the file starts with the given text.
    EXPECT_EQ(
        Arquivo("Enderecamento.rtf")
            .rfind(common::AberturaRtf() + "\\par \r\n\\pard\\par\r\n\\pard\\par\r\n\\pard\\par ANA D'ÁVILA\r\n", 0),
        0U);
    // One launch for each of the four documents chosen above.
    EXPECT_EQ(launcher.Started().size(), 4U);
}

// The first prompt's default is the customer's debt; answering "0" stops the note at once.
TEST_F(CounterDocumentsTest, NoteAndReceiptAskTheirValuesAndStopOnZeroOrABadDate) {
    ClientesPetShop& janela = Abre();
    dialogs.ExpectInput("Confirme o valor: R$ ", "0").WithTitle("Nota Promissória").WithDefault("1234,5");
    janela.MenuNota.Choose();
    dialogs.ExpectInput("Confirme o valor: R$ ", "100");
    // 31/02/2025 names a day February does not have, so the note stops on the date check and no
    // file is written.
    dialogs.ExpectInput("Data do vencimento: (dd/mm/aaaa)", "31/02/2025");
    dialogs.ExpectMessage("Formato incorreto da data de vencimento");
    janela.MenuNota.Choose();
    EXPECT_FALSE(fs::FileExists("C:\\Impressos\\NotaPromissoria.rtf"));

    dialogs.ExpectInput("Confirme o valor: R$ ", "100");
    dialogs.ExpectInput("Data do vencimento: (dd/mm/aaaa)", "10/01/2030");
    janela.MenuNota.Choose();
    const std::string nota = Arquivo("NotaPromissoria.rtf");
    EXPECT_NE(
        nota.find("Em 10 de janeiro de 2030 pagarei por esta única via de NOTA PROMISSÓRIA a Dr. \\{Rui\\} CPF 123"),
        std::string::npos);

    // The receipt asks three values in turn: the amount, where it comes from, and the date.
    dialogs.ExpectInput("Valor: R$ ", "50").WithTitle("Recibo").WithDefault("");
    dialogs.ExpectInput("Proveniente de: ", std::nullopt).WithDefault("Artigos do Pet Shop");
    dialogs.ExpectInput("Confirme a data: ", vb::ShortDate(vb::Today()));
    janela.MenuRecibo.Choose();
    const std::string recibo = Arquivo("Recibo.rtf");
    EXPECT_NE(recibo.find("\\pard\\qr\\ VALOR:  R$ 50,00\\par"), std::string::npos);
    EXPECT_NE(recibo.find("\\pard\\qc\\ CGC:11.222.333/0001-44\\par"), std::string::npos);
    // Only the valid note and the receipt were launched; the zero amount and the bad date launched
    // nothing.
    EXPECT_EQ(launcher.Started().size(), 2U);
}

// An empty file stands at the mail program's expected path under PROGRAMFILES, so the e-mail menu
// can find it.
TEST_F(CounterDocumentsTest, TheEmailAddressReachesTheMailProgramEncoded) {
    const std::string programa = shell::Environ("PROGRAMFILES") + "\\Outlook Express\\MSIMN.EXE";
    fs::MkDir(shell::Environ("PROGRAMFILES"));
    fs::MkDir(shell::Environ("PROGRAMFILES") + "\\Outlook Express");
    fs::TextFile(programa, fs::TextFile::Mode::Output).Close();
    ClientesPetShop& janela = Abre();
    // The space in the address must reach the program percent-encoded as %20 inside the mailto
    // argument.
    janela.txtResponsavel.SetText("ana silva@x.com");
    janela.MenuEmailGeral.Choose();
    // ASSERT stops the test before front() would be called on an empty list.
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started().front().program, programa);
    EXPECT_EQ(launcher.Started().front().arguments, std::vector<std::string>{"/mailurl:mailto:ana%20silva@x.com"});
}

}  // namespace
