/*
 * Tests for the receipt, the promissory note, the fee notice and the sender block. The fixture
 * fixes the clock, gives the clinic a CGC and selects paper index 1. EsperaValor queues the amount
 * prompt with its title and suggested value. Every prompt and box must be queued in the exact
 * order the routine asks for it, so each test lists them in that order before the call. Existe
 * tells whether a routine got as far as writing its file.
 */
#include <gtest/gtest.h>

#include "clientrecord/documents/money_documents.h"
#include "common/module_state.h"
#include "common/settings/clinic_identity_window.h"
#include "platform/fs/files.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetime.h"
#include "record_fixture.h"

#include <string>
#include <vector>

namespace {

namespace docs = clientrecord::documents;

class MoneyDocumentsTest : public RecordDocumentsTest {
protected:
    MoneyDocumentsTest() {
        vb::SetClock(vb::DateSerial(2008, 4, 5));
        PreencheClinica();
        common::Modulo().DadosClinica.CgcClinica = "12.345.678/0001-90";
        PreencheFicha();
        // Index 1 is A4 in Combo1's list.
        tela.Combo1.SetListIndex(1);
    }
    ~MoneyDocumentsTest() override { vb::ResetClock(); }

    void EsperaValor(const std::string& titulo, const std::string& sugestao, std::optional<std::string> resposta) {
        // The prompt text, including its trailing space, is the same for every document; only the
        // title and the suggestion change.
        dialogs.ExpectInput("Confirme o valor: R$ ", std::move(resposta)).WithTitle(titulo).WithDefault(sugestao);
    }

    static bool Existe(const std::string& caminho) { return fs::FileExists(caminho); }
};

TEST_F(MoneyDocumentsTest, ReceiptMatchesReference) {
    // The suggested amount is txtCredito's value from PreencheFicha, and the answer uses thousand
    // and decimal separators.
    EsperaValor("Recibo", "150,00", "1.234,50");
    // The suggested origin is the last line of txtReferente with its date dropped; the answer adds
    // braces so the reference file checks that they are escaped.
    dialogs.ExpectInput("Proveniente de: ", "(Tobias) vacina V10 {retorno}")
        .WithTitle("Recibo")
        .WithDefault("(Tobias) vacina V10");
    // The suggested date is txtUltAlt's value.
    dialogs.ExpectInput("Confirme a data: ", "15/03/2008").WithTitle("Recibo").WithDefault("15/03/2008");
    docs::MenuRecibo_Click(tela);
    ExpectGolden("C:\\Impressos\\Recibo.rtf", "recibo.rtf");
    EXPECT_EQ(Abertos(), std::vector<std::string>{"C:\\Impressos\\Recibo.rtf"});
}

TEST_F(MoneyDocumentsTest, TheClinicsNameEnteredInItsWindowHeadsTheReceipt) {
    // Saving the clinic window changes the shared module state that the receipt reads for its
    // heading.
    common::TelaClinica& clinica = app.Window<common::TelaClinica>();
    clinica.Show();
    clinica.TextNomeClinica.SetText("CLINICA PATA AMIGA");
    clinica.ComandoGravar.UserClick();
    clinica.Unload();

    EsperaValor("Recibo", "150,00", "80");
    dialogs.ExpectInput("Proveniente de: ", "consulta");
    dialogs.ExpectInput("Confirme a data: ", "15/03/2008");
    docs::MenuRecibo_Click(tela);
    EXPECT_NE(Texto("C:\\Impressos\\Recibo.rtf").find("\\qc CLINICA PATA AMIGA"), std::string::npos);
}

TEST_F(MoneyDocumentsTest, ReceiptSignsWithTheVeterinariansCpfWhenItHasFiveCharacters) {
    // A seven-character value padded with spaces gives the CGC line; exactly five characters gives
    // the CPF line.
    for (const auto& [cpf, assinatura] : std::vector<std::pair<std::string, std::string>>{
             {"  1234 ", "\\pard\\qc\\ CGC:12.345.678/0001-90\\par"}, {"12345", "\\pard\\qc\\ CPF:12345\\par"}}) {
        common::Modulo().DadosClinica.CpfVeterinario1 = cpf;
        EsperaValor("Recibo", "150,00", "10");
        dialogs.ExpectInput("Proveniente de: ", "");
        dialogs.ExpectInput("Confirme a data: ", "15/03/2008");
        docs::MenuRecibo_Click(tela);
        EXPECT_NE(Texto("C:\\Impressos\\Recibo.rtf").find(assinatura + "\r\n"), std::string::npos) << cpf;
    }
}

TEST_F(MoneyDocumentsTest, ReceiptEndsWithoutDocumentOnZeroOrNoDateAndWithTheBoxOnNoNumber) {
    // A zero amount ends the routine before the origin prompt, so only the amount prompt is
    // queued.
    EsperaValor("Recibo", "150,00", "0,00");
    docs::MenuRecibo_Click(tela);
    EsperaValor("Recibo", "150,00", "150,00");
    dialogs.ExpectInput("Proveniente de: ", "consulta");
    // Cancelling the date prompt ends the routine without writing the receipt.
    dialogs.ExpectInput("Confirme a data: ", std::nullopt);
    docs::MenuRecibo_Click(tela);
    EXPECT_FALSE(Existe("C:\\Impressos\\Recibo.rtf"));

    // Cancelling the amount prompt gives an empty answer, and that answer raises the type-mismatch
    // box.
    EsperaValor("Recibo", "150,00", std::nullopt);
    EsperaErro("Tipos incompatíveis", "MenuRecibo_Click");
    docs::MenuRecibo_Click(tela);
    EXPECT_FALSE(Existe("C:\\Impressos\\Recibo.rtf"));
    EXPECT_TRUE(Abertos().empty());
}

TEST_F(MoneyDocumentsTest, OriginOfferedFromTheAccountNotes) {
    // Without a line break the whole text is offered. Otherwise the offer is cut from the end of
    // the notes: the last entry loses its six-character date prefix, and each shape of last line
    // pins where the cut falls.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"", ""},
        {"consulta", "consulta"},
        {"10/01 (Rex) consulta\r\n20/02 (Tobias) vacina", "(Tobias) vacina"},
        {"10/01 (Rex) banho\r\n", "(Rex) banho\r\n"},
        {"10/01 (Rex) banho\r\nconsulta avulsa", "\r\nconsulta avulsa"},
        {"10/01 (Rex) banho\r\nabcd", "\r\nabcd"},
        // A last line too short to stand for an entry: the entry before it is offered.
        {"10/01 (Rex) banho\r\nab", "(Rex) banho\r\nab"},
    };
    for (const auto& [notas, origem] : casos) EXPECT_EQ(docs::ProvenienteDasNotas(notas), origem) << notas;
}

TEST_F(MoneyDocumentsTest, PromissoryNoteMatchesReference) {
    // Index 3 is the last paper choice, Def.
    tela.Combo1.SetListIndex(3);
    // The suggestion is txtHaver's value, shown as typed and not formatted.
    EsperaValor("Nota Promissória", "1234,5", "1234,5");
    // The default due date is one month after the fixed clock, and an answer without zero padding
    // is accepted.
    dialogs.ExpectInput("Data do vencimento: (dd/mm/aaaa)", "5/6/2008")
        .WithTitle("Nota Promissória")
        .WithDefault("05/05/2008");
    docs::MenuNota_Click(tela);
    ExpectGolden("C:\\Impressos\\NotaPromissoria.rtf", "nota_promissoria.rtf");
    EXPECT_EQ(Abertos(), std::vector<std::string>{"C:\\Impressos\\NotaPromissoria.rtf"});
}

TEST_F(MoneyDocumentsTest, PromissoryNoteRefusesADueDateThatIsNoDate) {
    EsperaValor("Nota Promissória", "1234,5", "100");
    // A day that does not exist in February gets the format message and no note is written; the
    // second call's zero amount then ends with no file at all.
    dialogs.ExpectInput("Data do vencimento: (dd/mm/aaaa)", "31/02/2008");
    dialogs.ExpectMessage("Formato incorreto da data de vencimento").WithStyle(ui::vbOKOnly);
    docs::MenuNota_Click(tela);
    EsperaValor("Nota Promissória", "1234,5", "0");
    docs::MenuNota_Click(tela);
    EXPECT_FALSE(Existe("C:\\Impressos\\NotaPromissoria.rtf"));
    EXPECT_TRUE(Abertos().empty());
}

TEST_F(MoneyDocumentsTest, PromissoryNoteEndsWithTheBoxOnNoNumber) {
    EsperaValor("Nota Promissória", "1234,5", std::nullopt);
    EsperaErro("Tipos incompatíveis", "MenuNota_Click");
    docs::MenuNota_Click(tela);
    EXPECT_FALSE(Existe("C:\\Impressos\\NotaPromissoria.rtf"));
    EXPECT_TRUE(Abertos().empty());
}

TEST_F(MoneyDocumentsTest, FeeNoticeMatchesReference) {
    tela.txtReferente.SetText("10/01/2008 (Tobias) consulta\r\n20/02/2008 (Tobias) vacina {V10}");
    docs::MenuHonorarios_Click(tela);
    ExpectGolden("C:\\Impressos\\AvisoHonorarios.rtf", "aviso_honorarios.rtf");
    EXPECT_EQ(Abertos(), std::vector<std::string>{"C:\\Impressos\\AvisoHonorarios.rtf"});
}

TEST_F(MoneyDocumentsTest, FeeNoticeWritesAnAmountThatIsNoNumberAsItStands) {
    // An amount that is not a number, or an empty one, is written as it stands with no error box;
    // a number gets thousand separators and two decimals.
    for (const auto& [haver, linha] :
         std::vector<std::pair<std::string, std::string>>{{"abc", "\\pard\\par\\qj Valor: abc \\par\r\n"},
                                                          {"", "\\pard\\par\\qj Valor:  \\par\r\n"},
                                                          {"1500", "\\pard\\par\\qj Valor: 1.500,00 \\par\r\n"}}) {
        tela.txtHaver.SetText(haver);
        docs::MenuHonorarios_Click(tela);
        EXPECT_NE(Texto("C:\\Impressos\\AvisoHonorarios.rtf").find(linha), std::string::npos) << haver;
    }
}

TEST_F(MoneyDocumentsTest, SenderBlockOpensInTheEditor) {
    // This routine reads no record window, so it takes no screen.
    docs::MenuRemetente_Click();
    EXPECT_NE(Texto("C:\\Impressos\\Envelopes.rtf").find("Remetente:"), std::string::npos);
    EXPECT_EQ(Abertos(), std::vector<std::string>{"C:\\Impressos\\Envelopes.rtf"});
}

}  // namespace
