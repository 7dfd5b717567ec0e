#pragma once

#include <string>
#include <string_view>

namespace livestock {

// The NDT level a ration of three feeds can reach, from their NDT fractions: the band of
// their mean, raised to the band above when some feed lies strictly above that band's top.
double NivelNdtRacao(double ndtBasal1, double ndtBasal2, double ndtProteica);

// The three feeds of a ration: crude protein and NDT as fractions (0.18 for 18 %).
struct AlimentoRacao {
    double proteinaBruta = 0;
    double ndt = 0;
};

// The shares that give a mix with the target crude protein and the NDT level of its feeds.
// `falha` is the message of the first zero divisor met; the shares are then unset.
struct Balanco {
    double basal1 = 0;
    double basal2 = 0;
    double proteica = 0;
    double ndt = 0;
    std::string falha;
};

Balanco BalanceiaRacao(const AlimentoRacao& basal1, const AlimentoRacao& basal2, const AlimentoRacao& proteica,
                       double proteinaAlvo);

// A share as its box shows it: whole per cent, half to even, minus sign when negative.
std::string FormataParticipacao(double fracao);

}  // namespace livestock
