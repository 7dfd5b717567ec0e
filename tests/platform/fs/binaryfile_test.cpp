/*
 * Checks fs::BinaryFile, which writes and reads strings at byte offsets in a file named by a
 * drive-letter path inside a fs::TemporaryRoot. The file is opened in any letter case and in
 * read-write or read-only mode, and the host file is inspected directly with ReadBytes and
 * WriteBytes.
 */
#include "platform/fs/binaryfile.h"
#include "platform/fs/paths.h"
#include "platform/fs/testing.h"
#include "platform/vb/errors.h"

#include "platform/fs/hostfiles.h"

#include <gtest/gtest.h>

namespace {

using testing_fs::ReadBytes;
using testing_fs::WriteBytes;

// Returns the number of the vb::RuntimeError the action throws, or 0 when it throws none.
int errorNumber(auto&& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

TEST(BinaryFileTest, FieldsAreReadAndWrittenAtTheirOffsets) {
    fs::TemporaryRoot root;
    {
        fs::BinaryFile file(fs::AppPath() + "\\dadosp.cfg");
        file.Write(0, "NOME      ");
        file.Write(10, "UF");
        file.Write(4, "\xC7\x01");
        EXPECT_EQ(file.Length(), 12);
        EXPECT_EQ(file.Read(2, 5), std::string("ME\xC7\x01 ", 5));
        EXPECT_EQ(file.Read(10, 5), "UF");
        // Reads stop at the end of the file: offset 10 plus 5 yields just the two bytes there, and
        // offset 40 yields empty.
        EXPECT_EQ(file.Read(40, 5), "");
    }
    const auto host = root.ProgramFolder() / "dadosp.cfg";
    WriteBytes(host, ReadBytes(host) + "resto que fica");
    {
        fs::BinaryFile file(fs::AppPath() + "\\DADOSP.CFG");
        file.Write(0, "nome");
    }
    EXPECT_EQ(ReadBytes(host), std::string("nome\xC7\x01    UFresto que fica"));

    fs::BinaryFile reading(fs::AppPath() + "\\DadosP.cfg", fs::BinaryFile::Access::Read);
    EXPECT_EQ(reading.Read(0, 4), "nome");
    EXPECT_EQ(errorNumber([&] { reading.Write(0, "x"); }), vb::err::BadFileMode);
    EXPECT_EQ(errorNumber([] { fs::BinaryFile("C:\\nada.cfg", fs::BinaryFile::Access::Read); }), vb::err::FileNotFound);
    EXPECT_EQ(errorNumber([] { fs::BinaryFile("C:\\Sem\\nada.cfg"); }), vb::err::PathNotFound);
}

}  // namespace
