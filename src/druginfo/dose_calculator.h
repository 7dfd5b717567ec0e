#pragma once

#include "druginfo/dose_choices.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"

namespace druginfo {

// The dose calculator: one dose per kilogram, a weight and a concentration give the amount
// to give. It reads and stores nothing.
class Dosagem : public ui::Form {
public:
    Dosagem();

    EscolhasDeDose Escolhas{*this};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox TextPeso{*this, "TextPeso"};
    ui::Label Label3{*this, "Label3"};
    ui::TextBox TextDose{*this, "TextDose"};
    ui::Label LabelDose{*this, "LabelDose"};
    ui::Label Label5{*this, "Label5"};
    ui::TextBox TextConcentracao{*this, "TextConcentracao"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::Label LabelResultado{*this, "LabelResultado"};
    ui::CommandButton ComandoFechar{*this, "ComandoFechar"};

protected:
    void Form_Load() override;
    void Form_Paint() override;

private:
    void CalcularDose();
};

}  // namespace druginfo
