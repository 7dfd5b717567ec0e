#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/control.h"
#include "platform/ui/data_control.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"

#include <string>

namespace livestock {

// Balances a concentrate of two basal feeds and one protein feed, picked from the feed table,
// to a crude-protein target and the NDT level of the feeds; prints the mix with the table of
// concentrate per kilogram of milk. It reads the feed table and writes nothing.
class Balanceamento : public ui::Form {
public:
    Balanceamento();

    ui::ControlArray<ui::Frame> Frame1{*this, "Frame1", 0, 3};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::ComboBox Combo2{*this, "Combo2"};
    ui::ComboBox Combo3{*this, "Combo3"};
    ui::ControlArray<ui::TextBox> Text1{*this, "Text1", 0, 14};
    ui::ControlArray<ui::Label> Label1{*this, "Label1", 0, 22};
    ui::TextBox PorcBasal1{*this, "PorcBasal1"};
    ui::TextBox PorcBasal2{*this, "PorcBasal2"};
    ui::TextBox PorcProt{*this, "PorcProt"};

    ui::OptionButton Opcao13{*this, "Opcao13"};
    ui::OptionButton Opcao15{*this, "Opcao15"};
    ui::OptionButton Opcao18{*this, "Opcao18"};
    ui::OptionButton Opcao21{*this, "Opcao21"};
    ui::TextBox TxtPorcentagem{*this, "TxtPorcentagem"};
    ui::TextBox NDTRacao{*this, "NDTRacao"};
    ui::TextBox Distribuicao{*this, "Distribuicao"};

    ui::CommandButton ComandoCalcular{*this, "ComandoCalcular"};
    ui::CommandButton BotaoImprimir{*this, "BotaoImprimir"};
    ui::CommandButton ComandoFechar{*this, "ComandoFechar"};
    ui::DataControl Data1{*this, "Data1"};

protected:
    void Form_Load() override;

private:
    void PreencheListas();
    void PreencheLista(ui::ComboBox& lista, const std::string& inicial);
    void EscolheAlimento(int alimento);
    void EscolheOpcao(const std::string& titulo, const std::string& texto, const std::string& alvo);
    void ComandoCalcular_Click();
    void BotaoImprimir_Click();
    void ComandoFechar_Click();
};

}  // namespace livestock
