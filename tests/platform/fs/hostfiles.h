#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Host-side helpers: the tests prepare and inspect the disk behind the emulated paths.
namespace testing_fs {

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testing_fs
