#pragma once

// Reading of outside files through a library that a damaged file can send into an endless
// loop, an allocation without end or a crash (mdbtools): the reading runs in a child process
// of its own that can be stopped, and only its result comes back.

#include <chrono>
#include <functional>
#include <string>

namespace db::detail {

// Runs `work` in a child process. An error the work raises (vb::RuntimeError) is raised here
// as it was; a child that goes `stall` without moving on (Heartbeat), passes its memory
// allowance, or ends any other way refuses the file with 3049 naming `path`. What the work
// leaves in files is the result: the child shares nothing else with this process.
void RunIsolated(const std::function<void()>& work, const std::string& path, std::chrono::milliseconds stall);

// Tells the waiting process that the work moves on; cheap enough to call for every row.
// Does nothing outside RunIsolated's child.
void Heartbeat();

}  // namespace db::detail
