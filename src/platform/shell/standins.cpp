#include "platform/shell/standins.h"

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/shell/environ.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include <unistd.h>

namespace shell {
namespace {

constexpr std::string_view kHeader = "#!/bin/sh\n# Stand-in for ";

// Execs the first of the programs found on PATH with "$@", so every argument arrives as it
// was given.
std::string firstFound(const std::string& names) {
    // When none of the names is on PATH, the script names them on the error stream and exits with
    // 127, the shell's code for a command not found.
    return "for program in " + names +
           "; do\n"
           "    command -v \"$program\" >/dev/null 2>&1 && exec \"$program\" \"$@\"\n"
           "done\n"
           "echo \"none of these programs is installed: " +
           names +
           "\" >&2\n"
           "exit 127\n";
}

// A stand-in that hands to `hosts`: the first found, or through `call` when it needs its
// arguments rearranged.
StandIn standIn(std::string path, const std::string& role, std::vector<std::string> hosts,
                const std::string& call = {}) {
    std::string names;
    // Joined by single blanks so the shell's for loop takes each name as one word: {"libreoffice",
    // "soffice"} gives "libreoffice soffice".
    for (const std::string& host : hosts) names += (names.empty() ? "" : " ") + host;
    std::string script =
        std::string(kHeader) + role + " of the emulated Windows install.\n" + (call.empty() ? firstFound(names) : call);
    return {std::move(path), std::move(hosts), std::move(script)};
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    for (const std::string& folder : vb::Split(path, ":")) {
        std::error_code error;
        // An empty PATH entry stands for the current folder, as the shell reads it. A file counts
        // only when it is a regular file that this process may execute.
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / program;
        if (std::filesystem::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
}

void install(const StandIn& standIn) {
    fs::MakeFolders(fs::SplitLastComponent(standIn.path).first);
    const std::filesystem::path host = fs::HostPath(standIn.path);
    {
        std::ofstream out(host, std::ios::binary | std::ios::trunc);
        out << standIn.script;
        if (!out.flush()) vb::Raise(vb::err::PathFileAccessError);
    }
    using std::filesystem::perms;
    std::filesystem::permissions(
        host, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
}

}  // namespace

std::vector<StandIn> StandIns() {
    const std::string windir = Environ("windir");
    const std::string programFiles = Environ("PROGRAMFILES");
    const std::vector<std::string> textEditors = {"gnome-text-editor", "gedit",   "kate", "mousepad", "xed", "pluma",
                                                  "featherpad",        "xdg-open"};
    // The own calls: the dialer exits at once when given no argument, else opens "tel:" with the
    // first one. The mail client strips "/mailurl:" from its first argument. The archiver drops a
    // leading "-a", takes the next argument as the archive and zips the rest into it without their
    // folders.
    return {
        standIn(windir + "\\system32\\notepad.exe", "Notepad", textEditors),
        standIn(windir + "\\system32\\mspaint.exe", "Paint", {"xdg-open"}),
        standIn(windir + "\\DIALER.EXE", "the telephone dialer", {"xdg-open"},
                "[ $# -gt 0 ] || exit 0\nexec xdg-open \"tel:$1\"\n"),
        // Documents are written for a word processor; the desktop's default opener may be none.
        standIn(programFiles + "\\Acessórios\\WORDPAD.EXE", "WordPad", {"libreoffice", "soffice", "abiword"}),
        standIn(programFiles + "\\Internet Explorer\\IEXPLORE.EXE", "the web browser", {"xdg-open"}),
        standIn(programFiles + "\\Outlook Express\\MSIMN.EXE", "the mail client", {"xdg-email"},
                "case \"$1\" in /mailurl:*) first=${1#/mailurl:}; shift; set -- \"$first\" \"$@\" ;; esac\n"
                "exec xdg-email \"$@\"\n"),
        standIn(programFiles + "\\winzip\\winzip32.exe", "WinZip (-a archive files...)", {"zip"},
                "[ \"$1\" = -a ] && shift\narchive=$1\nshift\nexec zip -j -q \"$archive\" \"$@\"\n"),
    };
}

std::vector<std::string> InstallStandIns() {
    std::vector<std::string> installed;
    for (const StandIn& standIn : StandIns()) {
        try {
            if (const auto present = fs::FindHostPath(standIn.path)) {
                const std::string text = fileText(*present);
                // An identical script needs no write, and a file without the header is the user's
                // own. A file with the header but other text is rewritten.
                if (text == standIn.script || !text.starts_with(kHeader)) continue;
            }
            install(standIn);
            installed.push_back(standIn.path);
        } catch (const vb::RuntimeError&) {
            // A path on a drive with no disk: this stand-in is left out, as the header says.
        } catch (const std::filesystem::filesystem_error&) {
            // A folder or file that cannot be written: this stand-in is left out.
        }
    }
    return installed;
}

bool StandInCanRun(const std::filesystem::path& program) {
    std::error_code error;
    for (const StandIn& standIn : StandIns()) {
        const auto host = fs::FindHostPath(standIn.path);
        if (!host || !std::filesystem::equivalent(*host, program, error)) continue;
        if (fileText(program) != standIn.script) return true;
        return std::ranges::any_of(standIn.hosts, onPath);
    }
    return true;
}

}  // namespace shell
