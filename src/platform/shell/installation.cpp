#include "platform/shell/installation.h"

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/vb/errors.h"

#include <system_error>

namespace shell {
namespace {

namespace stdfs = std::filesystem;

// The program files of the old install, and the executables they stand for.
constexpr struct {
    const char* windowsName;
    const char* executable;
} kPrograms[] = {{"QUORVAL.EXE", "quorval"}, {"GRADIX.EXE", "gradix"}};

std::string windowsChild(const stdfs::path& relative) {
    std::string path = fs::AppPath();
    for (const stdfs::path& component : relative) path += "\\" + component.string();
    return path;
}

void copyResources(const stdfs::path& resources, std::vector<std::string>& written) {
    std::error_code error;
    for (stdfs::recursive_directory_iterator it(resources, error), end; !error && it != end; it.increment(error)) {
        std::error_code kindError;
        if (!it->is_regular_file(kindError)) continue;
        const std::string target = windowsChild(it->path().lexically_relative(resources));
        if (fs::FindHostPath(target)) continue;
        fs::MakeFolders(fs::SplitLastComponent(target).first);
        fs::FileCopy(it->path().string(), target);
        written.push_back(target);
    }
    if (error) vb::Raise(vb::err::PathFileAccessError);
}

// A link, so the program starts the installation's executable and the About box shows its
// date; a link to another installation is redirected, a file the user put there is kept.
void linkProgram(const stdfs::path& executable, const std::string& target, std::vector<std::string>& written) {
    std::error_code error;
    if (!stdfs::is_regular_file(executable, error)) return;
    stdfs::path link = fs::HostPath(target);
    if (const auto existing = fs::FindHostPath(target)) {
        if (!stdfs::is_symlink(*existing, error) || stdfs::read_symlink(*existing, error) == executable) return;
        link = *existing;
        stdfs::remove(link, error);
        if (error) vb::Raise(vb::err::PathFileAccessError);
    }
    stdfs::create_symlink(executable, link, error);
    if (!error) {
        written.push_back(target);
        return;
    }
    // The other program, started at the same moment, may have made the same link.
    std::error_code readError;
    if (stdfs::read_symlink(link, readError) != executable) vb::Raise(vb::err::PathFileAccessError);
}

}  // namespace

Installation RunningInstallation() {
    std::error_code error;
    const stdfs::path executable = stdfs::read_symlink("/proc/self/exe", error);
    const stdfs::path programs = error ? stdfs::current_path() : executable.parent_path();
    return {programs, programs.parent_path() / "share" / "quorval"};
}

std::vector<std::string> PrepareProgramFolder(const Installation& installation) {
    std::vector<std::string> written;
    fs::MakeFolders(fs::AppPath());
    copyResources(installation.resources, written);
    for (const auto& program : kPrograms)
        linkProgram(installation.programs / program.executable, fs::AppPath() + "\\" + program.windowsName, written);
    return written;
}

}  // namespace shell
