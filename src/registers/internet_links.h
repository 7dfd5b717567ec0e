#pragma once

#include "platform/ui/data_grid.h"
#include "registers/standard_register.h"

namespace registers {

// Web addresses with a description each (table LinksInternet), in a grid; Abrir opens the
// current row's address in the web browser.
class FrmLinksInternet final : public CadastroPadrao {
public:
    FrmLinksInternet();

    ui::DataGrid DBGrid1{*this, "DBGrid1"};
    ui::CommandButton CmdAbrir{*this, "CmdAbrir"};

protected:
    void Form_Load() override;
    void Form_Paint() override;

    void cmdDelete_Click() override;
    // The window leaves the data control's events to the control itself.
    void Data1_Error(int dataErr, int& response) override;
    void Data1_Reposition() override {}

private:
    void CmdAbrir_Click();
};

}  // namespace registers
