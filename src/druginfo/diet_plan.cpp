/*
 * Builds a weight-loss feeding plan for a dog or a cat as an RTF document. CaloriasDaRacao derives
 * the feed's energy per 100 g from its guaranteed analysis, and the Gramas functions turn the
 * energy a weight needs into grams of that feed a day. PlanoDieta lays out, week by week, the
 * weights and grams for losses of 2% and 1% a week. MenuDieta_Click asks for the numbers, writes
 * the document to a fixed path and opens it; any runtime error on the way ends in one message.
 */
#include "druginfo/diet_plan.h"

#include "common/documents/editor.h"
#include "platform/fs/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"

#include <cmath>

namespace druginfo {

namespace {

constexpr const char* kDocumento = "C:\\Impressos\\DietaEmagrecimento.rtf";
constexpr int kSemanas = 60;
constexpr int kLarguraColuna = 20;

// Raises the runtime's error when a computed number is no number.
double Verificado(double valor, int erro) {
    if (!std::isfinite(valor)) vb::Raise(erro);
    return valor;
}

// Calories are per 100 g, so the grams are the energy over the calories times 100. With the
// default dog feed at 327 kcal/100g, a 10 kg dog needs 10^0.75 * 110 ≈ 618.6 kcal, about 189.2 g a
// day.
double Gramas(const DadosDieta& dados, double energia) {
    const double calorias = CaloriasDaRacao(dados);
    if (calorias == 0) vb::Raise(vb::err::DivisionByZero);
    return Verificado((energia / calorias) * 100, vb::err::Overflow);
}

double Potencia(double base) { return Verificado(std::pow(base, 0.75), vb::err::InvalidProcedureCall); }

std::string TextoPeso(double peso) { return vb::Format(peso, "###0.00") + " kg"; }

// The grams rounded as the weights are, then written with a point and a leading blank.
std::string TextoQuantidade(double gramas) { return vb::Str(vb::CDbl(vb::Format(gramas, "###0.00"))) + " g/dia"; }

struct Coluna {
    std::string peso;
    std::string manutencao;
    std::string reducao;
};

Coluna ColunaDoPeso(const DadosDieta& dados, double peso) {
    return {TextoPeso(peso), TextoQuantidade(GramasManutencao(dados, peso)),
            TextoQuantidade(GramasReducao(dados, peso))};
}

void LinhasDaSemana(std::vector<std::string>& linhas, const Coluna& doisPorCento, const Coluna& umPorCento) {
    // The first column is padded to 20 characters so the second lines up. An empty Coluna gives 20
    // blanks and leaves only the 1% figure.
    const auto largura = [](const std::string& item) { return vb::LSet(item, kLarguraColuna); };
    linhas.push_back("\\pard Peso:                   " + largura(doisPorCento.peso) + umPorCento.peso + "\\par");
    linhas.push_back("\\pard Qde. Ração para Manut.:" + largura(doisPorCento.manutencao) + umPorCento.manutencao +
                     "\\par");
    linhas.push_back("\\pard Qde. Ração para Emag.: " + largura(doisPorCento.reducao) + umPorCento.reducao + "\\par");
}

double PedeNumero(std::string_view prompt, std::string_view titulo, std::string_view padrao = {}) {
    return vb::CDbl(ui::InputBox(prompt, titulo, padrao));
}

}  // namespace

double Carboidratos(const DadosDieta& dados) {
    // Carbohydrate is whatever remains of 100%; the dog defaults 26, 8, 6 and 12 leave 48.
    return 100 - (((dados.proteina + dados.gordura) + dados.fibra) + dados.umidade);
}

double CaloriasDaRacao(const DadosDieta& dados) {
    const double c = Carboidratos(dados);
    // For dogs, 26*3.5 + 8*8.5 + 48*3.5 = 327. Cats use higher factors, take 1% off and subtract
    // 162; the cat defaults leave 41.5% carbohydrate and give about 256.
    if (dados.caes) return (dados.proteina * 3.5 + dados.gordura * 8.5) + c * 3.5;
    return ((dados.proteina * 5.65 + dados.gordura * 9.4) + c * 4.15) * 0.99 - 162;
}

double GramasManutencao(const DadosDieta& dados, double peso) {
    return Gramas(dados, dados.caes ? Potencia(peso) * 110 : peso * 70);
}

double GramasReducao(const DadosDieta& dados, double peso) {
    // Reduction works on 85% of the weight with lower factors: for a 10 kg dog, 8.5^0.75 * 80 ≈
    // 398 kcal.
    return Gramas(dados, dados.caes ? Potencia(peso * 0.85) * 80 : (peso * 0.85) * 42);
}

std::vector<std::string> PlanoDieta(const DadosDieta& dados) {
    std::vector<std::string> linhas;
    linhas.push_back(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}"
        "{\\f1\\fswiss\\fcharset0 Arial;}}");
    linhas.push_back(dados.caes
                         ? "\\par\\pard\\qc\\ul\\b\\fs16\\ DIETA DE EMAGRECIMENTO EM CÃES\\ulnone\\b0\\par\\pard\\par"
                         : "\\par\\pard\\qc\\ul\\b\\fs16 DIETA DE EMAGRECIMENTO EM GATOS\\ulnone\\b0\\par\\pard\\par");
    linhas.push_back("\\pard\\ql\\ Níveis de garantia da ração: \\par");
    linhas.push_back("\\pard Proteína:      " + vb::CStr(dados.proteina) + "% \\par");
    linhas.push_back("\\pard Gordura:       " + vb::CStr(dados.gordura) + "% \\par");
    linhas.push_back("\\pard Fibra:         " + vb::CStr(dados.fibra) + "% \\par");
    linhas.push_back("\\pard Umidade:       " + vb::CStr(dados.umidade) + "% \\par");
    linhas.push_back("\\pard Carbohidratos: " + vb::CStr(Carboidratos(dados)) + "% \\par");
    linhas.push_back("\\pard Calorias:      " + vb::CStr(CaloriasDaRacao(dados)) + " Kcal/100g \\par");
    linhas.push_back("\\pard Peso inicial:  " + vb::CStr(dados.pesoInicial) + " kg \\par");
    linhas.push_back("\\pard Peso ideal:    " + vb::CStr(dados.pesoIdeal) + " kg \\par\\pard\\par");
    linhas.push_back("\\pard                       PERDA DE PESO: 2%    PERDA DE PESO: 1% \\par");

    linhas.push_back("\\pard Semana nº 0 \\par");
    const Coluna inicial = ColunaDoPeso(dados, dados.pesoInicial);
    LinhasDaSemana(linhas, inicial, inicial);

    double doisPorCento = dados.pesoInicial;
    double umPorCento = dados.pesoInicial;
    // Each week takes 2% and 1% off the previous weight. The plan stops, after writing that week's
    // heading, as soon as the 1% track is no longer above the ideal weight. The 2% column is blank
    // once that track falls below the ideal. From 20 kg to an ideal of 18 kg, the 2% column ends
    // after week 5 (18.08 kg) and the plan after week 10 (18.09 kg); at most 60 weeks are written.
    for (int semana = 1; semana <= kSemanas; ++semana) {
        linhas.push_back("\\pard Semana nº " + std::to_string(semana) + "\\par");
        doisPorCento *= 0.98;
        umPorCento *= 0.99;
        if (!(umPorCento > dados.pesoIdeal)) break;
        const Coluna lenta = ColunaDoPeso(dados, umPorCento);
        const Coluna rapida = doisPorCento >= dados.pesoIdeal ? ColunaDoPeso(dados, doisPorCento) : Coluna{};
        LinhasDaSemana(linhas, rapida, lenta);
    }
    linhas.push_back("}");
    return linhas;
}

void MenuDieta_Click(bool caes) {
    try {
        DadosDieta dados{.caes = caes};
        // Text that CDbl cannot convert raises and ends the plan in the catch below. The
        // composition prompts offer each species' defaults.
        dados.pesoInicial = PedeNumero("Peso do Animal:", "Informe o peso do animal");
        dados.pesoIdeal = PedeNumero("Ideal:", "Informe o peso do ideal do animal");
        constexpr std::string_view kGarantia = "Níveis de garantia da ração";
        dados.proteina = PedeNumero("Proteína%:", kGarantia, caes ? "26" : "31");
        dados.gordura = PedeNumero("Gordura%:", kGarantia, "8");
        dados.fibra = PedeNumero("Fibra%:", kGarantia, caes ? "6" : "7,5");
        dados.umidade = PedeNumero("Umidade%:", kGarantia, "12");

        const std::vector<std::string> linhas = PlanoDieta(dados);
        // The document is built in full before the file opens, so a failed calculation writes
        // nothing.
        fs::TextFile documento(kDocumento, fs::TextFile::Mode::Output);
        for (const std::string& linha : linhas) documento.PrintLine(linha);
        documento.Close();
        common::AbreNoEditor("C:\\Impressos\\DietaEmagrecimento.RTF", false);
    } catch (const vb::RuntimeError& erro) {
        ui::ErrorBox(erro, "MenuDieta_Click", {.text = "", .style = ui::vbInformation, .title = ""});
    }
}

}  // namespace druginfo
