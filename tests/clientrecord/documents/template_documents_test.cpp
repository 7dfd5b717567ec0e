/*
 * Tests for the documents built from .kzn templates: the six laboratory forms, the record sheet
 * and the three-part anaemia form. Before each test the shipped templates are copied into the kzn
 * folder under the program's folder, and the clinic and record are filled in. TrocaModelo
 * overwrites one template with given bytes, so a test can make a small template whose output is
 * easy to check. Exames lists each laboratory routine with its output file, its template and the
 * routine name its error box shows, so one loop can check all six.
 */
#include <gtest/gtest.h>

#include "clientrecord/documents/template_documents.h"
#include "common/documents/rtf_services.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "record_fixture.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace docs = clientrecord::documents;

// The templates the program ships, in the program folder's kzn folder.
class TemplateDocumentsTest : public RecordDocumentsTest {
protected:
    TemplateDocumentsTest() {
        const std::filesystem::path kzn = fs::HostPath(fs::AppPath() + "\\kzn");
        std::filesystem::create_directories(kzn);
        for (const auto& modelo : std::filesystem::directory_iterator(KZN_TEMPLATES_DIR))
            std::filesystem::copy_file(modelo.path(), kzn / modelo.path().filename());
        PreencheClinica();
        PreencheFicha();
    }

    // WriteBytes replaces the whole file; the routines read it again on the next call.
    static void TrocaModelo(const std::string& nome, const std::string& bytes) {
        WriteBytes(fs::AppPath() + "\\kzn\\" + nome, bytes);
    }
};

struct Exame {
    // This takes the form as const, the same signature every laboratory routine has.
    std::function<void(const ui::Form&)> comando;
    std::string documento;
    std::string modelo;
    std::string rotina;
};

std::vector<Exame> Exames() {
    // The last routine's name in its box is MenuHemogGeral_Click, and the missing-template test
    // treats its box differently.
    return {{docs::MenuExameBioquimico_Click, "Bioquimico.rtf", "Bioquimico.kzn", "MenuExameBioquimico_Click"},
            {docs::MenuExameIncViral_Click, "PesqIncViral.rtf", "PesqIncViral.kzn", "MenuExameIncViral_Click"},
            {docs::MenuExameUrina_Click, "Urinalise.rtf", "Urinalise.kzn", "MenuExameUrina_Click"},
            {docs::MenuHemogramaCao_Click, "HemogramaCao.rtf", "HemogramaCao.kzn", "MenuHemogramaCao_Click"},
            {docs::MenuHemogramaGato_Click, "HemogramaGato.rtf", "HemogramaGato.kzn", "MenuHemogramaGato_Click"},
            {docs::MenuHemogGeral_Click, "HemogramaGeral.rtf", "HemogramaGeral.kzn", "MenuHemogGeral_Click"}};
}

TEST_F(TemplateDocumentsTest, BiochemistryRequestMatchesReference) {
    docs::MenuExameBioquimico_Click(tela);
    ExpectGolden("C:\\Impressos\\Bioquimico.rtf", "bioquimico.rtf");
    EXPECT_EQ(Abertos(), std::vector<std::string>{"C:\\Impressos\\Bioquimico.rtf"});
}

TEST_F(TemplateDocumentsTest, LaboratoryFormsAreA4WithTheBuiltLetterheadWhateverTheChoice) {
    tela.Combo1.SetListIndex(0);
    // The user's own letterhead file is written, and the loop then checks that it is left out.
    WriteBytes("C:\\Impressos\\CABECALHO.RTF", "{\\pard CABECALHO DO USUARIO\\par}\r\n");
    for (const Exame& exame : Exames()) {
        // The minimal template has one placeholder line, TxtAnimal, which becomes the animal's
        // name.
        TrocaModelo(exame.modelo, "\\pard Animal: \r\nTxtAnimal\r\n\\par\r\n");
        exame.comando(tela);
        const std::string documento = Texto("C:\\Impressos\\" + exame.documento);
        // Even with paper index 0 selected, the output begins with the RTF opening followed by A4
        // page dimensions.
        EXPECT_TRUE(documento.starts_with(common::AberturaRtf() + "\r\n\\paperw11906\\paperh16840")) << exame.documento;
        EXPECT_EQ(documento.find("CABECALHO DO USUARIO"), std::string::npos) << exame.documento;
        EXPECT_NE(documento.find("CLÍNICA VETERINÁRIA BICHO FELIZ"), std::string::npos);
        EXPECT_TRUE(documento.ends_with("\\pard Animal: \r\nTOBIAS\r\n\\par\r\n}\r\n")) << exame.documento;
    }
    EXPECT_EQ(Abertos().size(), Exames().size());
}

TEST_F(TemplateDocumentsTest, MissingTemplateLeavesTheEmptyDocumentAndNoEditor) {
    for (const Exame& exame : Exames()) {
        std::filesystem::remove(fs::HostPath(fs::AppPath() + "\\kzn\\" + exame.modelo));
        // This one box shows the bare description, without the Aviso prefix the others have.
        if (exame.rotina == "MenuHemogGeral_Click")
            dialogs.ExpectMessage("Arquivo não encontrado")
                .WithTitle("Rotina MenuHemogGeral_Click")
                .WithStyle(ui::vbCritical);
        else
            EsperaErro("Arquivo não encontrado", exame.rotina);
        exame.comando(tela);
        // The output file exists but is empty, so the routine creates it before it fails to find
        // the template.
        EXPECT_EQ(Bytes("C:\\Impressos\\" + exame.documento), "") << exame.documento;
    }
    EXPECT_TRUE(Abertos().empty());
}

TEST_F(TemplateDocumentsTest, WithoutTheOutputFolderTheBoxNamesTheRoutine) {
    // Without the output folder, both routines stop at the path error, and the AIE box names
    // MenuAIE_Click.
    std::filesystem::remove_all(fs::HostPath("C:\\Impressos"));
    EsperaErro("Caminho não encontrado", "MenuFicha_Click");
    docs::MenuFicha_Click(tela);
    EsperaErro("Caminho não encontrado", "MenuAIE_Click");
    docs::MemuAIE_Click(tela);
    EXPECT_TRUE(Abertos().empty());
}

TEST_F(TemplateDocumentsTest, RecordSheetFollowsThePaperAndWritesNotesAsParagraphs) {
    // Index 2 is A5. The three check values 1, 0 and 2 give SIM, NÃO and an empty word, and the
    // braces in the vaccines are escaped.
    tela.Combo1.SetListIndex(2);
    tela.ChkDevedor.SetValue(1);
    tela.ChkObito.SetValue(0);
    tela.ChkDomicilio.SetValue(2);
    tela.txtVacinas.SetText("V10 em 20/02/2008\r\nAnti-rábica {lote 7}");
    tela.ComboUltVac.SetText("V10");
    tela.txtDataUltVac.SetText("20/02/2008");
    tela.ComboProxVac.SetText("V10");
    tela.ComboDataProxVac.SetText("20/02/2009");
    docs::MenuFicha_Click(tela);
    ExpectGolden("C:\\Impressos\\ficha.rtf", "ficha.rtf");
    EXPECT_EQ(Abertos(), std::vector<std::string>{"C:\\Impressos\\ficha.rtf"});
}

TEST_F(TemplateDocumentsTest, RecordSheetUsesTheUsersLetterheadAndNoPaperForDef) {
    // Def. writes no page size, and the user's letterhead is used in place of the built one.
    tela.Combo1.SetListIndex(3);
    WriteBytes("C:\\Impressos\\CABECALHO.RTF", "{\\pard CABECALHO DO USUARIO\\par}\r\n");
    // Only the exact memo lines are paragraphs; a bare name is the whole text on one line.
    TrocaModelo("ficha.kzn", "TXTREFERENTE\r\nTxtClinica.Text   \r\n}\r\n");
    docs::MenuFicha_Click(tela);
    const std::string documento = Texto("C:\\Impressos\\ficha.rtf");
    EXPECT_EQ(documento.find("\\paperw"), std::string::npos);
    EXPECT_NE(documento.find("{\\pard CABECALHO DO USUARIO\\par}\r\n"), std::string::npos);
    // txtReferente's lines come out as they stand, while each line of txtClinica gets a
    // justified-paragraph prefix, even with spaces after .Text.
    EXPECT_TRUE(
        documento.ends_with("10/01/2008 (Tobias) consulta\r\n20/02/2008 (Tobias) vacina V10\r\n"
                            "\\pard\\par\\qj Otite externa.\r\n\\pard\\par\\qj Retorno em 10 dias.\r\n}\r\n"));
}

TEST_F(TemplateDocumentsTest, AnaemiaFormJoinsItsThreeTemplates) {
    docs::MemuAIE_Click(tela);
    ExpectGolden("C:\\Impressos\\resenha.rtf", "resenha.rtf");
    EXPECT_EQ(Abertos(), std::vector<std::string>{"C:\\Impressos\\resenha.rtf"});
}

TEST_F(TemplateDocumentsTest, AnaemiaFormCopiesItsMiddlePartUnchanged) {
    TrocaModelo("resenha1.kzn", "{\\rtf1\r\nTxtNome\r\n");
    // In the middle template a lone CR ends a line and is written back as CR LF, a lone LF stays
    // inside its line, and placeholder names stay as they are.
    TrocaModelo("cavalo.kzn", "TxtNome\r\nVdados1\rmarcas\n");
    TrocaModelo("resenha2.kzn", "TxtAnimal\r\n}");
    docs::MemuAIE_Click(tela);
    EXPECT_EQ(Texto("C:\\Impressos\\resenha.rtf"),
              "{\\rtf1\r\nZIVED DA SILVA\r\nTxtNome\r\nVdados1\r\nmarcas\n\r\nTOBIAS\r\n}\r\n");
}

TEST_F(TemplateDocumentsTest, AnaemiaFormKeepsThePartsCopiedBeforeAMissingTemplate) {
    // With the last template missing, the file keeps the first two parts, the error box shows and
    // the editor is not started.
    std::filesystem::remove(fs::HostPath(fs::AppPath() + "\\kzn\\resenha2.kzn"));
    TrocaModelo("resenha1.kzn", "{\\rtf1\r\n");
    TrocaModelo("cavalo.kzn", "cavalo\r\n");
    EsperaErro("Arquivo não encontrado", "MenuAIE_Click");
    docs::MemuAIE_Click(tela);
    EXPECT_EQ(Texto("C:\\Impressos\\resenha.rtf"), "{\\rtf1\r\ncavalo\r\n");
    EXPECT_TRUE(Abertos().empty());
}

}  // namespace
