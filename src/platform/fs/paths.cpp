#include "platform/fs/paths.h"

#include "platform/fs/pathname.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <tuple>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace fs {
namespace {

namespace stdfs = std::filesystem;

constexpr const char* kProgramFolder = "C:\\Arquivos de programas\\Quorval";

struct Roots {
    std::map<char, stdfs::path> drives;
    std::optional<std::string> currentFolder;
};

Roots& roots() {
    static Roots instance;
    return instance;
}

std::optional<std::string> environmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

stdfs::path dataHome() {
    if (const auto xdg = environmentValue("XDG_DATA_HOME"); xdg && stdfs::path(*xdg).is_absolute()) return *xdg;
    return stdfs::path(environmentValue("HOME").value_or("/")) / ".local" / "share";
}

// The type of an entry, links not followed; nothing when it is not there.
std::optional<stdfs::file_type> entryType(const stdfs::path& path) {
    std::error_code error;
    const stdfs::file_status status = stdfs::symlink_status(path, error);
    if (!stdfs::exists(status)) return std::nullopt;
    return status.type();
}

// What tells one state of a folder from another: any entry added, removed or renamed moves
// its modification and change times.
struct FolderStamp {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FolderStamp& other) const {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return device == other.device && inode == other.inode && same(modified, other.modified) &&
               same(changed, other.changed);
    }
};

std::optional<FolderStamp> stampOf(const stdfs::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    return FolderStamp{status.st_dev, status.st_ino, status.st_mtim, status.st_ctim};
}

// A folder's times move in steps of the file system's clock: a listing read within a step of
// the folder's last change could miss a second change that leaves the same times, so it is
// not kept. Times in whole seconds come from disks that count in steps of up to two seconds;
// the others from a clock that ticks every few milliseconds.
bool settled(const FolderStamp& stamp, std::chrono::system_clock::time_point listedAt) {
    const bool wholeSeconds = stamp.modified.tv_nsec == 0 && stamp.changed.tv_nsec == 0;
    const std::chrono::nanoseconds step =
        wholeSeconds ? std::chrono::nanoseconds(std::chrono::seconds(2)) : std::chrono::milliseconds(100);
    const auto since = [](const timespec& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    return listedAt.time_since_epoch() - std::max(since(stamp.modified), since(stamp.changed)) > step;
}

stdfs::file_type typeOf(unsigned char direntType) {
    switch (direntType) {
    case DT_REG: return stdfs::file_type::regular;
    case DT_DIR: return stdfs::file_type::directory;
    case DT_LNK: return stdfs::file_type::symlink;
    case DT_FIFO: return stdfs::file_type::fifo;
    case DT_SOCK: return stdfs::file_type::socket;
    case DT_CHR: return stdfs::file_type::character;
    case DT_BLK: return stdfs::file_type::block;
    default: return stdfs::file_type::unknown;
    }
}

// One read of a folder: its entries with the types the file system gives, or nothing when it
// cannot be read to the end.
std::optional<FolderEntries> readFolder(const stdfs::path& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(folder.c_str()), ::closedir);
    if (!stream) return std::nullopt;
    FolderEntries entries;
    errno = 0;
    while (const dirent* entry = ::readdir(stream.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") entries.push_back({vb::UCase(name), std::string(name), typeOf(entry->d_type)});
        errno = 0;
    }
    if (errno != 0) return std::nullopt;
    return entries;
}

// One lock for the kept listings and the kept folders.
std::mutex& keptGuard() {
    static std::mutex guard;
    return guard;
}

// Folder listings kept while the folder's stamp stays as it was.
struct KeptListing {
    FolderStamp stamp;
    std::shared_ptr<const FolderEntries> entries;
};
std::map<std::string, KeptListing>& keptListings() {
    static std::map<std::string, KeptListing> kept;
    return kept;
}
constexpr std::size_t kMostListingsKept = 64;

// A folder's listing, and whether the folder was there to be listed.
struct Listing {
    std::shared_ptr<const FolderEntries> entries;
    bool folderThere = false;
};

// The kept listing of a folder when its stamp still holds. The folder is looked at only when
// a listing of it is kept; `stamp` then holds what was seen.
std::shared_ptr<const FolderEntries> checkedListing(const stdfs::path& folder,
                                                    std::optional<std::optional<FolderStamp>>& stamp) {
    {
        const std::lock_guard lock(keptGuard());
        if (!keptListings().contains(folder.string())) return nullptr;
    }
    stamp = stampOf(folder);
    const std::lock_guard lock(keptGuard());
    const auto found = keptListings().find(folder.string());
    if (found == keptListings().end()) return nullptr;
    if (*stamp && found->second.stamp == **stamp) return found->second.entries;
    keptListings().erase(found);
    return nullptr;
}

// A folder's entries in alphabetical order without regard to case. Finding a name in any
// letter case reads whole folders, again and again for the same few (the program's and the
// database's): a listing is kept while the folder's stamp stays as it was.
Listing sortedEntries(const stdfs::path& folder) {
    std::optional<std::optional<FolderStamp>> seen;
    if (auto entries = checkedListing(folder, seen)) return {std::move(entries), true};
    const std::optional<FolderStamp> stamp = seen ? *seen : stampOf(folder);
    if (!stamp) return {std::make_shared<const FolderEntries>(), false};
    const auto listedAt = std::chrono::system_clock::now();
    std::optional<FolderEntries> read = readFolder(folder);
    const bool complete = read.has_value();
    auto entries = std::make_shared<FolderEntries>(complete ? std::move(*read) : FolderEntries{});
    std::sort(entries->begin(), entries->end(), [](const FolderEntry& a, const FolderEntry& b) {
        return std::tie(a.upper, a.name) < std::tie(b.upper, b.name);
    });
    const std::lock_guard lock(keptGuard());
    if (complete && settled(*stamp, listedAt) && stampOf(folder) == stamp) {
        if (keptListings().size() >= kMostListingsKept) keptListings().clear();
        keptListings().insert_or_assign(folder.string(), KeptListing{*stamp, entries});
    }
    return {std::move(entries), true};
}

// An 8.3 alias such as "Progra~1": the first six characters of a long name with its blanks
// removed, then "~" and the name's rank among the long names sharing those characters.
const FolderEntry* matchShortAlias(const FolderEntries& entries, std::string_view component) {
    const std::size_t tilde = component.rfind('~');
    if (tilde == std::string_view::npos || tilde == 0 || tilde > 6 || tilde + 1 == component.size()) return nullptr;
    const std::string_view digits = component.substr(tilde + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return nullptr;
    const int rank = std::atoi(std::string(digits).c_str());
    const std::string prefix = vb::UCase(component.substr(0, tilde));
    int seen = 0;
    for (const FolderEntry& entry : entries) {
        std::string squeezed = entry.upper;
        std::erase(squeezed, ' ');
        const bool isLong = squeezed.size() > 8 || squeezed.size() != entry.upper.size();
        if (isLong && squeezed.rfind(prefix, 0) == 0 && ++seen == rank) return &entry;
    }
    return nullptr;
}

// The entry a component names in a listing: the one of that exact name, else the first in
// any letter case, else the long name of a short alias.
const FolderEntry* findInListing(const FolderEntries& entries, const std::string& component) {
    const std::string upper = vb::UCase(component);
    const auto exact = std::lower_bound(
        entries.begin(), entries.end(), std::tie(upper, component),
        [](const FolderEntry& entry, const auto& key) { return std::tie(entry.upper, entry.name) < key; });
    if (exact != entries.end() && exact->name == component) return &*exact;
    // The entries are in order of their capitals, then of their names: the first of that
    // spelling is the least name.
    const auto first =
        std::lower_bound(entries.begin(), entries.end(), upper,
                         [](const FolderEntry& entry, const std::string& key) { return entry.upper < key; });
    if (first != entries.end() && first->upper == upper) return &*first;
    return matchShortAlias(entries, component);
}

// A component looked for in a folder: the entry found, and whether the folder was there.
struct Look {
    std::optional<FolderEntry> entry;
    bool folderThere = true;
};

// A kept listing whose folder has not changed answers in one look at the folder; without one,
// a name written as on disk is looked at directly, and any other makes the folder be listed.
Look findComponent(const stdfs::path& folder, const std::string& component) {
    std::optional<std::optional<FolderStamp>> seen;
    if (const auto entries = checkedListing(folder, seen)) {
        const FolderEntry* found = findInListing(*entries, component);
        return {found ? std::optional(*found) : std::nullopt, true};
    }
    if (seen && !*seen) return {std::nullopt, false};
    if (const auto type = entryType(folder / component)) return {FolderEntry{vb::UCase(component), component, *type}};
    const Listing listing = sortedEntries(folder);
    const FolderEntry* found = findInListing(*listing.entries, component);
    return {found ? std::optional(*found) : std::nullopt, listing.folderThere};
}

stdfs::path driveRoot(char letter) {
    const stdfs::path folder = DriveFolder(letter);
    std::error_code error;
    if (stdfs::is_directory(folder, error)) return folder;
    // The system disk is always there; any other drive without its folder has no disk in it.
    if (letter == 'C' && stdfs::create_directories(folder, error)) return folder;
    vb::Raise(vb::err::DiskNotReady);
}

// The type of an entry with links followed, looking again only where the type given does
// not tell.
stdfs::file_type followedType(const stdfs::path& host, stdfs::file_type type) {
    if (type != stdfs::file_type::symlink && type != stdfs::file_type::unknown) return type;
    std::error_code error;
    return stdfs::status(host, error).type();
}

// Where the walk along a path's components got: the host folder of its first `depth`
// components, the deepest of them found on disk.
struct Reached {
    stdfs::path host;
    std::size_t depth = 0;
};

// The folders reached for Windows paths, so that the next look along the same path starts
// where the last one ended instead of at the drive's root: a path's folder is looked up
// along the whole path once, then only the folder itself is looked at while it is there.
std::map<std::string, Reached>& keptFolders() {
    static std::map<std::string, Reached> kept;
    return kept;
}
constexpr std::size_t kMostFoldersKept = 256;

std::string folderKey(const stdfs::path& base, const PathName& name, std::size_t count) {
    std::string key = base.string();
    for (std::size_t index = 0; index < count; ++index) (key += '\0') += name.components[index];
    return key;
}

std::optional<Reached> keptFolder(const std::string& key) {
    const std::lock_guard lock(keptGuard());
    const auto found = keptFolders().find(key);
    if (found == keptFolders().end()) return std::nullopt;
    return found->second;
}

void keepFolder(const std::string& key, Reached reached) {
    const std::lock_guard lock(keptGuard());
    if (keptFolders().size() >= kMostFoldersKept && !keptFolders().contains(key)) keptFolders().clear();
    keptFolders().insert_or_assign(key, std::move(reached));
}

void forgetFolder(const std::string& key) {
    const std::lock_guard lock(keptGuard());
    keptFolders().erase(key);
}

// Walks a path's first `count` components from `start` as far as they are found. Nothing when
// `start` was kept from an earlier look and is gone: the path is then looked up afresh.
std::optional<Reached> walk(const PathName& name, std::size_t count, Reached start, bool kept) {
    Reached reached = start;
    for (; reached.depth < count; ++reached.depth) {
        const Look look = findComponent(reached.host, name.components[reached.depth]);
        if (!look.folderThere && kept && reached.depth == start.depth) return std::nullopt;
        if (!look.entry) break;
        reached.host /= look.entry->name;
    }
    return reached;
}

stdfs::path rootOf(const PathName& name) { return name.drive ? driveRoot(*name.drive) : stdfs::path("/"); }

// The folder of a path's first `count` components, from where the last look along them ended
// when that folder is still there, else from the root. `lookAtFolder` is given the folder when
// all of them were found, and tells whether it was there.
template <typename LookAtFolder>
Reached reachFolder(const PathName& name, std::size_t count, const std::string& key, LookAtFolder&& lookAtFolder) {
    if (const std::optional<Reached> kept = keptFolder(key)) {
        if (const std::optional<Reached> reached = walk(name, count, *kept, true);
            reached && (reached->depth < count || lookAtFolder(reached->host) || reached->depth != kept->depth)) {
            keepFolder(key, *reached);
            return *reached;
        }
        forgetFolder(key);
    }
    const Reached reached = *walk(name, count, {rootOf(name), 0}, false);
    keepFolder(key, reached);
    if (reached.depth == count) lookAtFolder(reached.host);
    return reached;
}

// A path looked up on the host: its host path, components not found keeping the case they
// were given, and the entry of its last component when it is there.
struct Resolved {
    stdfs::path host;
    std::optional<FolderEntry> last;
};

Resolved resolve(std::string_view path) {
    if (path.empty()) vb::Raise(vb::err::BadFileName);
    const PathName name = PathName::Parse(path, CurDir());
    if (name.components.empty()) return {rootOf(name), FolderEntry{{}, {}, stdfs::file_type::directory}};
    const stdfs::path base = name.drive ? DriveFolder(*name.drive) : stdfs::path("/");
    const std::size_t folderDepth = name.components.size() - 1;
    const std::string& lastName = name.components.back();
    const std::string key = folderKey(base, name, folderDepth);
    if (!keptFolder(key)) {
        // A path whose every component exists as written is its own host path (and its
        // drive's folder is there): one look at the whole instead of one per component.
        stdfs::path asWritten = base;
        for (const std::string& component : name.components) asWritten /= component;
        if (const auto type = entryType(asWritten)) {
            keepFolder(key, {asWritten.parent_path(), folderDepth});
            return {asWritten, FolderEntry{vb::UCase(lastName), lastName, *type}};
        }
    }
    Look last;
    const Reached folder = reachFolder(name, folderDepth, key, [&](const stdfs::path& host) {
        last = findComponent(host, lastName);
        return last.folderThere;
    });
    stdfs::path host = folder.host;
    if (folder.depth == folderDepth && last.entry) return {host / last.entry->name, last.entry};
    for (std::size_t index = folder.depth; index < name.components.size(); ++index) host /= name.components[index];
    return {host, std::nullopt};
}

std::optional<std::pair<HostEntry, FileStamp>> statOf(const stdfs::path& host) {
    struct stat status {};
    if (::stat(host.c_str(), &status) != 0) return std::nullopt;
    const auto nanoseconds = [](const timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    stdfs::file_type type = stdfs::file_type::unknown;
    if (S_ISREG(status.st_mode)) type = stdfs::file_type::regular;
    if (S_ISDIR(status.st_mode)) type = stdfs::file_type::directory;
    return std::pair(
        HostEntry{host, type},
        FileStamp{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                  static_cast<std::int64_t>(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)});
}

}  // namespace

std::string AppPath() { return kProgramFolder; }

stdfs::path DriveFolder(char letter) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (const auto found = roots().drives.find(upper); found != roots().drives.end()) return found->second;
    if (const auto mapped = environmentValue(std::string("QUORVAL_DRIVE_") + upper)) return *mapped;
    if (upper == 'Z') return "/";
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return dataHome() / "quorval" / "drives" / std::string(1, lower);
}

std::string WindowsPath(std::string_view hostPath) {
    if (hostPath.empty() || hostPath.front() != '/') return std::string(hostPath);
    const stdfs::path host = stdfs::path(hostPath).lexically_normal();
    // Compared as written and with links resolved, so a drive folder reached through a link
    // is still recognised.
    std::error_code error;
    const stdfs::path resolved = stdfs::weakly_canonical(host, error);
    std::optional<char> bestDrive;
    stdfs::path bestRest;
    std::size_t bestDepth = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const stdfs::path folder = DriveFolder(letter).lexically_normal();
        const stdfs::path resolvedFolder = stdfs::weakly_canonical(folder, error);
        for (const auto& [path, base] : {std::pair(host, folder), std::pair(resolved, resolvedFolder)}) {
            if (base.empty() || !base.is_absolute()) continue;
            const stdfs::path rest = path.lexically_relative(base);
            if (rest.empty() || *rest.begin() == "..") continue;
            const auto depth = static_cast<std::size_t>(std::distance(base.begin(), base.end()));
            if (!bestDrive || depth > bestDepth) {
                bestDrive = letter;
                bestRest = rest;
                bestDepth = depth;
            }
        }
    }
    if (!bestDrive) return host.string();
    PathName name;
    name.drive = *bestDrive;
    for (const stdfs::path& component : bestRest) {
        if (!component.empty() && component != ".") name.components.push_back(component.string());
    }
    return name.Text();
}

std::string CurDir() {
    if (!roots().currentFolder) roots().currentFolder = WindowsPath(stdfs::current_path().string());
    return *roots().currentFolder;
}

void ChDir(std::string_view folder) {
    const PathName name = PathName::Parse(WindowsPath(folder), CurDir());
    std::error_code error;
    if (!stdfs::is_directory(HostPath(name.Text()), error)) vb::Raise(vb::err::PathNotFound);
    roots().currentFolder = name.Text();
}

void ChDrive(std::string_view drive) {
    if (drive.empty() || !std::isalpha(static_cast<unsigned char>(drive[0])) || (drive.size() > 1 && drive[1] != ':'))
        return;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
    if (PathName::Parse(CurDir(), CurDir()).drive == letter) return;
    driveRoot(letter);
    roots().currentFolder = std::string(1, letter) + ":\\";
}

stdfs::path HostPath(std::string_view path) { return resolve(path).host; }

std::optional<stdfs::path> FindHostPath(std::string_view path) {
    try {
        Resolved resolved = resolve(path);
        if (resolved.last) return std::move(resolved.host);
    } catch (const vb::RuntimeError&) {}
    return std::nullopt;
}

std::optional<HostEntry> FindHostEntry(std::string_view path) {
    Resolved resolved = resolve(path);
    if (!resolved.last) return std::nullopt;
    const stdfs::file_type type = followedType(resolved.host, resolved.last->type);
    return HostEntry{std::move(resolved.host), type};
}

std::optional<std::pair<HostEntry, FileStamp>> StatHostPath(std::string_view path) {
    try {
        const PathName name = PathName::Parse(path, CurDir());
        if (!path.empty() && !name.components.empty()) {
            const std::size_t folderDepth = name.components.size() - 1;
            const stdfs::path base = name.drive ? DriveFolder(*name.drive) : stdfs::path("/");
            if (const auto kept = keptFolder(folderKey(base, name, folderDepth)); kept && kept->depth == folderDepth)
                if (auto found = statOf(kept->host / name.components.back())) return found;
        }
        const std::optional<HostEntry> entry = FindHostEntry(path);
        if (entry) return statOf(entry->path);
    } catch (const vb::RuntimeError&) {}
    return std::nullopt;
}

FolderListing ListFolder(std::string_view folder) {
    if (folder.empty()) vb::Raise(vb::err::BadFileName);
    const PathName name = PathName::Parse(folder, CurDir());
    const stdfs::path base = name.drive ? DriveFolder(*name.drive) : stdfs::path("/");
    const std::size_t depth = name.components.size();
    Listing listing;
    const Reached reached = reachFolder(name, depth, folderKey(base, name, depth), [&](const stdfs::path& host) {
        listing = sortedEntries(host);
        return listing.folderThere;
    });
    if (reached.depth < depth || !listing.entries) return {reached.host, std::make_shared<const FolderEntries>()};
    return {reached.host, std::move(listing.entries)};
}

stdfs::file_type FollowedType(const stdfs::path& folder, const FolderEntry& entry) {
    return followedType(folder / entry.name, entry.type);
}

bool IsDrivePath(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])) &&
           (path.size() == 2 || path[2] == '\\' || path[2] == '/');
}

std::pair<std::string, std::string> SplitLastComponent(std::string_view path) {
    std::size_t cut = path.find_last_of("\\/");
    if (cut == std::string_view::npos && path.size() >= 2 && path[1] == ':') cut = 1;
    if (cut == std::string_view::npos) return {std::string(), std::string(path)};
    return {std::string(path.substr(0, cut + 1)), std::string(path.substr(cut + 1))};
}

void SetDriveFolder(char letter, std::optional<stdfs::path> folder) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (folder)
        roots().drives[upper] = *folder;
    else
        roots().drives.erase(upper);
}

void ClearDriveFolders() { roots().drives.clear(); }

void SetCurrentFolder(std::string folder) { roots().currentFolder = std::move(folder); }

}  // namespace fs
