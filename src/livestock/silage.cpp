/*
 * Sizes the silage of a feedlot. CalculaSilagem turns herd, intake and period into tonnage, volume
 * and planted area, then picks a row of kTabelaSilos through SiloParaTonelagem and derives the
 * daily cut from that silo's length.
 */
#include "livestock/silage.h"

#include "platform/vb/format.h"
#include "platform/vb/number.h"

#include <array>

namespace livestock {

namespace {

// Row 12 holds up to 146.3 t and is sold as a 146 t silo.
constexpr std::array<Silo, 17> kTabelaSilos{{
    {20, 1.22, 1.82, 1.2, 20, 20},
    {24, 1.52, 2.12, 1.2, 20, 24},
    {36, 1.81, 2.56, 1.5, 20, 36},
    {40.4, 2.1, 2.8, 1.5, 20, 40.4},
    {52, 2.18, 3.08, 1.8, 20, 52},
    {58, 2.248, 3.39, 1.8, 20, 58},
    {70, 2.69, 3.68, 2.0, 20, 70},
    {76, 2.6, 3.69, 2.2, 20, 76},
    {94, 3.34, 4.44, 2.2, 20, 94},
    {116, 3.59, 4.85, 2.5, 20, 116},
    {123, 3.9, 5.0, 2.5, 20, 123},
    {146.3, 4.0, 5.5, 2.8, 20, 146},
    {164, 4.2, 5.74, 3.0, 20, 164},
    {175.5, 4.0, 5.5, 2.8, 24, 175.5},
    {196.8, 4.2, 5.74, 3.0, 24, 196.8},
    {219.4, 4.0, 5.5, 2.8, 30, 219.4},
    {246, 4.2, 5.74, 3.0, 30, 246},
}};

// Equal to the last row's bound, so the halving loop keeps SiloParaTonelagem off its fallback.
constexpr double kMaiorSilo = 246;

}  // namespace

const Silo& SiloParaTonelagem(double toneladas) {
    for (const Silo& silo : kTabelaSilos)
        if (toneladas <= silo.ateToneladas) return silo;
    return kTabelaSilos.back();
}

ResultadoSilagem CalculaSilagem(double bovinos, double consumo, double periodo, double producao) {
    // Example: 50 head at 30 kg for 100 days give 150000 kg; with the ten per cent that is 165000
    // kg, so 165 t, 330 m³ and the 175.5 row.
    const double consumido = periodo * bovinos * consumo;
    const double comSobra = consumido + consumido * 0.1;

    ResultadoSilagem resultado;
    resultado.pesoTotal = comSobra / 1000;
    resultado.volumeTotal = comSobra / 500;
    resultado.areaPlantio = (consumido / producao) / 1000;

    // Only the silo choice uses the halved figure: 600 t halves to 300 and then 150, which takes
    // the 164 row, while pesoTotal keeps the whole tonnage.
    double toneladas = comSobra / 1000;
    while (toneladas > kMaiorSilo) toneladas /= 2;
    resultado.silo = SiloParaTonelagem(toneladas);
    resultado.corteDiario = resultado.silo.comprimento / periodo * 100;
    return resultado;
}

double LeEntrada(std::string_view texto) { return vb::Val(texto); }

std::string FormataResultado(double valor) { return vb::Format(vb::Variant(valor), "##0.00"); }

}  // namespace livestock
