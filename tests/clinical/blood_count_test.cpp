/*
 * Tests the blood count interpretation, which reads the form's boxes as text, fills some of them
 * and returns a report. The report holds header lines for the red and white series, then finding
 * blocks: two line ends, a title, a line end and an explanation. For a dog with only a
 * haematocrit, it estimates the red indices and announces each through the callback Interpreta
 * passes. Many empty limits are filled with zeros before use, and a box that must hold a number
 * stops the run with a vb::RuntimeError. The biochemistry is reached only after the white series.
 * The class functions are tested on their own too.
 */
#include "clinical/blood_count.h"

#include <gtest/gtest.h>

#include "platform/vb/errors.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using clinical::CaixasHemograma;

// A red series of a dog with every range filled and every value inside it.
CaixasHemograma SerieVermelhaNormal() {
    // Every value lies inside its range, so the red series alone yields the no-anaemia block; the
    // haemoglobin limits stay empty.
    CaixasHemograma c;
    c.txtEspecie = "CANINA";
    c.txtEritrocitosEncontrado = "6";
    c.txtEritrocitosMinimo = "5,5";
    c.txtEritrocitosMaximo = "8,5";
    c.txtHemoglobinaEncontrado = "15";
    c.txtHematocritoEncontrado = "45";
    c.txtHematocritoMinimo = "37";
    c.txtHematocritoMaximo = "55";
    c.txtVGMEncontrado = "70";
    c.txtVGMMinimo = "60";
    c.txtVGMMaximo = "77";
    c.txtHGMEncontrado = "22";
    c.txtHGMMinimo = "19";
    c.txtHGMMaximo = "24";
    c.txtCHGMEncontrado = "33";
    c.txtCHGMMinimo = "32";
    c.txtCHGMMaximo = "36";
    return c;
}

// A white series with every range filled and every value inside it.
CaixasHemograma SerieBrancaNormal() {
    // The band maximum is 3 and the segmented maximum 77; the left-shift cases move the bands
    // against both.
    CaixasHemograma c;
    c.LeucocitosEncontrado = "10";
    c.TextLeucocitosMinimo = "6";
    c.TextLeucocitosMaximo = "17";
    c.NeutrofiloEncontrado = "70";
    c.TextNeutrolfilosMinimo = "60";
    c.TextNeutrofilosMaximo = "77";
    c.SegmentadosEncontrado = "65";
    c.TextSegmentadosMinimo = "60";
    c.TextSegmentadosMaximo = "77";
    c.BastonetesEncontrado = "2";
    c.TextBastonetesMinimo = "0";
    c.TextBastonetesMaximo = "3";
    c.EosinofilosEncontrados = "5";
    c.TextEosinofilosMinimo = "2";
    c.TextEosinofilosMaximo = "10";
    c.BasofilosEncontrados = "0";
    c.TextBasofilosMinimo = "0";
    c.TextBasofilosMaximo = "1";
    c.LinfocitosEncontrados = "20";
    c.TextLinfocitoMinimo = "12";
    c.TextLinfocitoMaximo = "30";
    c.MonocitosEncontrados = "5";
    c.TextMonocitosMinimo = "3";
    c.TextMonocitosMaximo = "10";
    return c;
}

// Takes the boxes by reference, since the interpretation writes estimates and zeros back into
// them.
std::string Interpreta(CaixasHemograma& c, std::vector<std::string>* avisos = nullptr) {
    // Warnings go into avisos when it is given and are dropped when it is null.
    return clinical::InterpretaHemograma(c, [avisos](const std::string& aviso) {
        if (avisos) avisos->push_back(aviso);
    });
}

// The titles of the finding blocks, in report order: each follows two line ends and is
// followed by one.
std::vector<std::string> Titulos(const std::string& relatorio, const std::vector<std::string>& candidatos) {
    // Records every position of every candidate block, repeats included, and sorts by position, so
    // titles come back in report order. A title not preceded by two line ends is not counted.
    std::vector<std::pair<std::size_t, std::string>> achados;
    for (const std::string& candidato : candidatos) {
        const std::string bloco = "\r\n\r\n" + candidato + "\r\n";
        for (std::size_t onde = relatorio.find(bloco); onde != std::string::npos;
             onde = relatorio.find(bloco, onde + 1)) {
            achados.emplace_back(onde, candidato);
        }
    }
    std::sort(achados.begin(), achados.end());
    std::vector<std::string> titulos;
    for (const auto& achado : achados) titulos.push_back(achado.second);
    return titulos;
}

// The white-series titles as the report spells them; their order here does not matter, since
// Titulos orders the matches by position.
const std::vector<std::string> kTitulosBrancos = {"Leucocitose",
                                                  "Neutropenia",
                                                  "Linfocitose",
                                                  "Mocitose",
                                                  "Eosinofilia",
                                                  "Basofilia",
                                                  "Leucopenia",
                                                  "Linfocitopenia",
                                                  "Eosinopenia",
                                                  "Neutrofilia com linfocitopenia e eosinopenia",
                                                  "DESVIO A ESQUERDA REGENERATIVO",
                                                  "DESVIO A ESQUERDA DEGENERATIVO"};

TEST(BloodCountEstimates, ADogsHaematocritAloneGivesEveryRedIndexWithAMessageEach) {
    // A dog with only the haematocrit, plus the erythrocyte limits and the CHGM maximum, the
    // limits the run does not fill with zeros itself.
    CaixasHemograma c;
    c.txtEspecie = "CANINA";
    c.txtHematocritoEncontrado = "45";
    c.txtEritrocitosMinimo = "5,5";
    c.txtEritrocitosMaximo = "8,5";
    c.txtCHGMMaximo = "36";
    std::vector<std::string> avisos;
    const std::string relatorio = Interpreta(c, &avisos);

    // The estimates match haematocrit/6 for erythrocytes (45 gives 7,50) and haematocrit/3 for
    // haemoglobin (15). Then VGM is 45×10/7,5 = 60, HGM is 15×10/7,5 = 20, and CHGM is 15×100/45 =
    // 33,3, shown as 33.
    EXPECT_EQ(c.txtEritrocitosEncontrado, "7,50");
    EXPECT_EQ(c.txtHemoglobinaEncontrado, "15");
    EXPECT_EQ(c.txtVGMEncontrado, "60");
    EXPECT_EQ(c.txtHGMEncontrado, "20");
    EXPECT_EQ(c.txtCHGMEncontrado, "33");
    EXPECT_EQ(avisos, (std::vector<std::string>{
                          "Calculado Valor aproximado de eritrocitos baseando-se no Valor do hematócrito.",
                          "Calculado Valor aproximado de hemoglobina baseando-se no Valor do hematócrito.",
                          "Calculado o Valor do VGM - Volume Globular Médio.",
                          "Calculado o Valor do HGM - Hemoglobina Globular Média.",
                          "Calculado o Valor do CHGM - Concentração Hemoglobínica Globular Média.",
                      }));
    // The report's first line uses the estimate exactly as written into its box, with two
    // decimals.
    EXPECT_EQ(relatorio.substr(0, relatorio.find("\r\n")),
              "Eritrócitos: 7,50 milhões/mm3   -   Normal: de 5,5 até 8,5");
    // The empty VGM and HGM limits were filled with zeros before the header took them.
    EXPECT_EQ(c.txtVGMMinimo, "0");
    // The run writes these zeros back into the caller's boxes.
    EXPECT_EQ(c.txtHGMMaximo, "0");

    // A second run finds the computed values and computes nothing again.
    avisos.clear();
    // The estimates now sit in their boxes, so a second run gives the same report and no warnings.
    EXPECT_EQ(Interpreta(c, &avisos), relatorio);
    EXPECT_TRUE(avisos.empty());
}

TEST(BloodCountEstimates, OnlyTheExactSpeciesCaninaWithAWholeHaematocritIsEstimated) {
    struct Caso {
        std::string especie;
        std::string hematocrito;
    };
    // Canina differs in case, FELINA is another species and 0,5 is not whole. None is estimated,
    // and with no other red or white value the report is empty.
    for (const Caso& caso : {Caso{"Canina", "45"}, Caso{"FELINA", "45"}, Caso{"CANINA", "0,5"}}) {
        CaixasHemograma c;
        c.txtEspecie = caso.especie;
        c.txtHematocritoEncontrado = caso.hematocrito;
        std::vector<std::string> avisos;
        EXPECT_EQ(Interpreta(c, &avisos), "") << caso.especie << " " << caso.hematocrito;
        EXPECT_TRUE(avisos.empty());
        EXPECT_EQ(c.txtEritrocitosEncontrado, "");
        // Only the biochemistry boxes were filled.
        EXPECT_EQ(c.UreiaEncontrada, "0");
        EXPECT_EQ(c.TextTgpMaximo, "0");
    }
}

TEST(BloodCountRedSeries, HeaderLinesTakeTheBoxesAsShown) {
    CaixasHemograma c = SerieVermelhaNormal();
    const std::string relatorio = Interpreta(c);
    // The header shows each box's text unchanged, decimal comma included. Haemoglobin has no line.
    // A single line end separates the header from the first block.
    EXPECT_EQ(relatorio,
              "Eritrócitos: 6 milhões/mm3   -   Normal: de 5,5 até 8,5\r\n"
              "Hematócrito (VG) : 45 % -   Normal: de 37 até 55\r\n"
              "VGM - Vol. Globular Médio: 70 u3      -   Normal: de 60 até 77\r\n"
              "HGM - Hemoglobina Globular Média: 22 uug     -   Normal: de 19 até 24\r\n"
              "CHGM - Concentração Hemoglobínica Globular Média: 33 g/dl    -   Normal: de 32 até 36\r\n"
              "\r\n\r\nSérie Vermelha\r\nO cliente não apresenta anemia");
}

TEST(BloodCountRedSeries, ErythrocytesAgainstTheirLimits) {
    struct Caso {
        std::string eritrocitos;
        std::string titulo;
    };
    const std::vector<std::string> titulos = {"Série Vermelha", "Policitemia", "Anemia Normocítica Normocrômica"};
    // Limits are inclusive: 5,5 and 8,5 are normal and 9,5 is polycythaemia. 5,4 is an anaemia
    // classed by VGM 70 and HGM 22, both inside their ranges.
    for (const Caso& caso : {Caso{"5,5", "Série Vermelha"}, Caso{"8,5", "Série Vermelha"}, Caso{"9,5", "Policitemia"},
                             Caso{"5,4", "Anemia Normocítica Normocrômica"}}) {
        CaixasHemograma c = SerieVermelhaNormal();
        c.txtEritrocitosEncontrado = caso.eritrocitos;
        EXPECT_EQ(Titulos(Interpreta(c), titulos), std::vector<std::string>{caso.titulo}) << caso.eritrocitos;
    }
    CaixasHemograma c = SerieVermelhaNormal();
    c.txtEritrocitosEncontrado = "9,5";
    const std::string relatorio = Interpreta(c);
    // The polycythaemia block begins with the relative cause and ends with the erythraemia
    // sentence, which is the last text of the report.
    EXPECT_NE(relatorio.find("\r\n\r\nPolicitemia\r\n1) Relativa (Hemoconcentração):\r\n"), std::string::npos);
    EXPECT_TRUE(relatorio.ends_with(
        "e) Recém-nascidos\r\nB) Eritremia (causa desconhecida): Policitemia Vera descrita em cães e Bovinos"));
}

TEST(BloodCountRedSeries, AnaemiaTitleFromVolumeAndHaemoglobinClasses) {
    struct Caso {
        std::string vgm;
        std::string hgm;
        std::string titulo;
        std::string inicioExplicacao;
    };
    // Each case keeps 4 million erythrocytes, below the minimum, and sets VGM against 60 to 77 and
    // HGM against 19 to 24. Below a range gives Microcítica or Hipocrômica, above gives
    // Macrocítica or Hipercrômica, and an HGM that is no number gives Atipica.
    const std::vector<Caso> casos = {
        {"70", "22", "Anemia Normocítica Normocrômica", "1) Doenças infecciosas crônicas ou sub agudas:"},
        {"50", "22", "Anemia Microcítica Normocrômica", "Anemia incomum - verificar erro no hemograma"},
        {"50", "18", "Anemia Microcítica Hipocrômica", "1) Deficiência de ferro:"},
        {"50", "25", "Anemia Microcítica Hipercrômica", "Anemia incomum - verificar erro no hemograma"},
        {"80", "22", "Anemia Macrocítica Normocrômica", "1) Deficiência de cobalto nas pastagens"},
        {"80", "18", "Anemia Macrocítica Hipocrômica", "1) Condição transitória na fase regenerativa"},
        {"80", "25", "Anemia Macrocítica Hipercrômica", "1) Deficiência de cobalto nas pastagens"},
        {"70", "18", "Anemia Normocítica Hipocrômica", "1) Doenças infecciosas crônicas ou sub agudas:"},
        {"70", "abc", "Anemia Normocítica Atipica", ""},
    };
    for (const Caso& caso : casos) {
        CaixasHemograma c = SerieVermelhaNormal();
        c.txtEritrocitosEncontrado = "4";
        c.txtVGMEncontrado = caso.vgm;
        c.txtHGMEncontrado = caso.hgm;
        // ClasseAnemia gives the same title the report uses for the block.
        EXPECT_EQ(clinical::ClasseAnemia(c), caso.titulo);
        const std::string relatorio = Interpreta(c);
        const std::string bloco = "\r\n\r\n" + caso.titulo + "\r\n" + caso.inicioExplicacao;
        EXPECT_NE(relatorio.find(bloco), std::string::npos) << caso.titulo;
        // The atypical title has no explanation, so its block ends right after the title.
        if (caso.inicioExplicacao.empty()) {
            EXPECT_TRUE(relatorio.ends_with(caso.titulo + "\r\n"));
        }
    }
    // Only the normocytic normochromic anaemia adds the ineffective marrow.
    CaixasHemograma normo = SerieVermelhaNormal();
    normo.txtEritrocitosEncontrado = "4";
    EXPECT_TRUE(
        Interpreta(normo).ends_with("10) Deficiências de vitaminas: Niocina (suíno), Acido Pantotênico (cão).\r\n"
                                    "11) Medula óssea ineficaz"));
    normo = SerieVermelhaNormal();
    normo.txtEritrocitosEncontrado = "4";
    normo.txtHGMEncontrado = "18";
    // HGM 18 makes the class hypochromic, and its block stops after the vitamins line that the
    // normochromic one also holds.
    EXPECT_TRUE(Interpreta(normo).ends_with("Acido Pantotênico (cão)."));
}

TEST(BloodCountRedSeries, ClassesOfARangeWhoseMinimumLiesAboveItsMaximum) {
    CaixasHemograma c;
    c.txtVGMEncontrado = "50";
    c.txtVGMMinimo = "60";
    c.txtVGMMaximo = "40";
    c.txtHGMEncontrado = "50";
    c.txtHGMMinimo = "60";
    c.txtHGMMaximo = "40";
    // 50 is both below 60 and above 40: VGM takes the low class and HGM the high one.
    EXPECT_EQ(clinical::ClasseVGM(c), "Microcítica");
    EXPECT_EQ(clinical::ClasseHGM(c), "Hipercrômica");
    // With no erythrocyte value, no anaemia is found.
    EXPECT_FALSE(clinical::AnemiaPresente(c));
}

TEST(BloodCountRedSeries, EmptyHgmWithHaemoglobinZeroIsNotComputedAndIsAtypical) {
    CaixasHemograma c = SerieVermelhaNormal();
    // FELINA keeps the estimates off, and with haemoglobin 0 the empty HGM is left empty, so its
    // class is atypical.
    c.txtEspecie = "FELINA";
    c.txtEritrocitosEncontrado = "4";
    c.txtHemoglobinaEncontrado = "0";
    c.txtHGMEncontrado = "";
    const std::string relatorio = Interpreta(c);
    EXPECT_EQ(c.txtHGMEncontrado, "");
    EXPECT_TRUE(relatorio.ends_with("\r\n\r\nAnemia Normocítica Atipica\r\n"));
}

TEST(BloodCountRedSeries, HighChgmAddsItsSentenceBeforeTheFinding) {
    CaixasHemograma c = SerieVermelhaNormal();
    c.txtCHGMEncontrado = "40";
    // CHGM 40 is above the maximum 36, so its sentence block comes before the Série Vermelha
    // block.
    EXPECT_NE(Interpreta(c).find("\r\n\r\nCHGM aumentado: Indicativo de amostra hemolizada; amostra lipêmica; "
                                 "destruição das hemácias por pressão osmótica excessiva (erros na coleta)\r\n"
                                 "\r\n\r\nSérie Vermelha"),
              std::string::npos);
}

TEST(BloodCountRedSeries, BoxesThatMustHoldANumberEndTheInterpretation) {
    struct Caso {
        const char* descricao;
        void (*prepara)(CaixasHemograma&);
        int erro;
    };
    // An empty box read as a number is a type mismatch, and a zero divisor is a division by zero.
    // VGM depends on the haematocrit and the erythrocytes, and CHGM on the haematocrit. Emptying a
    // result box forces its computation and so the failing read.
    const std::vector<Caso> casos = {
        {"CHGM maximum never filled", [](CaixasHemograma& c) { c.txtCHGMMaximo = ""; }, vb::err::TypeMismatch},
        {"erythrocytes read as zero",
         [](CaixasHemograma& c) {
             // 0,0 reads as the number zero, unlike an empty box, so the VGM division fails
             // instead.
             c.txtEritrocitosEncontrado = "0,0";
             c.txtVGMEncontrado = "";
         },
         vb::err::DivisionByZero},
        {"haematocrit zero for CHGM",
         [](CaixasHemograma& c) {
             c.txtHematocritoEncontrado = "00";
             c.txtCHGMEncontrado = "";
             c.txtVGMEncontrado = "70";
         },
         vb::err::DivisionByZero},
        {"haematocrit empty for VGM",
         [](CaixasHemograma& c) {
             c.txtHematocritoEncontrado = "";
             c.txtVGMEncontrado = "";
         },
         vb::err::TypeMismatch},
    };
    for (const Caso& caso : casos) {
        CaixasHemograma c = SerieVermelhaNormal();
        // A cat's series, so no estimate runs before the prepared box is read.
        c.txtEspecie = "FELINA";
        caso.prepara(c);
        try {
            Interpreta(c);
            // A run that returns normally fails the case; only the error number is compared.
            ADD_FAILURE() << caso.descricao << ": no error";
        } catch (const vb::RuntimeError& erro) {
            EXPECT_EQ(erro.Number(), caso.erro) << caso.descricao;
        }
    }
}

TEST(BloodCountWhiteSeries, HeaderFillsEmptyBoxesWithZerosAndListsEachCell) {
    CaixasHemograma c;
    // The neutrophil minimum is given because the run does not fill it and needs a number there,
    // as the next test shows.
    c.LeucocitosEncontrado = "10";
    c.TextNeutrolfilosMinimo = "60";
    const std::string relatorio = Interpreta(c);
    EXPECT_TRUE(
        relatorio.starts_with("\r\n\r\nLeucocitos: 10 mil/ml     -   Normal: de 0 até 0\r\n"
                              "Neutrofilos: 0 %     -   Normal: de 60 até 0\r\n"
                              "Segmentados: 0 %     -   Normal: de 0 até 0\r\n"
                              "Bastonetes: 0 %     -   Normal: de  até 0\r\n"
                              "Monocitos: 0 %     -   Normal: de  até 0\r\n"
                              "Linfocitos: 0 %     -   Normal: de 0 até 0\r\n"
                              "Eosinofilos: 0 %     -   Normal: de 0 até 0\r\n"
                              "Basofilos: 0 %     -   Normal: de  até 0\r\n\r\n"))
        << relatorio;
    // Of the limits, the band, monocyte and basophil minimums stay empty and print blank after de;
    // the others become 0.
    EXPECT_EQ(c.TextBastonetesMinimo, "");
    EXPECT_EQ(c.TextMonocitosMinimo, "");
    EXPECT_EQ(c.TextBasofilosMinimo, "");
    EXPECT_EQ(c.TextSegmentadosMinimo, "0");
}

TEST(BloodCountWhiteSeries, TheNeutrophilMinimumIsNeverFilledAndMustHoldANumber) {
    CaixasHemograma c;
    c.LeucocitosEncontrado = "10";
    // The leucocyte maximum had already been set to 0 when the run stopped.
    EXPECT_THROW(Interpreta(c), vb::RuntimeError);
    EXPECT_EQ(c.TextLeucocitosMaximo, "0");
    EXPECT_EQ(c.UreiaEncontrada, "") << "the biochemistry was not reached";
}

TEST(BloodCountWhiteSeries, FindingsInTheirOrder) {
    struct Caso {
        const char* descricao;
        void (*prepara)(CaixasHemograma&);
        std::vector<std::string> titulos;
    };
    // Each case changes a normal white series and expects exactly these titles, in report order.
    // Values on a limit are normal, and neutrophilia on its own has no block.
    const std::vector<Caso> casos = {
        {"all normal", [](CaixasHemograma&) {}, {}},
        {"at every limit",
         [](CaixasHemograma& c) {
             c.LeucocitosEncontrado = "17";
             c.NeutrofiloEncontrado = "60";
             c.LinfocitosEncontrados = "30";
             c.EosinofilosEncontrados = "2";
             c.BastonetesEncontrado = "3";
         },
         {}},
        {"leucocytosis", [](CaixasHemograma& c) { c.LeucocitosEncontrado = "18"; }, {"Leucocitose"}},
        {"leucopenia", [](CaixasHemograma& c) { c.LeucocitosEncontrado = "5"; }, {"Leucopenia"}},
        {"neutrophilia alone", [](CaixasHemograma& c) { c.NeutrofiloEncontrado = "80"; }, {}},
        {"neutropenia and lymphocytosis",
         [](CaixasHemograma& c) {
             c.NeutrofiloEncontrado = "50";
             c.LinfocitosEncontrados = "40";
         },
         {"Neutropenia", "Linfocitose"}},
        {"monocytosis, eosinophilia, basophilia",
         [](CaixasHemograma& c) {
             c.MonocitosEncontrados = "11";
             c.EosinofilosEncontrados = "11";
             c.BasofilosEncontrados = "2";
         },
         {"Mocitose", "Eosinofilia", "Basofilia"}},
        {"severe process",
         [](CaixasHemograma& c) {
             // High neutrophils with low lymphocytes and eosinophils give both low titles and then
             // the combined one.
             c.NeutrofiloEncontrado = "80";
             c.LinfocitosEncontrados = "10";
             c.EosinofilosEncontrados = "1";
         },
         {"Linfocitopenia", "Eosinopenia", "Neutrofilia com linfocitopenia e eosinopenia"}},
        {"regenerative shift",
         [](CaixasHemograma& c) { c.BastonetesEncontrado = "5"; },
         {"DESVIO A ESQUERDA REGENERATIVO"}},
        {"bands at the segmented maximum",
         [](CaixasHemograma& c) { c.BastonetesEncontrado = "77"; },
         {"DESVIO A ESQUERDA DEGENERATIVO"}},
        {"bands with leucopenia",
         [](CaixasHemograma& c) {
             // Bands above 3 are a regenerative shift. Reaching the segmented maximum 77, or
             // coming with leucopenia, makes it degenerative.
             c.BastonetesEncontrado = "5";
             c.LeucocitosEncontrado = "5";
         },
         {"Leucopenia", "DESVIO A ESQUERDA DEGENERATIVO"}},
    };
    for (const Caso& caso : casos) {
        CaixasHemograma c = SerieBrancaNormal();
        caso.prepara(c);
        EXPECT_EQ(Titulos(Interpreta(c), kTitulosBrancos), caso.titulos) << caso.descricao;
    }
}

TEST(BloodCountWhiteSeries, ExplanationsThatDependOnOtherFindings) {
    // The lymphocytosis explanation depends on the neutrophils: with neutropenia it is the
    // relative form, and with normal neutrophils it begins with leukaemia.
    CaixasHemograma c = SerieBrancaNormal();
    c.NeutrofiloEncontrado = "50";
    c.LinfocitosEncontrados = "40";
    EXPECT_NE(Interpreta(c).find("\r\n\r\nLinfocitose\r\na) Linfocitose relativa associada a neutropenias"),
              std::string::npos);

    c = SerieBrancaNormal();
    c.LinfocitosEncontrados = "40";
    EXPECT_NE(Interpreta(c).find("\r\n\r\nLinfocitose\r\na) Leucemia linfocitica\r\n"), std::string::npos);

    // With leucocytosis and neutrophilia, the regenerative block carries its explanation; with the
    // bands alone, it ends right after the title.
    c = SerieBrancaNormal();
    c.BastonetesEncontrado = "5";
    c.LeucocitosEncontrado = "18";
    c.NeutrofiloEncontrado = "80";
    EXPECT_TRUE(
        Interpreta(c).ends_with("\r\n\r\nDESVIO A ESQUERDA REGENERATIVO\r\nAumento de bastonetes sem atingir "
                                "metamielócitos - Revela boa resposta da medula óssea"));

    c = SerieBrancaNormal();
    c.BastonetesEncontrado = "5";
    EXPECT_TRUE(Interpreta(c).ends_with("\r\n\r\nDESVIO A ESQUERDA REGENERATIVO\r\n"));

    // Bands at 78 pass the segmented maximum. With neutrophilia and normal leucocytes, the
    // degenerative block carries the marrow-failure explanation as the report's last text.
    c = SerieBrancaNormal();
    c.BastonetesEncontrado = "78";
    c.NeutrofiloEncontrado = "80";
    EXPECT_TRUE(
        Interpreta(c).ends_with("DESVIO A ESQUERDA DEGENERATIVO\r\nAusência ou discreta leucocitose, com "
                                "aumento de bastonetes, atingindo metamielócitos e formas mais imaturas - "
                                "Revela incapacidade da medula óssea frente a infecção"));
}

TEST(BloodCountBiochemistry, MarksAgainstTheRanges) {
    struct Caso {
        std::string ureia, glicose, tgp;
        std::vector<std::string> titulos;
    };
    // Urea runs 10 to 60, glucose 70 to 110 and TGP 10 to 100, and a value on a limit is normal.
    const std::vector<std::string> titulos = {"Uremia",       "Ureia Diminuida", "Hiperglicemia",
                                              "Hipoglicemia", "TGP Aumentado",   "TGP diminuido"};
    const std::vector<Caso> casos = {
        {"30", "100", "50", {}},
        {"60", "100", "50", {}},  // urea at its maximum
        {"61", "200", "120", {"Uremia", "Hiperglicemia", "TGP Aumentado"}},
        {"5", "50", "5", {"Ureia Diminuida", "Hipoglicemia", "TGP diminuido"}},
        {"0", "0", "0", {}},  // a value of 0 is never low
    };
    for (const Caso& caso : casos) {
        CaixasHemograma c;
        c.UreiaEncontrada = caso.ureia;
        c.TextUreiaMinimo = "10";
        c.TextUreiaMaximo = "60";
        c.GlicoseEncontrada = caso.glicose;
        c.TextGlicoseMinimo = "70";
        c.TextGlicoseMaximo = "110";
        c.TgpEncontrado = caso.tgp;
        c.TextTgpMinimo = "10";
        c.TextTgpMaximo = "100";
        EXPECT_EQ(Titulos(Interpreta(c), titulos), caso.titulos) << caso.ureia;
    }
    // With only TGP set, the report is just its block, with no red or white header lines.
    CaixasHemograma c;
    c.TgpEncontrado = "5";
    c.TextTgpMinimo = "10";
    c.TextTgpMaximo = "100";
    EXPECT_EQ(Interpreta(c), "\r\n\r\nTGP diminuido\r\n");
}

TEST(BloodCountBiochemistry, AnyCharacterTypedInABiochemicalBoxEndsTheInterpretation) {
    CaixasHemograma c;
    // Letters in the urea box throw, yet the TGP maximum was already 0 by then.
    c.UreiaEncontrada = "abc";
    EXPECT_THROW(Interpreta(c), vb::RuntimeError);
    EXPECT_EQ(c.TextTgpMaximo, "0");
}

}  // namespace
