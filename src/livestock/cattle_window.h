/*
 * Declares the cattle register window and the caixa indices that name its txtFields boxes.
 * frmTelaBovi extends CadastroPadrao with a tab strip over four pages (FrameTab), grouped frames,
 * lists bound to Data1, search options and a menu tree, and it overrides load, add, delete and
 * reposition.
 */
#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/data_control.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/ole_container.h"
#include "platform/ui/static_controls.h"
#include "registers/standard_register.h"

#include <string>

namespace livestock {

// The boxes of txtFields, by the field each shows.
namespace caixa {
// These indices must stay in step with the column order of the model in cattle_window.cpp.
inline constexpr int NomeAnimal = 0;
inline constexpr int Numero = 1;
inline constexpr int Sexo = 2;
inline constexpr int Nascimento = 3;
inline constexpr int Observacao = 4;
inline constexpr int DataCobertura = 5;
inline constexpr int Touro = 6;
inline constexpr int DataDiagnostico = 7;
inline constexpr int Resultado = 8;
inline constexpr int PartoProvavel = 9;
inline constexpr int NumeroPartos = 10;
inline constexpr int DataParto = 11;
inline constexpr int SexoFilho = 12;
// The four production boxes must stay consecutive, because the layout reaches them as
// ProducaoPrimeiro + bimestre.
inline constexpr int ProducaoPrimeiro = 13;
inline constexpr int ProducaoSegundo = 14;
inline constexpr int ProducaoTerceiro = 15;
inline constexpr int ProducaoQuarto = 16;
inline constexpr int DataTuberculina = 17;
inline constexpr int ResultadoTuberculina = 18;
// The vaccine date (19) comes before the exam date (20), as DTVACBRUCEL precedes DATABRUCEL in the
// columns.
inline constexpr int DataVacinaBrucelose = 19;
inline constexpr int DataBrucelose = 20;
inline constexpr int ResultadoBrucelose = 21;
}  // namespace caixa

// The cattle register: one animal of Bovinos at a time over four tabs, with a search bar,
// age and date shortcuts, and the menus of the herd documents. Bovino2, Data2 and Data3 are
// views bound to no box, which the documents walk.
class frmTelaBovi final : public registers::CadastroPadrao {
public:
    frmTelaBovi();

    // cmdDelete_Click also counts Bovino2 to refuse deleting the last animal; Data2 and Data3 read
    // Proprietarios and Fazendas and fill the owner, farm and search lists.
    ui::DataControl Bovino2{*this, "Bovino2"};
    ui::DataControl Data2{*this, "Data2"};
    ui::DataControl Data3{*this, "Data3"};

    ui::TabStrip TabStrip1{*this, "TabStrip1"};
    // Pages 1 to 4 in tab order, so a tab's index selects its page.
    ui::ControlArray<ui::Frame> FrameTab{*this, "FrameTab", 1, 4};
    // Frame1[0] frames the search options; 1 to 8 group the fields of pages 2 to 4, with 7 and 8
    // nested in 6.
    ui::ControlArray<ui::Frame> Frame1{*this, "Frame1", 0, 8};

    ui::ComboBox ComboProprietario{*this, "ComboProprietario"};
    ui::ComboBox ComboFazenda{*this, "ComboFazenda"};
    ui::ComboBox ComboRaca{*this, "ComboRaca"};
    ui::TextBox txtIdade{*this, "txtIdade"};
    // The unit of txtIdade: anos, meses or dias.
    ui::ComboBox Combotempo{*this, "Combotempo"};

    ui::OptionButton OpcaoProprietario{*this, "OpcaoProprietario"};
    ui::OptionButton OpcaoFazenda{*this, "OpcaoFazenda"};
    ui::OptionButton OpcaoNome{*this, "OpcaoNome"};
    ui::OptionButton OpcaoNumero{*this, "OpcaoNumero"};
    // Searched by prefix in the field of the chosen option.
    ui::ComboBox ComboLocalizar{*this, "ComboLocalizar"};

    // Bound to COBERTURA; when checked, it shows the coverage date and bull boxes. Check2 does the
    // same for DIAGGEST and the diagnosis boxes.
    ui::CheckBox Check1{*this, "Check1"};
    ui::CheckBox Check2{*this, "Check2"};
    // TUBERCULIN, VACBRUCELO, BRUCELOSE.
    ui::ControlArray<ui::CheckBox> chkFields{*this, "chkFields", 0, 2};
    // The shown animal's number and name atop the tabs Animal, Produção and Sanidade.
    ui::ControlArray<ui::Label> LabelNumero{*this, "LabelNumero", 2, 4};
    ui::ControlArray<ui::Label> LabelNome{*this, "LabelNome", 2, 4};
    // Holds the monthly report opened from the Impressos menu.
    ui::OleContainer OLE1{*this, "OLE1"};

    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    ui::Menu MenuEstudos{MenuArquivo, "MenuEstudos", "&Estudos"};
    ui::Menu MenuSair{MenuArquivo, "MenuSair", "&Sair"};
    ui::Menu MenuImpressos{*this, "MenuImpressos", "&Impressos"};
    ui::Menu MenuBrucelose{MenuImpressos, "MenuBrucelose", "&Brucelose"};
    ui::Menu MenuRecBruc{MenuBrucelose, "MenuRecBruc", "&Receituário"};
    ui::Menu MenuRelatMensal{MenuBrucelose, "MenuRelatMensal", "Re&latório Mensal"};
    ui::Menu MenuAtestado{MenuBrucelose, "MenuAtestado", "&Atestado de Exame"};
    ui::Menu MenuAtestadoVacinacao{MenuBrucelose, "MenuAtestadoVacinacao", "&Atestado de Vacinação"};
    ui::Menu MenuAtMarcaFerro{MenuAtestadoVacinacao, "MenuAtMarcaFerro", "&Marca a Ferro"};
    ui::Menu MenuAtestVacSemMarca{MenuAtestadoVacinacao, "MenuAtestVacSemMarca", "&Sem Marca"};
    ui::Menu MenuRelatorios{MenuImpressos, "MenuRelatorios", "&Relatórios"};
    ui::Menu MenuFertilidade{MenuRelatorios, "MenuFertilidade", "&Fertilidade"};
    ui::Menu MenuProdutividade{MenuRelatorios, "MenuProdutividade", "&Produtividade"};
    ui::Menu MenuSanidade{MenuRelatorios, "MenuSanidade", "&Sanidade"};

protected:
    void Form_Load() override;
    void cmdAdd_Click() override;
    void cmdDelete_Click() override;
    // Calls the base handler before refreshing the age and the dependent boxes.
    void Data1_Reposition() override;

private:
    void DispoeControles();
    void PreencheLista(ui::ComboBox& lista, ui::DataControl& origem, const char* campo);
    void PreencheListaLocalizar();
    void ComboLocalizar_Change();
    bool ConfereData(int indice);
    void AtualizaIdade();
    void txtIdade_LostFocus();
    void txtFields_DblClick(int indice);
    void MostraDependentes();
    void TabStrip1_Click();
    void MenuSair_Click();
};

}  // namespace livestock
