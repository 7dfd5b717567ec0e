/*
 * Holds the short mailing commands. The clinic's card is built from the module's settings and goes
 * to the clipboard and to a message box. The two label commands call ImprimeEtiqueta with
 * placeholder dates and placeholders for the arguments their category does not read, then open the
 * label file.
 */
#include "reports/mailing_commands.h"

#include "common/documents/editor.h"
#include "common/module_state.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "reports/mailing_labels.h"

namespace reports {
namespace {

constexpr const char* kEtiquetas = "C:\\Impressos\\Etiquetas.txt";

std::string Aparado(const std::string& campo) { return vb::Trim(campo); }

}  // namespace

std::string TextoCartaoDeVisita() {
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    return Aparado(dados.NomeClinica) + "\r\n" + Aparado(dados.NomeVeterinario1) + "\r\n" +
           Aparado(dados.CrmvVeterinario1) + "\r\n" + Aparado(dados.NomeVeterinario2) + "\r\n" +
           Aparado(dados.CrmvVeterinario2) + "\r\n" + Aparado(dados.EnderecoClinica) + "\r\n" +
           Aparado(dados.CidadeClinica) + "-" + Aparado(dados.EstadoClinica) + " Fone:" + Aparado(dados.FoneClinica) +
           "\r\n" + Aparado(dados.RodapeImpressos);
}

void CopiaCartaoDeVisita() {
    vb::ResumeNext([&] {
        const std::string cartao = TextoCartaoDeVisita();
        ui::Clipboard().Clear();
        ui::Clipboard().SetText(cartao);
        // The box shows the card with a reminder to paste it, once the clipboard already holds it.
        ui::MsgBox(cartao + "\r\n\r\n" + "     Cole esses dados no cartão teclando Crtl\\V    ",
                   ui::vbInformation + ui::vbOKOnly,
                   "Cartão de Visita - Dados copiados para a área de transferência: ");
        common::AbreNoEditor("C:\\Impressos\\CartaoDeVisita.doc", false);
    });
}

void EtiquetasTosa() {
    std::string busca = "TOSA";
    // busca is a variable because ImprimeEtiqueta takes it by reference.
    ImprimeEtiqueta("TOSA", DataVazia(), DataVazia(), "0", "A", busca);
    common::AbreNoEditor(kEtiquetas, true);
}

void EtiquetasBairro() {
    // An empty answer becomes a pattern of two wildcards alone, which matches every neighbourhood
    // that has a value.
    std::string bairro = vb::UCase(vb::Trim(ui::InputBox("Bairro = ", "Etiquetas por bairro")));
    ImprimeEtiqueta("BAIRRO", DataVazia(), DataVazia(), "0", "A", bairro);
    common::AbreNoEditor(kEtiquetas, true);
}

}  // namespace reports
