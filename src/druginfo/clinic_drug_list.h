#pragma once

#include "registers/standard_register.h"

#include "platform/ui/lists.h"

#include <string_view>

namespace druginfo {

// The clinic's own drug list (MEDICAMENTOS of the main database), grouped by pharmaceutical
// speciality: a search by the beginning of the name, and a speciality group browsed through
// two lists. It opens the dose calculator.
class MeusMedicamentos final : public registers::CadastroPadrao {
public:
    MeusMedicamentos();

    ui::Frame FrameMedicamento{*this, "FrameMedicamento"};
    ui::ComboBox EspecialidadeFarmaceutica{*this, "EspecialidadeFarmaceutica"};
    ui::TextBox txtNome{*this, "txtNome"};
    ui::Frame FrameLocalizar{*this, "FrameLocalizar"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::Frame FrameGrupo{*this, "FrameGrupo"};
    ui::ComboBox ComboEspFarm{*this, "ComboEspFarm"};
    ui::ComboBox ComboNomesComerciais{*this, "ComboNomesComerciais"};
    ui::CommandButton ComandoDose{*this, "ComandoDose"};

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(bool& cancel) override;
    void cmdDelete_Click() override;
    void cmdRefresh_Click() override;
    void cmdUpdate_Click() override;

private:
    void Dispoe();
    void PreencherEspecialidades();
    // Finds a drug whose name begins with the search box's text.
    void ProcuraNome(std::string_view procedimento, int direcao);
    void ComboEspFarm_Click();
    void ComboNomesComerciais_Click();
    void EspecialidadeFarmaceutica_LostFocus();
    void ComandoDose_Click();
};

}  // namespace druginfo
