// A stand-in for a network share, preloaded into a program (LD_PRELOAD): it counts the program's
// file-system calls on one folder (each a round trip to the server on a real share) and can wait a
// set time before each of them.
//
//   QUORVAL_SHARE_DIR=/host/folder   the folder watched; quorval_share_watch() changes it
//   QUORVAL_SHARE_DELAY_US=500       the wait before each call on it, in microseconds
//
// Calls by path count when the path lies under the folder (or is relative to a descriptor opened
// under it); calls by descriptor count when the descriptor was opened under the folder. A folder
// listing counts once for each buffer of entries the system fills (each getdents), not for each
// entry. Calls that the C library makes inside itself (stdio's reads of an fopen'ed file, the
// stat inside realpath) are not seen; realpath counts as one call.
//
// The program finds the counts with dlsym(RTLD_DEFAULT, "quorval_share_calls") and its siblings
// below; without the shim preloaded they are not there.

#undef _FORTIFY_SOURCE

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

enum Kind {
    kOpen,
    kStat,
    kAccess,
    kListing,
    kEntries,
    kUnlink,
    kRename,
    kFolder,
    kLink,
    kLock,
    kControl,
    kRead,
    kWrite,
    kFileStat,
    kSync,
    kTruncate,
    kSeek,
    kClose,
    kAttributes,
    kKinds
};

constexpr const char* kKindNames[kKinds] = {
    "open",  "stat", "access", "opendir", "readdir", "unlink",   "rename", "mkdir", "readlink", "lock",
    "fcntl", "read", "write",  "fstat",   "fsync",   "truncate", "lseek",  "close", "chmod",
};

std::atomic<unsigned long long> counts[kKinds];
std::atomic<long> delayMicroseconds{0};

// The folder, as given and as resolved (a path may reach it through either).
constexpr std::size_t kPathMax = 4096;
char watched[2][kPathMax];
std::atomic<std::size_t> watchedLength[2];

// Descriptors opened under the folder, and for a listing the last entry it gave.
constexpr int kMaxDescriptors = 65536;
std::atomic<bool> tracked[kMaxDescriptors];
std::atomic<std::uintptr_t> lastEntry[kMaxDescriptors];

bool Tracked(int fd) { return fd >= 0 && fd < kMaxDescriptors && tracked[fd].load(std::memory_order_relaxed); }

void Track(int fd, bool under) {
    if (fd < 0 || fd >= kMaxDescriptors) return;
    lastEntry[fd].store(0, std::memory_order_relaxed);
    tracked[fd].store(under, std::memory_order_relaxed);
}

void Count(Kind kind) {
    counts[kind].fetch_add(1, std::memory_order_relaxed);
    const long wait = delayMicroseconds.load(std::memory_order_relaxed);
    if (wait <= 0) return;
    timespec span{wait / 1000000, (wait % 1000000) * 1000};
    while (nanosleep(&span, &span) != 0 && errno == EINTR) {}
}

bool StartsWithFolder(const char* path, int which) {
    const std::size_t length = watchedLength[which].load(std::memory_order_acquire);
    if (length == 0 || std::strncmp(path, watched[which], length) != 0) return false;
    return path[length] == '\0' || path[length] == '/';
}

bool AbsoluteUnder(const char* path) { return StartsWithFolder(path, 0) || StartsWithFolder(path, 1); }

bool AnyWatched() {
    return watchedLength[0].load(std::memory_order_relaxed) != 0 ||
           watchedLength[1].load(std::memory_order_relaxed) != 0;
}

// Whether `path`, taken relative to `dirfd` as the *at calls take it, lies under the folder.
bool Under(int dirfd, const char* path) {
    if (path == nullptr || !AnyWatched()) return false;
    if (path[0] == '/') return AbsoluteUnder(path);
    if (dirfd != AT_FDCWD) return Tracked(dirfd);
    char current[kPathMax];
    const int saved = errno;
    const bool under = getcwd(current, sizeof current) != nullptr && AbsoluteUnder(current);
    errno = saved;
    return under;
}

// The C library's own functions, found once; a call before the constructor finds its own.
template <typename F>
F Next(std::atomic<void*>& slot, const char* name) {
    void* function = slot.load(std::memory_order_acquire);
    if (function == nullptr) {
        function = dlsym(RTLD_NEXT, name);
        slot.store(function, std::memory_order_release);
    }
    return reinterpret_cast<F>(function);
}

#define REAL(name)                                   \
    ([] {                                            \
        static std::atomic<void*> slot{nullptr};     \
        return Next<decltype(&::name)>(slot, #name); \
    }())

// The wait and the count for a call by path, before the call.
bool ByPath(Kind kind, int dirfd, const char* path) {
    if (!Under(dirfd, path)) return false;
    Count(kind);
    return true;
}

bool ByDescriptor(Kind kind, int fd) {
    if (!Tracked(fd)) return false;
    Count(kind);
    return true;
}

// The mode argument of open, there only when a file may be created.
mode_t ModeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

int Opened(int fd, bool under) {
    Track(fd, under);
    return fd;
}

bool IsLock(int command) {
    switch (command) {
    case F_GETLK:
    case F_SETLK:
    case F_SETLKW:
    case F_OFD_GETLK:
    case F_OFD_SETLK:
    case F_OFD_SETLKW: return true;
    default: return false;
    }
}

template <typename F>
int Control(F real, int fd, int command, void* argument) {
    const bool under = ByDescriptor(IsLock(command) ? kLock : kControl, fd);
    const int result = real(fd, command, argument);
    if ((command == F_DUPFD || command == F_DUPFD_CLOEXEC) && result >= 0) Track(result, under);
    return result;
}

// A listing's entry: the system fills a new buffer when the entry is the first of a listing, when
// it lies before the last one given (the buffer was filled anew from its start) or when there are
// no more.
template <typename Entry>
Entry* Listed(DIR* dir, Entry* entry) {
    const int fd = dirfd(dir);
    if (!Tracked(fd)) return entry;
    const auto at = reinterpret_cast<std::uintptr_t>(entry);
    const std::uintptr_t last = lastEntry[fd].exchange(at, std::memory_order_relaxed);
    if (entry == nullptr || last == 0 || at <= last) Count(kEntries);
    return entry;
}

}  // namespace

extern "C" {

// --- what the program asks ---------------------------------------------------------------------

// The calls on the folder since the start or the last reset.
unsigned long long quorval_share_calls() {
    unsigned long long total = 0;
    for (const auto& count : counts) total += count.load(std::memory_order_relaxed);
    return total;
}

// The calls of one kind (0 .. quorval_share_kinds() - 1) and the kind's name.
int quorval_share_kinds() { return kKinds; }
unsigned long long quorval_share_calls_of(int kind) {
    return kind >= 0 && kind < kKinds ? counts[kind].load(std::memory_order_relaxed) : 0;
}
const char* quorval_share_kind_name(int kind) { return kind >= 0 && kind < kKinds ? kKindNames[kind] : ""; }

void quorval_share_reset() {
    for (auto& count : counts) count.store(0, std::memory_order_relaxed);
}

// Watches another folder (nothing for null or empty); set it before the calls to be counted.
void quorval_share_watch(const char* folder) {
    watchedLength[0].store(0, std::memory_order_release);
    watchedLength[1].store(0, std::memory_order_release);
    if (folder == nullptr || folder[0] == '\0') return;
    std::size_t length = std::strlen(folder);
    while (length > 1 && folder[length - 1] == '/') --length;
    if (length >= kPathMax) return;
    std::memcpy(watched[0], folder, length);
    watched[0][length] = '\0';
    char resolved[PATH_MAX];
    if (REAL(realpath)(watched[0], resolved) != nullptr && std::strlen(resolved) < kPathMax) {
        std::strcpy(watched[1], resolved);
        watchedLength[1].store(std::strlen(resolved), std::memory_order_release);
    }
    watchedLength[0].store(length, std::memory_order_release);
}

// The wait before each call on the folder; 0 for none.
void quorval_share_delay(long microseconds) { delayMicroseconds.store(microseconds); }

// --- by path -----------------------------------------------------------------------------------

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    const bool under = ByPath(kOpen, AT_FDCWD, path);
    return Opened(REAL(open)(path, flags, mode), under);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    const bool under = ByPath(kOpen, AT_FDCWD, path);
    return Opened(REAL(open64)(path, flags, mode), under);
}

int openat(int dirfd, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    const bool under = ByPath(kOpen, dirfd, path);
    return Opened(REAL(openat)(dirfd, path, flags, mode), under);
}

int openat64(int dirfd, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    const bool under = ByPath(kOpen, dirfd, path);
    return Opened(REAL(openat64)(dirfd, path, flags, mode), under);
}

int creat(const char* path, mode_t mode) {
    const bool under = ByPath(kOpen, AT_FDCWD, path);
    return Opened(REAL(creat)(path, mode), under);
}

int creat64(const char* path, mode_t mode) {
    const bool under = ByPath(kOpen, AT_FDCWD, path);
    return Opened(REAL(creat64)(path, mode), under);
}

FILE* fopen(const char* path, const char* mode) {
    const bool under = ByPath(kOpen, AT_FDCWD, path);
    FILE* file = REAL(fopen)(path, mode);
    if (file != nullptr) Track(fileno(file), under);
    return file;
}

FILE* fopen64(const char* path, const char* mode) {
    const bool under = ByPath(kOpen, AT_FDCWD, path);
    FILE* file = REAL(fopen64)(path, mode);
    if (file != nullptr) Track(fileno(file), under);
    return file;
}

int stat(const char* path, struct stat* buffer) {
    ByPath(kStat, AT_FDCWD, path);
    return REAL(stat)(path, buffer);
}

int stat64(const char* path, struct stat64* buffer) {
    ByPath(kStat, AT_FDCWD, path);
    return REAL(stat64)(path, buffer);
}

int lstat(const char* path, struct stat* buffer) {
    ByPath(kStat, AT_FDCWD, path);
    return REAL(lstat)(path, buffer);
}

int lstat64(const char* path, struct stat64* buffer) {
    ByPath(kStat, AT_FDCWD, path);
    return REAL(lstat64)(path, buffer);
}

// fstatat and statx on an empty path with AT_EMPTY_PATH ask about the descriptor itself.
bool StatAt(int dirfd, const char* path, int flags) {
    if ((flags & AT_EMPTY_PATH) && path != nullptr && path[0] == '\0') return ByDescriptor(kFileStat, dirfd);
    return ByPath(kStat, dirfd, path);
}

int fstatat(int dirfd, const char* path, struct stat* buffer, int flags) {
    StatAt(dirfd, path, flags);
    return REAL(fstatat)(dirfd, path, buffer, flags);
}

int fstatat64(int dirfd, const char* path, struct stat64* buffer, int flags) {
    StatAt(dirfd, path, flags);
    return REAL(fstatat64)(dirfd, path, buffer, flags);
}

int statx(int dirfd, const char* path, int flags, unsigned int mask, struct statx* buffer) {
    StatAt(dirfd, path, flags);
    return REAL(statx)(dirfd, path, flags, mask, buffer);
}

int access(const char* path, int mode) {
    ByPath(kAccess, AT_FDCWD, path);
    return REAL(access)(path, mode);
}

int faccessat(int dirfd, const char* path, int mode, int flags) {
    ByPath(kAccess, dirfd, path);
    return REAL(faccessat)(dirfd, path, mode, flags);
}

int unlink(const char* path) {
    ByPath(kUnlink, AT_FDCWD, path);
    return REAL(unlink)(path);
}

int unlinkat(int dirfd, const char* path, int flags) {
    ByPath(kUnlink, dirfd, path);
    return REAL(unlinkat)(dirfd, path, flags);
}

int remove(const char* path) {
    ByPath(kUnlink, AT_FDCWD, path);
    return REAL(remove)(path);
}

int rename(const char* from, const char* to) {
    if (!ByPath(kRename, AT_FDCWD, from)) ByPath(kRename, AT_FDCWD, to);
    return REAL(rename)(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    if (!ByPath(kRename, fromDir, from)) ByPath(kRename, toDir, to);
    return REAL(renameat)(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    if (!ByPath(kRename, fromDir, from)) ByPath(kRename, toDir, to);
    return REAL(renameat2)(fromDir, from, toDir, to, flags);
}

int mkdir(const char* path, mode_t mode) {
    ByPath(kFolder, AT_FDCWD, path);
    return REAL(mkdir)(path, mode);
}

int mkdirat(int dirfd, const char* path, mode_t mode) {
    ByPath(kFolder, dirfd, path);
    return REAL(mkdirat)(dirfd, path, mode);
}

int rmdir(const char* path) {
    ByPath(kFolder, AT_FDCWD, path);
    return REAL(rmdir)(path);
}

ssize_t readlink(const char* path, char* buffer, size_t size) {
    ByPath(kLink, AT_FDCWD, path);
    return REAL(readlink)(path, buffer, size);
}

ssize_t readlinkat(int dirfd, const char* path, char* buffer, size_t size) {
    ByPath(kLink, dirfd, path);
    return REAL(readlinkat)(dirfd, path, buffer, size);
}

char* realpath(const char* path, char* resolved) {
    ByPath(kLink, AT_FDCWD, path);
    return REAL(realpath)(path, resolved);
}

int truncate(const char* path, off_t length) {
    ByPath(kTruncate, AT_FDCWD, path);
    return REAL(truncate)(path, length);
}

int truncate64(const char* path, off64_t length) {
    ByPath(kTruncate, AT_FDCWD, path);
    return REAL(truncate64)(path, length);
}

DIR* opendir(const char* path) {
    const bool under = ByPath(kListing, AT_FDCWD, path);
    DIR* dir = REAL(opendir)(path);
    if (dir != nullptr) Track(dirfd(dir), under);
    return dir;
}

// --- by descriptor -----------------------------------------------------------------------------

DIR* fdopendir(int fd) {
    DIR* dir = REAL(fdopendir)(fd);
    if (dir != nullptr && Tracked(fd)) lastEntry[fd].store(0, std::memory_order_relaxed);
    return dir;
}

dirent* readdir(DIR* dir) { return Listed(dir, REAL(readdir)(dir)); }

dirent64* readdir64(DIR* dir) { return Listed(dir, REAL(readdir64)(dir)); }

int closedir(DIR* dir) {
    const int fd = dirfd(dir);
    if (ByDescriptor(kClose, fd)) Track(fd, false);
    return REAL(closedir)(dir);
}

int fclose(FILE* file) {
    const int fd = fileno(file);
    if (ByDescriptor(kClose, fd)) Track(fd, false);
    return REAL(fclose)(file);
}

int close(int fd) {
    if (ByDescriptor(kClose, fd)) Track(fd, false);
    return REAL(close)(fd);
}

int dup(int fd) {
    const int copy = REAL(dup)(fd);
    if (copy >= 0) Track(copy, Tracked(fd));
    return copy;
}

int dup2(int fd, int copy) {
    const bool under = Tracked(fd);
    const int result = REAL(dup2)(fd, copy);
    if (result >= 0) Track(result, under);
    return result;
}

int dup3(int fd, int copy, int flags) {
    const bool under = Tracked(fd);
    const int result = REAL(dup3)(fd, copy, flags);
    if (result >= 0) Track(result, under);
    return result;
}

int fcntl(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    return Control(REAL(fcntl), fd, command, argument);
}

int fcntl64(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    return Control(REAL(fcntl64), fd, command, argument);
}

int flock(int fd, int operation) {
    ByDescriptor(kLock, fd);
    return REAL(flock)(fd, operation);
}

ssize_t read(int fd, void* buffer, size_t size) {
    ByDescriptor(kRead, fd);
    return REAL(read)(fd, buffer, size);
}

ssize_t pread(int fd, void* buffer, size_t size, off_t offset) {
    ByDescriptor(kRead, fd);
    return REAL(pread)(fd, buffer, size, offset);
}

ssize_t pread64(int fd, void* buffer, size_t size, off64_t offset) {
    ByDescriptor(kRead, fd);
    return REAL(pread64)(fd, buffer, size, offset);
}

ssize_t write(int fd, const void* buffer, size_t size) {
    ByDescriptor(kWrite, fd);
    return REAL(write)(fd, buffer, size);
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    ByDescriptor(kWrite, fd);
    return REAL(pwrite)(fd, buffer, size, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t size, off64_t offset) {
    ByDescriptor(kWrite, fd);
    return REAL(pwrite64)(fd, buffer, size, offset);
}

int fstat(int fd, struct stat* buffer) {
    ByDescriptor(kFileStat, fd);
    return REAL(fstat)(fd, buffer);
}

int fstat64(int fd, struct stat64* buffer) {
    ByDescriptor(kFileStat, fd);
    return REAL(fstat64)(fd, buffer);
}

int fsync(int fd) {
    ByDescriptor(kSync, fd);
    return REAL(fsync)(fd);
}

int fdatasync(int fd) {
    ByDescriptor(kSync, fd);
    return REAL(fdatasync)(fd);
}

int ftruncate(int fd, off_t length) {
    ByDescriptor(kTruncate, fd);
    return REAL(ftruncate)(fd, length);
}

int ftruncate64(int fd, off64_t length) {
    ByDescriptor(kTruncate, fd);
    return REAL(ftruncate64)(fd, length);
}

off_t lseek(int fd, off_t offset, int whence) {
    ByDescriptor(kSeek, fd);
    return REAL(lseek)(fd, offset, whence);
}

off64_t lseek64(int fd, off64_t offset, int whence) {
    ByDescriptor(kSeek, fd);
    return REAL(lseek64)(fd, offset, whence);
}

int fchmod(int fd, mode_t mode) {
    ByDescriptor(kAttributes, fd);
    return REAL(fchmod)(fd, mode);
}

int fchown(int fd, uid_t owner, gid_t group) {
    ByDescriptor(kAttributes, fd);
    return REAL(fchown)(fd, owner, group);
}

}  // extern "C"

namespace {

__attribute__((constructor)) void Start() {
    if (const char* folder = getenv("QUORVAL_SHARE_DIR")) quorval_share_watch(folder);
    if (const char* wait = getenv("QUORVAL_SHARE_DELAY_US")) delayMicroseconds.store(std::atol(wait));
}

// With QUORVAL_SHARE_REPORT set, the calls of the whole run by kind on the standard error at its
// end, for a program that does not ask for them itself.
__attribute__((destructor)) void Stop() {
    if (getenv("QUORVAL_SHARE_REPORT") == nullptr || !AnyWatched()) return;
    char report[1024];
    int length =
        std::snprintf(report, sizeof report, "share shim: %llu calls on %s", quorval_share_calls(), watched[0]);
    const char* separator = ":";
    for (int kind = 0; kind < kKinds && length > 0 && length < static_cast<int>(sizeof report); ++kind) {
        if (const unsigned long long count = quorval_share_calls_of(kind); count > 0) {
            length += std::snprintf(report + length, sizeof report - static_cast<std::size_t>(length), "%s %s %llu",
                                    separator, kKindNames[kind], count);
            separator = ",";
        }
    }
    if (length <= 0 || length >= static_cast<int>(sizeof report) - 1) return;
    report[length++] = '\n';
    static_cast<void>(REAL(write)(STDERR_FILENO, report, static_cast<std::size_t>(length)));
}

}  // namespace
