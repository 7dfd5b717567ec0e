/*
 * Tests the counter window's behaviour: opening on today's cash row, entering and removing sale
 * lines, cash and credit sales with their stock, debt and text updates, all-or-nothing storing,
 * two processes selling at once, the accounting tab's password and day search, the notes file,
 * unload validation and the toolbar. The fixture sets the accounting password to "123" and inserts
 * two products and one customer owing 10,5. Abre shows the window, Vende fills an item and a unit
 * count and clicks Adicionar, Estoque reads a product's stock from its own database connection,
 * and DiasDeHoje counts cash rows dated today.
 */
#include "petshop/counter_window.h"
#include "petshop_fixture.h"

#include "platform/fs/files.h"
#include "platform/fs/textfile.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"

#include <array>
#include <filesystem>
#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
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

    // Clicking Adicionar takes the item and units set just before as one sale line.
    static void Vende(ClientesPetShop& janela, const std::string& item, const std::string& unidades) {
        janela.ComboItem.SetText(item);
        janela.TextoUnidades.SetText(unidades);
        janela.Adicionar.UserClick();
    }

    // Opens its own connection, so it sees the stock stored in the database rather than anything
    // held by the window.
    static long Estoque(const std::string& item) {
        db::Database banco = db::Database::Open(kBanco);
        db::Recordset produtos = banco.OpenRecordset("PetShop");
        produtos.FindFirst("ITEM = ?", {item});
        return vb::CLng(produtos.Value("ESTOQUE"));
    }

    // Rows whose ULTALT does not parse as a date are skipped; the others count when they are zero
    // days from today.
    static long DiasDeHoje() {
        long dias = 0;
        for (const std::string& data : Coluna("CaixaPetShop", "ULTALT"))
            if (vb::ParseDate(data) && vb::DateDiff("d", *vb::ParseDate(data), vb::Today()) == 0) ++dias;
        return dias;
    }
};

// Only yesterday's row exists, so opening must add one row for today.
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
    // Unloading and releasing the window makes the next Abre build a new window, which must find
    // today's row and add none.
    janela.Unload();
    ui::App().ReleaseClosedWindows();

    // A second opening the same day adds no row.
    Abre();
    EXPECT_EQ(DiasDeHoje(), 1);
}

// The owner handed over by the other window becomes the buyer, and the hand-over is cleared so it
// is used once.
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
    // Typing the code "123" selects RAÇÃO and beeps twice; its price 10,00 and stock 20 are shown,
    // and 2 units give a line value of 20,00.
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
    // AREIA adds 3 × 2,50 = 7,50, so the subtotal reaches 27,50. The list row holds units, item,
    // unit price, line value, running subtotal and stock.
    Vende(janela, "AREIA", "3");
    EXPECT_EQ(janela.txtSubTotal.Text(), "27,50");
    ASSERT_EQ(janela.List1.ListCount(), 2);
    EXPECT_EQ(janela.List1.List(1), "3      AREIA                       2,50      7,50      27,50     5    ");

    // Receiving 30 leaves 30 − 27,50 = 2,50 as change.
    janela.Recebido.SetText("30");
    EXPECT_EQ(janela.Troco.Text(), "2,50");

    janela.UserFocus(janela.TextoUnidades);
    janela.TextoUnidades.SetText("0");
    // The down arrow lowers the unit count by one even from 0, giving -1.
    janela.PressKey(ui::vbKeyDown);
    EXPECT_EQ(janela.TextoUnidades.Text(), "-1");

    // Removing the RAÇÃO line after confirmation leaves 27,50 − 20,00, shown as "7,5" padded with
    // spaces.
    dialogs.ExpectMessage("Remover RAÇÃO                      R$ 10,00   ", ui::vbYes).WithTitle("Vendas - Pet Shop");
    janela.List1.SetListIndex(0);
    janela.CmdExcluirLinha.UserClick();
    EXPECT_EQ(janela.txtSubTotal.Text(), "7,5     ");

    janela.Limpar.UserClick();
    EXPECT_EQ(janela.List1.ListCount(), 0);
    EXPECT_EQ(janela.txtSubTotal.Text(), "");
    EXPECT_EQ(janela.TextoUnidades.Text(), "1");
}

TEST_F(CounterTest, AddingOverATotalThatIsNoNumberSaysWhyAndAddsNothing) {
    // COLEIRA has no sale price, which the look-up below relies on.
    Insere("INSERT INTO PetShop (ITEM, CODIGO, ESTOQUE) VALUES (?, ?, ?)", {"COLEIRA", "789", 3});
    ClientesPetShop& janela = Abre();
    Vende(janela, "RAÇÃO", "2");
    janela.UserFocus(janela.txtSubTotal);
    janela.txtSubTotal.SetText("");
    // The letter x is refused while commas are kept, leaving a total that is no number.
    janela.TypeText("1,2,3x");
    EXPECT_EQ(janela.txtSubTotal.Text(), "1,2,3");
    dialogs.ExpectMessage("Aviso: Tipos incompatíveis").WithTitle("Rotina Adicionar_Click").WithStyle(ui::vbCritical);
    // Adding over that total shows a type-mismatch message and leaves both the list and the total
    // unchanged.
    Vende(janela, "AREIA", "1");
    EXPECT_EQ(janela.List1.ListCount(), 1);
    EXPECT_EQ(janela.txtSubTotal.Text(), "1,2,3");

    // A product without a price cannot be shown: the look-up says so and keeps the old price.
    dialogs.ExpectMessage("Aviso: Uso inválido de Null").WithTitle("Rotina PoemValores").WithStyle(ui::vbCritical);
    janela.ComboItem.SetText("789");
    EXPECT_EQ(janela.ComboItem.Text(), "COLEIRA");
    EXPECT_EQ(janela.TextPreco.Text(), "2,50");
}

// Two RAÇÃO at 10,00 and one AREIA at 2,50 give 22,50, offered as the default amount. Stocks drop
// from 20 to 18 and from 5 to 4.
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
    // The purchases text gets today's date, one line per product and the total marked as a cash
    // sale.
    EXPECT_EQ(janela.txtCompras.Text(), hoje +
                                            ":\r\n2     RAÇÃO                      > R$ 10,00    = 20,00   "
                                            "\r\n1     AREIA                      > R$ 2,50     = 2,50    "
                                            "\r\n-------------------\r\nTotal: R$ 22,50 > Vista");
    const std::string movimento = janela.RichMovimentoDoCaixa.Text();
    EXPECT_NE(movimento.find("2     RAÇÃO                        10,00     20,00     20,00     20   "),
              std::string::npos);
    EXPECT_NE(movimento.find("Cliente: ANA D'ÁVILA   Vendedor:Vendedor >> R$ 22,50 > Vista"), std::string::npos);
}

// Cancelling the amount prompt reports an improper value and leaves AREIA's stock at 5.
TEST_F(CounterTest, ACreditSaleChargesOnlyTheTickedCustomerAndACancelledAmountChangesNothing) {
    ClientesPetShop& janela = Abre();
    janela.Data1.Recordset().FindFirst("NOMECOMPLETO = ?", {"ANA D'ÁVILA"});
    Vende(janela, "AREIA", "2");
    dialogs.ExpectInput("Confirme o valor:", std::nullopt);
    dialogs.ExpectMessage("Valor impróprio").WithTitle("Venda cancelada").WithStyle(ui::vbCritical);
    janela.ComandoVender.UserClick();
    EXPECT_EQ(Estoque("AREIA"), 5);

    // On credit with no buyer ticked, the sale asks for one and books nothing.
    janela.CheckAPrazo.UserClick();
    EXPECT_EQ(janela.Recebido.Text(), "0,00");
    dialogs.ExpectMessage("Localize o cliente na aba Clientes e marque a caixa Cliente.")
        .WithTitle("Venda no Pet Shop")
        .WithStyle(ui::vbExclamation);
    janela.ComandoVender.UserClick();
    EXPECT_EQ(Estoque("AREIA"), 5);
    EXPECT_EQ(Coluna("CLIENTES", "VALORDIVID")[0], "10,5");

    // Once the customer is ticked, 5 on credit lowers AREIA from 5 to 3 and raises the debt from
    // 10,5 to 15,5, marks the customer as debtor dated today and stores the debt without a save.
    janela.CheckCliente.UserClick();
    dialogs.ExpectInput("Confirme o valor:", "5");
    janela.ComandoVender.UserClick();
    EXPECT_EQ(Estoque("AREIA"), 3);
    EXPECT_EQ(janela.txtAPrazo.Text(), "5");
    EXPECT_EQ(janela.txtHaver.Text(), "15,5");
    EXPECT_EQ(janela.ChkDevedor.Value(), 1);
    EXPECT_EQ(janela.txtDataDivida.Text(), vb::ShortDate(vb::Today()));
    EXPECT_EQ(Coluna("CLIENTES", "VALORDIVID")[0], "15,5") << "the charge is stored with the sale";
    EXPECT_NE(janela.RichMovimentoDoCaixa.Text().find("Cliente: ANA D'ÁVILA   Vendedor:Vendedor >> R$ 5,00 > Prazo"),
              std::string::npos);
}

TEST_F(CounterTest, AnOwnerHandedOverButNotACustomerLeavesTheSaleWithoutABuyer) {
    ClientesPetShop& janela = Abre();
    // The first window ticks the customer box before closing, so the second window must not carry
    // that tick over.
    janela.CheckCliente.UserClick();
    janela.Unload();
    ui::App().ReleaseClosedWindows();

    // This owner has no row in CLIENTES, so the second window opens with no buyer and the sale is
    // booked for an unidentified client.
    common::Modulo().ClienteSelecionado = "JOÃO DO ARQUIVO";
    ClientesPetShop& outra = Abre();
    EXPECT_EQ(outra.CheckCliente.Value(), 0);
    EXPECT_EQ(outra.LabelComprador.Caption(), "Comprador: Não identificado");
    Vende(outra, "AREIA", "1");
    dialogs.ExpectInput("Confirme o valor:", "2,5");
    outra.ComandoVender.UserClick();
    EXPECT_EQ(Coluna("CLIENTES", "OBSDIVIDA"), (std::vector<std::string>{"", ""})) << "no customer is written to";
    EXPECT_NE(outra.RichMovimentoDoCaixa.Text().find("Cliente: Não identificado      Vendedor:"), std::string::npos);
}

// A row already exists five days ahead, with 100 in purchases, and an old row is dated 2005;
// opening must still find or make today's row by its date.
TEST_F(CounterTest, EverySaleGoesToTodaysRowFoundByDateWhateverRowIsShownOrLast) {
    const vb::Date hoje = vb::Today();
    // A bill due later has made its day's row already.
    Insere("INSERT INTO CaixaPetShop (ULTALT, DESPESASCOMPRAS) VALUES (?, ?)",
           {vb::DateAdd("d", 5, hoje), vb::CurrencyFromDouble(100)});
    Insere("INSERT INTO CaixaPetShop (ULTALT) VALUES (?)", {vb::DateSerial(2005, 1, 1)});
    ClientesPetShop& janela = Abre();
    EXPECT_EQ(janela.txtData.Text(), vb::ShortDate(hoje)) << "the accounting tab opens on today";
    Vende(janela, "AREIA", "4");
    dialogs.ExpectInput("Confirme o valor:", "10");
    janela.ComandoVender.UserClick();

    // The accounting tab moved to an old day: the next sale still goes to today.
    janela.TextDataLocalizar.SetText("01/01/2005");
    ASSERT_EQ(janela.txtData.Text(), "01/01/2005");
    dialogs.ExpectInput("Confirme o valor:", "15");
    janela.ComandoVender.UserClick();
    EXPECT_EQ(janela.txtAVista.Text(), "0") << "the day shown is left as it was";
    janela.MenuSalvar.Choose();

    db::Database banco = db::Database::Open(kBanco);
    db::Recordset dias = banco.OpenRecordset("SELECT * FROM CaixaPetShop ORDER BY ULTALT");
    std::vector<std::string> vista;
    for (; !dias.Eof(); dias.MoveNext())
        vista.push_back(vb::ShortDate(vb::CDate(dias.Value("ULTALT"))) + " " + vb::CStr(dias.Value("AVISTA")));
    // Sorted by date, only today's row holds the 25; the old and the future rows keep 0.
    EXPECT_EQ(vista, (std::vector<std::string>{"01/01/2005 0", vb::ShortDate(hoje) + " 25",
                                               vb::ShortDate(vb::DateAdd("d", 5, hoje)) + " 0"}));
}

// Names with #, brackets and near twins must each lower only the exact product picked. RAÇÃO goes
// 20 − 4 from the other workstation − 2 − 3 = 11, so the sale subtracts from the stored stock
// rather than from a value read when the window opened. The hand-typed "BANHO" lowers no product,
// so BANHO E TOSA KIT stays at 10.
TEST_F(CounterTest, EachLineLowersTheStockOfTheProductItWasPickedFromInTheDatabase) {
    Insere("INSERT INTO PetShop (ITEM, PVENDA, ESTOQUE) VALUES (?, ?, ?)", {"SHAMPOO 12", 8.0, 10});
    Insere("INSERT INTO PetShop (ITEM, PVENDA, ESTOQUE) VALUES (?, ?, ?)", {"SHAMPOO #2", 9.0, 10});
    Insere("INSERT INTO PetShop (ITEM, PVENDA, ESTOQUE) VALUES (?, ?, ?)", {"COLEIRA P", 5.0, 10});
    Insere("INSERT INTO PetShop (ITEM, PVENDA, ESTOQUE) VALUES (?, ?, ?)", {"COLEIRA [P]", 5.0, 10});
    Insere("INSERT INTO PetShop (ITEM, PVENDA, ESTOQUE) VALUES (?, ?, ?)", {"BANHO E TOSA KIT", 30.0, 10});
    ClientesPetShop& janela = Abre();
    Vende(janela, "SHAMPOO #2", "1");
    Vende(janela, "COLEIRA [P]", "2");
    Vende(janela, "RAÇÃO", "2");
    Vende(janela, "RAÇÃO", "3");
    // A service typed by hand, its price typed too.
    janela.ComboItem.SetText("BANHO");
    janela.TextPreco.SetText("40");
    janela.TextoUnidades.SetText("1");
    janela.Adicionar.UserClick();
    // Another workstation sells 4 units of RAÇÃO meanwhile.
    Insere("UPDATE PetShop SET ESTOQUE = ESTOQUE - 4 WHERE ITEM = ?", {"RAÇÃO"});
    dialogs.ExpectInput("Confirme o valor:", "109");
    janela.ComandoVender.UserClick();

    const std::vector<std::pair<std::string, long>> esperado = {
        {"SHAMPOO #2", 9}, {"SHAMPOO 12", 10},       {"COLEIRA [P]", 8}, {"COLEIRA P", 10},
        {"RAÇÃO", 11},     {"BANHO E TOSA KIT", 10}, {"AREIA", 5}};
    for (const auto& [item, estoque] : esperado) EXPECT_EQ(Estoque(item), estoque) << item;
}

TEST_F(CounterTest, ASaleThatCannotBeStoredWhollyStoresNothing) {
    common::Modulo().ClienteSelecionado = "ANA D'ÁVILA";
    ClientesPetShop& janela = Abre();
    // Each check restores the baseline: fixture stock, empty sales texts, zero cash, empty
    // purchases text.
    const auto nadaMudou = [&] {
        EXPECT_EQ(Estoque("AREIA"), 5);
        EXPECT_EQ(Estoque("RAÇÃO"), 20);
        for (const std::string& vendas : Coluna("CaixaPetShop", "RELATVENDAS")) EXPECT_EQ(vendas, "");
        for (const std::string& vista : Coluna("CaixaPetShop", "AVISTA")) EXPECT_EQ(vista, "0");
        EXPECT_EQ(janela.txtCompras.Text(), "");
    };
    // The buyer was deleted at another workstation: the stock already lowered goes back.
    Vende(janela, "AREIA", "1");
    Insere("DELETE FROM CLIENTES WHERE NOMECOMPLETO = ?", {"ANA D'ÁVILA"});
    dialogs.ExpectInput("Confirme o valor:", "2,5");
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::NoCurrentRecord))
        .WithTitle("Rotina ComandoVender_Click")
        .WithStyle(ui::vbCritical);
    janela.ComandoVender.UserClick();
    nadaMudou();

    // Far more units than the stock field can go below zero.
    janela.CheckCliente.UserClick();
    // 99999 units would take RAÇÃO's stock below what the field holds, so the sale fails with a
    // numeric overflow and nothing is stored.
    Vende(janela, "RAÇÃO", "99999");
    dialogs.ExpectInput("Confirme o valor:", "10");
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::NumericOverflow))
        .WithTitle("Rotina ComandoVender_Click")
        .WithStyle(ui::vbCritical);
    janela.ComandoVender.UserClick();
    nadaMudou();
}

// Two workstations, each a process of its own on the same database file, book a sale at the
// same moment and then save their windows: both sales count, in the day's cash and in stock.
TEST_F(CounterTest, TwoCountersSellingAtOnceBothCount) {
    // prontos carries "ready" bytes from each child to the parent, and vai carries "go" bytes from
    // the parent to the children. Index 0 is the read end and index 1 the write end.
    std::array<int, 2> prontos{};
    std::array<int, 2> vai{};
    ASSERT_EQ(::pipe(prontos.data()), 0);
    ASSERT_EQ(::pipe(vai.data()), 0);
    const auto balcao = [&](const std::string& unidades, const std::string& valor) {
        // fork returns the child's pid to the parent, which returns at once. The child continues
        // below with a copy of the fixture, its dialogs included.
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        // The status stays 1 if either pipe transfer fails, 0 only when every expected dialog was
        // used without failures, 2 otherwise, and 3 on an exception.
        int status = 1;
        try {
            ClientesPetShop& janela = Abre();
            Vende(janela, "RAÇÃO", unidades);
            dialogs.ExpectInput("Confirme o valor:", valor);
            char sinal = 'p';
            // Each child reports ready, then blocks until the parent's byte arrives, so both sales
            // start as close together as possible.
            if (::write(prontos[1], &sinal, 1) == 1 && ::read(vai[0], &sinal, 1) == 1) {
                janela.ComandoVender.UserClick();
                janela.MenuSalvar.Choose();
                janela.MenuFechar.Choose();
                status = dialogs.Pending() == 0 && dialogs.Failures().empty() ? 0 : 2;
            }
        } catch (const std::exception& erro) {
            std::cerr << "counter process: " << erro.what() << std::endl;
            status = 3;
        }
        ::_exit(status);
    };
    const pid_t primeiro = balcao("2", "10");
    const pid_t segundo = balcao("3", "15");
    char sinal = 0;
    // Two ready bytes mean both children have their sale prepared; the two go bytes then release
    // one child each.
    ASSERT_EQ(::read(prontos[0], &sinal, 1), 1);
    ASSERT_EQ(::read(prontos[0], &sinal, 1), 1);
    ASSERT_EQ(::write(vai[1], "vv", 2), 2);
    for (const pid_t balcao : {primeiro, segundo}) {
        int status = -1;
        ASSERT_EQ(::waitpid(balcao, &status, 0), balcao);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "counter process ended with " << status;
    }
    for (const int fd : {prontos[0], prontos[1], vai[0], vai[1]}) ::close(fd);

    db::Database banco = db::Database::Open(kBanco);
    db::Recordset hoje =
        banco.OpenRecordset("SELECT * FROM CaixaPetShop WHERE ULTALT = ?", db::RecordsetType::Dynaset, {vb::Today()});
    ASSERT_FALSE(hoje.Eof());
    // Both sales must count: 10 + 15 = 25 in cash on today's row, both sale lines in its sales
    // text, and RAÇÃO stock 20 − 2 − 3 = 15.
    EXPECT_EQ(vb::CCur(hoje.Value("AVISTA")), vb::CurrencyFromDouble(25));
    const std::string vendas = vb::CStr(hoje.Value("RELATVENDAS"));
    EXPECT_NE(vendas.find(">> R$ 10,00 > Vista"), std::string::npos) << vendas;
    EXPECT_NE(vendas.find(">> R$ 15,00 > Vista"), std::string::npos) << vendas;
    EXPECT_EQ(Estoque("RAÇÃO"), 15);
}

TEST_F(CounterTest, TheAccountingTabOpensOnlyWithTheRightCode) {
    ClientesPetShop& janela = Abre();
    // On tab 3 the locked frame 4 is shown instead of the accounting frame 3, and the add command
    // does nothing while locked.
    janela.TabStrip1.UserSelectTab(3);
    EXPECT_TRUE(janela.FramePrinc[4].Visible());
    EXPECT_FALSE(janela.FramePrinc[3].Visible());
    // Locked, the tab offers no commands.
    janela.MenuAdiconar.Choose();
    janela.UserFocus(janela.TextSenha);
    // Enter on an empty password leaves the tab locked.
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_FALSE(janela.ContabilidadeLiberada());
    // The non-digit is dropped as typed, so "124" is wrong and does not unlock.
    janela.TypeText("12a4");
    EXPECT_EQ(janela.TextSenha.Text(), "124");
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_FALSE(janela.ContabilidadeLiberada());
    janela.TextSenha.SetText("123");
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_TRUE(janela.FramePrinc[3].Visible());
    // Once unlocked, leaving and returning to the tab shows the accounting frame again, on today's
    // date.
    janela.TabStrip1.UserSelectTab(1);
    janela.TabStrip1.UserSelectTab(3);
    EXPECT_TRUE(janela.FramePrinc[3].Visible());
    EXPECT_EQ(janela.txtData.Text(), vb::ShortDate(vb::Today()));

    janela.TabStrip1.UserSelectTab(1);
    dialogs.ExpectMessage("Função disponível apenas para contabilidade")
        .WithTitle("Exclusão de registro de contabilidade")
        .WithStyle(ui::vbInformation);
    // Away from the accounting tab, deleting only explains that it belongs to accounting.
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

    // An incomplete date and a day with no row both leave the accounting tab on today.
    janela.TextDataLocalizar.SetText("1/1/200");
    EXPECT_EQ(janela.txtData.Text(), vb::ShortDate(vb::Today()));
    janela.TextDataLocalizar.SetText("31/12/2004");
    EXPECT_EQ(janela.txtData.Text(), vb::ShortDate(vb::Today()));
    janela.UserFocus(janela.TextDataLocalizar);
    // The up arrow moves the search box one day forward, from 31/12/2004 to 01/01/2005, which does
    // have a row.
    janela.PressKey(ui::vbKeyUp);
    EXPECT_EQ(janela.TextDataLocalizar.Text(), "01/01/2005");
    EXPECT_EQ(janela.txtData.Text(), "01/01/2005");

    // Typing into the cash movement text is refused with a warning and the text stays empty.
    janela.UserFocus(janela.RichMovimentoDoCaixa);
    dialogs.ExpectMessage("Qualquer mudança na formatação poderá causar erros nos relatórios.")
        .WithTitle("Alteração no texto")
        .WithStyle(ui::vbCritical);
    janela.TypeText("x");
    EXPECT_EQ(janela.RichMovimentoDoCaixa.Text(), "");

    // A bill booked meanwhile adds 100 to the day's purchases: the add goes on top of it.
    Insere("UPDATE CaixaPetShop SET DESPESASCOMPRAS = DESPESASCOMPRAS + 100 WHERE ULTALT = ?",
           {vb::DateSerial(2005, 1, 1)});
    // Focusing the purchases box asks for an amount to add. The result is 1234,5 + 100 from the
    // other update + 10,5 = 1345, so the add applies on top of the stored value.
    dialogs.ExpectInput("Total de Débito", "10,5").WithTitle("Digite o valor a acrescentar: R$").WithDefault("");
    janela.UserFocus(janela.txtComprasReal);
    EXPECT_EQ(janela.txtComprasReal.Text(), "1345");
    janela.MenuSalvar.Choose();
    EXPECT_EQ(Coluna("CaixaPetShop", "DESPESASCOMPRAS")[0], "1345");
    // Cancelling the other-expenses prompt leaves that field at 0.
    dialogs.ExpectInput("Outras Despesas", std::nullopt);
    janela.MenuOutrasDespesas.Choose();
    EXPECT_EQ(janela.TxtDespesasReal.Text(), "0");
}

TEST_F(CounterTest, NotesComeBackAsTheyWereTypedAfterEachSave) {
    // Line breaks, quotes and commas in the notes must survive a close and a reopen.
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
    // The file holds the notes followed by one trailing line break.
    EXPECT_EQ(arquivo.ReadToEnd(), notas + "\r\n");
}

TEST_F(CounterTest, ARefusedCustomerRowKeepsTheWindowOpenUntilPutRight) {
    ClientesPetShop& janela = Abre();
    // 51 characters do not fit the name field, so the unload's save fails and the window stays
    // loaded until the name is shortened.
    janela.txtNome.SetText(std::string(51, 'A'));
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::FieldTooSmall))
        .WithTitle("Rotina Form_Unload")
        .WithStyle(ui::vbCritical);
    janela.Unload();
    EXPECT_TRUE(janela.IsLoaded());
    janela.txtNome.SetText("ANA");
    janela.Unload();
    EXPECT_FALSE(janela.IsLoaded());
}

TEST_F(CounterTest, ToolbarButtonsFromTheirPicturesAndItsCloseSkipsTheSave) {
    // Only four pictures are copied, so the button whose picture is missing is left out.
    std::filesystem::create_directories(root.ProgramFolder() / "bmp");
    for (const char* chave : {"adicionar", "excluir", "restaurar", "salvar"})
        std::filesystem::copy_file(std::filesystem::path(QUORVAL_RESOURCES_DIR) / "BMP" / (std::string(chave) + ".bmp"),
                                   root.ProgramFolder() / "bmp" / (std::string(chave) + ".bmp"));
    ClientesPetShop& janela = Abre();
    // The missing "fechar" picture leaves its button out.
    ASSERT_EQ(janela.Toolbar1.Count(), 5);
    EXPECT_EQ(janela.Toolbar1.Buttons(1).Key(), "adicionar");
    EXPECT_EQ(janela.Toolbar1.Buttons(1).ToolTipText(), "Adicionar novo registro");
    // The fifth entry in the toolbar is a combo rather than a picture button.
    EXPECT_EQ(janela.Toolbar1.Buttons(5).Key(), "combo1");

    dialogs.ExpectMessage("Selecione clientes ou contabilidade")
        .WithTitle("Adicionar clientes ou contabilidade")
        .WithStyle(ui::vbInformation);
    // The add button, outside both the customer and accounting tabs, only asks which of the two to
    // choose.
    janela.Toolbar1.UserClickButton(1);
}

}  // namespace
