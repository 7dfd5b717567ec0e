#pragma once

#include <string_view>

namespace fs {

// Writes `bytes` as the whole new content of the file at `path`, for the small settings files
// the programs rewrite in one go. The bytes go to a hidden file beside it, are flushed to the
// disk, and the new file is renamed over the old one: a crash, a kill or a full disk at any
// moment leaves either the old file or the new one, never a part of it. The new file keeps
// the old one's permissions; a link is followed to the file it names.
// Errors as writing the file in place: 52 for a name with "*" or "?", 76 without its folder,
// 75 for a folder in its place, a file that cannot be written, or data that could not be
// written (the old file then stays as it was). In a folder that takes no new files but holds
// a file that may be written, the file is written in place, as it can only be there.
void WriteWholeFile(std::string_view path, std::string_view bytes);

}  // namespace fs
