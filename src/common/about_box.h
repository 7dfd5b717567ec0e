#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/pictures.h"
#include "platform/ui/static_controls.h"

namespace common {

// The About box, which is also the exit confirmation. The opener sets the caption before
// showing it, and the caption chooses the mode: "Sair do Quorval" offers "&Sair" and
// "&Cancelar", any other caption "Ok".
class TelaSobre : public ui::Form {
public:
    TelaSobre();

    ui::Image ImagemLateral{*this, "ImagemLateral"};
    ui::Image ImagemTopo{*this, "ImagemTopo"};
    ui::Label LabelVersao{*this, "LabelVersao"};
    ui::Label LabelSite{*this, "LabelSite"};
    ui::CommandButton ComandoSim{*this, "ComandoSim"};
    ui::CommandButton ComandoOk{*this, "ComandoOk"};
    ui::CommandButton ComandoNao{*this, "ComandoNao"};

protected:
    void Form_Load() override;
    void Form_Paint() override;

private:
    void ComandoSim_Click();
    void ComandoOk_Click();
    void ComandoNao_Click();
    void LabelSite_Click();

    void MostraVersao();
};

// The caption that turns the box into the exit confirmation.
inline constexpr const char* kLegendaSair = "Sair do Quorval";
inline constexpr const char* kLegendaSobre = "Sobre o Quorval";

// The maker's web page, opened from the box.
inline constexpr const char* kEnderecoSite = "http://www.quorval.com.br";

}  // namespace common
