/*
 * Exercises ImprimeLivroCaixa, which lists the LIVROCAIXA entries dated inside a period into
 * ListagemLivroCaixa.txt with credit and debit totals and opens the file in Notepad. The
 * constructor empties the table, and Lancamento inserts one entry with its amounts converted to
 * currency. The tests cover a mixed period checked against a reference file, empty and reversed
 * periods, an empty table, and a missing database.
 */
#include "reports/cash_book_listing.h"
#include "reports_fixture.h"

#include "platform/db/engine_errors.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/currency.h"

namespace {

constexpr const char* kListagem = "C:\\Impressos\\ListagemLivroCaixa.txt";

class CashBookListingTest : public ReportsTest {
protected:
    // Every test starts from an empty book; the empty-book test depends on this to get its engine
    // error.
    CashBookListingTest() { Executa("DELETE FROM LIVROCAIXA"); }

    // Maps the arguments onto columns: data to ULTALT, credito to CREDITO, debito to DEB1, haver
    // to VALORATUAL and referencia to OBSDIVIDA. The name and the reference may be Null.
    static void Lancamento(const std::string& data, const vb::Variant& nome, double credito, double debito,
                           double haver, const vb::Variant& referencia) {
        Insere("LIVROCAIXA", {{"ULTALT", Dia(data)},
                              {"NOMECOMPLETO", nome},
                              {"CREDITO", vb::CurrencyFromDouble(credito)},
                              {"DEB1", vb::CurrencyFromDouble(debito)},
                              {"VALORATUAL", vb::CurrencyFromDouble(haver)},
                              {"OBSDIVIDA", referencia}});
    }

    std::vector<shell::Command> Iniciados() const { return launcher.Started(); }
};

// The entries are inserted out of date order, with one before and one after the period, two on the
// same day, a Null reference, a Null name and a seven-digit credit; the reference file fixes the
// order, the formatting and the totals.
TEST_F(CashBookListingTest, ListsThePeriodInBookOrderWithTotals) {
    Lancamento("29/02/2024", "ANTES DO PERÍODO", 10, 0, 0, "CONSULTA");
    Lancamento("10/03/2024", "SEGUNDO DO DIA 10", 0, 35.5, 0, "RAÇÃO");
    Lancamento("01/03/2024", "MARIA APARECIDA DOS SANTOS", 150, 0, 80, "CONSULTA E VACINA");
    Lancamento("10/03/2024", "TERCEIRO DO DIA 10", 1234567.89, 0, 0, vb::Null{});
    Lancamento("31/03/2024", vb::Null{}, 0, 1000, 0, "ALUGUEL");
    Lancamento("01/04/2024", "DEPOIS DO PERÍODO", 99, 99, 0, "X");

    reports::ImprimeLivroCaixa(Dia("01/03/2024"), Dia("31/03/2024"));

    ConfereComReferencia(kListagem, "listagem_livro_caixa.txt");
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>{Abre(Notepad(), kListagem)}));
}

TEST_F(CashBookListingTest, APeriodWithoutEntriesGivesZeroTotals) {
    Lancamento("10/03/2024", "FULANO", 10, 0, 0, "X");
    // An April period matches nothing, and so does a reversed period (31/03 to 01/03). Either way
    // the file holds the header, which repeats the dates as given, the column titles, two
    // single-blank lines and zero totals.
    for (const auto& [primeiro, ultimo] : {std::pair{"01/04/2024", "30/04/2024"}, {"31/03/2024", "01/03/2024"}}) {
        reports::ImprimeLivroCaixa(Dia(primeiro), Dia(ultimo));
        EXPECT_EQ(Linhas(kListagem),
                  (std::vector<std::string>{
                      std::string("Livro Caixa - Período de ") + primeiro + " até " + ultimo, "", "",
                      "Data       Nome                 Credito R$ Débito R$  Haver R$   Créd. US$  Débito US$ "
                      "Haver US$  Referente",
                      " ", " ", "Totais >>>", "Crédito:  R$ 0,00", "Débito:   R$ 0,00"}));
    }
}

// With no rows at all, the report shows a critical OK-only message carrying the engine's
// description of error 3021, and it starts nothing.
TEST_F(CashBookListingTest, AnEmptyCashBookIsReportedAndNotOpened) {
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(3021))
        .WithTitle("Rotina ImprimeLivroCaixa.")
        .WithStyle(ui::vbCritical + ui::vbOKOnly);
    reports::ImprimeLivroCaixa(Dia("01/03/2024"), Dia("31/03/2024"));
    EXPECT_TRUE(Iniciados().empty());
}

// With the database folder moved, no file is written, nothing is launched and no message is
// expected.
TEST_F(CashBookListingTest, WithoutTheDatabaseNothingHappens) {
    common::Modulo().DiretorioBanco = "C:\\Outra\\";
    reports::ImprimeLivroCaixa(Dia("01/03/2024"), Dia("31/03/2024"));
    EXPECT_FALSE(fs::FileExists(kListagem));
    EXPECT_TRUE(Iniciados().empty());
}

}  // namespace
