/*
 * Checks the two register windows, Fornecedores and frmVendedor: their captions, borders, field
 * limits and button layout. It also checks that a full supplier is saved while duplicate and
 * oversize entries are refused, and that delete keeps at least one record. Each window is fetched
 * from ui::App as a shared instance and shown before use.
 */
#include "petshop/registers.h"
#include "petshop_fixture.h"

#include "platform/db/engine_errors.h"

namespace {

TEST_F(PetShopTest, SuppliersWindowShowsItsOwnCaptionButtonOrderAndBoxes) {
    // The hourglass set before showing must be back to the default once the window is up, and
    // again after closing.
    ui::Screen().SetMousePointer(ui::vbHourglass);
    petshop::Fornecedores& janela = ui::App().Window<petshop::Fornecedores>();
    janela.Show();
    EXPECT_EQ(janela.Caption(), "Fornecedores");
    EXPECT_EQ(janela.BorderStyle(), ui::BorderStyle::FixedDialog);
    EXPECT_FALSE(janela.MinButton());
    EXPECT_EQ(janela.txtFields[0].Text(), "FORNECEDOR 1");
    EXPECT_EQ(janela.Data1.Caption(), "Registro: 1");
    EXPECT_EQ(janela.lblLabels[2].Caption(), "Endereço:");
    // Field 0 takes 50 characters and field 6 takes 10.
    EXPECT_EQ(janela.txtFields[0].MaxLength(), 50);
    EXPECT_EQ(janela.txtFields[6].MaxLength(), 10);
    EXPECT_EQ(janela.cmdRefresh.Caption(), "A&tualizar");
    // The buttons run left to right: add, update, delete, refresh, close.
    EXPECT_LT(janela.cmdAdd.Left(), janela.cmdUpdate.Left());
    EXPECT_LT(janela.cmdUpdate.Left(), janela.cmdDelete.Left());
    EXPECT_LT(janela.cmdDelete.Left(), janela.cmdRefresh.Left());
    EXPECT_LT(janela.cmdRefresh.Left(), janela.cmdClose.Left());
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    EXPECT_EQ(&ui::App().Window<petshop::Fornecedores>(), &janela);
    ui::Screen().SetMousePointer(ui::vbHourglass);
    janela.cmdClose.UserClick();
    EXPECT_FALSE(janela.IsLoaded());
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
}

// The salespeople register differs: a sizable border, a Record caption and a 25-character name
// field.
TEST_F(PetShopTest, SalespeopleWindowFollowsTheStandardRegister) {
    petshop::frmVendedor& janela = ui::App().Window<petshop::frmVendedor>();
    janela.Show();
    EXPECT_EQ(janela.Caption(), "VENDEDORES");
    EXPECT_EQ(janela.BorderStyle(), ui::BorderStyle::Sizable);
    EXPECT_EQ(janela.txtFields[0].Text(), "Vendedor");
    EXPECT_EQ(janela.Data1.Caption(), "Record: 1");
    EXPECT_EQ(janela.txtFields[0].MaxLength(), 25);
    EXPECT_EQ(janela.cmdRefresh.Caption(), "&Atualizar");
}

TEST_F(PetShopTest, ASupplierIsSavedWholeAndARepeatedOneIsRefused) {
    petshop::Fornecedores& janela = ui::App().Window<petshop::Fornecedores>();
    janela.Show();
    janela.cmdAdd.UserClick();
    const std::string nomeLongo = "DISTRIBUIDORA D'ÁVILA DE RAÇÕES LTDA";
    Digita(janela.txtFields[0], nomeLongo);
    // Field 6's 10-character limit cuts 12345-678901 to 12345-6789 while typing, and the
    // 36-character name fits in 50 and is saved whole.
    Digita(janela.txtFields[6], "12345-678901");
    EXPECT_EQ(janela.txtFields[6].Text(), "12345-6789");
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(janela.txtFields[0].Text(), nomeLongo);
    EXPECT_EQ(Coluna("FORNECEDORES", "FORNECEDOR").front(), nomeLongo);

    janela.cmdAdd.UserClick();
    Digita(janela.txtFields[0], "FORNECEDOR 1");
    // A second FORNECEDOR 1 fails with the duplicate-key text under cmdUpdate_Click and is not
    // added.
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::DuplicateKey))
        .WithTitle("Rotina cmdUpdate_Click")
        .WithStyle(ui::vbCritical);
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(janela.txtFields[0].Text(), "FORNECEDOR 1");
    EXPECT_EQ(Coluna("FORNECEDORES", "FORNECEDOR").size(), 2U);

    // A field past its 50 characters is refused at save too.
    Digita(janela.txtFields[0], "OUTRO");
    Digita(janela.txtFields[1], std::string(51, '9'));
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::FieldTooSmall))
        .WithTitle("Rotina cmdUpdate_Click")
        .WithStyle(ui::vbCritical);
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(Coluna("FORNECEDORES", "FORNECEDOR").size(), 2U);
}

TEST_F(PetShopTest, TheOnlySupplierOrSalespersonIsNeverDeleted) {
    petshop::Fornecedores& fornecedores = ui::App().Window<petshop::Fornecedores>();
    fornecedores.Show();
    // Deletion asks for confirmation with the record's name. After Yes, the last remaining record
    // is kept and a message says one is needed, in both windows.
    dialogs.ExpectMessage("Excluir o registro de FORNECEDOR 1?", ui::vbYes);
    dialogs.ExpectMessage("Necessário ter no mínimo 1 registro");
    fornecedores.cmdDelete.UserClick();
    EXPECT_EQ(Coluna("FORNECEDORES", "FORNECEDOR").size(), 1U);

    petshop::frmVendedor& vendedores = ui::App().Window<petshop::frmVendedor>();
    vendedores.Show();
    dialogs.ExpectMessage("Excluir o registro de Vendedor?", ui::vbYes);
    dialogs.ExpectMessage("Necessário ter no mínimo 1 registro");
    vendedores.cmdDelete.UserClick();
    EXPECT_EQ(Coluna("VENDEDORES", "VENDEDOR").size(), 1U);
}

}  // namespace
