#pragma once

#include "registers/standard_register.h"

#include <string>

namespace registers {

// The clinic's telephone book (table Telefones): prints an entry's address block, dials its
// number, writes to its e-mail address and finds an entry by the beginning of its name.
class frmTelaTele final : public CadastroPadrao {
public:
    frmTelaTele();

    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label1{*this, "Label1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox TxtLocalizar{*this, "TxtLocalizar"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton BotaoImprimir{*this, "BotaoImprimir"};
    ui::CommandButton Command2{*this, "Command2"};

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void BotaoImprimir_Click();
    void Command1_Click();
    void Command2_Click();
    void TxtLocalizar_Change();
};

}  // namespace registers
