#include "platform/db/isolation.h"

#include "platform/db/engine_errors.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace db::detail {
namespace {

// What the child sends: a beat byte while it works, then one closing record, "done" or
// "error" followed by the error's number (4 bytes) and description.
constexpr char kBeat = '.';
constexpr char kDone = 'K';
constexpr char kError = 'E';
// A closing record longer than this is not one the child wrote.
constexpr std::size_t kLongestRecord = 64 * 1024;

constexpr auto kBeatEvery = std::chrono::milliseconds(100);
// Memory the child may take beyond what it starts with: far more than a reading needs, far
// less than an allocation without end would take from the machine.
constexpr std::uint64_t kMemoryAllowance = std::uint64_t{2} << 30;

int beatTo = -1;  // set in the child only
std::chrono::steady_clock::time_point lastBeat;

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) ::_exit(1);  // the waiting process is gone
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Caps the child's address space, and leaves no core file of a child that crashed in the
// library. The cap is left out under the address sanitizer, whose shadow memory takes
// terabytes of address space from the start.
void LimitMemory() {
    const rlimit noCore{0, 0};
    if (::setrlimit(RLIMIT_CORE, &noCore) != 0) ::_exit(1);
    if (kAddressSanitizer) return;
    std::uint64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const std::uint64_t limit = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) + kMemoryAllowance;
    const rlimit cap{limit, limit};
    if (pages == 0 || ::setrlimit(RLIMIT_AS, &cap) != 0) ::_exit(1);
}

// The child: runs the work and reports how it ended, then leaves without unwinding into the
// frames it shares with the parent or running the parent's exit handlers. Any exception but
// the runtime's ends it through std::terminate, which the parent sees as a refusal.
[[noreturn]] void RunChild(const std::function<void()>& work, int fd) noexcept {
    beatTo = fd;
    // mdbtools warns on the standard streams for every page it cannot make sense of: a
    // damaged file would flood the program's log.
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0 || ::dup2(nowhere, STDOUT_FILENO) < 0 || ::dup2(nowhere, STDERR_FILENO) < 0) ::_exit(1);
    ::close(nowhere);
    LimitMemory();
    std::string record(1, kDone);
    try {
        work();
    } catch (const vb::RuntimeError& error) {
        const auto number = static_cast<std::uint32_t>(error.Number());
        record.assign(1, kError);
        record.append(reinterpret_cast<const char*>(&number), sizeof number);
        record += error.Description().substr(0, kLongestRecord - record.size());
    }
    WriteAll(fd, record);
    ::_exit(0);
}

// The child, stopped and reaped on every way out of the wait.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    ~Child() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        Wait();
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The child's exit status; -1 when it ended other than by exiting.
    int Wait() {
        if (pid_ <= 0) return status_;
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
        pid_ = 0;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_;
    }

private:
    pid_t pid_;
    int status_ = -1;
};

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

void Heartbeat() {
    if (beatTo < 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastBeat < kBeatEvery) return;
    lastBeat = now;
    WriteAll(beatTo, std::string_view(&kBeat, 1));
}

void RunIsolated(const std::function<void()>& work, const std::string& path, std::chrono::milliseconds stall) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) vb::Raise(vb::err::OutOfMemory);
    const Descriptor reading(ends[0]);
    const pid_t pid = ::fork();
    if (pid == 0) RunChild(work, ends[1]);
    ::close(ends[1]);
    if (pid < 0) vb::Raise(vb::err::OutOfMemory);
    Child child(pid);

    std::string record;
    while (true) {
        pollfd ready{reading.Get(), POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(stall.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) Raise(err::CannotOpen, path);  // the reading stalled
        char buffer[4096];
        const ssize_t got = ::read(reading.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Raise(err::CannotOpen, path);
        if (got == 0) break;
        std::string_view bytes(buffer, static_cast<std::size_t>(got));
        if (record.empty()) {
            const auto closing = bytes.find_first_not_of(kBeat);
            bytes.remove_prefix(closing == std::string_view::npos ? bytes.size() : closing);
        }
        record += bytes;
        if (record.size() > kLongestRecord) Raise(err::CannotOpen, path);
    }
    if (child.Wait() != 0 || record.empty()) Raise(err::CannotOpen, path);
    if (record.size() == 1 && record[0] == kDone) return;
    std::uint32_t number = 0;
    if (record[0] != kError || record.size() < 1 + sizeof number) Raise(err::CannotOpen, path);
    std::memcpy(&number, record.data() + 1, sizeof number);
    Throw(static_cast<int>(number), record.substr(1 + sizeof number));
}

}  // namespace db::detail
