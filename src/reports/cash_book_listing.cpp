#include "reports/cash_book_listing.h"

#include "common/documents/editor.h"
#include "platform/db/database.h"
#include "platform/fs/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"
#include "reports/list_support.h"
#include "reports/mailing_labels.h"

#include <exception>
#include <string>

namespace reports {
namespace {

constexpr const char* kListagem = "C:\\Impressos\\ListagemLivroCaixa.txt";

std::string Quantia(const vb::Currency& valor) { return vb::Format(valor, "#,##0.00"); }

vb::Currency Moeda(const vb::Variant& valor) { return vb::IsNull(valor) ? vb::Currency{} : vb::CCur(valor); }

// What the listing prints of an entry, each field read once.
struct Lancamento {
    vb::Date data;
    vb::Variant nome;
    vb::Variant referencia;
    vb::Currency credito;
    vb::Currency debito;
    vb::Currency haver;
};

Lancamento LeLancamento(const db::Recordset& caixa) {
    const vb::Variant data = caixa.Value("ULTALT");
    return {vb::IsNull(data) ? DataVazia() : vb::CDate(data),
            caixa.Value("NOMECOMPLETO"),
            caixa.Value("OBSDIVIDA"),
            Moeda(caixa.Value("CREDITO")),
            Moeda(caixa.Value("DEB1")),
            Moeda(caixa.Value("VALORATUAL"))};
}

// The entry's line: fixed columns of date, name and the three amounts, then the reference.
// An amount wider than its column is written whole and pushes the rest of the line along.
std::string LinhaLancamento(const Lancamento& lancamento) {
    return vb::LSet(vb::ShortDate(lancamento.data), 10) + " " +
           vb::LSet(vb::IsNull(lancamento.nome) ? " " : vb::TextOrEmpty(lancamento.nome), 20) + " " +
           vb::PadRight(Quantia(lancamento.credito), 10) + " " + vb::PadRight(Quantia(lancamento.debito), 10) + " " +
           vb::PadRight(Quantia(lancamento.haver), 10) + " " +
           (vb::IsNull(lancamento.referencia) ? " " : vb::TextOrEmpty(lancamento.referencia));
}

}  // namespace

void ImprimeLivroCaixa(vb::Date primeiroDia, vb::Date ultimoDia) {
    db::Database banco;
    db::Recordset caixa;
    try {
        banco = AbreBancoPrincipal();
        // Only the period's entries and the fields the listing prints, in book order.
        caixa = banco.OpenRecordset(
            "SELECT ULTALT, NOMECOMPLETO, OBSDIVIDA, CREDITO, DEB1, VALORATUAL FROM LIVROCAIXA "
            "WHERE ULTALT >= ? AND ULTALT < ?",
            db::RecordsetType::Dynaset,
            {vb::DateSerial(vb::Year(primeiroDia), vb::Month(primeiroDia), vb::Day(primeiroDia)),
             vb::DateSerial(vb::Year(ultimoDia), vb::Month(ultimoDia), vb::Day(ultimoDia) + 1)});
    } catch (const vb::RuntimeError&) {
        // The old listing ended here without a word when the book could not be opened.
        return;
    }

    const bool listado = ui::ReportErrors("ImprimeLivroCaixa.", [&] {
        fs::TextFile listagem(kListagem, fs::TextFile::Mode::Output);
        vb::Currency creditos;
        vb::Currency debitos;

        // An empty cash book has no first row to start from: that is reported.
        if (caixa.Eof()) banco.OpenRecordset("LIVROCAIXA", db::RecordsetType::Table).MoveFirst();

        listagem.PrintLine("Livro Caixa - Período de " + vb::ShortDate(primeiroDia) + " até " +
                           vb::ShortDate(ultimoDia));
        listagem.PrintLine();
        listagem.PrintLine();
        listagem.PrintLine(
            "Data       Nome                 Credito R$ Débito R$  Haver R$   Créd. US$  Débito US$ Haver US$  "
            "Referente");
        for (; !caixa.Eof(); caixa.MoveNext()) {
            const Lancamento lancamento = LeLancamento(caixa);
            listagem.PrintLine(LinhaLancamento(lancamento));
            creditos += lancamento.credito;
            debitos += lancamento.debito;
        }
        listagem.PrintLine(" ");
        listagem.PrintLine(" ");
        listagem.PrintLine("Totais >>>");
        listagem.PrintLine("Crédito:  R$ " + Quantia(creditos));
        listagem.PrintLine("Débito:   R$ " + Quantia(debitos));
        listagem.Close();
    });
    if (!listado) return;
    caixa.Close();
    banco.Close();
    common::AbreNoEditor(kListagem, true);
}

}  // namespace reports
