#pragma once

#include <string>
#include <vector>

namespace druginfo {

// The feed's guaranteed analysis and the animal's weights, as the user gives them.
struct DadosDieta {
    bool caes = true;
    double pesoInicial = 0;
    double pesoIdeal = 0;
    double proteina = 0;
    double gordura = 0;
    double fibra = 0;
    double umidade = 0;
};

// Carbohydrate of the feed, in %.
double Carboidratos(const DadosDieta& dados);
// Energy of the feed, kcal per 100 g.
double CaloriasDaRacao(const DadosDieta& dados);
// Grams of feed a day for maintenance and for weight reduction at a weight. A feed without
// energy raises error 11, a dog's negative weight error 5.
double GramasManutencao(const DadosDieta& dados, double peso);
double GramasReducao(const DadosDieta& dados, double peso);

// The lines of the plan's RTF document, from its head to the closing brace.
std::vector<std::string> PlanoDieta(const DadosDieta& dados);

// Asks the six numbers, writes C:\Impressos\DietaEmagrecimento.rtf and opens it in the
// text editor. Any failure is shown with its description alone and stops the plan.
void MenuDieta_Click(bool caes);

}  // namespace druginfo
