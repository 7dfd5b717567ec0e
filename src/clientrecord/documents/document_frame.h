#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fs {
class TextFile;
}

namespace clientrecord::documents {

// The frame every RTF document of the record window runs in: the file under C:\Impressos is
// opened for output (replacing an older one), `escreve` writes its lines, the file is closed
// and handed to the user's editor. Any failure shows the "Aviso: " box titled
// "Rotina " + `rotina`; the lines written so far stay, the file is released and no editor is
// started.
void EscreveDocumento(std::string_view caminho, std::string_view rotina,
                      const std::function<void(fs::TextFile&)>& escreve);

// "C:\Impressos\" + the file name.
std::string CaminhoImpresso(std::string_view nomeArquivo);

}  // namespace clientrecord::documents
