/*
 * Exercises the product window frmTelaPetS against the fixture's database. It covers the opening
 * defaults, the sale price and margin buttons, saving new and duplicate products, stock input and
 * keys, date checks, the margin settings file, supplier search and filter, and the RTF price
 * lists. The fixture creates C:\kzn and C:\Impressos and an empty editor file named in
 * DadosClinica. It also installs a recording launcher, scoped to the test object, that records
 * each program start.
 */
#include "petshop/product_window.h"
#include "petshop_fixture.h"

#include "platform/db/engine_errors.h"
#include "platform/fs/files.h"
#include "platform/fs/textfile.h"
#include "platform/shell/launcher.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"

namespace {

using petshop::frmTelaPetS;

class ProductWindowTest : public PetShopTest {
protected:
    ProductWindowTest() {
        fs::MkDir("C:\\kzn");
        fs::MkDir("C:\\Impressos");
        fs::TextFile("C:\\EDITOR.EXE", fs::TextFile::Mode::Output).Close();
        common::Modulo().DadosClinica.EditorTexto = "C:\\EDITOR.EXE";
    }

    static frmTelaPetS& Abre() {
        frmTelaPetS& janela = ui::App().Window<frmTelaPetS>();
        janela.Show();
        return janela;
    }

    // Puts the text into the box and leaves it for another control, as a user would.
    static void Preenche(ui::TextBox& caixa, const std::string& texto, ui::VisualControl& proximo) {
        Digita(caixa, texto);
        caixa.Parent().UserFocus(proximo);
    }

    static std::string Arquivo(const std::string& caminho) {
        fs::TextFile arquivo(caminho, fs::TextFile::Mode::Input);
        return arquivo.ReadToEnd();
    }

    shell::RecordingLauncher launcher;
    // This is declared after launcher, so it is built after and destroyed before the recorder it
    // installs.
    shell::ScopedLauncher scopedLauncher{launcher};
};

TEST_F(ProductWindowTest, OpensOnTheFirstProductWithTheDefaultMarginAndBasis) {
    frmTelaPetS& janela = Abre();
    EXPECT_EQ(janela.Caption(), "Pet Shop");
    EXPECT_EQ(janela.txtItem.Text(), "ITEM 1");
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 1");
    // With no MargemLucro.kzn yet, margin 30 and basis VENDA are the defaults, shown both on the
    // record and in the settings controls.
    EXPECT_EQ(janela.txtLucro.Text(), "30");
    EXPECT_EQ(janela.ComboPCPV.Text(), "VENDA");
    EXPECT_TRUE(janela.OptionPV.Value());
    EXPECT_FALSE(janela.OptionPC.Value());
    EXPECT_EQ(janela.LucroPorcento.Text(), "30");
    EXPECT_EQ(janela.ComboFornecedor.ListCount(), 1);
    EXPECT_EQ(janela.ComboFornecedor.List(0), "FORNECEDOR 1");
    EXPECT_EQ(&ui::App().Window<frmTelaPetS>(), &janela);
}

TEST_F(ProductWindowTest, SalePriceAndMarginFollowTheBasis) {
    frmTelaPetS& janela = Abre();
    struct Caso {
        std::string base;
        std::string margem;
        std::string venda;
    };
    // These are the same formulas as PrecoDeVenda, shown with thousands dots and decimal commas:
    // 100 / 0.01 = 10.000,00.
    const Caso casos[] = {{"COMPRA", "30", "130,00"},
                          {"VENDA", "30", "142,86"},
                          {"COMPRA", "50", "150,00"},
                          {"VENDA", "50", "200,00"},
                          {"VENDA", "99", "10.000,00"}};
    for (const Caso& caso : casos) {
        janela.ComboPCPV.SetText(caso.base);
        janela.txtCompraReal.SetText("100,00");
        janela.txtLucro.SetText(caso.margem);
        janela.ComandoVendaLucro.UserClick();
        EXPECT_EQ(janela.txtVenda.Text(), caso.venda) << caso.base << " " << caso.margem;
    }

    // A margin of 100 is refused with a message and leaves the previous sale price in place.
    dialogs.ExpectMessage("O valor máximo para a margem de lucro é 99%").WithStyle(ui::vbOKOnly);
    janela.txtLucro.SetText("100");
    janela.ComandoVendaLucro.UserClick();
    EXPECT_EQ(janela.txtVenda.Text(), "10.000,00");

    janela.txtVenda.SetText("142,86");
    // ComandoLucro works back from the sale price, giving 30,00 on VENDA and 42,86 on COMPRA. With
    // cost 0 the last margin stays.
    janela.ComandoLucro.UserClick();
    EXPECT_EQ(janela.txtLucro.Text(), "30,00");
    janela.ComboPCPV.SetText("COMPRA");
    janela.ComandoLucro.UserClick();
    EXPECT_EQ(janela.txtLucro.Text(), "42,86");
    janela.txtCompraReal.SetText("0");
    janela.ComandoLucro.UserClick();
    EXPECT_EQ(janela.txtLucro.Text(), "42,86");
}

TEST_F(ProductWindowTest, ANewProductGetsTheDefaultsItsSalePriceAndIsSavedComplete) {
    frmTelaPetS& janela = Abre();
    janela.cmdAdd.UserClick();
    // A new record shows number 0 and takes the default margin and basis.
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 0");
    EXPECT_EQ(janela.txtLucro.Text(), "30");
    EXPECT_EQ(janela.ComboPCPV.Text(), "VENDA");
    Digita(janela.txtItem, "RAÇÃO D'ÁVILA");
    // For a new product, leaving the cost box formats 100 as 100,00 and computes the sale price
    // 142,86 from margin 30 on VENDA.
    Preenche(janela.txtCompraReal, "100", janela.txtEstoque);
    EXPECT_EQ(janela.txtCompraReal.Text(), "100,00");
    EXPECT_EQ(janela.txtVenda.Text(), "142,86");
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(janela.txtItem.Text(), "RAÇÃO D'ÁVILA");

    // The saved row is read straight from the database: cost, sale, margin, basis, a stock of 0
    // and today's date.
    db::Database banco = db::Database::Open(kBanco);
    db::Recordset produto = banco.OpenRecordset("PetShop");
    produto.FindFirst("ITEM = ?", {"RAÇÃO D'ÁVILA"});
    ASSERT_FALSE(produto.NoMatch());
    EXPECT_DOUBLE_EQ(vb::CDbl(produto.Value("PRECO")), 100);
    EXPECT_DOUBLE_EQ(vb::CDbl(produto.Value("PVENDA")), 142.86);
    EXPECT_DOUBLE_EQ(vb::CDbl(produto.Value("LUCRO")), 30);
    EXPECT_EQ(vb::CLng(produto.Value("ESTOQUE")), 0);
    EXPECT_EQ(vb::CStr(produto.Value("CALCULO")), "VENDA");
    EXPECT_EQ(vb::ShortDate(vb::CDate(produto.Value("DATA"))), vb::ShortDate(vb::Today()));

    // An existing product keeps its sale price when its purchase price changes.
    Preenche(janela.txtCompraReal, "120", janela.txtEstoque);
    EXPECT_EQ(janela.txtVenda.Text(), "142,86");
}

TEST_F(ProductWindowTest, ARepeatedNameIsRefusedAndClosingKeepsTheWindowWithTheEdit) {
    frmTelaPetS& janela = Abre();
    janela.cmdAdd.UserClick();
    Digita(janela.txtItem, "ITEM 1");
    // The repeated name makes the save fail with the duplicate-key text under cmdUpdate_Click, and
    // the typed name stays.
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::DuplicateKey))
        .WithTitle("Rotina cmdUpdate_Click")
        .WithStyle(ui::vbCritical);
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(janela.txtItem.Text(), "ITEM 1");

    // Closing with the edit pending tries the save again, reports the failure under Unload and
    // keeps the window loaded. After renaming, the close saves and unloads, leaving two products.
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::DuplicateKey)).WithTitle("Rotina Unload");
    janela.cmdClose.UserClick();
    EXPECT_TRUE(janela.IsLoaded());
    Digita(janela.txtItem, "ITEM 2");
    janela.cmdClose.UserClick();
    EXPECT_FALSE(janela.IsLoaded());
    EXPECT_EQ(Coluna("PetShop", "ITEM").size(), 2U);
}

TEST_F(ProductWindowTest, StockAdditionStepsAndDateCheck) {
    frmTelaPetS& janela = Abre();
    janela.txtEstoque.SetText("12");
    // The input box offers 0 by default, and 5 units take 12 to 17.
    dialogs.ExpectInput("Unidades:", "5").WithTitle("Somar ao Estoque").WithDefault("0");
    janela.ComandoEstoque.UserClick();
    EXPECT_EQ(janela.txtEstoque.Text(), "17");
    // The counter sells 3 units meanwhile: the units are added to the stock as it stands.
    Insere("UPDATE PetShop SET ESTOQUE = ESTOQUE - 3", {});
    // After the outside sale the stored stock is 14, so −7 gives 7, not the 10 that the box's 17
    // would give.
    dialogs.ExpectInput("Unidades:", "-7");
    janela.ComandoEstoque.UserClick();
    EXPECT_EQ(janela.txtEstoque.Text(), "7");
    EXPECT_EQ(Coluna("PetShop", "ESTOQUE"), (std::vector<std::string>{"7"}));
    // Cancelling the input box changes nothing.
    dialogs.ExpectInput("Unidades:", std::nullopt);
    janela.ComandoEstoque.UserClick();
    EXPECT_EQ(janela.txtEstoque.Text(), "7");

    janela.UserFocus(janela.txtEstoque);
    // Starting from 7, Up, PageUp and Down leave the stock at 8.
    janela.PressKey(ui::vbKeyUp);
    janela.PressKey(ui::vbKeyPageUp);
    janela.PressKey(ui::vbKeyDown);
    EXPECT_EQ(janela.txtEstoque.Text(), "8");

    // An impossible date is reported and cleared, while the seven-digit 3102200 stays as typed
    // without a message. A double-click puts in today's date.
    dialogs.ExpectMessage("A data não é valida");
    janela.txtData.SetText("31/02/2004");
    EXPECT_EQ(janela.txtData.Text(), "");
    janela.txtData.SetText("3102200");
    EXPECT_EQ(janela.txtData.Text(), "3102200");
    janela.txtData.UserDblClick();
    EXPECT_EQ(janela.txtData.Text(), vb::ShortDate(vb::Today()));
}

TEST_F(ProductWindowTest, MarginSettingsAreSavedAndReadAtTheNextOpening) {
    frmTelaPetS& janela = Abre();
    janela.SSTab1.UserSelectTab(2);
    EXPECT_FALSE(janela.FrameRegistro.Visible());
    janela.OptionPC.UserClick();
    EXPECT_FALSE(janela.OptionPV.Value());
    Digita(janela.LucroPorcento, "40");
    // Saving writes the same three-line format MargemTest checks, and the next window reads it
    // back.
    janela.CmdSalvarValores.UserClick();
    EXPECT_EQ(Arquivo("C:\\kzn\\MargemLucro.kzn"), "False\r\nTrue\r\n40\r\n");
    janela.Unload();
    ui::App().ReleaseClosedWindows();

    frmTelaPetS& outra = Abre();
    outra.SSTab1.UserSelectTab(2);
    EXPECT_TRUE(outra.OptionPC.Value());
    EXPECT_EQ(outra.LucroPorcento.Text(), "40");

    outra.OptionPV.UserClick();
    // Switching to VENDA and entering 100 breaks the under-100% rule, so a message shows and the
    // margin resets to 0 when the box loses focus.
    dialogs.ExpectMessage("Para cálculo pelo valor de venda a margem de lucro tem que ser menor de 100%.")
        .WithTitle("Margem de Lucro Incorreta")
        .WithStyle(ui::vbInformation);
    Preenche(outra.LucroPorcento, "100", outra.CmdSalvarValores);
    EXPECT_EQ(outra.LucroPorcento.Text(), "0");
}

TEST_F(ProductWindowTest, SuppliersFilterAndAddressAndPriceLists) {
    const std::string longo = "DISTRIBUIDORA D'ÁVILA DE RAÇÕES";
    Insere("INSERT INTO FORNECEDORES (FORNECEDOR, ENDERECO, CIDADE, TELEFONE) VALUES (?, ?, ?, ?)",
           {longo, "RUA A, 1", "SANTOS", "1234"});
    // The product's supplier holds only the first 24 characters of the full name, yet the address
    // lookup below finds the full supplier row.
    Insere("INSERT INTO PetShop (ITEM, FORNECEDOR, PRECO, PVENDA, ESTOQUE) VALUES (?, ?, ?, ?, ?)",
           {"COLEIRA", vb::Left(longo, 24), 10.0, 20.0, 3});
    frmTelaPetS& janela = Abre();
    EXPECT_EQ(janela.ComboFornecedor.ListCount(), 2);

    janela.CmdLoc[0].UserClick();  // an empty search text matches every name
    // olei matches COLEIRA inside the name regardless of case, while zzz matches nothing and keeps
    // the current product.
    Digita(janela.TextoLocalizar, "olei");
    janela.CmdLoc[0].UserClick();
    EXPECT_EQ(janela.txtItem.Text(), "COLEIRA");
    EXPECT_EQ(janela.ComboFornecedor.Text(), vb::Left(longo, 24));
    Digita(janela.TextoLocalizar, "zzz");
    janela.CmdLoc[0].UserClick();
    EXPECT_EQ(janela.txtItem.Text(), "COLEIRA");

    // The address, city and phone are each followed by a blank line, under the supplier's full
    // name.
    dialogs.ExpectMessage("RUA A, 1\r\n\r\nSANTOS\r\n\r\n1234\r\n").WithTitle(longo);
    janela.CmdFornecedor.UserClick();

    // The first click filters the products to the current supplier (one record) and renames the
    // button, and the second click restores it.
    janela.CmdSelecionar.UserClick();
    EXPECT_EQ(janela.CmdSelecionar.Caption(), "Fornecedor: Todos");
    EXPECT_EQ(janela.Data1.Recordset().RecordCount(), 1);
    janela.CmdSelecionar.UserClick();
    EXPECT_EQ(janela.CmdSelecionar.Caption(), "Selec. Fornecedor");

    // The lists hold every product, the window's filter aside.
    janela.CmdEstoque.UserClick();
    const std::string estoque = Arquivo("C:\\Impressos\\PetShopEstoque.rtf");
    EXPECT_NE(estoque.find("ITEM 1 ......................."), std::string::npos);
    EXPECT_NE(
        estoque.find("3     COLEIRA ...................... R$ 10,00      R$ 20,00      50,00 DISTRIBUIDORA D'ÁVILA DE"),
        std::string::npos);
    // The stock list is written as RTF and opened once, with its path as the launcher's last
    // argument.
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started().front().arguments.back(), "C:\\Impressos\\PetShopEstoque.rtf");
}

TEST_F(ProductWindowTest, APriceListThatCannotBeWrittenSaysWhyAndOpensNothing) {
    // Without C:\Impressos, ImprimeLista reports path not found as critical and starts nothing.
    fs::RmDir("C:\\Impressos");
    frmTelaPetS& janela = Abre();
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::PathNotFound))
        .WithTitle("Rotina ImprimeLista")
        .WithStyle(ui::vbCritical);
    janela.Imprimir.UserClick();
    EXPECT_TRUE(launcher.Started().empty());
}

}  // namespace
