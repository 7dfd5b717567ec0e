#include "platform/fs/hostfile.h"

#include "platform/fs/paths.h"
#include "platform/vb/errors.h"

#include <system_error>

namespace fs {

std::filesystem::path TargetHostPath(std::string_view path) {
    // Windows refuses a file name with wildcards; the host would take it.
    if (SplitLastComponent(path).second.find_first_of("*?") != std::string::npos) vb::Raise(vb::err::BadFileName);
    std::filesystem::path host = HostPath(path);
    std::error_code error;
    if (!std::filesystem::is_directory(host.parent_path(), error)) vb::Raise(vb::err::PathNotFound);
    return host;
}

}  // namespace fs
