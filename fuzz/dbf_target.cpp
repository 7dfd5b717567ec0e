// A dBASE table and its memo file, read as the herd program's import reads a folder of them;
// every value of every row is taken. A damaged table must be refused by one of the engine's
// errors naming it, never crash, hang or fail another way.

#include "fuzz/inputs.h"
#include "platform/db/engine_errors.h"
#include "platform/db/legacy.h"
#include "platform/db/recordset.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [table, memo] = fuzz_inputs::SplitDbaseBundle({reinterpret_cast<const char*>(data), size});
    fuzz_inputs::WriteFile(fuzz_inputs::WorkFolder() / "BOVINOS.DBF", table);
    fuzz_inputs::WriteFile(fuzz_inputs::WorkFolder() / "BOVINOS.DBT", memo);
    try {
        db::Database source = db::OpenDbaseFolder(fuzz_inputs::WorkFolder().string());
        db::Recordset rows = source.OpenRecordset("BOVINOS");
        for (; !rows.Eof(); rows.MoveNext())
            for (int i = 0; i < rows.FieldCount(); ++i) rows.Value(i);
    } catch (const vb::RuntimeError& error) {
        using namespace db::err;
        const int number = error.Number();
        const bool refused = number == CannotOpen || number == UnrecognizedFormat || number == FieldDefinedTwice;
        if (!refused || error.Description().find(fuzz_inputs::WorkFolder().string()) == std::string::npos) {
            std::fprintf(stderr, "error %d: %s\n", number, error.Description().c_str());
            std::abort();
        }
    }
    return 0;
}
