/*
 * Declares the blood-count window on top of the standard register base. Every control is a public
 * member built with the window and its own name. Each of the 17 values has a found box and a
 * minimum and maximum box, named exactly as the fields of CaixasHemograma, because the window's
 * table pairs the two by a single name. The private methods lay out the controls, copy the boxes
 * to and from CaixasHemograma, and switch between input and report.
 */
#pragma once

#include "clinical/blood_count.h"
#include "platform/ui/buttons.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "registers/standard_register.h"

namespace clinical {

// The blood-count window: the normal ranges of one species per row of HEMOGRAMA, the values
// found typed beside them (never stored), and Interpretar, which writes the report over the
// value frames until Fechar brings them back.
class frmHemogram final : public registers::CadastroPadrao {
public:
    // Places the controls, shows input mode and wires Interpretar.
    frmHemogram();

    ui::Label Label1{*this, "Label1"};
    ui::TextBox txtEspecie{*this, "txtEspecie"};

    ui::Frame FrameHeritograma{*this, "FrameHeritograma"};
    ui::Frame FrameLeucograma{*this, "FrameLeucograma"};
    ui::Frame FrameBioquimico{*this, "FrameBioquimico"};
    // "Valores Normais" and "Encontrado" inside each of the three frames, in their order.
    ui::ControlArray<ui::Frame> FrameNormais{*this, "FrameNormais", 0, 2};
    // Indexed 0 to 2 by group, like FrameNormais.
    ui::ControlArray<ui::Frame> FrameEncontrado{*this, "FrameEncontrado", 0, 2};
    // The caption of each of the 17 values and the "a" between its limits.
    ui::ControlArray<ui::Label> lblValor{*this, "lblValor", 0, 16};
    ui::ControlArray<ui::Label> lblA{*this, "lblA", 0, 16};

    // The box names below must match CaixasHemograma field for field; the window's table takes
    // both pointers from one name.
    ui::TextBox txtEritrocitosEncontrado{*this, "txtEritrocitosEncontrado"};
    ui::TextBox txtEritrocitosMinimo{*this, "txtEritrocitosMinimo"};
    ui::TextBox txtEritrocitosMaximo{*this, "txtEritrocitosMaximo"};
    ui::TextBox txtHemoglobinaEncontrado{*this, "txtHemoglobinaEncontrado"};
    ui::TextBox txtHemoglobinaMinimo{*this, "txtHemoglobinaMinimo"};
    ui::TextBox txtHemoglobinaMaximo{*this, "txtHemoglobinaMaximo"};
    ui::TextBox txtHematocritoEncontrado{*this, "txtHematocritoEncontrado"};
    ui::TextBox txtHematocritoMinimo{*this, "txtHematocritoMinimo"};
    ui::TextBox txtHematocritoMaximo{*this, "txtHematocritoMaximo"};
    ui::TextBox txtVGMEncontrado{*this, "txtVGMEncontrado"};
    ui::TextBox txtVGMMinimo{*this, "txtVGMMinimo"};
    ui::TextBox txtVGMMaximo{*this, "txtVGMMaximo"};
    ui::TextBox txtHGMEncontrado{*this, "txtHGMEncontrado"};
    ui::TextBox txtHGMMinimo{*this, "txtHGMMinimo"};
    ui::TextBox txtHGMMaximo{*this, "txtHGMMaximo"};
    ui::TextBox txtCHGMEncontrado{*this, "txtCHGMEncontrado"};
    ui::TextBox txtCHGMMinimo{*this, "txtCHGMMinimo"};
    ui::TextBox txtCHGMMaximo{*this, "txtCHGMMaximo"};

    // White-cell boxes. Their odd spellings are shared with CaixasHemograma and must stay in step
    // with it.
    ui::TextBox LeucocitosEncontrado{*this, "LeucocitosEncontrado"};
    ui::TextBox TextLeucocitosMinimo{*this, "TextLeucocitosMinimo"};
    ui::TextBox TextLeucocitosMaximo{*this, "TextLeucocitosMaximo"};
    ui::TextBox NeutrofiloEncontrado{*this, "NeutrofiloEncontrado"};
    ui::TextBox TextNeutrolfilosMinimo{*this, "TextNeutrolfilosMinimo"};
    ui::TextBox TextNeutrofilosMaximo{*this, "TextNeutrofilosMaximo"};
    ui::TextBox SegmentadosEncontrado{*this, "SegmentadosEncontrado"};
    ui::TextBox TextSegmentadosMinimo{*this, "TextSegmentadosMinimo"};
    ui::TextBox TextSegmentadosMaximo{*this, "TextSegmentadosMaximo"};
    ui::TextBox BastonetesEncontrado{*this, "BastonetesEncontrado"};
    ui::TextBox TextBastonetesMinimo{*this, "TextBastonetesMinimo"};
    ui::TextBox TextBastonetesMaximo{*this, "TextBastonetesMaximo"};
    ui::TextBox EosinofilosEncontrados{*this, "EosinofilosEncontrados"};
    ui::TextBox TextEosinofilosMinimo{*this, "TextEosinofilosMinimo"};
    ui::TextBox TextEosinofilosMaximo{*this, "TextEosinofilosMaximo"};
    ui::TextBox BasofilosEncontrados{*this, "BasofilosEncontrados"};
    ui::TextBox TextBasofilosMinimo{*this, "TextBasofilosMinimo"};
    ui::TextBox TextBasofilosMaximo{*this, "TextBasofilosMaximo"};
    ui::TextBox LinfocitosEncontrados{*this, "LinfocitosEncontrados"};
    ui::TextBox TextLinfocitoMinimo{*this, "TextLinfocitoMinimo"};
    ui::TextBox TextLinfocitoMaximo{*this, "TextLinfocitoMaximo"};
    ui::TextBox MonocitosEncontrados{*this, "MonocitosEncontrados"};
    ui::TextBox TextMonocitosMinimo{*this, "TextMonocitosMinimo"};
    ui::TextBox TextMonocitosMaximo{*this, "TextMonocitosMaximo"};

    // Biochemistry boxes; they take any key.
    ui::TextBox UreiaEncontrada{*this, "UreiaEncontrada"};
    ui::TextBox TextUreiaMinimo{*this, "TextUreiaMinimo"};
    ui::TextBox TextUreiaMaximo{*this, "TextUreiaMaximo"};
    ui::TextBox GlicoseEncontrada{*this, "GlicoseEncontrada"};
    ui::TextBox TextGlicoseMinimo{*this, "TextGlicoseMinimo"};
    ui::TextBox TextGlicoseMaximo{*this, "TextGlicoseMaximo"};
    ui::TextBox TgpEncontrado{*this, "TgpEncontrado"};
    ui::TextBox TextTgpMinimo{*this, "TextTgpMinimo"};
    ui::TextBox TextTgpMaximo{*this, "TextTgpMaximo"};

    // Runs the interpretation on a copy of every box.
    ui::CommandButton Interpretar{*this, "Interpretar"};
    // Multi-line report box. It is visible only while the input controls are hidden.
    ui::TextBox Text1{*this, "Text1"};

protected:
    // Deletes the current row, identified by its species text.
    void cmdDelete_Click() override;
    // Leaves the report when one is shown, and otherwise closes the way the base does.
    void cmdClose_Click() override;

private:
    // Builds the frames and value rows from the table and sets up the data bindings.
    void DispoeValores();
    void Interpretar_Click();
    // Copies every box, species included, into a fresh CaixasHemograma.
    CaixasHemograma LeCaixas() const;
    // Writes back only the texts that differ from the boxes.
    void EscreveCaixas(const CaixasHemograma& caixas);
    // true shows the input controls and hides the report; false does the reverse.
    void MostraEntrada(bool entrada);
};

}  // namespace clinical
