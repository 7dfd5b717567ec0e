/*
 * Tests the text-file class against files under a temporary drive root. Each test either writes
 * through a TextFile mode and checks the raw host bytes with ReadBytes, or seeds bytes with
 * WriteBytes and reads them back through LineInput and InputField. errorNumber turns a thrown
 * vb::RuntimeError into its number so failures compare as plain integers, and allLines drains a
 * file line by line. The fixture creates C:\Impressos before every test, and the paths given in
 * other letter cases resolve to it.
 */
#include "platform/fs/testing.h"
#include "platform/fs/textfile.h"
#include "platform/vb/errors.h"

#include "platform/fs/hostfiles.h"

#include <gtest/gtest.h>

namespace {

using testing_fs::ReadBytes;
using testing_fs::WriteBytes;
using Mode = fs::TextFile::Mode;

// Returns the number of a vb::RuntimeError thrown by action, or 0 when action returns normally;
// any other exception type passes through.
int errorNumber(auto&& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

// Reads with LineInput until AtEnd, so an empty file yields an empty vector rather than an error.
std::vector<std::string> allLines(std::string_view path) {
    fs::TextFile file(path, Mode::Input);
    std::vector<std::string> lines;
    while (!file.AtEnd()) lines.push_back(file.LineInput());
    return lines;
}

class TextFileTest : public ::testing::Test {
protected:
    // The constructor body runs after root is built, so the drive folder already exists when the
    // folder is made.
    TextFileTest() { std::filesystem::create_directories(root.Drive('C') / "Impressos"); }
    fs::TemporaryRoot root;
};

TEST_F(TextFileTest, AccentedTextRoundTripsThroughWindows1252) {
    {
        fs::TextFile file("C:\\Impressos\\Atestado.txt", Mode::Output);
        file.PrintLine("Ração para cães – R$ 12,50 “promoção”");
        file.PrintLine();
        file.Print("Último: São João");
        file.PrintLine(" €");
        file.Close();
    }
    // Each PrintLine ends with CR LF, a bare PrintLine writes only CR LF, and Print adds no line
    // end, so the last line's two pieces join before one line end.
    EXPECT_EQ(ReadBytes(root.Drive('C') / "Impressos" / "Atestado.txt"),
              "Ra\xE7\xE3o para c\xE3"
              "es \x96 R$ 12,50 \x93promo\xE7\xE3o\x94\r\n"
              "\r\n"
              "\xDAltimo: S\xE3o Jo\xE3o \x80\r\n");
    // Read back through a differently cased path, the text comes back as the UTF-8 that was
    // written, so the encoding is undone on input.
    EXPECT_EQ(allLines("c:\\impressos\\ATESTADO.TXT"),
              (std::vector<std::string>{"Ração para cães – R$ 12,50 “promoção”", "", "Último: São João €"}));
}

TEST_F(TextFileTest, OutputReplacesAndAppendAdds) {
    {
        fs::TextFile file("C:\\Impressos\\lista.txt", Mode::Output);
        file.PrintLine("primeira");
    }
    {
        // Append finds the existing file despite the upper-case path and adds after its contents.
        fs::TextFile file("C:\\IMPRESSOS\\LISTA.TXT", Mode::Append);
        file.PrintLine("segunda");
    }
    EXPECT_EQ(ReadBytes(root.Drive('C') / "Impressos" / "lista.txt"), "primeira\r\nsegunda\r\n");
    {
        // A second Output on the existing file truncates it, so only this write's bytes remain,
        // with no line end after Print.
        fs::TextFile file("C:\\Impressos\\Lista.txt", Mode::Output);
        file.Print("C:\\DADOS\\");
    }
    EXPECT_EQ(ReadBytes(root.Drive('C') / "Impressos" / "lista.txt"), "C:\\DADOS\\");
}

// Whole output leaves the bytes Output leaves, but only at Close: until then, and for a file
// dropped without Close, the old file stands.
TEST_F(TextFileTest, WholeOutputWritesAsOutputAllAtClose) {
    const auto path = root.Drive('C') / "Impressos" / "MargemLucro.kzn";
    WriteBytes(path, "velho e mais longo\r\n");
    for (const Mode mode : {Mode::Output, Mode::WholeOutput}) {
        {
            // Dropped without Close in both rounds, a WholeOutput file leaves the old bytes
            // untouched.
            fs::TextFile dropped("C:\\Impressos\\margemlucro.kzn", Mode::WholeOutput);
            dropped.PrintLine("perdido");
        }
        EXPECT_EQ(ReadBytes(path), "velho e mais longo\r\n");
        fs::TextFile file("C:\\Impressos\\margemlucro.kzn", mode);
        file.PrintLine("True");
        file.Print("Ração 12,5");
        // Before Close, WholeOutput has not yet touched the file; Output may already have, so only
        // WholeOutput is checked here.
        if (mode == Mode::WholeOutput) {
            EXPECT_EQ(ReadBytes(path), "velho e mais longo\r\n");
        }
        file.Close();
        // The new content is shorter than the old, so a matching result shows the old tail was
        // removed in both modes.
        EXPECT_EQ(ReadBytes(path), "True\r\nRa\xE7\xE3o 12,5");
        WriteBytes(path, "velho e mais longo\r\n");
    }
}

TEST_F(TextFileTest, LineInputTakesEveryKindOfLineEnd) {
    // CR LF, lone LF and lone CR each end a line, and the final line with no end is still
    // returned.
    WriteBytes(root.Drive('C') / "Impressos" / "mistura.txt", "um\r\ndois\ntr\xEAs\rquatro");
    EXPECT_EQ(allLines("C:\\Impressos\\mistura.txt"), (std::vector<std::string>{"um", "dois", "três", "quatro"}));

    WriteBytes(root.Drive('C') / "Impressos" / "vazio.txt", "");
    fs::TextFile empty("C:\\Impressos\\vazio.txt", Mode::Input);
    EXPECT_TRUE(empty.AtEnd());
    // On an empty file AtEnd is true at once, and reading past the end throws InputPastEnd.
    EXPECT_EQ(errorNumber([&] { empty.LineInput(); }), vb::err::InputPastEnd);
}

TEST_F(TextFileTest, FreeFormatFields) {
    WriteBytes(root.Drive('C') / "Impressos" / "Anotacoes.txt",
               "\"Ol\xE1, mundo\",  ab c  ,x\r\nlinha 2\r\n\r\n\"dois\r\nlinhas\"\r\n");
    fs::TextFile file("C:\\Impressos\\Anotacoes.txt", Mode::Input);
    std::vector<std::string> fields;
    while (!file.AtEnd()) fields.push_back(file.InputField());
    // Quotes keep a comma and a CR LF inside one field, unquoted fields lose the spaces around
    // them, and an empty line gives one empty field.
    EXPECT_EQ(fields, (std::vector<std::string>{"Olá, mundo", "ab c", "x", "linha 2", "", "dois\r\nlinhas"}));
    EXPECT_EQ(errorNumber([&] { file.InputField(); }), vb::err::InputPastEnd);
}

TEST_F(TextFileTest, OpeningErrors) {
    EXPECT_EQ(errorNumber([] { fs::TextFile("C:\\Impressos\\nada.txt", Mode::Input); }), vb::err::FileNotFound);
    // A missing folder gives PathNotFound, while a folder given as the file gives
    // PathFileAccessError; WholeOutput reports the same numbers as Output.
    EXPECT_EQ(errorNumber([] { fs::TextFile("C:\\Sem\\nada.txt", Mode::Output); }), vb::err::PathNotFound);
    EXPECT_EQ(errorNumber([] { fs::TextFile("C:\\Impressos", Mode::Output); }), vb::err::PathFileAccessError);
    EXPECT_EQ(errorNumber([] { fs::TextFile("A:\\nada.txt", Mode::Output); }), vb::err::DiskNotReady);
    EXPECT_EQ(errorNumber([] { fs::TextFile("C:\\Sem\\nada.txt", Mode::WholeOutput); }), vb::err::PathNotFound);
    EXPECT_EQ(errorNumber([] { fs::TextFile("C:\\Impressos", Mode::WholeOutput); }), vb::err::PathFileAccessError);

    fs::TextFile output("C:\\Impressos\\x.txt", Mode::Output);
    // x.txt now exists because output created it, so Input opens it; reading an Output file or
    // writing an Input file throws BadFileMode.
    EXPECT_EQ(errorNumber([&] { output.LineInput(); }), vb::err::BadFileMode);
    fs::TextFile input("C:\\Impressos\\x.txt", Mode::Input);
    EXPECT_EQ(errorNumber([&] { input.PrintLine("x"); }), vb::err::BadFileMode);
}

}  // namespace
