/*
 * Tests frmTelaCep over the CEP table, driving it with simulated typing, focus changes and clicks,
 * and checking dialogs through the recorder. The constructor adds two streets next to the seed
 * row. Abre fetches the app's instance of the window and shows it. Linhas reads each of the five
 * columns separately and joins them by index, which relies on Coluna returning every column in the
 * same row order. The free FormataCep rule is checked on its own, apart from the window.
 */
#include "registers/postal_code_window.h"
#include "registers_fixture.h"

namespace {

using registers::frmTelaCep;

class PostalCodeWindowTest : public RegistersTest {
protected:
    PostalCodeWindowTest() {
        // The seed row "Endereço" has no district, city, state or code.
        for (const char* const rua : {"RUA D'ÁVILA", "AVENIDA BRASIL"})
            Insere("INSERT INTO CEP (ENDERECO, BAIRRO, CIDADE, ESTADO, CEP) VALUES (?, ?, ?, ?, ?)",
                   {rua, "CENTRO", "CAMPINAS", "SP", "13.010-000"});
    }

    frmTelaCep& Abre() {
        frmTelaCep& janela = ui::App().Window<frmTelaCep>();
        janela.Show();
        return janela;
    }

    // The stored rows as "street|district|city|state|code", in the table's order.
    static std::vector<std::string> Linhas() {
        std::vector<std::string> linhas;
        const std::vector<std::string> ruas = Coluna("CEP", "ENDERECO");
        const std::vector<std::string> bairros = Coluna("CEP", "BAIRRO");
        const std::vector<std::string> cidades = Coluna("CEP", "CIDADE");
        const std::vector<std::string> estados = Coluna("CEP", "ESTADO");
        const std::vector<std::string> ceps = Coluna("CEP", "CEP");
        for (std::size_t i = 0; i < ruas.size(); ++i)
            linhas.push_back(ruas[i] + "|" + bairros[i] + "|" + cidades[i] + "|" + estados[i] + "|" + ceps[i]);
        return linhas;
    }
};

TEST_F(PostalCodeWindowTest, FormataCepFormatsEightDigitsOnly) {
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"13010000", "13.010-000"}, {"1301000", "1301000"},     {"13.010-000", "13.010-000"},
        {"1301-000", "1301-000"},   {"13.01-000", "13.01-000"}, {"", ""},
    };
    // Only a run of eight bare digits is formatted. Shorter or already punctuated texts come back
    // unchanged, and the empty text stays empty.
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(registers::FormataCep(texto), esperado) << texto;
}

TEST_F(PostalCodeWindowTest, OpensOnTheFirstStreetWithItsCaptionAndHelp) {
    frmTelaCep& janela = Abre();
    EXPECT_EQ(janela.Caption(), "Cep");
    // The window opens on AVENIDA BRASIL, and the seed row comes next, so its order is not the
    // order of insertion.
    EXPECT_EQ(janela.txtFields[0].Text(), "AVENIDA BRASIL");
    EXPECT_EQ(janela.TxtCep.Text(), "13.010-000");
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 1");
    EXPECT_EQ(janela.HelpContextID(), 9);
    EXPECT_EQ(ui::App().HelpFile(), "QUORVAL.HLP");
    // The window is centred vertically on the screen.
    EXPECT_EQ(janela.Top(), (ui::Screen().Height() - janela.Height()) / 2);
}

TEST_F(PostalCodeWindowTest, EmptyBoxesGetDefaultsOnAddAndOnSave) {
    frmTelaCep& janela = Abre();
    janela.Data1.Recordset().MoveNext();
    ASSERT_EQ(janela.txtFields[0].Text(), "Endereço");
    // Adding while the seed row's boxes are empty fills its district, city and state with X and
    // its code with 0 before the new row starts.
    janela.cmdAdd.UserClick();
    // The street box had the focus: leaving it for the button upper-cased it.
    EXPECT_EQ(Linhas()[1], "ENDEREÇO|X|X|X|0");

    // Saving the empty new row fills every box with X, the street included, and sets the code to
    // 0. The record count becomes four.
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(Linhas().back(), "X|X|X|X|0");
    EXPECT_EQ(janela.txtFields[0].Text(), "X");
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 4");
}

TEST_F(PostalCodeWindowTest, ThePostalCodeTakesDigitsAndIsFormattedAtTheEighth) {
    frmTelaCep& janela = Abre();
    // Letters, blanks, dots and dashes are dropped as they are typed, leaving only the digits.
    Digita(janela.TxtCep, "1a3 .-0");
    EXPECT_EQ(janela.TxtCep.Text(), "130");
    janela.TypeText("10000");
    // The eighth digit formats the box as 13.010-000, and a further digit is not accepted.
    EXPECT_EQ(janela.TxtCep.Text(), "13.010-000");
    janela.TypeText("9");
    EXPECT_EQ(janela.TxtCep.Text(), "13.010-000");

    // A code shortened back to eight characters is left as it stands.
    janela.PressKey(ui::vbKeyBack);
    janela.PressKey(ui::vbKeyBack);
    // "13.010-0" holds only six digits, so FormataCep leaves it alone.
    EXPECT_EQ(janela.TxtCep.Text(), "13.010-0");
}

TEST_F(PostalCodeWindowTest, StreetBoxesAreUpperCasedWhenLeftButTheCodeIsNot) {
    frmTelaCep& janela = Abre();
    Digita(janela.txtFields[1], "jardim são josé");
    // Moving focus away, without saving, upper-cases the district, accented letters included. The
    // code box gets no such change.
    janela.UserFocus(janela.TxtCep);
    EXPECT_EQ(janela.txtFields[1].Text(), "JARDIM SÃO JOSÉ");
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(Linhas().front(), "AVENIDA BRASIL|JARDIM SÃO JOSÉ|CAMPINAS|SP|13.010-000");
}

TEST_F(PostalCodeWindowTest, TheFindGoesToTheFirstStreetBeginningWithTheText) {
    frmTelaCep& janela = Abre();
    // The find text is trimmed and compared without regard to case. A text that no street begins
    // with keeps the current row, and the empty text returns to the first row.
    janela.TxtLocalizar.SetText(" rua d'á");
    EXPECT_EQ(janela.txtFields[0].Text(), "RUA D'ÁVILA");
    janela.TxtLocalizar.SetText("travessa");
    EXPECT_EQ(janela.txtFields[0].Text(), "RUA D'ÁVILA");
    janela.TxtLocalizar.SetText("");
    EXPECT_EQ(janela.txtFields[0].Text(), "AVENIDA BRASIL");
}

TEST_F(PostalCodeWindowTest, ClosingWithoutChangesSaysNothingAndDeleteNamesTheStreet) {
    frmTelaCep& janela = Abre();
    // Answering No keeps the row. Closing then raises no box and leaves all three rows.
    dialogs.ExpectMessage("Excluir o registro de AVENIDA BRASIL?", ui::vbNo);
    janela.cmdDelete.UserClick();
    janela.cmdClose.UserClick();
    EXPECT_FALSE(janela.IsLoaded());
    EXPECT_EQ(Linhas().size(), 3U);
}

}  // namespace
