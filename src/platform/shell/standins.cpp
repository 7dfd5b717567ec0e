#include "platform/shell/standins.h"

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/shell/environ.h"
#include "platform/vb/errors.h"

#include <fstream>

namespace shell {
namespace {

// Each script execs the host program with "$@", so every argument arrives as it was given.
std::string script(const std::string& role, const std::string& body) {
    return "#!/bin/sh\n# Stand-in for " + role + " of the emulated Windows install.\n" + body;
}

std::string firstFound(const std::string& candidates, const std::string& fallback) {
    return "for program in " + candidates +
           "; do\n"
           "    command -v \"$program\" >/dev/null 2>&1 && exec \"$program\" \"$@\"\n"
           "done\n"
           "exec " + fallback + " \"$@\"\n";
}

// Creates each missing folder of `folder`, keeping the case of the names given.
void makeFolders(std::string folder) {
    while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    if (fs::FolderExists(folder)) return;
    const std::string parent = fs::SplitLastComponent(folder).first;
    if (!parent.empty() && parent.size() < folder.size()) makeFolders(parent);
    fs::MkDir(folder);
}

void install(const StandIn& standIn) {
    makeFolders(fs::SplitLastComponent(standIn.path).first);
    const std::filesystem::path host = fs::HostPath(standIn.path);
    {
        std::ofstream out(host, std::ios::binary | std::ios::trunc);
        out << standIn.script;
        if (!out.flush()) vb::Raise(vb::err::PathFileAccessError);
    }
    using std::filesystem::perms;
    std::filesystem::permissions(host, perms::owner_all | perms::group_read | perms::group_exec |
                                           perms::others_read | perms::others_exec);
}

}  // namespace

std::vector<StandIn> StandIns() {
    const std::string windir = Environ("windir");
    const std::string programFiles = Environ("PROGRAMFILES");
    const std::string textEditor = firstFound("gnome-text-editor gedit kate mousepad xed pluma featherpad", "xdg-open");
    const std::string wordProcessor = firstFound("libreoffice soffice abiword", "xdg-open");
    return {
        {windir + "\\system32\\notepad.exe", script("Notepad", textEditor)},
        {windir + "\\system32\\mspaint.exe", script("Paint", "exec xdg-open \"$@\"\n")},
        {windir + "\\DIALER.EXE",
         script("the telephone dialer", "[ $# -gt 0 ] || exit 0\nexec xdg-open \"tel:$1\"\n")},
        {programFiles + "\\Acessórios\\WORDPAD.EXE", script("WordPad", wordProcessor)},
        {programFiles + "\\Internet Explorer\\IEXPLORE.EXE", script("the web browser", "exec xdg-open \"$@\"\n")},
        {programFiles + "\\Outlook Express\\MSIMN.EXE",
         script("the mail client",
                "case \"$1\" in /mailurl:*) first=${1#/mailurl:}; shift; set -- \"$first\" \"$@\" ;; esac\n"
                "exec xdg-email \"$@\"\n")},
        {programFiles + "\\winzip\\winzip32.exe",
         script("WinZip (-a archive files...)",
                "[ \"$1\" = -a ] && shift\narchive=$1\nshift\nexec zip -j -q \"$archive\" \"$@\"\n")},
    };
}

std::vector<std::string> InstallStandIns() {
    std::vector<std::string> installed;
    for (const StandIn& standIn : StandIns()) {
        try {
            if (fs::FindHostPath(standIn.path)) continue;
            install(standIn);
            installed.push_back(standIn.path);
        } catch (const vb::RuntimeError&) {
        } catch (const std::filesystem::filesystem_error&) {
        }
    }
    return installed;
}

}  // namespace shell
