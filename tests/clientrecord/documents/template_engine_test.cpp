/*
 * Tests for the template rules. EhCampo decides whether a line is a placeholder and ValorDoCampo
 * gives its value; clinic settings must match a line exactly, while control names need only begin
 * the line. SimNao turns a check value into a word, and LinhasDoModelo splits a template into
 * lines. CopiaModelo writes each line with CR LF, putting an escaped value in place of each
 * placeholder. The fixture adds captions, Troco and the vaccine controls that PreencheFicha leaves
 * empty.
 */
#include <gtest/gtest.h>

#include "clientrecord/documents/template_engine.h"
#include "common/module_state.h"
#include "platform/fs/textfile.h"
#include "record_fixture.h"

#include <string>
#include <vector>

namespace {

using clientrecord::documents::CopiaModelo;
using clientrecord::documents::EhCampo;
using clientrecord::documents::LinhasDoModelo;
using clientrecord::documents::SimNao;
using clientrecord::documents::ValorDoCampo;

class TemplateEngineTest : public RecordDocumentsTest {
protected:
    TemplateEngineTest() {
        PreencheClinica();
        common::Modulo().DadosClinica.CgcClinica = "12.345.678/0001-90";
        PreencheFicha();
        tela.LabelNome[0].SetCaption("Zived da Silva");
        tela.LabelNomeAnimal.SetCaption("Tobias");
        tela.Troco.SetText("12,50");
        tela.ComboUltVac.SetText("V10");
        tela.ComboUltVac2.SetText("ANTI-RÁBICA");
        tela.txtDataUltVac.SetText("20/02/2008");
        tela.txtDataUltVac2.SetText("01/03/2008");
        tela.CheckBanhoTosa.SetValue(1);
    }

    // The line's value, or nullopt when it is no placeholder.
    std::optional<std::string> Campo(const std::string& linha) const {
        // EhCampo is asked first because ValorDoCampo is only called for lines that are
        // placeholders.
        if (!EhCampo(linha, tela)) return std::nullopt;
        return ValorDoCampo(linha, tela);
    }
};

TEST_F(TemplateEngineTest, ClinicSettingsByExactLineOnly) {
    // Only Vdados1 to Vdados20 are placeholders, matched case-sensitively with no extra spaces;
    // Vdados11 is the CGC set by the fixture, and 15 and 20 are empty strings but still
    // placeholders.
    const std::vector<std::pair<std::string, std::optional<std::string>>> casos = {
        {"Vdados1", "Dra. Ana Luísa Prado"},
        {"Vdados8", "CLÍNICA VETERINÁRIA BICHO FELIZ"},
        {"Vdados11", "12.345.678/0001-90"},
        {"Vdados16", "Consultas - Vacinas - Cirurgias - Banho - Tosa"},
        {"Vdados18", "CRMV-SP 34567"},
        {"Vdados15", ""},
        {"Vdados20", ""},
        {"Vdados1 ", std::nullopt},
        {"vdados1", std::nullopt},
        {" Vdados1", std::nullopt},
        {"Vdados21", std::nullopt},
        {"Vdados0", std::nullopt},
    };
    for (const auto& [linha, esperado] : casos) EXPECT_EQ(Campo(linha), esperado) << linha;
}

TEST_F(TemplateEngineTest, ControlNameBeginningTheLineInAnyCase) {
    // A control name must start at the first character, in any case, and anything may follow it; a
    // value is given as it stands on the form.
    const std::vector<std::pair<std::string, std::optional<std::string>>> casos = {
        {"TxtNome", "ZIVED DA SILVA"},
        {"TXTNOME.TEXT", "ZIVED DA SILVA"},
        {"txtnome e mais palavras", "ZIVED DA SILVA"},
        {"Troco", "12,50"},
        {"txtSexo", "M"},
        {"CheckBanhoTosa", "1"},
        // The shorter name comes first in the window and serves the longer one.
        {"ComboUltVac2", "V10"},
        {"txtDataUltVac2", "20/02/2008"},
        {"LabelNomeAnimal", "Zived da Silva"},
        {"   TxtNome", std::nullopt},
        {"{\\rtf1", std::nullopt},
        {"\\par TxtNome", std::nullopt},
        {"", std::nullopt},
        {"Proprietário:", std::nullopt},
    };
    for (const auto& [linha, esperado] : casos) EXPECT_EQ(Campo(linha), esperado) << linha;
    EXPECT_TRUE(EhCampo("Imprimir", tela));
    EXPECT_TRUE(EhCampo("MenuFicha", tela));
}

TEST_F(TemplateEngineTest, TheThreeCheckBoxesGiveWords) {
    // Value 2 is neither checked nor unchecked and gives an empty word.
    tela.ChkDevedor.SetValue(1);
    tela.ChkObito.SetValue(0);
    tela.ChkDomicilio.SetValue(2);
    EXPECT_EQ(Campo("ChkDevedor"), "SIM");
    EXPECT_EQ(Campo("CHKDEVEDOR.VALUE"), "SIM");
    EXPECT_EQ(Campo("chkobito"), "NÃO");
    EXPECT_EQ(Campo("ChkDomicilio"), "");
    // Eight letters alone name no control.
    EXPECT_EQ(Campo("CHKDEVED"), std::nullopt);
}

TEST_F(TemplateEngineTest, SimNaoWords) {
    // Only 0 and 1 have words; any other value, negative ones included, gives an empty string.
    EXPECT_EQ(SimNao(0), "NÃO");
    EXPECT_EQ(SimNao(1), "SIM");
    EXPECT_EQ(SimNao(2), "");
    EXPECT_EQ(SimNao(-1), "");
}

TEST_F(TemplateEngineTest, TemplateLinesEndAtCrOrCrLfOnly) {
    WriteBytes("C:\\modelo.kzn", "um\r\ndois\rtr\xEAs\nainda\r\n\r\n\xFAltima");
    // CR LF and a lone CR end a line, a lone LF stays inside its line, consecutive terminators
    // give an empty line, and a last line with no terminator is kept.
    EXPECT_EQ(LinhasDoModelo("C:\\modelo.kzn"), (std::vector<std::string>{"um", "dois", "três\nainda", "", "última"}));
    WriteBytes("C:\\vazio.kzn", "");
    EXPECT_TRUE(LinhasDoModelo("C:\\vazio.kzn").empty());
}

TEST_F(TemplateEngineTest, CopyReplacesPlaceholdersAndEscapesTheirValues) {
    tela.TxtAnimal.SetText("Rex {C:\\}");
    {
        // The inner block ends the TextFile's life before the file is read back.
        fs::TextFile saida("C:\\Impressos\\copia.rtf", fs::TextFile::Mode::Output);
        // Literal lines pass through untouched, while the braces and backslash in the animal's
        // name are escaped; ChkObito was never set, so it reads as NÃO.
        CopiaModelo({"{\\rtf1", "\\pard Animal: ", "TxtAnimal", "ChkObito", "Vdados4", "}"}, saida, tela);
    }
    EXPECT_EQ(Texto("C:\\Impressos\\copia.rtf"),
              "{\\rtf1\r\n\\pard Animal: \r\nRex \\{C:\\\\\\}\r\nNÃO\r\nCampinas\r\n}\r\n");
}

}  // namespace
