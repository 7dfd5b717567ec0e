#pragma once

#include <string>
#include <string_view>

namespace common {

// Asks in an input box where a file lies (the caller's title and proposed answer) until the
// answer names an ordinary file (wildcards match nothing), or the user cancels either box the retry question. Returns
// the answer exactly as typed, or "" after Cancel or a failure (shown in the "Aviso: " box titled "Rotina
// LocalizarDiretorioArquivo").
std::string LocalizarDiretorioArquivo(std::string_view titulo, std::string_view padrao);

// The folder that holds `arquivo`: `pasta` itself when the file is there, else the folder the
// user types (given a trailing backslash) once the file is found in it; "" when the user gives
// up. `pasta` receives every answer typed. A search that fails while asking reaches the caller.
std::string InformaCaminhoArquivo(std::string_view arquivo, std::string& pasta);

}  // namespace common
