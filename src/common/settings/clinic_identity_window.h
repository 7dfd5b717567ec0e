#pragma once

#include "common/settings/settings_form.h"
#include "platform/ui/buttons.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"

#include <string>

namespace common {

// The clinic's identity, which the user settings do not edit: the clinic's name, city, state
// and company tax number, and the first veterinarian's name, registration number and personal
// tax number. Opened from the user settings; saved to DADOSP.CFG as they save it. The
// registration number sets the default accounting access code, so changing it asks for the
// code in force.
class TelaClinica : public SettingsForm {
public:
    TelaClinica();

    ui::Label LabelNomeClinica{*this, "LabelNomeClinica"};
    ui::TextBox TextNomeClinica{*this, "TextNomeClinica"};
    ui::Label LabelCgc{*this, "LabelCgc"};
    ui::TextBox TextCgc{*this, "TextCgc"};
    ui::Label LabelCidade{*this, "LabelCidade"};
    ui::TextBox TextCidade{*this, "TextCidade"};
    ui::Label LabelEstado{*this, "LabelEstado"};
    ui::TextBox TextEstado{*this, "TextEstado"};
    ui::Label LabelVeterinario{*this, "LabelVeterinario"};
    ui::TextBox TextVeterinario{*this, "TextVeterinario"};
    ui::Label LabelCrmv{*this, "LabelCrmv"};
    ui::TextBox TextCrmv{*this, "TextCrmv"};
    ui::Label LabelCpf{*this, "LabelCpf"};
    ui::TextBox TextCpf{*this, "TextCpf"};
    ui::CommandButton ComandoGravar{*this, "ComandoGravar"};
    ui::CommandButton ComandoFechar{*this, "ComandoFechar"};

protected:
    void Form_Paint() override;
    void Form_Unload(bool& cancel) override;

private:
    // True when the settings were saved.
    bool Grava();
    // Whether a box differs from the settings held.
    bool Alterada() const;
};

}  // namespace common
