/*
 * Builds the record window's RTF documents from kzn templates. Each menu handler picks a template,
 * fills it through the template engine and writes the result. Most handlers go through
 * EscreveDocumento, which gets the output path, the routine name for error reports and a callback
 * that writes the open file. The laboratory requests share Exame and EscreveExame, which wrap the
 * filled template in an A4 RTF head and end. The record sheet writes its own head on the window's
 * paper and sends the long text fields to common::TxtRtf, while the general hemogram opens and
 * closes its file itself.
 */
#include "clientrecord/documents/template_documents.h"

#include "clientrecord/documents/document_frame.h"
#include "clientrecord/documents/rtf_text.h"
#include "clientrecord/documents/screen.h"
#include "clientrecord/documents/template_engine.h"
#include "common/documents/editor.h"
#include "common/documents/rtf_services.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/vb/text.h"

#include <exception>
#include <string>
#include <string_view>

namespace clientrecord::documents {
namespace {

// Joins the program folder, the kzn folder and the file name, so resenha1.kzn becomes AppPath()
// followed by \kzn\resenha1.kzn.
std::string Modelo(std::string_view nome) { return fs::AppPath() + "\\kzn\\" + std::string(nome); }

void EscreveExame(const ui::Form& janela, std::string_view modelo, fs::TextFile& arquivo) {
    // The template is read before the RTF head is written, so a template that cannot be read
    // leaves nothing written to the file.
    const std::vector<std::string> linhas = LinhasDoModelo(Modelo(modelo));
    common::IniciaRtf(arquivo, true, false, true, true, false, common::papel::A4);
    CopiaModelo(linhas, arquivo, janela);
    common::FechaRtf(arquivo);
}

void Exame(const ui::Form& janela, std::string_view nome, std::string_view rotina) {
    // One name gives both files: "Bioquimico" reads Bioquimico.kzn and writes Bioquimico.rtf.
    const std::string modelo = std::string(nome) + ".kzn";
    EscreveDocumento(CaminhoImpresso(std::string(nome) + ".rtf"), rotina,
                     [&](fs::TextFile& arquivo) { EscreveExame(janela, modelo, arquivo); });
}

bool EhMemo(std::string_view linha) {
    // The line is trimmed and upper-cased, so " txtClinica.text " matches; the comparison is
    // otherwise exact.
    const std::string campo = vb::UCase(vb::Trim(linha));
    return campo == "TXTREFERENTE.TEXT" || campo == "TXTVACINAS.TEXT" || campo == "TXTCLINICA.TEXT";
}

}  // namespace

void MemuAIE_Click(const ui::Form& janela) {
    EscreveDocumento(CaminhoImpresso("resenha.rtf"), "MenuAIE_Click", [&](fs::TextFile& arquivo) {
        CopiaModelo(LinhasDoModelo(Modelo("resenha1.kzn")), arquivo, janela);
        for (const std::string& linha : LinhasDoModelo(Modelo("cavalo.kzn"))) arquivo.PrintLine(linha);
        CopiaModelo(LinhasDoModelo(Modelo("resenha2.kzn")), arquivo, janela);
    });
}

void MenuExameBioquimico_Click(const ui::Form& janela) { Exame(janela, "Bioquimico", "MenuExameBioquimico_Click"); }

void MenuExameIncViral_Click(const ui::Form& janela) { Exame(janela, "PesqIncViral", "MenuExameIncViral_Click"); }

void MenuExameUrina_Click(const ui::Form& janela) { Exame(janela, "Urinalise", "MenuExameUrina_Click"); }

void MenuHemogramaCao_Click(const ui::Form& janela) { Exame(janela, "HemogramaCao", "MenuHemogramaCao_Click"); }

void MenuHemogramaGato_Click(const ui::Form& janela) { Exame(janela, "HemogramaGato", "MenuHemogramaGato_Click"); }

// Its box has always shown the description alone, without the "Aviso: " of the others.
void MenuHemogGeral_Click(const ui::Form& janela) {
    const std::string caminho = CaminhoImpresso("HemogramaGeral.rtf");
    // The file is opened, filled and closed here rather than through EscreveDocumento. On any
    // std::exception the error box appears and the editor is not opened.
    try {
        fs::TextFile arquivo(caminho, fs::TextFile::Mode::Output);
        EscreveExame(janela, "HemogramaGeral.kzn", arquivo);
        arquivo.Close();
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "MenuHemogGeral_Click", {.text = ""});
        return;
    }
    common::AbreNoEditor(caminho, false);
}

void MenuFicha_Click(const ui::Form& janela) {
    EscreveDocumento(CaminhoImpresso("ficha.rtf"), "MenuFicha_Click", [&](fs::TextFile& arquivo) {
        const std::vector<std::string> linhas = LinhasDoModelo(Modelo("ficha.kzn"));
        common::IniciaRtf(arquivo, true, true, true, false, false, Tela(janela).Papel());
        for (const std::string& linha : linhas) {
            if (!EhCampo(linha, janela)) {
                arquivo.PrintLine(linha);
            } else if (EhMemo(linha)) {
                std::string texto = ValorDoCampo(linha, janela);
                common::TxtRtf(texto, arquivo);
            } else {
                arquivo.PrintLine(Rtf(ValorDoCampo(linha, janela)));
            }
        }
    });
}

}  // namespace clientrecord::documents
