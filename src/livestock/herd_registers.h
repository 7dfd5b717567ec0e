#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/data_control.h"
#include "platform/ui/lists.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "registers/standard_register.h"

namespace livestock {

// The cattle owners. Excluir writes the shown owner first and keeps at least one row.
class frmTelaProp final : public registers::CadastroPadrao {
public:
    frmTelaProp();

protected:
    void Form_Load() override;
    void cmdDelete_Click() override;
};

// The farms with their herd-health calendar for calves and adults and their exams, over four
// tabs; the owner comes from the owner list. Excluir keeps at least one row.
class frmTelaFaze final : public registers::CadastroPadrao {
public:
    frmTelaFaze();

    ui::DataControl Data2{*this, "Data2"};
    ui::DataControl Data3{*this, "Data3"};
    ui::TabStrip TabStrip1{*this, "TabStrip1"};
    ui::ControlArray<ui::Frame> FrameTab{*this, "FrameTab", 1, 4};
    ui::ControlArray<ui::Frame> Frame1{*this, "Frame1", 0, 6};
    ui::ComboBox ComboProprietario{*this, "ComboProprietario"};
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox TxtLocalizar{*this, "TxtLocalizar"};
    // TUBERCULIN, BRUCELOSE.
    ui::ControlArray<ui::CheckBox> chkFields{*this, "chkFields", 0, 1};
    // The farm's name atop the pages Bezerros, Adultos and Exames.
    ui::ControlArray<ui::Label> LabelFazenda{*this, "LabelFazenda", 2, 4};

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void cmdDelete_Click() override;

private:
    void DispoeControles();
    void MostraExames();
    void TabStrip1_Click();
    void TxtLocalizar_Change();
};

// The feeds with their analysis and limits, which the ration balancing offers by the first
// letter of their type. Excluir deletes at once, the last feed too.
class frmTelaRaca final : public registers::CadastroPadrao {
public:
    frmTelaRaca();

    ui::ComboBox ComboTipo{*this, "ComboTipo"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::OptionButton OpcaoAlimento{*this, "OpcaoAlimento"};
    ui::OptionButton OpcaoTipo{*this, "OpcaoTipo"};
    ui::TextBox TxtLocaliza{*this, "TxtLocaliza"};

protected:
    void Form_Load() override;
    void cmdDelete_Click() override;

private:
    void ComboTipo_Change();
    void TxtLocaliza_Change();
};

}  // namespace livestock
