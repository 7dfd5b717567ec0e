#pragma once

#include <string>
#include <string_view>

namespace shell {

// Environ: the host's variable of that name (found without regard to case, as on Windows),
// or "" when unset. "windir" and "PROGRAMFILES" fall back to the emulated Windows install,
// "C:\WINDOWS" and "C:\Program Files", so the programs searched under them are found.
std::string Environ(std::string_view name);

}  // namespace shell
