#pragma once

#include <filesystem>
#include <string>

namespace fs {

// A throw-away installation for tests: a temporary folder holding the program folder and a
// folder for every drive letter, so nothing reaches the user's own data. Drives C and D are
// there, with the program folder on C; A (the floppy) has no disk until InsertDisk. The
// program folder is made current.
// On destruction the overrides are dropped and the tree is removed.
class TemporaryRoot {
public:
    TemporaryRoot();
    ~TemporaryRoot();
    TemporaryRoot(const TemporaryRoot&) = delete;
    TemporaryRoot& operator=(const TemporaryRoot&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // The host folder of the program folder (App.Path).
    std::filesystem::path ProgramFolder() const;
    // The host folder behind a drive letter.
    std::filesystem::path Drive(char letter) const;
    // Puts a disk into the drive (creates its folder) or takes it out.
    void InsertDisk(char letter) const;
    void EjectDisk(char letter) const;

private:
    std::filesystem::path root_;
};

}  // namespace fs
