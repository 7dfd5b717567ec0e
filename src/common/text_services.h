#pragma once

#include <string>
#include <string_view>

namespace common {

// Proper case for names in documents: the first character and every character after a blank
// in upper case, the rest in lower case ("rua das flores" gives "Rua Das Flores"). A blank in
// the first place does not raise the letter after it. The caller's text receives the result.
std::string NomeProprio(std::string& texto);

// The first `largura` characters of the text, a blank, and the first character of
// `preenchimento` repeated up to the width ("RAÇÃO ........"). A text of the width or longer,
// or an empty `preenchimento`, comes back unchanged, not cut.
std::string CompletaTexto(std::string_view texto, std::string_view preenchimento, int largura);

// True for a text that, trimmed, is longer than four characters and holds "@".
bool EmailValido(std::string_view texto);

// The 8.3-style short form of a path that starts with a drive: blanks removed from each
// folder, and a name longer than 7 characters cut to its first six and "~1"
// ("C:\Arquivos de programas\" gives "C:\Arquiv~1\").
std::string CaminhoCurto(std::string_view caminho);

}  // namespace common
