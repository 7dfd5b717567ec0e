/*
 * Turns an amount into words in three steps: it becomes whole cents, the cents become a short
 * decimal text, and that text becomes the fixed 13-character digit form that the word builders
 * read by position. Reais picks the highest group in use: billions at 1, millions at 2 to 4,
 * thousands at 5 to 7, hundreds at 8 to 10. Each group's builder writes its own words and hands
 * the lower positions to Resto. Resto joins the next non-zero group with " E " by calling that
 * group's builder, which in turn calls Resto again. Cents come last, from positions 12 and 13.
 */
#include "common/amount_in_words.h"

#include <array>

namespace common {
namespace {

using Palavras = std::array<const char*, 10>;

constexpr Palavras kUnidades = {"ZERO", "UM", "DOIS", "TRES", "QUATRO", "CINCO", "SEIS", "SETE", "OITO", "NOVE"};
constexpr Palavras kDezADezenove = {"DEZ",    "ONZE",      "DOZE",      "TREZE",   "QUATORZE",
                                    "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};
// Indexed by the tens digit, from 2.
constexpr Palavras kDezenas = {"",          "",         "VINTE",   "TRINTA",  "QUARENTA",
                               "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA", "NOVENTA"};
// Indexed by the hundreds digit, from 2.
constexpr Palavras kCentenas = {"",           "",           "DUZENTOS",   "TREZENTOS",  "QUATROCENTOS",
                                "QUINHENTOS", "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};

// Ten whole positions, one separator and two cent positions. kPrimeiroForaDoAlcance is the first
// whole amount with 11 digits, which would not fit.
constexpr int kTamanhoDigitos = 13;
constexpr int kDigitosInteiros = 10;
constexpr std::int64_t kPrimeiroForaDoAlcance = 10'000'000'000;

// The character at a 1-based position, or '\0' outside the text.
char Em(std::string_view digitos, int posicao) {
    // Positions out of range read as '\0', which no digit test accepts, so a builder's rule gives
    // "" instead of indexing outside the text.
    if (posicao < 1 || posicao > static_cast<int>(digitos.size())) return '\0';
    return digitos[posicao - 1];
}

// `count` characters from a 1-based position, as far as the text goes.
std::string_view Trecho(std::string_view digitos, int posicao, int count) {
    if (posicao < 1 || posicao > static_cast<int>(digitos.size())) return {};
    return digitos.substr(posicao - 1, count);
}

bool EhDigito(char c) { return c >= '0' && c <= '9'; }
// Both the 'X' padding and '0' mean the place adds no words to its group.
bool EmUso(char c) { return c != 'X' && c != '0'; }

std::string Junta(const std::string& parte, const std::string& resto) { return parte + " E " + resto; }

// The text form of the amount: a point before the decimals, trailing decimal zeros dropped,
// no point for a whole amount ("12.5", "100").
std::string FormaTexto(std::int64_t centavos) {
    // centavos is never negative here because ValorPorExtenso rejects that first. 1205 cents gives
    // "12.05", 1250 gives "12.5" and 1200 gives "12".
    std::string texto = std::to_string(centavos / 100);
    const int fracao = static_cast<int>(centavos % 100);
    if (fracao != 0) {
        texto += '.';
        texto += static_cast<char>('0' + fracao / 10);
        if (fracao % 10 != 0) texto += static_cast<char>('0' + fracao % 10);
    }
    return texto;
}

struct FormaDigitos {
    std::string digitos;
    bool temDecimais = false;
};

FormaDigitos ConstroiDigitos(const std::string& texto) {
    const int tamanho = static_cast<int>(texto.size());
    // With two decimals the text fills all 13 places. With one decimal a trailing "0" makes 13, so
    // "1234.5" becomes "XXXXXX1234.50". A whole amount gets ",00" after 10 places, so "100"
    // becomes "XXXXXXX100,00" and has no decimals.
    if (tamanho >= 3 && texto[tamanho - 3] == '.') return {std::string(kTamanhoDigitos - tamanho, 'X') + texto, true};
    if (tamanho >= 3 && texto[tamanho - 2] == '.')
        return {std::string(kTamanhoDigitos - 1 - tamanho, 'X') + texto + "0", true};
    return {std::string(kDigitosInteiros - tamanho, 'X') + texto + ",00", false};
}

// The reais phrase, chosen by the first position of the whole part in use.
std::string Reais(std::string_view digitos) {
    // The whole part has no leading zeros, so the first non-X position decides the group. In
    // "XXXXXX1234.50" positions 1 and 4 are X and position 7 is '1', so the thousands builder
    // speaks.
    if (Em(digitos, 1) != 'X') return BilhaoPorExtenso(digitos) + " REAIS";
    if (Em(digitos, 4) != 'X') return MilhaoPorExtenso(digitos) + " REAIS";
    if (Em(digitos, 7) != 'X') return MilharPorExtenso(digitos) + " REAIS";
    if (Em(digitos, 8) != 'X') return CentenaPorExtenso(digitos, 10) + " REAIS";
    if (Em(digitos, 9) != 'X') return DezenaPorExtenso(digitos, 10) + " REAIS";
    if (Em(digitos, 10) != 'X') {
        const std::string unidade = UnidadePorExtenso(digitos, 10);
        // Only a whole part of exactly 1 is singular, and 0 gives "ZERO REAIS".
        return unidade == "UM" ? "UM REAL " : unidade + " REAIS";
    }
    return {};
}

// The part after a group's own words: what the positions from `primeira` on hold.
std::string Resto(std::string_view digitos, const std::string& parte, int primeira) {
    // primeira is the highest position still unread: 2 after billions, 5 after millions, 8 after
    // thousands. For 2000000500 the billions give "DOIS BILHOES", positions 2 to 7 are "000" and
    // skipped, and position 8 adds "QUINHENTOS".
    if (primeira <= 2 && Trecho(digitos, 2, 3) != "000") return Junta(parte, MilhaoPorExtenso(digitos));
    if (primeira <= 5 && Trecho(digitos, 5, 3) != "000") return Junta(parte, MilharPorExtenso(digitos));
    // From here zeros, not X, are tested, because below a leading group every place holds a digit.
    // 1005 reaches the units line and gives "UM MIL E CINCO".
    if (Em(digitos, 8) != '0') return Junta(parte, CentenaPorExtenso(digitos, 10));
    if (Em(digitos, 9) != '0') return Junta(parte, DezenaPorExtenso(digitos, 10));
    if (Em(digitos, 10) != '0') return Junta(parte, UnidadePorExtenso(digitos, 10));
    return parte;
}

}  // namespace

std::string UnidadePorExtenso(std::string_view digitos, int posicao) {
    const char u = Em(digitos, posicao);
    return EhDigito(u) ? kUnidades[u - '0'] : "";
}

std::string DezenaPorExtenso(std::string_view digitos, int posicao) {
    const char t = Em(digitos, posicao - 1);
    const char u = Em(digitos, posicao);
    // A tens digit of 0 gives "", which is why callers test it and fall back to UnidadePorExtenso.
    if (!EhDigito(t) || !EhDigito(u) || t == '0') return {};
    if (t == '1') return kDezADezenove[u - '0'];
    if (u == '0') return kDezenas[t - '0'];
    return std::string(kDezenas[t - '0']) + " E " + UnidadePorExtenso(digitos, posicao);
}

std::string CentenaPorExtenso(std::string_view digitos, int posicao) {
    const char h = Em(digitos, posicao - 2);
    const char t = Em(digitos, posicao - 1);
    const char u = Em(digitos, posicao);
    if (!EhDigito(h) || !EhDigito(t) || !EhDigito(u) || h == '0') return {};
    // A bare hundred: 100 is "CEM", but 101 starts with "CENTO E".
    if (t == '0' && u == '0') return h == '1' ? "CEM" : kCentenas[h - '0'];
    const std::string juncao = h == '1' ? "CENTO E " : std::string(kCentenas[h - '0']) + " E ";
    return juncao + (t == '0' ? UnidadePorExtenso(digitos, posicao) : DezenaPorExtenso(digitos, posicao));
}

std::string MilharPorExtenso(std::string_view digitos) {
    std::string milhares;
    // The first place in use sets the span. "050" at positions 5 to 7 gives "CINQUENTA MIL", and
    // "005" gives "CINCO MIL".
    if (EmUso(Em(digitos, 5)))
        milhares = CentenaPorExtenso(digitos, 7) + " MIL";
    else if (EmUso(Em(digitos, 6)))
        milhares = DezenaPorExtenso(digitos, 7) + " MIL";
    else if (Em(digitos, 7) != '0')
        milhares = UnidadePorExtenso(digitos, 7) + " MIL";
    return Resto(digitos, milhares, 8);
}

std::string MilhaoPorExtenso(std::string_view digitos) {
    std::string milhoes;
    if (EmUso(Em(digitos, 2))) {
        milhoes = CentenaPorExtenso(digitos, 4) + " MILHOES";
    } else if (EmUso(Em(digitos, 3))) {
        milhoes = DezenaPorExtenso(digitos, 4) + " MILHOES";
    } else if (Em(digitos, 4) != '0') {
        const std::string unidade = UnidadePorExtenso(digitos, 4);
        // Only a lone 1 is singular, so "101" millions reads "CENTO E UM MILHOES".
        milhoes = unidade + (unidade == "UM" ? " MILHAO" : " MILHOES");
    }
    return Resto(digitos, milhoes, 5);
}

std::string BilhaoPorExtenso(std::string_view digitos) {
    const std::string unidade = UnidadePorExtenso(digitos, 1);
    // Position 1 holds a single digit, so billions run from UM to NOVE.
    return Resto(digitos, unidade + (unidade == "UM" ? " BILHAO" : " BILHOES"), 2);
}

std::string CentavosPorExtenso(std::string_view digitos) {
    // When the cents tens digit is 0, only the units are read: "05" is "CINCO" and "50" is
    // "CINQUENTA".
    return Em(digitos, 12) != '0' ? DezenaPorExtenso(digitos, 13) : UnidadePorExtenso(digitos, 13);
}

std::string ValorPorExtenso(const vb::Currency& valor) {
    // The stored value divided by 100 is whole cents, dropping any finer digits, so 1234,50
    // becomes 123450.
    const std::int64_t centavos = valor.scaled / 100;
    // The limit keeps the whole part within 10 digits, so every pad count in ConstroiDigitos stays
    // non-negative.
    if (centavos < 0 || centavos / 100 >= kPrimeiroForaDoAlcance) return {};
    const FormaDigitos forma = ConstroiDigitos(FormaTexto(centavos));
    std::string frase = Reais(forma.digitos);
    if (forma.temDecimais) frase += "  E " + CentavosPorExtenso(forma.digitos) + " CENTAVOS";
    return "( " + frase + " )";
}

}  // namespace common
