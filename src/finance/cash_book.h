#pragma once

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/buttons.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/data_control.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/variant.h"

#include <string>
#include <string_view>

namespace finance {

// Money of a day or a month of the cash book.
struct Rendimento {
    vb::Currency credito;
    vb::Currency debito;
    vb::Currency haver;
};

// Whether an entry's vet passes the incomes' filter: an empty box passes every entry; otherwise
// the vet, upper-cased, must begin with the box's text trimmed and upper-cased.
bool PassaVeterinario(const vb::Variant& veterinario, const std::string& filtro);

// Adds up the entries of a record set that holds exactly a period's entries, those of the vets
// the filter passes; false when the period has no entry at all.
bool SumOfPeriod(db::Recordset& livro, const std::string& filtro, Rendimento& soma);

// The clinic's cash book, LIVROCAIXA, or its old book LIVROCAIXAVELHO: one entry shown at a
// time behind the accounting access code, with the incomes of the day and month, the
// occurrences search and the search by date.
class frmTelaLivr final : public ui::Form {
public:
    frmTelaLivr();

    ui::Frame FrameSenha{*this, "FrameSenha"};
    ui::TextBox Text2{*this, "Text2"};
    ui::Frame FramePrincipal{*this, "FramePrincipal"};
    ui::ControlArray<ui::Label> lblLabels{*this, "lblLabels", {0, 1, 3, 4, 5, 6}};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox txtData{*this, "txtData"};
    ui::TextBox txtNome{*this, "txtNome"};
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox txtReferente{*this, "txtReferente"};
    ui::TextBox TxtVeterinario{*this, "TxtVeterinario"};
    ui::TextBox txtCreditoReal{*this, "txtCreditoReal"};
    ui::TextBox txtDebitoReal{*this, "txtDebitoReal"};
    ui::TextBox txtHaverReal{*this, "txtHaverReal"};
    ui::Frame FrameLocalizar{*this, "FrameLocalizar"};
    ui::Label Label5{*this, "Label5"};
    ui::TextBox TextDataLocalizar{*this, "TextDataLocalizar"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::Frame FramePesquisa{*this, "FramePesquisa"};
    ui::CommandButton ComandoDia{*this, "ComandoDia"};
    ui::CommandButton ComandoMes{*this, "ComandoMes"};
    ui::CommandButton BotaoPesquisa{*this, "BotaoPesquisa"};
    ui::Label Label3{*this, "Label3"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::Label Label4{*this, "Label4"};
    ui::TextBox TxtPesqCidade{*this, "TxtPesqCidade"};
    ui::ImageList ImageList1{*this, "ImageList1"};
    ui::Toolbar Toolbar1{*this, "Toolbar1"};
    ui::DataControl Data1{*this, "Data1"};

    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    ui::Menu MenuAdicionar{MenuArquivo, "MenuAdicionar", "A&dicionar"};
    ui::Menu MenuSalvar{MenuArquivo, "MenuSalvar", "Sa&lvar"};
    ui::Menu MenuExcluir{MenuArquivo, "MenuExcluir", "&Excluir"};
    ui::Menu MenuAtualizar{MenuArquivo, "MenuAtualizar", "A&tualizar"};
    ui::Menu MenuLocalizar{MenuArquivo, "MenuLocalizar", "L&ocalizar"};
    ui::Menu MenuPesquisas{MenuArquivo, "MenuPesquisas", "&Pesquisas"};
    ui::Menu MenuSeparador1{MenuArquivo, "MenuSeparador1", "-"};
    ui::Menu MenuAcessar{MenuArquivo, "MenuAcessar", "&Velho"};
    ui::Menu MenuSeparador2{MenuArquivo, "MenuSeparador2", "-"};
    ui::Menu MenuSair{MenuArquivo, "MenuSair", "&Sair"};

    // The defaults of an entry's empty boxes: today's date, "NAO IDENTIFICADO" and 0,00.
    void CompletaLancamento();

    bool Desbloqueada() const { return desbloqueada_; }

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(bool& cancel) override;

private:
    void DispoeControles();
    void LigaEventos();
    void PreencheVeterinarios();
    void CarregaImagens();
    void MontaBarraDeFerramentas();
    // While locked the window offers nothing but the lock box and the exit.
    void MostraComandos(bool ativos);

    void Text2_KeyPress(int& keyAscii);
    void Data1_Reposition();
    void Data1_Error(int dataErr, int& response);
    void txtData_LostFocus();
    void Toolbar1_ButtonClick(const ui::ToolbarButton& botao);

    void MenuAdicionar_Click();
    void MenuSalvar_Click();
    void MenuExcluir_Click();
    void MenuAtualizar_Click();
    void MenuLocalizar_Click();
    void MenuPesquisas_Click();
    void MenuAcessar_Click();
    void MenuSair_Click();

    // The main database of the income and search commands: the book's own connection, else
    // one opened at the first of them and kept until the window closes (a fresh connection
    // per click reads the schema again).
    db::Database& MainDatabase();
    // The book's entries from `inicio` (included) to `fim` (excluded), in book order.
    db::Recordset EntriesBetween(vb::Date inicio, vb::Date fim);
    void ComandoDia_Click();
    void ComandoMes_Click();
    void BotaoPesquisa_Click();
    void Command1_Click();
    void Command2_Click();

    // The entry's boxes written into the book, and the entry written made current.
    void GravaLancamento();
    // A command of the menu; a run-time error shows the standard box under its name.
    void Executa(std::string_view procedimento, void (frmTelaLivr::*comando)());
    // Finds the first (or next) entry of the day typed in the locate box.
    void LocalizaData(bool proxima);
    void CentralizaNaTela();

    bool desbloqueada_ = false;
    db::Database banco_;
    std::string caminhoBanco_;
};

}  // namespace finance
