#include "finance/instalments.h"

#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/errors.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace finance {

namespace {

constexpr int kMaximoPrestacoes = 100;
constexpr const char* kTitulo = "Crediário";

// An instalment as the clinic types it, with the decimal comma ("150,50", "1.200,00"); an empty
// answer, Cancel or a text that is not a number is 0.
vb::Currency ValorDigitado(const std::string& texto) {
    return vb::CurrencyFromDouble(vb::ParseNumber(vb::Trim(texto)).value_or(0));
}

// The count of instalments: the leading number, brought to the nearest whole number with a half
// going to the even neighbour; beyond 16 bits it is the overflow error.
int NumeroDePrestacoes(const std::string& texto) {
    const double arredondado = std::nearbyint(vb::Val(texto));
    if (arredondado < std::numeric_limits<std::int16_t>::min() ||
        arredondado > std::numeric_limits<std::int16_t>::max())
        vb::Raise(vb::err::Overflow);
    return static_cast<int>(arredondado);
}

// One calculation; false when the user's answers end the calculator without a message.
bool Calcula() {
    std::array<vb::Currency, kMaximoPrestacoes + 1> prestacao{};
    const int n = NumeroDePrestacoes(ui::InputBox("Número de prestações:"));
    const auto guarda = [&prestacao](int i, vb::Currency valor) {
        if (i < 1 || i > kMaximoPrestacoes) vb::Raise(vb::err::SubscriptOutOfRange);
        prestacao[static_cast<std::size_t>(i)] = valor;
    };
    if (ui::MsgBox("Os valores são iguais?", ui::vbYesNo, kTitulo) == ui::vbNo) {
        for (int i = 1; i <= n; ++i) {
            const vb::Currency valor = ValorDigitado(ui::InputBox(std::to_string(i) + "ª prestação:  R$"));
            if (valor == vb::Currency{}) return false;
            guarda(i, valor);
        }
    } else {
        const vb::Currency valor = ValorDigitado(ui::InputBox("Valor das prestações:  R$"));
        for (int i = 1; i <= n; ++i) guarda(i, valor);
    }

    vb::Currency entrada{};
    int m = n;
    if (ui::MsgBox("A primeira prestação é paga a vista?", ui::vbYesNo, kTitulo) == ui::vbYes) {
        entrada = prestacao[1];
        m = n - 1;
    }
    std::vector<vb::Currency> restantes;
    for (int k = 1; k <= m; ++k) restantes.push_back(prestacao[static_cast<std::size_t>(m == n ? k : k + 1)]);

    const vb::Currency precoAVista = vb::CCur(ui::InputBox("Valor total a vista:  R$"));
    if (precoAVista <= vb::Currency{}) return false;

    const double taxa = TaxaEmbutida(restantes, precoAVista - entrada);
    ui::MsgBox("A taxa de juros embutida é de " + vb::CStr(taxa) + " % ao mes.", ui::vbOKOnly, kTitulo);
    return true;
}

}  // namespace

double TaxaEmbutida(const std::vector<vb::Currency>& prestacoes, vb::Currency financiado) {
    const double s = vb::ToDouble(financiado);
    double inferior = 0.0;
    double superior = 10.0;
    double x = 0.0;
    do {
        x = (inferior + superior) / 2.0;
        double valorPresente = 0.0;
        for (auto k = prestacoes.rbegin(); k != prestacoes.rend(); ++k)
            valorPresente = (vb::ToDouble(*k) + valorPresente) / x;
        if (valorPresente > s)
            inferior = x;
        else
            superior = x;
    } while (superior - inferior >= 0.0001);
    return vb::Int((x - 1.0) * 10000.0) / 100.0;
}

void MenuCrediario_Click() {
    ui::ReportErrors("MenuCrediario_Click.", [] {
        while (Calcula()) {
            if (ui::MsgBox("Outro cálculo?", ui::vbYesNo, kTitulo) != ui::vbYes) return;
        }
    });
}

}  // namespace finance
