/*
 * Fills text templates line by line from a window's controls and from the clinic settings held in
 * common::Modulo(). EhCampo decides whether a line is a placeholder, ValorDoCampo gives its text,
 * and CopiaModelo joins them over the lines that LinhasDoModelo splits from the file. The two
 * lookups try their sources in different orders: EhCampo asks the Vdados settings first and
 * ValorDoCampo asks the controls first. The three check boxes are matched on the first eight
 * letters of their names.
 */
#include "clientrecord/documents/template_engine.h"

#include "common/module_state.h"
#include "platform/fs/textfile.h"
#include "platform/rtf/writer.h"
#include "platform/ui/form.h"
#include "platform/vb/convert.h"
#include "platform/vb/text.h"

#include <array>

namespace clientrecord::documents {
namespace {

// This is the number of Vdados placeholders and of entries in DadoClinica's table, so both must
// change together.
constexpr int kCamposClinica = 20;

// The setting behind "Vdados<n>", trimmed; 0 when the line is no such placeholder.
int NumeroDadoClinica(std::string_view linha) {
    // The match is exact and case-sensitive, so "Vdados1" never takes "Vdados10" and "vdados1" is
    // no placeholder.
    for (int n = 1; n <= kCamposClinica; ++n)
        if (linha == "Vdados" + std::to_string(n)) return n;
    return 0;
}

std::string DadoClinica(int numero) {
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    // The pointers follow placeholder order: Vdados1 is NomeVeterinario1, Vdados16 is
    // AvisoCabecalho and Vdados20 is Reservado2.
    const std::array<const std::string*, kCamposClinica> campos = {
        &dados.NomeVeterinario1.Value(), &dados.EnderecoClinica.Value(),  &dados.BairroClinica.Value(),
        &dados.CidadeClinica.Value(),    &dados.EstadoClinica.Value(),    &dados.CepClinica.Value(),
        &dados.FoneClinica.Value(),      &dados.NomeClinica.Value(),      &dados.CrmvVeterinario1.Value(),
        &dados.CpfVeterinario1.Value(),  &dados.CgcClinica.Value(),       &dados.RodapeImpressos.Value(),
        &dados.NomeVeterinario2.Value(), &dados.CrmvVeterinario2.Value(), &dados.Reservado1.Value(),
        &dados.AvisoCabecalho.Value(),   &dados.NomeVeterinario3.Value(), &dados.CrmvVeterinario3.Value(),
        &dados.EditorTexto.Value(),      &dados.Reservado2.Value()};
    // at() throws for a number outside 1 to 20; callers pass only a nonzero result of
    // NumeroDadoClinica.
    return vb::Trim(*campos.at(static_cast<std::size_t>(numero - 1)));
}

// The caller upper-cases the line once; only the control name is upper-cased here.
bool ComecaCom(const std::string& linhaMaiuscula, const std::string& nome) {
    return linhaMaiuscula.starts_with(vb::UCase(nome));
}

bool EhCaixaSimNao(const std::string& prefixo) {
    // These are eight-letter prefixes: ChkDevedor and ChkDomicilio cut to CHKDEVED and CHKDOMIC,
    // and ChkObito is eight letters whole.
    return prefixo == "CHKDEVED" || prefixo == "CHKOBITO" || prefixo == "CHKDOMIC";
}

}  // namespace

bool EhCampo(std::string_view linha, const ui::Form& janela) {
    if (NumeroDadoClinica(linha) != 0) return true;
    const std::string maiuscula = vb::UCase(linha);
    for (const ui::Control* controle : janela.Controls())
        if (ComecaCom(maiuscula, controle->Name())) return true;
    return false;
}

std::string ValorDoCampo(std::string_view linha, const ui::Form& janela) {
    const std::string maiuscula = vb::UCase(linha);
    const std::string prefixo = vb::Left(maiuscula, 8);
    for (const ui::Control* controle : janela.Controls()) {
        // A line such as "ChkDevedor.Value" has the prefix CHKDEVED and matches the control
        // ChkDevedor, whose value 1 gives "SIM". The first control that matches either rule ends
        // the search.
        if (EhCaixaSimNao(prefixo) && prefixo == vb::Left(vb::UCase(controle->Name()), 8))
            return SimNao(vb::CInt(controle->DefaultValue()));
        if (ComecaCom(maiuscula, controle->Name())) return vb::CStr(controle->DefaultValue());
    }
    // This is reached only when no control matched; a Vdados line then gives the trimmed setting.
    const int numero = NumeroDadoClinica(linha);
    return numero == 0 ? std::string() : DadoClinica(numero);
}

std::string SimNao(std::int16_t valor) {
    switch (valor) {
    case 0: return "NÃO";
    case 1: return "SIM";
    default: return {};
    }
}

std::vector<std::string> LinhasDoModelo(std::string_view caminho) {
    fs::TextFile modelo(caminho, fs::TextFile::Mode::Input);
    const std::string texto = modelo.ReadToEnd();
    std::vector<std::string> linhas;
    std::string linha;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // Only CR ends a line. An LF right after it is consumed, and a bare LF stays inside the
        // line.
        if (texto[i] != '\r') {
            linha += texto[i];
            continue;
        }
        if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        linhas.push_back(std::move(linha));
        linha.clear();
    }
    // Text after the last CR is kept only if it is not empty, so "a\r\nb" gives two lines and
    // "a\r\n" gives one. An empty line between two CRs is kept.
    if (!linha.empty()) linhas.push_back(std::move(linha));
    return linhas;
}

void CopiaModelo(const std::vector<std::string>& linhas, fs::TextFile& saida, const ui::Form& janela) {
    for (const std::string& linha : linhas)
        saida.PrintLine(EhCampo(linha, janela) ? rtf::Escape(ValorDoCampo(linha, janela)) : linha);
}

}  // namespace clientrecord::documents
