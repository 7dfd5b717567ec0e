#pragma once

// Real files of the old database engine (tests/fixtures/legacy), and damaged copies of them.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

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

// The page size of the Jet 3 sample.
inline constexpr std::uintmax_t kJet3Page = 2048;

}  // namespace legacy_files
