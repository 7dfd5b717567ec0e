#pragma once

namespace ui {
class Form;
}

namespace clientrecord::documents {

// The record window's documents filled from the text templates of the program folder's kzn
// folder (template_engine.h), each written under C:\Impressos and opened in the editor. The
// window passed is the record window, whose controls fill the placeholders.

// The equine infectious anaemia form: resenha1.kzn, cavalo.kzn (copied as it stands) and
// resenha2.kzn into resenha.rtf; the templates hold the document's own head and end.
void MemuAIE_Click(const ui::Form& janela);

// Laboratory requests, always on A4 with the letterhead built from the settings.
void MenuExameBioquimico_Click(const ui::Form& janela);
void MenuExameIncViral_Click(const ui::Form& janela);
void MenuExameUrina_Click(const ui::Form& janela);
void MenuHemogramaCao_Click(const ui::Form& janela);
void MenuHemogramaGato_Click(const ui::Form& janela);
void MenuHemogGeral_Click(const ui::Form& janela);

// The record sheet from ficha.kzn, on the paper chosen in the window; its lines
// TxtReferente.Text, TxtVacinas.Text and TxtClinica.Text become one paragraph per line.
void MenuFicha_Click(const ui::Form& janela);

}  // namespace clientrecord::documents
