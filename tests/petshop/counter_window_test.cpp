#include "petshop/counter_window.h"
#include "petshop_fixture.h"

#include "platform/fs/files.h"
#include "platform/fs/textfile.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"

#include <filesystem>

#include "platform/vb/datetext.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetime.h"

namespace {

using petshop::ClientesPetShop;

class CounterTest : public PetShopTest {
protected:
    CounterTest() {
        fs::MkDir("C:\\Impressos");
        common::Modulo().DadosClinica.SenhaContabilidade = "123";
        Insere("INSERT INTO PetShop (ITEM, CODIGO, PVENDA, ESTOQUE) VALUES (?, ?, ?, ?)", {"RAÇÃO", "123", 10.0, 20});
        Insere("INSERT INTO PetShop (ITEM, CODIGO, PVENDA, ESTOQUE) VALUES (?, ?, ?, ?)", {"AREIA", "456", 2.5, 5});
        Insere("INSERT INTO CLIENTES (NOMECOMPLETO, VALORDIVID) VALUES (?, ?)", {"ANA D'ÁVILA", "10,5"});
    }

    static ClientesPetShop& Abre() {
        ClientesPetShop& janela = ui::App().Window<ClientesPetShop>();
        janela.Show();
        return janela;
    }

    static void Vende(ClientesPetShop& janela, const std::string& item, const std::string& unidades) {
        janela.ComboItem.SetText(item);
        janela.TextoUnidades.SetText(unidades);
        janela.Adicionar.UserClick();
    }

    static long Estoque(const std::string& item) {
        db::Database banco = db::Database::Open(kBanco);
        db::Recordset produtos = banco.OpenRecordset("PetShop");
        produtos.FindFirst("ITEM = ?", {item});
        return vb::CLng(produtos.Value("ESTOQUE"));
    }

    static long DiasDeHoje() {
        long dias = 0;
        for (const std::string& data : Coluna("CaixaPetShop", "ULTALT"))
            if (vb::ParseDate(data) && vb::DateDiff("d", *vb::ParseDate(data), vb::Today()) == 0) ++dias;
        return dias;
    }
};

TEST_F(CounterTest, OpensWithTodaysRowTheListsAndNoBuyer) {
    Insere("DELETE FROM CaixaPetShop", {});
    Insere("INSERT INTO CaixaPetShop (ULTALT) VALUES (?)", {vb::DateAdd("d", -1, vb::Today())});
    ClientesPetShop& janela = Abre();
    EXPECT_EQ(janela.Caption(), "Pet Shop");
    EXPECT_EQ(DiasDeHoje(), 1);
    EXPECT_EQ(janela.LabelComprador.Caption(), "Comprador: Não identificado");
    EXPECT_EQ(janela.ComboVend.Text(), "Vendedor");
    EXPECT_EQ(janela.ComboItem.ListCount(), 3);
    EXPECT_TRUE(janela.FramePrinc[1].Visible());
    EXPECT_FALSE(janela.txtSubTotal.Enabled());
    EXPECT_EQ(janela.TextoUnidades.Text(), "1");
    janela.Unload();
    ui::App().ReleaseClosedWindows();

    // A second opening the same day adds no row.
    Abre();
    EXPECT_EQ(DiasDeHoje(), 1);
}

TEST_F(CounterTest, TheHandedOverOwnerBecomesTheBuyerOnce) {
    common::Modulo().ClienteSelecionado = "ANA D'ÁVILA";
    ClientesPetShop& janela = Abre();
    EXPECT_EQ(janela.txtNome.Text(), "ANA D'ÁVILA");
    EXPECT_EQ(janela.CheckCliente.Value(), 1);
    EXPECT_EQ(janela.LabelComprador.Caption(), "Comprador: ANA D'ÁVILA");
    EXPECT_TRUE(common::Modulo().ClienteSelecionado.empty());
}

TEST_F(CounterTest, LinesAreFoundByNameOrCodeAndTotalled) {
    ClientesPetShop& janela = Abre();
    const int bipes = ui::App().BeepCount();
    janela.ComboItem.SetText("123");
    EXPECT_EQ(ui::App().BeepCount(), bipes + 2);
    EXPECT_EQ(janela.ComboItem.Text(), "RAÇÃO");
    EXPECT_EQ(janela.TextPreco.Text(), "10,00");
    EXPECT_EQ(janela.txtEstoque.Text(), "20");
    janela.TextoUnidades.SetText("2");
    EXPECT_EQ(janela.txtParcial.Text(), "20,00");
    janela.Adicionar.UserClick();
    EXPECT_EQ(janela.txtSubTotal.Text(), "20,00");
    EXPECT_TRUE(janela.txtSubTotal.Enabled());
    Vende(janela, "AREIA", "3");
    EXPECT_EQ(janela.txtSubTotal.Text(), "27,50");
    ASSERT_EQ(janela.List1.ListCount(), 2);
    EXPECT_EQ(janela.List1.List(1), "3      AREIA                       2,50      7,50      27,50     5    ");

    janela.Recebido.SetText("30");
    EXPECT_EQ(janela.Troco.Text(), "2,50");

    janela.UserFocus(janela.TextoUnidades);
    janela.TextoUnidades.SetText("0");
    janela.PressKey(ui::vbKeyDown);
    EXPECT_EQ(janela.TextoUnidades.Text(), "-1");

    dialogs.ExpectMessage("Remover RAÇÃO                      R$ 10,00   ", ui::vbYes).WithTitle("Vendas - Pet Shop");
    janela.List1.SetListIndex(0);
    janela.CmdExcluirLinha.UserClick();
    EXPECT_EQ(janela.txtSubTotal.Text(), "7,5     ");

    janela.Limpar.UserClick();
    EXPECT_EQ(janela.List1.ListCount(), 0);
    EXPECT_EQ(janela.txtSubTotal.Text(), "");
    EXPECT_EQ(janela.TextoUnidades.Text(), "1");
}

TEST_F(CounterTest, ACashSaleForTheBuyerLowersStockAndWritesTheTexts) {
    common::Modulo().ClienteSelecionado = "ANA D'ÁVILA";
    ClientesPetShop& janela = Abre();
    Vende(janela, "RAÇÃO", "2");
    Vende(janela, "AREIA", "1");
    dialogs.ExpectInput("Confirme o valor:", "22,5").WithTitle("Venda no Pet Shop").WithDefault("22,50");
    janela.ComandoVender.UserClick();
    EXPECT_EQ(Estoque("RAÇÃO"), 18);
    EXPECT_EQ(Estoque("AREIA"), 4);
    EXPECT_EQ(janela.txtAVista.Text(), "22,5");
    const std::string hoje = vb::ShortDate(vb::Today());
    EXPECT_EQ(janela.txtCompras.Text(), hoje +
                                            ":\r\n2     RAÇÃO                      > R$ 10,00    = 20,00   "
                                            "\r\n1     AREIA                      > R$ 2,50     = 2,50    "
                                            "\r\n-------------------\r\nTotal: R$ 22,50 > Vista");
    const std::string movimento = janela.RichMovimentoDoCaixa.Text();
    EXPECT_NE(movimento.find("2     RAÇÃO                        10,00     20,00     20,00     20   "), std::string::npos);
    EXPECT_NE(movimento.find("Cliente: ANA D'ÁVILA   Vendedor:Vendedor >> R$ 22,50 > Vista"), std::string::npos);
}

TEST_F(CounterTest, ACreditSaleChargesTheCurrentCustomerAndACancelledAmountChangesNothing) {
    ClientesPetShop& janela = Abre();
    janela.Data1.Recordset().FindFirst("NOMECOMPLETO = ?", {"ANA D'ÁVILA"});
    Vende(janela, "AREIA", "2");
    dialogs.ExpectInput("Confirme o valor:", std::nullopt);
    dialogs.ExpectMessage("Valor impróprio").WithTitle("Venda cancelada").WithStyle(ui::vbCritical);
    janela.ComandoVender.UserClick();
    EXPECT_EQ(Estoque("AREIA"), 5);

    janela.CheckAPrazo.UserClick();
    EXPECT_EQ(janela.Recebido.Text(), "0,00");
    dialogs.ExpectInput("Confirme o valor:", "5");
    janela.ComandoVender.UserClick();
    EXPECT_EQ(Estoque("AREIA"), 3);
    EXPECT_EQ(janela.txtAPrazo.Text(), "5");
    EXPECT_EQ(janela.txtHaver.Text(), "15,5");
    EXPECT_EQ(janela.ChkDevedor.Value(), 1);
    EXPECT_EQ(janela.txtDataDivida.Text(), vb::ShortDate(vb::Today()));
    EXPECT_NE(janela.RichMovimentoDoCaixa.Text().find("Cliente: Não identificado      Vendedor:Vendedor >> R$ 5,00 > Prazo"),
              std::string::npos);
}

TEST_F(CounterTest, TheAccountingTabOpensOnlyWithTheRightCode) {
    ClientesPetShop& janela = Abre();
    janela.TabStrip1.UserSelectTab(3);
    EXPECT_TRUE(janela.FramePrinc[4].Visible());
    EXPECT_FALSE(janela.FramePrinc[3].Visible());
    // Locked, the tab offers no commands.
    janela.MenuAdiconar.Choose();
    janela.UserFocus(janela.TextSenha);
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_FALSE(janela.ContabilidadeLiberada());
    janela.TypeText("12a4");
    EXPECT_EQ(janela.TextSenha.Text(), "124");
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_FALSE(janela.ContabilidadeLiberada());
    janela.TextSenha.SetText("123");
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_TRUE(janela.FramePrinc[3].Visible());
    janela.TabStrip1.UserSelectTab(1);
    janela.TabStrip1.UserSelectTab(3);
    EXPECT_TRUE(janela.FramePrinc[3].Visible());
    EXPECT_EQ(janela.txtData.Text(), vb::ShortDate(vb::Today()));

    janela.TabStrip1.UserSelectTab(1);
    dialogs.ExpectMessage("Função disponível apenas para contabilidade")
        .WithTitle("Exclusão de registro de contabilidade")
        .WithStyle(ui::vbInformation);
    janela.MenuExcluir.Choose();
}

TEST_F(CounterTest, DaySearchAndTheAddsToPurchasesAndExpenses) {
    Insere("INSERT INTO CaixaPetShop (ULTALT, DESPESASCOMPRAS) VALUES (?, ?)",
           {vb::DateSerial(2005, 1, 1), vb::CurrencyFromDouble(1234.5)});
    ClientesPetShop& janela = Abre();
    // Locked, the add asks nothing and changes nothing.
    janela.MenuSomarDebito.Choose();

    janela.TabStrip1.UserSelectTab(3);
    janela.TextSenha.SetText("123");
    janela.UserFocus(janela.TextSenha);
    janela.PressKey(ui::vbKeyReturn);
    ASSERT_TRUE(janela.ContabilidadeLiberada());

    janela.TextDataLocalizar.SetText("1/1/200");
    EXPECT_EQ(janela.txtData.Text(), vb::ShortDate(vb::Today()));
    janela.TextDataLocalizar.SetText("31/12/2004");
    EXPECT_EQ(janela.txtData.Text(), vb::ShortDate(vb::Today()));
    janela.UserFocus(janela.TextDataLocalizar);
    janela.PressKey(ui::vbKeyUp);
    EXPECT_EQ(janela.TextDataLocalizar.Text(), "01/01/2005");
    EXPECT_EQ(janela.txtData.Text(), "01/01/2005");

    janela.UserFocus(janela.RichMovimentoDoCaixa);
    dialogs.ExpectMessage("Qualquer mudança na formatação poderá causar erros nos relatórios.")
        .WithTitle("Alteração no texto")
        .WithStyle(ui::vbCritical);
    janela.TypeText("x");
    EXPECT_EQ(janela.RichMovimentoDoCaixa.Text(), "");

    dialogs.ExpectInput("Total de Débito", "10,5").WithTitle("Digite o valor a acrescentar: R$").WithDefault("");
    janela.UserFocus(janela.txtComprasReal);
    EXPECT_EQ(janela.txtComprasReal.Text(), "1245");
    dialogs.ExpectInput("Outras Despesas", std::nullopt);
    janela.MenuOutrasDespesas.Choose();
    EXPECT_EQ(janela.TxtDespesasReal.Text(), "0");
}

TEST_F(CounterTest, NotesComeBackAsTheyWereTypedAfterEachSave) {
    const std::string notas = "ligar para Ana, comprar areia\r\n  \"urgente\", 2,5 kg";
    for (int vez = 0; vez < 2; ++vez) {
        ClientesPetShop& janela = Abre();
        if (vez == 0) janela.TextAnotacoes.SetText(notas);
        EXPECT_EQ(janela.TextAnotacoes.Text(), notas);
        janela.MenuFechar.Choose();
        EXPECT_FALSE(janela.IsLoaded());
        ui::App().ReleaseClosedWindows();
    }
    fs::TextFile arquivo("C:\\Impressos\\Anotacoes.txt", fs::TextFile::Mode::Input);
    EXPECT_EQ(arquivo.ReadToEnd(), notas + "\r\n");
}

TEST_F(CounterTest, ToolbarButtonsFromTheirPicturesAndItsCloseSkipsTheSave) {
    std::filesystem::create_directories(root.ProgramFolder() / "bmp");
    for (const char* chave : {"adicionar", "excluir", "restaurar", "salvar"})
        std::filesystem::copy_file(std::filesystem::path(QUORVAL_RESOURCES_DIR) / "BMP" / (std::string(chave) + ".bmp"),
                                   root.ProgramFolder() / "bmp" / (std::string(chave) + ".bmp"));
    ClientesPetShop& janela = Abre();
    // The missing "fechar" picture leaves its button out.
    ASSERT_EQ(janela.Toolbar1.Count(), 5);
    EXPECT_EQ(janela.Toolbar1.Buttons(1).Key(), "adicionar");
    EXPECT_EQ(janela.Toolbar1.Buttons(1).ToolTipText(), "Adicionar novo registro");
    EXPECT_EQ(janela.Toolbar1.Buttons(5).Key(), "combo1");

    dialogs.ExpectMessage("Selecione clientes ou contabilidade")
        .WithTitle("Adicionar clientes ou contabilidade")
        .WithStyle(ui::vbInformation);
    janela.Toolbar1.UserClickButton(1);
}

}  // namespace
