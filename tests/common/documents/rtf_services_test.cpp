/*
 * Checks the RTF writers against the documents they produce. Each test writes through an
 * fs::TextFile at one fixed path, closes it, and then reads the bytes back decoded from
 * Windows-1252 or compares them with a reference file. IniciaRtf opens a document with a paper
 * line, letterhead, empty paragraphs and footer, as its flags and paper code choose. TxtRtf then
 * adds body text as one justified paragraph per line, and FechaRtf ends the document; these run in
 * that order, before the file is closed. The letterhead is either copied as it stands from the
 * user's CABECALHO.RTF or built from the clinic record that PreencheClinica fills.
 */
#include <gtest/gtest.h>

#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "documents_fixture.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/rtf/reader.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/codec.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"
#include "support/pdf_ink.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using common::Modulo;

// Every test writes and reads this one path, so each Documento call replaces what the previous one
// wrote.
constexpr std::string_view kDocumento = "C:\\Impressos\\teste.rtf";

// Lines as the document holds them, each ending in CR LF.
std::string Linhas(const std::vector<std::string>& linhas) {
    // For {"a", "b"} the result is "a\r\nb\r\n"; an empty list gives an empty string.
    std::string texto;
    for (const std::string& linha : linhas) texto += linha + "\r\n";
    return texto;
}

class RtfServicesTest : public DocumentsTest {
protected:
    // The document `escreve` writes, decoded from Windows-1252.
    static std::string Documento(const std::function<void(fs::TextFile&)>& escreve) {
        // The file is closed before Bytes reads it, so the read happens only after the writer is
        // done with the file.
        fs::TextFile arquivo(kDocumento, fs::TextFile::Mode::Output);
        escreve(arquivo);
        arquivo.Close();
        return vb::DecodeCp1252(Bytes(kDocumento));
    }

    static std::string Cabecalho(bool negrito, bool montado) {
        // Paper code -1 adds no paper line, as PaperCodeChoosesThePaperLine shows, so the result
        // is the opening line followed by whatever letterhead the two given flags select.
        return Documento(
            [&](fs::TextFile& arquivo) { common::IniciaRtf(arquivo, true, false, negrito, montado, false, -1); });
    }

    static void EscreveCabecalhoDoUsuario(const std::string& bytes) {
        // The fixed path of the user's letterhead, which the tests below see copied when the
        // letterhead is not built from the clinic record.
        WriteBytes("C:\\Impressos\\CABECALHO.RTF", bytes);
    }
};

TEST_F(RtfServicesTest, BoldHeadWithEveryPieceMatchesReference) {
    PreencheClinica();
    fs::TextFile arquivo(kDocumento, fs::TextFile::Mode::Output);
    // Every flag is on and the paper is papel::Carta, so the reference fixes the output with all
    // optional pieces switched on together.
    common::IniciaRtf(arquivo, true, true, true, true, true, common::papel::Carta);
    std::string corpo = "Atesto que o animal {Rex} foi vacinado.\r\nCampinas, 5 de abril de 2008\r\n";
    // The braces in the body must come out escaped, and its CR LF pairs split it into two
    // paragraphs.
    common::TxtRtf(corpo, arquivo);
    common::FechaRtf(arquivo);
    arquivo.Close();
    ExpectGolden(kDocumento, "cabecalho_negrito.rtf");
}

// No clinic name, no second veterinarian (a registration number alone is not enough), a third
// one all the same, no telephone, and settings holding RTF's own characters.
TEST_F(RtfServicesTest, PlainHeadWithGapsAndEscapedSettingsMatchesReference) {
    PreencheClinica();
    // Edits the filled record in place; a name made only of spaces counts as empty here.
    common::RegistroClinica& dados = Modulo().DadosClinica;
    dados.NomeClinica = "";
    dados.NomeVeterinario2 = "  ";
    dados.FoneClinica = "";
    dados.AvisoCabecalho = "Banho {e} Tosa \\ Hotel";
    dados.RodapeImpressos = "  Plantão 24h {emergências}  ";
    fs::TextFile arquivo(kDocumento, fs::TextFile::Mode::Output);
    common::IniciaRtf(arquivo, true, true, false, false, false, common::papel::A5);
    common::FechaRtf(arquivo);
    arquivo.Close();
    ExpectGolden(kDocumento, "cabecalho_simples.rtf");
}

// Every font the documents name by number is in the head's table, so that a word processor
// shows their faces; the printer draws them in the same faces (their Liberation metrics).
TEST_F(RtfServicesTest, TheHeadNamesEveryFontItsDocumentsUse) {
    PreencheClinica();
    const std::string documento = Documento([](fs::TextFile& arquivo) {
        common::IniciaRtf(arquivo, true, true, true, true, false, common::papel::A4);
        // \f0 and \f1 switch font by number, and \plain returns to the default font, so all three
        // runs must resolve through the head's font table.
        arquivo.PrintLine("\\pard\\par\\f0 LADO ESQUERDO\\par\\f1 Obs.\\par\\plain Texto do documento");
        common::FechaRtf(arquivo);
    });
    const rtf::Document lido = rtf::Parse(documento);
    std::set<std::string> faces;
    for (const auto* paragrafos : {&lido.paragraphs, &lido.footer}) {
        for (const rtf::Paragraph& paragrafo : *paragrafos) {
            for (const rtf::Run& trecho : paragrafo.runs) {
                // Runs of spaces only show no glyph, so they are left out of the face check.
                if (vb::Trim(trecho.text).empty()) continue;
                EXPECT_FALSE(trecho.format.font.empty()) << trecho.text;
                faces.insert(trecho.format.font);
            }
        }
    }
    // Body and footer together use three faces, and no run may be left without a face name.
    EXPECT_EQ(faces, (std::set<std::string>{"Arial", "Courier New", "Times New Roman"}));

    PdfPrinterScope impressora(print::paper::A4);
    // Prints the parsed document to PDF and reads the fonts in the one file produced; each face
    // maps to its Liberation counterpart, and the sans one appears as regular, bold and bold
    // italic.
    impressora.Printer().PrintRichText(lido);
    ASSERT_EQ(impressora.Files().size(), 1);
    EXPECT_EQ(FontsIn(impressora.Files().front().filePath()),
              (std::set<std::string>{"LiberationSans-Bold", "LiberationSans-BoldItalic", "LiberationSans",
                                     "LiberationMono", "LiberationSerif"}));
}

TEST_F(RtfServicesTest, PaperCodeChoosesThePaperLine) {
    // Sizes and margins are in twips, at 1440 per inch: Carta's 12242 x 15842 is about 8.5 x 11
    // inches, and A4's 11906 x 16840 is about 210 x 297 mm. A5 writes no bottom margin, and both
    // the printer's own paper and code -1 write no paper line at all.
    const std::vector<std::pair<int, std::string>> casos = {
        {common::papel::Carta,
         common::AberturaRtf() + "\r\n\\paperw12242\\paperh15842\\margl1797\\margr1797\\margt567\\margb726\r\n"},
        {common::papel::A4,
         common::AberturaRtf() + "\r\n\\paperw11906\\paperh16840\\margl1797\\margr1797\\margt567\\margb726\r\n"},
        {common::papel::A5, common::AberturaRtf() + "\r\n\\paperw8420\\paperh11907\\margl898\\margr898\\margt851\r\n"},
        {common::papel::PadraoDaImpressora, common::AberturaRtf() + "\r\n"},
        {-1, common::AberturaRtf() + "\r\n"},
    };
    for (const auto& [codigo, esperado] : casos) {
        EXPECT_EQ(Documento([&](fs::TextFile& arquivo) {
                      common::IniciaRtf(arquivo, false, false, true, false, false, codigo);
                  }),
                  esperado)
            << "paper code " << codigo;
    }
}

TEST_F(RtfServicesTest, EmptyParagraphsComeBeforeTheFooter) {
    // Paper code 3 writes no paper line here. The two empty paragraphs follow the opening line
    // directly and come before the footer, whose text is empty because the record's footer setting
    // is; negrito off gives \b0.
    EXPECT_EQ(
        Documento([](fs::TextFile& arquivo) { common::IniciaRtf(arquivo, false, true, false, false, true, 3); }),
        Linhas({common::AberturaRtf(), "\\par", "\\par", "{\\footer\\pard\\qc\\plain\\fs20\\b0\\qc \\plain\\par }"}));
}

TEST_F(RtfServicesTest, FooterCarriesTheTrimmedFooterText) {
    // The surrounding spaces are trimmed and each backslash is doubled, so C:\Impressos becomes
    // C:\\Impressos in the RTF; the flag only switches between \b and \b0.
    Modulo().DadosClinica.RodapeImpressos = "  Rua A, 1 - C:\\Impressos  ";
    EXPECT_EQ(Documento([](fs::TextFile& arquivo) { common::RodapeRtf(arquivo, true); }),
              Linhas({"{\\footer\\pard\\qc\\plain\\fs20\\b\\qc Rua A, 1 - C:\\\\Impressos\\plain\\par }"}));
    EXPECT_EQ(Documento([](fs::TextFile& arquivo) { common::RodapeRtf(arquivo, false); }),
              Linhas({"{\\footer\\pard\\qc\\plain\\fs20\\b0\\qc Rua A, 1 - C:\\\\Impressos\\plain\\par }"}));
}

TEST_F(RtfServicesTest, UsersLetterheadIsCopiedLineForLineWhateverTheBoldFlag) {
    // With building off, the user's file is copied line for line whatever the bold value. The
    // missing line end after its last line is added, and its bytes are decoded as Windows-1252
    // like the rest of the output.
    PreencheClinica();
    // Windows-1252 bytes, and a last line without its line end.
    const std::string arquivoDoUsuario =
        "{\\rtf1\\paperw12242\r\n{\\b CL\xcdNICA S\xc3O FRANCISCO}\r\n\\par Rua X\r\n}";
    EscreveCabecalhoDoUsuario(arquivoDoUsuario);
    const std::string copia = common::AberturaRtf() + "\r\n" + vb::DecodeCp1252(arquivoDoUsuario) + "\r\n";
    EXPECT_EQ(Cabecalho(true, false), copia);
    EXPECT_EQ(Cabecalho(false, false), copia);
}

TEST_F(RtfServicesTest, EitherOverrideBuildsTheLetterheadOverTheUsersFile) {
    PreencheClinica();
    EscreveCabecalhoDoUsuario("{\\rtf1 timbrado do usu\xe1rio}\r\n");
    const std::string primeiraLinhaMontada =
        common::AberturaRtf() + "\r\n\\pard\\plain \\s1\\f3\\fs36\\b\\qc CLÍNICA VETERINÁRIA BICHO FELIZ\r\n";
    // Building puts the clinic name, bold and centred, right after the opening line, even though a
    // user file exists.
    EXPECT_TRUE(Cabecalho(true, true).starts_with(primeiraLinhaMontada));
    const std::string configuracao = Documento([](fs::TextFile& arquivo) {
        arquivo.PrintLine(common::AberturaRtf());
        // Called directly after the opening line, CabecalhoRtf gives the same start, and no text
        // from the user's file appears.
        common::CabecalhoRtf(arquivo, true, true, false);
    });
    EXPECT_TRUE(configuracao.starts_with(primeiraLinhaMontada));
    EXPECT_EQ(configuracao.find("usu"), std::string::npos);
}

TEST_F(RtfServicesTest, EmptyUsersLetterheadGivesNoLetterhead) {
    PreencheClinica();
    EscreveCabecalhoDoUsuario("");
    // An empty user file yields only the opening line, with no built letterhead in its place.
    EXPECT_EQ(Cabecalho(true, false), common::AberturaRtf() + "\r\n");
}

TEST_F(RtfServicesTest, LogoFoundInAnyCaseIsImportedFromTheProgramFolder) {
    PreencheClinica();
    std::filesystem::create_directories(root.ProgramFolder() / "BMP");
    // The file is written in lower case and holds just the two bytes "BM"; the built head still
    // imports it.
    WriteBytes(fs::AppPath() + "\\BMP\\logotipo.bmp", "BM");
    const std::string documento = Cabecalho(true, true);
    // The backslashes of the program folder path are doubled inside the field instruction.
    const std::string caminhoEscapado = "C:\\\\Arquivos de programas\\\\Quorval\\\\BMP\\\\logotipo.bmp";
    // The logo frame is expected between an empty paragraph and the first veterinarian's line,
    // each on a line of its own.
    EXPECT_NE(documento.find(Linhas({
                  "\\par",
                  "\\pard\\plain \\absw853\\absh1399\\phpg\\posx359{\\*\\flyvert7776\\flyhorz7680"
                  "\\flyanchor0\\flycntnt}{{\\field\\fldpriv{\\*\\fldinst{\\\\import " +
                      caminhoEscapado + "}}{\\fldrslt }}}",
                  "\\pard",
                  "\\pard\\plain \\s1\\f3\\fs28\\b\\i\\qc Dra. Ana Luísa Prado",
              })),
              std::string::npos)
        << documento;
}

TEST_F(RtfServicesTest, AddressLineStartsWithTheDistrictWithoutAStreet) {
    PreencheClinica();
    Modulo().DadosClinica.EnderecoClinica = "";
    // With no street, the address line begins with the district, without a leading separator, and
    // then gives city-state, postal code and "Fone:" with the telephone.
    EXPECT_NE(Cabecalho(false, true).find("\r\n\\par Cambuí Campinas-SP 13.025-000 Fone:(019) 3251-0000\r\n"),
              std::string::npos);
}

TEST_F(RtfServicesTest, TxtRtfWritesOneJustifiedParagraphPerLine) {
    // resto is what TxtRtf leaves in the string it takes by reference: the text after the last
    // line end, or empty when the text ends in one. For example, "abc\r\ndef" writes both lines
    // and leaves "def".
    struct Caso {
        std::string texto;
        std::vector<std::string> linhas;
        std::string resto;
    };
    const std::string longo(40000, 'a');
    const std::vector<Caso> casos = {
        {"abc\r\ndef", {"\\pard\\par\\qj abc", "\\pard\\par\\qj def"}, "def"},
        {"abc\r\n", {"\\pard\\par\\qj abc"}, ""},
        // An empty line travels inside the next one.
        {"abc\r\n\r\ndef", {"\\pard\\par\\qj abc", "\\pard\\par\\qj \r\ndef"}, "\r\ndef"},
        {"", {}, ""},
        {"uma linha só", {"\\pard\\par\\qj uma linha só"}, "uma linha só"},
        {"chave {x} e barra \\", {"\\pard\\par\\qj chave \\{x\\} e barra \\\\"}, "chave {x} e barra \\"},
        // A lone CR at the very end still ends its line.
        {"abc\r", {"\\pard\\par\\qj abc"}, ""},
        {"ção\r\nñ", {"\\pard\\par\\qj ção", "\\pard\\par\\qj ñ"}, "ñ"},
        {longo, {"\\pard\\par\\qj " + longo}, longo},
    };
    for (const Caso& caso : casos) {
        // A copy is needed because TxtRtf changes the string it is given.
        std::string texto = caso.texto;
        EXPECT_EQ(Documento([&](fs::TextFile& arquivo) { common::TxtRtf(texto, arquivo); }), Linhas(caso.linhas))
            << caso.texto.substr(0, 40);
        EXPECT_EQ(texto, caso.resto) << caso.texto.substr(0, 40);
    }
}

TEST_F(RtfServicesTest, TxtRtfReportsAFileThatCannotBeWritten) {
    // A file opened for input makes each write fail; TxtRtf shows the error in a critical box
    // titled with its own name, and nothing reaches the caller.
    WriteBytes(kDocumento, "");
    fs::TextFile arquivo(kDocumento, fs::TextFile::Mode::Input);
    std::string texto = "abc\r\ndef";
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::BadFileMode))
        .WithTitle("Rotina TxtRtf")
        .WithStyle(ui::vbCritical);
    common::TxtRtf(texto, arquivo);
}

}  // namespace
