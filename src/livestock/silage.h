#pragma once

#include <string>
#include <string_view>

namespace livestock {

// One trench silo of the silo table, in metres and tonnes.
struct Silo {
    double ateToneladas;  // the tonnages this row takes, above the previous row's
    double fundo;
    double topo;
    double altura;
    double comprimento;
    double capacidade;
};

// The row of the silo table for `toneladas`: the first whose bound is at least that, the
// first row below it. Above the last bound the last row.
const Silo& SiloParaTonelagem(double toneladas);

struct ResultadoSilagem {
    double pesoTotal = 0;    // tonnes, ten per cent added
    double volumeTotal = 0;  // cubic metres at 500 kg each
    double areaPlantio = 0;  // hectares, without the ten per cent
    double corteDiario = 0;  // centimetres off the silo face a day
    Silo silo{};             // one silo for the tonnage halved until it fits the table
};

// The silage a feedlot needs for `bovinos` head eating `consumo` kg a day for `periodo` days,
// and the silo for it, with `producao` tonnes a hectare.
ResultadoSilagem CalculaSilagem(double bovinos, double consumo, double periodo, double producao);

// A box read as the calculator reads it: the number at the start of the text, point as decimal
// mark, blanks skipped; 0 when the text does not begin with a number.
double LeEntrada(std::string_view texto);

// A result as its box shows it: two decimals, the regional decimal mark.
std::string FormataResultado(double valor);

}  // namespace livestock
