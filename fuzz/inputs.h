#pragma once

// The form of the fuzz inputs that hold more than one file, shared by the fuzz targets and the
// tests that read the regression inputs.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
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

// A folder of its own in the temporary folder, made on the first call, for the files a fuzz
// target writes its inputs to.
inline const std::filesystem::path& WorkFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorval-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Writes `bytes` as the whole of `file`.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
}

}  // namespace fuzz_inputs
