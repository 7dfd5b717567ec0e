// Built without coverage of its own: a file that names the counters' section cannot be
// instrumented for it.

#include "child_coverage.h"

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {
extern std::uint8_t __start___sancov_cntrs[];
extern std::uint8_t __stop___sancov_cntrs[];
}

namespace {

pid_t fuzzer = 0;
std::uint8_t* shared = nullptr;

std::size_t Size() { return static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs); }

}  // namespace

namespace child_coverage {

void Share() {
    fuzzer = ::getpid();
    void* memory = ::mmap(nullptr, Size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) std::abort();
    shared = static_cast<std::uint8_t*>(memory);
}

void Collect() {
    for (std::size_t i = 0; i < Size(); ++i) {
        const unsigned sum = __start___sancov_cntrs[i] + shared[i];
        __start___sancov_cntrs[i] = static_cast<std::uint8_t>(sum > 255 ? 255 : sum);
        shared[i] = 0;
    }
}

}  // namespace child_coverage

// Every _exit of this program: a child hands its counters over first.
extern "C" void _exit(int status) {
    if (shared && ::getpid() != fuzzer) std::memcpy(shared, __start___sancov_cntrs, Size());
    ::syscall(SYS_exit_group, status);
    __builtin_unreachable();
}
