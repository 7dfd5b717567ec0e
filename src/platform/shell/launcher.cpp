/*
 * Starts outside programs named by Windows-style paths. Shell and RunToEnd go through the
 * process-wide current Launcher, HostLauncher by default, which a ScopedLauncher replaces for its
 * lifetime, for example with a RecordingLauncher that only notes the commands. Both launchers
 * resolve the program with FindProgram and raise FileNotFound when it finds nothing.
 * HostLauncher::Start detaches the process through QProcess; Run spawns it, gathers its output
 * through a pipe, waits for it and returns the output with the exit code. SplitCommandLine turns
 * one command-line string into a Command.
 */
#include "platform/shell/launcher.h"

#include "platform/fs/paths.h"
#include "platform/shell/standins.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace shell {
namespace {

// Function-local statics, built on first use; a reference to the pointer is returned so that
// ScopedLauncher can reassign it.
Launcher*& currentLauncher() {
    static HostLauncher host;
    static Launcher* current = &host;
    return current;
}

std::optional<std::filesystem::path> existingFile(std::string_view path) {
    const auto host = fs::FindHostPath(path);
    std::error_code error;
    // Only a regular file counts; a folder of that name does not.
    if (host && std::filesystem::is_regular_file(*host, error)) return host;
    return std::nullopt;
}

std::filesystem::path requireProgram(std::string_view program) {
    const auto host = FindProgram(program);
    if (!host) vb::Raise(vb::err::FileNotFound);
    return *host;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Quotes switch quoting on and off and are not kept: a "b c" "" gives a, b c and an empty
// argument, and x"y z" gives xy z.
std::vector<std::string> splitArguments(std::string_view text) {
    std::vector<std::string> arguments;
    std::string current;
    bool inWord = false;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (isBlank(c) && !quoted) {
            if (inWord) arguments.push_back(std::move(current));
            current.clear();
            inWord = false;
        } else {
            current += c;
            inWord = true;
        }
    }
    if (inWord) arguments.push_back(std::move(current));
    return arguments;
}

// Drive paths reach a host program as the host path behind them; anything else untouched.
std::string hostArgument(const std::string& argument) {
    return fs::IsDrivePath(argument) ? fs::HostPath(argument).string() : argument;
}

}  // namespace

std::optional<std::filesystem::path> FindProgram(std::string_view program) {
    if (trimBlanks(program).empty()) return std::nullopt;
    if (auto found = existingFile(program)) return found;
    const std::string name = fs::SplitLastComponent(program).second;
    // Only the last component is checked for a dot: GRADIX is also tried as GRADIX.exe, and
    // GRADIX.EXE is also tried as GRADIX; the size test keeps a bare ".EXE" from being cut to
    // nothing.
    if (name.find('.') == std::string::npos) return existingFile(std::string(program) + ".exe");
    if (name.size() > 4 && vb::UCase(name.substr(name.size() - 4)) == ".EXE")
        return existingFile(program.substr(0, program.size() - 4));
    return std::nullopt;
}

std::int64_t HostLauncher::Start(const Command& command) {
    const std::filesystem::path program = requireProgram(command.program);
    // A program that StandInCanRun rejects is reported as not found.
    if (!StandInCanRun(program)) vb::Raise(vb::err::FileNotFound);
    QStringList arguments;
    for (const std::string& argument : command.arguments) arguments << QString::fromStdString(hostArgument(argument));
    // The child starts in the host folder behind the current drive directory, when there is one.
    const auto folder = fs::FindHostPath(fs::CurDir());
    qint64 pid = 0;
    if (!QProcess::startDetached(QString::fromStdString(program.string()), arguments,
                                 QString::fromStdString(folder ? folder->string() : std::string()), &pid))
        vb::Raise(vb::err::InvalidProcedureCall);
    // The process id is what Shell returns.
    return pid;
}

Outcome HostLauncher::Run(const Command& command) {
    const std::filesystem::path program = requireProgram(command.program);
    std::vector<std::string> arguments{program.string()};
    for (const std::string& argument : command.arguments) arguments.push_back(hostArgument(argument));
    std::vector<char*> argv;
    // argv points into the strings of arguments, which must outlive the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    // O_CLOEXEC keeps the pipe ends out of the child except for the copies dup2 makes.
    if (::pipe2(output, O_CLOEXEC) != 0) vb::Raise(vb::err::InvalidProcedureCall);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Stdin comes from /dev/null so the child cannot wait for input; stdout and stderr share the
    // write end, so they mix in one string.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, output[1], 2);
    const auto folder = fs::FindHostPath(fs::CurDir());
    if (folder) posix_spawn_file_actions_addchdir_np(&actions, folder->c_str());
    pid_t pid = 0;
    const int started = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (started != 0) {
        ::close(output[0]);
        vb::Raise(vb::err::InvalidProcedureCall);
    }

    Outcome outcome;
    char buffer[4096];
    // Reads until end of file; an interrupted read is retried, and any other error stops with what
    // was read.
    while (true) {
        const ssize_t read = ::read(output[0], buffer, sizeof buffer);
        if (read > 0)
            outcome.output.append(buffer, static_cast<std::size_t>(read));
        else if (read == 0 || errno != EINTR)
            break;
    }
    ::close(output[0]);
    int status = 0;
    // Retried on EINTR; it reaps the child.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // A child ended by a signal gives -1.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::int64_t RecordingLauncher::Start(const Command& command) {
    // The program must still exist, so the same FileNotFound is raised; the return value is the
    // number of commands recorded, 1 for the first.
    requireProgram(command.program);
    started_.push_back(command);
    return static_cast<std::int64_t>(started_.size());
}

Outcome RecordingLauncher::Run(const Command& command) {
    requireProgram(command.program);
    started_.push_back(command);
    // OnRun decides the outcome; without it, an empty Outcome is returned.
    return OnRun ? OnRun(command) : Outcome{};
}

Launcher& CurrentLauncher() { return *currentLauncher(); }

// Saves the launcher in effect and the destructor restores it, so nested scopes unwind in reverse
// order.
ScopedLauncher::ScopedLauncher(Launcher& launcher) : previous_(currentLauncher()) { currentLauncher() = &launcher; }

ScopedLauncher::~ScopedLauncher() { currentLauncher() = previous_; }

std::int64_t Shell(std::string_view program, const std::vector<std::string>& arguments, WindowStyle style) {
    return Shell(Command{std::string(program), arguments, style});
}

std::int64_t Shell(const Command& command) { return CurrentLauncher().Start(command); }

Outcome RunToEnd(const Command& command) { return CurrentLauncher().Run(command); }

Command SplitCommandLine(std::string_view line, WindowStyle style) {
    const std::string_view text = trimBlanks(line);
    // A leading quote makes the program everything up to the closing quote, or the rest of the
    // line when none follows.
    if (!text.empty() && text.front() == '"') {
        const std::size_t close = text.find('"', 1);
        const std::size_t end = close == std::string_view::npos ? text.size() : close;
        const std::string_view rest = close == std::string_view::npos ? std::string_view() : text.substr(close + 1);
        return Command{std::string(text.substr(1, end - 1)), splitArguments(rest), style};
    }
    // By default the program ends at the first blank. The loop tries the whole line, then each
    // shorter prefix that ends before a blank, and keeps the longest one that FindProgram finds.
    // Example: C:\Program Files\App\x.exe /s gives the program C:\Program Files\App\x.exe and the
    // argument /s.
    std::size_t programEnd = text.find_first_of(" \t");
    for (std::size_t end = text.size(); end != std::string_view::npos && end > 0;
         end = text.find_last_of(" \t", end - 1)) {
        // A prefix ending in a blank, as in a run of two blanks, is skipped.
        if (!isBlank(text[end - 1]) && FindProgram(text.substr(0, end))) {
            programEnd = end;
            break;
        }
    }
    // A line without a blank is all program.
    if (programEnd == std::string_view::npos) programEnd = text.size();
    return Command{std::string(text.substr(0, programEnd)), splitArguments(text.substr(programEnd)), style};
}

}  // namespace shell
