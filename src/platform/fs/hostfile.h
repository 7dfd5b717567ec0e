#pragma once

#include <filesystem>
#include <string_view>

namespace fs {

// The host path where a file is to be written: an existing file of that name in any letter
// case, else the name as given. Error 76 when its folder does not exist, 52 for a name
// holding "*" or "?".
std::filesystem::path TargetHostPath(std::string_view path);

}  // namespace fs
