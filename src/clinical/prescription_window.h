#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/data_control.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/pictures.h"
#include "platform/ui/rich_textbox.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"

#include <string>
#include <string_view>

namespace clinical {

// The prescription window: a library of named prescription texts in RECEITAS, edited in a
// rich-text box and turned into a prescription for the animal and owner that the record
// window hands over (ClienteSelecionado, AnimalSelecionado). In the plain mode the
// prescription is drawn on the printer; in the formatted mode it becomes
// C:\Impressos\receita.rtf, printed or opened in the text editor.
class frmTelaRece final : public ui::Form {
public:
    frmTelaRece();

    ui::Image Logotipo{*this, "Logotipo"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox TextoAnimal{*this, "TextoAnimal"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox TextoPropriedade{*this, "TextoPropriedade"};
    ui::Label Label3{*this, "Label3"};
    ui::TextBox txtRecNome{*this, "txtRecNome"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ComboBox ComboReceita{*this, "ComboReceita"};
    ui::CheckBox CheckRtf{*this, "CheckRtf"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};
    ui::RichTextBox RichTextBox2{*this, "RichTextBox2"};
    ui::ImageList ImageList1{*this, "ImageList1"};
    ui::ImageList ImageList2{*this, "ImageList2"};
    ui::Toolbar Toolbar1{*this, "Toolbar1"};
    ui::Toolbar Toolbar2{*this, "Toolbar2"};
    ui::DataControl Data1{*this, "Data1"};

    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    ui::Menu MenuAdicionar{MenuArquivo, "MenuAdicionar", "&Adicionar", ui::Shortcut::Ctrl('A')};
    ui::Menu MenuExcluir{MenuArquivo, "MenuExcluir", "&Excluir", ui::Shortcut::Ctrl('E')};
    ui::Menu MenuAtualizar{MenuArquivo, "MenuAtualizar", "A&tualizar", ui::Shortcut::Ctrl('T')};
    ui::Menu MenuSalvar{MenuArquivo, "MenuSalvar", "&Salvar", ui::Shortcut::Ctrl('S')};
    ui::Menu MenuSeparador1{MenuArquivo, "MenuSeparador1", "-"};
    ui::Menu MenuMedicamentos{MenuArquivo, "MenuMedicamentos", "&Medicamentos", ui::Shortcut::Ctrl('M')};
    ui::Menu MenuBulas{MenuArquivo, "MenuBulas", "B&ulas", ui::Shortcut::Ctrl('U')};
    ui::Menu MenuDose{MenuArquivo, "MenuDose", "&Dose", ui::Shortcut::Ctrl('D')};
    ui::Menu MenuSeparador2{MenuArquivo, "MenuSeparador2", "-"};
    ui::Menu MenuImprimir{MenuArquivo, "MenuImprimir", "&Imprimir", ui::Shortcut::Ctrl('P')};
    ui::Menu MenuEditor{MenuArquivo, "MenuEditor", "Ed&itor de Texto", ui::Shortcut::Ctrl('I')};
    ui::Menu MenuSeparador3{MenuArquivo, "MenuSeparador3", "-"};
    ui::Menu MenuFechar{MenuArquivo, "MenuFechar", "&Fechar", ui::Shortcut::Ctrl('F')};
    ui::Menu MenuCaracteres{*this, "MenuCaracteres", "&Caracteres"};
    ui::Menu MenuNegrito{MenuCaracteres, "MenuNegrito", "&Negrito", ui::Shortcut::Ctrl('N')};
    ui::Menu MenuSublinhado{MenuCaracteres, "MenuSublinhado", "&Sublinhado", ui::Shortcut::Ctrl('B')};
    ui::Menu MenuNegSubl{MenuCaracteres, "MenuNegSubl", "Ne&grito e Sublinhado", ui::Shortcut::Ctrl('G')};
    ui::Menu MenuItalico{MenuCaracteres, "MenuItalico", "&Itálico", ui::Shortcut::Ctrl('L')};
    ui::Menu MenuNormal{MenuCaracteres, "MenuNormal", "N&ormal", ui::Shortcut::Ctrl('O')};
    ui::Menu MenuSeparador4{MenuCaracteres, "MenuSeparador4", "-"};
    ui::Menu MenuMaior{MenuCaracteres, "MenuMaior", "&Maior"};
    ui::Menu MenuMenor{MenuCaracteres, "MenuMenor", "M&enor"};
    ui::Menu MenuSeparador5{MenuCaracteres, "MenuSeparador5", "-"};
    ui::Menu MenuFonte{MenuCaracteres, "MenuFonte", "&Fonte", ui::Shortcut::Ctrl('K')};
    ui::Menu MenuParagrafo{*this, "MenuParagrafo", "&Parágrafo"};
    ui::Menu MenuEsquerda{MenuParagrafo, "MenuEsquerda", "&Esquerda"};
    ui::Menu MenuDireita{MenuParagrafo, "MenuDireita", "&Direita"};
    ui::Menu MenuCentralizado{MenuParagrafo, "MenuCentralizado", "&Centralizado"};

    // The prescription as a document: "IMPRIME" prints it, any other mode opens it in the
    // text editor. In the plain mode it is drawn on the printer whatever the mode.
    void GeraReceitaRtf(std::string_view modo);
    // The plain prescription drawn on the printer.
    void ImprimeReceitaSimples();

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(bool& cancel) override;

private:
    void Dispoe();
    void MontaBarras();
    void PreencherLista();
    void AcertaNomeReceita();
    void AplicaFonteTexto(const std::string& fonte, double tamanho);
    void FormataTextoSimples();
    void AplicaModo();
    void Combo1_Click();
    void ComboReceita_Click();
    void MenuAdicionar_Click();
    void MenuExcluir_Click();
    void MenuAtualizar_Click();
    void MenuSalvar_Click();
    void MenuFechar_Click();
    void Toolbar_ButtonClick(ui::ToolbarButton& botao, std::string_view procedimento);
    void Data1_Error(int dataErr, int& response);
    void Data1_Reposition();
    // Writes the current row with the name made good and shows the row just written.
    void GravaReceita();
};

}  // namespace clinical
