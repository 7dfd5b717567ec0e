#pragma once

#include <string_view>

namespace common {

// Hands the number to the telephone dialer (DIALER.EXE in the Windows folder), which the user
// dials from; the number reaches it as one argument, exactly as given. Without the dialer the
// user is told so in a box.
void DiscarTelefone(std::string_view numero);

}  // namespace common
