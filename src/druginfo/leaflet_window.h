#pragma once

#include "druginfo/dose_choices.h"
#include "platform/ui/buttons.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/data_control.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace druginfo {

// A leaflet file's text: its lines, each ended by CR or CR LF, joined by CR LF, without the
// empty lines before the first that holds something. A lone LF stays inside its line.
std::string TextoDaBula(std::string_view conteudo);
// The drug's name from the file's path: the base name without its extension, at most its last
// 35 characters.
std::string NomeDaBula(std::string_view caminho);

// The three buttons of a search row: the first match, the next and the previous one.
enum class Busca { Primeiro, Proximo, Anterior };

// The drug-leaflet library: one drug of medicamentos.kzn at a time, with its laboratory, and
// three side panels that take turns at the right edge: the search, the dose calculator and the
// save with the drug's classification.
class Bulas : public ui::Form {
public:
    Bulas();

    // The look-up tables open before the drug list, so that the first drug's laboratory can
    // be looked up as soon as the drug shows.
    ui::DataControl Data2{*this, "Data2"};
    ui::DataControl Data3{*this, "Data3"};
    ui::DataControl Data4{*this, "Data4"};
    ui::DataControl Data5{*this, "Data5"};
    ui::DataControl Data6{*this, "Data6"};
    ui::DataControl Data7{*this, "Data7"};
    ui::DataControl Data1{*this, "Data1"};

    ui::Frame FrameMedicamento{*this, "FrameMedicamento"};
    ui::TextBox txtNome{*this, "txtNome"};
    ui::TextBox TextBula{*this, "TextBula"};
    ui::CommandButton ComandoLab{*this, "ComandoLab"};
    ui::ControlArray<ui::ComboBox> ComboLab{*this, "ComboLab", 0, 1};
    ui::Label lblLinha{*this, "lblLinha"};
    ui::TextBox txtLinha{*this, "txtLinha"};
    ui::TextBox TextCodMed{*this, "TextCodMed"};

    // Search panel.
    ui::Frame FrameLocalizar{*this, "FrameLocalizar"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::CommandButton Command6{*this, "Command6"};
    ui::CommandButton Command13{*this, "Command13"};
    ui::ControlArray<ui::ComboBox> Combo1{*this, "Combo1", 0, 3};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command14{*this, "Command14"};
    ui::ControlArray<ui::ComboBox> Combo2{*this, "Combo2", 0, 3};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command15{*this, "Command15"};
    ui::CommandButton Command8{*this, "Command8"};
    ui::CommandButton Command11{*this, "Command11"};
    ui::CommandButton Command16{*this, "Command16"};
    ui::TextBox Localiza{*this, "Localiza"};
    ui::CommandButton Command7{*this, "Command7"};
    ui::CommandButton Command12{*this, "Command12"};
    ui::CommandButton Command17{*this, "Command17"};

    // Dose panel.
    ui::Frame FrameDose{*this, "FrameDose"};
    EscolhasDeDose Escolhas{*this};
    ui::Label Label5{*this, "Label5"};
    ui::TextBox TextConcentracao{*this, "TextConcentracao"};
    ui::ComboBox ComboApres{*this, "ComboApres"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label4{*this, "Label4"};
    ui::TextBox TextDoseMin{*this, "TextDoseMin"};
    ui::Label Label3{*this, "Label3"};
    ui::TextBox TextDoseMax{*this, "TextDoseMax"};
    ui::Label LabelDose{*this, "LabelDose"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox TextPeso{*this, "TextPeso"};
    ui::Label Label2{*this, "Label2"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::Label LabelResultado{*this, "LabelResultado"};
    ui::CommandButton ComandoFechar{*this, "ComandoFechar"};

    // Save panel.
    ui::Frame FrameSalvar{*this, "FrameSalvar"};
    ui::Label Label6{*this, "Label6"};
    ui::Label Label7{*this, "Label7"};
    ui::CommandButton Command9{*this, "Command9"};
    ui::CommandButton Command10{*this, "Command10"};

    ui::ImageList ImageList1{*this, "ImageList1"};
    ui::Toolbar Toolbar1{*this, "Toolbar1"};

    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    ui::Menu MenuLocalizar{MenuArquivo, "MenuLocalizar", "&Localizar"};
    ui::Menu MenuBula{MenuArquivo, "MenuBula", "&Importar bula"};
    ui::Menu MenuAdicionar{MenuArquivo, "MenuAdicionar", "A&dicionar"};
    ui::Menu MenuExcluir{MenuArquivo, "MenuExcluir", "&Excluir"};
    ui::Menu MenuRestaurar{MenuArquivo, "MenuRestaurar", "&Restaurar"};
    ui::Menu MenuSalvar{MenuArquivo, "MenuSalvar", "&Salvar"};
    ui::Menu MenuDose{MenuArquivo, "MenuDose", "D&ose"};
    ui::Menu MenuConfigurar{MenuArquivo, "MenuConfigurar", "&Configurar"};
    ui::Menu MenuLaboratórios{MenuConfigurar, "MenuLaboratórios", "&Laboratórios"};
    ui::Menu MenuSubst{MenuConfigurar, "MenuSubst", "&Substâncias Quimicas"};
    ui::Menu MenuTerap{MenuConfigurar, "MenuTerap", "&Terapêuticas"};
    ui::Menu MenuFechar{MenuArquivo, "MenuFechar", "&Fechar"};

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    // Layout and events, once, at construction.
    void MontaMoldura();
    void MontaLocalizar();
    void MontaDose();
    void MontaSalvar();
    void LigaEventos();
    void MontaBarraDeFerramentas();

    // The window and its side strip.
    void Centraliza();
    void Alarga(int largura);
    void EscondePaineis();
    void MostraPainel(ui::Frame& painel);
    // The search and dose toggles: shows the panel (true) or hides the strip, widening or
    // narrowing the window once whichever panel was shown.
    bool AlternaPainel(ui::Frame& painel);

    // The drug on screen: its code as the hidden box holds it (an error when it holds none),
    // and its laboratory from the first laboratory link.
    std::int32_t CodigoDoMedicamento() const;
    void ProcuraLaboratorio();
    void Data1_Reposition();
    void Data1_Error(int dataErr, int& response);
    void ComandoLab_Click();
    void Toolbar1_ButtonClick(ui::ToolbarButton& button);

    void MenuAdicionar_Click();
    void MenuExcluir_Click();
    void MenuRestaurar_Click();
    void MenuFechar_Click();
    void MenuLaboratorios_Click();
    void MenuSubst_Click();
    void MenuTerap_Click();

    // Search panel.
    void MenuLocalizar_Click();
    void ProcuraPorNome(Busca busca);
    void ProcuraPorLigacao(Busca busca, ui::ComboBox& nome, ui::DataControl& classes, ui::DataControl& ligacoes,
                           const std::string& campoCodigo);
    void ProcuraNaBula(Busca busca);
    void Text1_KeyPress(int& keyAscii);
    void Combo2_KeyPress(int index, int& keyAscii);

    // Dose panel.
    void MenuDose_Click();
    void ComandoFechar_Click();
    void CalcularFaixaDose();

    // Save panel.
    void MenuSalvar_Click();
    void Command9_Click();
    void Command10_Click();
    void PoeMarcadores();
    void MostraClassificacao(ui::ControlArray<ui::ComboBox>& vagas, ui::DataControl& classes, ui::DataControl& ligacoes,
                             const std::string& campoCodigo, const std::string& marcador);
    void GravaClassificacao(ui::ControlArray<ui::ComboBox>& vagas, ui::DataControl& classes, ui::DataControl& ligacoes,
                            const std::string& campoCodigo, std::int32_t codigo);

    // Leaflet import.
    void MenuBula_Click();

    bool listasPreenchidas_ = false;
};

}  // namespace druginfo
