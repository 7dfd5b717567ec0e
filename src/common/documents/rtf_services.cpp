/*
 * Writes the shared head, letterhead, footer and end of the RTF documents as whole lines into a
 * file the caller holds open. IniciaRtf writes the font table and paper line, then hands off to
 * RodapeRtf and CabecalhoRtf. CabecalhoRtf either copies the user's letterhead file or builds the
 * letterhead from the clinic settings in Modulo(). WriteUserLetterhead writes that same file, so
 * it forces the built path.
 */
#include "common/documents/rtf_services.h"

#include "common/module_state.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/rtf/writer.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/text.h"

#include <exception>
#include <string_view>
#include <vector>

namespace common {
namespace {

// A settings field as a document shows it: trimmed, and escaped for RTF.
template <int Width>
std::string Campo(const vb::FixedString<Width>& campo) {
    return rtf::Escape(vb::Trim(campo.Value()));
}

template <int Width>
bool Vazio(const vb::FixedString<Width>& campo) {
    // A field of blanks only counts as empty, and such a field adds no line to the built
    // letterhead.
    return vb::Trim(campo.Value()).empty();
}

// A search by the full path finds a file of that name, in any letter case.
bool ArquivoPresente(std::string_view caminho, std::string_view nomeEmMaiusculas) {
    // Only the first name the listing returns is compared; an empty listing means the file is
    // absent.
    const std::vector<std::string> nomes = fs::DirList(caminho);
    return !nomes.empty() && vb::UCase(nomes.front()) == nomeEmMaiusculas;
}

std::string LinhaDoPapel(int codigoPapel) {
    // Each case gives page width, height and margins in twips, and A5 sets no bottom margin.
    // PadraoDaImpressora and any unknown code give an empty string, which IniciaRtf skips.
    switch (codigoPapel) {
    case papel::Carta: return "\\paperw12242\\paperh15842\\margl1797\\margr1797\\margt567\\margb726";
    case papel::A4: return "\\paperw11906\\paperh16840\\margl1797\\margr1797\\margt567\\margb726";
    case papel::A5: return "\\paperw8420\\paperh11907\\margl898\\margr898\\margt851";
    default: return {};
    }
}

std::string LinhaDeEndereco() {
    const RegistroClinica& dados = Modulo().DadosClinica;
    // The same order as the printed letterhead: address, district, city-state and postal code,
    // with the telephone added only when set.
    std::string linha = vb::Trim(dados.EnderecoClinica.Value()) + " " + vb::Trim(dados.BairroClinica.Value()) + " " +
                        vb::Trim(dados.CidadeClinica.Value()) + "-" + vb::Trim(dados.EstadoClinica.Value()) + " " +
                        vb::Trim(dados.CepClinica.Value());
    if (!Vazio(dados.FoneClinica)) linha += " Fone:" + vb::Trim(dados.FoneClinica.Value());
    // Trimmed again so that empty parts at either end leave no blanks, then escaped once as a
    // whole line.
    return rtf::Escape(vb::Trim(linha));
}

void CopiaCabecalhoDoUsuario(fs::TextFile& arquivo) {
    // Lines go across as read, unescaped, since the file already holds RTF. An open or read
    // failure reaches CabecalhoRtf's caller.
    fs::TextFile cabecalho("c:\\impressos\\Cabecalho.rtf", fs::TextFile::Mode::Input);
    while (!cabecalho.AtEnd()) arquivo.PrintLine(cabecalho.LineInput());
    cabecalho.Close();
}

void MontaCabecalho(fs::TextFile& arquivo, bool negrito) {
    const RegistroClinica& dados = Modulo().DadosClinica;
    // An empty string leaves every run at the style's default weight.
    const std::string b = negrito ? "\\b" : "";
    const auto veterinario = [&](const std::string& prefixo, const std::string& nome) {
        arquivo.PrintLine(prefixo + "\\pard\\plain \\s1\\f3\\fs28" + b + "\\i\\qc " + nome);
    };
    const auto registro = [&](const std::string& crmv) {
        arquivo.PrintLine("\\par \\pard\\plain \\s1\\f3\\fs16" + b + "\\qc " + crmv);
    };

    // The clinic's name is skipped when blank; the first veterinarian's name and registry are
    // always written.
    if (!Vazio(dados.NomeClinica))
        arquivo.PrintLine("\\pard\\plain \\s1\\f3\\fs36" + b + "\\qc " + Campo(dados.NomeClinica));
    arquivo.PrintLine("\\par");
    const std::string logotipo = fs::AppPath() + "\\BMP\\LOGOTIPO.BMP";
    // The logo is an import field naming the bitmap's path, placed in a fixed-size frame
    // positioned on the page.
    if (ArquivoPresente(logotipo, "LOGOTIPO.BMP")) {
        arquivo.PrintLine(
            "\\pard\\plain "
            "\\absw853\\absh1399\\phpg\\posx359{\\*\\flyvert7776\\flyhorz7680\\flyanchor0"
            "\\flycntnt}{{\\field\\fldpriv{\\*\\fldinst{\\\\import " +
            rtf::Escape(fs::AppPath() + "\\BMP\\logotipo.bmp") + "}}{\\fldrslt }}}");
        arquivo.PrintLine("\\pard");
    }
    veterinario("", Campo(dados.NomeVeterinario1));
    registro(Campo(dados.CrmvVeterinario1));
    if (!Vazio(dados.NomeVeterinario2)) {
        veterinario("\\par ", Campo(dados.NomeVeterinario2));
        registro(Campo(dados.CrmvVeterinario2));
    }
    // Checked on its own, so a third veterinarian is written even when the second is blank.
    if (!Vazio(dados.NomeVeterinario3)) {
        veterinario("\\par ", Campo(dados.NomeVeterinario3));
        registro(Campo(dados.CrmvVeterinario3));
    }
    // A bottom border on an empty paragraph draws the rule between the names and the lower lines.
    arquivo.PrintLine(
        "\\par\\pard\\plain \\widctlpar\\brdrb\\brdrs\\brdrw15\\brsp20 \\f4\\fs20\\lang1046 \\par "
        "\\pard \\widctlpar ");
    if (!Vazio(dados.AvisoCabecalho))
        arquivo.PrintLine("\\par \\pard\\plain \\s1\\fs20" + b + "\\qc " + Campo(dados.AvisoCabecalho));
    // The preceding \pard\plain reset the weight, so bold must be turned on again for the address.
    arquivo.PrintLine((negrito ? "\\par\\b " : "\\par ") + LinhaDeEndereco());
    // Three empty paragraphs step the style back, so the body starts in plain \s1 text.
    arquivo.PrintLine("\\par \\pard\\plain \\s1\\fs24\\qc");
    arquivo.PrintLine("\\par \\pard\\plain \\s1\\f2");
    arquivo.PrintLine("\\par \\pard\\plain \\s1");
}

}  // namespace

std::string AberturaRtf() {
    return "{\\rtf1\\deff2{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}"
           "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f2\\fswiss\\fprq2\\fcharset0 Arial;}"
           "{\\f3\\fswiss\\fprq2\\fcharset0 Arial;}{\\f4\\fswiss\\fprq2\\fcharset0 Arial;}}";
}

void IniciaRtf(fs::TextFile& arquivo, bool comCabecalho, bool comRodape, bool negrito, bool cabecalhoMontado,
               bool paragrafosVazios, int codigoPapel) {
    arquivo.PrintLine(AberturaRtf());
    // Scoped to the if, so a paper line is written only for the three known codes.
    if (const std::string papel = LinhaDoPapel(codigoPapel); !papel.empty()) arquivo.PrintLine(papel);
    if (paragrafosVazios) {
        arquivo.PrintLine("\\par");
        arquivo.PrintLine("\\par");
    }
    // The footer group comes before the letterhead, so the letterhead is the first body text.
    if (comRodape) RodapeRtf(arquivo, negrito);
    if (comCabecalho) CabecalhoRtf(arquivo, negrito, false, cabecalhoMontado);
}

void RodapeRtf(fs::TextFile& arquivo, bool negrito) {
    arquivo.PrintLine(std::string(negrito ? "{\\footer\\pard\\qc\\plain\\fs20\\b\\qc "
                                          : "{\\footer\\pard\\qc\\plain\\fs20\\b0\\qc ") +
                      Campo(Modulo().DadosClinica.RodapeImpressos) + "\\plain\\par }");
}

void CabecalhoRtf(fs::TextFile& arquivo, bool negrito, bool montadoParaConfiguracao, bool montadoParaDocumento) {
    // Either override skips the file search entirely.
    if (!montadoParaConfiguracao && !montadoParaDocumento &&
        ArquivoPresente("c:\\impressos\\cabecalho.rtf", "CABECALHO.RTF")) {
        CopiaCabecalhoDoUsuario(arquivo);
    } else {
        MontaCabecalho(arquivo, negrito);
    }
}

void FechaRtf(fs::TextFile& arquivo) { arquivo.PrintLine("}"); }

void WriteUserLetterhead() {
    fs::TextFile arquivo("C:\\IMPRESSOS\\CABECALHO.RTF", fs::TextFile::Mode::Output);
    // Bold, Letter paper, and no footer, empty paragraphs or letterhead through IniciaRtf; the
    // letterhead follows with the override set.
    IniciaRtf(arquivo, false, false, true, false, false, papel::Carta);
    // Built from the settings: the file being written is the one it would copy.
    CabecalhoRtf(arquivo, true, true, false);
    FechaRtf(arquivo);
    arquivo.Close();
}

void TxtRtf(std::string& texto, fs::TextFile& arquivo) {
    ui::ReportErrors("TxtRtf", [&] {
        // Bytes will do for the search: a CR is never part of a longer UTF-8 character. The
        // search starts past the first character, which is never a break.
        for (std::size_t cr = texto.find('\r', 1); cr != std::string::npos; cr = texto.find('\r', 1)) {
            arquivo.PrintLine("\\pard\\par\\qj " + rtf::Escape(std::string_view(texto).substr(0, cr)));
            // The CR and the character after it; a CR at the very end ends its line as well.
            texto = vb::Mid(std::string_view(texto).substr(cr + 1), 2);
        }
        // The rest after the last break, or the whole text when it held none; an empty rest writes
        // no paragraph.
        if (!texto.empty()) arquivo.PrintLine("\\pard\\par\\qj " + rtf::Escape(texto));
    });
}

}  // namespace common
