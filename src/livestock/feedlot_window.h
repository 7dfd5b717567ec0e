#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"

namespace livestock {

// The feedlot silage calculator: the silage a herd needs over a period, its volume, the area
// to plant and one trench silo from the silo table, printed on request. It keeps nothing.
class Confinamento : public ui::Form {
public:
    Confinamento();

    ui::ControlArray<ui::Frame> Frame1{*this, "Frame1", 0, 2};
    ui::ControlArray<ui::Label> Label1{*this, "Label1", 0, 12};

    ui::TextBox TotalBovinos{*this, "TotalBovinos"};
    ui::ComboBox ComboConsumo{*this, "ComboConsumo"};
    ui::ComboBox Periodo{*this, "Periodo"};
    ui::ComboBox Producao{*this, "Producao"};

    ui::TextBox PesoTotal{*this, "PesoTotal"};
    ui::TextBox VolumeTotal{*this, "VolumeTotal"};
    ui::TextBox AreaPlantio{*this, "AreaPlantio"};
    ui::TextBox CorteDiario{*this, "CorteDiario"};

    ui::TextBox Capacidade{*this, "Capacidade"};
    ui::TextBox Comprimento{*this, "Comprimento"};
    ui::TextBox Altura{*this, "Altura"};
    ui::TextBox Topo{*this, "Topo"};
    ui::TextBox Fundo{*this, "Fundo"};

    ui::CommandButton BotaoCalcular{*this, "BotaoCalcular"};
    ui::CommandButton BotaoImprimir{*this, "BotaoImprimir"};
    ui::CommandButton BotaoFechar{*this, "BotaoFechar"};

protected:
    void Form_Load() override;

private:
    void HabilitaCalculo();
    void BotaoCalcular_Click();
    void BotaoImprimir_Click();
    void BotaoFechar_Click();
};

}  // namespace livestock
