#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"

#include <string>
#include <string_view>

namespace finance {

inline constexpr int kLinhasTabela = 99;

// A value as the table file stores it, in 9 characters: a longer number loses its grouping,
// then its decimals, before it is cut, so that the amount survives the save.
std::string ValorParaArquivo(const std::string& valor);

// The two fields of a table line in the printed table: the item filled with dots to 24
// characters (a heading "<..." underlined, bold and italic), and the value in 9.
std::string ItemImpresso(const std::string& item);
std::string ValorImpresso(const std::string& valor);

// The clinic's fee table: 99 lines of item and value kept in TABELA.kzn in the program's kzn
// folder, with insertion and deletion of lines, a readjustment by a percentage and a print
// as a two-column RTF document.
class TabelaHonorarios final : public ui::Form {
public:
    TabelaHonorarios();

    ui::ControlArray<ui::TextBox> Item{*this, "Item", 0, kLinhasTabela - 1};
    ui::ControlArray<ui::TextBox> Valor{*this, "Valor", 0, kLinhasTabela - 1};
    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox IndiceAtualizacao{*this, "IndiceAtualizacao"};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton ComandoAtualizar{*this, "ComandoAtualizar"};
    ui::CommandButton ComandoImprimir{*this, "ComandoImprimir"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton ComandoFechar{*this, "ComandoFechar"};
    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    ui::Menu MenuImprimir{MenuArquivo, "MenuImprimir", "&Imprimir", ui::Shortcut::Ctrl('P')};
    ui::Menu MenuInserir{MenuArquivo, "MenuInserir", "I&nserir Linha", ui::Shortcut::Ctrl('I')};
    ui::Menu MenuSalvar{MenuArquivo, "MenuSalvar", "&Salvar", ui::Shortcut::Ctrl('S')};
    ui::Menu MenuFechar{MenuArquivo, "MenuFechar", "&Fechar", ui::Shortcut::Ctrl('F')};

    // The table file: the program folder's kzn\TABELA.KZN.
    static std::string ArquivoTabela();

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(bool& cancel) override;

private:
    void DispoeControles();
    void Carrega();
    // The save with its question; false when writing failed, which the box names by `procedimento`.
    bool Salva(std::string_view procedimento);
    void Grava();
    void Imprime();
    void ComandoAtualizar_Click();
    void Item_DblClick(int index);
    void Valor_Formata(int index);
    // Moves line `de` (item and value) to line `para`.
    void CopiaLinha(int de, int para);
    void EsvaziaLinha(int index);

    bool carregada_ = false;
};

}  // namespace finance
