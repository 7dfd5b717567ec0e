// The dose panel: a minimum and a maximum dose per kilogram give a range of amounts for the
// drug on screen.

#include "druginfo/leaflet_window.h"

#include "druginfo/dose.h"
#include "druginfo/side_panels.h"
#include "platform/ui/keys.h"
#include "platform/vb/resume_next.h"

namespace druginfo {

namespace {

// Every label starts at the same 400 × 195 size; only its caption and place differ.
void Rotulo(ui::Label& rotulo, ui::ContainerControl& painel, std::string legenda, int left, int top) {
    rotulo.SetCaption(std::move(legenda));
    rotulo.SetAutoSize(true);
    Poe(rotulo, painel, left, top, 400, 195);
}

// Every option button is 255 high; only its width changes with its caption.
void Opcao(ui::OptionButton& opcao, ui::ContainerControl& painel, std::string legenda, int left, int top, int width) {
    opcao.SetCaption(std::move(legenda));
    Poe(opcao, painel, left, top, width, 255);
}

}  // namespace

// Lays out the dose panel, hidden, at the panel position. Frame2's unit choice sits inside Frame3,
// with the concentration, dose range and weight boxes below. It then wires every input so that a
// change recomputes the result.
void Bulas::MontaDose() {
    FrameDose.SetCaption("Cálculo de Dose");
    FrameDose.Move(kEsquerdaPainel, 0, kLarguraPainel, kAlturaPainel);
    FrameDose.SetVisible(false);

    Escolhas.Frame3.SetCaption("Apresentação ");
    Poe(Escolhas.Frame3, FrameDose, 120, 240, 2295, 1935);
    Opcao(Escolhas.OpcaoLiquido, Escolhas.Frame3, "Líquido", 120, 240, 975);
    Opcao(Escolhas.OpcaoComprimidos, Escolhas.Frame3, "Comp.", 1320, 240, 855);
    Opcao(Escolhas.OpcaoAmpolas, Escolhas.Frame3, "Ampolas", 120, 480, 975);
    Opcao(Escolhas.OpcaoPo, Escolhas.Frame3, "Pó", 1320, 480, 615);
    Escolhas.Frame2.SetCaption("Dose em");
    Poe(Escolhas.Frame2, Escolhas.Frame3, 120, 720, 2055, 615);
    Opcao(Escolhas.OpcaoMg, Escolhas.Frame2, "Mg", 240, 240, 735);
    Opcao(Escolhas.OpcaoUI, Escolhas.Frame2, "UI", 1200, 240, 615);
    // Liquid and milligrams start chosen, which matches the unit list that Form_Load fills for a
    // liquid in milligrams.
    Escolhas.OpcaoLiquido.SetValue(true);
    Escolhas.OpcaoMg.SetValue(true);
    Rotulo(Label5, Escolhas.Frame3, "Conc:", 120, 1440);
    Poe(TextConcentracao, Escolhas.Frame3, 600, 1440, 615, 315);
    Poe(ComboApres, Escolhas.Frame3, 1200, 1440, 975, 315);

    Frame1.SetCaption("Dosagem");
    Poe(Frame1, FrameDose, 120, 2160, 2295, 615);
    Rotulo(Label4, Frame1, "De", 120, 240);
    Poe(TextDoseMin, Frame1, 360, 240, 500, 285);
    Rotulo(Label3, Frame1, "até", 885, 240);
    Poe(TextDoseMax, Frame1, 1155, 240, 500, 285);
    Rotulo(LabelDose, Frame1, "Mg/kg", 1680, 240);
    Rotulo(Label1, FrameDose, "Pêso do animal:", 240, 2880);
    Poe(TextPeso, FrameDose, 1440, 2880, 615, 285);
    Rotulo(Label2, FrameDose, "kg", 2160, 2880);
    Frame4.SetCaption("Aplicar");
    Poe(Frame4, FrameDose, 120, 3240, 2295, 1095);
    LabelResultado.SetCaption("?");
    LabelResultado.SetWordWrap(true);
    Poe(LabelResultado, Frame4, 120, 360, 2055, 615);
    LabelResultado.SetForeColor(ui::vbRed);
    LabelResultado.SetFont({.name = "MS Sans Serif", .size = 9.75, .bold = true, .italic = true});
    ComandoFechar.SetCaption("&Fechar");
    Poe(ComandoFechar, FrameDose, 120, 4440, 2295, 375);

    // Any change to the four boxes or the unit list recomputes the result at once.
    for (ui::TextBox* caixa : {&TextPeso, &TextDoseMin, &TextDoseMax, &TextConcentracao})
        caixa->Change = [this] { CalcularFaixaDose(); };
    ComboApres.Change = [this] { CalcularFaixaDose(); };
    // Weight and both doses go through KeepNumberKeys with the comma allowed; the concentration
    // box gets no key filter here.
    for (ui::TextBox* caixa : {&TextPeso, &TextDoseMin, &TextDoseMax})
        caixa->KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
    // On leaving, weight and dose boxes are rewritten through ReescreveNumero with their masks.
    TextPeso.LostFocus = [this] { ReescreveNumero(TextPeso, kMascaraPeso); };
    TextDoseMin.LostFocus = [this] { ReescreveNumero(TextDoseMin, kMascaraDose); };
    TextDoseMax.LostFocus = [this] { ReescreveNumero(TextDoseMax, kMascaraDose); };
    // Preparation and unit clicks refill ComboApres, and unit clicks also switch LabelDose between
    // mg/kg and UI/kg.
    Escolhas.Liga(ComboApres, LabelDose);
    ComandoFechar.Click = [this] { ComandoFechar_Click(); };
}

void Bulas::MenuDose_Click() {
    // Focus moves to the concentration only when AlternaPainel has just shown the panel; a failure
    // to take focus is passed over.
    if (AlternaPainel(FrameDose)) vb::ResumeNext([this] { TextConcentracao.SetFocus(); });
}

// Hides every panel and narrows the window by one panel width.
void Bulas::ComandoFechar_Click() {
    EscondePaineis();
    Alarga(-kLarguraPainel);
}

// The caption changes only when CalculaFaixaDose gives a result; otherwise the previous text stays
// on screen.
void Bulas::CalcularFaixaDose() {
    if (const auto resultado = druginfo::CalculaFaixaDose(TextPeso.Text(), TextDoseMin.Text(), TextDoseMax.Text(),
                                                          TextConcentracao.Text(), ComboApres.Text()))
        LabelResultado.SetCaption(*resultado);
}

}  // namespace druginfo
