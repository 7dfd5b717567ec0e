#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fs {

// A text file of the old runtime, opened for one of its modes and closed when the object
// goes. Text is UTF-8 in memory and Windows-1252 on disk; every printed line ends in CR LF.
// Errors: 53 opening a missing file for input, 76 a missing folder, 75 a file that cannot be
// opened, 54 reading from a file opened for writing or the reverse, 62 reading past the end.
class TextFile {
public:
    // WholeOutput writes as Output does, but the disk changes only at Close, where the whole
    // text replaces the file at once (WriteWholeFile): for the settings files, which a crash
    // must not leave half written. A file dropped without Close stays as it was.
    enum class Mode { Input, Output, Append, WholeOutput };

    // Output replaces an existing file; Output and Append create a missing one with the name
    // as given, or write into an existing one whose name differs only in letter case.
    TextFile(std::string_view path, Mode mode);
    ~TextFile();
    TextFile(TextFile&&) noexcept;
    TextFile& operator=(TextFile&&) noexcept;

    // EOF: nothing left to read.
    bool AtEnd() const;
    // Line Input: up to the next line end (CR LF, CR or LF), which is dropped.
    std::string LineInput();
    // Input: the next field of the free format. A field ends at a comma or a line end; blanks
    // around an unquoted field are dropped, and a quoted field keeps what lies between its
    // quotes, commas and line ends included.
    std::string InputField();
    // Everything not read yet.
    std::string ReadToEnd();

    // Print with a line end, and Print ending in ";" (no line end).
    void PrintLine(std::string_view text = {});
    void Print(std::string_view text);

    // Flushes and closes; 75 when the data could not be written. The destructor closes too,
    // for a file whose failure no longer matters.
    void Close();

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void requireMode(bool reading) const;

    Mode mode_;
    std::unique_ptr<std::FILE, CloseFile> output_;
    std::string wholePath_;                 // where WholeOutput puts its text at Close
    std::optional<std::string> wholeText_;  // the bytes of WholeOutput until Close
    std::string input_;                     // the whole file, decoded, when opened for input
    std::size_t position_ = 0;
};

}  // namespace fs
