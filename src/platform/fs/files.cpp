/*
 * Carries out the runtime's file and folder statements on the host file system. Each statement
 * resolves its runtime path to a host path first and turns failures into runtime errors. Searching
 * goes through DirList, which filters a folder listing by a case-blind wildcard mask and the
 * requested attributes, then sorts the names. Dir keeps that list in one process-wide Search, and
 * later argument-less calls step through it until it is spent. A name starting with a dot counts
 * as hidden, and a file the owner cannot write counts as read-only.
 */
#include "platform/fs/files.h"

#include "platform/fs/hostfile.h"
#include "platform/fs/paths.h"
#include "platform/vb/codec.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <system_error>

namespace fs {
namespace {

namespace stdfs = std::filesystem;

// "*" any run of characters, "?" any one; letter case ignored. A name without a dot also
// matches as if it ended in one, so "*.*" and "*." take it as Windows does.
bool matchesFrom(const std::u32string& name, std::size_t n, const std::u32string& mask, std::size_t m) {
    // Walks name and mask together. A star tries every split of the rest of the name, shortest
    // first, by recursion. For "A*C" against "ABBC", the tail "C" fails at "B" and "B" and matches
    // at the final "C".
    while (m < mask.size()) {
        if (mask[m] == U'*') {
            for (std::size_t rest = n; rest <= name.size(); ++rest)
                if (matchesFrom(name, rest, mask, m + 1)) return true;
            return false;
        }
        if (n == name.size() || (mask[m] != U'?' && mask[m] != name[n])) return false;
        ++n;
        ++m;
    }
    return n == name.size();
}

// `upperMask`: the mask upper-cased, read once for a whole folder.
bool matchesMask(std::string_view name, const std::u32string& upperMask) {
    // Both sides are upper-cased and compared as UTF-32, so "?" stands for one character, not one
    // byte. A dotless name gets a second try with a dot appended: "README" fails "*.*" but
    // "README." matches it.
    const std::u32string upperName = vb::ToU32(vb::UCase(name));
    if (matchesFrom(upperName, 0, upperMask, 0)) return true;
    return upperName.find(U'.') == std::u32string::npos && matchesFrom(upperName + U'.', 0, upperMask, 0);
}

bool isHiddenName(const std::string& name) { return !name.empty() && name.front() == '.'; }

bool isReadOnly(const stdfs::path& host) {
    std::error_code error;
    // Read-only means the owner write bit is clear. The group and other bits are not consulted.
    return (stdfs::status(host, error).permissions() & stdfs::perms::owner_write) == stdfs::perms::none;
}

// The state of the last Dir call that had a pattern: its sorted names, the index of the next one
// to hand out, and whether a search is running.
struct Search {
    std::vector<std::string> names;
    std::size_t next = 0;
    bool active = false;
};

Search& lastSearch() {
    static Search search;
    return search;
}

// The folder of a search pattern and the mask of its last component.
std::pair<std::string, std::string> searchFolder(std::string_view pattern) {
    const auto [folder, mask] = SplitLastComponent(pattern);
    // An empty folder part means the current folder, and an empty mask means every name.
    return {folder.empty() ? CurDir() : folder, mask.empty() ? std::string("*") : mask};
}

// An existing entry, a missing drive reading as absent.
std::optional<HostEntry> findEntry(std::string_view path) {
    try {
        return FindHostEntry(path);
    } catch (const vb::RuntimeError&) {
        return std::nullopt;
    }
}

std::optional<stdfs::path> existingFile(std::string_view path) {
    const auto entry = findEntry(path);
    if (!entry || entry->type != stdfs::file_type::regular) return std::nullopt;
    return entry->path;
}

stdfs::path requireExisting(std::string_view path) {
    const auto host = FindHostPath(path);
    if (!host) vb::Raise(vb::err::FileNotFound);
    return *host;
}

}  // namespace

// Names come back as the listing spells them. A dot name appears only when Hidden is asked for,
// and a directory only when Directory is. Any entry whose type, as FollowedType gives it, is
// neither a directory nor a regular file never appears.
std::vector<std::string> DirList(std::string_view pattern, int attributes) {
    const auto [folder, mask] = searchFolder(pattern);
    const FolderListing listing = ListFolder(folder);
    std::vector<std::string> names;
    // The mask is upper-cased once for the whole folder, not once per entry.
    const std::u32string upperMask = vb::ToU32(vb::UCase(mask));
    for (const FolderEntry& entry : *listing.entries) {
        if (isHiddenName(entry.name) && !(attributes & attr::Hidden)) continue;
        if (!matchesMask(entry.name, upperMask)) continue;
        const stdfs::file_type type = FollowedType(listing.host, entry);
        if (type == stdfs::file_type::directory ? !(attributes & attr::Directory) : type != stdfs::file_type::regular)
            continue;
        names.push_back(entry.name);
    }
    // Case-blind text order, with a byte comparison breaking ties, so "a" and "A" always keep the
    // same order.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = vb::StrComp(a, b, vb::Compare::Text);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

// Starts a new search, dropping any earlier one, and returns its first name. It returns "" when
// nothing matches, which also ends the search at once.
std::string Dir(std::string_view pattern, int attributes) {
    Search& search = lastSearch();
    search = Search{};
    search.names = DirList(pattern, attributes);
    search.active = true;
    return Dir();
}

// Raises an invalid procedure call when no search is running. After the last name it returns ""
// once and clears the search, so a further call raises.
std::string Dir() {
    Search& search = lastSearch();
    if (!search.active) vb::Raise(vb::err::InvalidProcedureCall);
    if (search.next == search.names.size()) {
        search = Search{};
        return std::string();
    }
    return search.names[search.next++];
}

// For a path that names one regular file, returns the file's name as the host spells it.
// Wildcards, an empty name or a hidden name give "" without any lookup.
std::string FindFile(std::string_view path) {
    const std::string name = SplitLastComponent(path).second;
    if (name.empty() || name.find_first_of("*?") != std::string::npos || isHiddenName(name)) {
        HostPath(searchFolder(path).first);  // a drive with no disk fails here, as a search of it does
        return {};
    }
    const auto entry = FindHostEntry(path);
    return entry && entry->type == stdfs::file_type::regular ? entry->path.filename().string() : std::string();
}

bool FileExists(std::string_view path) {
    if (path.empty()) return false;
    try {
        // Any runtime error, such as a missing folder, counts as absent. A wildcard pattern is
        // true when DirList finds any match.
        return !DirList(path).empty();
    } catch (const vb::RuntimeError&) {
        return false;
    }
}

bool FolderExists(std::string_view path) {
    const auto entry = findEntry(path);
    return entry && entry->type == stdfs::file_type::directory;
}

// The source must be an existing regular file. An existing target file is overwritten, but a
// folder as target raises a path/file access error.
void FileCopy(std::string_view source, std::string_view target) {
    const auto from = existingFile(source);
    if (!from) vb::Raise(vb::err::FileNotFound);
    const stdfs::path to = TargetHostPath(target);
    std::error_code error;
    if (stdfs::is_directory(to, error)) vb::Raise(vb::err::PathFileAccessError);
    if (!stdfs::copy_file(*from, to, stdfs::copy_options::overwrite_existing, error))
        vb::Raise(vb::err::PathFileAccessError);
}

// The whole match list is gathered first. The first read-only file or failed removal raises and
// stops the loop, and files already removed stay removed.
void Kill(std::string_view pattern) {
    const std::vector<std::string> names = DirList(pattern);
    if (names.empty()) vb::Raise(vb::err::FileNotFound);
    const stdfs::path folder = HostPath(searchFolder(pattern).first);
    for (const std::string& name : names) {
        if (isReadOnly(folder / name)) vb::Raise(vb::err::PathFileAccessError);
        std::error_code error;
        if (!stdfs::remove(folder / name, error)) vb::Raise(vb::err::PathFileAccessError);
    }
}

// The target folder must exist. Another entry already at the new path raises file-already-exists,
// but passes when it is the same file as the source.
void Name(std::string_view oldPath, std::string_view newPath) {
    const stdfs::path from = requireExisting(oldPath);
    const auto [folder, name] = SplitLastComponent(newPath);
    const stdfs::path hostFolder = HostPath(folder.empty() ? CurDir() : folder);
    std::error_code error;
    if (!stdfs::is_directory(hostFolder, error)) vb::Raise(vb::err::PathNotFound);
    if (const auto existing = FindHostPath(newPath); existing && !stdfs::equivalent(*existing, from, error))
        vb::Raise(vb::err::FileAlreadyExists);
    stdfs::rename(from, hostFolder / name, error);
    if (error) vb::Raise(vb::err::PathFileAccessError);
}

// Raises a path/file access error when anything already exists at the path, and path-not-found
// when the parent folder is missing. It makes one level only.
void MkDir(std::string_view path) {
    if (FindHostPath(path)) vb::Raise(vb::err::PathFileAccessError);
    const stdfs::path host = HostPath(path);
    std::error_code error;
    if (!stdfs::is_directory(host.parent_path(), error)) vb::Raise(vb::err::PathNotFound);
    if (!stdfs::create_directory(host, error)) vb::Raise(vb::err::PathFileAccessError);
}

// Trailing separators are stripped while more than 3 characters remain, so "C:\data\" becomes
// "C:\data" and a root like "C:\" is kept. Missing ancestors are made first, by recursion, and the
// size test stops it when the parent does not shrink.
void MakeFolders(std::string_view path) {
    std::string folder(path);
    while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    if (FolderExists(folder)) return;
    const std::string parent = SplitLastComponent(folder).first;
    if (!parent.empty() && parent.size() < folder.size()) MakeFolders(parent);
    MkDir(folder);
}

// Removes only an empty folder. A missing path or a file raises path-not-found, and a folder with
// entries raises a path/file access error.
void RmDir(std::string_view path) {
    const auto host = FindHostPath(path);
    std::error_code error;
    if (!host || !stdfs::is_directory(*host, error)) vb::Raise(vb::err::PathNotFound);
    if (!stdfs::is_empty(*host, error)) vb::Raise(vb::err::PathFileAccessError);
    if (!stdfs::remove(*host, error)) vb::Raise(vb::err::PathFileAccessError);
}

std::int64_t FileLen(std::string_view path) {
    const auto host = existingFile(path);
    if (!host) vb::Raise(vb::err::FileNotFound);
    std::error_code error;
    const auto size = stdfs::file_size(*host, error);
    if (error) vb::Raise(vb::err::PathFileAccessError);
    return static_cast<std::int64_t>(size);
}

vb::Date FileDateTime(std::string_view path) {
    const stdfs::path host = requireExisting(path);
    std::error_code error;
    const auto written = stdfs::last_write_time(host, error);
    if (error) vb::Raise(vb::err::PathFileAccessError);
    // The write time is converted to local time, so the result depends on the process's time zone.
    // Whole seconds are the finest part kept.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    std::tm local{};
    localtime_r(&seconds, &local);
    return vb::DateFromParts(
        {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
}

int GetAttr(std::string_view path) {
    const stdfs::path host = requireExisting(path);
    std::error_code error;
    // Starts from Normal and adds Directory, Hidden for a dot name, and ReadOnly when the owner
    // write bit is clear.
    int attributes = attr::Normal;
    if (stdfs::is_directory(host, error)) attributes |= attr::Directory;
    if (isHiddenName(host.filename().string())) attributes |= attr::Hidden;
    if (isReadOnly(host)) attributes |= attr::ReadOnly;
    return attributes;
}

}  // namespace fs
