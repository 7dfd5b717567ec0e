/*
 * Builds and wires the dose calculator window. The constructor lays out the presentation and
 * dose-unit options, the three number boxes, the unit combo and the result label, and hands
 * Escolhas the unit box and the dose label. Every change of a number box or of the unit
 * recalculates through CalcularDose, which writes the amount into LabelResultado. When a box loses
 * the focus, its number is rewritten in its mask.
 */
#include "druginfo/dose_calculator.h"

#include "druginfo/dose.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace druginfo {

namespace {

void Poe(ui::VisualControl& controle, ui::ContainerControl* moldura, int left, int top, int width, int height) {
    controle.SetContainer(moldura);
    controle.Move(left, top, width, height);
}

void Rotulo(ui::Label& rotulo, ui::ContainerControl* moldura, std::string legenda, int left, int top) {
    rotulo.SetCaption(std::move(legenda));
    rotulo.SetAutoSize(true);
    Poe(rotulo, moldura, left, top, 1000, 195);
}

void Opcao(ui::OptionButton& opcao, ui::ContainerControl& moldura, std::string legenda, int left, int top, int width,
           int height) {
    opcao.SetCaption(std::move(legenda));
    Poe(opcao, &moldura, left, top, width, height);
}

}  // namespace

Dosagem::Dosagem() : Form("Dosagem") {
    SetCaption("Cálculo de Dose de Medicamentos");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    Move(0, 0, 6795, 3285);

    Escolhas.Frame3.SetCaption("Apresentação ");
    Escolhas.Frame3.Move(120, 120, 1695, 3015);
    Opcao(Escolhas.OpcaoLiquido, Escolhas.Frame3, "Líquido", 240, 360, 1095, 375);
    Opcao(Escolhas.OpcaoComprimidos, Escolhas.Frame3, "Comprimidos", 240, 720, 1215, 375);
    Opcao(Escolhas.OpcaoAmpolas, Escolhas.Frame3, "Ampolas", 240, 1080, 975, 375);
    Opcao(Escolhas.OpcaoPo, Escolhas.Frame3, "Pó", 240, 1440, 975, 375);
    Escolhas.Frame2.SetCaption("Dose em");
    Poe(Escolhas.Frame2, &Escolhas.Frame3, 240, 1800, 1215, 975);
    Opcao(Escolhas.OpcaoMg, Escolhas.Frame2, "Mg", 240, 240, 735, 255);
    Opcao(Escolhas.OpcaoUI, Escolhas.Frame2, "UI", 240, 600, 735, 255);
    // Liquid in milligrams is chosen here to match the unit list that Form_Load fills.
    Escolhas.OpcaoLiquido.SetValue(true);
    Escolhas.OpcaoMg.SetValue(true);

    Rotulo(Label1, nullptr, "Pêso (kg):", 2040, 240);
    Poe(TextPeso, nullptr, 2880, 240, 975, 285);
    Rotulo(Label3, nullptr, "Dose:", 4080, 240);
    Poe(TextDose, nullptr, 4680, 240, 975, 285);
    Rotulo(LabelDose, nullptr, "Mg/kg", 5760, 240);
    Rotulo(Label5, nullptr, "Concentração:", 2040, 720);
    Poe(TextConcentracao, nullptr, 3120, 720, 1455, 285);
    Poe(Combo1, nullptr, 4680, 720, 1575, 315);
    Frame4.SetCaption("Aplicar");
    Frame4.Move(2040, 1200, 4215, 975);
    LabelResultado.SetCaption("?");
    Poe(LabelResultado, &Frame4, 480, 360, 3615, 375);
    LabelResultado.SetForeColor(ui::vbRed);
    LabelResultado.SetFont({.name = "MS Sans Serif", .size = 13.5, .bold = true, .italic = true});
    ComandoFechar.SetCaption("&Fechar");
    ComandoFechar.Move(2880, 2400, 2895, 495);

    for (ui::TextBox* caixa : {&TextPeso, &TextDose, &TextConcentracao}) {
        caixa->Change = [this] { CalcularDose(); };
        // Key presses pass through KeepNumberKeys, with the comma given as the extra allowed text.
        caixa->KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
    }
    Combo1.Change = [this] { CalcularDose(); };
    Combo1.Click = [this] { CalcularDose(); };
    // Every key is swallowed, so a unit can only be picked from the list.
    Combo1.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    TextPeso.LostFocus = [this] { ReescreveNumero(TextPeso, kMascaraPeso); };
    // The concentration reuses the weight's mask, with up to three decimals where the dose has
    // four.
    TextConcentracao.LostFocus = [this] { ReescreveNumero(TextConcentracao, kMascaraPeso); };
    TextDose.LostFocus = [this] { ReescreveNumero(TextDose, kMascaraDose); };
    Escolhas.Liga(Combo1, LabelDose);
    ComandoFechar.Click = [this] { Unload(); };
}

void Dosagem::Form_Load() {
    ui::App().SetHelpFile("QUORVAL.HLP");
    SetHelpContextID(7);
    CenterOnScreen();
    // The liquid milligram units are loaded and the first one is shown; its Change gives the first
    // calculation.
    PreencheUnidades(Combo1, Apresentacao::Liquido, false);
}

void Dosagem::Form_Paint() {
    Combo1.SetSelStart(0);
    Combo1.SetSelLength(0);
}

void Dosagem::CalcularDose() {
    // Only a present result is written, so while a box is empty the label keeps its last amount or
    // its initial ?.
    if (const auto resultado =
            druginfo::CalculaDose(TextPeso.Text(), TextDose.Text(), TextConcentracao.Text(), Combo1.Text()))
        LabelResultado.SetCaption(*resultado);
}

}  // namespace druginfo
