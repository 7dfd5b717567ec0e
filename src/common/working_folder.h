#pragma once

#include <string>
#include <string_view>

namespace common {

// DiretorioTrabalho.cfg in the program folder: the default database folder, ending in a
// backslash, as Windows-1252 text with no line end. Both programs read it at their start and
// either may rewrite it.

// The first line of the file, trimmed. Failures (a missing or empty file) reach the caller.
std::string LeDiretorioTrabalho();

// Replaces the file with `pasta`. Failures reach the caller.
void GravaDiretorioTrabalho(std::string_view pasta);

// The file's full path.
std::string ArquivoDiretorioTrabalho();

}  // namespace common
