/*
 * Declares the pet-shop counter form. Every control and menu is a member built from its owner (the
 * form or a parent menu) and a control name, so all of them exist once the form is constructed.
 * Private handlers are attached to the controls' event slots as lambdas, as LigaPainelCliente does
 * for the customer panel. Sixteen customer controls are bound to Data1, the sale controls are
 * handed to saleEntry_, and the database and product rows are held in optional members. Members
 * are built in declaration order, and saleEntry_ depends on that order.
 */
#pragma once

#include "platform/db/database.h"
#include "platform/fs/textfile.h"
#include "platform/ui/buttons.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/data_control.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/ole_container.h"
#include "platform/ui/pictures.h"
#include "platform/ui/rich_textbox.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/datetime.h"
#include "sales/sale_line_entry.h"

#include <functional>
#include <optional>
#include <string>

namespace petshop {

// The pet-shop counter: the sale panel, the customers and the day cash behind the accounting
// access code, over the customer rows (Data1) and the day rows (Data2).
class ClientesPetShop final : public ui::Form {
public:
    ClientesPetShop();
    ~ClientesPetShop() override;

    ui::TabStrip TabStrip1{*this, "TabStrip1"};
    // Built with the bounds 1 and 4. The customer panel builds its three frames and four loose
    // controls inside FramePrinc[2].
    ui::ControlArray<ui::Frame> FramePrinc{*this, "FramePrinc", 1, 4};
    // Pesquisa moves this recordset with Find calls, and Data1_Reposition reads its position and
    // row count.
    ui::DataControl Data1{*this, "Data1"};
    ui::DataControl Data2{*this, "Data2"};

    // Sale panel.
    ui::Label LabelComprador{*this, "LabelComprador"};
    // When this box and ChkDevedor are both ticked, ChkDevedor_Click paints LabelComprador red;
    // otherwise the label stays black.
    ui::CheckBox CheckCliente{*this, "CheckCliente"};
    ui::CheckBox CheckAPrazo{*this, "CheckAPrazo"};
    ui::ComboBox ComboVend{*this, "ComboVend"};
    ui::ControlArray<ui::Label> LabelVenda{*this, "LabelVenda", 0, 14};
    // This control and the eleven declared after it, through Limpar, are the twelve controls
    // handed to saleEntry_.
    ui::TextBox txtEstoque{*this, "txtEstoque"};
    ui::TextBox TextoUnidades{*this, "TextoUnidades"};
    ui::ComboBox ComboItem{*this, "ComboItem"};
    ui::TextBox TextPreco{*this, "TextPreco"};
    ui::TextBox txtParcial{*this, "txtParcial"};
    ui::TextBox txtSubTotal{*this, "txtSubTotal"};
    ui::ListBox List1{*this, "List1"};
    ui::TextBox Recebido{*this, "Recebido"};
    ui::TextBox Troco{*this, "Troco"};
    ui::CommandButton Adicionar{*this, "Adicionar"};
    ui::CommandButton CmdExcluirLinha{*this, "CmdExcluirLinha"};
    ui::CommandButton Limpar{*this, "Limpar"};
    // ComandoVender, Imprimir and CmdEditar stay outside saleEntry_; their own handlers are
    // declared below.
    ui::CommandButton ComandoVender{*this, "ComandoVender"};
    ui::CommandButton Imprimir{*this, "Imprimir"};
    ui::CommandButton CmdEditar{*this, "CmdEditar"};

    // Customer panel.
    ui::Frame FrameCadastro{*this, "FrameCadastro"};
    ui::Frame FrameContabilidade{*this, "FrameContabilidade"};
    ui::Frame FramePesquisa{*this, "FramePesquisa"};
    // MontaPainelCliente sets the captions for indexes 0 to 14. Index 3 is the dash between city
    // and state, 13 is the equals sign in the search bar, and 11 is placed but hidden.
    ui::ControlArray<ui::Label> LabelCliente{*this, "LabelCliente", 0, 14};
    ui::TextBox txtNome{*this, "txtNome"};
    ui::TextBox TxtCPF{*this, "TxtCPF"};
    ui::TextBox TxtCidade{*this, "TxtCidade"};
    ui::TextBox TxtEstado{*this, "TxtEstado"};
    ui::TextBox txtEndereco{*this, "txtEndereco"};
    ui::TextBox TxtBairro{*this, "TxtBairro"};
    ui::TextBox TxtCEP{*this, "TxtCEP"};
    ui::TextBox txtFone{*this, "txtFone"};
    ui::TextBox txtResponsavel{*this, "txtResponsavel"};
    ui::TextBox TxtLembrete{*this, "TxtLembrete"};
    // Bound to CATEGORIA with a one-character limit. Every change reloads PictureBola from the bmp
    // folder.
    ui::TextBox TxtScore{*this, "TxtScore"};
    // Bound to DIVIDA. A value of 1 shows the debt date and amount controls and marks the name in
    // bold red.
    ui::CheckBox ChkDevedor{*this, "ChkDevedor"};
    ui::Label LabelDevedorData{*this, "LabelDevedorData"};
    ui::TextBox txtDataDivida{*this, "txtDataDivida"};
    ui::Label LabelDevedorValor{*this, "LabelDevedorValor"};
    // Bound to VALORDIVID. It is hidden when the panel is built and set to 0,00 when a debt is
    // confirmed as paid.
    ui::TextBox txtHaver{*this, "txtHaver"};
    ui::ComboBox ComboConvenio{*this, "ComboConvenio"};
    ui::CommandButton ComandoBeneficio{*this, "ComandoBeneficio"};
    // Bound to OBSDIVIDA, the same column that the search bar's Compras entry searches.
    ui::TextBox txtCompras{*this, "txtCompras"};
    // A sorted list of field captions. Its text and TxtLocalizar go to CriterioPesquisa on every
    // find.
    ui::ComboBox ComboPesquisa{*this, "ComboPesquisa"};
    ui::TextBox TxtLocalizar{*this, "TxtLocalizar"};
    ui::CommandButton ComandoPrimeiro{*this, "ComandoPrimeiro"};
    ui::CommandButton ComandoProximo{*this, "ComandoProximo"};
    ui::CommandButton ComandoAnterior{*this, "ComandoAnterior"};
    ui::CommandButton ComandoUltimo{*this, "ComandoUltimo"};
    ui::PictureBox PictureBola{*this, "PictureBola"};
    // Hidden until CarregarComboCEP fills it with the matches of a CEP or street search.
    ui::ComboBox ComboCep{*this, "ComboCep"};
    ui::Label LabelCEP{*this, "LabelCEP"};

    // Accounting panel and its access code.
    ui::ControlArray<ui::Label> LabelCaixa{*this, "LabelCaixa", 0, 8};
    ui::TextBox txtData{*this, "txtData"};
    ui::TextBox txtAVista{*this, "txtAVista"};
    ui::TextBox txtAPrazo{*this, "txtAPrazo"};
    ui::TextBox txtComprasReal{*this, "txtComprasReal"};
    ui::TextBox TxtDespesasReal{*this, "TxtDespesasReal"};
    ui::RichTextBox RichMovimentoDoCaixa{*this, "RichMovimentoDoCaixa"};
    ui::RichTextBox RichRelatCompras{*this, "RichRelatCompras"};
    ui::RichTextBox RichRelatOutrasDesp{*this, "RichRelatOutrasDesp"};
    ui::TextBox TextAnotacoes{*this, "TextAnotacoes"};
    ui::Frame FrameLocalizar{*this, "FrameLocalizar"};
    ui::TextBox TextDataLocalizar{*this, "TextDataLocalizar"};
    ui::TextBox TextSenha{*this, "TextSenha"};

    ui::Label LabelFolha{*this, "LabelFolha"};
    ui::ComboBox ComboFolha{*this, "ComboFolha"};
    ui::ImageList ImageList1{*this, "ImageList1"};
    ui::Toolbar Toolbar1{*this, "Toolbar1"};
    ui::OleContainer OLE1{*this, "OLE1"};

    // Top-level menus take the form as owner, and items take their parent menu. The third argument
    // is the caption, with & before the access letter.
    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    ui::Menu MenuAdiconar{MenuArquivo, "MenuAdiconar", "A&dicionar Registro", ui::Shortcut::Ctrl('A')};
    ui::Menu MenuExcluir{MenuArquivo, "MenuExcluir", "&Excluir Registro", ui::Shortcut::Ctrl('E')};
    ui::Menu MenuSalvar{MenuArquivo, "MenuSalvar", "&Salvar", ui::Shortcut::Ctrl('S')};
    ui::Menu MenuAtualizar{MenuArquivo, "MenuAtualizar", "A&tualizar Rede", ui::Shortcut::Ctrl('T')};
    ui::Menu MenuSeparador1{MenuArquivo, "MenuSeparador1", "-"};
    ui::Menu MenuDuplicata{MenuArquivo, "MenuDuplicata", "&Duplicata"};
    ui::Menu ImpDuplicata{MenuDuplicata, "ImpDuplicata", "&Imprimir", ui::Shortcut::Ctrl('K')};
    ui::Menu MenuPosCampos{MenuDuplicata, "MenuPosCampos", "&Posições dos Campos"};
    ui::Menu MenuSeparador2{MenuArquivo, "MenuSeparador2", "-"};
    ui::Menu MenuFechar{MenuArquivo, "MenuFechar", "&Fechar", ui::Shortcut::Ctrl('Q')};
    ui::Menu MenuRelatorios{*this, "MenuRelatorios", "&Relatórios"};
    ui::Menu MenuOrcamento{MenuRelatorios, "MenuOrcamento", "&Orçamento", ui::Shortcut::Key(ui::FKey(5))};
    ui::Menu MenuCaixa{MenuRelatorios, "MenuCaixa", "&Caixa", ui::Shortcut::Key(ui::FKey(2))};
    ui::Menu MenuRelatorioMensal{MenuRelatorios, "MenuRelatorioMensal", "&Relatório Mensal", ui::Shortcut::Ctrl('R')};
    ui::Menu MenuComissoes{MenuRelatorios, "MenuComissoes", "Co&missões", ui::Shortcut::Ctrl('I')};
    ui::Menu MenuFicha{MenuRelatorios, "MenuFicha", "&Ficha", ui::Shortcut::Ctrl('F')};
    ui::Menu MenuRecibo{MenuRelatorios, "MenuRecibo", "Recib&o", ui::Shortcut::Ctrl('O')};
    ui::Menu MenuEnderecamento{MenuRelatorios, "MenuEnderecamento", "&Endereçamento", ui::Shortcut::Key(ui::FKey(3))};
    ui::Menu MenuNota{MenuRelatorios, "MenuNota", "&Nota Promissória", ui::Shortcut::Ctrl('N')};
    ui::Menu MenuCobranca{MenuRelatorios, "MenuCobranca", "Co&brança"};
    ui::Menu MenuCartaCobranca{MenuCobranca, "MenuCartaCobranca", "&Carta", ui::Shortcut::Key(ui::FKey(4))};
    ui::Menu MenuHonorarios{MenuCobranca, "MenuHonorarios", "&Honorários", ui::Shortcut::Ctrl('H')};
    ui::Menu MenuRemetente{MenuRelatorios, "MenuRemetente", "Re&metente", ui::Shortcut::Ctrl('Z')};
    ui::Menu MenuValorEstoque{MenuRelatorios, "MenuValorEstoque", "&Valor do Estoque", ui::Shortcut::Ctrl('L')};
    ui::Menu MenuEmail{*this, "MenuEmail", "&E-mail"};
    ui::Menu MenuEmailGeral{MenuEmail, "MenuEmailGeral", "&Geral"};
    ui::Menu MenuPreencher{*this, "MenuPreencher", "&Preencher"};
    ui::Menu MenuCep{MenuPreencher, "MenuCep", "&CEP"};
    // MenuCepLocal runs the same PesqCepRua search as Enter or a double-click in the CEP box.
    ui::Menu MenuCepLocal{MenuCep, "MenuCepLocal", "&Local", ui::Shortcut::Key(ui::FKey(7))};
    // F6 serves two items, told apart by Ctrl here and by Shift on MenuCepCadastra.
    ui::Menu MenuCepInternet{MenuCep, "MenuCepInternet", "&Internet", ui::Shortcut::Ctrl(ui::FKey(6))};
    ui::Menu MenuCepCadastra{MenuCep, "MenuCepCadastra", "&Cadastrar esse CEP", ui::Shortcut::Shift(ui::FKey(6))};
    ui::Menu MenuSomarDebito{MenuPreencher, "MenuSomarDebito", "&Somar compras", ui::Shortcut::Ctrl('M')};
    ui::Menu MenuOutrasDespesas{MenuPreencher, "MenuOutrasDespesas", "Somar &outras despesas", ui::Shortcut::Ctrl('D')};
    ui::Menu MenuAjuda{*this, "MenuAjuda", "A&juda"};
    // This item has no shortcut argument; the F1 is only spaced into the caption text.
    ui::Menu MenuAjudaQuorval{MenuAjuda, "MenuAjudaQuorval", "&Ajuda do Quorval           F1"};
    ui::Menu MenuSobre{MenuAjuda, "MenuSobre", "&Sobre"};

    // The buyer label and today's date in an empty or invalid day-date box.
    void AtualizaComprador();
    // Reads contabilidadeLiberada_, which starts false.
    bool ContabilidadeLiberada() const { return contabilidadeLiberada_; }

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(bool& cancel) override;

private:
    void Dispoe();
    void LigaEventos();
    void CarregaListas();
    void GaranteDiaDeHoje();
    void MontaBarraDeFerramentas();
    void SelecionaFolhaDaImpressora();
    void LeAnotacoes();

    void TabStrip1_Click();
    void TextSenha_KeyPress(int& keyAscii);
    void MenuAdiconar_Click();
    void MenuExcluir_Click();
    void MenuSalvar_Click();
    void MenuAtualizar_Click();
    void MenuFechar_Click();
    void Toolbar1_ButtonClick(const ui::ToolbarButton& botao);
    void ComboFolha_Click();
    void MenuSobre_Click();

    // Customer panel.
    void MontaPainelCliente();
    // Attaches the customer panel's handlers, mostly lambdas that capture this and forward to the
    // members below.
    void LigaPainelCliente();
    // Refreshes the buyer when rows exist, shows the one-based record number and pops up the
    // reminder field.
    void Data1_Reposition();
    // sentido values 0, 1, 2 and 3 find the first, next, previous and last match. Only 0 and 1
    // report a miss.
    void Pesquisa(int sentido);
    void ChkDevedor_Click();
    void ChkDevedor_LostFocus();
    void TxtScore_Change();
    void TxtCPF_Change();
    void TxtCEP_Change();
    void AtalhoCidade();
    void Telefone();
    void ComandoBeneficio_Click();
    // Sets pesquisaPorCep to whether the search ran by code. A code search needs a 10-character
    // CEP and an address under 3 characters; otherwise the user is asked for a street.
    void PesqCepRua(bool& pesquisaPorCep);
    // Lists every row of ceps in ComboCep and shows the list with its label.
    void CarregarComboCEP(db::Recordset& ceps);
    void ComboCep_KeyPress(int& keyAscii);
    void MenuCepInternet_Click();
    void MenuCepCadastra_Click();

    // Customer documents.
    void MenuCartaCobranca_Click();
    void MenuHonorarios_Click();
    void MenuEnderecamento_Click();
    void MenuFicha_Click();
    void MenuNota_Click();
    void MenuRecibo_Click();
    void MenuEmailGeral_Click();
    // Opens C:\Impressos\<arquivo> and starts it with the standard head; the caller adds the rest.
    void EscreveDocumento(const std::string& arquivo, const std::function<void(fs::TextFile&)>& corpo,
                          bool cabecalho = true);

    // Trade bill.
    void ImpDuplicata_Click();
    void MenuPosCampos_Click();

    // Reports.
    void MenuCaixa_Click();
    void MenuComissoes_Click();
    void MenuRelatorioMensal_Click();
    void MenuValorEstoque_Click();

    // Accounting panel.
    void TextDataLocalizar_Change();
    // Adds a typed amount to the stored amount of the box's field in the day row shown.
    void SomaAoValor(ui::TextBox& caixa, const std::string& pergunta, const char* procedimento);

    // Sale panel.
    void ComandoVender_Click();
    // Asks for a customer found on the Clientes tab and ticked as the buyer.
    void PedeCliente();
    // True when the accounting tab stands on the stored row of `dia`.
    bool MostraODia(const vb::Date& dia) const;
    void Imprimir_Click();
    void CmdEditar_Click();
    void TextoUnidades_KeyDown(int& keyCode);
    std::string AbaSelecionada() const;

    // Declared after all twelve controls it names, so they are already constructed when it is.
    // Moving it above them would give it unconstructed members.
    sales::SaleLineEntry saleEntry_{{ComboItem, TextoUnidades, TextPreco, txtEstoque, txtParcial, txtSubTotal, Recebido,
                                     Troco, List1, Adicionar, CmdExcluirLinha, Limpar},
                                    sales::ListaVenda::PrimeiroTotal::Simples};
    // Starts false; ContabilidadeLiberada() is its public reader.
    bool contabilidadeLiberada_ = false;
    // Empty until a database is emplaced. Reading through it while it is empty is undefined, so
    // code that uses it must test has_value() first.
    std::optional<db::Database> banco_;
    // The same rule as banco_ applies: it stays empty until product rows are opened into it.
    std::optional<db::Recordset> produtos_;
};

}  // namespace petshop
