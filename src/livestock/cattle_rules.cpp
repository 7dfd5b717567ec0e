/*
 * Pure rules behind the cattle window's boxes: an age text from a birth date, a birth date from a
 * typed age, and the next text of each box on a double-click. Today's date comes in as hoje, and
 * dates go out as short-date texts, so a cycle recognises its own step only when the box holds
 * exactly the text it would have written.
 */
#include "livestock/cattle_rules.h"

#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"

#include <array>
#include <cmath>

namespace livestock {

namespace {

// An empty prefix always matches; a text shorter than the prefix never does.
bool ComecaCom(std::string_view texto, std::string_view inicio) { return texto.substr(0, inicio.size()) == inicio; }

std::string DiasAtras(vb::Date hoje, int dias) { return vb::ShortDate(vb::DateAdd("d", -dias, hoje)); }

// The digits at the start of a text, as a plain number reader takes them.
double NumeroInicial(std::string_view texto) {
    // Stops at the first non-digit, so "1,5" reads as 1, and ",5" or "" reads as 0.
    double numero = 0;
    for (const char c : texto) {
        if (c < '0' || c > '9') break;
        numero = numero * 10 + (c - '0');
    }
    return numero;
}

}  // namespace

std::string IdadeTexto(std::string_view nascimento, std::string_view unidade, vb::Date hoje) {
    const std::optional<vb::Date> data = vb::ParseDate(nascimento);
    if (!data) return {};
    if (unidade == "meses") return std::to_string(vb::DateDiff("m", *data, hoje));
    const long long dias = vb::DateDiff("d", *data, hoje);
    if (unidade == "dias") return std::to_string(dias);
    // Any unit other than "meses" or "dias" ends here: 730 days give 2.0.
    return vb::Format(vb::Variant(static_cast<double>(dias) / 365), "#0.0");
}

// So "0,5" counts as no age, because its leading digit is 0.
bool IdadeInformada(std::string_view idade) { return NumeroInicial(idade) > 0; }

std::string NascimentoPelaIdade(std::string_view idade, std::string_view unidade, vb::Date hoje) {
    const std::optional<double> anos = vb::ParseNumber(idade);
    if (!anos) vb::Raise(13);
    const double porUnidade = unidade == "anos" ? 365 : unidade == "meses" ? 30 : 1;
    // For 1,5 anos, 1.5 × 365 = 547.5, which is floored to 547 days back; a unit other than anos
    // or meses counts days.
    return DiasAtras(hoje, static_cast<int>(std::floor(*anos * porUnidade)));
}

std::string CicloNascimento(std::string_view texto, vb::Date hoje) {
    if (texto.empty()) return vb::ShortDate(hoje);
    // Each step leads to the next, and the last wraps to 0: a text equal to today becomes 183 days
    // back, and one equal to 730 days back becomes today; any other text is kept.
    constexpr std::array<int, 5> kPassos{0, 183, 365, 548, 730};
    for (std::size_t passo = 0; passo < kPassos.size(); ++passo)
        if (texto == DiasAtras(hoje, kPassos[passo])) return DiasAtras(hoje, kPassos[(passo + 1) % kPassos.size()]);
    return std::string(texto);
}

std::string CicloDataVazia(std::string_view texto, vb::Date hoje) {
    return texto.empty() ? vb::ShortDate(hoje) : std::string(texto);
}

std::string CicloPartoProvavel(std::string_view texto, std::string_view cobertura) {
    if (!texto.empty()) return std::string(texto);
    const std::optional<vb::Date> coberta = vb::ParseDate(cobertura);
    return coberta ? vb::ShortDate(vb::DateAdd("d", 275, *coberta)) : std::string();
}

// Any text but "M" or empty, "F" included, becomes "M".
std::string CicloSexo(std::string_view texto) { return texto == "M" || texto.empty() ? "F" : "M"; }

std::string CicloDiagnostico(std::string_view texto) {
    if (texto.empty() || texto == "?") return "P";
    if (ComecaCom(texto, "P")) return "V";
    if (ComecaCom(texto, "V")) return "?";
    return std::string(texto);
}

std::string CicloTuberculina(std::string_view texto) {
    if (texto.empty() || ComecaCom(texto, "S")) return "N";
    if (ComecaCom(texto, "N")) return "P";
    if (ComecaCom(texto, "P")) return "S";
    return std::string(texto);
}

std::string CicloTitulo(std::string_view texto) {
    // The cycle runs " : ", 1:25, 1:50, 1:100, 1:200, 1:400 and back to " : ", each text matched
    // by prefix.
    if (texto.empty() || ComecaCom(texto, "1:400")) return " : ";
    constexpr std::array<std::pair<const char*, const char*>, 5> kSeguinte{
        {{" : ", "1:25"}, {"1:25", "1:50"}, {"1:50", "1:100"}, {"1:100", "1:200"}, {"1:200", "1:400"}}};
    for (const auto& [atual, proximo] : kSeguinte)
        if (ComecaCom(texto, atual)) return proximo;
    return std::string(texto);
}

}  // namespace livestock
