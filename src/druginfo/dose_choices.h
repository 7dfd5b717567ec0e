#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/static_controls.h"

namespace druginfo {

// The preparation and dose-unit choices that the dose calculator and the leaflet library's
// dose panel share: Frame3 with the four preparations and, inside it, Frame2 with milligrams
// or UI. Each window lays them out itself.
struct EscolhasDeDose {
    explicit EscolhasDeDose(ui::Form& form);

    ui::Frame Frame3;
    ui::OptionButton OpcaoLiquido;
    ui::OptionButton OpcaoComprimidos;
    ui::OptionButton OpcaoAmpolas;
    ui::OptionButton OpcaoPo;
    ui::Frame Frame2;
    ui::OptionButton OpcaoMg;
    ui::OptionButton OpcaoUI;

    // A click on a preparation fills `unidades` anew with its units; one on a dose unit also
    // shows that unit per kilogram in `rotuloDose` first.
    void Liga(ui::ComboBox& unidades, ui::Label& rotuloDose);
};

}  // namespace druginfo
