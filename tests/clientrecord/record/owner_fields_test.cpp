/*
 * Tests the owner fields: the score letter and its coloured ball picture, the tax-number mask,
 * addresses uppercased as they are typed and trimmed on leaving, the telephone shortcut and
 * dialling, and the e-mail launch.
 */
#include "platform/fs/paths.h"
#include "platform/ui/application.h"
#include "record_fixture.h"

namespace {

using clientrecord::frmTelaClieData1;
using OwnerFieldsTest = RecordTest;

TEST_F(OwnerFieldsTest, TheScoreShowsItsBall) {
    frmTelaClieData1& window = Open();
    EXPECT_EQ(window.txtCategoria.Text(), "B");
    // Ball pictures load from the bmp folder under the program path, and B shows the yellow one.
    EXPECT_EQ(window.PictureBola.Picture().SourceName(), app.Path() + "\\bmp\\BolaAmarela.bmp");
    window.UserFocus(window.txtCategoria);
    // A typed letter is uppercased, and C switches the picture to the red ball.
    window.TypeText("c");
    EXPECT_EQ(window.txtCategoria.Text(), "C");
    EXPECT_EQ(window.PictureBola.Picture().SourceName(), app.Path() + "\\bmp\\BolaVermelha.bmp");
    window.txtCategoria.SetText("E");
    // Double-click moves to the next letter and wraps from E to A; on an empty box it gives B.
    window.txtCategoria.UserDblClick();
    EXPECT_EQ(window.txtCategoria.Text(), "A");
    EXPECT_EQ(window.PictureBola.Picture().SourceName(), app.Path() + "\\bmp\\BolaVerde.bmp");
    window.txtCategoria.SetText("");
    // An empty score clears the picture.
    EXPECT_TRUE(window.PictureBola.Picture().IsEmpty());
    window.txtCategoria.UserDblClick();
    EXPECT_EQ(window.txtCategoria.Text(), "B");

    // A ball that cannot be loaded leaves the one shown.
    std::filesystem::remove(root.ProgramFolder() / "BMP" / "BolaPreta.bmp");
    // With BolaPreta.bmp removed, D cannot load its ball, so the yellow ball from B stays on
    // screen.
    window.txtCategoria.SetText("D");
    EXPECT_EQ(window.PictureBola.Picture().SourceName(), app.Path() + "\\bmp\\BolaAmarela.bmp");

    // The ball follows the owner.
    window.txtCategoria.SetText("A");
    // Moving to the next owner shows that owner's ball, not the one for the unsaved A.
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(window.PictureBola.Picture().SourceName(), app.Path() + "\\bmp\\BolaAmarela.bmp");
}

TEST_F(OwnerFieldsTest, TaxNumberAndCapitals) {
    frmTelaClieData1& window = Open();
    window.UserFocus(window.TxtCPF);
    // The letter and the dash are dropped, and at eleven digits the mask groups them as 3.3.3-2.
    window.TypeText("123a456-78901");
    EXPECT_EQ(window.TxtCPF.Text(), "123.456.789-01");
    // The caret stays after the digits typed: Backspace takes the last one back.
    EXPECT_EQ(window.TxtCPF.SelStart(), 14);
    window.PressKey(ui::vbKeyBack);
    EXPECT_EQ(window.TxtCPF.Text(), "123.456.789-0");
    window.TxtCPF.SetText("");
    // Ten digits are left unmasked.
    window.TypeText("1234567890");
    EXPECT_EQ(window.TxtCPF.Text(), "1234567890");

    window.UserFocus(window.txtEndereco);
    window.TypeText(" rua são joão ");
    EXPECT_EQ(window.txtEndereco.Text(), " RUA SÃO JOÃO ");
    window.UserFocus(window.TxtComercial);
    // Uppercasing happens while typing; trimming happens only when the focus leaves.
    EXPECT_EQ(window.txtEndereco.Text(), "RUA SÃO JOÃO");
    window.TypeText(" av. paulista ");
    window.UserFocus(window.TxtEstado);
    EXPECT_EQ(window.TxtComercial.Text(), "AV. PAULISTA");
    window.TypeText("s");
    window.TxtEstado.SetText(window.TxtEstado.Text() + " ");
    window.UserFocus(window.TxtCidade);
    // The state box is uppercased but not trimmed on leaving.
    EXPECT_EQ(window.TxtEstado.Text(), "S ");
}

TEST_F(OwnerFieldsTest, TheTelephoneBoxDialsOrStartsANumber) {
    frmTelaClieData1& window = Open();
    window.TxtCidade.SetText("CAMPINAS");
    window.txtFone.UserDblClick();
    // Double-click on an empty phone starts it with the clinic phone "(019) 3232-1000" up to and
    // including its dash.
    EXPECT_EQ(window.txtFone.Text(), "(019) 3232-");
    window.txtFone.SetText("");
    window.TxtCidade.SetText("SANTOS");
    window.txtFone.UserDblClick();
    EXPECT_EQ(window.txtFone.Text(), "(019) 3232-");
    // The prefix changes only once CidadeLocal and PrefixoLocal are set for the city.
    window.CidadeLocal = "SANTOS";
    window.PrefixoLocal = "(013) 3";
    window.txtFone.SetText("");
    window.txtFone.UserDblClick();
    EXPECT_EQ(window.txtFone.Text(), "(013) 3");

    Touch("C:\\WINDOWS\\DIALER.EXE");
    window.txtFone.SetText("(013) 3222-1111");
    window.UserFocus(window.txtFone);
    // With the dialer present, Return starts it once, with the number as its only argument.
    window.PressKey(ui::vbKeyReturn);
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].arguments, std::vector<std::string>{"(013) 3222-1111"});
}

TEST_F(OwnerFieldsTest, TheEmailBoxStartsAMessageToItsAddress) {
    frmTelaClieData1& window = Open();
    Touch("C:\\Program Files\\Outlook Express\\MSIMN.EXE");
    window.txtResponsavel.SetText("d'avila@ex.com.br?cc=x");
    window.txtResponsavel.UserDblClick();
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].program, "C:\\Program Files\\Outlook Express\\MSIMN.EXE");
    // The address is percent-encoded: the quote, the question mark and the equals sign become %27,
    // %3F and %3D.
    EXPECT_EQ(launcher.Started()[0].arguments,
              std::vector<std::string>{"/mailurl:mailto:d%27avila@ex.com.br%3Fcc%3Dx"});
}

}  // namespace
