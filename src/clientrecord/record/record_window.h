#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clientrecord/record/animal_lookups.h"
#include "platform/db/database.h"
#include "platform/ui/buttons.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/data_control.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/ole_container.h"
#include "platform/ui/pictures.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "sales/sale_line_entry.h"

namespace clientrecord {

// The caption that opens the window on the old-clients archive, and the one it then shows.
inline constexpr const char* kLegendaArquivoVelho = "Arquivo velho de clientes";
inline constexpr const char* kLegendaEmArquivoVelho = "Arquivo velho";

// The client record window: one owner (Data1, CLIENTES) with his animals (Data2, ANIMAIS) on
// nine tabs, with the search bar, the toolbar and the menu bar. Opened through
// ui::App().Window<frmTelaClieData1>(); an opener that sets the caption
// kLegendaArquivoVelho before showing it gets the old-clients archive.
class frmTelaClieData1 : public ui::Form {
public:
    frmTelaClieData1();
    // A window built with the caption kLegendaArquivoVelho loads over the archive at once:
    // the current owners are never read only to be replaced at the first paint.
    explicit frmTelaClieData1(std::string_view legenda);

    // The telephone box starts an empty number with this prefix when the owner lives in the
    // home city. Both start from the clinic settings when the window loads.
    std::string CidadeLocal;
    std::string PrefixoLocal;
    // The city box's shortcut turns this home city into CidadeLocal; empty when the clinic
    // has no second home city, and the shortcut then always gives the clinic's city.
    std::string PrimeiraCidadeLocal;

    ui::TabStrip TabStrip1{*this, "TabStrip1"};
    ui::ControlArray<ui::Frame> Frame1{*this, "Frame1", 1, 9};

    // Tab 1, "Prop.": the owner.
    ui::Label LabelNomeTitulo{*this, "LabelNomeTitulo"};
    ui::TextBox TxtNome{*this, "TxtNome"};
    ui::Label LabelCpf{*this, "LabelCpf"};
    ui::TextBox TxtCPF{*this, "TxtCPF"};
    ui::Label LabelCidade{*this, "LabelCidade"};
    ui::TextBox TxtCidade{*this, "TxtCidade"};
    ui::Label LabelEstado{*this, "LabelEstado"};
    ui::TextBox TxtEstado{*this, "TxtEstado"};
    ui::Label LabelEndereco{*this, "LabelEndereco"};
    ui::TextBox txtEndereco{*this, "txtEndereco"};
    ui::Label LabelBairro{*this, "LabelBairro"};
    ui::TextBox TxtBairro{*this, "TxtBairro"};
    ui::Label LabelCepTitulo{*this, "LabelCepTitulo"};
    ui::TextBox TxtCEP{*this, "TxtCEP"};
    ui::Label LabelFone{*this, "LabelFone"};
    ui::TextBox txtFone{*this, "txtFone"};
    ui::Label LabelEmail{*this, "LabelEmail"};
    ui::TextBox txtResponsavel{*this, "txtResponsavel"};
    ui::Label LabelComercial{*this, "LabelComercial"};
    ui::TextBox TxtComercial{*this, "TxtComercial"};
    ui::Label LabelLembrete{*this, "LabelLembrete"};
    ui::TextBox TxtLembrete{*this, "TxtLembrete"};
    ui::Label LabelCategoria{*this, "LabelCategoria"};
    ui::TextBox txtCategoria{*this, "txtCategoria"};
    ui::CheckBox CheckBanhoTosa{*this, "CheckBanhoTosa"};
    ui::ComboBox ComboCep{*this, "ComboCep"};
    ui::Label LabelCEP{*this, "LabelCEP"};
    ui::Label LabelAnimalTitulo{*this, "LabelAnimalTitulo"};
    ui::Label LabelNomeAnimal{*this, "LabelNomeAnimal"};

    // Tab 2, "Animal".
    ui::Label LabelAnimalNome{*this, "LabelAnimalNome"};
    ui::TextBox TxtAnimal{*this, "TxtAnimal"};
    ui::Label LabelRaca{*this, "LabelRaca"};
    ui::ComboBox ComboRaca{*this, "ComboRaca"};
    ui::Label LabelIdentificacao{*this, "LabelIdentificacao"};
    ui::TextBox txtIdentificacao{*this, "txtIdentificacao"};
    ui::CommandButton CmdFoto{*this, "CmdFoto"};
    ui::ComboBox ComboFoto{*this, "ComboFoto"};
    ui::Image ImageFoto{*this, "ImageFoto"};
    ui::Label LabelEspecie{*this, "LabelEspecie"};
    ui::TextBox txtEspecie{*this, "txtEspecie"};
    ui::Label LabelSexo{*this, "LabelSexo"};
    ui::TextBox txtSexo{*this, "txtSexo"};
    ui::Label LabelPeso{*this, "LabelPeso"};
    ui::TextBox txtPeso{*this, "txtPeso"};
    ui::Label LabelKg{*this, "LabelKg"};
    ui::Label LabelIdade{*this, "LabelIdade"};
    ui::TextBox TextIdade{*this, "TextIdade"};
    ui::ComboBox ComboTempo{*this, "ComboTempo"};
    ui::Label LabelNascimento{*this, "LabelNascimento"};
    ui::TextBox TextNascDia{*this, "TextNascDia"};
    ui::Label LabelBarraMes{*this, "LabelBarraMes"};
    ui::TextBox TextNascMes{*this, "TextNascMes"};
    ui::Label LabelBarraAno{*this, "LabelBarraAno"};
    ui::TextBox TextNascAno{*this, "TextNascAno"};
    ui::Label LabelPelagem{*this, "LabelPelagem"};
    ui::ComboBox ComboPelagem{*this, "ComboPelagem"};
    ui::CheckBox ChkObito{*this, "ChkObito"};

    // Tab 3, "Anamnese".
    ui::TextBox txtClinica{*this, "txtClinica"};
    ui::Label LabelImagens{*this, "LabelImagens"};
    ui::ComboBox ComboImagens{*this, "ComboImagens"};

    ui::Label LabelRetorno{*this, "LabelRetorno"};
    ui::ComboBox ComboRetorno{*this, "ComboRetorno"};
    ui::Label LabelPara{*this, "LabelPara"};
    ui::ComboBox Combo2{*this, "Combo2"};
    ui::CommandButton ComandoAgComp{*this, "ComandoAgComp"};

    // Tab 4, "Vacinas".
    ui::CheckBox ChkDomicilio{*this, "ChkDomicilio"};
    ui::Label LabelVac1{*this, "LabelVac1"};
    ui::Label LabelUlt1{*this, "LabelUlt1"};
    ui::ComboBox ComboUltVac{*this, "ComboUltVac"};
    ui::Label LabelEmUlt1{*this, "LabelEmUlt1"};
    ui::TextBox txtDataUltVac{*this, "txtDataUltVac"};
    ui::Label LabelProx1{*this, "LabelProx1"};
    ui::ComboBox ComboProxVac{*this, "ComboProxVac"};
    ui::Label LabelEmProx1{*this, "LabelEmProx1"};
    ui::ComboBox ComboDataProxVac{*this, "ComboDataProxVac"};
    ui::CommandButton CmdAgVac1{*this, "CmdAgVac1"};
    ui::Label LinhaVac1{*this, "LinhaVac1"};
    ui::Label LabelVac2{*this, "LabelVac2"};
    ui::Label LabelUlt2{*this, "LabelUlt2"};
    ui::ComboBox ComboUltVac2{*this, "ComboUltVac2"};
    ui::Label LabelEmUlt2{*this, "LabelEmUlt2"};
    ui::TextBox txtDataUltVac2{*this, "txtDataUltVac2"};
    ui::Label LabelProx2{*this, "LabelProx2"};
    ui::ComboBox ComboProxVac2{*this, "ComboProxVac2"};
    ui::Label LabelEmProx2{*this, "LabelEmProx2"};
    ui::ComboBox ComboDataProxVac2{*this, "ComboDataProxVac2"};
    ui::CommandButton CmdAgVac2{*this, "CmdAgVac2"};
    ui::Label LinhaVac2{*this, "LinhaVac2"};
    ui::TextBox txtVacinas{*this, "txtVacinas"};

    // Tab 5, "Hotel".
    ui::Label LabelHotelEntrada{*this, "LabelHotelEntrada"};
    ui::TextBox TxtHotelEntrada{*this, "TxtHotelEntrada"};
    ui::Label LabelHotelSaida{*this, "LabelHotelSaida"};
    ui::TextBox TxtHotelSaida{*this, "TxtHotelSaida"};
    ui::CommandButton CmdCalcularDiaria{*this, "CmdCalcularDiaria"};
    ui::Label LabelHospedagem{*this, "LabelHospedagem"};
    ui::TextBox txtHospedagem{*this, "txtHospedagem"};

    // Tab 6, "Tosa".
    ui::ComboBox ComboTosador{*this, "ComboTosador"};
    ui::Label LabelProxTosa{*this, "LabelProxTosa"};
    ui::TextBox TXTDTPROXTOSA{*this, "TXTDTPROXTOSA"};
    ui::CommandButton CmdAgendarTosa{*this, "CmdAgendarTosa"};
    ui::CommandButton CmdTosaContab{*this, "CmdTosaContab"};
    ui::Label LabelBanhoTosa{*this, "LabelBanhoTosa"};
    ui::TextBox TxtBanhoTosa{*this, "TxtBanhoTosa"};

    // Tab 7, "Vendas".
    ui::Label Label34{*this, "Label34"};
    ui::Label LabelItem{*this, "LabelItem"};
    ui::ComboBox ComboItem{*this, "ComboItem"};
    ui::Label LabelUnidades{*this, "LabelUnidades"};
    ui::TextBox TextoUnidades{*this, "TextoUnidades"};
    ui::Label LabelPreco{*this, "LabelPreco"};
    ui::TextBox TextPreco{*this, "TextPreco"};
    ui::Label LabelEstoque{*this, "LabelEstoque"};
    ui::TextBox txtEstoque{*this, "txtEstoque"};
    ui::Label LabelParcial{*this, "LabelParcial"};
    ui::TextBox txtParcial{*this, "txtParcial"};
    ui::Label LabelSubTotal{*this, "LabelSubTotal"};
    ui::TextBox txtSubTotal{*this, "txtSubTotal"};
    ui::Label LabelRecebido{*this, "LabelRecebido"};
    ui::TextBox Recebido{*this, "Recebido"};
    ui::Label LabelTroco{*this, "LabelTroco"};
    ui::TextBox Troco{*this, "Troco"};
    ui::Label LabelColunas{*this, "LabelColunas"};
    ui::ListBox List1{*this, "List1"};
    ui::CommandButton Adicionar{*this, "Adicionar"};
    ui::CommandButton CmdExcluirLinha{*this, "CmdExcluirLinha"};
    ui::CommandButton ComandoVender{*this, "ComandoVender"};
    ui::CommandButton Limpar{*this, "Limpar"};
    ui::CommandButton Imprimir{*this, "Imprimir"};

    // Tab 8, "Contab.".
    ui::Label LabelCredito{*this, "LabelCredito"};
    ui::TextBox txtCredito{*this, "txtCredito"};
    ui::Label LabelUltAlt{*this, "LabelUltAlt"};
    ui::TextBox txtUltAlt{*this, "txtUltAlt"};
    ui::Label LabelVet{*this, "LabelVet"};
    ui::ComboBox ComboVet{*this, "ComboVet"};
    ui::CommandButton ComandoLivroCaixa{*this, "ComandoLivroCaixa"};
    ui::Label LabelReferente{*this, "LabelReferente"};
    ui::TextBox txtReferente{*this, "txtReferente"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ComboBox ComboConvenio{*this, "ComboConvenio"};
    ui::CommandButton ComandoBeneficio{*this, "ComandoBeneficio"};
    ui::CheckBox ChkDevedor{*this, "ChkDevedor"};
    ui::ControlArray<ui::Label> lblLabels{*this, "lblLabels", {19, 22}};
    ui::TextBox txtDataDivida{*this, "txtDataDivida"};
    ui::TextBox txtHaver{*this, "txtHaver"};

    // Tab 9, "Tabela".
    ui::DataGrid DBGrid1{*this, "DBGrid1"};
    ui::DataGrid DBGrid2{*this, "DBGrid2"};

    // The names repeated on the tabs.
    ui::ControlArray<ui::Label> LabelNome{*this, "LabelNome", 0, 5};
    ui::ControlArray<ui::Label> LabelAnimal{*this, "LabelAnimal", 0, 3};

    // The search bar.
    ui::Frame FrameLocalizar{*this, "FrameLocalizar"};
    ui::Label Label15{*this, "Label15"};
    ui::ComboBox ComboPesquisa{*this, "ComboPesquisa"};
    ui::Label Label22{*this, "Label22"};
    ui::TextBox TxtLocalizar{*this, "TxtLocalizar"};
    ui::CommandButton CmdPrimeiro{*this, "CmdPrimeiro"};
    ui::CommandButton CmdProximo{*this, "CmdProximo"};
    ui::CommandButton CmdAnterior{*this, "CmdAnterior"};
    ui::CommandButton CmdUltimo{*this, "CmdUltimo"};
    ui::CommandButton ComandoFecharPesquisa{*this, "ComandoFecharPesquisa"};

    ui::PictureBox PictureBola{*this, "PictureBola"};
    ui::Toolbar Toolbar1{*this, "Toolbar1"};
    ui::ComboBox Combo1{*this, "Combo1"};
    // The owners first: their first row re-binds the animals to that owner before the
    // animals' own record source would open on the whole table.
    ui::DataControl Data1{*this, "Data1"};
    ui::DataControl Data2{*this, "Data2"};

    ui::ImageList ImageList1{*this, "ImageList1"};
    ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};
    ui::OleContainer OLE1{*this, "OLE1"};
    ui::Image Logotipo{*this, "Logotipo"};

    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    ui::Menu MenuLocalizar{MenuArquivo, "MenuLocalizar", "&Localizar Registro", ui::Shortcut::Ctrl('L')};
    ui::Menu MenuAdicionar{MenuArquivo, "MenuAdicionar", "A&dicionar Registro"};
    ui::Menu MenuAdicionarProprietario{MenuAdicionar, "MenuAdicionarProprietario", "&Proprietário",
                                       ui::Shortcut::Ctrl(ui::FKey(9))};
    ui::Menu MenuAdicionarAnimal{MenuAdicionar, "MenuAdicionarAnimal", "&Animal", ui::Shortcut::Ctrl('A')};
    ui::Menu MenuExcluir{MenuArquivo, "MenuExcluir", "&Excluir Registro"};
    ui::Menu MenuExcluirAnimal{MenuExcluir, "MenuExcluirAnimal", "&Animal", ui::Shortcut::Ctrl('E')};
    ui::Menu MenuExcluirProprietario{MenuExcluir, "MenuExcluirProprietario", "&Proprietário",
                                     ui::Shortcut{ui::FKey(3), ui::vbCtrlMask | ui::vbShiftMask}};
    ui::Menu MenuAltProp{MenuArquivo, "MenuAltProp", "Al&terar Proprietário", ui::Shortcut::Shift(ui::FKey(8))};
    ui::Menu MenuSalvar{MenuArquivo, "MenuSalvar", "&Salvar", ui::Shortcut::Ctrl('S')};
    ui::Menu MenuAtualizar{MenuArquivo, "MenuAtualizar", "A&tualizar Rede", ui::Shortcut::Ctrl('T')};
    ui::Menu MenuSeparador{MenuArquivo, "MenuSeparador", "-"};
    ui::Menu MenuReceitas{MenuArquivo, "MenuReceitas", "&Receitas", ui::Shortcut::Ctrl('R')};
    ui::Menu MenuMemento{MenuArquivo, "MenuMemento", "&Medicamentos", ui::Shortcut::Ctrl('M')};
    ui::Menu MenuBulas{MenuArquivo, "MenuBulas", "&Bulas", ui::Shortcut::Ctrl('B')};
    ui::Menu MenuHemograma{MenuArquivo, "MenuHemograma", "&Hemograma", ui::Shortcut::Shift(ui::FKey(5))};
    ui::Menu MenuLivroCaixa{MenuArquivo, "MenuLivroCaixa", "&Livro Caixa", ui::Shortcut::Ctrl('Y')};
    ui::Menu MenuVendas{MenuArquivo, "MenuVendas", "&Vendas", ui::Shortcut::Ctrl('D')};
    ui::Menu MenuSeparador1{MenuArquivo, "MenuSeparador1", "-"};
    ui::Menu MenuEnviar{MenuArquivo, "MenuEnviar", "&Enviar ficha  para o arquivo velho"};
    ui::Menu MenuSeparador2{MenuArquivo, "MenuSeparador2", "-"};
    ui::Menu MenuFechar{MenuArquivo, "MenuFechar", "&Fechar", ui::Shortcut::Ctrl('F')};

    ui::Menu MenuImpressos{*this, "MenuImpressos", "&Impressos"};
    ui::Menu MenuCarteiras{MenuImpressos, "MenuCarteiras", "&Carteira de Vacinas"};
    ui::Menu MenuModelo1{MenuCarteiras, "MenuModelo1", "&Descartável", ui::Shortcut::Ctrl(ui::FKey(1))};
    ui::Menu MenuSeparador6{MenuCarteiras, "MenuSeparador6", "-"};
    ui::Menu menuModelo2{MenuCarteiras, "menuModelo2", "Tamanho A&4", ui::Shortcut::Key(ui::FKey(4))};
    ui::Menu MenuVersoModelo2{MenuCarteiras, "MenuVersoModelo2", "&Verso da Tamanho A4",
                              ui::Shortcut::Ctrl(ui::FKey(4))};
    ui::Menu MenuSeparador7{MenuCarteiras, "MenuSeparador7", "-"};
    ui::Menu MenuMod3{MenuCarteiras, "MenuMod3", "Tamanho A&5", ui::Shortcut::Key(ui::FKey(5))};
    ui::Menu MenuVerso3{MenuCarteiras, "MenuVerso3", "Vers&o da Tamanho A5", ui::Shortcut::Ctrl(ui::FKey(5))};
    ui::Menu MenuFicha{MenuImpressos, "MenuFicha", "&Ficha", ui::Shortcut::Ctrl('I')};
    ui::Menu MenuRecibo{MenuImpressos, "MenuRecibo", "&Recibo", ui::Shortcut::Ctrl('O')};
    ui::Menu MenuEndereçamento{MenuImpressos, "MenuEndereçamento", "&Endereçamento", ui::Shortcut::Key(ui::FKey(2))};
    ui::Menu MenuAtestado{MenuImpressos, "MenuAtestado", "&Atestado de Vacinas", ui::Shortcut::Ctrl('N')};
    ui::Menu MenuSaude{MenuImpressos, "MenuSaude", "Atestado de &Saúde", ui::Shortcut::Ctrl('U')};
    ui::Menu MenuVencimento{MenuImpressos, "MenuVencimento", "&Vencimento de Vacinas", ui::Shortcut::Ctrl('G')};
    ui::Menu MenuNota{MenuImpressos, "MenuNota", "&Nota Promissória", ui::Shortcut::Ctrl('Q')};
    ui::Menu MenuExames{MenuImpressos, "MenuExames", "Exames"};
    ui::Menu MemuAIE{MenuExames, "MemuAIE", "& A.I.E.", ui::Shortcut::Key(ui::FKey(11))};
    ui::Menu MenuHemogramas{MenuExames, "MenuHemogramas", "&Hemogramas"};
    ui::Menu MenuHemogramaCao{MenuHemogramas, "MenuHemogramaCao", "&Cães", ui::Shortcut::Ctrl(ui::FKey(8))};
    ui::Menu MenuHemogramaGato{MenuHemogramas, "MenuHemogramaGato", "&Gatos", ui::Shortcut::Shift(ui::FKey(9))};
    ui::Menu MenuHemogGeral{MenuHemogramas, "MenuHemogGeral", "&Geral",
                            ui::Shortcut{ui::FKey(2), ui::vbCtrlMask | ui::vbShiftMask}};
    ui::Menu MenuExameUrina{MenuExames, "MenuExameUrina", "Urina", ui::Shortcut::Ctrl(ui::FKey(11))};
    ui::Menu MenuExameBioquimico{MenuExames, "MenuExameBioquimico", "Bioquimico", ui::Shortcut::Ctrl(ui::FKey(12))};
    ui::Menu MenuExameIncViral{MenuExames, "MenuExameIncViral", "Inclusão Viral", ui::Shortcut::Shift(ui::FKey(12))};
    ui::Menu MenuTermo{MenuImpressos, "MenuTermo", "&Termos"};
    ui::Menu MenuResponsabilidade{MenuTermo, "MenuResponsabilidade", "Res&ponsabilidade", ui::Shortcut::Ctrl('K')};
    ui::Menu MenuEutanasia{MenuTermo, "MenuEutanasia", "&Eutanasia", ui::Shortcut::Shift(ui::FKey(7))};
    ui::Menu MenuCobranca{MenuImpressos, "MenuCobranca", "Co&brança"};
    ui::Menu MenuCartaCobranca{MenuCobranca, "MenuCartaCobranca", "&Carta", ui::Shortcut::Key(ui::FKey(3))};
    ui::Menu MenuHonorarios{MenuCobranca, "MenuHonorarios", "&Honorários", ui::Shortcut::Ctrl('H')};
    ui::Menu MenuCobrancaJudicial{MenuCobranca, "MenuCobrancaJudicial", "&Judicial"};
    ui::Menu MenuCobrancaComNota{MenuCobrancaJudicial, "MenuCobrancaComNota", "Com Nota Promissória",
                                 ui::Shortcut::Key(ui::FKey(12))};
    ui::Menu MenuCobrancaSemNota{MenuCobrancaJudicial, "MenuCobrancaSemNota", "Sem Nota Promissória",
                                 ui::Shortcut::Ctrl(ui::FKey(2))};
    ui::Menu MenuRemetente{MenuImpressos, "MenuRemetente", "Re&metente", ui::Shortcut::Ctrl('Z')};

    ui::Menu MenuEmail{*this, "MenuEmail", "&E-mail"};
    ui::Menu MenuEmailGeral{MenuEmail, "MenuEmailGeral", "&Geral", ui::Shortcut::Ctrl(ui::FKey(3))};
    ui::Menu MenuEmailVacinas{MenuEmail, "MenuEmailVacinas", "&Vencimento de Vacinas", ui::Shortcut::Ctrl(ui::FKey(7))};

    ui::Menu MenuCEP{*this, "MenuCEP", "&CEP"};
    ui::Menu MenuCepLocal{MenuCEP, "MenuCepLocal", "&Local"};
    ui::Menu MenuCEPporRua{MenuCepLocal, "MenuCEPporRua", "Preencher CEP por endereço", ui::Shortcut::Key(ui::FKey(6))};
    ui::Menu MenuEnderecoPorCEP{MenuCepLocal, "MenuEnderecoPorCEP", "Preencher endereço por CEP",
                                ui::Shortcut::Shift(ui::FKey(6))};
    ui::Menu MenuCepInternet{MenuCEP, "MenuCepInternet", "&Internet", ui::Shortcut::Ctrl(ui::FKey(6))};
    ui::Menu MenuCepCadastra{MenuCEP, "MenuCepCadastra", "&Cadastrar esse CEP",
                             ui::Shortcut{ui::FKey(6), ui::vbCtrlMask | ui::vbShiftMask}};

    ui::Menu MenuImagens{*this, "MenuImagens", "&Imagens"};
    ui::Menu MenuInserirImagem{MenuImagens, "MenuInserirImagem", "&Inserir"};
    ui::Menu MenuImagemVisualizar{MenuImagens, "MenuImagemVisualizar", "&Visualizar"};
    ui::Menu MenuImagemExcluir{MenuImagens, "MenuImagemExcluir", "&Excluir"};

    ui::Menu MenuAjuda{*this, "MenuAjuda", "A&juda"};
    ui::Menu MenuManual{MenuAjuda, "MenuManual", "&Ajuda do Quorval           F1"};
    ui::Menu MenuSobre{MenuAjuda, "MenuSobre", "&Sobre"};

    // Whether the window shows the old-clients archive.
    bool EmArquivoVelho() const { return arquivoVelho_; }

    // Starts a dated entry at the end of a notes text (the text passed follows).
    std::string PoemData(std::string& texto);
    // Stamps today as the current animal's last visit, at once.
    void GravaUltimaVisita();

    // Shared with the window's other tabs (services, documents).
    void AcertaCampos();
    void MenuSalvar_Click();
    void SincronizaAnimal();

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(bool& cancel) override;

private:
    // Layout and wiring (record_window.cpp).
    void MontaAbas();
    void MontaProprietario();
    void MontaAnimal();
    void MontaOutrasAbas();
    void MontaBarraPesquisa();
    void MontaRodape();
    void LigaEventos();
    void Centraliza();
    void PreencheListas();
    void PreencheFotos();
    void SelecionaPapel();
    void TrocaParaArquivoVelho();
    void CarregaNoArquivoVelho();

    // Data controls and tabs.
    void Data1_Error(int dataErr, int& response);
    void Data2_Error(int dataErr, int& response);
    void Data1_Reposition();
    void Data2_Reposition();
    void Data1_Validate(int& action, bool& save);
    void Data2_Validate(int& action, bool& save);
    void TabStrip1_Click();
    void EscreveLegendaProprietarios();
    bool TemAnimalAtual() const;
    void EscondeAbasDeAnimal();

    // Owners and animals (records.cpp).
    // The save; false when the database refused a row (the user has been told).
    bool Salva();
    void MenuAdicionarProprietario_Click();
    void MenuAdicionarAnimal_Click();
    void MenuExcluirAnimal_Click();
    void MenuExcluirProprietario_Click();
    void MenuAltProp_Click();
    void MenuAtualizar_Click();
    void TxtNome_GotFocus();
    void TxtNome_LostFocus();
    void TxtAnimal_GotFocus();
    void TxtAnimal_LostFocus();
    std::string TabelaClientes() const;
    std::string TabelaAnimais() const;
    void AbreRegistrosAnimais();
    // Data2 on the rows of `origem`, through the window's own connection once the load has
    // opened it: the animals are re-bound at every change of owner.
    void TrocaAnimais(const std::string& origem, const db::Params& parametros = {});
    // A dynaset on the window's own connection once the load has opened it, else on one of
    // its own.
    db::Recordset AbreDynaset(const std::string& origem);
    bool NovoProprietarioIntocado() const;

    // Animal fields (animal_fields.cpp).
    void LigaEventosAnimal();
    void PreecheRaca();
    // The breeds as stored now, first row current, on the window's connection.
    db::Recordset& Racas();
    // The breeds of every species that begins with `especie`, or the dogs' when none does.
    std::vector<std::string> LeRacas(const std::string& especie);
    void txtEspecie_DblClick();
    void txtSexo_DblClick();
    void TextNascAno_Change();
    void TextIdade_LostFocus();
    void ChkObito_LostFocus();

    // Postal-code help (postal_help.cpp).
    void LigaEventosCep();
    void PesqCepRua(bool porCep);
    void CarregarComboCEP(db::Database& banco, db::Recordset& linhas);
    void PreencheDaLinha(db::Recordset& linhas);
    void ComboCep_KeyPress(int& keyAscii);
    void TxtCEP_Change();
    void TxtCEP_KeyPress(int& keyAscii);
    void TxtCidade_DblClick();
    void PerguntaInternet();
    void MenuEnderecoPorCEP_Click();
    void MenuCepInternet_Click();
    void MenuCepCadastra_Click();

    // Animal pictures and exam images (animal_pictures.cpp).
    void LigaEventosFotos();
    void FotoPorRaca(bool clicado);
    void FotoPorTexto(bool clicado);
    void ListaImagens();
    void ComboFoto_KeyPress(int& keyAscii);
    void CmdFoto_Click();
    void ImageFoto_DblClick();
    void MenuInserirImagem_Click();
    void MenuImagemVisualizar_Click();
    void MenuImagemExcluir_Click();
    // The first breed picture of the list whose name matches the breed's first letters.
    std::optional<std::string> FotoDaLista(const std::string& padrao) const;
    void MostraFotoDoPrograma(const std::string& nome);

    // Old-clients archive (archive.cpp).
    void MenuEnviar_Click();
    // False when the copy failed and the user was told why.
    bool EviarRegistroPara(const std::string& Destino, bool ExcluirOrigem);

    // Vaccination and clinical-notes tabs (vaccination_tab.cpp).
    void MontaVacinasAnamnese();
    void LigaEventosVacinas();
    void DataUltimaVacina_DblClick(ui::TextBox& caixa);
    void ComboDataProxVac_Click(ui::ComboBox& caixa);
    void ComboDataProxVac_LostFocus(ui::ComboBox& caixa);
    void ComboRetorno_Click();
    void ComboRetorno_LostFocus();
    void Agenda(const std::string& compromisso, const std::string& dia);
    void txtVacinas_DblClick();
    void txtClinica_DblClick();

    // Owner account and cash-book posting (account_tab.cpp).
    void MontaContas();
    void LigaEventosContas();
    void ChkDevedor_Click();
    void ChkDevedor_LostFocus();
    void MostraDivida(bool visivel);
    void txtUltAlt_LostFocus();
    void ComandoBeneficio_Click();
    void ComandoLivroCaixa_Click();
    void txtReferente_DblClick();

    // Hotel and grooming tabs (hotel_grooming_tabs.cpp).
    void MontaHotelTosa();
    void LigaEventosHotelTosa();
    void CmdCalcularDiaria_Click();
    void TxtBanhoTosa_LostFocus();
    void CmdAgendarTosa_Click();
    void CmdTosaContab_Click();

    // Sale tab (sale_tab.cpp).
    void MontaVendas();
    void LigaEventosVendas();
    void ComandoVender_Click();
    void Imprimir_Click();

    // Search bar (search.cpp).
    void CarregarCamposPesquisa();
    void LocalizaRegistro(std::string& direcao);
    void MenuLocalizar_Click();
    void ComandoFecharPesquisa_Click();
    void TxtLocalizar_KeyDown(int& keyCode, int shift);
    void TxtLocalizar_KeyPress(int& keyAscii);
    void TxtLocalizar_DblClick();
    void TxtLocalizar_LostFocus();

    // Owner fields (owner_fields.cpp).
    void txtCategoria_Click();
    void txtCategoria_DblClick();
    void TxtCPF_Change();
    void TxtCPF_KeyPress(int& keyAscii);
    void txtFone_DblClick();
    void MenuEmailGeral_Click();
    void Combo1_Click();

    // Pictures, toolbar and commands (commands.cpp).
    void CarregaImagens();
    void MontaBarraDeFerramentas();
    void Toolbar1_ButtonClick(ui::ToolbarButton& button);
    // The menu command a toolbar button runs; nullptr for "fechar" and the others.
    ui::Menu* ComandoDoBotao(std::string_view chave);
    void MenuSobre_Click();
    void MenuManual_Click();
    void MenuFechar_Click();

    // The windows and documents of the other parts of the program (other_windows.cpp).
    void LigaOutrasJanelas();
    void MenuReceitas_Click();
    void MenuVendas_Click();

    bool arquivoVelho_ = false;
    // The load made the archive switch; the first paint only shows it in the caption.
    bool trocadoNaCarga_ = false;
    // While the last visit is stamped, the boxes' edits stay out of the row written.
    bool gravandoVisita_ = false;
    // The counter sale of the sale tab; it belongs to the window, not to an owner.
    sales::SaleLineEntry saleEntry_{{ComboItem, TextoUnidades, TextPreco, txtEstoque, txtParcial, txtSubTotal, Recebido,
                                     Troco, List1, Adicionar, CmdExcluirLinha, Limpar},
                                    sales::ListaVenda::PrimeiroTotal::ComoParcial};
    db::Database BancoClientes;
    db::Recordset RegistrosClientes;
    db::Recordset RegistrosAnimais;
    db::Recordset RegistrosRacas;
    // The breed lists, pictures and images looked up for the owner on screen.
    AnimalLookups lookups_;
    db::Database BancoPetShop;
    db::Recordset RegistrosPetShop;
};

}  // namespace clientrecord
