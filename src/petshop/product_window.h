/*
 * Declares the product register window as a CadastroPadrao subclass whose controls are all public
 * members, each built from the form and its control name. The controls fall into groups: the tab
 * strip with its three frames, the product boxes with their buttons, the search frame, the margin
 * settings frame and the grid. The protected overrides replace the base register's load, paint,
 * unload, add, delete, update and reposition handlers. The private handlers answer this window's
 * own controls, and the helpers set margins, format prices and load suppliers and settings.
 */
#pragma once

#include "petshop/margins.h"
#include "platform/ui/buttons.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "registers/standard_register.h"

#include <exception>
#include <string>
#include <string_view>

namespace petshop {

// The product register: prices, stock, supplier and profit margin of each product, the margin
// settings of MargemLucro.kzn, the supplier filter and the sale and stock price lists.
class frmTelaPetS final : public registers::CadastroPadrao {
public:
    frmTelaPetS();

    // Each control takes *this and a name. The CadastroPadrao base is constructed before any
    // member, so the form part already exists when each control is made, in declaration order.
    ui::TabStrip SSTab1{*this, "SSTab1"};
    ui::Frame FrameRegistro{*this, "FrameRegistro"};
    ui::Frame FrameConfiguracao{*this, "FrameConfiguracao"};
    ui::Frame FrameTabela{*this, "FrameTabela"};

    ui::Frame FrameProduto{*this, "FrameProduto"};
    ui::ControlArray<ui::Label> Label1{*this, "Label1", 0, 5};
    ui::TextBox txtItem{*this, "txtItem"};
    ui::TextBox TxtCodigo{*this, "TxtCodigo"};
    ui::TextBox txtData{*this, "txtData"};
    ui::ComboBox ComboFornecedor{*this, "ComboFornecedor"};
    ui::TextBox txtCompraReal{*this, "txtCompraReal"};
    ui::ComboBox ComboPCPV{*this, "ComboPCPV"};
    ui::TextBox txtLucro{*this, "txtLucro"};
    ui::TextBox txtVenda{*this, "txtVenda"};
    ui::TextBox txtEstoque{*this, "txtEstoque"};
    ui::CommandButton CmdFornecedor{*this, "CmdFornecedor"};
    ui::CommandButton ComandoLucro{*this, "ComandoLucro"};
    ui::CommandButton ComandoVendaLucro{*this, "ComandoVendaLucro"};
    ui::CommandButton ComandoEstoque{*this, "ComandoEstoque"};

    ui::CommandButton Imprimir{*this, "Imprimir"};
    ui::CommandButton CmdEstoque{*this, "CmdEstoque"};
    ui::CommandButton CmdCadFornec{*this, "CmdCadFornec"};
    ui::CommandButton CmdSelecionar{*this, "CmdSelecionar"};

    ui::Frame FrameLocalizar{*this, "FrameLocalizar"};
    ui::TextBox TextoLocalizar{*this, "TextoLocalizar"};
    ui::ControlArray<ui::CommandButton> CmdLoc{*this, "CmdLoc", 0, 2};

    ui::Frame FrameMargem{*this, "FrameMargem"};
    ui::OptionButton OptionPV{*this, "OptionPV"};
    ui::OptionButton OptionPC{*this, "OptionPC"};
    ui::Label LabelPadrao{*this, "LabelPadrao"};
    ui::TextBox LucroPorcento{*this, "LucroPorcento"};
    ui::Label LabelPorcento{*this, "LabelPorcento"};
    ui::CommandButton CmdSalvarValores{*this, "CmdSalvarValores"};
    ui::Frame FrameOrientacao{*this, "FrameOrientacao"};
    ui::TextBox TextoOrientacao{*this, "TextoOrientacao"};

    ui::DataGrid DBGrid1{*this, "DBGrid1"};

    // Completes the boxes a product needs before it is saved.
    void Validar();
    void ImprimeLista(TipoLista tipo);

protected:
    void Form_Load() override;
    void Form_Paint() override;
    // cancel comes by reference, so a value set here reaches the caller that is closing the
    // window.
    void Form_Unload(bool& cancel) override;
    void cmdAdd_Click() override;
    void cmdDelete_Click() override;
    void cmdUpdate_Click() override;
    void Data1_Reposition() override;

private:
    void Dispoe();
    void LigaEventos();

    void ComandoVendaLucro_Click();
    void ComandoLucro_Click();
    void ComandoEstoque_Click();
    void CmdFornecedor_Click();
    void CmdSelecionar_Click();
    void CmdLoc_Click(int index);
    void TextoLocalizar_Change();
    void CmdSalvarValores_Click();
    void SSTab1_Click();
    void txtData_Change();
    void txtCompraReal_LostFocus();
    void txtLucro_LostFocus();
    void LucroPorcento_LostFocus();
    // keyCode comes by reference, so a change made here reaches the code that raised the key
    // event.
    void txtEstoque_KeyDown(int& keyCode);
    void ComboFornecedor_LostFocus();

    void PoeMargemPadrao();
    void FormataPreco(ui::TextBox& caixa);
    void CarregaFornecedores();
    void CarregaConfiguracao();
    // The settings are read through a const reference and are not changed.
    void PoeConfiguracao(const ConfiguracaoMargem& configuracao);
};

}  // namespace petshop
