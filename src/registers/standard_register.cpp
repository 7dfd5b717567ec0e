/*
 * Builds a bound data window from a ModeloCadastro. The constructor makes one text box and label
 * per column, binds the boxes to Data1, lays them out in a column above a row of five buttons, and
 * routes the button and data-control events to virtual handlers that derived windows may override.
 * Form_Load has to run before the table can open, since it gives Data1 its database path. Each
 * command goes through Executa, so a run-time error ends in ReportaFalha under that command's
 * name.
 */
#include "registers/standard_register.h"

#include "common/database_services.h"
#include "common/module_state.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/errors.h"

#include <algorithm>

namespace registers {

namespace {

// The window's frame around its inner area: the borders and the title bar.
constexpr int kMolduraLargura = 90;
// These are added to the wanted inner area by DefineAreaInterna, so the window's outer size leaves
// that much room inside.
constexpr int kMolduraAltura = 375;
// The menu bar of a window with menus, as the Qt backend's classic look draws it (18 pixels).
constexpr int kBarraDeMenus = 270;

// Last index of an array counted from 0: 3 columns give 2, and no columns give -1.
int UltimoIndice(std::size_t quantidade) { return static_cast<int>(quantidade) - 1; }

}  // namespace

// The label array covers the columns plus the extra labels, while the box array covers the columns
// only, so labels past the columns have no box.
CadastroPadrao::CadastroPadrao(const ModeloCadastro& modelo)
    : Form(modelo.nome),
      txtFields(*this, "txtFields", 0, UltimoIndice(modelo.colunas.size())),
      lblLabels(*this, "lblLabels", 0, UltimoIndice(modelo.colunas.size() + modelo.outrosRotulos.size())),
      legendaRegistro_(modelo.legendaRegistro) {
    SetCaption(modelo.titulo);
    Data1.SetRecordSource(modelo.tabela);
    Data1.SetExclusive(false);
    Data1.SetReadOnly(false);
    // The index carries on into the second loop, so extra labels follow the column labels: with 2
    // columns and 1 extra label, the extra one is lblLabels[2].
    int indice = 0;
    for (const Coluna& coluna : modelo.colunas) {
        txtFields[indice].SetDataSource(&Data1);
        txtFields[indice].SetDataField(coluna.campo);
        txtFields[indice].SetMaxLength(coluna.tamanho);
        lblLabels[indice].SetCaption(coluna.rotulo);
        ++indice;
    }
    for (const std::string& rotulo : modelo.outrosRotulos) lblLabels[indice++].SetCaption(rotulo);

    cmdAdd.SetCaption("&Adicionar");
    cmdDelete.SetCaption("&Excluir");
    cmdRefresh.SetCaption(modelo.legendaRestaurar);
    cmdUpdate.SetCaption("&Salvar");
    cmdClose.SetCaption("&Fechar");
    // The layout runs in the base constructor, before a derived constructor's body, so a derived
    // window can move the controls again afterwards.
    DispoePadrao();

    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdRefresh.Click = [this] { cmdRefresh_Click(); };
    cmdUpdate.Click = [this] { cmdUpdate_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    Data1.Error = [this](int dataErr, int& response) { Data1_Error(dataErr, response); };
    Data1.Reposition = [this] { Data1_Reposition(); };
    Data1.Validate = [this](int& action, bool& save) { Data1_Validate(action, save); };
}

// Rows step 320 twips from a top of 40. With 2 columns the boxes sit at 40 and 360, the buttons at
// 380 + 320 = 700, the inner height is 1355 and Data1 fills its last 345. The max keeps a window
// with no columns from putting the buttons above 380. Five 975-wide buttons stepping 1080 from 120
// end at 5415, inside the 5520 width.
void CadastroPadrao::DispoePadrao() {
    constexpr int kPasso = 320;
    const int campos = txtFields.Count();
    for (int indice = 0; indice < campos; ++indice) {
        const int topo = 40 + kPasso * indice;
        txtFields[indice].Move(2040, topo, 3375, 285);
        lblLabels[indice].Move(120, topo, 1815, 255);
    }
    const int topoBotoes = 380 + kPasso * std::max(0, campos - 1);
    int esquerda = 120;
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate, &cmdClose}) {
        botao->Move(esquerda, topoBotoes, 975, 300);
        esquerda += 1080;
    }
    const int altura = topoBotoes + 655;
    Data1.Move(0, altura - 345, 5520, 345);
    DefineAreaInterna(5520, altura);
}

// The menu bar is counted only when the window has menus; the window's position is kept.
void CadastroPadrao::DefineAreaInterna(int largura, int altura) {
    const int menus = MenuBar().empty() ? 0 : kBarraDeMenus;
    Move(Left(), Top(), largura + kMolduraLargura, altura + kMolduraAltura + menus);
}

void CadastroPadrao::CentralizaNaTela() { CenterOnScreen(); }

void CadastroPadrao::Form_Load() {
    Data1.SetDatabaseName(common::MainDatabasePath());
    CentralizaNaTela();
}

void CadastroPadrao::cmdAdd_Click() {
    Executa("cmdAdd_Click", [this] { Data1.Recordset().AddNew(); });
}

void CadastroPadrao::cmdDelete_Click() {
    Executa("cmdDelete_Click", [this] { common::ExcluirRegistro(Data1, txtFields[0].Text(), Data1.RecordSource()); });
}

void CadastroPadrao::cmdRefresh_Click() {
    Executa("cmdRefresh_Click", [this] { Data1.Refresh(); });
}

void CadastroPadrao::cmdUpdate_Click() {
    Executa("cmdUpdate_Click", [this] { Salva(); });
}

void CadastroPadrao::cmdClose_Click() {
    Executa("cmdClose_Click", [this] { Unload(); });
}

void CadastroPadrao::Data1_Error(int dataErr, int& response) { common::DataControlError(dataErr, response); }

// AbsolutePosition counts from zero, so the first row shows position 1.
void CadastroPadrao::Data1_Reposition() {
    ui::Screen().SetMousePointer(ui::vbDefault);
    try {
        Data1.SetCaption(legendaRegistro_ + std::to_string(Data1.Recordset().AbsolutePosition() + 1));
    } catch (const vb::RuntimeError&) {
        // The caption only tells the position; a row that cannot tell it leaves it as it was.
    }
}

void CadastroPadrao::Data1_Validate(int& /*action*/, bool& /*save*/) {}

// The move runs after the write, so it reaches the row just written.
void CadastroPadrao::Salva() {
    Data1.UpdateRecord();
    MostraUltimoAlterado();
}

void CadastroPadrao::MostraUltimoAlterado() { common::ShowLastWritten(Data1); }

// Only vb::RuntimeError is caught here; any other exception goes on to the caller.
void CadastroPadrao::Executa(std::string_view procedimento, const std::function<void()>& passo) {
    try {
        passo();
    } catch (const vb::RuntimeError& erro) {
        ReportaFalha(procedimento, erro);
    }
}

void CadastroPadrao::ReportaFalha(std::string_view procedimento, const std::exception& erro) {
    ui::ErrorBox(erro, procedimento);
}

}  // namespace registers
