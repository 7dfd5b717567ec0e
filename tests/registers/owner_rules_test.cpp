/*
 * Table-driven checks of pure text rules: the ball image and next letter for a score, grouping of
 * tax numbers, street prefixes, the fixed-width postal line, and the proposed street text. No
 * database is used. Each case streams its input into the failure message.
 */
#include <gtest/gtest.h>

#include "registers/owner_rules.h"

#include "platform/vb/text.h"

#include <tuple>
#include <vector>

namespace {

using registers::Blanks;

TEST(OwnerRulesTest, TheScoreBallAndItsStep) {
    // A to D each have their own image, and E or any other letter of either case gets BolaPreta.
    // An empty, digit or blank score gets no image. The next letter runs A to E and then back to
    // A, and every other score goes to B.
    for (const auto& [score, ball, next] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"A", "BolaVerde.bmp", "B"},
             {"B", "BolaAmarela.bmp", "C"},
             {"C", "BolaVermelha.bmp", "D"},
             {"D", "BolaPreta.bmp", "E"},
             {"E", "BolaPreta.bmp", "A"},
             {"Z", "BolaPreta.bmp", "B"},
             {"z", "BolaPreta.bmp", "B"},
             {"", "", "B"},
             {"1", "", "B"},
             {" ", "", "B"},
         }) {
        EXPECT_EQ(registers::ArquivoBola(score, Blanks::Kept), ball) << score;
        EXPECT_EQ(registers::ProximaCategoria(score), next) << score;
    }
    // The counter reads the score trimmed, the record window as it stands.
    EXPECT_EQ(registers::ArquivoBola(" B", Blanks::Trimmed), "BolaAmarela.bmp");
    EXPECT_EQ(registers::ArquivoBola(" B", Blanks::Kept), "");
}

TEST(OwnerRulesTest, TaxNumbersOfElevenCharactersAreGrouped) {
    EXPECT_EQ(registers::FormataCpf("12345678901"), "123.456.789-01");
    EXPECT_EQ(registers::FormataCpf("1234567890"), std::nullopt);
    // Only exactly eleven characters are grouped. A ten-character or already punctuated number
    // yields nullopt.
    EXPECT_EQ(registers::FormataCpf("123.456.789-01"), std::nullopt);
}

TEST(OwnerRulesTest, StreetPrefixesMatchLinesAndProposals) {
    struct PrefixCase {
        const char* code;
        const char* direct;
        const char* listed;
    };
    // Codes are trimmed and upper-cased, so " av " and "es" match. The listed form differs for PÇ
    // (keeps Ç), ES (EST) and BE (BC.). Unknown codes and the empty code just get a period.
    for (const PrefixCase& row : {PrefixCase{"R", "RUA ", "RUA "},
                                  {" av ", "AV. ", "AV. "},
                                  {"RO", "ROD ", "ROD "},
                                  {"PÇ", "PC. ", "PÇ. "},
                                  {"ES", "ES. ", "EST "},
                                  {"es", "ES. ", "EST "},
                                  {"BE", "BE. ", "BC. "},
                                  {"XY", "XY. ", "XY. "},
                                  {"", ". ", ". "}}) {
        EXPECT_EQ(registers::PrefixoRua(row.code, false), row.direct) << row.code;
        EXPECT_EQ(registers::PrefixoRua(row.code, true), row.listed) << row.code;
    }

    for (const Blanks street : {Blanks::Kept, Blanks::Trimmed}) {
        const std::string line = registers::LinhaCep("AV", "Paulista", "Bela Vista", "São Paulo", "01.310-100", street);
        // Each field is upper-cased and padded or cut to a fixed width, with the city cut to "SÃO
        // P". Fields are joined by " | " into 79 characters, whichever Blanks mode is used.
        EXPECT_EQ(line, "AV. PAULISTA                        | BELA VISTA           | SÃO P | 01.310-100");
        EXPECT_EQ(vb::Len(line), 79);
        EXPECT_EQ(registers::LinhaCep("", "X", "", "", "", street),
                  ". X                                 |                      |       |           ");
    }
    // Trimmed removes the street's leading blanks. Kept leaves them after the prefix, so the
    // street shifts right.
    EXPECT_EQ(registers::LinhaCep("R", "  FLORES", "", "", "", Blanks::Trimmed).substr(0, 14), "RUA FLORES    ");
    EXPECT_EQ(registers::LinhaCep("R", "  FLORES", "", "", "", Blanks::Kept).substr(0, 14), "RUA   FLORES  ");

    // With SP, a leading RUA is dropped and the rest is upper-cased and cut to six characters:
    // "Rua das Flores, 10" gives "DAS FL". With PT, the text is only cut to six characters.
    EXPECT_EQ(registers::PropostaRua("RUA FLORES VERDES", "SP"), "FLORES");
    EXPECT_EQ(registers::PropostaRua("Rua das Flores, 10", "SP"), "DAS FL");
    EXPECT_EQ(registers::PropostaRua("jardim america", "SP"), "JARDIM");
    EXPECT_EQ(registers::PropostaRua("Brasil", "SP"), "BRASIL");
    EXPECT_EQ(registers::PropostaRua("rua flores", "PT"), "rua fl");
}

}  // namespace
