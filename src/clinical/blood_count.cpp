/*
 * Turns the blood count boxes of an exam into a report. InterpretaHemograma first estimates canine
 * red cell values, then writes the red series, the white series and the biochemistry in that
 * order, each appending value lines and explained findings to one report text. The boxes are
 * changed on the way: derived indices go into empty boxes, and empty boxes are set to "0" so that
 * later CDbl conversions and the range tests read numbers. Each estimate and computed index is
 * announced through the avisa callback. The classification functions and range tests can also be
 * called on their own.
 */
#include "clinical/blood_count.h"

#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"

#include <initializer_list>
#include <string_view>

namespace clinical {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Single precision, used only by Marca; every other comparison converts with CDbl.
float NumeroSimples(const std::string& texto) { return vb::CSng(texto); }

double Divide(double dividendo, double divisor) {
    // Raises the division-by-zero error rather than letting an infinite or undefined index be
    // written into a box.
    if (divisor == 0) vb::Raise(vb::err::DivisionByZero);
    return dividendo / divisor;
}

// The whole part of a computed index, written without decimals.
std::string Inteiro(double valor) { return vb::CStr(vb::Fix(valor)); }

// Only the exact text "0" counts as zero; a text such as "0,0" or " 0" counts as a value.
bool VazioOuZero(const std::string& texto) { return texto.empty() || texto == "0"; }

// Takes pointers so one call can fill several boxes; a box that holds only blanks is not empty and
// is left alone.
void ZeraSeVazio(std::initializer_list<std::string*> caixas) {
    for (std::string* caixa : caixas) {
        if (caixa->empty()) *caixa = "0";
    }
}

// Puts CRLF between lines and none after the last; an empty list gives an empty text.
std::string Linhas(std::initializer_list<std::string_view> linhas) {
    std::string texto;
    for (std::string_view linha : linhas) {
        if (!texto.empty()) texto += kCrLf;
        texto += linha;
    }
    return texto;
}

// Each finding is set off by a blank line, with its title on its own line. An empty explanation
// leaves the report ending in a line break after the title.
void AcrescentaAchado(std::string& relatorio, std::string_view titulo, std::string_view explicacao) {
    relatorio += kCrLf;
    relatorio += kCrLf;
    relatorio += titulo;
    relatorio += kCrLf;
    relatorio += explicacao;
}

// Plain concatenation: the unit text carries its own spacing and the "Normal: de " lead-in, so the
// found value, unit, minimum, " até " and maximum run on one line.
std::string LinhaValor(std::string_view rotulo, const std::string& encontrado, std::string_view unidade,
                       const std::string& minimo, const std::string& maximo) {
    std::string linha(rotulo);
    linha += encontrado;
    linha += unidade;
    linha += minimo;
    linha += " até ";
    linha += maximo;
    return linha;
}

std::string ExplicacaoNormocitica(bool comMedulaIneficaz) {
    std::string texto = Linhas({
        "1) Doenças infecciosas crônicas ou sub agudas:",
        "   a) anemia infecciosa equina",
        "   b) ana ou piroplasmose, etc",
        "2) Hemorragia aguda sem resposta da medula óssea",
        "3) Nefrite crônica",
        "4) Verminose estomacal (não hematófagos) em bovinos e ovinos",
        "5) Leucemias",
        "6) Anemia Hipoplástica:",
        "   a) Intoxicação por samambáia",
        "   b) radiações - calor",
        "   c) antibióticos - Cloranfenicol (cão) - Estreptomicina",
        "   d) Hormônios",
        "7) Isoimuinizações, transfusões de sangue, doenças hemolíticas do recém-nascido (porco, cavalo e cão)",
        "8) Plantas tóxicas, veneno de cobra, toxinas de fungos (suínos)",
        "9) Agentes químicos: intoxicação pelo cobre, furadantina, chumbo-saponina ",
        "10) Deficiências de vitaminas: Niocina (suíno), Acido Pantotênico (cão).",
    });
    // Item 11 is added only when ExplicacaoAnemia passes true, which it does for the normochromic
    // title alone.
    if (comMedulaIneficaz) {
        texto += kCrLf;
        texto += "11) Medula óssea ineficaz";
    }
    return texto;
}

// Matched on the exact title that ClasseAnemia builds. A title containing "Atipica", or "Anemia
// Atípica", matches none and gets an empty explanation.
std::string ExplicacaoAnemia(const std::string& titulo) {
    if (titulo == "Anemia Macrocítica Normocrômica" || titulo == "Anemia Macrocítica Hipercrômica") {
        return Linhas({
            "1) Deficiência de cobalto nas pastagens conduzindo a uma deficiência de Vit. B12 ou absorção inadequado e "
            "doenças hepáticas.",
            "2) Porfinúria congênita. ",
            "3) Deficiência de ácido fólico (suíno, cão e gato) ",
            "4) Deficiência de Niacina (cão)",
        });
    }
    if (titulo == "Anemia Macrocítica Hipocrômica") {
        return Linhas({
            "1) Condição transitória na fase regenerativa de uma grande perda de hemácias:",
            "a) hipopotrombinemia ",
            "b) hemoglobinúria ",
            "c) leptospirose ",
            "d) anaplasmose ",
            "e) piroplasmose",
        });
    }
    if (titulo == "Anemia Normocítica Normocrômica") return ExplicacaoNormocitica(true);
    if (titulo == "Anemia Normocítica Hipocrômica" || titulo == "Anemia Normocítica Hipercrômica") {
        // The hypochromic and hyperchromic normocytic titles share the list without item 11.
        return ExplicacaoNormocitica(false);
    }
    if (titulo == "Anemia Microcítica Hipocrômica") {
        return Linhas({
            "1) Deficiência de ferro:",
            "a) perda de sangue crônica (tumores gástricos, úlceras, etc)",
            "b) parasitos: Ancylostoma, Haemonchus, Hematófogos (carrapatos, piolhos, pulgas, etc)",
            "c) Eimeriose",
            "d) Ingestão deficiente de ferro (suíno jovem).",
            "2) Fatores que interferem com a utilização de ferro em estoque:",
            "a) deficiência de cobre",
            "b) intoxicação por molibdeno",
            "c) intoxicação pelo cobre",
            "3) Deficiência de piridoxina (cão e suíno)",
            "4) Deficiência de riboflavina (cão e suíno)",
        });
    }
    if (titulo == "Anemia Microcítica Normocrômica" || titulo == "Anemia Microcítica Hipercrômica") {
        // A microcytic anaemia that is not hypochromic gets a one-line warning instead of a list
        // of causes.
        return "Anemia incomum - verificar erro no hemograma";
    }
    return {};
}

const std::string& ExplicacaoPolicitemia() {
    // Built once, on first use, and kept from then on; callers get a reference to it.
    static const std::string texto = Linhas({
        "1) Relativa (Hemoconcentração):",
        "a) pequena quantidade líquido ingerido",
        "b) perda de líquido: vômitos, diarréia e excessiva sudoração",
        "c) desvio de água do plasma para o espaço intersticial (transtornos circulatórios, choque)",
        "d) garrote mal aplicado na colheita do sangue pode ser responsável por achados de hemoconcentração",
        "2) Transitória (Redistribuição dos eritrócitos na rede circulatória):",
        "a) Ação do baço em exercício",
        "b) redução de O2",
        "c) emoção",
        "d) certas drogas",
        "e) em certos casos de hemorragia aguda",
        "3) Absoluta (Aumento do número de total de células):",
        "A) Eritrocitose (Aumento do número de eritrocitos devido a causas conhecidas):",
        "a) Deficiência da saturação de oxigênio no sangue arterial",
        "b) Defeito na ventilação pulmonar",
        "c) Transtornos circulatórios",
        "d) Presença anormal de pigmentos",
        "e) Recém-nascidos",
        "B) Eritremia (causa desconhecida): Policitemia Vera descrita em cães e Bovinos",
    });
    return texto;
}

// Estimates from the haematocrit, for dogs only, when the boxes are empty or "0".
void EstimaCanino(CaixasHemograma& c, const std::function<void(const std::string&)>& avisa) {
    // Only the exact upper-case text "CANINA" gets estimates.
    if (c.txtEspecie != "CANINA") return;
    // Val is used for the test because it gives 0 instead of raising on a non-number, so CDbl runs
    // only when the haematocrit reads as positive.
    if (VazioOuZero(c.txtEritrocitosEncontrado) && vb::Val(c.txtHematocritoEncontrado) > 0) {
        // A haematocrit of 45 gives 45 / 6 = 7.5 million erythrocytes, written with two decimals.
        c.txtEritrocitosEncontrado = vb::Format(vb::CDbl(c.txtHematocritoEncontrado) / 6, "##0.00");
        avisa("Calculado Valor aproximado de eritrocitos baseando-se no Valor do hematócrito.");
    }
    if (VazioOuZero(c.txtHemoglobinaEncontrado) && vb::Val(c.txtHematocritoEncontrado) > 0) {
        // The same haematocrit of 45 gives hemoglobin Fix(45 / 3) = 15, written with no decimals.
        c.txtHemoglobinaEncontrado = Inteiro(vb::CDbl(c.txtHematocritoEncontrado) / 3);
        avisa("Calculado Valor aproximado de hemoglobina baseando-se no Valor do hematócrito.");
    }
}

void SerieVermelha(CaixasHemograma& c, std::string& relatorio, const std::function<void(const std::string&)>& avisa) {
    // Without erythrocytes the red series writes nothing; the report stays empty and the white
    // series opens it.
    if (VazioOuZero(c.txtEritrocitosEncontrado)) return;
    // The minimum is set to "0" so that AnemiaPresente and the report line read a number.
    ZeraSeVazio({&c.txtEritrocitosMinimo});
    // Each index is computed only when its box is empty, so a value typed in is kept. VGM is
    // haematocrit × 10 / erythrocytes: 45 and 6.5 give 450 / 6.5 = 69.2, written as 69.
    if (c.txtVGMEncontrado.empty() && vb::CDbl(c.txtHematocritoEncontrado) > 0) {
        c.txtVGMEncontrado =
            Inteiro(Divide(vb::CDbl(c.txtHematocritoEncontrado) * 10, vb::CDbl(c.txtEritrocitosEncontrado)));
        avisa("Calculado o Valor do VGM - Volume Globular Médio.");
    }
    // HGM is hemoglobin × 10 / erythrocytes: 15 and 6.5 give 23.
    if (c.txtHGMEncontrado.empty() && vb::CDbl(c.txtHemoglobinaEncontrado) > 0) {
        c.txtHGMEncontrado =
            Inteiro(Divide(vb::CDbl(c.txtHemoglobinaEncontrado) * 10, vb::CDbl(c.txtEritrocitosEncontrado)));
        avisa("Calculado o Valor do HGM - Hemoglobina Globular Média.");
    }
    // CHGM is hemoglobin × 100 / haematocrit: 15 and 45 give 33.3, written as 33. The haematocrit
    // box must hold text before it is used as divisor.
    if (!c.txtHematocritoEncontrado.empty() && c.txtCHGMEncontrado.empty() &&
        vb::CDbl(c.txtHemoglobinaEncontrado) > 0) {
        c.txtCHGMEncontrado =
            Inteiro(Divide(vb::CDbl(c.txtHemoglobinaEncontrado) * 100, vb::CDbl(c.txtHematocritoEncontrado)));
        avisa("Calculado o Valor do CHGM - Concentração Hemoglobínica Globular Média.");
    }
    // The index limits are zero-filled after the computations and before ClasseVGM and ClasseHGM
    // read them through ClasseAnemia.
    ZeraSeVazio({&c.txtVGMMinimo, &c.txtVGMMaximo, &c.txtHGMMinimo, &c.txtHGMMaximo});

    // Assignment, not append: the red series opens the report.
    relatorio = LinhaValor("Eritrócitos: ", c.txtEritrocitosEncontrado, " milhões/mm3   -   Normal: de ",
                           c.txtEritrocitosMinimo, c.txtEritrocitosMaximo);
    relatorio += kCrLf;
    relatorio += LinhaValor("Hematócrito (VG) : ", c.txtHematocritoEncontrado, " % -   Normal: de ",
                            c.txtHematocritoMinimo, c.txtHematocritoMaximo);
    relatorio += kCrLf;
    relatorio += LinhaValor("VGM - Vol. Globular Médio: ", c.txtVGMEncontrado, " u3      -   Normal: de ",
                            c.txtVGMMinimo, c.txtVGMMaximo);
    relatorio += kCrLf;
    relatorio += LinhaValor("HGM - Hemoglobina Globular Média: ", c.txtHGMEncontrado, " uug     -   Normal: de ",
                            c.txtHGMMinimo, c.txtHGMMaximo);
    relatorio += kCrLf;
    relatorio += LinhaValor("CHGM - Concentração Hemoglobínica Globular Média: ", c.txtCHGMEncontrado,
                            " g/dl    -   Normal: de ", c.txtCHGMMinimo, c.txtCHGMMaximo);
    relatorio += kCrLf;

    // Checked before the anaemia findings, so this note follows straight after the value lines.
    if (vb::CDbl(c.txtCHGMEncontrado) > vb::CDbl(c.txtCHGMMaximo)) {
        relatorio += kCrLf;
        relatorio +=
            "CHGM aumentado: Indicativo de amostra hemolizada; amostra lipêmica; destruição das "
            "hemácias por pressão osmótica excessiva (erros na coleta)";
        relatorio += kCrLf;
    }
    // Three outcomes: erythrocytes below the minimum give the anaemia class and its causes, at or
    // below the maximum give "no anaemia", and above the maximum give polycythaemia.
    if (AnemiaPresente(c)) {
        const std::string titulo = ClasseAnemia(c);
        // The title serves both as the finding's heading and as the key for its explanation.
        AcrescentaAchado(relatorio, titulo, ExplicacaoAnemia(titulo));
    } else if (vb::CDbl(c.txtEritrocitosEncontrado) <= vb::CDbl(c.txtEritrocitosMaximo)) {
        AcrescentaAchado(relatorio, "Série Vermelha", "O cliente não apresenta anemia");
    } else {
        AcrescentaAchado(relatorio, "Policitemia", ExplicacaoPolicitemia());
    }
}

void AchadosSerieBranca(const CaixasHemograma& c, std::string& relatorio) {
    // Each test adds its own finding, so several can appear, always in this fixed order.
    if (LeucocitosAcima(c)) {
        AcrescentaAchado(relatorio, "Leucocitose",
                         Linhas({
                             "a) Infecções generalizadas (septcemias por pasterelose, leptospirose, salmonelose,etc)",
                             "b) Infecções localizadas bacterianas (staphylococus, streptococus, corynebacterium, etc)",
                             "c) Causas não infecciosas como, neoplasias, intoxicação quimica (chumbo, mercúrio, etc), "
                             "disturbios metabolicos (uremia, diabetes mellitus, eclâmpsia), traumas, principalmente "
                             "cirúrgico, hemorragia aguda, alguns venenos, hemólise",
                             "d)Leucemias",
                         }));
    }
    if (NeutrofilosAbaixo(c)) {
        AcrescentaAchado(relatorio, "Neutropenia",
                         Linhas({
                             "3 mecanismos:",
                             "1) Produção diminuída pela MO",
                             "-> necrose da MO, drogas, agentes infecciosos, doenças mielo ou linfoproliferativas.",
                             "2) Desvio de neutrófilos para compartimento marginal",
                             "-> anafilaxia, endotoxemia",
                             "3) Demanda tecidual supera a produção pela MO",
                             "-> infecções bacterianas piogênicas",
                         }));
    }
    if (LinfocitosAcima(c)) {
        // With neutropenia the lymphocytosis is explained as relative; otherwise its causes are
        // listed.
        if (NeutrofilosAbaixo(c)) {
            AcrescentaAchado(relatorio, "Linfocitose", "a) Linfocitose relativa associada a neutropenias");
        } else {
            AcrescentaAchado(relatorio, "Linfocitose",
                             Linhas({
                                 "a) Leucemia linfocitica",
                                 "b) Convalescência de doenças infecciosas",
                                 "c) Alguma doença crônica",
                                 "d) Insuficiência adrenocortical",
                                 "e) Após vacinação",
                                 "f) Hipertirieoidismo",
                             }));
        }
    }
    if (MonocitosAcima(c)) {
        AcrescentaAchado(relatorio, "Mocitose",
                         Linhas({
                             "a) Doença crônica (micose sistemica e infecções granulomatosas)",
                             "b) Erispela suína, listeriose em suínos e na brucelose",
                             "c) Leucemia monocitica em cães",
                             "d) Monocitose relativa a leucopenia e neutropenia",
                             "e) Após administração de ACTH e corticóides em cães, bovinos e felinos",
                         }));
    }
    if (EosinofilosAcima(c)) {
        AcrescentaAchado(relatorio, "Eosinofilia",
                         Linhas({
                             "a) Reações alérgica (urticária, eczema alérgico, etc)",
                             "b) Parasitismo, principalmente quando penetram nos tecidos",
                             "c) Reações anafiláticas",
                             "d) Insuficiência adrenocortical",
                             "f) Leucemia granulocítica eosinofílica",
                             "g) Alguns neoplasmas ",
                             "h) Miosite eosinofílica",
                         }));
    }
    if (BasofilosAcima(c)) {
        AcrescentaAchado(relatorio, "Basofilia",
                         "A basofilia é muito rara e pode estar associada à eosinofilia ou nos casos de "
                         "leucemia granolocítica basofílica");
    }
    if (LeucocitosAbaixo(c)) {
        AcrescentaAchado(relatorio, "Leucopenia",
                         Linhas({
                             "As leucopenias geralmente refletem uma degeneração, destruição, depressão ou exaustão da "
                             "medula óssea, devido:",
                             "a) infecções virais: cinomose (início da doença), hepatite infecciosa canina, "
                             "panleucopenia dos felinos, peste suína, etc",
                             "b) infecções bacterianas super agudas (septcemias, peritonites difusas, etc)",
                             "c) Toxemias graves (bacterianas)",
                             "d) Doenças debilitantes e caquetizantes ",
                             "e) Agentes quimicos (chumbo, benzeno, bismuto, mercúrio), antibióticos (cloranfenicol, "
                             "penicilina, estreptomicina, etc), analgésicos, cortisona, antihistamínicos, "
                             "sulfonamidas, intoxicação por samambáia",
                             "f) Anemia aplástica e hipoplástica",
                             "g) Choque anafilático",
                             "h) Neutropenia cíclica dos cães.",
                         }));
    }
    if (LinfocitosAbaixo(c)) {
        AcrescentaAchado(relatorio, "Linfocitopenia",
                         Linhas({
                             "a) Certas viroses (cinomose, hepatite infecciosa canina, etc)",
                             "Stress (destruição dessas células por hormônios adrenocorticais",
                             "c) Uso de imuno-supressivo",
                         }));
    }
    if (EosinofilosAbaixo(c)) {
        AcrescentaAchado(relatorio, "Eosinopenia",
                         Linhas({
                             "a) Processo infeccioso agudo ou super agudo",
                             "b) Administração de cortisona, adrenalina ou ACTH",
                         }));
    }
    // Each test is asked, as all three take part whatever the first ones answer.
    const bool neutrofilia = NeutrofilosAcima(c);
    const bool linfopenia = LinfocitosAbaixo(c);
    const bool eosinopenia = EosinofilosAbaixo(c);
    // The severe-process note needs all three conditions at once and comes after the single
    // findings.
    if (neutrofilia && linfopenia && eosinopenia) {
        AcrescentaAchado(relatorio, "Neutrofilia com linfocitopenia e eosinopenia",
                         "Essa condição indica um processo severo");
    }
    if (BastonetesAcima(c)) {
        // Raised band cells give one of two titles. The regenerative explanation is written only
        // when leukocytes and neutrophils are both above their maxima, and the degenerative one
        // only when neutrophils are above and leukocytes are not. In any other case the title
        // stands with an empty explanation.
        if (DesvioRegenerativo(c)) {
            const bool comResposta = LeucocitosAcima(c) && NeutrofilosAcima(c);
            AcrescentaAchado(relatorio, "DESVIO A ESQUERDA REGENERATIVO",
                             comResposta ? "Aumento de bastonetes sem atingir metamielócitos - Revela boa "
                                           "resposta da medula óssea"
                                         : "");
        } else {
            const bool semLeucocitose = NeutrofilosAcima(c) && !LeucocitosAcima(c);
            AcrescentaAchado(relatorio, "DESVIO A ESQUERDA DEGENERATIVO",
                             semLeucocitose ? "Ausência ou discreta leucocitose, com aumento de bastonetes, "
                                              "atingindo metamielócitos e formas mais imaturas - Revela "
                                              "incapacidade da medula óssea frente a infecção"
                                            : "");
        }
    }
}

void SerieBranca(CaixasHemograma& c, std::string& relatorio) {
    // Without leukocytes the white series and all its findings are skipped.
    if (VazioOuZero(c.LeucocitosEncontrado)) return;
    // The range tests convert with CDbl and catch nothing, so the empty boxes in this list get "0"
    // before AchadosSerieBranca calls them.
    ZeraSeVazio({&c.TextLeucocitosMaximo, &c.TextLeucocitosMinimo, &c.NeutrofiloEncontrado, &c.TextNeutrofilosMaximo,
                 &c.TextSegmentadosMaximo, &c.TextSegmentadosMinimo, &c.SegmentadosEncontrado, &c.BastonetesEncontrado,
                 &c.TextBastonetesMaximo, &c.MonocitosEncontrados, &c.TextMonocitosMaximo, &c.LinfocitosEncontrados,
                 &c.TextLinfocitoMaximo, &c.TextLinfocitoMinimo, &c.EosinofilosEncontrados, &c.TextEosinofilosMaximo,
                 &c.TextEosinofilosMinimo, &c.BasofilosEncontrados, &c.TextBasofilosMaximo});
    relatorio += kCrLf;
    relatorio += kCrLf;
    relatorio += LinhaValor("Leucocitos: ", c.LeucocitosEncontrado, " mil/ml     -   Normal: de ",
                            c.TextLeucocitosMinimo, c.TextLeucocitosMaximo);
    // Holds references into the boxes, so each row reads them after the zero-fill; the rows live
    // only for the loop.
    struct Linha {
        std::string_view rotulo;
        const std::string& encontrado;
        const std::string& minimo;
        const std::string& maximo;
    };
    for (const Linha& linha : {
             Linha{"Neutrofilos: ", c.NeutrofiloEncontrado, c.TextNeutrolfilosMinimo, c.TextNeutrofilosMaximo},
             Linha{"Segmentados: ", c.SegmentadosEncontrado, c.TextSegmentadosMinimo, c.TextSegmentadosMaximo},
             Linha{"Bastonetes: ", c.BastonetesEncontrado, c.TextBastonetesMinimo, c.TextBastonetesMaximo},
             Linha{"Monocitos: ", c.MonocitosEncontrados, c.TextMonocitosMinimo, c.TextMonocitosMaximo},
             Linha{"Linfocitos: ", c.LinfocitosEncontrados, c.TextLinfocitoMinimo, c.TextLinfocitoMaximo},
             Linha{"Eosinofilos: ", c.EosinofilosEncontrados, c.TextEosinofilosMinimo, c.TextEosinofilosMaximo},
             Linha{"Basofilos: ", c.BasofilosEncontrados, c.TextBasofilosMinimo, c.TextBasofilosMaximo},
         }) {
        relatorio += kCrLf;
        // Each row starts on a new line and shares the " %" unit text.
        relatorio += LinhaValor(linha.rotulo, linha.encontrado, " %     -   Normal: de ", linha.minimo, linha.maximo);
    }
    relatorio += kCrLf;
    relatorio += kCrLf;
    AchadosSerieBranca(c, relatorio);
}

// ">" above the maximum; "<" below the minimum, never for a value of 0; "" within.
std::string Marca(const std::string& encontrado, const std::string& minimo, const std::string& maximo) {
    // ">" is set first and "<" can replace it. A found value of 0, which is what a zero-filled
    // empty box holds, never gets "<". With limits 10 and 50, 60 gives ">", 5 gives "<" and 0
    // gives "".
    const float valor = NumeroSimples(encontrado);
    std::string marca;
    if (valor > NumeroSimples(maximo)) marca = ">";
    if (valor != 0 && valor < NumeroSimples(minimo)) marca = "<";
    return marca;
}

void Bioquimico(CaixasHemograma& c, std::string& relatorio) {
    // All nine boxes are zero-filled, so this part runs even when nothing was entered. An empty
    // found value becomes 0 and gets no mark unless its maximum is negative.
    ZeraSeVazio({&c.UreiaEncontrada, &c.TextUreiaMinimo, &c.TextUreiaMaximo, &c.GlicoseEncontrada, &c.TextGlicoseMinimo,
                 &c.TextGlicoseMaximo, &c.TgpEncontrado, &c.TextTgpMinimo, &c.TextTgpMaximo});
    const std::string ureia = Marca(c.UreiaEncontrada, c.TextUreiaMinimo, c.TextUreiaMaximo);
    const std::string glicose = Marca(c.GlicoseEncontrada, c.TextGlicoseMinimo, c.TextGlicoseMaximo);
    const std::string tgp = Marca(c.TgpEncontrado, c.TextTgpMinimo, c.TextTgpMaximo);
    // Each mark yields at most one finding: urea first, then glucose, then TGP.
    if (ureia == ">") {
        AcrescentaAchado(relatorio, "Uremia",
                         Linhas({
                             "a) Uremia Pré-renal: Devido desidratação, dieta alta em proteína.",
                             "b) Uremia renal: Nefrites agudas, subagudas ou crônicas",
                             "c) Uremia pós-renal: Obstrução das vias urinárias (urolitíases, estenoses, inflamação "
                             "dos ureteres ou uretra, hipertrofia da próstata, tumor, etc)",
                         }));
    }
    if (ureia == "<") {
        AcrescentaAchado(relatorio, "Ureia Diminuida", "Insuficiência hepática grave ou dieta pobre em proteína");
    }
    if (glicose == ">") {
        AcrescentaAchado(relatorio, "Hiperglicemia",
                         Linhas({
                             "a) Diabetes mellitus",
                             "b)Hiper atividade da hipófise, supra renal ou tireóide",
                             "c) Anóxia",
                             "d) Convulsões: Epilepsia, tétano, eclâmpsia, traumas intra cranianos, etc",
                             "e) Após anestesia geral",
                             "f) Após injeção de adrenalina",
                         }));
    }
    if (glicose == "<") {
        AcrescentaAchado(relatorio, "Hipoglicemia",
                         Linhas({
                             "a) Hiperinsulinismo, geralmente por neoplasias do pancreas",
                             "b) Inanição, lactação e acetomia das vacas e ovelhas ",
                             "c) Insuficiências hormonais da hipófise, tireóide e suprarenal",
                         }));
    }
    if (tgp == ">") {
        AcrescentaAchado(relatorio, "TGP Aumentado",
                         "Nos cães, gatos e humanos, o aumento do TGP é específico para necrose das células "
                         "hepáticas. Uma elevação discreta pode ser observada na cinomose, uremia, "
                         "osteodistrofia, pneumonia, peritonite crônica e leucemia linfógena.");
    }
    // A low TGP is reported by its title alone, with an empty explanation.
    if (tgp == "<") AcrescentaAchado(relatorio, "TGP diminuido", "");
}

}  // namespace

bool AnemiaPresente(const CaixasHemograma& c) {
    try {
        return vb::CDbl(c.txtEritrocitosEncontrado) < vb::CDbl(c.txtEritrocitosMinimo);
    } catch (const vb::RuntimeError&) {
        // A box without a number shows no anaemia.
        return false;
    }
}

// The range is inclusive, so a value equal to either limit is normocytic. Any of the three boxes
// failing to convert gives "Atipica".
std::string ClasseVGM(const CaixasHemograma& c) {
    try {
        const double valor = vb::CDbl(c.txtVGMEncontrado);
        const double minimo = vb::CDbl(c.txtVGMMinimo);
        const double maximo = vb::CDbl(c.txtVGMMaximo);
        if (minimo <= valor && valor <= maximo) return "Normocítica";
        if (valor < minimo) return "Microcítica";
        if (valor > maximo) return "Macrocítica";
        return {};
    } catch (const vb::RuntimeError&) {
        // A box without a number makes the class atypical.
        return "Atipica";
    }
}

std::string ClasseHGM(const CaixasHemograma& c) {
    try {
        const double valor = vb::CDbl(c.txtHGMEncontrado);
        const double minimo = vb::CDbl(c.txtHGMMinimo);
        const double maximo = vb::CDbl(c.txtHGMMaximo);
        std::string classe;
        // Each test overwrites the one before, and the range is inclusive as in ClasseVGM.
        if (minimo <= valor && valor <= maximo) classe = "Normocrômica";
        if (valor < minimo) classe = "Hipocrômica";
        if (valor > maximo) classe = "Hipercrômica";
        return classe;
    } catch (const vb::RuntimeError&) {
        // A box without a number makes the class atypical.
        return "Atipica";
    }
}

std::string ClasseAnemia(const CaixasHemograma& c) {
    try {
        // Gives, for example, "Anemia Microcítica Hipocrômica". A box that fails in one class
        // gives a title such as "Anemia Atipica Normocrômica", which ExplicacaoAnemia does not
        // match.
        return "Anemia " + ClasseVGM(c) + " " + ClasseHGM(c);
    } catch (const vb::RuntimeError&) {
        // Classes that cannot be formed make the anaemia atypical.
        return "Anemia Atípica";
    }
}

// These tests convert without a catch, so each box they read must hold a number when they are
// called.
bool LeucocitosAcima(const CaixasHemograma& c) {
    return vb::CDbl(c.LeucocitosEncontrado) > vb::CDbl(c.TextLeucocitosMaximo);
}
bool LeucocitosAbaixo(const CaixasHemograma& c) {
    return vb::CDbl(c.LeucocitosEncontrado) < vb::CDbl(c.TextLeucocitosMinimo);
}
bool NeutrofilosAcima(const CaixasHemograma& c) {
    return vb::CDbl(c.NeutrofiloEncontrado) > vb::CDbl(c.TextNeutrofilosMaximo);
}
bool NeutrofilosAbaixo(const CaixasHemograma& c) {
    return vb::CDbl(c.NeutrofiloEncontrado) < vb::CDbl(c.TextNeutrolfilosMinimo);
}
bool LinfocitosAcima(const CaixasHemograma& c) {
    return vb::CDbl(c.LinfocitosEncontrados) > vb::CDbl(c.TextLinfocitoMaximo);
}
bool LinfocitosAbaixo(const CaixasHemograma& c) {
    return vb::CDbl(c.LinfocitosEncontrados) < vb::CDbl(c.TextLinfocitoMinimo);
}
bool MonocitosAcima(const CaixasHemograma& c) {
    return vb::CDbl(c.MonocitosEncontrados) > vb::CDbl(c.TextMonocitosMaximo);
}
bool EosinofilosAcima(const CaixasHemograma& c) {
    return vb::CDbl(c.EosinofilosEncontrados) > vb::CDbl(c.TextEosinofilosMaximo);
}
bool EosinofilosAbaixo(const CaixasHemograma& c) {
    return vb::CDbl(c.EosinofilosEncontrados) < vb::CDbl(c.TextEosinofilosMinimo);
}
bool BasofilosAcima(const CaixasHemograma& c) {
    return vb::CDbl(c.BasofilosEncontrados) > vb::CDbl(c.TextBasofilosMaximo);
}
bool BastonetesAcima(const CaixasHemograma& c) {
    return vb::CDbl(c.BastonetesEncontrado) > vb::CDbl(c.TextBastonetesMaximo);
}

bool DesvioRegenerativo(const CaixasHemograma& c) {
    // True when the band count is below the segmented maximum and leukocytes are not below their
    // minimum; the band-cell branch of the white series chooses its title by it.
    const bool abaixoDosSegmentados = vb::CDbl(c.BastonetesEncontrado) < vb::CDbl(c.TextSegmentadosMaximo);
    return abaixoDosSegmentados && !LeucocitosAbaixo(c);
}

// The order matters. EstimaCanino must run before SerieVermelha, whose early return and index
// computations read the estimated boxes. SerieVermelha's assignment opens the report before the
// later parts append to it. The boxes keep the estimates, indices and zeros for the caller.
std::string InterpretaHemograma(CaixasHemograma& caixas, const std::function<void(const std::string&)>& avisa) {
    std::string relatorio;
    EstimaCanino(caixas, avisa);
    SerieVermelha(caixas, relatorio, avisa);
    SerieBranca(caixas, relatorio);
    Bioquimico(caixas, relatorio);
    return relatorio;
}

}  // namespace clinical
