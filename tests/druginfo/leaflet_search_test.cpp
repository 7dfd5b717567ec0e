#include "leaflet_fixture.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

namespace {

class BulasSearchTest : public BulasTest {
protected:
    BulasSearchTest() { janela.MenuLocalizar.Choose(); }
    druginfo::Bulas& janela = Abre();
};

TEST_F(BulasSearchTest, ByTheBeginningOfTheNameIgnoringCase) {
    EXPECT_EQ(janela.Text1.Text(), "Digite >> nome comercial");
    // The prompt matches no drug.
    janela.Command5.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil");

    janela.Text1.UserClick();
    EXPECT_EQ(janela.Text1.Text(), "");
    janela.TypeText("  ce ");
    janela.Command5.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Cetoprofeno");
    EXPECT_EQ(janela.ComboLab[0].Text(), "Lab Norte");

    // An empty box steps through every drug with a name.
    janela.Text1.SetText("");
    janela.Command13.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Bactrim");
    janela.Command6.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Cetoprofeno");

    // Enter searches from the first drug; an apostrophe is a character like any other.
    NasBulas("UPDATE Medic SET NOME = 'D''Ávila' WHERE CodMed = 2");
    janela.MenuRestaurar.Choose();
    Digita(janela.Text1, "d'á");
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(janela.txtNome.Text(), "D'Ávila");
}

TEST_F(BulasSearchTest, ThroughTheTherapyAndSubstanceLinks) {
    janela.Combo1[0].SetText("Anti-inflamatório");
    janela.Command1.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Cetoprofeno");

    janela.Combo1[0].SetText("Antibiótico");
    janela.Command1.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil");
    // The next link of that therapy: none.
    janela.Command2.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil");

    // A name that is in no class table finds nothing and the drug stays.
    janela.Combo2[0].SetText("Substância");
    janela.Command3.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil");

    // Enter in the substance box searches by substance.
    janela.UserFocus(janela.Combo2[0]);
    janela.Combo2[0].SetText("cetoprofeno");
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(janela.txtNome.Text(), "Cetoprofeno");
}

TEST_F(BulasSearchTest, ThroughTheLaboratoryLinks) {
    janela.ComboLab[1].SetText("Lab Norte");
    janela.Command8.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil");
    // The next link goes on from the first laboratory link of the drug shown, which is the
    // link just found again: no other drug yet.
    janela.Command11.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil");
    janela.Command11.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Cetoprofeno");
    janela.Command16.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil");
}

TEST_F(BulasSearchTest, InsideTheLeafletText) {
    janela.Localiza.UserClick();
    janela.TypeText("INFLAM");
    janela.Command7.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Cetoprofeno");
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);

    dialogs.ExpectMessage("Texto não localizado").WithStyle(ui::vbOKOnly);
    janela.Command12.UserClick();
    dialogs.ExpectMessage("Texto não localizado");
    Digita(janela.Localiza, "nada disso");
    janela.Command17.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Cetoprofeno");
}

}  // namespace
