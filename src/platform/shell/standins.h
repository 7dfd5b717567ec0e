#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace shell {

// The emulated Windows install on a host that is not Windows: at the paths where the system
// looks for its outside programs stand small executables that hand their arguments to the
// host's own programs (xdg-open, xdg-email, a word processor or text editor found on the host,
// zip).
struct StandIn {
    std::string path;                // the Windows path, under "windir" or "PROGRAMFILES" (environ.h)
    std::vector<std::string> hosts;  // the host programs it hands to, the first found on PATH
    std::string script;              // the executable's text
};

// Notepad, Paint and the dialer under "windir"; WordPad, the browser, the mail client and
// WinZip under "PROGRAMFILES".
std::vector<StandIn> StandIns();

// Installs every stand-in whose path holds no program yet, creating its folders; a program
// already there (the user's own) is left alone, and so is a path on a drive with no disk. A
// stand-in of an earlier version is brought up to date. Returns the paths installed.
std::vector<std::string> InstallStandIns();

// Whether the host file can do its work: false for one of these stand-ins while none of its
// host programs is installed (no word processor for WordPad), so that the caller sees the
// program as missing and tells the user, instead of the hand-off failing unseen.
bool StandInCanRun(const std::filesystem::path& program);

}  // namespace shell
