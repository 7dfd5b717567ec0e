#include "common/working_folder.h"

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

namespace common {

std::string ArquivoDiretorioTrabalho() { return fs::AppPath() + "\\DiretorioTrabalho.cfg"; }

std::string LeDiretorioTrabalho() {
    fs::TextFile arquivo(ArquivoDiretorioTrabalho(), fs::TextFile::Mode::Input);
    return vb::Trim(arquivo.LineInput());
}

void GravaDiretorioTrabalho(std::string_view pasta) {
    const std::string caminho = ArquivoDiretorioTrabalho();
    // Replaced whole rather than deleted first, so that a crash leaves the old folder; a
    // read-only file is refused as deleting it was.
    if (fs::FileExists(caminho) && (fs::GetAttr(caminho) & fs::attr::ReadOnly) != 0)
        vb::Raise(vb::err::PathFileAccessError);
    fs::TextFile arquivo(caminho, fs::TextFile::Mode::WholeOutput);
    arquivo.Print(pasta);
    arquivo.Close();
}

}  // namespace common
