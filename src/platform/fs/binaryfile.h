#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace fs {

// A file opened in binary mode: raw bytes read and written at offsets counted from 0, as the
// fixed-layout settings files are. Opening for read and write creates a missing file with
// the name as given; opening for reading only leaves the disk alone (a program folder that
// cannot be written still reads). Errors: 53 reading a missing file, 76 a missing folder,
// 75 a file that cannot be opened or written, 54 writing to a file opened for reading.
class BinaryFile {
public:
    enum class Access { Read, ReadWrite };

    explicit BinaryFile(std::string_view path, Access access = Access::ReadWrite);

    // Up to `count` bytes from `offset`; fewer, or none, past the end of the file.
    std::string Read(std::int64_t offset, std::size_t count);
    // Writes at `offset`, overwriting what lies there and never shortening the file.
    void Write(std::int64_t offset, std::string_view bytes);
    // LOF.
    std::int64_t Length() const;

    // Flushes and closes; 75 when the data could not be written.
    void Close();

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void seek(std::int64_t offset) const;

    Access access_;
    std::unique_ptr<std::FILE, CloseFile> file_;
};

}  // namespace fs
