/*
 * Tests the clinic settings record: 21 fixed-width fields stored one after another in dadosp.cfg.
 * Each field's characters are scrambled by a code shift, loaded by Personalizar and written by
 * GravaDadosPessoais. kPlaces gives each field's offset and width, and Image builds the expected
 * file from field texts, so tests compare exact bytes. Loading is checked on an older clear-text
 * file, which is rewritten scrambled, on a short file, on a name in upper case, and on a file that
 * cannot be read, which leaves defaults.
 */
#include <gtest/gtest.h>

#include "common/clinic_settings.h"
#include "common/module_state.h"
#include "common_fixture.h"
#include "platform/shell/environ.h"
#include "platform/vb/codec.h"
#include "platform/vb/errors.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using common::Modulo;

// Offset and width in bytes of the file, one byte for each Windows-1252 character.
struct FieldPlace {
    int offset;
    int width;
};

// Where each field lies in the file, in file order.
const std::vector<FieldPlace> kPlaces = {
    {0, 35},   {35, 45},  {80, 20},  {100, 15}, {115, 2},  {117, 10}, {127, 15},
    {142, 35}, {177, 13}, {190, 14}, {204, 18}, {222, 75}, {297, 35}, {332, 13},
    {345, 1},  {346, 75}, {421, 35}, {456, 18}, {474, 80}, {554, 10}, {564, 5},
};

class ClinicSettingsTest : public CommonTest {
protected:
    std::filesystem::path File() const { return root.ProgramFolder() / "dadosp.cfg"; }

    std::string FileBytes() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The stream truncates the file before the bytes are written.
    void WriteFile(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }

    // A file image with each field's text (UTF-8, written in Windows-1252) at its place.
    static std::string Image(const std::vector<std::string>& texts) {
        // Starts from blanks, so empty fields and the tail of each field come out as spaces.
        std::string bytes(common::kTamanhoRegistroClinica, ' ');
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string encoded = vb::EncodeCp1252(texts[i]);
            // The field's encoded text overwrites bytes from its offset, leaving the blanks after
            // it.
            bytes.replace(kPlaces[i].offset, encoded.size(), encoded);
        }
        return bytes;
    }

    // EmbaralhaCampo changes its argument, so the text is taken by value and the caller's copy
    // stays clear.
    static std::string Scrambled(std::string text) { return common::EmbaralhaCampo(text); }

    // What the settings window's save does.
    static void Save() {
        common::CodificaDados();
        common::GravaDadosPessoais();
        // Without this last step the record would stay scrambled in memory; the check after the
        // first save shows it is clear again.
        common::DecodificaDados();
    }
};

TEST_F(ClinicSettingsTest, TheScramblerShiftsEveryCodeAndComesBack) {
    std::string text = "Bairro";
    // The shift lowers each code by 32: 'B' (66) becomes '"' (34) and the lower-case letters
    // become capitals.
    EXPECT_EQ(common::EmbaralhaCampo(text), "\"AIRRO");
    EXPECT_EQ(text, "\"AIRRO") << "scrambled in place";
    EXPECT_EQ(common::DesembaralhaCampo(text), "Bairro");
    EXPECT_EQ(text, "Bairro");

    std::string empty;
    EXPECT_EQ(common::EmbaralhaCampo(empty), "");

    // Every code survives, those at the scrambler's limits included.
    std::string all;
    // All 256 byte values, decoded from Windows-1252 into the UTF-8 strings the fields hold.
    for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
    const std::string clear = vb::DecodeCp1252(all);
    std::string round = clear;
    common::EmbaralhaCampo(round);
    EXPECT_NE(round, clear);
    common::DesembaralhaCampo(round);
    EXPECT_EQ(round, clear);
}

TEST_F(ClinicSettingsTest, ASaveWritesEveryFieldScrambledAtItsOffset) {
    common::RegistroClinica& dados = Modulo().DadosClinica;
    const std::vector<std::string> texts = {"Dra. Ana Souza",
                                            "Rua São João, 120",
                                            "Bairro",
                                            "Campinas",
                                            "SP",
                                            "13.010-000",
                                            "(019) 3232-1010",
                                            "CLÍNICA VETERINÁRIA",
                                            "CRMV-SP 12345",
                                            "123.456.789-00",
                                            "12.345.678/0001-90",
                                            "Atendimento 24 horas",
                                            "Dr. Paulo Lima",
                                            "CRMV-SP 22222",
                                            "R",
                                            "Consultas - Vacinas",
                                            "Dr. João Reis",
                                            "CRMV-SP 33333-ABCD",
                                            "C:\\Program Files\\Acessórios\\WORDPAD.EXE",
                                            "reservado",
                                            "12345"};
    int i = 0;
    // ForEachField visits the fields in file order, so i pairs each field with its text.
    common::ForEachField(dados, [&](auto& field) { field = texts[i++]; });

    Save();

    std::vector<std::string> scrambled;
    for (const std::string& text : texts) scrambled.push_back(Scrambled(text));
    const std::string bytes = FileBytes();
    // The record is 569 bytes: the last field starts at 564 and is 5 wide.
    EXPECT_EQ(bytes.size(), 569U);
    EXPECT_EQ(bytes, Image(scrambled));
    // Bairro is field 3, at offset 80 and 20 wide: six scrambled bytes, then 14 blanks.
    EXPECT_EQ(bytes.substr(80, 20), vb::EncodeCp1252(Scrambled("Bairro")) + std::string(14, ' '));

    EXPECT_EQ(vb::Trim(dados.BairroClinica.Value()), "Bairro") << "the record is clear again after the save";
}

TEST_F(ClinicSettingsTest, SaveThenLoadGivesTheTrimmedTexts) {
    common::RegistroClinica& dados = Modulo().DadosClinica;
    dados.NomeClinica = "  Clínica Três Irmãos  ";
    dados.CrmvVeterinario1 = "CRMV-SP 12345";
    dados.CrmvVeterinario3 = "CRMV-SP 1234567890ABC";  // 21 characters: 18 are kept
    dados.SenhaContabilidade = "4321";
    dados.RodapeImpressos = "@contato: clinica@exemplo.com.br@";
    const common::RegistroClinica saved = dados;
    Save();

    common::ReiniciaModulo();
    common::Personalizar();

    // The name comes back without its leading blanks, padded to the field's 35 characters.
    EXPECT_EQ(dados.NomeClinica.Value(), vb::LSet("Clínica Três Irmãos", 35));
    EXPECT_EQ(dados.CrmvVeterinario1, saved.CrmvVeterinario1);
    EXPECT_EQ(dados.CrmvVeterinario3.Value(), "CRMV-SP 1234567890");
    // The access code field is 5 wide, so "4321" comes back with one trailing blank.
    EXPECT_EQ(dados.SenhaContabilidade.Value(), "4321 ");
    // The scrambled form of "@" is a blank, trimmed away at the edges only.
    EXPECT_EQ(vb::Trim(dados.RodapeImpressos.Value()), "contato: clinica@exemplo.com.br");
}

TEST_F(ClinicSettingsTest, ASaveOverwritesTheRecordAndLeavesTheRestOfTheFile) {
    // 600 bytes: longer than the record, so the test can see the bytes past it.
    WriteFile(std::string(600, 'Z'));
    Modulo().DadosClinica.CidadeClinica = "Campinas";
    Save();
    const std::string bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 600U);
    // The save writes all 569 bytes; fields never set come out as blanks.
    EXPECT_EQ(bytes.substr(0, 569), Image({"", "", "", Scrambled("Campinas")}));
    // The 31 bytes past the record are left as they were.
    EXPECT_EQ(bytes.substr(569), std::string(31, 'Z'));
}

TEST_F(ClinicSettingsTest, TheFileIsFoundAndWrittenWhateverTheLetterCaseOfItsName) {
    const std::filesystem::path upper = root.ProgramFolder() / "DADOSP.CFG";
    // Only the upper-case name exists; the load must find it and the save must write back into it.
    std::ofstream(upper, std::ios::binary) << Image({Scrambled("Dra. Ana")});
    common::Personalizar();
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.NomeVeterinario1.Value()), "Dra. Ana");

    Modulo().DadosClinica.NomeVeterinario1 = "Dr. Rui";
    Save();
    EXPECT_FALSE(std::filesystem::exists(File())) << "no second file beside the first";
    std::ifstream in(upper, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, Image({Scrambled("Dr. Rui")}));
}

TEST_F(ClinicSettingsTest, AClearFileOfAnOlderVersionIsRewrittenScrambled) {
    // Field 9 holds "CRMV-SP 777" in capitals; the next test, with "crmv-sp 1" there instead, is
    // read as scrambled.
    const std::vector<std::string> texts = {"Dr. José", "Rua A", "Centro", "Campinas",   "SP",
                                            "",         "",      "PET",    "CRMV-SP 777"};
    // "fim" after the record checks that the rewrite keeps the bytes past it.
    WriteFile(Image(texts) + "fim");

    common::Personalizar();

    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.NomeVeterinario1.Value()), "Dr. José");
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.CrmvVeterinario1.Value()), "CRMV-SP 777");
    std::vector<std::string> scrambled;
    for (const std::string& text : texts) scrambled.push_back(Scrambled(text));
    EXPECT_EQ(FileBytes(), Image(scrambled) + "fim");

    // The next load reads the scrambled file as it is.
    common::ReiniciaModulo();
    common::Personalizar();
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.CrmvVeterinario1.Value()), "CRMV-SP 777");
    EXPECT_EQ(FileBytes(), Image(scrambled) + "fim");
}

TEST_F(ClinicSettingsTest, AClearFileWithoutTheCapitalMarkIsTakenAsScrambled) {
    WriteFile(Image({"Ana", "", "", "", "", "", "", "", "crmv-sp 1"}));
    common::Personalizar();
    // Reading clear "Ana" as scrambled raises each code by 32: 'A' 65 becomes 97, 'n' 110 becomes
    // 142 (0x8E), 'a' 97 becomes 129 (0x81).
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.NomeVeterinario1.Value()), vb::DecodeCp1252("a\x8E\x81"))
        << "each code up by 32";
    EXPECT_EQ(FileBytes(), Image({"Ana", "", "", "", "", "", "", "", "crmv-sp 1"})) << "the file is not touched";
}

TEST_F(ClinicSettingsTest, AShortFileLeavesTheMissingFieldsBlank) {
    // 38 bytes hold all 35 of field 1 and only the first three of field 2, "Rua".
    WriteFile(Image({Scrambled("Dra. Ana"), Scrambled("Rua B")}).substr(0, 38));
    Modulo().DadosClinica.SenhaContabilidade = "999";
    common::Personalizar();
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.NomeVeterinario1.Value()), "Dra. Ana");
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.EnderecoClinica.Value()), "Rua");
    // The access code set before the load lies past the short file, so it comes back blank.
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.SenhaContabilidade.Value()), "");
}

TEST_F(ClinicSettingsTest, AFileThatCannotBeReadGivesTheDefaults) {
    // A directory under the file's name makes reading fail with a path/file access error.
    std::filesystem::create_directory(File());
    Modulo().DadosClinica.SenhaContabilidade = "777";
    Modulo().DadosClinica.Reservado2 = "antes";
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::PathFileAccessError))
        .WithTitle("Rotina Personalizar")
        .WithStyle(ui::vbCritical);

    common::Personalizar();

    // After the error the defaults are applied, which keep the access code and the reserved field
    // shown below.
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.NomeClinica.Value()), "NOME DA CLINICA");
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.SenhaContabilidade.Value()), "777");
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.Reservado2.Value()), "antes");
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

TEST_F(ClinicSettingsTest, TheDefaultsLeaveTheAccessCodeAndReservedFieldsAlone) {
    common::RegistroClinica& dados = Modulo().DadosClinica;
    dados.SenhaContabilidade = "12345";
    dados.Reservado1 = "x";
    dados.Reservado2 = "guardado";
    dados.RodapeImpressos = "rodapé antigo";

    common::DadosPadrao();

    // Fields 15 and 20 keep the values set above, field 21 keeps the access code, and the footer
    // set above is replaced by the blank default.
    const std::vector<std::string> defaults = {"1º Veterinário",
                                               "Endereço",
                                               "Bairro",
                                               "Cidade",
                                               "UF",
                                               "11.111-111",
                                               "(111 ) 111-1111",
                                               "NOME DA CLINICA",
                                               "CRMV-UF 59417",
                                               "000.000.000-00",
                                               "",
                                               "",
                                               "2º Veterinário",
                                               "CRMV-UF 22222",
                                               "x",
                                               "Consultas - Vacinas - Cirurgias - Banho - Tosa",
                                               "3º Veterinário",
                                               "CRMV-UF 33333",
                                               shell::Environ("PROGRAMFILES") + "\\Acessórios\\WORDPAD.EXE",
                                               "guardado",
                                               "12345"};
    int i = 0;
    common::ForEachField(dados, [&](const auto& field) {
        // LSet pads each default to its field's width, as stored.
        EXPECT_EQ(field.Value(), vb::LSet(defaults[i], field.width())) << "field " << i + 1;
        ++i;
    });
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written";
}

TEST_F(ClinicSettingsTest, TheFieldsAddUpToTheFileLayout) {
    // Widths are added up as the fields are visited, so each field must start where the one before
    // it ended.
    int offset = 0;
    int i = 0;
    common::ForEachField(Modulo().DadosClinica, [&](const auto& field) {
        EXPECT_EQ(offset, kPlaces[i].offset) << "field " << i + 1;
        EXPECT_EQ(field.width(), kPlaces[i].width) << "field " << i + 1;
        offset += field.width();
        ++i;
    });
    // The widths add up to the whole record, 569 bytes.
    EXPECT_EQ(offset, common::kTamanhoRegistroClinica);
}

}  // namespace
