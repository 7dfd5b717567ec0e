#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/variant.h"

#include <string>
#include <string_view>

namespace reports {

// The default first day of a period: the first day of the current month, or of the month
// before on the first day of a month.
vb::Date PrimeiroDiaPadrao(vb::Date hoje);

// The species code after `especie` in the breed frame's cycle; any other text gives "CANINA".
std::string ProximaEspecie(const std::string& especie);

// Whether a typed code opens the cash-book listing: a number (blanks allowed) equal to the
// number of the last five characters of the first veterinarian's registration. An empty or
// non-numeric entry never does.
bool SenhaRelatoriosConfere(std::string_view digitada);

// The reports window: a period with the vaccine, cash-book and grooming lists, the breed
// listing, the birthday labels and the other lists and mailings. The cash-book listing asks
// for the access code in Frame4, which then covers the window until the code is entered.
class TelaImpressos : public ui::Form {
public:
    TelaImpressos();

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox PrimeiraData{*this, "PrimeiraData"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox DataAte{*this, "DataAte"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::OptionButton OpcaoCarta{*this, "OpcaoCarta"};
    ui::OptionButton OpcaoEtiquetasVacinas{*this, "OpcaoEtiquetasVacinas"};
    ui::OptionButton OpcaoEnvelopes{*this, "OpcaoEnvelopes"};
    ui::OptionButton OpcaoListagem{*this, "OpcaoListagem"};
    ui::OptionButton OpcaoLivroCaixa{*this, "OpcaoLivroCaixa"};
    ui::OptionButton OpcaoListaTosa{*this, "OpcaoListaTosa"};
    ui::CommandButton CmdPeriodo{*this, "CmdPeriodo"};

    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label8{*this, "Label8"};
    ui::TextBox TxtEspecie{*this, "TxtEspecie"};
    ui::Label Label9{*this, "Label9"};
    ui::ComboBox ComboRaca{*this, "ComboRaca"};
    ui::Label Label3{*this, "Label3"};
    ui::ComboBox ComboSexo{*this, "ComboSexo"};
    ui::Label Label6{*this, "Label6"};
    ui::TextBox TextIdade1{*this, "TextIdade1"};
    ui::Label Label7{*this, "Label7"};
    ui::TextBox TextIdade2{*this, "TextIdade2"};
    ui::ComboBox ComboTempo{*this, "ComboTempo"};
    ui::CommandButton CmdRaca{*this, "CmdRaca"};

    ui::Frame Frame5{*this, "Frame5"};
    ui::Label Label4{*this, "Label4"};
    ui::ComboBox ComboAniversario{*this, "ComboAniversario"};
    ui::Label Label5{*this, "Label5"};
    ui::ComboBox ComboCategoria{*this, "ComboCategoria"};
    ui::CommandButton CmdAniversario{*this, "CmdAniversario"};

    ui::Frame Frame6{*this, "Frame6"};
    ui::OptionButton OpcaoDevedores{*this, "OpcaoDevedores"};
    ui::OptionButton OpcaoEmail{*this, "OpcaoEmail"};
    ui::OptionButton OpcaoBairro{*this, "OpcaoBairro"};
    ui::OptionButton OpcaoTosa{*this, "OpcaoTosa"};
    ui::OptionButton OpcaoCartaoDeVisita{*this, "OpcaoCartaoDeVisita"};
    ui::OptionButton OpcaoRemetente{*this, "OpcaoRemetente"};
    ui::OptionButton OpcaoDiagnostico{*this, "OpcaoDiagnostico"};
    ui::CommandButton CmdOutros{*this, "CmdOutros"};

    // Made last, so that it lies above the other frames when shown.
    ui::Frame Frame4{*this, "Frame4"};
    ui::TextBox Text2{*this, "Text2"};

    // True when both period boxes hold dates; otherwise says which does not.
    bool ValidaPeriodo();

protected:
    void Form_Load() override;
    void Form_Paint() override;

private:
    void Dispoe();
    void LigaEventos();

    void PeriodoDblClick(ui::TextBox& caixa);
    void PeriodoKeyPress(ui::TextBox& caixa, int& keyAscii);
    void PeriodoKeyDown(ui::TextBox& caixa, int keyCode);
    void PeriodoLostFocus(ui::TextBox& caixa);
    void PeriodoChange(ui::TextBox& caixa);
    // The default of each period box: the first day for PrimeiraData, today for DataAte.
    std::string DataPadrao(const ui::TextBox& caixa) const;

    void OpcaoVacina_Click();
    void OpcaoLivroCaixa_Click();
    void OpcaoListaTosa_Click();
    void OpcaoPeriodo_DblClick(ui::OptionButton& opcao);
    bool PeriodoPreenchido() const;
    bool OpcaoVacinaMarcada() const;
    void HabilitaPeriodoComDatas();

    void OpcaoOutros_Click();
    void AvaliaAniversario();

    void TxtEspecie_Change();
    void TxtEspecie_DblClick();
    void TxtEspecie_LostFocus();
    void PreencheRacas();

    void Text2_KeyPress(int& keyAscii);

    void CmdPeriodo_Click();
    void CmdOutros_Click();
    void CmdAniversario_Click();
    void CmdRaca_Click();
};

}  // namespace reports
