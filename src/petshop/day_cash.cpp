/*
 * Records an expense against one day in the CaixaPetShop table, where each row stands for a day
 * and is found by its ULTALT date. If the day already has a row, the new text is appended on its
 * own line and the amount is added to the running total. If it has no row, a new row is started
 * with just this entry. The part argument picks which pair of text and value columns is used.
 */
#include "petshop/day_cash.h"

#include "platform/vb/convert.h"

namespace petshop {

namespace {

// Moves to the row of the day; false when the table holds none.
bool AchaDia(db::Recordset& dias, const vb::Date& dia) {
    // Each call scans from the first row and stops on the match, leaving the cursor there for the
    // Edit that follows. DateDiff in "d" compares calendar days, so the time of day stored in
    // ULTALT does not matter. Rows with a null date are skipped.
    for (dias.MoveFirst(); !dias.Eof(); dias.MoveNext()) {
        const vb::Variant data = dias.Value("ULTALT");
        if (!vb::IsNull(data) && vb::DateDiff("d", vb::CDate(data), dia) == 0) return true;
    }
    return false;
}

std::string Texto(const vb::Variant& valor) { return vb::IsNull(valor) ? std::string() : vb::CStr(valor); }

vb::Currency Soma(const vb::Variant& valor) { return vb::IsNull(valor) ? vb::Currency{} : vb::CCur(valor); }

}  // namespace

void LancaDespesaNoDia(db::Database& banco, const vb::Date& dia, ParteDespesa parte, vb::Currency valor,
                       const std::string& texto) {
    const char* campoTexto = parte == ParteDespesa::Compras ? "RELATCOMPRAS" : "RELATDESPESAS";
    const char* campoValor = parte == ParteDespesa::Compras ? "DESPESASCOMPRAS" : "OUTRASDESPESAS";
    db::Recordset dias = banco.OpenRecordset("CaixaPetShop", db::RecordsetType::Dynaset);
    // On an empty table the Eof test skips the scan and goes straight to AddNew.
    const bool existe = !dias.Eof() && AchaDia(dias, dia);
    if (existe) {
        dias.Edit();
        // Null text counts as empty, so a stored "ração" plus a new "areia" becomes "ração", CRLF,
        // "areia". A null total counts as zero before the amount is added.
        dias.SetValue(campoTexto, Texto(dias.Value(campoTexto)) + "\r\n" + texto);
        dias.SetValue(campoValor, Soma(dias.Value(campoValor)) + valor);
    } else {
        dias.AddNew();
        dias.SetValue("ULTALT", dia);
        dias.SetValue(campoTexto, texto);
        dias.SetValue(campoValor, valor);
    }
    dias.Update();
}

}  // namespace petshop
