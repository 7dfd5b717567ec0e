/*
 * Looks up environment variables the way Windows does, ignoring letter case. An exact getenv match
 * is tried first. Otherwise the environ array is scanned, and the first entry whose name matches
 * in any case wins. Environ adds fixed values for two Windows folder variables.
 */
#include "platform/shell/environ.h"

#include <cctype>
#include <cstdlib>
#include <unistd.h>

namespace shell {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string hostVariable(std::string_view name) {
    // An exact match wins even when another entry differs from it only in case.
    if (const char* exact = std::getenv(std::string(name).c_str())) return exact;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::size_t equals = text.find('=');
        if (equals != std::string_view::npos && sameIgnoringCase(text.substr(0, equals), name))
            return std::string(text.substr(equals + 1));
    }
    return std::string();
}

}  // namespace

std::string Environ(std::string_view name) {
    std::string value = hostVariable(name);
    // A variable set to an empty value counts as unset, so an empty windir still gets the
    // fallback.
    if (!value.empty()) return value;
    if (sameIgnoringCase(name, "windir")) return "C:\\WINDOWS";
    if (sameIgnoringCase(name, "PROGRAMFILES")) return "C:\\Program Files";
    return value;
}

}  // namespace shell
