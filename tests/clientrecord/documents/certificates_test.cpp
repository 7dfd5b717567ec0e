/*
 * Checks the certificate, term, label and vaccine-notice routines of the client record window
 * against reference RTF files and exact text. Each test fixes the clock at 5 April 2008 and calls
 * PreencheClinica and PreencheFicha, so dates and names in the output are fixed. A test then sets
 * a few controls, queues the input boxes the routine will show, calls one menu routine, and
 * inspects the file written under C:\Impressos and the list of opened files. VaccineNoticeTest
 * adds a newly created main database with its own animal rows.
 */
#include <gtest/gtest.h>

#include "clientrecord/documents/certificates.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetime.h"
#include "record_fixture.h"
#include "schema/create.h"

#include <map>
#include <string>
#include <vector>

namespace {

namespace docs = clientrecord::documents;

class CertificatesTest : public RecordDocumentsTest {
protected:
    // The fixed clock is where the "5 de abril de 2008" date line comes from when the window gives
    // no date. Combo1 starts at list index 0, the first paper line of the notice.
    CertificatesTest() {
        vb::SetClock(vb::DateSerial(2008, 4, 5));
        PreencheClinica();
        PreencheFicha();
        tela.Combo1.SetListIndex(0);
    }
    // Resets the clock so that no later test sees the fixed date.
    ~CertificatesTest() override { vb::ResetClock(); }

    // The routine asks for the laboratory first, then the batch, so the expectations are queued in
    // that order. A nullopt stands for a cancelled box.
    void EsperaVacina(std::optional<std::string> laboratorio, std::optional<std::string> partida) {
        dialogs.ExpectInput("Laboratório:", std::move(laboratorio)).WithTitle("Vacina Utilizada").WithDefault("");
        dialogs.ExpectInput("Partida Nº:", std::move(partida)).WithTitle("Vacina Utilizada").WithDefault("");
    }

    // The document's own lines, after the letterhead.
    static std::string Corpo(std::string_view caminho) {
        // Cuts the text after the first occurrence of the marker, so only the lines after the
        // letterhead are compared.
        const std::string texto = Texto(caminho);
        const std::string fimDoCabecalho = "\\pard\\plain \\s1\r\n";
        return texto.substr(texto.find(fimDoCabecalho) + fimDoCabecalho.size());
    }
};

TEST_F(CertificatesTest, RabiesCertificateMatchesReference) {
    EsperaVacina("Vacinas Brasil {lote}", "A-123");
    docs::MenuAtestado_Click(tela);
    ExpectGolden("C:\\Impressos\\AtVacRaiva.rtf", "atestado_raiva.rtf");
    EXPECT_EQ(Abertos(), std::vector<std::string>{"C:\\Impressos\\AtVacRaiva.rtf"});
}

// With txtUltAlt empty, the date line falls back to the clock's date. The empty birth parts leave
// only the separators, "//". The cancelled boxes still print both labels, each followed by an
// empty value.
TEST_F(CertificatesTest, CancelledBoxesLeaveTheLabelsAndNoDateGivesToday) {
    tela.txtUltAlt.SetText("");
    tela.txtSexo.SetText("m");
    tela.TextNascDia.SetText("");
    tela.TextNascMes.SetText("");
    tela.TextNascAno.SetText("");
    EsperaVacina(std::nullopt, std::nullopt);
    docs::MenuAtestado_Click(tela);
    const std::string corpo = Corpo("C:\\Impressos\\AtVacRaiva.rtf");
    EXPECT_NE(corpo.find("\\pard\\qr Campinas, 5 de abril de 2008\\par\r\n"), std::string::npos);
    EXPECT_NE(corpo.find("Sexo: feminino \\par\r\nNascimento: // \\par\r\n"), std::string::npos);
    EXPECT_TRUE(corpo.ends_with("Laboratório:  \\par\r\nPartida nº:  \\par\r\n}\r\n"));
}

// Index 3 writes no paper width, which the last check proves by the absence of \paperw. The padded
// lowercase name is what the reference file is built from.
TEST_F(CertificatesTest, HealthCertificateHasNoVaccineAndNoPaperForDef) {
    tela.Combo1.SetListIndex(3);
    tela.TxtNome.SetText("   zived da silva  ");
    docs::MenuSaude_Click(tela);
    ExpectGolden("C:\\Impressos\\AtSaude.rtf", "atestado_saude.rtf");
    EXPECT_EQ(Texto("C:\\Impressos\\AtSaude.rtf").find("\\paperw"), std::string::npos);
}

TEST_F(CertificatesTest, TermsMatchReferences) {
    tela.TxtNome.SetText(" zived da silva");
    docs::MenuResponsabilidade_Click(tela);
    ExpectGolden("C:\\Impressos\\Responsab.rtf", "termo_responsabilidade.rtf");
    tela.Combo1.SetListIndex(2);
    docs::MenuEutanasia_Click(tela);
    ExpectGolden("C:\\Impressos\\Eutanasia.rtf", "termo_eutanasia.rtf");
    EXPECT_EQ(Abertos(), (std::vector<std::string>{"C:\\Impressos\\Responsab.rtf", "C:\\Impressos\\Eutanasia.rtf"}));
}

// The name is written with its trailing space kept and its braces escaped as \{ and \}, and no
// paper line follows the opening.
TEST_F(CertificatesTest, AddressLabelAsTypedWithoutPaper) {
    tela.TxtNome.SetText("Zived {da} Silva ");
    docs::MenuEndereçamento_Click(tela);
    EXPECT_EQ(Texto("C:\\Impressos\\Enderecamento.rtf"),
              common::AberturaRtf() +
                  "\\par \r\n\\pard\\par\r\n\\pard\\par\r\n\\pard\\par Zived \\{da\\} Silva \r\n"
                  "\\pard\\par rua das acácias, 45\r\n\\pard\\par Taquaral\r\n\\pard\\par campinas-SP\r\n"
                  "\\pard\\par 13076-000\r\n}\r\n");
    EXPECT_EQ(Abertos(), std::vector<std::string>{"C:\\Impressos\\Enderecamento.rtf"});
}

// Removing the folder makes each routine fail on its path, show a box naming that routine, and
// leave nothing opened.
TEST_F(CertificatesTest, FailureShowsTheBoxOfTheRoutine) {
    std::filesystem::remove_all(fs::HostPath("C:\\Impressos"));
    EsperaErro("Caminho não encontrado", "MenuEndereçamento_Click");
    docs::MenuEndereçamento_Click(tela);
    EsperaErro("Caminho não encontrado", "MenuEutanasia_Click");
    docs::MenuEutanasia_Click(tela);
    EXPECT_TRUE(Abertos().empty());
}

class VaccineNoticeTest : public CertificatesTest {
protected:
    // A new QUORVAL.MDB under C:\Dados, with its seed rows, gives the notice routine real ANIMAIS
    // rows to read.
    VaccineNoticeTest() {
        fs::MkDir("C:\\Dados");
        common::Modulo().DiretorioBanco = "C:\\Dados\\";
        schema::CreateMainDatabase("C:\\Dados\\QUORVAL.MDB");
    }

    // Opens the database afresh for each row and sets only the fields given, so each call adds
    // exactly one animal.
    static void Animal(const std::map<std::string, vb::Variant>& campos) {
        db::Database banco = db::Database::Open(fs::HostPath("C:\\Dados\\QUORVAL.MDB").string());
        db::Recordset linhas = banco.OpenRecordset("ANIMAIS");
        linhas.AddNew();
        for (const auto& [campo, valor] : campos) linhas.SetValue(campo, valor);
        linhas.Update();
    }
};

// The three rows differ by owner and by OBITO, so the reference file fixes which animals the
// notice includes. Index 1 selects the second paper line.
TEST_F(VaccineNoticeTest, NoticeMatchesReferenceWithItsOwnPaperLine) {
    Animal({{"NOMECOMPLETO", "ZIVED DA SILVA"},
            {"NOMEANIMAL", "TOBIAS"},
            {"OBITO", false},
            {"ULTIMAVACI", "V10"},
            {"DATAULTVAC", "20/02/2008"},
            {"PROXVACINA", "V10"},
            {"DATAPROXVA", "20/02/2009"}});
    Animal({{"NOMECOMPLETO", "ZIVED DA SILVA"},
            {"NOMEANIMAL", "MIMI"},
            {"OBITO", true},
            {"PROXVACINA", "V4"},
            {"DATAPROXVA", "01/05/2008"}});
    Animal({{"NOMECOMPLETO", "OUTRO DONO"},
            {"NOMEANIMAL", "REX"},
            {"OBITO", false},
            {"PROXVACINA", "V8"},
            {"DATAPROXVA", "01/05/2008"}});
    tela.Combo1.SetListIndex(1);
    docs::MenuVencimento_Click(tela);
    ExpectGolden("C:\\Impressos\\AvisoVacina.rtf", "aviso_vacina.rtf");
    EXPECT_EQ(Abertos(), std::vector<std::string>{"C:\\Impressos\\AvisoVacina.rtf"});
}

// Indexes 0 to 2 each write their own paper size and margins, while 3 and -1, no selection, go
// straight to \pard. Every case ends with a page break and a closing brace.
TEST_F(VaccineNoticeTest, PaperLinesOfTheNotice) {
    const std::vector<std::pair<int, std::string>> casos = {
        {0, common::AberturaRtf() + "\r\n\\paperw12242\\paperh15842\\margl1797\\margr1797\r\n"},
        {1, common::AberturaRtf() + "\r\n\\paperw11907\\paperh16840\\margl1797\\margr1797\r\n"},
        {2, common::AberturaRtf() + "\r\n\\paperw8420\\paperh11907\\margl500\\margr500\\margt851\r\n"},
        {3, common::AberturaRtf() + "\r\n\\pard"},
        {-1, common::AberturaRtf() + "\r\n\\pard"}};
    for (const auto& [papel, inicio] : casos) {
        tela.Combo1.SetListIndex(papel);
        docs::MenuVencimento_Click(tela);
        const std::string aviso = Texto("C:\\Impressos\\AvisoVacina.rtf");
        EXPECT_TRUE(aviso.starts_with(inicio)) << papel;
        EXPECT_TRUE(aviso.ends_with("\\page \r\n\\par }\r\n")) << papel;
    }
}

}  // namespace
