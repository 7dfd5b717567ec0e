#include "platform/fs/wholefile.h"

#include "platform/fs/hostfile.h"
#include "platform/vb/errors.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs {
namespace {

namespace stdfs = std::filesystem;

[[noreturn]] void accessError() { vb::Raise(vb::err::PathFileAccessError); }

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The new content, in a hidden file of the target's folder until it is renamed over the
// target; removed when it goes without being put in place.
class PendingFile {
public:
    // Creates the file under a name no other file has; OpenError() tells why it could not.
    explicit PendingFile(const stdfs::path& target) {
        std::random_device random;
        for (int attempt = 0; attempt < 16; ++attempt) {
            path_ = target.parent_path() / ("." + target.filename().string() + "." + std::to_string(random()) + ".tmp");
            descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor_ >= 0) {
                created_ = true;
                return;
            }
            openError_ = errno;
            if (openError_ != EEXIST) return;
        }
    }
    ~PendingFile() {
        if (descriptor_ >= 0) static_cast<void>(::close(descriptor_));
        if (created_ && !placed_) static_cast<void>(::unlink(path_.c_str()));
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // 0 when the file is open.
    int OpenError() const { return created_ ? 0 : openError_; }

    void Write(std::string_view bytes, const struct stat* old) {
        // A share that keeps no permissions refuses this; the file then has the share's own.
        if (old) static_cast<void>(::fchmod(descriptor_, old->st_mode & 07777));
        if (!writeAll(descriptor_, bytes) || ::fsync(descriptor_) != 0) accessError();
        const int descriptor = descriptor_;
        descriptor_ = -1;
        if (::close(descriptor) != 0) accessError();
    }

    void PutInPlace(const stdfs::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) accessError();
        placed_ = true;
        // The rename is made; a folder that cannot be flushed (some shares) only leaves it to
        // the system to write when it will.
        const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            static_cast<void>(::fsync(folder));
            static_cast<void>(::close(folder));
        }
    }

private:
    stdfs::path path_;
    int descriptor_ = -1;
    int openError_ = 0;
    bool created_ = false;
    bool placed_ = false;
};

void writeInPlace(const stdfs::path& target, std::string_view bytes) {
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) accessError();
    const bool written = writeAll(descriptor, bytes);
    if (::close(descriptor) != 0 || !written) accessError();
}

}  // namespace

void WriteWholeFile(std::string_view path, std::string_view bytes) {
    stdfs::path target = TargetHostPath(path);
    std::error_code error;
    if (stdfs::is_directory(target, error)) accessError();
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (stdfs::is_symlink(target, error)) target = stdfs::canonical(target, error);
        if (error) accessError();
        // Refused here as writing it in place would be, though the folder might take a rename.
        const int probe = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (probe < 0) accessError();
        static_cast<void>(::close(probe));
    }
    PendingFile pending(target);
    if (const int refused = pending.OpenError()) {
        if (refused != EACCES && refused != EPERM) accessError();
        writeInPlace(target, bytes);
        return;
    }
    pending.Write(bytes, exists ? &old : nullptr);
    pending.PutInPlace(target);
}

}  // namespace fs
