#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/menu.h"
#include "platform/ui/static_controls.h"
#include "registers/standard_register.h"

#include <exception>
#include <string_view>

namespace petshop {

// The rows the window shows: the unpaid bills while the filter box is ticked.
inline constexpr const char* kContasNaoPagas = "SELECT * FROM ContasPagar WHERE PagoCompra = 0 or PagoDespesas = 0 ";

// The bills to pay: due date, purchase and other-expenses parts with their paid marks. A bill is
// put into the agenda on its due date, and a paid part is booked into that day's cash row.
class ContasPagar final : public registers::CadastroPadrao {
public:
    ContasPagar();

    ui::TabStrip TabStrip1{*this, "TabStrip1"};
    ui::Frame FrameFicha{*this, "FrameFicha"};
    ui::Frame FrameTabela{*this, "FrameTabela"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CheckBox CheckPgCompra{*this, "CheckPgCompra"};
    ui::CheckBox CheckPagoDespesa{*this, "CheckPagoDespesa"};
    ui::ControlArray<ui::CommandButton> CmdContab{*this, "CmdContab", 0, 1};
    ui::DataGrid DBGrid1{*this, "DBGrid1"};
    ui::Menu MenuArquivo{*this, "MenuArquivo", "Arquivo"};
    ui::Menu MenuRelatorio{MenuArquivo, "MenuRelatorio", "Criar Relatório"};
    ui::Menu MenuSair{MenuArquivo, "MenuSair", "Sair"};

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void cmdDelete_Click() override;
    void Data1_Reposition() override;
    void ReportaFalha(std::string_view procedimento, const std::exception& erro) override;

private:
    void Dispoe();
    void Check1_Click();
    void TabStrip1_Click();
    void MostraContabilizar(int parte, const ui::CheckBox& pago);
    void CmdContab_Click(int index);
    void Command1_Click();
    void MenuRelatorio_Click();
};

}  // namespace petshop
