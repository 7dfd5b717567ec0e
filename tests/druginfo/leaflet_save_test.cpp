/*
 * Checks the save panel of the leaflet window. Opening it loads the current drug's therapy and
 * substance links into three combo slots each, and empty slots show the class word. Command9
 * confirms: it stores the name, rewrites the drug's existing links in stored order, and appends a
 * link for each slot beyond them. Command10 cancels without storing links. Closing the panel
 * either way narrows the window by the width the panel added.
 */
#include "leaflet_fixture.h"

#include "platform/ui/dialogs.h"

namespace {

using V = std::vector<std::string>;

class BulasSaveTest : public BulasTest {
protected:
    druginfo::Bulas& janela = Abre();

    // Slot 0 of each combo array is not used by the save panel, so only slots 1 to 3 are compared.
    V Vagas(const ui::ControlArray<ui::ComboBox>& vagas) const {
        return {vagas[1].Text(), vagas[2].Text(), vagas[3].Text()};
    }
};

TEST_F(BulasSaveTest, OpeningShowsTheDrugsClassification) {
    janela.MenuSalvar.Choose();
    EXPECT_TRUE(janela.FrameSalvar.Visible());
    // Amoxil has one therapy link and one substance link, so the other two slots show the
    // placeholder words.
    EXPECT_EQ(Vagas(janela.Combo1), (V{"Antibiótico", "Terapêutica", "Terapêutica"}));
    EXPECT_EQ(Vagas(janela.Combo2), (V{"Amoxicilina", "Substância", "Substância"}));

    janela.Command10.UserClick();
    janela.Data1.UserMove(ui::vbDataActionMoveNext);
    janela.MenuSalvar.Choose();
    // After Cancel, moving to Bactrim, which has no links, leaves every slot on the placeholder.
    EXPECT_EQ(Vagas(janela.Combo1), (V{"Terapêutica", "Terapêutica", "Terapêutica"}));
}

TEST_F(BulasSaveTest, ConfirmOverwritesTheDrugsLinksInOrderAndAddsTheRest) {
    // A link written meanwhile by another workstation, read again.
    Liga("ConectaTerapeutica", "CodTerap", 1, 2);
    // Refresh re-reads the therapy link table so the panel sees the link just added behind the
    // window.
    janela.Data3.Refresh();
    janela.MenuSalvar.Choose();
    EXPECT_EQ(Vagas(janela.Combo1), (V{"Antibiótico", "Anti-inflamatório", "Terapêutica"}));
    Digita(janela.txtNome, "Amoxil Plus");
    janela.Combo1[1].SetText("Anti-inflamatório");
    // This lower-case name still resolves to the Antibiótico row (code 1), as the stored links
    // show.
    janela.Combo1[2].SetText("antibiótico");
    janela.Combo1[3].SetText("Anti-inflamatório");
    janela.Combo2[1].SetText("Nenhuma");
    janela.Combo2[2].SetText("Cetoprofeno");
    janela.ComboLab[0].SetText("Lab Norte");
    const int larga = janela.Width();
    janela.Command9.UserClick();

    EXPECT_EQ(ColunaBulas("Medic", "NOME")[0], "Amoxil Plus");
    // Amoxil's links were 1:1 then 1:2. Slot 1 (code 2) overwrites the first, giving 1:2. Slot 2
    // (code 1) overwrites the second, giving 1:1. Slot 3 has no link left to reuse, so a new 1:2
    // is appended after Cetoprofeno's 3:2.
    EXPECT_EQ(Ligacoes("ConectaTerapeutica", "CodTerap"), (V{"3:2", "1:2", "1:1", "1:2"}));
    // An unknown name leaves the first substance link; the second slot adds one.
    EXPECT_EQ(Ligacoes("ConectaSubstancia", "CodSubst"), (V{"1:1", "3:2", "1:2"}));
    // The laboratory box appends a new link, even though Amoxil already links to Lab Norte.
    EXPECT_EQ(Ligacoes("ConectaLaboratorio", "CodLab"), (V{"1:2", "1:1", "3:1", "1:1"}));
    EXPECT_FALSE(janela.FrameSalvar.Visible());
    // Confirming removes the 2535 the panel added when it opened.
    EXPECT_EQ(janela.Width(), larga - 2535);
    EXPECT_EQ(Vagas(janela.Combo1), (V{"Terapêutica", "Terapêutica", "Terapêutica"}));

    // Opening again shows what was stored.
    janela.MenuSalvar.Choose();
    // Reopening reads back the three therapy links now stored for Amoxil, in stored order.
    EXPECT_EQ(Vagas(janela.Combo1), (V{"Anti-inflamatório", "Antibiótico", "Anti-inflamatório"}));
}

TEST_F(BulasSaveTest, ANewDrugIsStoredWithItsCodeAndLinked) {
    janela.MenuAdicionar.Choose();
    Digita(janela.txtNome, "Dipirona");
    janela.MenuSalvar.Choose();
    janela.Combo1[1].SetText("Antibiótico");
    janela.ComboLab[0].SetText("Lab Sul");
    janela.Command9.UserClick();
    EXPECT_EQ(ColunaBulas("Medic", "NOME").back(), "Dipirona");
    // The new drug is stored with code 4, and both of its new links use that code.
    EXPECT_EQ(ColunaBulas("Medic", "CodMed").back(), "4");
    EXPECT_EQ(Ligacoes("ConectaTerapeutica", "CodTerap").back(), "4:1");
    EXPECT_EQ(Ligacoes("ConectaLaboratorio", "CodLab").back(), "4:2");
    EXPECT_EQ(janela.txtNome.Text(), "Dipirona");
}

TEST_F(BulasSaveTest, CancelStoresNothing) {
    janela.MenuSalvar.Choose();
    Digita(janela.TextBula, "Editado");
    janela.Combo1[1].SetText("Anti-inflamatório");
    janela.Command10.UserClick();
    EXPECT_EQ(ColunaBulas("Medic", "BULA")[0], "Antibiótico de amplo espectro");
    EXPECT_EQ(Ligacoes("ConectaTerapeutica", "CodTerap"), (V{"3:2", "1:1"}));
    // Cancel resets the slot to its placeholder word and writes no link.
    EXPECT_EQ(janela.Combo1[1].Text(), "Terapêutica");
    // The edit is stored by the next move.
    janela.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(ColunaBulas("Medic", "BULA")[0], "Editado");
}

TEST_F(BulasSaveTest, TheFirstTherapyIsChosenFromTheListOnly) {
    janela.MenuSalvar.Choose();
    janela.UserFocus(janela.Combo1[1]);
    janela.TypeText("abc");
    // In the first therapy slot, typed letters that match no entry leave the list text in place.
    // The second slot takes free text once its whole text is selected.
    EXPECT_EQ(janela.Combo1[1].Text(), "Antibiótico");
    janela.UserFocus(janela.Combo1[2]);
    janela.Combo1[2].SetSelStart(0);
    janela.Combo1[2].SetSelLength(100);
    janela.TypeText("abc");
    EXPECT_EQ(janela.Combo1[2].Text(), "abc");
}

}  // namespace
