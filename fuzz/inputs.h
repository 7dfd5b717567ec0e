#pragma once

// The form of the fuzz inputs that hold more than one file, shared by the fuzz targets and the
// tests that read the regression inputs.

#include <cstdint>
#include <string_view>
#include <utility>

namespace fuzz_inputs {

// A dBASE table with its memo file: the table's length in 4 bytes (little-endian), the table,
// then the memo file. A length past the end gives the table all that follows.
inline std::pair<std::string_view, std::string_view> SplitDbaseBundle(std::string_view bytes) {
    if (bytes.size() < 4) return {};
    std::uint32_t length = 0;
    for (int i = 3; i >= 0; --i) length = length << 8 | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    bytes.remove_prefix(4);
    const std::size_t table = length < bytes.size() ? length : bytes.size();
    return {bytes.substr(0, table), bytes.substr(table)};
}

}  // namespace fuzz_inputs
