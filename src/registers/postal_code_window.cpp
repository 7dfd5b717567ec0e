/*
 * The CEP table window, one street per row. It builds on CadastroPadrao's field boxes, adding a
 * postal-code box bound to CEP and a find box. Before a new row, a save and closing,
 * PreencheCamposVazios puts defaults into empty boxes and then hands over to the base behaviour.
 * The code box takes only the keys KeepNumberKeys lets through and reformats eight digits as
 * NN.NNN-NNN. Each field box is upper-cased when it loses focus.
 */
#include "registers/postal_code_window.h"

#include "common/database_services.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/vb/errors.h"
#include "platform/vb/like.h"
#include "platform/vb/text.h"

#include <algorithm>

namespace registers {

std::string FormataCep(const std::string& texto) {
    // Counts bytes and accepts only ASCII digits: "01310100" qualifies, "0131010" and "01.310-100"
    // do not.
    const bool oitoDigitos =
        texto.size() == 8 && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!oitoDigitos) return texto;
    // "01310100" becomes "01.310-100".
    return texto.substr(0, 2) + "." + texto.substr(2, 3) + "-" + texto.substr(5, 3);
}

frmTelaCep::frmTelaCep()
    : CadastroPadrao({.nome = "frmTelaCep",
                      .titulo = "Cep",
                      .tabela = "CEP",
                      .colunas = {{"ENDERECO", 35, "Endereço:"},
                                  {"BAIRRO", 20, "Bairro:"},
                                  {"CIDADE", 15, "Cidade:"},
                                  {"ESTADO", 2, "Estado:"}},
                      .outrosRotulos = {"CEP:"},
                      .legendaRegistro = "Registro Nº: "}) {
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMaxButton(false);
    SetMinButton(false);
    DefineAreaInterna(5565, 2010);
    txtFields[0].Move(960, 45, 3375, 285);
    txtFields[1].Move(960, 360, 3375, 285);
    txtFields[2].Move(960, 675, 1935, 285);
    txtFields[3].Move(3720, 675, 615, 285);
    TxtCep.Move(960, 1000, 3375, 285);
    TxtCep.SetDataSource(&Data1);
    TxtCep.SetDataField("CEP");
    // Ten characters is exactly the formatted NN.NNN-NNN.
    TxtCep.SetMaxLength(10);
    TxtLocalizar.Move(960, 1320, 3375, 285);
    // Labels 0 to 2 line up with the first three boxes, and label 4 with the code; label 3 sits
    // beside the city for the state box.
    for (const auto& [indice, topo] : {std::pair{0, 45}, {1, 360}, {2, 675}, {4, 1000}})
        lblLabels[indice].Move(120, topo, 795, 255);
    lblLabels[3].Move(3000, 675, 675, 255);
    Label1.Move(120, 1320, 795, 255);
    Label1.SetCaption("Localizar:");
    int topo = 45;
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate, &cmdClose}) {
        botao->Move(4440, topo, 975, 285);
        // Tops run 45, 360, 675, 1005 and 1320; only the step after 675 is 330.
        topo += topo == 675 ? 330 : 315;
    }
    Data1.Move(0, 1665, 5565, 345);

    TxtCep.KeyPress = [this](int& keyAscii) { TxtCep_KeyPress(keyAscii); };
    TxtCep.Change = [this] { TxtCep_Change(); };
    for (ui::TextBox& caixa : txtFields) {
        // The index is captured by value, so each handler upper-cases its own box.
        const int indice = *caixa.Index();
        caixa.LostFocus = [this, indice] { txtFields_LostFocus(indice); };
    }
    TxtLocalizar.Change = [this] { TxtLocalizar_Change(); };
}

void frmTelaCep::Form_Load() {
    CadastroPadrao::Form_Load();
    ui::App().SetHelpFile("QUORVAL.HLP");
    SetHelpContextID(9);
}

void frmTelaCep::Form_Unload(bool& cancel) {
    PreencheCamposVazios();
    // A failure in MostraUltimoAlterado is reported and keeps the window open.
    if (!ui::ReportErrors("Form_Unload", [&] { MostraUltimoAlterado(); })) cancel = true;
}

void frmTelaCep::PreencheCamposVazios() {
    try {
        for (ui::TextBox& caixa : txtFields)
            if (caixa.Text().empty()) caixa.SetText("X");
        if (TxtCep.Text().empty()) TxtCep.SetText("0");
    } catch (const vb::RuntimeError&) {
        // Defaults only spare the user a refusal; the write itself tells what is wrong.
    }
}

void frmTelaCep::cmdAdd_Click() {
    PreencheCamposVazios();
    CadastroPadrao::cmdAdd_Click();
}

void frmTelaCep::cmdDelete_Click() {
    try {
        // The street box names the row in ExcluirRegistro's messages.
        common::ExcluirRegistro(Data1, txtFields[0].Text(), "CEP");
    } catch (const vb::RuntimeError&) {
        // ExcluirRegistro tells its own outcomes.
    }
}

void frmTelaCep::cmdUpdate_Click() {
    PreencheCamposVazios();
    CadastroPadrao::cmdUpdate_Click();
}

void frmTelaCep::TxtCep_KeyPress(int& keyAscii) { ui::KeepNumberKeys(keyAscii); }

void frmTelaCep::TxtCep_Change() {
    const std::string formatado = FormataCep(TxtCep.Text());
    // Rewriting only on a change ends the cycle: the formatted ten characters come back unchanged
    // from FormataCep.
    if (formatado != TxtCep.Text()) {
        TxtCep.SetText(formatado);
        // Puts the caret after the new dot and dash so typing continues at the end.
        TxtCep.SetSelStart(vb::Len(formatado));
    }
}

void frmTelaCep::txtFields_LostFocus(int index) { txtFields[index].SetText(vb::UCase(txtFields[index].Text())); }

void frmTelaCep::TxtLocalizar_Change() {
    try {
        // A trimmed "Av Pau" searches "Av Pau*" after LikeLiteral, reaching the first street that
        // begins with it.
        Data1.Recordset().FindFirst("ENDERECO LIKE ?", {vb::LikeLiteral(vb::Trim(TxtLocalizar.Text())) + "*"});
    } catch (const vb::RuntimeError&) {
        // A find that fails leaves the row where it was.
    }
}

}  // namespace registers
