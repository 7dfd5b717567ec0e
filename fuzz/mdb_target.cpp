// A database file of the old engine, imported as the importers open one (a copy read in a
// child process that is stopped when it stalls), then every value of every table of the copy
// taken. A damaged file must be refused by one of the engine's errors naming it, never crash,
// hang or fail another way.
//
// The reading runs in the child, whose coverage comes back through child_coverage.

#include "child_coverage.h"
#include "fuzz/inputs.h"
#include "platform/db/engine_errors.h"
#include "platform/db/legacy.h"
#include "platform/db/recordset.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    child_coverage::Share();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = (fuzz_inputs::WorkFolder() / "ANTIGO.MDB").string();
    fuzz_inputs::WriteFile(path, {reinterpret_cast<const char*>(data), size});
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
    child_coverage::Collect();
    return 0;
}
