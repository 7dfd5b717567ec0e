#pragma once

// Real files of the old database engine (tests/fixtures/legacy), and damaged copies of them.

#include "fuzz/inputs.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace legacy_files {

inline std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(QUORVAL_LEGACY_FIXTURES) / name;
}

// Copies a fixture to `target`, writable.
inline void CopyFixture(const std::string& name, const std::filesystem::path& target) {
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(Fixture(name), target, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(target, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

// Overwrites `count` pages of `pageSize` bytes from page `first` with zeros, as a failing disk
// leaves them.
inline void ZeroPages(const std::filesystem::path& file, std::uintmax_t first, std::uintmax_t count,
                      std::uintmax_t pageSize) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(static_cast<std::streamoff>(first * pageSize));
    const std::string zeros(static_cast<std::size_t>(count * pageSize), '\0');
    stream.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// The damaged files kept as the fuzz targets' regression inputs (fuzz/regression/<reader>):
// "mdb" databases of the old engine, "dbf" dBASE tables with their memo files
// (fuzz/inputs.h), in name order.
inline std::vector<std::filesystem::path> DamagedInputs(const std::string& reader) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(QUORVAL_FUZZ_REGRESSION) / reader))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Writes a "dbf" regression input out as the table and the memo file it holds.
inline void WriteDbaseInput(const std::filesystem::path& input, const std::filesystem::path& table,
                            const std::filesystem::path& memo) {
    std::ifstream in(input, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const auto [tableBytes, memoBytes] = fuzz_inputs::SplitDbaseBundle(bytes);
    std::ofstream(table, std::ios::binary | std::ios::trunc) << tableBytes;
    std::ofstream(memo, std::ios::binary | std::ios::trunc) << memoBytes;
}

// The page size of the Jet 3 sample.
inline constexpr std::uintmax_t kJet3Page = 2048;

}  // namespace legacy_files
