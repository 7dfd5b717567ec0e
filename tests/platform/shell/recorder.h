#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A tiny host program for the tests: it writes its working folder and then each argument,
// each ended by a NUL byte, to the file named when it was made, so a test sees exactly what
// reached the program.
namespace testing_shell {

inline void MakeRecorder(const std::filesystem::path& program, const std::filesystem::path& record) {
    std::filesystem::create_directories(program.parent_path());
    std::ofstream(program) << "#!/bin/sh\n"
                              "{ printf '%s\\0' \"$PWD\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > '"
                           << record.string() << ".tmp'\nmv '" << record.string() << ".tmp' '" << record.string()
                           << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

// The working folder and the arguments a recorder wrote, once it has written them.
inline std::optional<std::vector<std::string>> AwaitRecord(const std::filesystem::path& record) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(record)) {
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> items;
    std::string item;
    for (const char c : bytes) {
        if (c == '\0') {
            items.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    return items;
}

}  // namespace testing_shell
