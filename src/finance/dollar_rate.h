#pragma once

#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/variant.h"
#include "registers/standard_register.h"

#include <optional>
#include <string>

namespace finance {

// What the rate lookup answers when no rate is found.
inline const vb::Currency kSemCotacao{999999LL * 10000};

// The dollar rate of a day, read from DOLAR through a connection of its own: today's date
// takes the latest row; another date the row of that day, else the first day of its month that
// has a row. kSemCotacao when none, and on any failure.
vb::Currency CotacaoDolar(const vb::Date& data);

// The rate that the amount converts to, or nothing when either text is not a number, the
// rate is not above zero or the amount is zero.
std::optional<std::string> ConverteEmDolar(const std::string& cotacao, const std::string& valorReal);

// The dollar-rate table DOLAR: one rate a day, with a search by date and the conversion of an
// amount in reais at the rate shown.
class frmTelaDola final : public registers::CadastroPadrao {
public:
    frmTelaDola();

    ui::TextBox& txtData;
    ui::TextBox& txtValorDolar;
    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox TxtLocalizar{*this, "TxtLocalizar"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox ValorReal{*this, "ValorReal"};
    ui::Label LabelDolar{*this, "LabelDolar"};

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void cmdDelete_Click() override;
    void Data1_Reposition() override;
    void ReportaFalha(std::string_view procedimento, const std::exception& erro) override;

private:
    void Converte();
    void TxtLocalizar_Change();
    void txtData_LostFocus();
    void FormataValor(ui::TextBox& caixa);
};

}  // namespace finance
