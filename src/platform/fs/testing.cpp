/*
 * Builds a throw-away drive tree under the system's temporary folder and points every drive letter
 * of the path layer at it, with C and D present and the program folder current. The destructor
 * drops the overrides, makes the process's working folder current again and deletes the tree.
 */
#include "platform/fs/testing.h"

#include "platform/fs/paths.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace fs {

TemporaryRoot::TemporaryRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorval-root-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary root");
    root_ = pattern;
    // Every letter from A to Z is mapped, including those whose folder is never created, so such a
    // letter reads as a drive with no disk.
    for (char letter = 'A'; letter <= 'Z'; ++letter) SetDriveFolder(letter, Drive(letter));
    InsertDisk('C');
    InsertDisk('D');
    std::filesystem::create_directories(ProgramFolder());
    SetCurrentFolder(AppPath());
}

TemporaryRoot::~TemporaryRoot() {
    ClearDriveFolders();
    SetCurrentFolder(WindowsPath(std::filesystem::current_path().string()));
    std::error_code error;
    std::filesystem::remove_all(root_, error);
}

std::filesystem::path TemporaryRoot::ProgramFolder() const { return Drive('C') / "Arquivos de programas" / "Quorval"; }

std::filesystem::path TemporaryRoot::Drive(char letter) const {
    return root_ / "drives" / std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
}

void TemporaryRoot::InsertDisk(char letter) const { std::filesystem::create_directories(Drive(letter)); }

void TemporaryRoot::EjectDisk(char letter) const { std::filesystem::remove_all(Drive(letter)); }

}  // namespace fs
