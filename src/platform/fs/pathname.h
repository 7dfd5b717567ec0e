#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs {

// A path made absolute and broken into components, before any look-up on disk: a drive path
// ("C:\A\B") or a host path ("/a/b"). "." and ".." are folded away; ".." stops at the root.
struct PathName {
    std::optional<char> drive;  // upper case; none for a host path
    std::vector<std::string> components;

    // `path` read against `currentFolder`, which must itself be a drive or host path.
    static PathName Parse(std::string_view path, std::string_view currentFolder);

    // "C:\A\B" or "/a/b"; a drive's root is "C:\".
    std::string Text() const;
};

}  // namespace fs
