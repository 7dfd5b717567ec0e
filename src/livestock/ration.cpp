/*
 * Balances a three-feed ration. NivelNdtRacao picks the NDT level the mix aims at, BalanceiaRacao
 * solves for the shares that meet that level and the target protein, and FormataParticipacao turns
 * a share into whole per cent.
 */
#include "livestock/ration.h"

#include "platform/vb/number.h"

#include <array>
#include <cstdint>

namespace livestock {

double NivelNdtRacao(double ndtBasal1, double ndtBasal2, double ndtProteica) {
    const double media = (ndtBasal2 + ndtProteica + ndtBasal1) / 3;
    const auto algumAcima = [&](double limite) {
        return ndtBasal1 > limite || ndtBasal2 > limite || ndtProteica > limite;
    };
    struct Faixa {
        double piso;
        double topo;
    };
    // Bands are tried from the highest down. For example, 0.72, 0.68 and 0.78 average 0.7267,
    // which lands in 0.70–0.75, and 0.78 lies above 0.75, so the level is 0.75.
    for (const Faixa faixa : std::array<Faixa, 4>{{{0.75, 0.80}, {0.70, 0.75}, {0.65, 0.70}, {0.60, 0.65}}})
        if (media >= faixa.piso) return algumAcima(faixa.topo) ? faixa.topo : faixa.piso;
    // A mean under 0.60 still yields 0.60.
    return 0.60;
}

Balanco BalanceiaRacao(const AlimentoRacao& basal1, const AlimentoRacao& basal2, const AlimentoRacao& proteica,
                       double proteinaAlvo) {
    const double b1 = basal1.proteinaBruta, b2 = basal2.proteinaBruta, b3 = proteica.proteinaBruta;
    const double e1 = basal1.ndt, e2 = basal2.ndt, e3 = proteica.ndt;
    const double p = proteinaAlvo;

    Balanco balanco;
    balanco.ndt = NivelNdtRacao(e1, e2, e3);
    if (e3 - e1 == 0) {
        balanco.falha = "Divide por zero (1)";
        return balanco;
    }
    // The shares sum to 1 and meet both the protein and the NDT level; eliminating the proteic
    // share through the NDT equation leaves x2 alone.
    const double q = -(b3 - b1) / (e3 - e1);
    const double d = q * (e2 - e1) + (b2 - b1);
    if (d == 0) {
        balanco.falha = "Divide por zero (2)";
        return balanco;
    }
    const double x2 = (q * (balanco.ndt - e1) + (p - b1)) / d;
    if (b3 - b1 == 0) {
        balanco.falha = "Divide por zero (3)";
        return balanco;
    }
    const double x3 = ((p - b1) - (b2 - b1) * x2) / (b3 - b1);
    balanco.basal1 = 1 - (x2 + x3);
    balanco.basal2 = x2;
    balanco.proteica = x3;
    return balanco;
}

std::string FormataParticipacao(double fracao) {
    return std::to_string(static_cast<std::int64_t>(vb::Round(100 * fracao)));
}

}  // namespace livestock
