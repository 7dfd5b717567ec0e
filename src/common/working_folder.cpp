#include "common/working_folder.h"

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/vb/text.h"

namespace common {

std::string ArquivoDiretorioTrabalho() { return fs::AppPath() + "\\DiretorioTrabalho.cfg"; }

std::string LeDiretorioTrabalho() {
    fs::TextFile arquivo(ArquivoDiretorioTrabalho(), fs::TextFile::Mode::Input);
    return vb::Trim(arquivo.LineInput());
}

void GravaDiretorioTrabalho(std::string_view pasta) {
    const std::string caminho = ArquivoDiretorioTrabalho();
    if (fs::FileExists(caminho)) fs::Kill(caminho);
    fs::TextFile arquivo(caminho, fs::TextFile::Mode::Output);
    arquivo.Print(pasta);
    arquivo.Close();
}

}  // namespace common
