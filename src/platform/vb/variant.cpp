/*
 * Maps the alternative a Variant holds to the old runtime's type number.
 */
#include "platform/vb/variant.h"

namespace vb {

VarType Variant::Type() const noexcept {
    // Ordered like Storage's alternatives, so index 2, a bool, gives Boolean (11) rather than 2.
    static constexpr VarType kTypes[] = {VarType::Empty, VarType::Null,   VarType::Boolean, VarType::Integer,
                                         VarType::Long,  VarType::Single, VarType::Double,  VarType::Currency,
                                         VarType::Date,  VarType::String};
    return kTypes[value_.index()];
}

}  // namespace vb
