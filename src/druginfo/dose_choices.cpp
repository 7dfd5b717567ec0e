/*
 * Binds the shared preparation and dose-unit option buttons to the form's named controls and wires
 * their clicks. Every click on a preparation or a unit button ends in one refill of the unit list,
 * so the list follows both choices.
 */
#include "druginfo/dose_choices.h"

#include "druginfo/dose.h"

namespace druginfo {

EscolhasDeDose::EscolhasDeDose(ui::Form& form)
    : Frame3(form, "Frame3"),
      OpcaoLiquido(form, "OpcaoLiquido"),
      OpcaoComprimidos(form, "OpcaoComprimidos"),
      OpcaoAmpolas(form, "OpcaoAmpolas"),
      OpcaoPo(form, "OpcaoPo"),
      Frame2(form, "Frame2"),
      OpcaoMg(form, "OpcaoMg"),
      OpcaoUI(form, "OpcaoUI") {}

void EscolhasDeDose::Liga(ui::ComboBox& unidades, ui::Label& rotuloDose) {
    const auto preencheUnidades = [this, &unidades] {
        // When ApresentacaoEscolhida gives nothing, the unit list is left as it was.
        if (const auto apresentacao = ApresentacaoEscolhida(OpcaoLiquido, OpcaoPo, OpcaoComprimidos, OpcaoAmpolas))
            PreencheUnidades(unidades, *apresentacao, OpcaoUI.Value());
    };
    for (ui::OptionButton* opcao : {&OpcaoLiquido, &OpcaoPo, &OpcaoComprimidos, &OpcaoAmpolas})
        opcao->Click = preencheUnidades;
    const auto unidadeDaDose = [this, &rotuloDose, preencheUnidades] {
        rotuloDose.SetCaption(OpcaoUI.Value() ? "UI/kg" : "mg/kg");
        preencheUnidades();
    };
    OpcaoMg.Click = unidadeDaDose;
    OpcaoUI.Click = unidadeDaDose;
}

}  // namespace druginfo
