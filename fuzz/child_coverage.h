#pragma once

// Coverage of child processes for a fuzz target whose code under test forks (the reading of
// the old engine's files): the fuzzer sees only its own process's counters, so a child copies
// its counters to shared memory as it leaves through _exit, and the fuzzer adds them to its own.

namespace child_coverage {

// Sets up the shared memory; call once, in the fuzzer's process, before any child is made.
void Share();
// Adds what the children ended since the last call to this process's counters.
void Collect();

}  // namespace child_coverage
