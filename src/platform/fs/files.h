#pragma once

#include "platform/vb/variant.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fs {

// The file statements of the old runtime, on paths as paths.h reads them, with their error
// numbers (vb::RuntimeError): 53 file not found, 58 file already exists, 75 path/file access
// error, 76 path not found, 71 disk not ready (a drive with no disk).

// File attributes, as GetAttr gives them and Dir takes them. On the host a name starting
// with "." is hidden, and a file its owner cannot write is read-only.
namespace attr {
inline constexpr int Normal = 0;
inline constexpr int ReadOnly = 1;
inline constexpr int Hidden = 2;
inline constexpr int System = 4;
inline constexpr int Volume = 8;
inline constexpr int Directory = 16;
}  // namespace attr

// The first name (without its folder, in the case it has on disk) that `pattern` matches, or
// "" when none does. The last component may hold "*" and "?"; a pattern ending in a separator
// lists that folder, an empty one the current folder. Ordinary files only, plus hidden files
// and folders when `attributes` asks for them. Names come in alphabetical order without
// regard to case. A folder that does not exist gives "", a drive with no disk error 71.
std::string Dir(std::string_view pattern, int attributes = attr::Normal);
// The next name of the last search, or "" at its end; error 5 when no search is under way.
std::string Dir();
// Every name a search gives, in the same order.
std::vector<std::string> DirList(std::string_view pattern, int attributes = attr::Normal);

// The name on disk of the ordinary file that `path` names (letter case ignored), or "" when
// there is none. Unlike Dir, the last component is a name and not a pattern: no Windows file
// name holds "*" or "?", so a name typed with them names no file. For names that come from
// the user or the data (identifications, answers, picture names). Error 71 for a drive with
// no disk, as Dir.
std::string FindFile(std::string_view path);

// A file is present when a search by its full path finds an ordinary file there (not a
// folder, not hidden); never raises, a missing drive reads as absent.
bool FileExists(std::string_view path);
// True for an existing folder.
bool FolderExists(std::string_view path);

// Copies over an existing target. 53 without the source, 76 without the target's folder.
void FileCopy(std::string_view source, std::string_view target);
// Deletes the ordinary files the pattern matches; 53 when it matches none.
void Kill(std::string_view pattern);
// Renames or moves a file or folder. 53 without the old one, 58 when the new one exists
// (a change of letter case only is allowed).
void Name(std::string_view oldPath, std::string_view newPath);
// 75 when it exists already, 76 without its parent.
void MkDir(std::string_view path);
// Creates every missing folder of `path`, keeping the case of the names given; an existing
// folder of any case is used as it is. 71 when the drive has no disk.
void MakeFolders(std::string_view path);
// 75 when not empty, 76 when missing.
void RmDir(std::string_view path);

// Length in bytes, last-modified local time, attributes; 53 when missing.
std::int64_t FileLen(std::string_view path);
vb::Date FileDateTime(std::string_view path);
int GetAttr(std::string_view path);

}  // namespace fs
