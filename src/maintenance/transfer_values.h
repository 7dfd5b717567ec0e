#pragma once

#include "platform/db/recordset.h"
#include "platform/vb/variant.h"

#include <optional>
#include <string>
#include <string_view>

namespace maintenance {

// Reading row values the way the transfers and moves compare them.

// 11/11/1111, the stored stand-in for "no date".
vb::Date DataVazia();
// Null, Empty, or a value whose text is empty.
bool Vazio(const vb::Variant& valor);
// The value as a date: a date value, or a text that reads as one.
std::optional<vb::Date> LeData(const vb::Variant& valor);
// The text of a value that is there; nothing for Null.
std::optional<std::string> TextIfPresent(const vb::Variant& valor);
// Calendar days from `de` to `ate`; the time of day does not count.
long Dias(vb::Date de, vb::Date ate);
// True when the recordset has a field of that name.
bool TemCampo(const db::Recordset& linhas, std::string_view campo);
// Moves to the last row and back, so that percent positions count the whole table.
void ContaTodas(db::Recordset& linhas);

}  // namespace maintenance
