/*
 * Stateless text helpers built on the one-based VB-style string functions. Only NomeProprio writes
 * back into its argument.
 */
#include "common/text_services.h"

#include "platform/vb/text.h"

namespace common {

std::string NomeProprio(std::string& texto) {
    std::string resultado = vb::UCase(vb::Left(texto, 1)) + vb::LCase(vb::Mid(texto, 2));
    const int tamanho = vb::Len(resultado);
    // The loop stops at the next-to-last character, because a final blank has no character after
    // it to raise.
    for (int i = 2; i <= tamanho - 1; ++i) {
        if (vb::Mid(resultado, i, 1) == " ")
            vb::MidAssign(resultado, i + 1, 1, vb::UCase(vb::Mid(resultado, i + 1, 1)));
    }
    texto = resultado;
    return texto;
}

std::string CompletaTexto(std::string_view texto, std::string_view preenchimento, int largura) {
    // Example: "ABC" at width 10 gives 6 fill characters, "ABC ......", ten in all. A text one
    // short of the width gets the blank and no fill.
    const int pontos = largura - vb::Len(texto) - 1;
    if (pontos < 0 || preenchimento.empty()) return std::string(texto);
    return std::string(texto) + " " + vb::String(pontos, preenchimento);
}

bool EmailValido(std::string_view texto) {
    const std::string aparado = vb::Trim(texto);
    return vb::Len(aparado) > 4 && vb::InStr(aparado, "@") > 0;
}

std::string CaminhoCurto(std::string_view caminho) {
    std::string resultado = vb::Left(caminho, 2);
    const int primeira = vb::InStr(caminho, "\\");
    if (primeira == 0) return resultado;
    // One component after each backslash, the last one empty when the path ends in one.
    const std::string resto = vb::Mid(caminho, primeira + 1);
    const std::vector<std::string> componentes =
        resto.empty() ? std::vector<std::string>{std::string()} : vb::Split(resto, "\\");
    for (const std::string& componente : componentes) {
        std::string curto = vb::Replace(vb::Trim(componente), " ", "");
        // "Arquivos de programas" loses its blanks to become "Arquivosdeprogramas", then
        // "Arquiv~1". A name of exactly seven characters stays whole.
        if (vb::Len(curto) > 7) curto = vb::Left(curto, 6) + "~1";
        resultado += "\\" + curto;
    }
    return resultado;
}

}  // namespace common
