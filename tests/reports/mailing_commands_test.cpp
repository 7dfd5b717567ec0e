/*
 * Exercises the one-click mailing commands: the business-card text, copying that text to the
 * clipboard and opening the user's card in WordPad, and neighbourhood and grooming-customer labels
 * opened in Notepad. Clinica fills the clinic record the card is built from. EsperaRelato queues
 * the label-count message that both label commands end with.
 */
#include "reports/mailing_commands.h"
#include "reports_fixture.h"

#include "platform/ui/dialogs.h"

namespace {

constexpr const char* kEtiquetas = "C:\\Impressos\\Etiquetas.txt";

class MailingCommandsTest : public ReportsTest {
protected:
    // The clinic name starts with blanks, which the card trims; no second veterinarian is set.
    static void Clinica() {
        common::RegistroClinica& dados = common::Modulo().DadosClinica;
        dados.NomeClinica = "  CLÍNICA BICHO FELIZ";
        dados.NomeVeterinario1 = "Dra. Ana Prado";
        dados.CrmvVeterinario1 = "CRMV-SP 12345";
        dados.EnderecoClinica = "Rua das Flores, 120";
        dados.CidadeClinica = "Cidade";
        dados.EstadoClinica = "UF";
        dados.FoneClinica = "1234-5678";
        dados.RodapeImpressos = "Atendimento de segunda a sábado";
    }

    // The title here is the plain one, with no category suffix.
    void EsperaRelato(long copiados) {
        dialogs
            .ExpectMessage("Copiado " + std::to_string(copiados) +
                           " registros para:\r\n1)Tabela ETIQUETAS do arquivo C:\\QUORVAL.MDB\r\n"
                           "2)Arquivo C:\\IMPRESSOS\\ETIQUETAS.TXT\r\n"
                           "Use a opção MALA DIRETA de seu editor de texto para importar um desses arquivos.")
            .WithTitle("IMPRESSÃO DE ETIQUETAS");
    }

    std::vector<shell::Command> Iniciados() const { return launcher.Started(); }
};

TEST_F(MailingCommandsTest, BusinessCardHasEightLinesEvenWithoutASecondVeterinarian) {
    Clinica();
    // Eight CRLF-separated lines: name, vet, CRMV, two empty lines for the missing second vet,
    // address, "city-state Fone:phone" and footer; no trailing CRLF.
    EXPECT_EQ(reports::TextoCartaoDeVisita(),
              "CLÍNICA BICHO FELIZ\r\nDra. Ana Prado\r\nCRMV-SP 12345\r\n\r\n\r\nRua das Flores, 120\r\n"
              "Cidade-UF Fone:1234-5678\r\nAtendimento de segunda a sábado");
}

TEST_F(MailingCommandsTest, BusinessCardGoesToTheClipboardAndTheUsersCardOpens) {
    Clinica();
    const std::string cartao = reports::TextoCartaoDeVisita();
    // The message shows the card followed by a paste hint, and the test fixes its exact text,
    // title and style.
    dialogs.ExpectMessage(cartao + "\r\n\r\n     Cole esses dados no cartão teclando Crtl\\V    ")
        .WithTitle("Cartão de Visita - Dados copiados para a área de transferência: ")
        .WithStyle(ui::vbInformation + ui::vbOKOnly);

    reports::CopiaCartaoDeVisita();

    EXPECT_EQ(ui::Clipboard().GetText(), cartao);
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(WordPad(), "C:\\Impressos\\CartaoDeVisita.doc")}));
}

// The answer "  centro " is trimmed and matched against "CENTRO", so case does not matter. The
// label keeps every separator for the empty address, city, state and CEP.
TEST_F(MailingCommandsTest, NeighbourhoodLabelsAskTrimAndOpenInNotepad) {
    Dono("ANA", {{"BAIRRO", "CENTRO"}});
    Dono("BIA", {{"BAIRRO", "Cambuí"}});
    dialogs.ExpectInput("Bairro = ", "  centro ").WithTitle("Etiquetas por bairro");
    EsperaRelato(1);

    reports::EtiquetasBairro();

    EXPECT_EQ(Linhas(kEtiquetas), (std::vector<std::string>{"ANA ;  ; CENTRO ; - ; "}));
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(Notepad(), kEtiquetas)}));
}

// Cancelling the input box makes the search empty, which selects every owner who has a
// neighbourhood: a count of 2.
TEST_F(MailingCommandsTest, CancellingTheNeighbourhoodListsEveryOwnerWithOne) {
    Dono("ANA", {{"BAIRRO", "CENTRO"}});
    Dono("BIA", {{"BAIRRO", "Cambuí"}});
    dialogs.ExpectInput("Bairro = ", std::nullopt);
    EsperaRelato(2);
    reports::EtiquetasBairro();
}

// Only owners flagged BANHOTOSA get a label.
TEST_F(MailingCommandsTest, GroomingCustomerLabelsOpenInNotepad) {
    Dono("ANA", {{"BANHOTOSA", true}});
    EsperaRelato(1);
    reports::EtiquetasTosa();
    EXPECT_EQ(Linhas(kEtiquetas), (std::vector<std::string>{"ANA ;  ;  ; - ; "}));
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(Notepad(), kEtiquetas)}));
}

}  // namespace
