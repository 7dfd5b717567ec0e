/*
 * Reads row values for the transfers and moves so that missing values, dates and text are judged
 * alike, and gives two recordset helpers: a field lookup by name and a pass that makes the whole
 * table counted.
 */
#include "maintenance/transfer_values.h"

#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"

namespace maintenance {

vb::Date DataVazia() { return vb::DateSerial(1111, 11, 11); }

// Zero or False is not empty: besides Null and Empty, only a value whose text converts to nothing
// counts.
bool Vazio(const vb::Variant& valor) { return valor.IsNull() || valor.IsEmpty() || vb::CStr(valor).empty(); }

std::optional<vb::Date> LeData(const vb::Variant& valor) {
    if (const vb::Date* data = valor.Get<vb::Date>()) return *data;
    if (const std::string* texto = valor.Get<std::string>()) return vb::ParseDate(*texto);
    return std::nullopt;
}

std::optional<std::string> TextIfPresent(const vb::Variant& valor) {
    if (valor.IsNull() || valor.IsEmpty()) return std::nullopt;
    return vb::CStr(valor);
}

long Dias(vb::Date de, vb::Date ate) { return static_cast<long>(vb::DateDiff("d", de, ate)); }

bool TemCampo(const db::Recordset& linhas, std::string_view campo) {
    for (int i = 0; i < linhas.FieldCount(); ++i)
        if (db::SameName(linhas.Field(i).name, campo)) return true;
    return false;
}

void ContaTodas(db::Recordset& linhas) {
    // With no row there is nothing to count, so both moves are skipped.
    if (linhas.Eof()) return;
    linhas.MoveLast();
    linhas.MoveFirst();
}

}  // namespace maintenance
