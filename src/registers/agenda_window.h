#pragma once

#include "platform/ui/common_controls.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/lists.h"
#include "registers/standard_register.h"

namespace registers {

// The agenda: one row of AGENDA per day, shown a day at a time (with its weekday) or all
// days in a grid; a find box goes to a day, and saving a day that another row holds adds the
// text to that row.
class frmAgenda final : public CadastroPadrao {
public:
    frmAgenda();

    ui::TabStrip TabStrip1{*this, "TabStrip1"};
    ui::ControlArray<ui::Frame> Frame1{*this, "Frame1", 0, 1};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::Label Label2{*this, "Label2"};
    ui::Frame FrameLocalizar{*this, "FrameLocalizar"};
    ui::TextBox TxtLocalizar{*this, "TxtLocalizar"};
    ui::TextBox Compromisso{*this, "Compromisso"};
    ui::DataGrid DBGrid1{*this, "DBGrid1"};

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(bool& cancel) override;

    void cmdDelete_Click() override;
    void cmdRefresh_Click() override;
    void cmdUpdate_Click() override;
    void cmdClose_Click() override;
    void Data1_Reposition() override;
    void Data1_Validate(int& action, bool& save) override;

private:
    void Combo1_Click();
    void Combo1_LostFocus();
    void TxtLocalizar_Change();
    void TxtLocalizar_DblClick();
    void TabStrip1_Click();

    // The empty-date mark: a day box that is empty or holds no date shows "11/11/1111".
    void PreencheDataVazia();
    void MostraDiaDaSemana();
    void LocalizaData();
    // Makes current the first day on or after `dia`; false when the table has none.
    bool VaiParaDia(const vb::Date& dia);
    // Saves the row, adding its text to the row of its day when another row holds that day;
    // false when the row stays unsaved on screen.
    bool SalvaComMescla();
};

}  // namespace registers
