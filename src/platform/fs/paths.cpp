#include "platform/fs/paths.h"

#include "platform/fs/pathname.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <tuple>
#include <vector>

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

bool entryExists(const stdfs::path& path) {
    std::error_code error;
    return stdfs::exists(stdfs::symlink_status(path, error));
}

struct Entry {
    std::string upper;  // the name in capitals, for matching and ordering
    std::string name;
};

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

using Entries = std::vector<Entry>;

// A folder's entries in alphabetical order without regard to case. Finding a name in any
// letter case reads whole folders, again and again for the same few (the program's and the
// database's): a listing is kept while the folder's stamp stays as it was.
std::shared_ptr<const Entries> sortedEntries(const stdfs::path& folder) {
    struct Kept {
        FolderStamp stamp;
        std::shared_ptr<const Entries> entries;
    };
    static std::mutex guard;
    static std::map<std::string, Kept> kept;
    constexpr std::size_t kMostKept = 64;

    const std::optional<FolderStamp> stamp = stampOf(folder);
    if (stamp) {
        const std::lock_guard lock(guard);
        if (const auto found = kept.find(folder.string()); found != kept.end() && found->second.stamp == *stamp)
            return found->second.entries;
    }
    const auto listedAt = std::chrono::system_clock::now();
    auto entries = std::make_shared<Entries>();
    std::error_code error;
    for (stdfs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        entries->push_back({vb::UCase(name), std::move(name)});
    }
    std::sort(entries->begin(), entries->end(),
              [](const Entry& a, const Entry& b) { return std::tie(a.upper, a.name) < std::tie(b.upper, b.name); });
    const std::lock_guard lock(guard);
    if (stamp && !error && settled(*stamp, listedAt) && stampOf(folder) == stamp) {
        if (kept.size() >= kMostKept) kept.clear();
        kept.insert_or_assign(folder.string(), Kept{*stamp, entries});
    } else {
        kept.erase(folder.string());
    }
    return entries;
}

// An 8.3 alias such as "Progra~1": the first six characters of a long name with its blanks
// removed, then "~" and the name's rank among the long names sharing those characters.
std::optional<std::string> matchShortAlias(const stdfs::path& folder, std::string_view component) {
    const std::size_t tilde = component.rfind('~');
    if (tilde == std::string_view::npos || tilde == 0 || tilde > 6 || tilde + 1 == component.size())
        return std::nullopt;
    const std::string_view digits = component.substr(tilde + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    const int rank = std::atoi(std::string(digits).c_str());
    const std::string prefix = vb::UCase(component.substr(0, tilde));
    int seen = 0;
    const std::shared_ptr<const Entries> entries = sortedEntries(folder);
    for (const Entry& entry : *entries) {
        std::string squeezed = entry.upper;
        std::erase(squeezed, ' ');
        const bool isLong = squeezed.size() > 8 || squeezed.size() != entry.upper.size();
        if (isLong && squeezed.rfind(prefix, 0) == 0 && ++seen == rank) return entry.name;
    }
    return std::nullopt;
}

std::optional<std::string> findComponent(const stdfs::path& folder, const std::string& component) {
    if (entryExists(folder / component)) return component;
    const std::string upper = vb::UCase(component);
    const std::shared_ptr<const Entries> entries = sortedEntries(folder);
    // The entries are in order of their capitals, then of their names: the first of that
    // spelling is the least name.
    const auto first = std::lower_bound(entries->begin(), entries->end(), upper,
                                        [](const Entry& entry, const std::string& key) { return entry.upper < key; });
    if (first != entries->end() && first->upper == upper) return first->name;
    return matchShortAlias(folder, component);
}

stdfs::path driveRoot(char letter) {
    const stdfs::path folder = DriveFolder(letter);
    std::error_code error;
    if (stdfs::is_directory(folder, error)) return folder;
    // The system disk is always there; any other drive without its folder has no disk in it.
    if (letter == 'C' && stdfs::create_directories(folder, error)) return folder;
    vb::Raise(vb::err::DiskNotReady);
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

stdfs::path HostPath(std::string_view path) {
    if (path.empty()) vb::Raise(vb::err::BadFileName);
    const PathName name = PathName::Parse(path, CurDir());
    // A path whose every component exists as written is its own host path (and its drive's
    // folder is there): one look at the whole instead of one per component.
    if (!name.components.empty()) {
        stdfs::path asWritten = name.drive ? DriveFolder(*name.drive) : stdfs::path("/");
        for (const std::string& component : name.components) asWritten /= component;
        if (entryExists(asWritten)) return asWritten;
    }
    stdfs::path host = name.drive ? driveRoot(*name.drive) : stdfs::path("/");
    bool resolving = true;
    for (const std::string& component : name.components) {
        std::optional<std::string> found;
        if (resolving) found = findComponent(host, component);
        resolving = found.has_value();
        host /= found.value_or(component);
    }
    return host;
}

std::optional<stdfs::path> FindInFolder(const stdfs::path& folder, const std::string& name) {
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    try {
        const std::optional<std::string> found = findComponent(folder, name);
        if (found && entryExists(folder / *found)) return folder / *found;
    } catch (const vb::RuntimeError&) {}
    return std::nullopt;
}

std::optional<stdfs::path> FindHostPath(std::string_view path) {
    try {
        stdfs::path host = HostPath(path);
        if (entryExists(host)) return host;
    } catch (const vb::RuntimeError&) {}
    return std::nullopt;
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
