#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class ComboBox;
class OptionButton;
class TextBox;
}  // namespace ui

namespace druginfo {

// The preparation the dose is given as.
enum class Apresentacao { Liquido, Po, Comprimidos, Ampolas };

// The concentration units offered for a preparation and a dose unit (milligrams or UI).
std::vector<std::string> UnidadesDaApresentacao(Apresentacao apresentacao, bool doseEmUI);

// The typed concentration brought to milligrams (or UI) per unit: grams times 1000, a
// percentage times 10, "per 5 ml" divided by 5.
double ConcentracaoAjustada(double concentracao, std::string_view unidade);

// The word after the amount; tablets and ampoules take the plural above 1. Empty for a unit
// the lists do not offer.
std::string PalavraDaUnidade(std::string_view unidade, double quantidade);

// What the result label shows after a change of the calculator's boxes: nullopt while the
// weight, the dose or the concentration is empty (the label keeps what it shows), "" when the
// numbers cannot give an amount, else the amount with its unit.
std::optional<std::string> CalculaDose(std::string_view peso, std::string_view dose, std::string_view concentracao,
                                       std::string_view unidade);

// The same for a range of doses: "De <min> até <max> <unit>". An empty maximum gives "".
std::optional<std::string> CalculaFaixaDose(std::string_view peso, std::string_view doseMinima,
                                            std::string_view doseMaxima, std::string_view concentracao,
                                            std::string_view unidade);

// A box that lost the focus shows its number in the mask; other text stays as typed.
void ReescreveNumero(ui::TextBox& caixa, std::string_view mascara);

inline constexpr std::string_view kMascaraPeso = "#,###,##0.0##";
inline constexpr std::string_view kMascaraDose = "#,###,##0.0###";

// The presentation whose option is chosen, if any.
std::optional<Apresentacao> ApresentacaoEscolhida(const ui::OptionButton& liquido, const ui::OptionButton& po,
                                                  const ui::OptionButton& comprimidos, const ui::OptionButton& ampolas);

// Fills the unit box anew and shows its first unit, which recalculates through its Change.
void PreencheUnidades(ui::ComboBox& caixa, Apresentacao apresentacao, bool doseEmUI);

}  // namespace druginfo
