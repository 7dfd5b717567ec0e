/*
 * Checks the cash book window over LIVROCAIXA. It opens locked behind a numeric code and then
 * offers entry editing, double-click defaults, amount and date formats, the search and report
 * frames that resize the window, and switching to the old book. It also computes income for a day
 * or a month with an optional vet filter, counts credits by referente, name, vet and city over a
 * period, and finds the entries of a day. The fixture sets the clinic data the window reads before
 * any window opens. Each expected dialog must be queued before the click that shows it.
 */
#include "finance/cash_book.h"
#include "finance_fixture.h"

#include "platform/db/engine_errors.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/currency.h"

#include <filesystem>

namespace {

using finance::frmTelaLivr;

class CashBookTest : public FinanceTest {
protected:
    // The window reads vet names, city, registration number and the accounting code from this
    // clinic data. "123" is the code AbreDesbloqueada types.
    CashBookTest() {
        std::filesystem::copy(QUORVAL_RESOURCES_DIR "/BMP", root.ProgramFolder() / "BMP");
        common::RegistroClinica& dados = common::Modulo().DadosClinica;
        dados.NomeVeterinario1 = "Dra. Ana Souza";
        dados.NomeVeterinario2 = "Dr. Bruno Lima";
        dados.CidadeClinica = "Campinas";
        dados.CrmvVeterinario1 = "CRMV-SP 04321";
        dados.SenhaContabilidade = "123";
    }

    // One entry: day, name, vet, credit, debit and "haver"; a negative amount stands for none.
    static void Lancamento(const std::string& dia, const std::string& nome, const std::string& veterinario,
                           double credito, double debito = 0, double haver = 0,
                           const std::string& referente = "CONSULTA", const std::string& cidade = "CAMPINAS",
                           const std::string& livro = "LIVROCAIXA") {
        // A negative amount becomes Null so the column is left empty. Any other amount is stored
        // as a currency value.
        const auto valor = [](double quantia) -> vb::Variant {
            if (quantia < 0) return vb::Null{};
            return vb::CurrencyFromDouble(quantia);
        };
        // The livro parameter lets the same helper fill the old book table.
        Insere("INSERT INTO " + livro +
                   " (ULTALT, NOMECOMPLETO, CIDADE, OBSDIVIDA, VETERINARIO, CREDITO, DEB1, VALORATUAL)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {Data(dia), nome, cidade, referente, veterinario, valor(credito), valor(debito), valor(haver)});
    }

    frmTelaLivr& Abre() {
        frmTelaLivr& janela = ui::App().Window<frmTelaLivr>();
        janela.Show();
        return janela;
    }

    // Typing the code and pressing Enter is the unlock path. The check fails the test at once if
    // that path stops unlocking.
    frmTelaLivr& AbreDesbloqueada() {
        frmTelaLivr& janela = Abre();
        Digita(janela.Text2, "123");
        janela.PressKey(ui::vbKeyReturn);
        EXPECT_TRUE(janela.Desbloqueada());
        return janela;
    }

    // Moves the window to the entry of a name.
    static void VaiPara(frmTelaLivr& janela, const std::string& nome) {
        // Moving the bound recordset moves the window's bound boxes with it. The assert stops the
        // test rather than checking the wrong entry.
        janela.Data1.Recordset().FindFirst("NOMECOMPLETO = ?", {nome});
        ASSERT_FALSE(janela.Data1.Recordset().NoMatch()) << nome;
    }

    // Income results appear as an OK-only message whose title names the period.
    void EsperaRendimento(const std::string& texto, const std::string& titulo) {
        dialogs.ExpectMessage(texto).WithTitle(titulo).WithStyle(ui::vbOKOnly);
    }
};

TEST_F(CashBookTest, OpensLockedOnTheLastEntryWithTheVetListAndToolbarReady) {
    Lancamento("10/03/2007", "JOSE", "DRA. ANA SOUZA", 50);
    frmTelaLivr& janela = Abre();
    EXPECT_EQ(janela.Caption(), "Livro Caixa");
    EXPECT_EQ(janela.HelpContextID(), 5);
    EXPECT_TRUE(janela.FrameSenha.Visible());
    EXPECT_FALSE(janela.FramePrincipal.Visible());
    EXPECT_FALSE(janela.Toolbar1.Visible());
    EXPECT_FALSE(janela.FrameLocalizar.Visible());
    EXPECT_FALSE(janela.FramePesquisa.Visible());
    // The table's existing row plus JOSE makes two rows, and the window opens on the last one.
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 2");
    EXPECT_EQ(janela.Left(), (ui::Screen().Width() - janela.Width()) / 2);

    ASSERT_EQ(janela.Combo1.ListCount(), 3);
    // Each vet name is upper-cased and padded to 25 characters. The all-blank third entry removes
    // the vet filter, as the income tests show.
    EXPECT_EQ(janela.Combo1.List(0), "DRA. ANA SOUZA           ");
    EXPECT_EQ(janela.Combo1.List(1), "DR. BRUNO LIMA           ");
    EXPECT_EQ(janela.Combo1.List(2), std::string(25, ' '));

    // Separator, seven buttons and the placeholder.
    ASSERT_EQ(janela.Toolbar1.Count(), 9);
    EXPECT_EQ(janela.Toolbar1.Buttons(2).Key(), "adicionar");
    EXPECT_EQ(janela.Toolbar1.Buttons(2).ToolTipText(), "Adicionar novo registro");
    EXPECT_EQ(janela.Toolbar1.Buttons(6).Key(), "relatórios");
    // The last toolbar button holds the vet combo.
    EXPECT_EQ(janela.Toolbar1.Buttons(9).Key(), "combo1");
    EXPECT_EQ(janela.ImageList1.Count(), 7);
}

TEST_F(CashBookTest, TheLockOffersNothingUntilTheCodeIsRight) {
    frmTelaLivr& janela = Abre();
    // While the window is locked, every menu but Sair is disabled, and so is the data control.
    for (ui::Menu* item : {&janela.MenuAdicionar, &janela.MenuSalvar, &janela.MenuExcluir, &janela.MenuAtualizar,
                           &janela.MenuLocalizar, &janela.MenuPesquisas, &janela.MenuAcessar})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    EXPECT_FALSE(janela.Data1.Enabled());
    EXPECT_TRUE(janela.MenuSair.Enabled());

    janela.UserFocus(janela.Text2);
    janela.TypeText("1a2-3 ");
    // Only digits are kept in the code box.
    EXPECT_EQ(janela.Text2.Text(), "123");
    Digita(janela.Text2, "124");
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_FALSE(janela.Desbloqueada());
    // A wrong code keeps the lock and leaves the typed code in the box.
    EXPECT_EQ(janela.Text2.Text(), "124");
    // An empty entry never unlocks, even where no code could be formed.
    Digita(janela.Text2, "");
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_FALSE(janela.Desbloqueada());

    // Leading zeros: the comparison is numeric.
    Digita(janela.Text2, "00123");
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_TRUE(janela.Desbloqueada());
    // Unlocking swaps the code frame for the main frame and shows the toolbar.
    EXPECT_FALSE(janela.FrameSenha.Visible());
    EXPECT_TRUE(janela.FramePrincipal.Visible());
    EXPECT_TRUE(janela.Toolbar1.Visible());
    EXPECT_TRUE(janela.MenuAdicionar.Enabled());
    EXPECT_TRUE(janela.Data1.Enabled());
}

TEST_F(CashBookTest, WithoutAUserCodeTheRegistrationNumberUnlocksWhateverItsSize) {
    common::RegistroClinica& dados = common::Modulo().DadosClinica;
    // With "000" as the code, the digits of the first registration number unlock instead. "CRMV-SP
    // 04321" gives 4321, because the comparison is numeric, and "SP 54321" gives 54321, so "123"
    // fails in both cases.
    dados.SenhaContabilidade = "000";
    for (const auto& [crmv, codigo] : {std::pair{"CRMV-SP 04321", "4321"}, {"SP 54321", "54321"}}) {
        dados.CrmvVeterinario1 = crmv;
        frmTelaLivr& janela = Abre();
        Digita(janela.Text2, "123");
        janela.PressKey(ui::vbKeyReturn);
        EXPECT_FALSE(janela.Desbloqueada()) << crmv;
        Digita(janela.Text2, codigo);
        janela.PressKey(ui::vbKeyReturn);
        EXPECT_TRUE(janela.Desbloqueada()) << crmv;
        // Unloading and releasing the window lets the next pass build a fresh one that reads the
        // changed registration number.
        janela.Unload();
        ui::App().ReleaseClosedWindows();
    }
}

TEST_F(CashBookTest, EscInTheLockClosesTheWindow) {
    frmTelaLivr& janela = Abre();
    janela.UserFocus(janela.Text2);
    janela.PressKey(ui::vbKeyEscape);
    EXPECT_FALSE(janela.IsLoaded());
}

TEST_F(CashBookTest, ANewEntryLeftEmptyIsStoredWithTheDefaults) {
    frmTelaLivr& janela = AbreDesbloqueada();
    janela.MenuAdicionar.Choose();
    // A new entry shows number 0 until it is stored.
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 0");
    EXPECT_EQ(janela.txtNome.Text(), "");
    janela.MenuSalvar.Choose();
    // An empty name is stored as "NAO IDENTIFICADO", with the current day as its date and a zero
    // credit.
    EXPECT_EQ(Coluna("LIVROCAIXA", "NOMECOMPLETO").back(), "NAO IDENTIFICADO");
    EXPECT_EQ(Coluna("LIVROCAIXA", "ULTALT").back(), "14/03/2007");
    EXPECT_EQ(Coluna("LIVROCAIXA", "CREDITO").back(), "0");
    EXPECT_EQ(Coluna("LIVROCAIXA", "CIDADE").back(), "");
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 2");
    EXPECT_EQ(janela.txtCreditoReal.Text(), "0");
}

TEST_F(CashBookTest, BoxesTakeTheirKeysDefaultsAndFormats) {
    frmTelaLivr& janela = AbreDesbloqueada();
    janela.MenuAdicionar.Choose();

    Digita(janela.txtCreditoReal, "12a34,5");
    // Letters are dropped from the amount, while digits and the decimal comma stay.
    EXPECT_EQ(janela.txtCreditoReal.Text(), "1234,5");
    janela.UserFocus(janela.txtDebitoReal);
    // Leaving the box formats the amount with a thousands dot and two decimals. Coming back does
    // not undo the format.
    EXPECT_EQ(janela.txtCreditoReal.Text(), "1.234,50");
    janela.UserFocus(janela.txtCreditoReal);
    EXPECT_EQ(janela.txtCreditoReal.Text(), "1.234,50");

    for (ui::TextBox* caixa : {&janela.txtNome, &janela.Text1, &janela.txtReferente, &janela.TxtVeterinario})
        caixa->UserDblClick();
    EXPECT_EQ(janela.txtNome.Text(), "NAO IDENTIFICADO");
    EXPECT_EQ(janela.Text1.Text(), "CAMPINAS");
    EXPECT_EQ(janela.txtReferente.Text(), "VENDA PET SHOP");
    EXPECT_EQ(janela.TxtVeterinario.Text(), "DRA. ANA SOUZA");
    Digita(janela.txtNome, "MARIA");
    janela.txtNome.UserDblClick();
    // A box that already holds text is not overwritten.
    EXPECT_EQ(janela.txtNome.Text(), "MARIA");

    Digita(janela.txtData, "3a1/02/07");
    // Letters are dropped and slashes kept. The impossible day is accepted as typed until focus
    // leaves.
    EXPECT_EQ(janela.txtData.Text(), "31/02/07");
    dialogs.ExpectMessage("A data não é valida");
    janela.UserFocus(janela.txtNome);
    // On leaving, the invalid date is reported and the box is cleared.
    EXPECT_EQ(janela.txtData.Text(), "");
    janela.txtData.UserDblClick();
    // Double click fills the current day with a four-digit year.
    EXPECT_EQ(janela.txtData.Text(), "14/03/2007");

    // The toolbar's "salvar" stores like the menu.
    janela.Toolbar1.UserClickButton(7);
    EXPECT_EQ(Coluna("LIVROCAIXA", "NOMECOMPLETO").back(), "MARIA");
    // The formatted "1.234,50" is stored as the number 1234,5.
    EXPECT_EQ(Coluna("LIVROCAIXA", "CREDITO").back(), "1234,5");
}

TEST_F(CashBookTest, TheFramesMoveTheWindowAndTheOldBookSwitchesBack) {
    frmTelaLivr& janela = AbreDesbloqueada();
    const int largura = janela.Width();
    janela.MenuLocalizar.Choose();
    EXPECT_TRUE(janela.FrameLocalizar.Visible());
    // The search frame pushes the main frame down to 600 and adds 600 to the height: 4740 becomes
    // 5340.
    EXPECT_EQ(janela.FramePrincipal.Top(), 600);
    EXPECT_EQ(janela.Height(), 5340);
    janela.MenuLocalizar.Choose();
    EXPECT_FALSE(janela.FrameLocalizar.Visible());
    EXPECT_EQ(janela.Height(), 4740);

    janela.Toolbar1.UserClickButton(6);
    EXPECT_TRUE(janela.FramePesquisa.Visible());
    // The report frame doubles the width and sits 120 past the old right edge. The window is
    // centred again.
    EXPECT_EQ(janela.Width(), largura * 2);
    EXPECT_EQ(janela.FramePesquisa.Left(), largura + 120);
    EXPECT_EQ(janela.Left(), (ui::Screen().Width() - janela.Width()) / 2);
    janela.MenuPesquisas.Choose();
    EXPECT_EQ(janela.Width(), largura);

    Lancamento("05/01/2005", "ANTIGO", "DR. BRUNO LIMA", 10, 0, 0, "X", "X", "LIVROCAIXAVELHO");
    janela.MenuAcessar.Choose();
    // Switching to the old book changes the record source, the menu caption and the window
    // caption. Choosing the menu again restores all three.
    EXPECT_EQ(janela.Data1.RecordSource(), "LivroCaixaVelho");
    EXPECT_EQ(janela.MenuAcessar.Caption(), "A&tual");
    EXPECT_EQ(janela.Caption(), "Livro Caixa Velho");
    EXPECT_EQ(janela.txtNome.Text(), "ANTIGO");
    janela.MenuAcessar.Choose();
    EXPECT_EQ(janela.Data1.RecordSource(), "LivroCaixa");
    EXPECT_EQ(janela.MenuAcessar.Caption(), "&Velho");
    EXPECT_EQ(janela.Caption(), "Livro Caixa");
}

TEST_F(CashBookTest, ClosingStoresTheEntryAndARepaintShowsTheLastEntry) {
    Lancamento("10/03/2007", "JOSE", "DRA. ANA SOUZA", 50);
    frmTelaLivr& janela = AbreDesbloqueada();
    janela.Data1.UserMove(ui::vbDataActionMoveFirst);
    EXPECT_EQ(janela.txtNome.Text(), "JOSE");
    janela.Exposed();
    // The repaint returns to the last entry, so the caption shows record 2 although JOSE was on
    // screen.
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 2");

    janela.MenuAdicionar.Choose();
    Digita(janela.txtNome, "PEDRO");
    janela.MenuSair.Choose();
    EXPECT_FALSE(janela.IsLoaded());
    // Closing stores the new entry, and its empty debit is stored as 0.
    EXPECT_EQ(Coluna("LIVROCAIXA", "NOMECOMPLETO").back(), "PEDRO");
    EXPECT_EQ(Coluna("LIVROCAIXA", "DEB1").back(), "0");
}

TEST_F(CashBookTest, ClosingWithARefusedEntryKeepsTheWindowOpen) {
    frmTelaLivr& janela = AbreDesbloqueada();
    janela.MenuAdicionar.Choose();
    // The 51-character name does not fit the column, so storing it fails.
    janela.txtNome.SetText(std::string(51, 'N'));
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(db::err::FieldTooSmall))
        .WithTitle("Rotina Form_Unload")
        .WithStyle(ui::vbCritical);
    janela.MenuSair.Choose();
    // The close reports the database error and keeps the window loaded, so nothing is lost.
    EXPECT_TRUE(janela.IsLoaded());

    Digita(janela.txtNome, "PEDRO");
    janela.MenuSair.Choose();
    EXPECT_FALSE(janela.IsLoaded());
    EXPECT_EQ(Coluna("LIVROCAIXA", "NOMECOMPLETO").back(), "PEDRO");
}

TEST_F(CashBookTest, DeletingAsksAndKeepsTheLastEntry) {
    Lancamento("10/03/2007", "D'ÁVILA", "DRA. ANA SOUZA", 50);
    frmTelaLivr& janela = AbreDesbloqueada();
    // The confirmation shows the name, apostrophe included, as stored.
    dialogs.ExpectMessage("Excluir o registro de D'ÁVILA?", ui::vbYes);
    dialogs.ExpectMessage("Excluido Registro");
    janela.Data1.UserMove(ui::vbDataActionMoveFirst);
    janela.Toolbar1.UserClickButton(3);
    // Only the table's base row remains after the delete.
    EXPECT_EQ(Coluna("LIVROCAIXA", "NOMECOMPLETO").size(), 1U);
}

TEST_F(CashBookTest, IncomeOfTheDayCountsTheWholeDayWithTheVetFilter) {
    Lancamento("09/03/2007", "ONTEM", "DRA. ANA SOUZA", 999);
    Lancamento("10/03/2007", "PRIMEIRO", "DRA. ANA SOUZA", 100, 30, 5);
    Lancamento("10/03/2007", "SEGUNDO", "DR. BRUNO LIMA", 200.5, -1, -1);
    Lancamento("10/03/2007", "TERCEIRO", "Dra. Ana Souza", 50, 400, 0);
    Lancamento("11/03/2007", "AMANHA", "DRA. ANA SOUZA", 777);
    frmTelaLivr& janela = AbreDesbloqueada();
    janela.MenuPesquisas.Choose();
    VaiPara(janela, "TERCEIRO");

    // The shown entry's day gives credits of 100 + 200,5 + 50 = 350,50 and debits of 30 + 400 =
    // 430, with SEGUNDO's Nulls counting nothing. Haver is 5. The net is credit minus debit,
    // 350,50 - 430 = -79,50, so haver is not subtracted. The entries of the day before and the day
    // after are left out.
    EsperaRendimento("Crédito: R$ 350,50  Débito: R$ 430,00  Haver: R$ 5,00  Líquido: R$ -79,50",
                     "Rendimento - 10/03/2007");
    janela.ComandoDia.UserClick();

    janela.Combo1.SetListIndex(0);
    // The vet filter keeps PRIMEIRO and TERCEIRO, whose mixed-case vet still matches, for credits
    // of 150. The net is 150 - 430 = -280, and the title keeps the padded name.
    EsperaRendimento("Crédito: R$ 150,00  Débito: R$ 430,00  Haver: R$ 5,00  Líquido: R$ -280,00",
                     "Rendimento de DRA. ANA SOUZA            - 10/03/2007");
    VaiPara(janela, "TERCEIRO");
    janela.ComandoDia.UserClick();

    // Blanks alone count every entry with a vet, under the plain title.
    janela.Combo1.SetText("   ");
    EsperaRendimento("Crédito: R$ 350,50  Débito: R$ 430,00  Haver: R$ 5,00  Líquido: R$ -79,50",
                     "Rendimento - 10/03/2007");
    VaiPara(janela, "PRIMEIRO");
    janela.ComandoDia.UserClick();

    janela.MenuAdicionar.Choose();
    // A new entry has no date, so day income refuses to run.
    dialogs.ExpectMessage("A data da consulta não é válida");
    janela.ComandoDia.UserClick();
}

TEST_F(CashBookTest, IncomeOfTheMonthTakesTheMonthOfTheDateBox) {
    Lancamento("28/02/2006", "FEV", "DRA. ANA SOUZA", 1);
    Lancamento("01/03/2006", "MARCO1", "DRA. ANA SOUZA", 1000, 250.25);
    Lancamento("31/03/2006", "MARCO2", "DR. BRUNO LIMA", 234.5, -1);
    Lancamento("01/04/2006", "ABRIL", "DRA. ANA SOUZA", 5);
    Lancamento("02/03/2007", "MARCO07", "DRA. ANA SOUZA", 7);
    frmTelaLivr& janela = AbreDesbloqueada();
    VaiPara(janela, "ABRIL");
    // The box, not the stored date, names the month.
    Digita(janela.txtData, "15/03/2006");
    // March 2006 gives credits of 1000 + 234,5 = 1234,50 and debits of 250,25, for a net of
    // 984,25. The month message has no Haver part, and March of another year is left out.
    EsperaRendimento("Crédito: R$ 1.234,50  Débito: R$ 250,25  Líquido: R$ 984,25", "Rendimento: 3/2006");
    janela.ComandoMes.UserClick();

    janela.Combo1.SetListIndex(1);
    Digita(janela.txtData, "15/03/2006");
    // Only MARCO2 remains, and its Null debit is shown as 0,00.
    EsperaRendimento("Crédito: R$ 234,50  Débito: R$ 0,00  Líquido: R$ 234,50",
                     "Rendimento de DR. BRUNO LIMA            - 3/2006");
    janela.ComandoMes.UserClick();

    janela.Combo1.SetText("");
    Digita(janela.txtData, "15/05/2006");
    // A month without entries gives zeros. An empty vet box gives the plain title.
    EsperaRendimento("Crédito: R$ 0,00  Débito: R$ 0,00  Líquido: R$ 0,00", "Rendimento: 5/2006");
    janela.ComandoMes.UserClick();
}

TEST_F(CashBookTest, ClosingLetsGoOfTheDatabaseAfterTheIncomeCommands) {
    Lancamento("10/03/2007", "PRIMEIRO", "DRA. ANA SOUZA", 100);
    frmTelaLivr& janela = AbreDesbloqueada();
    janela.MenuPesquisas.Choose();
    VaiPara(janela, "PRIMEIRO");
    EsperaRendimento("Crédito: R$ 100,00  Débito: R$ 0,00  Haver: R$ 0,00  Líquido: R$ 100,00",
                     "Rendimento - 10/03/2007");
    janela.ComandoDia.UserClick();
    VaiPara(janela, "PRIMEIRO");
    EsperaRendimento("Crédito: R$ 100,00  Débito: R$ 0,00  Líquido: R$ 100,00", "Rendimento: 3/2007");
    janela.ComandoMes.UserClick();
    janela.Unload();
    // The exclusive open succeeds only if the window let go of the file after running both income
    // commands.
    EXPECT_NO_THROW(db::Database::Open(kBanco, {.exclusive = true})) << "compacting and repair need the file alone";
}

TEST_F(CashBookTest, OccurrencesCountCreditsOfThePeriodByReferenteNameVetAndCity) {
    Lancamento("01/02/2007", "ANTES", "DRA. ANA SOUZA", 1000, 0, 0, "CONSULTA");
    Lancamento("05/02/2007", "MARIA SILVA", "DRA. ANA SOUZA", 100, 0, 0, "CONSULTA");
    Lancamento("06/02/2007", "MARIA SOUZA", "DR. BRUNO LIMA", 50.5, 0, 0, "RETORNO CONSULTA", "SUMARE");
    Lancamento("06/02/2007", "MARIA SEM CREDITO", "DRA. ANA SOUZA", -1, 0, 0, "CONSULTA");
    Lancamento("07/02/2007", "JOAO", "DRA. ANA SOUZA", 30, 0, 0, "VACINA");
    Lancamento("07/02/2007", "MARIA VAZIA", "DRA. ANA SOUZA", 30, 0, 0, "");
    Lancamento("20/02/2007", "MARIA DEPOIS", "DRA. ANA SOUZA", 1000, 0, 0, "CONSULTA");
    frmTelaLivr& janela = AbreDesbloqueada();
    // Queues the four inputs in the order the search asks for them. The period defaults run from a
    // year back to the current day.
    const auto pergunta = [this](const std::string& referente, const std::string& inicio, const std::string& fim,
                                 const std::string& nome) {
        dialogs.ExpectInput("Referente a: ", referente).WithTitle("Pesquisa - Vazio se não tiver interesse");
        dialogs.ExpectInput("Período de: ", inicio).WithTitle("Pesquisa").WithDefault("14/03/2006");
        dialogs.ExpectInput("Período até: ", fim).WithTitle("Pesquisa").WithDefault("14/03/2007");
        dialogs.ExpectInput("Nome do Cliente: ", nome);
    };

    // The start day has no entry: the search begins at the next day that has one.
    pergunta("consulta", "02/02/2007", "10/02/2007", "MARIA");
    // MARIA SILVA (100) and MARIA SOUZA (50,5, whose "RETORNO CONSULTA" contains the word) are
    // counted, giving 2 and 150,5. The entry without credit, the one with an empty referente,
    // JOAO's other referente, and the entries outside the period are all left out.
    dialogs.ExpectMessage(
        "Foram encontrados 2 referências  a CONSULTA do cliente MARIA no período de 02/02/2007 até "
        "10/02/2007 com crédito maior que zero, somando um total de R$ 150,5, atendidas pelo  "
        "provenientes da cidade de .");
    janela.BotaoPesquisa.UserClick();

    // Lower case names do not match; lower case cities do.
    janela.TxtPesqCidade.SetText("sum");
    pergunta("", "02/02/2007", "10/02/2007", "maria");
    // "sum" matches SUMARE, but no stored name starts with lower-case "maria", so the count is
    // zero.
    dialogs.ExpectMessage(
        "Foram encontrados 0 referências  a  do cliente maria no período de 02/02/2007 até "
        "10/02/2007 com crédito maior que zero, somando um total de R$ 0, atendidas pelo  "
        "provenientes da cidade de sum.");
    janela.BotaoPesquisa.UserClick();

    pergunta("", "02/02/2007", "10/02/2007", "");
    // With only the city filter set, MARIA SOUZA's 50,5 from SUMARE remains.
    dialogs.ExpectMessage(
        "Foram encontrados 1 referências  a  do cliente  no período de 02/02/2007 até "
        "10/02/2007 com crédito maior que zero, somando um total de R$ 50,5, atendidas pelo  "
        "provenientes da cidade de sum.");
    janela.BotaoPesquisa.UserClick();

    pergunta("", "01/01/2005", "10/02/2007", "");
    dialogs.ExpectMessage("Data inicial da pesquisa não localizada");
    janela.BotaoPesquisa.UserClick();

    // A period that is not a date ends the search without a word.
    pergunta("", "abc", "10/02/2007", "");
    janela.BotaoPesquisa.UserClick();
    // The pointer is back to default after the silent end.
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
}

TEST_F(CashBookTest, FindFirstAndNextEntryOfADay) {
    Lancamento("10/03/2007", "PRIMEIRO", "DRA. ANA SOUZA", 1);
    Lancamento("10/03/2007", "SEGUNDO", "DRA. ANA SOUZA", 2);
    frmTelaLivr& janela = AbreDesbloqueada();
    janela.MenuLocalizar.Choose();
    Digita(janela.TextDataLocalizar, "11/03/2007");
    // Down arrow moves the date box back one day and puts the cursor after its ten characters.
    janela.PressKey(ui::vbKeyDown);
    EXPECT_EQ(janela.TextDataLocalizar.Text(), "10/03/2007");
    EXPECT_EQ(janela.TextDataLocalizar.SelStart(), 10);
    janela.Command1.UserClick();
    // Command1 goes to the day's first entry and Command2 to the next. A further Command2 past the
    // last entry reports that nothing was found.
    EXPECT_EQ(janela.txtNome.Text(), "PRIMEIRO");
    janela.Command2.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "SEGUNDO");
    dialogs.ExpectMessage("Registro não localizado");
    janela.Command2.UserClick();

    Digita(janela.TextDataLocalizar, "31/02/2007");
    // An impossible date is searched with no dialog queued for it.
    janela.Command1.UserClick();
}

}  // namespace
