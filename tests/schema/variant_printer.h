#pragma once

#include "platform/vb/convert.h"
#include "platform/vb/variant.h"

#include <ostream>

namespace vb {

// Lets test failures show a Variant as its type number and text.
inline void PrintTo(const Variant& value, std::ostream* out) {
    *out << "VarType " << static_cast<int>(value.Type());
    if (!value.IsNull() && !value.IsEmpty()) *out << " \"" << CStr(value) << '"';
}

}  // namespace vb
