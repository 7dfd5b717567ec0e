#pragma once

namespace ui {
class Form;
}

namespace clientrecord::documents {

// Certificates and terms for the owner and animal on screen, on the paper chosen in the
// window, under the letterhead and footer, opened in the editor.

// AtVacRaiva.rtf: asks for the vaccine's laboratory and batch; dated by the last consultation.
void MenuAtestado_Click(const ui::Form& janela);
// AtSaude.rtf.
void MenuSaude_Click(const ui::Form& janela);
// Responsab.rtf and Eutanasia.rtf, for the owner to sign.
void MenuResponsabilidade_Click(const ui::Form& janela);
void MenuEutanasia_Click(const ui::Form& janela);

// Enderecamento.rtf: the owner's address as typed, without letterhead or paper size.
void MenuEndereçamento_Click(const ui::Form& janela);

// AvisoVacina.rtf: the owner's living animals with a vaccine due, read from the main database.
void MenuVencimento_Click(const ui::Form& janela);

}  // namespace clientrecord::documents
