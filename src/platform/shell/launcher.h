#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// How the old Shell asked the started program's window to appear. The host's programs
// choose for themselves; the style is kept so that tests can check what was asked.
enum class WindowStyle {
    Hidden = 0,
    NormalFocus = 1,
    MinimizedFocus = 2,
    MaximizedFocus = 3,
    NormalNoFocus = 4,
    MinimizedNoFocus = 6,
};

// A program to start, named by its path (a Windows path as paths.h reads it, or a host
// path), and its arguments, each reaching the program as one argument whatever it holds.
struct Command {
    std::string program;
    std::vector<std::string> arguments;
    WindowStyle style = WindowStyle::NormalFocus;

    friend bool operator==(const Command&, const Command&) = default;
};

// How a program that was waited for ended: its exit code (-1 when it did not end by itself)
// and what it wrote to its output and error streams.
struct Outcome {
    int exitCode = 0;
    std::string output;
};

// Starts programs, without waiting for them or waiting for their end.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Returns the task's identifier. Error 53 when the program is not there, 5 when it is
    // there but cannot be started.
    virtual std::int64_t Start(const Command& command) = 0;
    // Runs the program to its end. The same errors as Start.
    virtual Outcome Run(const Command& command) = 0;
};

// Starts host processes directly, never through a shell, in the current folder (CurDir).
// Arguments that are drive paths ("C:\Impressos\receita.rtf") reach the program as the host
// path behind them, since no host program knows the drive map; any other argument is passed
// untouched. The child is detached, so it never lingers as a zombie.
class HostLauncher final : public Launcher {
public:
    std::int64_t Start(const Command& command) override;
    Outcome Run(const Command& command) override;
};

// Records what would have started. A program that is not there fails with 53, as a real
// start would, so callers' fall-backs can be exercised. A run ends as `OnRun` says (by
// default at once, with exit code 0 and no output).
class RecordingLauncher final : public Launcher {
public:
    std::int64_t Start(const Command& command) override;
    Outcome Run(const Command& command) override;

    const std::vector<Command>& Started() const { return started_; }
    void Clear() { started_.clear(); }

    std::function<Outcome(const Command&)> OnRun;

private:
    std::vector<Command> started_;
};

// The launcher every Shell call goes through: a HostLauncher unless a ScopedLauncher has
// put another in place.
Launcher& CurrentLauncher();

class ScopedLauncher {
public:
    explicit ScopedLauncher(Launcher& launcher);
    ~ScopedLauncher();
    ScopedLauncher(const ScopedLauncher&) = delete;
    ScopedLauncher& operator=(const ScopedLauncher&) = delete;

private:
    Launcher* previous_;
};

// Shell: starts `program` with its arguments through the current launcher.
std::int64_t Shell(std::string_view program, const std::vector<std::string>& arguments = {},
                   WindowStyle style = WindowStyle::NormalFocus);
std::int64_t Shell(const Command& command);

// Runs `command` through the current launcher and waits for its end.
Outcome RunToEnd(const Command& command);

// The host file a program path names, as Windows would find it: the path itself, else with
// ".exe" added when it has no extension, else without its ".exe" (a host program carries
// none: "GRADIX.EXE" finds "gradix").
std::optional<std::filesystem::path> FindProgram(std::string_view program);

// An old-style command line ("path args...", as a settings file holds it) taken apart. The
// program is the quoted text when the line starts with a quote, else the longest run of
// blank-separated words that names an existing program (a path may hold blanks), else the
// first word. The rest splits at blanks; double quotes group words and are dropped.
Command SplitCommandLine(std::string_view line, WindowStyle style = WindowStyle::NormalFocus);

}  // namespace shell
