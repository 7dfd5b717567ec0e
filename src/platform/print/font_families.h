#pragma once

#include <QStringList>

#include <string_view>

namespace print {

// The installed families that draw a font the windows and documents name, in order of
// preference. The Windows faces become their metric-compatible Liberation faces whatever else
// the machine holds, so that a text measures the same everywhere and page breaks stay put;
// the name itself comes next, for a machine without them. Any other name is tried as it is,
// then in Liberation Sans.
QStringList HostFamilies(std::string_view name);

}  // namespace print
