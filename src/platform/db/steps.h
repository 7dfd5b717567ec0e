#pragma once

#include <functional>

namespace db {

// The points of a compacting in place (CompactInPlace) after which a crash must still leave a
// complete database under its own name: the checked copy written, the backup made, the copy
// swapped in.
enum class CompactStep { CopyWritten, BackupMade, Swapped };

// Tells `observer` of each step as it is done; an empty function stops telling. Tests stop or
// kill the process there.
void ObserveCompactSteps(std::function<void(CompactStep)> observer);

}  // namespace db
