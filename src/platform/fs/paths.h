#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs {

// Windows paths on any host. A path is a drive path ("C:\Impressos\receita.rtf"), a host path
// ("/home/clinica/dados"), or relative to the current folder; "\" and "/" both separate, and a
// leading "\" means the root of the current folder's drive. Drive X is a host folder given by
// QUORVAL_DRIVE_X, else <data home>/quorval/drives/x. Every component is matched without
// regard to case, as on Windows; a component that does not exist yet keeps the case it was
// given, so new files are created as named. Drive Z is the host's root unless mapped, so any
// host file has a Windows path.

// The program folder (App.Path), shared by both programs: a folder of drive C, so it is
// written like every other Windows path and lives with the user's data. Never ends in a
// separator.
std::string AppPath();

// The host folder behind a drive letter (not checked for existence).
std::filesystem::path DriveFolder(char letter);

// The Windows path of a host path: the drive whose folder holds it, the deepest one when
// drive folders nest, and the rest of the path with "\" between components. A text that is
// not an absolute host path (a drive path, a relative one) is returned as given.
std::string WindowsPath(std::string_view hostPath);

// The current folder (CurDir), kept by the process as a Windows path; starts as the process's
// working folder.
std::string CurDir();
// ChDir: error 76 when the folder does not exist, 71 when its drive is not ready. A host path
// is kept as its Windows path.
void ChDir(std::string_view folder);
// ChDrive: makes a drive's root current unless the current folder is on it already; the drive
// is the letter the text starts with ("d", "D:", "D:\Dados"). Error 71 when it has no disk.
// A text that names no drive (a host path) changes nothing.
void ChDrive(std::string_view drive);

// The host path for `path`: existing components found without regard to case, the rest kept
// as given. Error 71 when the drive's folder is missing (no disk in the drive), 52 for an
// empty path.
std::filesystem::path HostPath(std::string_view path);

// The host path of an existing file or folder, or nothing (a missing drive included).
std::optional<std::filesystem::path> FindHostPath(std::string_view path);

// An existing file or folder: its host path and its type, links followed.
struct HostEntry {
    std::filesystem::path path;
    std::filesystem::file_type type = std::filesystem::file_type::none;

    friend bool operator==(const HostEntry&, const HostEntry&) = default;
};
// The entry `path` names, or nothing; errors as HostPath. Where its folder was found before
// and has not changed since, one look at that folder answers.
std::optional<HostEntry> FindHostEntry(std::string_view path);

// What tells one content of a file from another: its identity, size and times.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// An existing file or folder with its stamp, or nothing (a missing drive included): one look
// at the entry itself when its folder was found before and the name is written as on disk.
std::optional<std::pair<HostEntry, FileStamp>> StatHostPath(std::string_view path);

// One entry of a folder as a listing gives it: its name in capitals (for matching and
// ordering), its name, and its type with links not followed (`unknown` where the file system
// does not tell).
struct FolderEntry {
    std::string upper;
    std::string name;
    std::filesystem::file_type type = std::filesystem::file_type::unknown;
};
using FolderEntries = std::vector<FolderEntry>;
struct FolderListing {
    std::filesystem::path host;
    std::shared_ptr<const FolderEntries> entries;  // in order of their capitals, then names
};
// The entries of the folder a path names; none when it is not a folder. Errors as HostPath.
FolderListing ListFolder(std::string_view folder);
// The type of an entry of a listing with links followed: looks again only at links and at
// entries of unknown type.
std::filesystem::file_type FollowedType(const std::filesystem::path& folder, const FolderEntry& entry);

// True for "X:\..." and "X:" forms.
bool IsDrivePath(std::string_view path);

// The folder part of a path and its last component, split at the last separator:
// "C:\Impressos\*.rtf" gives "C:\Impressos\" and "*.rtf".
std::pair<std::string, std::string> SplitLastComponent(std::string_view path);

// Overrides for the drive map, taking the place of the environment variables. Tests set them
// through TemporaryRoot (testing.h) rather than directly.
void SetDriveFolder(char letter, std::optional<std::filesystem::path> folder);
void ClearDriveFolders();
void SetCurrentFolder(std::string folder);

}  // namespace fs
