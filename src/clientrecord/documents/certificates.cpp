/*
 * Writes the certificates, terms, address sheet and vaccine-due notice of the client-record window
 * as RTF files. Each public handler wraps the window in a Tela and hands EscreveDocumento three
 * things: a path from CaminhoImpresso, its own name and a lambda that prints the lines.
 * EscreveAtestado and EscreveTermo take the title and the fixed wording from their caller. So the
 * two certificates, and likewise the two terms, differ only in that text and, for the anti-rabies
 * certificate, in the vaccine lines. Each document's last printed line holds a closing brace.
 */
#include "clientrecord/documents/certificates.h"

#include "clientrecord/documents/document_frame.h"
#include "clientrecord/documents/rtf_text.h"
#include "clientrecord/documents/screen.h"
#include "common/dates.h"
#include "common/documents/envelopes.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "common/text_services.h"
#include "platform/fs/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/text.h"

#include <optional>

namespace clientrecord::documents {
namespace {

// Here Proprio applies NomeProprio and then Rtf, so its result is never wrapped in Rtf again in
// this file.
std::string Proprio(std::string texto) { return Rtf(common::NomeProprio(texto)); }

// Two empty paragraphs, used as the gap between each block of the certificates and terms.
void ParagrafosVazios(fs::TextFile& arquivo) {
    arquivo.PrintLine("\\pard\\par");
    arquivo.PrintLine("\\pard\\par");
}

// Filled only by the two input boxes of MenuAtestado_Click, and kept as typed.
struct VacinaUtilizada {
    std::string laboratorio;
    std::string partida;
};

// When vacina is empty, as MenuSaude_Click passes it, the laboratory and batch lines are left out
// and the closing brace follows the empty paragraphs after the declaration.
void EscreveAtestado(fs::TextFile& arquivo, const Tela& tela, std::string_view titulo, std::string_view declaracao,
                     const std::optional<VacinaUtilizada>& vacina) {
    // The date line is built from the txtUltAlt field of the window, not from today's date.
    std::string data = tela.Texto("txtUltAlt");
    common::IniciaRtf(arquivo, true, true, true, false, false, tela.Papel());
    // The title and, further down, the declaration are printed without Rtf, so callers pass them
    // already in the form the file should hold.
    arquivo.PrintLine("\\pard\\qc\\ul\\b " + std::string(titulo) + "\\ulnone\\b0\\par");
    ParagrafosVazios(arquivo);
    arquivo.PrintLine("\\pard\\qr " + Clinica(common::Modulo().DadosClinica.CidadeClinica.Value()) + ", " +
                      common::DataPorExtenso(data) + "\\par");
    ParagrafosVazios(arquivo);
    arquivo.PrintLine("Animal: " + Proprio(tela.Texto("TxtAnimal")) + " \\par");
    arquivo.PrintLine("Espécie: " + Rtf(vb::LCase(tela.Texto("txtEspecie"))) + " \\par");
    arquivo.PrintLine("Raça: " + Proprio(tela.Texto("ComboRaca")) + " \\par");
    arquivo.PrintLine("Sexo: " + PalavraSexo(tela) + " \\par");
    // The birth date is joined from three separate fields with slashes, each written as typed, so
    // empty fields leave just "//".
    arquivo.PrintLine("Nascimento: " + Rtf(tela.Texto("TextNascDia")) + "/" + Rtf(tela.Texto("TextNascMes")) + "/" +
                      Rtf(tela.Texto("TextNascAno")) + " \\par");
    // The owner's name, address and city are trimmed here, while the sentence in EscreveTermo uses
    // them untrimmed.
    arquivo.PrintLine("Proprietário: " + Proprio(vb::Trim(tela.Texto("TxtNome"))) + " \\par");
    arquivo.PrintLine("Endereço: " + Proprio(vb::Trim(tela.Texto("txtEndereco"))) + " " +
                      Proprio(vb::Trim(tela.Texto("TxtCidade"))) + "-" + Rtf(tela.Texto("TxtEstado")) + " \\par");
    ParagrafosVazios(arquivo);
    arquivo.PrintLine(std::string(declaracao) + " \\par");
    ParagrafosVazios(arquivo);
    if (vacina) {
        arquivo.PrintLine("Laboratório: " + Rtf(vacina->laboratorio) + " \\par");
        arquivo.PrintLine("Partida nº: " + Rtf(vacina->partida) + " \\par");
    }
    arquivo.PrintLine("}");
}

// The whole statement is one justified paragraph, and `pedido` is appended straight after the sex
// word, so it must bring its own separator. The responsibility text starts with a space and the
// euthanasia text with ". ", giving "do sexo X dou plena..." and "do sexo X. Ciente...".
void EscreveTermo(fs::TextFile& arquivo, const Tela& tela, std::string_view titulo, std::string_view pedido) {
    common::IniciaRtf(arquivo, true, true, true, false, false, tela.Papel());
    arquivo.PrintLine("\\pard\\qc\\ul\\b " + std::string(titulo) + "\\ulnone\\b0\\par");
    ParagrafosVazios(arquivo);
    arquivo.PrintLine("\\pard\\par\\qj Eu, " + Proprio(tela.Texto("TxtNome")) + ", residente a " +
                      Proprio(tela.Texto("txtEndereco")) + " na cidade  de " + Proprio(tela.Texto("TxtCidade")) + "-" +
                      Rtf(tela.Texto("TxtEstado")) + ", proprietário(a) do animal " + Proprio(tela.Texto("TxtAnimal")) +
                      ", da espécie " + Rtf(vb::LCase(tela.Texto("txtEspecie"))) + ", da raça " +
                      Proprio(tela.Texto("ComboRaca")) + ", do sexo " + PalavraSexo(tela) + std::string(pedido) +
                      " \\par");
    // Blank paragraphs leave room for the signature, under which the trimmed owner's name is
    // centred.
    arquivo.PrintLine("\\pard\\par\\par\\par\\par");
    arquivo.PrintLine("\\pard\\qc " + Proprio(vb::Trim(tela.Texto("TxtNome"))));
    arquivo.PrintLine("}");
}

// The paper lines of this notice differ from the shared head's: no top or bottom margin on
// Letter and A4, and narrower side margins on A5.
void PapelDoAviso(fs::TextFile& arquivo, const Tela& tela) {
    // A Papel value other than 0, 1 or 2 prints no paper line at all, leaving the page to the RTF
    // reader's default.
    switch (tela.Papel()) {
    case 0: arquivo.PrintLine("\\paperw12242\\paperh15842\\margl1797\\margr1797"); break;
    case 1: arquivo.PrintLine("\\paperw11907\\paperh16840\\margl1797\\margr1797"); break;
    case 2: arquivo.PrintLine("\\paperw8420\\paperh11907\\margl500\\margr500\\margt851"); break;
    default: break;
    }
}

}  // namespace

void MenuAtestado_Click(const ui::Form& janela) {
    const Tela tela(janela);
    VacinaUtilizada vacina;
    // ReportErrors runs the two prompts under the handler's name, and a false result stops the
    // handler before any file is written.
    const bool perguntado = ui::ReportErrors("MenuAtestado_Click", [&] {
        vacina.laboratorio = ui::InputBox("Laboratório:", "Vacina Utilizada");
        vacina.partida = ui::InputBox("Partida Nº:", "Vacina Utilizada");
    });
    if (!perguntado) return;
    // vacina is captured by reference and already holds both answers when the writer is handed to
    // EscreveDocumento.
    EscreveDocumento(CaminhoImpresso("AtVacRaiva.rtf"), "MenuAtestado_Click", [&](fs::TextFile& arquivo) {
        EscreveAtestado(arquivo, tela, "ATESTADO DE VACINAÇÃO ANTI-RÁBICA",
                        "Atesto que o animal acima identificado foi por mim nesta data vacinado contra raiva.", vacina);
    });
}

void MenuSaude_Click(const ui::Form& janela) {
    const Tela tela(janela);
    EscreveDocumento(CaminhoImpresso("AtSaude.rtf"), "MenuSaude_Click", [&](fs::TextFile& arquivo) {
        EscreveAtestado(arquivo, tela, "ATESTADO DE SAÚDE",
                        "Atesto que o animal acima identificado foi por mim examinado, não apresentando sinal clínico "
                        "de doença infecto-contagiosa.",
                        std::nullopt);
    });
}

void MenuResponsabilidade_Click(const ui::Form& janela) {
    const Tela tela(janela);
    EscreveDocumento(CaminhoImpresso("Responsab.rtf"), "MenuResponsabilidade_Click", [&](fs::TextFile& arquivo) {
        EscreveTermo(
            arquivo, tela, "TERMO DE RESPONSABILIDADE",
            " dou plena autorização aos médicos veterinários dessa Clínica Veterinária que o assistem, para fazerem "
            "as investigações julgadas necessárias ao diagnóstico e para execução do tratamento comprometendo-me a "
            "respeitar as disposições gerais adotadas. Declaro estar ciente dos riscos inerentes ao processo de "
            "anestesia, caso esta seja necessária, bem como qualquer outra incompatibilidade orgânica do animal "
            "frente a medicamentos de uso comum, principalmente nas emergências que se apresentarem no decorrer de "
            "sua permanência sob responsabilidade dessa Clínica. Assumo plena responsabilidade em carater solidário "
            "e principal por todas as despesas de consultas, internações, cirurgias, medicamentos, exames "
            "laboratoriais e outras necessárias para o acompanhamento e tratamento do paciente acima identificado.");
    });
}

void MenuEutanasia_Click(const ui::Form& janela) {
    const Tela tela(janela);
    EscreveDocumento(CaminhoImpresso("Eutanasia.rtf"), "MenuEutanasia_Click", [&](fs::TextFile& arquivo) {
        EscreveTermo(arquivo, tela, "TERMO DE AUTORIZAÇÃO PARA EUTANÁSIA",
                     ". Ciente do seu estado de saúde, julgando ser o melhor procedimento e que nada poderei vir a "
                     "reclamar, solicito sua eutanásia, assumindo plena responsabilidade por essa atitude.");
    });
}

void MenuEndereçamento_Click(const ui::Form& janela) {
    const Tela tela(janela);
    EscreveDocumento(CaminhoImpresso("Enderecamento.rtf"), "MenuEndereçamento_Click", [&](fs::TextFile& arquivo) {
        // The sheet opens with AberturaRtf rather than IniciaRtf. Its fields go through Rtf only,
        // with no NomeProprio or Trim, so they appear exactly as typed.
        arquivo.PrintLine(common::AberturaRtf() + "\\par ");
        ParagrafosVazios(arquivo);
        arquivo.PrintLine("\\pard\\par " + Rtf(tela.Texto("TxtNome")));
        arquivo.PrintLine("\\pard\\par " + Rtf(tela.Texto("txtEndereco")));
        arquivo.PrintLine("\\pard\\par " + Rtf(tela.Texto("TxtBairro")));
        arquivo.PrintLine("\\pard\\par " + Rtf(tela.Texto("TxtCidade")) + "-" + Rtf(tela.Texto("TxtEstado")));
        arquivo.PrintLine("\\pard\\par " + Rtf(tela.Texto("TxtCEP")));
        arquivo.PrintLine("}");
    });
}

void MenuVencimento_Click(const ui::Form& janela) {
    const Tela tela(janela);
    EscreveDocumento(CaminhoImpresso("AvisoVacina.rtf"), "MenuVencimento_Click", [&](fs::TextFile& arquivo) {
        // The paper lines follow AberturaRtf, coming from PapelDoAviso. The notice body is written
        // by ImprimeAvisoVencimentos, which is given only the owner's name from TxtNome.
        arquivo.PrintLine(common::AberturaRtf());
        PapelDoAviso(arquivo, tela);
        common::ImprimeAvisoVencimentos(tela.Texto("TxtNome"), arquivo);
        arquivo.PrintLine("\\par }");
    });
}

}  // namespace clientrecord::documents
