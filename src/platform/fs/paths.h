#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

// The host path of the entry `name` (a single component, not "." or "..") of a host folder,
// found without regard to case, or nothing.
std::optional<std::filesystem::path> FindInFolder(const std::filesystem::path& folder, const std::string& name);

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
