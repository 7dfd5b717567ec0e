/*
 * Checks the text rules behind the client record window with fixed inputs. These cover record
 * captions and default entries, the telephone prefix offered for a city, and the search criteria
 * built from a chosen field and typed text. The typed text reaches the query as a bound value, so
 * the criterion text itself holds only a placeholder.
 */
#include <gtest/gtest.h>

#include "clientrecord/record/record_rules.h"

namespace {

using namespace clientrecord;

TEST(RecordRulesTest, CaptionsAndEntries) {
    // The default identification joins the number and the last two digits of the year, so 57 and
    // 2026 give "57.26".
    EXPECT_EQ(IdentificacaoPadrao(57, 2026), "57.26");
    EXPECT_EQ(EntradaVeterinario("Dr. Ana" + std::string(28, ' ')), "DR. ANA" + std::string(18, ' '));
    EXPECT_EQ(LegendaProprietarios("C:\\DADOS\\QUORVAL.MDB", 5, 120),
              "C:\\DADOS\\QUORVAL.MDB - Proprietários >> Registro Nº: 5 / 120");
    // With 2 of 3 animals the position is appended as "(2:3)"; a lone animal (1 of 1) gets its
    // name alone.
    EXPECT_EQ(LegendaAnimal("REX", 2, 3), "REX (2:3)");
    EXPECT_EQ(LegendaAnimal("REX", 1, 1), "REX");
}

TEST(RecordRulesTest, TheStartOfATelephoneNumber) {
    // When the first two arguments name the same city, the local prefix is offered. Otherwise the
    // first 11 characters of the mask are used, and a mask not in that form gives nothing.
    EXPECT_EQ(InicioTelefone("CAMPINAS", "CAMPINAS", "(019) 3", "(111 ) 111-1111"), "(019) 3");
    EXPECT_EQ(InicioTelefone("SANTOS", "CAMPINAS", "(019) 3", "(111 ) 111-1111"), "(111 ) 111-");
    EXPECT_EQ(InicioTelefone("SANTOS", "CAMPINAS", "(019) 3", "1111111"), std::nullopt);
}

TEST(RecordRulesTest, SearchCriteriaCarryTheTypedTextAsAValue) {
    const CampoPesquisa nome = *EscolheCampo("propr");
    const CriterioPesquisa texto = *MontaCriterio(nome, "d'ávila");
    EXPECT_EQ(texto.criterio, "NOMECOMPLETO LIKE ?");
    EXPECT_EQ(texto.valores, std::vector<std::string>{"*D'ÁVILA*"});
    const CriterioPesquisa data = *MontaCriterio(*EscolheCampo("Consulta"), " 1/2/2026 ");
    EXPECT_EQ(data.valores, std::vector<std::string>{"01/02/2026*"});
    EXPECT_EQ(MontaCriterio(*EscolheCampo("Consulta"), "ontem"), std::nullopt);
    EXPECT_EQ(MontaCriterio(*EscolheCampo("Devedor"), "x")->criterio, "DIVIDA = -1");
    EXPECT_EQ(EscolheCampo("Banho")->tabela, 1);
    EXPECT_EQ(EscolheCampo("óbito")->campo, "OBITO");
    EXPECT_EQ(EscolheCampo("X"), std::nullopt);
    EXPECT_EQ(EscolheCampo("[a"), std::nullopt);
    EXPECT_EQ(CamposPesquisa().size(), 23U);
}

}  // namespace
