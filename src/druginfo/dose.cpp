/*
 * Helpers behind the Dosagem calculator. They give the concentration units a preparation offers
 * and how a unit changes the typed concentration. They also turn the boxes' raw weight, dose and
 * concentration text into the text of the result label, so parsing and empty fields are decided
 * here. The remaining functions read or fill the form's controls.
 */
#include "druginfo/dose.h"

#include "platform/ui/buttons.h"
#include "platform/ui/lists.h"
#include "platform/ui/textbox.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <array>
#include <cmath>
#include <utility>

namespace druginfo {

namespace {

struct Unidade {
    std::string_view texto;
    std::string_view singular;
    std::string_view plural;
};

// The word written after an amount for each unit; only tablets and ampoules have their own plural.
// Every unit UnidadesDaApresentacao offers has a row here.
constexpr std::array<Unidade, 19> kUnidades = {{
    {"mg/ml", "ml", "ml"},
    {"mg/5 ml", "ml", "ml"},
    {"mg/L", "L", "L"},
    {"%", "ml", "ml"},
    {"G/L", "L", "L"},
    {"G/ml", "ml", "ml"},
    {"mg/G", "G", "G"},
    {"mg/kg", "kg", "kg"},
    {"G/kg", "kg", "kg"},
    {"mg/Comprimido", "Comprimido", "Comprimidos"},
    {"G/Comprimido", "Comprimido", "Comprimidos"},
    {"mg/Ampola", "Ampola", "Ampolas"},
    {"G/Ampola", "Ampola", "Ampolas"},
    {"UI/ml", "ml", "ml"},
    {"UI/L", "L", "L"},
    {"UI/G", "G", "G"},
    {"UI/kg", "kg", "kg"},
    {"UI/Comprimido", "Comprimido", "Comprimidos"},
    {"UI/Ampola", "Ampola", "Ampolas"},
}};

// The amount for one dose, or nullopt when the division or the numbers fail.
std::optional<double> Quantidade(double peso, double dose, double concentracao) {
    if (concentracao == 0) return std::nullopt;
    // Amount = dose times weight over concentration: 10 kg at 5 mg/kg with 50 mg/ml gives 1 ml.
    const double quantidade = (dose * peso) / concentracao;
    if (!std::isfinite(quantidade)) return std::nullopt;
    return quantidade;
}

std::string Mostra(double quantidade) { return vb::Format(quantidade, "##0.0#"); }

}  // namespace

std::vector<std::string> UnidadesDaApresentacao(Apresentacao apresentacao, bool doseEmUI) {
    switch (apresentacao) {
    case Apresentacao::Liquido:
        if (doseEmUI) return {"UI/ml", "UI/L", "%"};
        return {"mg/ml", "mg/5 ml", "mg/L", "%", "G/L", "G/ml"};
    case Apresentacao::Po:
        if (doseEmUI) return {"UI/G", "UI/kg"};
        return {"mg/G", "mg/kg", "G/kg"};
    case Apresentacao::Comprimidos:
        if (doseEmUI) return {"UI/Comprimido"};
        return {"mg/Comprimido", "G/Comprimido"};
    case Apresentacao::Ampolas:
        if (doseEmUI) return {"UI/Ampola"};
        return {"mg/Ampola", "G/Ampola"};
    }
    return {};
}

double ConcentracaoAjustada(double concentracao, std::string_view unidade) {
    // Only the first letter or the last four characters are tested. G/kg multiplies by 1000, and %
    // by 10, since 1% is 10 mg per ml. mg/5 ml divides by 5, so 250 becomes 50. The UI units begin
    // with U and stay as typed.
    if (vb::Left(unidade, 1) == "G") return concentracao * 1000;
    if (vb::Left(unidade, 1) == "%") return concentracao * 10;
    if (vb::Right(unidade, 4) == "5 ml") return concentracao / 5;
    return concentracao;
}

std::string PalavraDaUnidade(std::string_view unidade, double quantidade) {
    for (const Unidade& linha : kUnidades)
        if (linha.texto == unidade) return std::string(quantidade > 1 ? linha.plural : linha.singular);
    return {};
}

std::optional<std::string> CalculaDose(std::string_view peso, std::string_view dose, std::string_view concentracao,
                                       std::string_view unidade) {
    if (peso.empty() || dose.empty() || concentracao.empty()) return std::nullopt;
    const auto w = vb::ParseNumber(peso);
    const auto d = vb::ParseNumber(dose);
    const auto c = vb::ParseNumber(concentracao);
    if (!w || !d || !c) return std::string();
    const auto quantidade = Quantidade(*w, *d, ConcentracaoAjustada(*c, unidade));
    // A zero concentration or a non-finite result also gives the empty text.
    if (!quantidade) return std::string();
    return Mostra(*quantidade) + " " + PalavraDaUnidade(unidade, *quantidade);
}

std::optional<std::string> CalculaFaixaDose(std::string_view peso, std::string_view doseMinima,
                                            std::string_view doseMaxima, std::string_view concentracao,
                                            std::string_view unidade) {
    // The maximum is not in the empty test, so an empty maximum reaches the parse instead. The
    // unit word follows the minimum amount: 0.5 to 1.5 tablets read Comprimido.
    if (peso.empty() || doseMinima.empty() || concentracao.empty()) return std::nullopt;
    const auto w = vb::ParseNumber(peso);
    const auto minima = vb::ParseNumber(doseMinima);
    const auto maxima = vb::ParseNumber(doseMaxima);
    const auto c = vb::ParseNumber(concentracao);
    if (!w || !minima || !maxima || !c) return std::string();
    const double ajustada = ConcentracaoAjustada(*c, unidade);
    const auto de = Quantidade(*w, *minima, ajustada);
    const auto ate = Quantidade(*w, *maxima, ajustada);
    if (!de || !ate) return std::string();
    return "De " + Mostra(*de) + " até " + Mostra(*ate) + " " + PalavraDaUnidade(unidade, *de);
}

void ReescreveNumero(ui::TextBox& caixa, std::string_view mascara) {
    const auto numero = vb::ParseNumber(caixa.Text());
    if (numero) caixa.SetText(vb::Format(*numero, mascara));
}

std::optional<Apresentacao> ApresentacaoEscolhida(const ui::OptionButton& liquido, const ui::OptionButton& po,
                                                  const ui::OptionButton& comprimidos,
                                                  const ui::OptionButton& ampolas) {
    // The options are checked in this order, and the first one set wins.
    const std::array<std::pair<const ui::OptionButton*, Apresentacao>, 4> opcoes = {{
        {&liquido, Apresentacao::Liquido},
        {&po, Apresentacao::Po},
        {&comprimidos, Apresentacao::Comprimidos},
        {&ampolas, Apresentacao::Ampolas},
    }};
    for (const auto& [opcao, apresentacao] : opcoes)
        if (opcao->Value()) return apresentacao;
    return std::nullopt;
}

void PreencheUnidades(ui::ComboBox& caixa, Apresentacao apresentacao, bool doseEmUI) {
    const std::vector<std::string> unidades = UnidadesDaApresentacao(apresentacao, doseEmUI);
    caixa.Clear();
    for (const std::string& unidade : unidades) caixa.AddItem(unidade);
    // front() needs a non-empty list, and every Apresentacao value has at least one unit.
    caixa.SetText(unidades.front());
}

}  // namespace druginfo
