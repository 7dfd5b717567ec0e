/*
 * Declares the study window as a form whose controls and menus are members, each built with its
 * parent and its name, so they live exactly as long as the form does. The menu members form a
 * tree: top-level menus take the form as parent, items take their menu, and the "-" items are the
 * separators. Every handler returns nothing, and those that report back do so through their
 * reference parameters. Besides the controls and the constructor, EmiteEstudo is the only public
 * member.
 */
#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/data_control.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/rich_textbox.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"

#include <string>
#include <string_view>

namespace clinical {

// The study window: formatted study texts filed by subject and topic in TERAPEUTICAS, with a
// search panel by subject and topic, a word search inside the text, import from and export to
// files, printing and the document in the text editor. The livestock program shows the same
// window on the same database.
class frmTelaTera final : public ui::Form {
public:
    // Members are constructed in declaration order before this body runs, so the controls and
    // menus already exist when it starts.
    frmTelaTera();

    ui::Label Label2{*this, "Label2"};
    ui::TextBox txtDoenca{*this, "txtDoenca"};
    ui::Label Label1{*this, "Label1"};
    ui::ComboBox ComboEspMedica{*this, "ComboEspMedica"};
    ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};
    ui::ImageList ImageList1{*this, "ImageList1"};
    ui::Toolbar Toolbar1{*this, "Toolbar1"};
    ui::DataControl Data1{*this, "Data1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ComboBox ComboLocalizar{*this, "ComboLocalizar"};
    ui::ComboBox ComboNomesTerapias{*this, "ComboNomesTerapias"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox Localiza{*this, "Localiza"};
    ui::CommandButton ComandoLocalizar{*this, "ComandoLocalizar"};
    ui::CommandButton Command1{*this, "Command1"};

    // Each item takes its parent menu by reference, and members are built in declaration order. An
    // item must therefore stay below the menu it names, or it would receive a menu that has not
    // been constructed yet.
    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    // The optional fourth argument is the Ctrl shortcut. Items without one, such as Importar and
    // Exportar, have only their & access letter.
    ui::Menu MenuLocalizar{MenuArquivo, "MenuLocalizar", "&Localizar", ui::Shortcut::Ctrl('L')};
    ui::Menu MenuAdicionar{MenuArquivo, "MenuAdicionar", "&Adicionar", ui::Shortcut::Ctrl('A')};
    ui::Menu MenuExcluir{MenuArquivo, "MenuExcluir", "&Excluir", ui::Shortcut::Ctrl('E')};
    ui::Menu MenuAtualizar{MenuArquivo, "MenuAtualizar", "A&tualizar", ui::Shortcut::Ctrl('T')};
    ui::Menu MenuSalvar{MenuArquivo, "MenuSalvar", "&Salvar", ui::Shortcut::Ctrl('S')};
    ui::Menu MenuSeparador0{MenuArquivo, "MenuSeparador0", "-"};
    ui::Menu MenuImportar{MenuArquivo, "MenuImportar", "&Importar"};
    ui::Menu MenuExportar{MenuArquivo, "MenuExportar", "E&xportar"};
    ui::Menu MenuSeparador1{MenuArquivo, "MenuSeparador1", "-"};
    ui::Menu MenuMedicamentos{MenuArquivo, "MenuMedicamentos", "&Medicamentos", ui::Shortcut::Ctrl('M')};
    ui::Menu MenuDose{MenuArquivo, "MenuDose", "&Dose", ui::Shortcut::Ctrl('D')};
    ui::Menu MenuSeparador2{MenuArquivo, "MenuSeparador2", "-"};
    ui::Menu MenuImprimir{MenuArquivo, "MenuImprimir", "Im&primir", ui::Shortcut::Ctrl('P')};
    // Ctrl+X belongs to the text editor item here, and Recortar in the Editar menu has no shortcut
    // of its own.
    ui::Menu MenuEditor{MenuArquivo, "MenuEditor", "E&ditor de Texto", ui::Shortcut::Ctrl('X')};
    ui::Menu MenuSeparador3{MenuArquivo, "MenuSeparador3", "-"};
    ui::Menu MenuFechar{MenuArquivo, "MenuFechar", "&Fechar", ui::Shortcut::Ctrl('F')};
    ui::Menu MenuEditar{*this, "MenuEditar", "&Editar"};
    ui::Menu MenuCopiar{MenuEditar, "MenuCopiar", "&Copiar"};
    ui::Menu MenuRecortar{MenuEditar, "MenuRecortar", "&Recortar"};
    ui::Menu MenuColar{MenuEditar, "MenuColar", "Co&lar"};
    ui::Menu MenuCaracteres{*this, "MenuCaracteres", "&Caracteres"};
    ui::Menu MenuNegrito{MenuCaracteres, "MenuNegrito", "&Negrito", ui::Shortcut::Ctrl('N')};
    // Ctrl+S belongs to Salvar, so underline takes Ctrl+B.
    ui::Menu MenuSublinhado{MenuCaracteres, "MenuSublinhado", "&Sublinhado", ui::Shortcut::Ctrl('B')};
    ui::Menu MenuNegSubl{MenuCaracteres, "MenuNegSubl", "Ne&grito e Sublinhado", ui::Shortcut::Ctrl('G')};
    ui::Menu MenuItalico{MenuCaracteres, "MenuItalico", "&Itálico", ui::Shortcut::Ctrl('I')};
    ui::Menu MenuNormal{MenuCaracteres, "MenuNormal", "N&ormal", ui::Shortcut::Ctrl('O')};
    ui::Menu MenuSeparador4{MenuCaracteres, "MenuSeparador4", "-"};
    ui::Menu MenuMaior{MenuCaracteres, "MenuMaior", "&Maior"};
    ui::Menu MenuMenor{MenuCaracteres, "MenuMenor", "M&enor"};
    ui::Menu MenuParagrafo{*this, "MenuParagrafo", "&Parágrafo"};
    ui::Menu MenuEsquerda{MenuParagrafo, "MenuEsquerda", "&Esquerda"};
    ui::Menu MenuDireita{MenuParagrafo, "MenuDireita", "&Direita"};
    ui::Menu MenuCentro{MenuParagrafo, "MenuCentro", "&Centro"};

    // Prints the study (mode "IMPRIME") or writes C:\Impressos\terapia.rtf and opens it.
    void EmiteEstudo(std::string_view modo);

protected:
    void Form_Load() override;
    void Form_Paint() override;
    // cancel is passed by reference so the handler can answer the unload through it.
    void Form_Unload(bool& cancel) override;

private:
    void Dispoe();
    void MontaBarra();
    void PreencherListaGrupo();
    void PreencherListaNomes();
    // texto arrives as the method's own copy, so changing it does not touch the caller's string.
    void ProcuraAssunto(std::string texto, std::string_view procedimento);
    void ProcuraTopico(std::string_view procedimento);
    void ComandoLocalizar_Click();
    void MenuLocalizar_Click();
    void MenuAdicionar_Click();
    void MenuExcluir_Click();
    void MenuAtualizar_Click();
    void MenuSalvar_Click();
    void MenuImportar_Click();
    void MenuExportar_Click();
    void MenuFechar_Click();
    void MenuCopiar_Click();
    void MenuRecortar_Click();
    void MenuColar_Click();
    void ComboEspMedica_LostFocus();
    void Toolbar1_ButtonClick(ui::ToolbarButton& botao);
    // response is passed by reference and carries the handler's answer to the data error.
    void Data1_Error(int dataErr, int& response);
    void Data1_Reposition();
    // Writes the bound boxes into the current row; a new row is added and stays current.
    void Salva();
};

}  // namespace clinical
