#pragma once

#include "registers/standard_register.h"

#include <string>

namespace registers {

// A postal code typed as its eight digits, in the stored form NN.NNN-NNN; any other text
// comes back unchanged (a code shortened by deleting is not rebuilt into a false code).
std::string FormataCep(const std::string& texto);

// The postal-code table CEP: one row per street. Empty boxes get defaults before a new row,
// a save and the closing; the postal code takes digits and is formatted; a find box goes to
// the first street that begins with its text.
class frmTelaCep final : public CadastroPadrao {
public:
    frmTelaCep();

    ui::TextBox TxtCep{*this, "TxtCep"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox TxtLocalizar{*this, "TxtLocalizar"};

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void cmdAdd_Click() override;
    void cmdDelete_Click() override;
    void cmdUpdate_Click() override;

private:
    void PreencheCamposVazios();
    void TxtCep_KeyPress(int& keyAscii);
    void TxtCep_Change();
    void txtFields_LostFocus(int index);
    void TxtLocalizar_Change();
};

}  // namespace registers
