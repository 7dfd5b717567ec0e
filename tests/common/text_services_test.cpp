/*
 * Table tests for the text helpers in common: proper-case names, filling a text out to a width, a
 * loose e-mail check and 8.3-style path shortening. Each case pairs an input with the exact
 * expected output.
 */
#include <gtest/gtest.h>

#include "common/text_services.h"

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(NomeProprio, RaisesTheFirstLetterAndEachLetterAfterABlank) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"RAÇÃO PARA CÃES", "Ração Para Cães"},
        {"rua das flores", "Rua Das Flores"},
        {"", ""},
        {" ana", " ana"},
        {"ana  maria", "Ana  Maria"},
        {"JOSÉ ", "José "},
        {"élio d'ávila", "Élio D'ávila"},
    };
    // Bound by value, so each pass hands NomeProprio a fresh copy that it may change.
    for (auto [text, expected] : cases) {
        EXPECT_EQ(common::NomeProprio(text), expected);
        EXPECT_EQ(text, expected) << "the caller's text receives the result";
    }
}

TEST(CompletaTexto, FillsToTheWidthAfterOneBlank) {
    // Width counts characters, so RAÇÃO is five: 5 + one blank + 24 dots = 30. With the fill "-x"
    // and width 8, only the fill's first character repeats: 5 + 1 + 2.
    EXPECT_EQ(common::CompletaTexto("RAÇÃO", ".", 30), "RAÇÃO " + std::string(24, '.'));
    EXPECT_EQ(common::CompletaTexto("RAÇÃO", "-x", 8), "RAÇÃO --");
    const std::string twentyNine(29, 'A');
    // At 29 characters only the blank fits; at 30 or more, and with an empty fill, nothing is
    // added.
    EXPECT_EQ(common::CompletaTexto(twentyNine, ".", 30), twentyNine + " ");
    const std::string thirtyTwo(32, 'B');
    EXPECT_EQ(common::CompletaTexto(thirtyTwo.substr(0, 30), ".", 30), thirtyTwo.substr(0, 30));
    EXPECT_EQ(common::CompletaTexto(thirtyTwo, ".", 30), thirtyTwo) << "a long text is not cut";
    EXPECT_EQ(common::CompletaTexto("RAÇÃO", "", 30), "RAÇÃO");
}

TEST(EmailValido, WantsMoreThanFourCharactersAndAnAt) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"a@b.c", true},     {"  a@b.c  ", true}, {"a@bc", false}, {"  a@bc  ", false},
        {"ab.cd.ef", false}, {"", false},         {"ção@x", true},
    };
    // Surrounding blanks are not counted, so "a@bc" has four characters and fails even when
    // padded.
    for (const auto& [text, valid] : cases) EXPECT_EQ(common::EmailValido(text), valid) << text;
}

TEST(CaminhoCurto, ShortensEachComponentLikeEightDotThreeNames) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(C:\Arquivos de programas\Internet Explorer\)", R"(C:\Arquiv~1\Intern~1\)"},
        {R"(C:\Program Files\WinZip\)", R"(C:\Progra~1\WinZip\)"},
        {R"(C:\Arquivos de programas\Fazenda Modelo)", R"(C:\Arquiv~1\Fazend~1)"},
        {R"(C:\Gado\Dados)", R"(C:\Gado\Dados)"},
        {R"(C:\ Meus  Dados \)", R"(C:\MeusDa~1\)"},
        {R"(C:\)", R"(C:\)"},
        {"C:", "C:"},
        {R"(D:\gradix 2\)", R"(D:\gradix2\)"},
        // Deep folders are shortened too, however many there are.
        {R"(C:\Um\Dois\Tres\Quatro\Cinco\Seis longo\Sete)", R"(C:\Um\Dois\Tres\Quatro\Cinco\Seislo~1\Sete)"},
    };
    // Blanks are dropped first, and a result over eight characters keeps six plus ~1, so MeusDados
    // (9) becomes MeusDa~1 while gradix2 (7) stays.
    for (const auto& [path, shortPath] : cases) EXPECT_EQ(common::CaminhoCurto(path), shortPath) << path;
}

}  // namespace
