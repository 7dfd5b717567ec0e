/*
 * Tests the postal-code help of the record window. It covers splitting a street into type and name
 * when registering it, filling the address from an eight-digit code, the list shown when a code or
 * street has several rows, keys inside that list, the offer to search the Internet, the menu
 * searches by street or by code, and the city shortcut. PostalHelpTest seeds five CEP rows, all in
 * Campinas and all with state MG, while the clinic's state is SP, so a filled-in state shows where
 * it came from.
 */
#include "clientrecord/record/record_rules.h"
#include "common/module_state.h"
#include "record_fixture.h"

namespace {

using clientrecord::frmTelaClieData1;

TEST(PostalRulesTest, RegisteringSplitsTheStreet) {
    // The leading word is cut to its first two letters as the type, and the number after the comma
    // is dropped.
    const clientrecord::RuaSeparada acacias = clientrecord::SeparaRua("RUA DAS ACACIAS, 40");
    EXPECT_EQ(acacias.tipo, "RU");
    EXPECT_EQ(acacias.nome, "DAS ACACIAS");
    const clientrecord::RuaSeparada carmo = clientrecord::SeparaRua("LG. DO CARMO");
    // "LG." is not split off: the type stays empty and the whole text is the name.
    EXPECT_EQ(carmo.tipo, "");
    EXPECT_EQ(carmo.nome, "LG. DO CARMO");
}

class PostalHelpTest : public RecordTest {
protected:
    PostalHelpTest() {
        // The clinic's state, which looked-up addresses take instead of the row's MG.
        common::Modulo().DadosClinica.EstadoClinica = "SP";
        db::Database database = db::Database::Open(Database());
        struct Row {
            const char* street;
            const char* district;
            const char* city;
            const char* code;
            const char* type;
        };
        // The last three rows share 13.025-000 so that the list opens. The first row has Ç in its
        // type and its city in mixed case.
        for (const Row& row : {Row{"DA MATRIZ", "CENTRO", "Campinas", "13.010-000", "PÇ"},
                               {"FLORES VERDES", "CAMBUI", "CAMPINAS", "13.020-000", "R"},
                               {"SANTA CRUZ", "CAMBUI", "CAMPINAS", "13.025-000", "ES"},
                               {"SANTOS", "TAQUARAL", "CAMPINAS", "13.025-000", "AV"},
                               {"SANT'ANA", "GUANABARA", "CAMPINAS", "13.025-000", "R"}})
            database.Execute(
                "INSERT INTO CEP (ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, TIPO) VALUES (?, ?, ?, 'MG', ?, ?)",
                {row.street, row.district, row.city, row.code, row.type});
    }

    // Reads a combo box's items in list order.
    static std::vector<std::string> Lines(const ui::ComboBox& box) {
        std::vector<std::string> lines;
        for (int index = 0; index < box.ListCount(); ++index) lines.push_back(box.List(index));
        return lines;
    }
};

TEST_F(PostalHelpTest, EightDigitsOfAKnownCodeFillTheAddress) {
    frmTelaClieData1& window = Open();
    window.UserFocus(window.TxtCEP);
    // The letter is dropped. At eight digits the code is masked as 13.010-000 and the caret is
    // placed at its end, position 10.
    window.TypeText("1301a0000");
    EXPECT_EQ(window.TxtCEP.Text(), "13.010-000");
    EXPECT_EQ(window.TxtCEP.SelStart(), 10);
    // A single match fills the fields directly: type PÇ shows as "PC.", the city is uppercased,
    // and the state comes from the clinic rather than the row's MG.
    EXPECT_EQ(window.txtEndereco.Text(), "PC. DA MATRIZ");
    EXPECT_EQ(window.TxtBairro.Text(), "CENTRO");
    EXPECT_EQ(window.TxtCidade.Text(), "CAMPINAS");
    EXPECT_EQ(window.TxtEstado.Text(), "SP");
    EXPECT_FALSE(window.ComboCep.Visible());
    window.MenuSalvar.Choose();
    EXPECT_EQ(vb::CStr(Stored("CLIENTES", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "CEP")), "13.010-000");
    EXPECT_EQ(vb::CStr(Stored("CLIENTES", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "ENDERECO")), "PC. DA MATRIZ");
}

TEST_F(PostalHelpTest, ACodeLookUpThatCannotReadTheCodesShowsTheBoxAndNothingElse) {
    frmTelaClieData1& window = Open();
    // The CEP table is dropped after the window is open, so only the lookup fails.
    db::Database::Open(Database()).Execute("DROP TABLE CEP");
    window.UserFocus(window.TxtCEP);
    dialogs
        .ExpectMessage(
            "Aviso: O mecanismo de banco de dados não pôde encontrar a tabela ou consulta de entrada 'CEP'. "
            "Certifique-se de que ela existe e que seu nome está digitado corretamente.")
        .WithTitle("Rotina PesqCepRua");
    // The database error is shown under the lookup routine's title, no field is filled and no list
    // opens.
    window.TypeText("13010000");
    EXPECT_EQ(window.txtEndereco.Text(), "");
    EXPECT_FALSE(window.ComboCep.Visible());
}

TEST_F(PostalHelpTest, ACodeSharedByThreeStreetsOpensTheList) {
    frmTelaClieData1& window = Open();
    // A city set beforehand is kept when a street is chosen from the list.
    window.TxtCidade.SetText("SUMARÉ");
    window.UserFocus(window.TxtCEP);
    window.TypeText("13025000");
    ASSERT_TRUE(window.ComboCep.Visible());
    EXPECT_TRUE(window.LabelCEP.Visible());
    EXPECT_TRUE(window.ComboCep.HasFocus());
    // Rows are sorted by street. Each line holds, in columns split by "|", the type and street
    // padded, the district, the city cut to five letters, and the code. R, ES and AV read as RUA,
    // EST and AV.
    EXPECT_EQ(
        Lines(window.ComboCep),
        (std::vector<std::string>{"RUA SANT'ANA                        | GUANABARA            | CAMPI | 13.025-000",
                                  "EST SANTA CRUZ                      | CAMBUI               | CAMPI | 13.025-000",
                                  "AV. SANTOS                          | TAQUARAL             | CAMPI | 13.025-000"}));

    // Any other key sends the focus to the code box and leaves the list open.
    window.TypeText("x");
    EXPECT_TRUE(window.TxtCEP.HasFocus());
    EXPECT_TRUE(window.ComboCep.Visible());

    window.UserFocus(window.ComboCep);
    window.ComboCep.SetListIndex(2);
    // Return on the third line copies its padded street column, its district and its code into the
    // fields. It then hides the list and its label and gives the focus back to the code box.
    window.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(window.txtEndereco.Text(), "AV. SANTOS                         ");
    EXPECT_EQ(window.TxtBairro.Text(), "TAQUARAL");
    EXPECT_EQ(window.TxtCEP.Text(), "13.025-000");
    EXPECT_EQ(window.TxtCidade.Text(), "SUMARÉ");
    EXPECT_FALSE(window.ComboCep.Visible());
    EXPECT_FALSE(window.LabelCEP.Visible());
    EXPECT_TRUE(window.TxtCEP.HasFocus());
}

// The counter lists the same row with the blanks kept (customer_tab_test).
TEST_F(PostalHelpTest, TheListShowsTheStoredStreetTrimmed) {
    db::Database::Open(Database())
        .Execute("INSERT INTO CEP (ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, TIPO) VALUES (?, ?, ?, ?, ?, ?)",
                 {"  DAS PALMEIRAS", "CENTRO", "CAMPINAS", "SP", "13.030-000", "R"});
    frmTelaClieData1& window = Open();
    window.txtEndereco.SetText("RUA DAS PALMEIRAS, 5");
    window.UserFocus(window.TxtCEP);
    window.TypeText("13030000");
    // Return in the code box lists the code's rows even when an address is already typed.
    window.PressKey(ui::vbKeyReturn);
    ASSERT_EQ(window.ComboCep.ListCount(), 1);
    EXPECT_EQ(window.ComboCep.List(0).substr(0, 22), "RUA DAS PALMEIRAS     ");
}

TEST_F(PostalHelpTest, AStreetTypedKeepsItselfAndEscOffersTheInternet) {
    Touch("C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE");
    frmTelaClieData1& window = Open();
    window.txtEndereco.SetText("RUA DO OUTRO LADO, 10");
    window.UserFocus(window.TxtCEP);
    window.TypeText("13010000");
    // With an address already typed, the code fills nothing and opens no list.
    EXPECT_FALSE(window.ComboCep.Visible());
    window.PressKey(ui::vbKeyReturn);
    ASSERT_EQ(window.ComboCep.ListCount(), 1);
    window.ComboCep.SetListIndex(0);
    window.UserFocus(window.ComboCep);
    window.PressKey(ui::vbKeyReturn);
    // Choosing the row keeps the typed street and takes only the district.
    EXPECT_EQ(window.txtEndereco.Text(), "RUA DO OUTRO LADO, 10");
    EXPECT_EQ(window.TxtBairro.Text(), "CENTRO");

    window.PressKey(ui::vbKeyReturn);
    ASSERT_TRUE(window.ComboCep.Visible());
    window.UserFocus(window.ComboCep);
    dialogs.ExpectMessage("Pesquisar na Internet? ", ui::vbYes)
        .WithTitle("Endereço não localizado.")
        .WithStyle(ui::vbYesNo);
    // Esc in the list closes it and, when the answer is Yes, starts the browser once with a single
    // postal-service address.
    window.PressKey(ui::vbKeyEscape);
    EXPECT_FALSE(window.ComboCep.Visible());
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].program, "C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE");
    ASSERT_EQ(launcher.Started()[0].arguments.size(), 1U);
    EXPECT_TRUE(launcher.Started()[0].arguments[0].ends_with("/servicos/cep/cep_default.cfm"));
}

TEST_F(PostalHelpTest, FindByStreetAndUnknownCodes) {
    frmTelaClieData1& window = Open();
    window.txtEndereco.SetText("RUA FLORES VERDES");
    const std::string prompt =
        "Dica: Use a função inversa. Deixe o campo endereço vazio e preencha o campo CEP. Os campos relacionados "
        "serão preechidos automaticamente.\r\n\r\nDigite o endereço a ser pesquisado:";
    // The default is FLORES, the word after the type in the current address, and the typed answer
    // is matched in uppercase.
    dialogs.ExpectInput(prompt, "flores").WithTitle("CEP").WithDefault("FLORES");
    window.MenuCEPporRua.Choose();
    ASSERT_EQ(window.ComboCep.ListCount(), 1);
    EXPECT_EQ(window.ComboCep.List(0).substr(0, 20), "RUA FLORES VERDES   ");

    // A quote in the street is only text to match; Cancel changes nothing.
    dialogs.ExpectInput(prompt, "sant'").WithDefault("FLORES");
    // The default is still FLORES, because the first search did not change the address.
    window.MenuCEPporRua.Choose();
    ASSERT_EQ(window.ComboCep.ListCount(), 1);
    EXPECT_EQ(window.ComboCep.List(0).substr(0, 12), "RUA SANT'ANA");
    dialogs.ExpectInput(prompt, std::nullopt);
    window.MenuCEPporRua.Choose();
    EXPECT_EQ(window.txtEndereco.Text(), "RUA FLORES VERDES");

    window.txtEndereco.SetText("");
    dialogs.ExpectMessage("Pesquisar na Internet? ", ui::vbNo);
    window.UserFocus(window.TxtCEP);
    // With an empty address, an unknown code leads to the Internet question, and No starts
    // nothing.
    window.TypeText("99999999");
    EXPECT_TRUE(launcher.Started().empty());

    // Cancel of the code question keeps the code; an answer of ten characters looks it up.
    dialogs.ExpectInput("Digite o CEP no formato 00.000-000", std::nullopt)
        .WithTitle("Pesquisa de endereço baseada no CEP")
        .WithDefault("99.999-999");
    // The default offered is the code already in the box, and Cancel leaves that code as it was.
    window.MenuEnderecoPorCEP.Choose();
    EXPECT_EQ(window.TxtCEP.Text(), "99.999-999");
    // An answer that is ten characters once trimmed is looked up and fills in the street and
    // district.
    dialogs.ExpectInput("Digite o CEP no formato 00.000-000", " 13.020-000 ");
    window.MenuEnderecoPorCEP.Choose();
    EXPECT_EQ(window.txtEndereco.Text(), "RUA FLORES VERDES");
    EXPECT_EQ(window.TxtBairro.Text(), "CAMBUI");
}

TEST_F(PostalHelpTest, RegisteringTheAddress) {
    frmTelaClieData1& window = Open();
    window.txtEndereco.SetText("RUA DAS ACACIAS, 40");
    window.TxtBairro.SetText("JARDIM");
    window.TxtCidade.SetText("CAMPINAS");
    window.TxtEstado.SetText("SP");
    window.TxtCEP.SetText("13.090-000");
    dialogs.ExpectMessage("Adicionado DAS ACACIAS").WithTitle("Cadastro de CEP").WithStyle(ui::vbOKOnly);
    // Registering stores the split type and name together with the district, and the message names
    // only the street part.
    window.MenuCepCadastra.Choose();
    EXPECT_EQ(vb::CStr(Stored("CEP", "CEP = ?", {"13.090-000"}, "TIPO")), "RU");
    EXPECT_EQ(vb::CStr(Stored("CEP", "CEP = ?", {"13.090-000"}, "ENDERECO")), "DAS ACACIAS");
    EXPECT_EQ(vb::CStr(Stored("CEP", "CEP = ?", {"13.090-000"}, "BAIRRO")), "JARDIM");

    window.txtEndereco.SetText("LG. DO CARMO");
    dialogs.ExpectMessage("Adicionado LG. DO CARMO");
    window.MenuCepCadastra.Choose();
    // Without a recognised type, the whole address is stored as the street with an empty type.
    EXPECT_EQ(vb::CStr(Stored("CEP", "ENDERECO = ?", {"LG. DO CARMO"}, "TIPO")), "");

    // A type word alone leaves no street: refused, nothing added.
    const long rows = Count("CEP");
    window.txtEndereco.SetText("RUA");
    dialogs.ExpectMessage("Aviso: O campo 'CEP.ENDERECO' não pode ser uma seqüência de caracteres de comprimento zero.")
        .WithTitle("Rotina MenuCepCadastra_Click");
    // "RUA" alone leaves an empty name, which the database refuses. The error is shown and the row
    // count stays the same.
    window.MenuCepCadastra.Choose();
    EXPECT_EQ(Count("CEP"), rows);
}

TEST_F(PostalHelpTest, TheCityShortcut) {
    frmTelaClieData1& window = Open();
    window.TxtCidade.SetText("SUMARÉ");
    window.TxtEstado.SetText("MG");
    // Double-click sets the clinic's city and state, replacing SUMARÉ and MG; doing it again
    // leaves them unchanged.
    window.TxtCidade.UserDblClick();
    EXPECT_EQ(window.TxtCidade.Text(), "CAMPINAS");
    EXPECT_EQ(window.TxtEstado.Text(), "SP");
    window.TxtCidade.UserDblClick();
    EXPECT_EQ(window.TxtCidade.Text(), "CAMPINAS");

    // With both local cities set, Return in the city box gives CidadeLocal and leaves the state
    // alone, while double-click gives PrimeiraCidadeLocal with the clinic's state.
    window.PrimeiraCidadeLocal = "CAMPINAS";
    window.CidadeLocal = "VALINHOS";
    window.TxtEstado.SetText("XX");
    window.UserFocus(window.TxtCidade);
    window.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(window.TxtCidade.Text(), "VALINHOS");
    EXPECT_EQ(window.TxtEstado.Text(), "XX");
    window.TxtCidade.UserDblClick();
    EXPECT_EQ(window.TxtCidade.Text(), "CAMPINAS");
    EXPECT_EQ(window.TxtEstado.Text(), "SP");
}

}  // namespace
