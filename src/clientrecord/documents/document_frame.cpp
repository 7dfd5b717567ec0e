/*
 * Runs a document writer inside the program's error boundary and opens the result in the editor,
 * but only when writing and closing raised nothing.
 */
#include "clientrecord/documents/document_frame.h"

#include "common/documents/editor.h"
#include "platform/fs/textfile.h"
#include "platform/ui/dialogs.h"

namespace clientrecord::documents {

void EscreveDocumento(std::string_view caminho, std::string_view rotina,
                      const std::function<void(fs::TextFile&)>& escreve) {
    const bool escrito = ui::ReportErrors(rotina, [&] {
        fs::TextFile arquivo(caminho, fs::TextFile::Mode::Output);
        escreve(arquivo);
        arquivo.Close();
    });
    // ReportErrors returns false after showing its box, so a half-written file is never opened.
    if (!escrito) return;
    common::AbreNoEditor(std::string(caminho), false);
}

std::string CaminhoImpresso(std::string_view nomeArquivo) { return "C:\\Impressos\\" + std::string(nomeArquivo); }

}  // namespace clientrecord::documents
