/*
 * Exercises the record window's search bar the way a user does. The fixture seeds one debtor, one
 * visit date and one second-vaccine date. Each test opens the bar, puts a field caption and a
 * value in, and clicks a navigation button. It then checks which owner and animal the window
 * shows. Every message a search raises is queued on dialogs before the click that raises it. The
 * last test checks how the layout shifts when the bar opens and closes.
 */
#include "platform/ui/application.h"
#include "record_fixture.h"

namespace {

using clientrecord::frmTelaClieData1;

class SearchTest : public RecordTest {
protected:
    SearchTest() {
        // Seeds what the searches need: CAIO becomes a debtor with a last visit on 10/12/2026,
        // which the Devedor and Consulta searches find, and TOTO gets a second-vaccine date that
        // only the Vacinas 2 search can find.
        db::Database database = db::Database::Open(Database());
        database.Execute("UPDATE CLIENTES SET DIVIDA = -1, ULTALT = ? WHERE NOMECOMPLETO = ?",
                         {vb::DateSerial(2026, 12, 10), "CAIO"});
        database.Execute("UPDATE ANIMAIS SET DATAPROXVA2 = ? WHERE NOMEANIMAL = ?", {"05/01/2027", "TOTO"});
    }

    // Opens the window with the search bar shown, through the same menu item a user picks; the
    // caret then sits in TxtLocalizar, as TheSearchBoxTakesDatesAndEnter checks.
    frmTelaClieData1& OpenBar() {
        frmTelaClieData1& window = Open();
        window.MenuLocalizar.Choose();
        return window;
    }

    // Fills the field combo and the value box, then clicks the button given as a member pointer;
    // the default CmdPrimeiro makes each search start from the first match.
    void Search(frmTelaClieData1& window, const std::string& field, const std::string& value,
                ui::CommandButton frmTelaClieData1::*button = &frmTelaClieData1::CmdPrimeiro) {
        window.ComboPesquisa.SetText(field);
        window.TxtLocalizar.SetText(value);
        (window.*button).UserClick();
    }
};

TEST_F(SearchTest, OwnerFieldsMoveTheOwner) {
    frmTelaClieData1& window = OpenBar();
    // The value matches regardless of case, and its apostrophe is taken as plain text.
    Search(window, "Proprietário", "d'áv");
    EXPECT_EQ(window.TxtNome.Text(), "ANA D'ÁVILA");
    // Devedor ignores the value typed; CAIO is the one owner seeded with a debt.
    Search(window, "Devedor", "whatever");
    EXPECT_EQ(window.TxtNome.Text(), "CAIO");
    Search(window, "Consulta", "10/12/2026");
    EXPECT_EQ(window.TxtNome.Text(), "CAIO");
    dialogs.ExpectMessage("Registro não encontrado.").WithTitle("Pesquisa");  // no owner has a district
    // An empty field text is completed to the caption Bairro before searching, and the failed
    // search leaves CAIO on screen.
    Search(window, "", "");
    EXPECT_EQ(window.ComboPesquisa.Text(), "Bairro");
    EXPECT_EQ(window.TxtNome.Text(), "CAIO");
}

TEST_F(SearchTest, ATypedPrefixTakesTheFirstCaptionInTableOrder) {
    frmTelaClieData1& window = OpenBar();
    for (const auto& [typed, caption] :
         std::vector<std::pair<std::string, std::string>>{{"p", "Proprietário"},
                                                          {"r", "Referente"},
                                                          {"c", "CEP"},
                                                          {"e", "Email"},
                                                          {"vencimento", "Vencimento vacina 1"}}) {
        window.ComboPesquisa.SetText(typed);
        // A value no record holds makes every search fail, so only the caption the combo is
        // completed to is checked.
        window.TxtLocalizar.SetText("ZZZ-NADA");
        // Vencimento vacina 1 first offers to search the second vaccine; answering No leads on to
        // the plain not-found message.
        if (caption == "Vencimento vacina 1")
            dialogs.ExpectMessage("Registro não encontrado. Deseja pesquisar em Vacinas 2?", ui::vbNo);
        dialogs.ExpectMessage("Registro não encontrado.").WithTitle("Pesquisa").WithStyle(ui::vbOKOnly);
        window.CmdPrimeiro.UserClick();
        EXPECT_EQ(window.ComboPesquisa.Text(), caption) << typed;
    }
}

TEST_F(SearchTest, NextAndPreviousWalkTheMatches) {
    frmTelaClieData1& window = OpenBar();
    // The value matches anywhere in the name: A is in ANA D'ÁVILA, BIA and CAIO, which are walked
    // in that order.
    Search(window, "Proprietário", "A");
    EXPECT_EQ(window.TxtNome.Text(), "ANA D'ÁVILA");
    window.CmdProximo.UserClick();
    EXPECT_EQ(window.TxtNome.Text(), "BIA");
    window.CmdUltimo.UserClick();
    EXPECT_EQ(window.TxtNome.Text(), "CAIO");
    // Próximo past the last match raises the not-found message and keeps CAIO.
    dialogs.ExpectMessage("Registro não encontrado.").WithTitle("Pesquisa");
    window.CmdProximo.UserClick();
    EXPECT_EQ(window.TxtNome.Text(), "CAIO");
    window.CmdAnterior.UserClick();
    EXPECT_EQ(window.TxtNome.Text(), "BIA");
}

TEST_F(SearchTest, AnAnimalFieldShowsItsOwnerWithTheAnimalSelected) {
    frmTelaClieData1& window = OpenBar();
    Search(window, "Animal", "to");
    EXPECT_EQ(window.TxtNome.Text(), "ANA D'ÁVILA");
    EXPECT_EQ(window.TxtAnimal.Text(), "TOTO");
    // Data2's caption gives the animal's place among its owner's animals: TOTO is the second of
    // two.
    EXPECT_EQ(window.Data2.Caption(), "TOTO (2:2)");
    Search(window, "Animal", "mi");
    EXPECT_EQ(window.TxtNome.Text(), "BIA");
    EXPECT_EQ(window.TxtAnimal.Text(), "MIMI");

    // "Próximo" goes on in the order of all the animals, into another owner's.
    window.Data1.Recordset().FindFirst("NOMECOMPLETO = ?", {"CAIO"});
    // The input box answers the name; the menu item adds XERXES to CAIO, the owner just moved to.
    dialogs.ExpectInput("Nome do animal:", "xerxes");
    window.MenuAdicionarAnimal.Choose();
    Search(window, "Animal", "x");
    // REX also holds an x and comes first in the order of all animals.
    EXPECT_EQ(window.TxtAnimal.Text(), "REX");
    window.CmdProximo.UserClick();
    EXPECT_EQ(window.TxtNome.Text(), "CAIO");
    EXPECT_EQ(window.TxtAnimal.Text(), "XERXES");

    // A text that begins no caption names an animal field, or nothing at all.
    Search(window, "NOMEANIMAL", "rex");
    EXPECT_EQ(window.TxtAnimal.Text(), "REX");
    dialogs.ExpectMessage("Registro não encontrado.").WithTitle("Pesquisa");
    // The only effect is the message: the window keeps REX.
    Search(window, "XYZ; DROP TABLE ANIMAIS", "rex");
    EXPECT_EQ(window.TxtAnimal.Text(), "REX");
}

TEST_F(SearchTest, TheFirstVaccineOffersTheSecond) {
    frmTelaClieData1& window = OpenBar();
    // Yes switches the combo to Vencimento vacina 2 and searches again there, where TOTO's seeded
    // date is found; CmdProximo starts the search just as CmdPrimeiro does.
    dialogs.ExpectMessage("Registro não encontrado. Deseja pesquisar em Vacinas 2?", ui::vbYes)
        .WithTitle("Pesquisa")
        .WithStyle(ui::vbYesNo);
    Search(window, "Vencimento vacina 1", "05/01/2027", &frmTelaClieData1::CmdProximo);
    EXPECT_EQ(window.ComboPesquisa.Text(), "Vencimento vacina 2");
    EXPECT_EQ(window.TxtAnimal.Text(), "TOTO");

    dialogs.ExpectMessage("Registro não encontrado. Deseja pesquisar em Vacinas 2?", ui::vbYes);
    // When the second vaccine has no match either, the plain not-found message follows the
    // question.
    dialogs.ExpectMessage("Registro não encontrado.").WithTitle("Pesquisa");
    Search(window, "Vencimento vacina 1", "06/01/2027");
    dialogs.ExpectMessage("Registro não encontrado.").WithTitle("Pesquisa");
    // A Consulta value that is no date raises no error; it just finds nothing.
    Search(window, "Consulta", "não é data");
}

TEST_F(SearchTest, TheSearchBoxTakesDatesAndEnter) {
    frmTelaClieData1& window = OpenBar();
    EXPECT_TRUE(window.TxtLocalizar.HasFocus());
    window.ComboPesquisa.SetText("Retorno");
    // A double click on the value of a date field puts the fixture's day there, 12/12/2026.
    window.TxtLocalizar.UserDblClick();
    EXPECT_EQ(window.TxtLocalizar.Text(), "12/12/2026");
    // The caret goes after the ten characters, and the Up arrow then adds one day.
    window.TxtLocalizar.UserSelect(10, 0);
    window.PressKey(ui::vbKeyUp);
    EXPECT_EQ(window.TxtLocalizar.Text(), "13/12/2026");
    EXPECT_EQ(window.TxtLocalizar.SelStart(), 10) << "the arrow leaves the caret where it was";
    window.ComboPesquisa.SetText("Próximo banho/tosa");
    window.TxtLocalizar.SetText("");
    // Próximo banho/tosa leaves the box empty on a double click, unlike Retorno.
    window.TxtLocalizar.UserDblClick();
    EXPECT_EQ(window.TxtLocalizar.Text(), "");

    window.ComboPesquisa.SetText("Proprietário");
    // Leaving the box expands a day and month to a full date in the current year, 1/2 to
    // 01/02/2026, even under an owner field.
    window.TypeText("1/2");
    window.UserFocus(window.ComboPesquisa);
    EXPECT_EQ(window.TxtLocalizar.Text(), "01/02/2026");

    window.TxtLocalizar.SetText("bia");
    window.UserFocus(window.TxtLocalizar);
    // Enter in the value box runs the search, and BIA is found.
    window.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(window.TxtNome.Text(), "BIA");
}

TEST_F(SearchTest, TheBarOpensAboveTheTabsAndClosesBack) {
    frmTelaClieData1& window = Open();
    const int height = window.Height();
    const int tabs = window.TabStrip1.Top();
    const int owners = window.Data1.Top();
    const int frame = window.Frame1[4].Top();
    // The bar takes 720 units: the window grows by that much, every control below moves down by
    // the same amount, and the window is centred again on the screen's height.
    window.Toolbar1.UserClickButton(2);  // localizar
    EXPECT_TRUE(window.FrameLocalizar.Visible());
    EXPECT_EQ(window.Height(), height + 720);
    EXPECT_EQ(window.TabStrip1.Top(), tabs + 720);
    EXPECT_EQ(window.Data1.Top(), owners + 720);
    EXPECT_EQ(window.Frame1[4].Top(), frame + 720);
    EXPECT_EQ(window.Top(), (ui::Screen().Height() - height - 720) / 2);
    EXPECT_EQ(window.MenuLocalizar.Caption(), "&Localizar -> Fechar");

    // Closing undoes each move exactly and gives the menu item back its first caption.
    window.ComandoFecharPesquisa.UserClick();
    EXPECT_FALSE(window.FrameLocalizar.Visible());
    EXPECT_EQ(window.Height(), height);
    EXPECT_EQ(window.TabStrip1.Top(), tabs);
    EXPECT_EQ(window.Data1.Top(), owners);
    EXPECT_EQ(window.Frame1[4].Top(), frame);
    EXPECT_EQ(window.Top(), (ui::Screen().Height() - height) / 2);
    EXPECT_EQ(window.MenuLocalizar.Caption(), "&Localizar Registro");
}

}  // namespace
