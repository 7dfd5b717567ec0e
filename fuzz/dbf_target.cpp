// A dBASE table and its memo file, read as the herd program's import reads a folder of them;
// every value of every row is taken. A damaged table must be refused by one of the engine's
// errors naming it, never crash, hang or fail another way.

#include "fuzz/inputs.h"
#include "platform/db/errors.h"
#include "platform/db/legacy.h"
#include "platform/db/recordset.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-dbf-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [table, memo] = fuzz_inputs::SplitDbaseBundle({reinterpret_cast<const char*>(data), size});
    Write(Folder() / "BOVINOS.DBF", table);
    Write(Folder() / "BOVINOS.DBT", memo);
    try {
        db::Database source = db::OpenDbaseFolder(Folder().string());
        db::Recordset rows = source.OpenRecordset("BOVINOS");
        for (; !rows.Eof(); rows.MoveNext())
            for (int i = 0; i < rows.FieldCount(); ++i) rows.Value(i);
    } catch (const vb::RuntimeError& error) {
        using namespace db::err;
        const int number = error.Number();
        const bool refused = number == CannotOpen || number == UnrecognizedFormat || number == FieldDefinedTwice;
        if (!refused || error.Description().find(Folder().string()) == std::string::npos) {
            std::fprintf(stderr, "error %d: %s\n", number, error.Description().c_str());
            std::abort();
        }
    }
    return 0;
}
