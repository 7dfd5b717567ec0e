/*
 * Turns customer input into display text and query terms. FormataCep punctuates a bare postal
 * code, and CriterioPesquisa maps a search caption to a column and a like pattern.
 */
#include "petshop/customer_rules.h"

#include "platform/vb/text.h"

#include <array>
#include <utility>

namespace petshop {

std::optional<std::string> FormataCep(std::string_view texto) {
    // Mid counts from 1, so "12345678" becomes "12.345-678". That 10-character result is refused
    // on a second pass.
    if (vb::Len(texto) != 8 || vb::Mid(texto, 5, 1) == "-") return std::nullopt;
    return vb::Mid(texto, 1, 2) + "." + vb::Mid(texto, 3, 3) + "-" + vb::Mid(texto, 6, 3);
}

CriterioCliente CriterioPesquisa(std::string_view campo, std::string_view texto) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kCampos = {
        {{"FONE", "Fone"},
         {"ENDEREÇO", "Endereco"},
         {"CPF", "CPF"},
         {"CIDADE", "CIDADE"},
         {"ESTADO", "ESTADO"},
         {"BAIRRO", "BAIRRO"},
         {"CEP", "CEP"},
         {"EMAIL", "RESP"},
         {"COMPRAS", "OBSDIVIDA"},
         {"NOME", "NOMECOMPLETO"}}};
    const std::string nome = vb::UCase(campo);
    if (nome == "DEVEDOR") return {"Divida = ?", {vb::Variant(true)}};
    // Captions missing from kCampos, such as Óbito, fall back to NOMECOMPLETO. The trimmed text is
    // wrapped in * so it matches anywhere in the column.
    std::string_view coluna = "NOMECOMPLETO";
    for (const auto& [legenda, campoTabela] : kCampos)
        if (nome == legenda) coluna = campoTabela;
    return {std::string(coluna) + " like ?", {"*" + vb::Trim(texto) + "*"}};
}

}  // namespace petshop
