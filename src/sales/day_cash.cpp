/*
 * Keeps one CaixaPetShop row per day. OpenDayCashRow finds the row by a date range or starts a new
 * one, and the two writers add to its totals and texts before Update. Sales go to the cash or
 * credit total; expenses, inside a transaction, go to purchases or other expenses.
 */
#include "sales/day_cash.h"

#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetime.h"
#include "sales/sale_list.h"

namespace sales {

namespace {

// A Null total counts as zero.
vb::Currency Sum(const vb::Variant& stored) { return vb::IsNull(stored) ? vb::Currency{} : vb::CCur(stored); }

}  // namespace

db::Recordset OpenDayCashRow(db::Database& database, const vb::Date& day) {
    // The time of day is dropped: a day at 15:30 gives a range from that midnight up to, but not
    // including, the next.
    const vb::Date start = vb::DateSerial(vb::Year(day), vb::Month(day), vb::Day(day));
    db::Recordset row = database.OpenRecordset("SELECT * FROM CaixaPetShop WHERE ULTALT >= ? AND ULTALT < ?",
                                               db::RecordsetType::Dynaset, {start, vb::DateAdd("d", 1, start)});
    if (row.Eof()) {
        row.AddNew();
        row.SetValue("ULTALT", start);
    }
    return row;
}

void AddSaleToDay(db::Database& database, const SaleDayCash& sale) {
    db::Recordset day = OpenDayCashRow(database, sale.day);
    // A new row is already in Add mode and is not switched to Edit.
    if (day.GetEditMode() == db::EditMode::None) day.Edit();
    const char* total = sale.credit ? "APRAZO" : "AVISTA";
    day.SetValue(total, Sum(day.Value(total)) + sale.amount);
    day.SetValue("RELATVENDAS", AppendLine(day.Value("RELATVENDAS"), sale.text));
    day.Update();
}

void LancaDespesaNoDia(db::Database& banco, const vb::Date& dia, ParteDespesa parte, vb::Currency valor,
                       const std::string& texto) {
    const char* campoTexto = parte == ParteDespesa::Compras ? "RELATCOMPRAS" : "RELATDESPESAS";
    const char* campoValor = parte == ParteDespesa::Compras ? "DESPESASCOMPRAS" : "OUTRASDESPESAS";
    // Added to the stored row under the write lock, so that a sale booked meanwhile stays.
    db::Transaction transacao(banco);
    db::Recordset linha = OpenDayCashRow(banco, dia);
    // A new row takes the text and amount as they are; an existing one gets the text after a CRLF
    // and the amount added to its sum.
    if (linha.GetEditMode() == db::EditMode::Add) {
        linha.SetValue(campoTexto, texto);
        linha.SetValue(campoValor, valor);
    } else {
        linha.Edit();
        linha.SetValue(campoTexto, vb::TextOrEmpty(linha.Value(campoTexto)) + "\r\n" + texto);
        linha.SetValue(campoValor, Sum(linha.Value(campoValor)) + valor);
    }
    linha.Update();
    transacao.Commit();
}

}  // namespace sales
