#include "common/file_prompts.h"

#include "platform/fs/files.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <exception>

namespace common {
namespace {

// The file is in the folder when a search for it returns its name; the name's letter case on
// disk does not matter, as with any other file the system looks for.
bool ArquivoNaPasta(std::string_view arquivo, std::string_view pasta) {
    const std::string nome = vb::UCase(arquivo);
    return vb::UCase(fs::Dir(vb::UCase(std::string(pasta) + std::string(arquivo)))) == nome;
}

}  // namespace

std::string LocalizarDiretorioArquivo(std::string_view titulo, std::string_view padrao) {
    // Stays empty on cancel and on an error.
    std::string escolhido;
    ui::ReportErrors("LocalizarDiretorioArquivo", [&] {
        while (true) {
            const std::string resposta = ui::InputBox("Informe a localização do arquivo", titulo, padrao);
            // Cancel gives up; any other answer must name one file, and a pattern such as
            // D:\*.* names none.
            if (resposta.empty() || !fs::FindFile(resposta).empty()) {
                escolhido = resposta;
                return;
            }
            const auto escolha = ui::MsgBox("O diretório " + resposta + " não é válido. Tentar novamente?",
                                            ui::vbRetryCancel + ui::vbCritical, "Mudança de Diretório");
            if (escolha == ui::vbCancel) return;
        }
    });
    return escolhido;
}

std::string InformaCaminhoArquivo(std::string_view arquivo, std::string& pasta) {
    const std::string nome(arquivo);
    bool perguntar = false;
    try {
        if (ArquivoNaPasta(nome, pasta)) return pasta;
    } catch (const vb::RuntimeError&) {
        // A first search that fails (a drive with no disk) counts as a rejected folder.
        perguntar = true;
    }
    while (true) {
        if (perguntar && ui::MsgBox("O caminho " + pasta + nome + " não é valido. Tentar novamente?", ui::vbYesNo,
                                    "Localização do arquivo " + nome) == ui::vbNo)
            return {};
        pasta = ui::InputBox("Informe a localização do arquivo.", nome, pasta);
        if (vb::Right(pasta, 1) != "\\") pasta += "\\";
        if (ArquivoNaPasta(nome, pasta)) return pasta;
        perguntar = true;
    }
}

}  // namespace common
