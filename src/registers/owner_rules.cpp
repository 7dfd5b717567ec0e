/*
 * The owner and address rules are plain text functions with no shared state. Each one maps its
 * inputs to a result by fixed tables or comparisons, and LinhaCep builds on PrefixoRua. The
 * positions used with Mid and Left count from 1.
 */
#include "registers/owner_rules.h"

#include "platform/vb/text.h"

#include <array>
#include <utility>

namespace registers {

std::string ArquivoBola(std::string_view score, Blanks brancos) {
    // With Kept, " A" is not "A", and since " " sorts before "D" it gets no ball.
    const std::string letra = brancos == Blanks::Trimmed ? vb::Trim(score) : std::string(score);
    if (letra == "A") return "BolaVerde.bmp";
    if (letra == "B") return "BolaAmarela.bmp";
    if (letra == "C") return "BolaVermelha.bmp";
    // A byte comparison, so "E", "Z" and lower-case "a" all give the black ball, while "0" and ""
    // give none.
    if (letra >= std::string_view("D")) return "BolaPreta.bmp";
    return {};
}

std::string ProximaCategoria(std::string_view score) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kPassos = {
        {{"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", "E"}, {"E", "A"}}};
    for (const auto& [de, para] : kPassos)
        if (score == de) return std::string(para);
    // Lower case and blanks also fall here: "a" and " A" both give "B".
    return "B";
}

std::optional<std::string> FormataCpf(std::string_view texto) {
    // Only the length is checked, not digits: "12345678901" gives "123.456.789-01", with Mid(10,
    // 2) taking characters 10 and 11.
    if (vb::Len(texto) != 11) return std::nullopt;
    return vb::Mid(texto, 1, 3) + "." + vb::Mid(texto, 4, 3) + "." + vb::Mid(texto, 7, 3) + "-" + vb::Mid(texto, 10, 2);
}

std::string PrefixoRua(std::string_view tipo, bool naLista) {
    struct Prefixo {
        std::string_view codigo;
        std::string_view direto;
        std::string_view lista;
    };
    // An empty word falls to the general rule.
    static constexpr std::array<Prefixo, 12> kPrefixos = {{
        {"R", "RUA ", "RUA "},
        {"RU", "RUA ", "RUA "},
        {"AV", "AV. ", "AV. "},
        {"PQ", "PQ. ", "PQ. "},
        {"TV", "TV. ", "TV. "},
        {"RO", "ROD ", "ROD "},
        {"PC", "PC. ", "PC. "},
        {"PÇ", "PC. ", "PÇ. "},
        {"AL", "AL. ", "AL. "},
        {"LG", "LG. ", "LG. "},
        {"ES", "", "EST "},
        {"BE", "", "BC. "},
    }};
    // " av" is read as "AV".
    const std::string codigo = vb::UCase(vb::Trim(tipo));
    for (const Prefixo& prefixo : kPrefixos) {
        if (codigo != prefixo.codigo) continue;
        const std::string_view palavra = naLista ? prefixo.lista : prefixo.direto;
        // An empty word, such as ES or BE in the direct fill, moves on to the general rule, so ES
        // there gives "ES. ".
        if (!palavra.empty()) return std::string(palavra);
    }
    // "XX" gives "XX. ", and a blank code gives ". ".
    return codigo + ". ";
}

std::string LinhaCep(std::string_view tipo, std::string_view endereco, std::string_view bairro, std::string_view cidade,
                     std::string_view cep, Blanks rua) {
    const std::string nome = rua == Blanks::Trimmed ? vb::Trim(endereco) : std::string(endereco);
    // LSet pads with blanks or cuts to each width, which keeps the columns fixed whatever the
    // lengths of street and district.
    return vb::UCase(vb::LSet(PrefixoRua(tipo, true) + nome, 35) + " | " + vb::LSet(bairro, 20) + " | " +
                     vb::LSet(vb::Left(cidade, 5), 5) + " | " + vb::LSet(cep, 10));
}

std::string PropostaRua(std::string_view rua, std::string_view estadoClinica) {
    // With "PT", the first six characters are returned as typed, not upper-cased.
    if (estadoClinica == "PT") return vb::Left(rua, 6);
    const std::string tipo = vb::UCase(vb::Left(rua, 3));
    for (const char* palavra : {"RUA", "AV.", "TV.", "AL.", "PQ.", "RO.", "ES."})
        if (tipo == palavra) return vb::UCase(vb::Trim(vb::Mid(rua, 5, 6)));
    // Without a known type word, "Xavier" gives "XAVIER".
    return vb::UCase(vb::Left(rua, 6));
}

}  // namespace registers
