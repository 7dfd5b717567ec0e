/*
 * Turns a drive path, host path or relative path into an absolute PathName, folding "." and ".."
 * by text alone, and writes it back. Parse reads a path with a drive letter or a leading "/" on
 * its own; any other is read against the current folder, and a leading "\" keeps that folder's
 * drive but starts at its root.
 */
#include "platform/fs/pathname.h"

#include <cctype>

namespace fs {
namespace {

bool hasDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

void appendComponents(PathName& name, std::string_view rest) {
    std::size_t start = 0;
    // The `<=` runs once past a trailing separator; the empty component it yields, like those of
    // doubled separators, is dropped.
    while (start <= rest.size()) {
        std::size_t end = start;
        while (end < rest.size() && !isSeparator(rest[end])) ++end;
        const std::string_view component = rest.substr(start, end - start);
        if (component == "..") {
            if (!name.components.empty()) name.components.pop_back();
        } else if (!component.empty() && component != ".") {
            name.components.emplace_back(component);
        }
        start = end + 1;
    }
}

// A path that is already absolute; anything else is taken from the host's root.
PathName parseAbsolute(std::string_view path) {
    PathName name;
    if (hasDrive(path)) {
        name.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
        path.remove_prefix(2);
    }
    appendComponents(name, path);
    return name;
}

}  // namespace

PathName PathName::Parse(std::string_view path, std::string_view currentFolder) {
    // "C:a" has a drive, so it reads from that drive's root as "C:\a", not from the current
    // folder.
    if (hasDrive(path) || (!path.empty() && path.front() == '/')) return parseAbsolute(path);
    PathName name = parseAbsolute(currentFolder);
    if (!path.empty() && path.front() == '\\') name.components.clear();
    appendComponents(name, path);
    return name;
}

std::string PathName::Text() const {
    std::string text = drive ? std::string(1, *drive) + ":" : std::string();
    const char separator = drive ? '\\' : '/';
    for (const std::string& component : components) text += separator + component;
    // With no components only the root is left, "C:\" or "/".
    if (components.empty()) text += separator;
    return text;
}

}  // namespace fs
