// A database file of the old engine, imported as the importers open one (a copy read in a
// child process that is stopped when it stalls), then every value of every table of the copy
// taken. A damaged file must be refused by one of the engine's errors naming it, never crash,
// hang or fail another way.
//
// The reading runs in the child, whose coverage the fuzzer would not see: the child's
// counters are copied to shared memory as it leaves through _exit and added to this
// process's own.

#include "platform/db/errors.h"
#include "platform/db/legacy.h"
#include "platform/db/recordset.h"

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

extern "C" {
extern std::uint8_t __start___sancov_cntrs[] __attribute__((weak));
extern std::uint8_t __stop___sancov_cntrs[] __attribute__((weak));
}

namespace {

pid_t fuzzer = 0;
std::uint8_t* childCounters = nullptr;

std::size_t CounterBytes() {
    return __start___sancov_cntrs ? static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs) : 0;
}

void AddChildCoverage() {
    for (std::size_t i = 0; i < CounterBytes(); ++i) {
        const unsigned sum = __start___sancov_cntrs[i] + childCounters[i];
        __start___sancov_cntrs[i] = static_cast<std::uint8_t>(sum > 255 ? 255 : sum);
        childCounters[i] = 0;
    }
}

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-mdb-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" void _exit(int status) {
    if (childCounters && ::getpid() != fuzzer) std::memcpy(childCounters, __start___sancov_cntrs, CounterBytes());
    ::syscall(SYS_exit_group, status);
    __builtin_unreachable();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzer = ::getpid();
    if (CounterBytes() > 0) {
        void* shared = ::mmap(nullptr, CounterBytes(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) std::abort();
        childCounters = static_cast<std::uint8_t*>(shared);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = (Folder() / "ANTIGO.MDB").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    try {
        db::Database copy = db::OpenLegacyMdb(path, std::chrono::milliseconds(500));
        for (const db::TableDef& table : copy.TableDefs()) {
            db::Recordset rows = copy.OpenRecordset(table.Name());
            for (; !rows.Eof(); rows.MoveNext())
                for (int i = 0; i < rows.FieldCount(); ++i) rows.Value(i);
        }
    } catch (const vb::RuntimeError& error) {
        using namespace db::err;
        const int number = error.Number();
        const bool refused = number == CannotOpen || number == UnrecognizedFormat;
        if (!refused || error.Description().find(path) == std::string::npos) {
            std::fprintf(stderr, "error %d: %s\n", number, error.Description().c_str());
            std::abort();
        }
    }
    if (childCounters) AddChildCoverage();
    return 0;
}
