/*
 * Drives the customer tab of ClientesPetShop through its search, debt, CPF, CEP, score, date and
 * benefit controls, after testing FormataCep and CriterioPesquisa on their own. Before each test
 * the fixture inserts ANA D'ÁVILA (no debt, plan UNIMED), BRUNO (in debt, with a reminder) and one
 * plan row. Abre then shows the shared window on tab 2. Each expected dialog, with the answer it
 * should get, is queued on dialogs before the action that raises it.
 */
#include "petshop/counter_window.h"
#include "petshop/customer_rules.h"
#include "petshop_fixture.h"

#include "platform/vb/clock.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

namespace {

using petshop::ClientesPetShop;

TEST(CustomerRulesTest, CodesAndSearches) {
    // Eight digits are grouped as 13.015-904, while 1301-904, with seven digits and a hyphen,
    // gives an empty result.
    EXPECT_EQ(petshop::FormataCep("13015904"), "13.015-904");
    EXPECT_FALSE(petshop::FormataCep("1301-904"));
    // The search text is trimmed and wrapped in wildcards, so ' ana ' gives *ana*, and the field
    // Óbito searches NOMECOMPLETO.
    EXPECT_EQ(petshop::CriterioPesquisa("Óbito", " ana ").criterio, "NOMECOMPLETO like ?");
    EXPECT_EQ(vb::CStr(petshop::CriterioPesquisa("Óbito", " ana ").parametros.at(0)), "*ana*");
    // The lower-case, accented endereço still maps to the Endereco column.
    EXPECT_EQ(petshop::CriterioPesquisa("endereço", "x").criterio, "Endereco like ?");
    EXPECT_EQ(petshop::CriterioPesquisa("Devedor", "x").criterio, "Divida = ?");
}

class CustomerTabTest : public PetShopTest {
protected:
    CustomerTabTest() {
        Insere("INSERT INTO CLIENTES (NOMECOMPLETO, DIVIDA, CIDADE, CONVENIO) VALUES (?, ?, ?, ?)",
               {"ANA D'ÁVILA", false, "SANTOS", "UNIMED"});
        Insere("INSERT INTO CLIENTES (NOMECOMPLETO, DIVIDA, LEMBRETE) VALUES (?, ?, ?)",
               {"BRUNO", true, "Cobrar vacina"});
        Insere("INSERT INTO CONVENIOS (CONVENIO, BENEFICIO) VALUES (?, ?)", {"UNIMED PET", "10% de desconto"});
    }

    static ClientesPetShop& Abre() {
        ClientesPetShop& janela = ui::App().Window<ClientesPetShop>();
        janela.Show();
        janela.TabStrip1.UserSelectTab(2);
        return janela;
    }
};

TEST_F(CustomerTabTest, SearchesByFieldWithTheirMessages) {
    ClientesPetShop& janela = Abre();
    EXPECT_EQ(janela.txtNome.Text(), "ANA D'ÁVILA");
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 1");

    janela.ComboPesquisa.SetText("Devedor");
    // Searching by Devedor finds BRUNO, the one client with DIVIDA set, and shows his LEMBRETE in
    // an information box. A debtor's name turns red and txtHaver shows.
    dialogs.ExpectMessage("Cobrar vacina").WithTitle("Lembrete").WithStyle(ui::vbInformation);
    janela.ComandoPrimeiro.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "BRUNO");
    EXPECT_TRUE(janela.txtHaver.Visible());
    EXPECT_EQ(janela.txtNome.ForeColor(), ui::vbRed);
    // With only one debtor, the next search finds nothing, says so and leaves BRUNO on screen.
    dialogs.ExpectMessage("Registro não encontrado.").WithTitle("Pesquisa");
    janela.ComandoProximo.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "BRUNO");

    janela.ComboPesquisa.SetText("Nome");
    // Lower-case d'ávila, apostrophe included, finds ANA. A non-debtor is drawn in black with
    // txtHaver hidden.
    janela.TxtLocalizar.SetText("d'ávila");
    janela.ComandoPrimeiro.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "ANA D'ÁVILA");
    EXPECT_FALSE(janela.txtHaver.Visible());
    EXPECT_EQ(janela.txtNome.ForeColor(), ui::vbBlack);
    janela.ComandoAnterior.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "ANA D'ÁVILA");
}

TEST_F(CustomerTabTest, DebtScoreCpfCepAndBenefit) {
    ClientesPetShop& janela = Abre();
    janela.ComboPesquisa.SetText("Nome");
    janela.TxtLocalizar.SetText("ANA");
    janela.ComandoPrimeiro.UserClick();

    janela.UserFocus(janela.ChkDevedor);
    // The question names the client from txtNome and is raised when focus leaves the checkbox for
    // TxtCPF. Answering No leaves the box checked (1) with txtHaver shown.
    dialogs.ExpectMessage("O Sr(a) ANA D'ÁVILA pagou o valor em haver? ", ui::vbNo)
        .WithTitle("DEVEDOR")
        .WithStyle(ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    janela.UserFocus(janela.TxtCPF);
    EXPECT_EQ(janela.ChkDevedor.Value(), 1);
    EXPECT_TRUE(janela.txtHaver.Visible());

    // Typed digits are masked as a CPF: 12345678901 gives 123.456.789-01, and the caret ends at
    // 14, the masked length.
    janela.TypeText("12345678901");
    EXPECT_EQ(janela.TxtCPF.Text(), "123.456.789-01");
    EXPECT_EQ(janela.TxtCPF.SelStart(), 14);
    // With an empty address the new code is looked up at once.
    dialogs.ExpectMessage("Pesquisar na Internet? ", ui::vbNo).WithTitle("Endereço não localizado.");
    janela.UserFocus(janela.TxtCEP);
    janela.TypeText("13015904");
    EXPECT_EQ(janela.TxtCEP.Text(), "13.015-904");
    EXPECT_EQ(janela.TxtCEP.SelStart(), 10);

    janela.TxtScore.SetText("E");
    janela.TxtScore.UserDblClick();
    EXPECT_EQ(janela.TxtScore.Text(), "A");

    janela.txtDataDivida.UserDblClick();
    EXPECT_EQ(janela.txtDataDivida.Text(), vb::ShortDate(vb::Today()));

    // The client's plan is UNIMED while the stored plan is UNIMED PET, yet the benefit is found
    // and shown under the client's plan name.
    dialogs.ExpectMessage("10% de desconto").WithTitle("UNIMED");
    janela.ComandoBeneficio.UserClick();
}

TEST_F(CustomerTabTest, PostalCodeHelpFillsFromOneRowOrListsSeveral) {
    // Both CEP rows contain FLORES, so the street search below lists two entries.
    Insere("INSERT INTO CEP (ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, TIPO) VALUES (?, ?, ?, ?, ?, ?)",
           {"DAS FLORES", "Centro", "Campinas", "SP", "13.015-904", "R"});
    Insere("INSERT INTO CEP (ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, TIPO) VALUES (?, ?, ?, ?, ?, ?)",
           {"FLORES DO CAMPO", "Jardim", "Valinhos", "SP", "13.270-000", "AV"});
    common::Modulo().DadosClinica.EstadoClinica = "SP";
    ClientesPetShop& janela = Abre();
    janela.txtEndereco.SetText("");
    // With the address empty, a CEP fills the fields from its row, adding RUA for type R and
    // upper-casing bairro and city.
    janela.TxtCEP.SetText("13015904");
    EXPECT_EQ(janela.txtEndereco.Text(), "RUA DAS FLORES");
    EXPECT_EQ(janela.TxtBairro.Text(), "CENTRO");
    EXPECT_EQ(janela.TxtCidade.Text(), "CAMPINAS");
    EXPECT_EQ(janela.TxtEstado.Text(), "SP");

    janela.txtEndereco.SetText("");
    janela.TxtCEP.SetText("");
    dialogs
        .ExpectInput(
            "Dica: Use a função inversa. Deixe o campo endereço vazio e preencha o campo CEP. Os campos "
            "relacionados serão preechidos automaticamente.\r\n\r\nDigite o endereço a ser pesquisado:",
            "flores")
        .WithTitle("CEP");
    janela.MenuCepLocal.Choose();
    ASSERT_TRUE(janela.ComboCep.Visible());
    ASSERT_EQ(janela.ComboCep.ListCount(), 2);
    // Index 1 holds FLORES DO CAMPO. Return copies it in and hides the list, giving AV. and a
    // blank-padded street, while the city keeps CAMPINAS.
    janela.ComboCep.SetListIndex(1);
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_FALSE(janela.ComboCep.Visible());
    EXPECT_EQ(janela.txtEndereco.Text(), "AV. FLORES DO CAMPO                ");
    EXPECT_EQ(janela.TxtBairro.Text(), "JARDIM");
    EXPECT_EQ(janela.TxtCEP.Text(), "13.270-000");
    EXPECT_EQ(janela.TxtCidade.Text(), "CAMPINAS");

    // MenuCepCadastra stores the current fields as a new CEP row. With a bare RUA address the same
    // menu then fails with an invalid procedure call.
    const std::size_t antes = Coluna("CEP", "ENDERECO").size();
    dialogs.ExpectMessage("Adicionado FLORES DO CAMPO").WithTitle("Cadastro de CEP");
    janela.MenuCepCadastra.Choose();
    EXPECT_EQ(Coluna("CEP", "ENDERECO").size(), antes + 1);
    janela.txtEndereco.SetText("RUA");
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::InvalidProcedureCall))
        .WithTitle("Rotina MenuCepCadastra_Click");
    janela.MenuCepCadastra.Choose();
}

// The record window lists the same row with the street trimmed (postal_help_test).
TEST_F(CustomerTabTest, TheListShowsTheStoredStreetWithItsBlanks) {
    Insere("INSERT INTO CEP (ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, TIPO) VALUES (?, ?, ?, ?, ?, ?)",
           {"  DAS PALMEIRAS", "CENTRO", "CAMPINAS", "SP", "13.030-000", "R"});
    ClientesPetShop& janela = Abre();
    janela.txtEndereco.SetText("RUA DAS PALMEIRAS, 5");
    dialogs
        .ExpectInput(
            "Dica: Use a função inversa. Deixe o campo endereço vazio e preencha o campo CEP. Os campos "
            "relacionados serão preechidos automaticamente.\r\n\r\nDigite o endereço a ser pesquisado:",
            "palmeiras")
        .WithTitle("CEP");
    janela.MenuCepLocal.Choose();
    ASSERT_EQ(janela.ComboCep.ListCount(), 1);
    EXPECT_EQ(janela.ComboCep.List(0).substr(0, 22), "RUA   DAS PALMEIRAS   ");
}

TEST_F(CustomerTabTest, AnEmptyStreetAnswerSearchesNothingAndASearchThatCannotRunSaysWhy) {
    ClientesPetShop& janela = Abre();
    janela.txtEndereco.SetText("");
    janela.TxtCEP.SetText("");
    const std::string pergunta =
        "Dica: Use a função inversa. Deixe o campo endereço vazio e preencha o campo CEP. Os campos relacionados "
        "serão preechidos automaticamente.\r\n\r\nDigite o endereço a ser pesquisado:";
    // An empty answer searches nothing, so ComboCep stays hidden.
    dialogs.ExpectInput(pergunta, "").WithTitle("CEP");
    janela.MenuCepLocal.Choose();
    EXPECT_FALSE(janela.ComboCep.Visible());

    // With the CEP table dropped, the lookup from TxtCEP reports the database error as critical
    // under PesqCepRua and fills nothing.
    Insere("DROP TABLE CEP");
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::UnknownTable, "CEP"))
        .WithTitle("Rotina PesqCepRua")
        .WithStyle(ui::vbCritical);
    janela.TxtCEP.SetText("13015904");
    EXPECT_FALSE(janela.ComboCep.Visible());
    EXPECT_EQ(janela.txtEndereco.Text(), "");
}

}  // namespace
