/*
 * Tests for the collection letter and the two collection petitions, each written under
 * C:\Impressos and compared byte for byte with a reference file; Abertos then shows which files
 * were handed to the editor. The fixture fixes the clock, so every date that comes from today is
 * the same on each run, and the destructor restores the clock for later tests.
 */
#include <gtest/gtest.h>

#include "clientrecord/documents/collection_documents.h"
#include "common/module_state.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetime.h"
#include "record_fixture.h"

#include <string>
#include <vector>

namespace {

namespace docs = clientrecord::documents;

// Both petition routines write to this one path, so the petition without a note replaces the one
// with a note.
constexpr std::string_view kPeticao = "C:\\Impressos\\cobrança.rtf";

class CollectionDocumentsTest : public RecordDocumentsTest {
protected:
    CollectionDocumentsTest() {
        vb::SetClock(vb::DateSerial(2008, 4, 5));
        PreencheClinica();
        common::Modulo().DadosClinica.CpfVeterinario1 = "111.222.333-44";
        PreencheFicha();
        tela.txtEspecie.SetText("CANINA");
        // Index 0 is the first paper in Combo1's list.
        tela.Combo1.SetListIndex(0);
    }
    ~CollectionDocumentsTest() override { vb::ResetClock(); }
};

TEST_F(CollectionDocumentsTest, CollectionLetterMatchesReference) {
    docs::MenuCartaCobranca_Click(tela);
    ExpectGolden("C:\\Impressos\\CartaCobranca.rtf", "carta_cobranca.rtf");
    EXPECT_EQ(Abertos(), std::vector<std::string>{"C:\\Impressos\\CartaCobranca.rtf"});
}

TEST_F(CollectionDocumentsTest, CollectionLetterStopsAfterAnAmountThatIsNoNumber) {
    tela.txtHaver.SetText("a combinar");
    EsperaErro("Tipos incompatíveis", "MenuCartaCobranca_Click");
    docs::MenuCartaCobranca_Click(tela);
    // The letter stays written up to the amount line, which holds the text exactly as entered, and
    // nothing after that line is written.
    EXPECT_TRUE(Texto("C:\\Impressos\\CartaCobranca.rtf")
                    .ends_with("\\pard\\par Data: 20/02/2008\r\n\\pard\\par Valor: R$ a combinar\r\n"));
    EXPECT_TRUE(Abertos().empty());
}

TEST_F(CollectionDocumentsTest, PetitionWithNoteMatchesReference) {
    // The prompt still suggests today's date, so the default comes from the clock and not from
    // this field.
    tela.txtUltAlt.SetText("11/11/1111");
    dialogs.ExpectInput("Vencimento", "10/01/2008").WithTitle("Nota Promissória").WithDefault("05/04/2008");
    docs::MenuCobrancaComNota_Click(tela);
    ExpectGolden(kPeticao, "cobranca_com_nota.rtf");
    EXPECT_EQ(Abertos(), std::vector<std::string>{std::string(kPeticao)});
}

TEST_F(CollectionDocumentsTest, PetitionWithoutNoteReplacesTheOtherAndCarriesTheAmount) {
    // A cancelled prompt still yields a petition, with an empty due date in its text.
    dialogs.ExpectInput("Vencimento", std::nullopt);
    docs::MenuCobrancaComNota_Click(tela);
    EXPECT_NE(Texto(kPeticao).find("vencida(s) em .  Isso, Excel\\'eancia"), std::string::npos);
    tela.txtSexo.SetText("m");
    docs::MenuCobrancaSemNota_Click(tela);
    ExpectGolden(kPeticao, "cobranca_sem_nota.rtf");
    // The editor is started once for each routine, both times with the same path.
    EXPECT_EQ(Abertos().size(), 2U);
}

TEST_F(CollectionDocumentsTest, PlaintiffWithoutTitleAndOwnerTextEscaped) {
    common::Modulo().DadosClinica.NomeVeterinario1 = "Carlos {Vet}";
    tela.TxtNome.SetText("  joão d'ávila\\");
    docs::MenuCobrancaSemNota_Click(tela);
    const std::string peticao = Texto(kPeticao);
    // With no title, the plaintiff's name follows the tabs directly, and its braces are escaped.
    EXPECT_NE(peticao.find("\\tab\\tab\\tab\\tab\\b Carlos \\{Vet\\}\\b0 , portador"), std::string::npos);
    // The owner's name is trimmed and capitalised word by word, and its trailing backslash is
    // doubled.
    EXPECT_NE(peticao.find(" contra \\b João D'ávila\\\\\\b0 , CPF: "), std::string::npos);
    EXPECT_TRUE(peticao.ends_with("\\pard\\qc Carlos \\{Vet\\}\\par\r\n}\r\n"));
}

}  // namespace
