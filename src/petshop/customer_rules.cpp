#include "petshop/customer_rules.h"

#include "platform/vb/text.h"

#include <array>
#include <utility>

namespace petshop {

std::string ArquivoBola(std::string_view score) {
    const std::string letra = vb::Trim(score);
    if (letra == "A") return "BolaVerde.bmp";
    if (letra == "B") return "BolaAmarela.bmp";
    if (letra == "C") return "BolaVermelha.bmp";
    if (letra >= std::string("D")) return "BolaPreta.bmp";
    return {};
}

std::string ProximoScore(std::string_view score) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kPassos = {
        {{"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", "E"}, {"E", "A"}}};
    for (const auto& [de, para] : kPassos)
        if (score == de) return std::string(para);
    return "B";
}

std::optional<std::string> FormataCpf(std::string_view texto) {
    if (vb::Len(texto) != 11) return std::nullopt;
    return vb::Mid(texto, 1, 3) + "." + vb::Mid(texto, 4, 3) + "." + vb::Mid(texto, 7, 3) + "-" + vb::Mid(texto, 10, 2);
}

std::optional<std::string> FormataCep(std::string_view texto) {
    if (vb::Len(texto) != 8 || vb::Mid(texto, 5, 1) == "-") return std::nullopt;
    return vb::Mid(texto, 1, 2) + "." + vb::Mid(texto, 3, 3) + "-" + vb::Mid(texto, 6, 3);
}

std::string PrefixoRua(std::string_view tipo, bool naLista) {
    const std::string codigo = vb::UCase(vb::Trim(tipo));
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kComuns = {{{"R", "RUA "},
                                                                                              {"RU", "RUA "},
                                                                                              {"AV", "AV. "},
                                                                                              {"PQ", "PQ. "},
                                                                                              {"TV", "TV. "},
                                                                                              {"RO", "ROD "},
                                                                                              {"PC", "PC. "},
                                                                                              {"AL", "AL. "},
                                                                                              {"LG", "LG. "}}};
    for (const auto& [de, prefixo] : kComuns)
        if (codigo == de) return std::string(prefixo);
    if (codigo == "PÇ") return naLista ? "PÇ. " : "PC. ";
    if (naLista && codigo == "ES") return "EST ";
    if (naLista && codigo == "BE") return "BC. ";
    return codigo + ". ";
}

std::string LinhaCep(std::string_view tipo, std::string_view endereco, std::string_view bairro, std::string_view cidade,
                     std::string_view cep) {
    return vb::UCase(vb::LSet(PrefixoRua(tipo, true) + std::string(endereco), 35) + " | " + vb::LSet(bairro, 20) +
                     " | " + vb::LSet(vb::Left(cidade, 5), 5) + " | " + vb::LSet(cep, 10));
}

std::string PropostaRua(std::string_view endereco, std::string_view estadoClinica) {
    if (estadoClinica == "PT") return vb::Left(endereco, 6);
    const std::string tipo = vb::UCase(vb::Left(endereco, 3));
    for (const char* palavra : {"RUA", "AV.", "TV.", "AL.", "PQ.", "RO.", "ES."})
        if (tipo == palavra) return vb::UCase(vb::Trim(vb::Mid(endereco, 5, 6)));
    return vb::UCase(vb::Left(endereco, 6));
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
    std::string_view coluna = "NOMECOMPLETO";
    for (const auto& [legenda, campoTabela] : kCampos)
        if (nome == legenda) coluna = campoTabela;
    return {std::string(coluna) + " like ?", {"*" + vb::Trim(texto) + "*"}};
}

}  // namespace petshop
