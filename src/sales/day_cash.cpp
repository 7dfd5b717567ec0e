#include "sales/day_cash.h"

#include "sales/sale_booking.h"
#include "platform/vb/convert.h"

namespace sales {

namespace {

std::string Texto(const vb::Variant& valor) { return vb::IsNull(valor) ? std::string() : vb::CStr(valor); }

vb::Currency Soma(const vb::Variant& valor) { return vb::IsNull(valor) ? vb::Currency{} : vb::CCur(valor); }

}  // namespace

void LancaDespesaNoDia(db::Database& banco, const vb::Date& dia, ParteDespesa parte, vb::Currency valor,
                       const std::string& texto) {
    const char* campoTexto = parte == ParteDespesa::Compras ? "RELATCOMPRAS" : "RELATDESPESAS";
    const char* campoValor = parte == ParteDespesa::Compras ? "DESPESASCOMPRAS" : "OUTRASDESPESAS";
    // Added to the stored row under the write lock, so that a sale booked meanwhile stays.
    db::Transaction transacao(banco);
    db::Recordset linha = OpenDayCashRow(banco, dia);
    if (linha.GetEditMode() == db::EditMode::Add) {
        linha.SetValue(campoTexto, texto);
        linha.SetValue(campoValor, valor);
    } else {
        linha.Edit();
        linha.SetValue(campoTexto, Texto(linha.Value(campoTexto)) + "\r\n" + texto);
        linha.SetValue(campoValor, Soma(linha.Value(campoValor)) + valor);
    }
    linha.Update();
    transacao.Commit();
}

}  // namespace sales
