/*
 * Implements BinaryFile on a C stdio stream, held by a unique_ptr whose deleter closes it. Each
 * read and write seeks to its absolute offset first, so calls need no particular order. Close
 * flushes and releases the stream. After that, Read and Length raise a bad-file-name error.
 */
#include "platform/fs/binaryfile.h"

#include "platform/fs/hostfile.h"
#include "platform/fs/paths.h"
#include "platform/vb/errors.h"

#include <system_error>

namespace fs {

// Whether the file exists picks the mode. "rb" is used for reading, "r+b" keeps an existing file's
// bytes, and "w+b" is used only to create a missing file, so ReadWrite never truncates. A
// directory raises before fopen.
BinaryFile::BinaryFile(std::string_view path, Access access) : access_(access) {
    const std::filesystem::path host = TargetHostPath(path);
    std::error_code error;
    const bool exists = std::filesystem::exists(host, error);
    if (access == Access::Read && !exists) vb::Raise(vb::err::FileNotFound);
    if (std::filesystem::is_directory(host, error)) vb::Raise(vb::err::PathFileAccessError);
    const char* mode = access == Access::Read ? "rb" : exists ? "r+b" : "w+b";
    file_.reset(std::fopen(host.c_str(), mode));
    if (!file_) vb::Raise(vb::err::PathFileAccessError);
}

// A negative offset raises an invalid procedure call before any seek. Seeking past the end is
// allowed.
void BinaryFile::seek(std::int64_t offset) const {
    if (!file_) vb::Raise(vb::err::BadFileName);
    if (offset < 0) vb::Raise(vb::err::InvalidProcedureCall);
    if (fseeko(file_.get(), static_cast<off_t>(offset), SEEK_SET) != 0) vb::Raise(vb::err::PathFileAccessError);
}

std::string BinaryFile::Read(std::int64_t offset, std::size_t count) {
    seek(offset);
    std::string bytes(count, '\0');
    // The buffer is cut to the bytes fread delivered, so a read at or past the end yields a short
    // or empty string.
    bytes.resize(std::fread(bytes.data(), 1, count, file_.get()));
    return bytes;
}

void BinaryFile::Write(std::int64_t offset, std::string_view bytes) {
    if (access_ == Access::Read) vb::Raise(vb::err::BadFileMode);
    // Seeking before every write also provides the positioning call that C requires between
    // reading and writing on an update stream.
    seek(offset);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
        vb::Raise(vb::err::PathFileAccessError);
}

// Flushes pending writes so the end position counts them, then moves back to the saved position.
std::int64_t BinaryFile::Length() const {
    if (!file_) vb::Raise(vb::err::BadFileName);
    std::fflush(file_.get());
    const off_t here = ftello(file_.get());
    fseeko(file_.get(), 0, SEEK_END);
    const off_t end = ftello(file_.get());
    fseeko(file_.get(), here, SEEK_SET);
    return static_cast<std::int64_t>(end);
}

void BinaryFile::Close() {
    if (!file_) return;
    // The stream is released before flushing, so even when Close raises, the deleter never closes
    // it a second time.
    std::FILE* file = file_.release();
    const bool flushed = std::fflush(file) == 0;
    if (std::fclose(file) != 0 || !flushed) vb::Raise(vb::err::PathFileAccessError);
}

}  // namespace fs
