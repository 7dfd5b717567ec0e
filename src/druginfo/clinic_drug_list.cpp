/*
 * A bound editing form over the MEDICAMENTOS table, built on CadastroPadrao, whose Data1 control
 * holds the current drug. The constructor binds the speciality and name boxes, lays the controls
 * out through Dispoe and wires the events. The search buttons move Data1 to names that begin with
 * a typed prefix. The group frame's two lists browse one speciality's names through a second
 * recordset from AbreLista. PreencherEspecialidades refills both speciality lists after each
 * paint, refresh, save and successful delete, and keeps the user's pending speciality text.
 */
#include "druginfo/clinic_drug_list.h"

#include "common/database_services.h"
#include "common/module_state.h"
#include "druginfo/bound_edits.h"
#include "druginfo/dose_calculator.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/data_binding.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

#include <array>
#include <optional>

namespace druginfo {

namespace {

constexpr ui::Color kCianoClaro = 0xFFFFC0;
constexpr ui::Color kAzulEscuro = 0x400000;
constexpr int kLimiteEspecialidade = 40;

// A second connection to the list, by speciality and then name; nothing when it cannot open.
std::optional<db::Recordset> AbreLista() {
    // Each call opens its own database and recordset, so reading it never moves Data1; any runtime
    // error while opening becomes nullopt.
    try {
        return db::Database::Open(common::MainDatabasePath()).OpenRecordset("MEDICAMENTOS");
    } catch (const vb::RuntimeError&) {
        // The callers end without a word when the list cannot open, as the old window did.
        return std::nullopt;
    }
}

// The container is set before Move, so the coordinates are taken inside the frame.
void Poe(ui::VisualControl& controle, ui::Frame& moldura, int left, int top, int width, int height) {
    controle.SetContainer(&moldura);
    controle.Move(left, top, width, height);
}

}  // namespace

// The nine columns feed the base form's fields and labels. The speciality and name are bound here
// by hand to Data1's ESPFARM and NOME, and the name is capped at 35 characters like the other
// columns.
MeusMedicamentos::MeusMedicamentos()
    : CadastroPadrao({.nome = "MeusMedicamentos",
                      .titulo = "Meus Medicamentos",
                      .tabela = "MEDICAMENTOS",
                      .colunas = {{"PRINCATIVO", 35, "Principio Ativo:"},
                                  {"APRESENTAC", 35, "Apresentação:"},
                                  {"DOSEPRINC", 35, "Dose Principio Ativo:"},
                                  {"DOSEAPRES", 35, "Dose Apresentação:"},
                                  {"USO", 35, "Uso:"},
                                  {"OBSERVACAO", 35, "Observações:"},
                                  {"INDICACAO", 35, "Indicação:"},
                                  {"LABORATORI", 35, "Laboratório"},
                                  {"LINHA", 6, "Linha:"}},
                      .outrosRotulos = {"Esp. Farmacêutica:", "Nome:"},
                      .legendaRegistro = "Registro Nº: "}) {
    cmdAdd.SetCaption("&Adcionar");
    EspecialidadeFarmaceutica.SetDataSource(&Data1);
    EspecialidadeFarmaceutica.SetDataField("ESPFARM");
    txtNome.SetDataSource(&Data1);
    txtNome.SetDataField("NOME");
    txtNome.SetMaxLength(35);
    Dispoe();

    // Enter in the search box acts as the First button, so a typed prefix jumps to its first
    // match. The three buttons share ProcuraNome and differ only in direction: 0 first, 1 next, -1
    // previous.
    Text1.KeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) ui::RaiseEvent(Command1.Click);
    };
    Command1.Click = [this] { ProcuraNome("Command1_Click", 0); };
    Command2.Click = [this] { ProcuraNome("Command2_Click", 1); };
    Command3.Click = [this] { ProcuraNome("Command3_Click", -1); };
    ComboEspFarm.Click = [this] { ComboEspFarm_Click(); };
    ComboNomesComerciais.Click = [this] { ComboNomesComerciais_Click(); };
    EspecialidadeFarmaceutica.LostFocus = [this] { EspecialidadeFarmaceutica_LostFocus(); };
    ComandoDose.Click = [this] { ComandoDose_Click(); };
}

void MeusMedicamentos::Dispoe() {
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    Move(0, 0, 5580, 5535);

    FrameMedicamento.SetCaption("Medicamento");
    FrameMedicamento.Move(60, 60, 5370, 3420);
    // There are eleven rows: the two hand-bound boxes first, then the nine column fields. Each row
    // is 285 twips below the previous one, from a top of 200, so row 3 sits at 200 + 3*285 = 1055.
    std::array<ui::VisualControl*, 11> caixas{};
    caixas[0] = &EspecialidadeFarmaceutica;
    caixas[1] = &txtNome;
    for (int indice = 0; indice <= 8; ++indice) caixas[static_cast<std::size_t>(indice) + 2] = &txtFields[indice];
    for (std::size_t linha = 0; linha < caixas.size(); ++linha) {
        const int topo = 200 + 285 * static_cast<int>(linha);
        // Row 0 takes lblLabels[9], row 1 lblLabels[10], and rows 2 to 10 take lblLabels[0] to
        // lblLabels[8]. Only row 0, a combo box, is 315 high.
        const int rotulo = linha < 2 ? 9 + static_cast<int>(linha) : static_cast<int>(linha) - 2;
        Poe(lblLabels[rotulo], FrameMedicamento, 120, topo + 30, 1695, 225);
        Poe(*caixas[linha], FrameMedicamento, 1860, topo, 3375, linha == 0 ? 315 : 285);
    }
    EspecialidadeFarmaceutica.SetFont({.name = "MS Sans Serif", .size = 8.25, .bold = true});
    txtNome.SetFont({.name = "MS Sans Serif", .size = 8.25, .bold = true, .italic = true});
    txtNome.SetBackColor(kCianoClaro);
    txtNome.SetForeColor(kAzulEscuro);

    FrameLocalizar.SetCaption("Localizar Medicamento");
    FrameLocalizar.Move(60, 3540, 2655, 780);
    Poe(Text1, FrameLocalizar, 120, 200, 2415, 285);
    Command1.SetCaption("&Primeiro");
    Command2.SetCaption("Pró&ximo");
    Command3.SetCaption("An&terior");
    int esquerda = 120;
    // The buttons step 810 twips apart, at lefts 120, 930 and 1740, each 780 wide.
    for (ui::CommandButton* botao : {&Command1, &Command2, &Command3}) {
        Poe(*botao, FrameLocalizar, esquerda, 500, 780, 255);
        esquerda += 810;
    }

    FrameGrupo.SetCaption("Localizar Grupo");
    FrameGrupo.SetForeColor(ui::vbRed);
    FrameGrupo.Move(2775, 3540, 2655, 780);
    ComboEspFarm.SetText("EspFarm");
    Poe(ComboEspFarm, FrameGrupo, 120, 160, 2415, 315);
    ComboNomesComerciais.SetText("Nomes Comerciais");
    Poe(ComboNomesComerciais, FrameGrupo, 120, 440, 2415, 315);
    for (ui::ComboBox* lista : {&ComboEspFarm, &ComboNomesComerciais}) lista->SetForeColor(ui::vbBlue);

    ComandoDose.SetCaption("&Dose");
    esquerda = 60;
    // Six buttons start at left 60 and step by 895; the last starts at 4535 and ends at 5390,
    // inside the 5580 form width.
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate, &ComandoDose, &cmdClose}) {
        botao->Move(esquerda, 4380, 855, 300);
        esquerda += 895;
    }
    Data1.Move(0, 4815, 5490, 345);
}

void MeusMedicamentos::Form_Load() {
    ui::App().SetHelpFile("QUORVAL.HLP");
    SetHelpContextID(7);
    CadastroPadrao::Form_Load();
}

// Each paint rebuilds the speciality lists and then clears the selection in all three combos, so
// none shows its text highlighted.
void MeusMedicamentos::Form_Paint() {
    PreencherEspecialidades();
    for (ui::ComboBox* lista : {&ComboEspFarm, &ComboNomesComerciais, &EspecialidadeFarmaceutica}) {
        lista->SetSelStart(0);
        lista->SetSelLength(0);
    }
}

// Nothing is written when the bound recordset is already closed. Otherwise the pending edit is
// saved, the last changed record shown and the recordset closed. When that block does not
// complete, ReportErrors gives false, and the unload is cancelled only if edits remain.
void MeusMedicamentos::Form_Unload(bool& cancel) {
    if (!Data1.Recordset().IsOpen()) return;
    const bool gravado = ui::ReportErrors("Form_Unload", [this] {
        Data1.UpdateRecord();
        MostraUltimoAlterado();
        Data1.Recordset().Close();
    });
    if (!gravado) {
        // What the user typed and the database refused stays on screen.
        cancel = TemEdicoes(Data1);
    }
}

void MeusMedicamentos::cmdDelete_Click() {
    // Errors are passed over. The lists are refilled only when ExcluirRegistro returns true, so
    // otherwise they stay as they were.
    vb::ResumeNext([&] {
        if (common::ExcluirRegistro(Data1, txtNome.Text(), Data1.RecordSource())) PreencherEspecialidades();
    });
}

void MeusMedicamentos::cmdRefresh_Click() {
    Executa("cmdRefresh_Click", [this] {
        Data1.Refresh();
        PreencherEspecialidades();
    });
}

void MeusMedicamentos::cmdUpdate_Click() {
    // The lists are rebuilt after the save, so a speciality just typed for this drug becomes a
    // list entry.
    Executa("cmdUpdate_Click", [this] {
        Salva();
        PreencherEspecialidades();
    });
}

void MeusMedicamentos::PreencherEspecialidades() {
    // The text and its changed flag are read first because clearing the combo below would drop
    // them. When the list cannot open, the function returns before clearing, and both combos keep
    // their old entries.
    const std::string especialidade = EspecialidadeFarmaceutica.Text();
    const bool editada = EspecialidadeFarmaceutica.DataChanged();
    std::optional<db::Recordset> lista = AbreLista();
    if (!lista) return;
    ComboEspFarm.Clear();
    EspecialidadeFarmaceutica.Clear();
    ui::ReportErrors("PreencherEspecialidades", [&] {
        // Rows with an empty speciality are skipped. Each other value is added once, and the inner
        // loop steps past the following rows that hold the same value. This gives one entry per
        // speciality only while equal values lie next to each other: rows A, A, B add A and B.
        while (!lista->Eof()) {
            const std::string atual = ui::FieldText(lista->Value("ESPFARM"));
            if (atual.empty()) {
                lista->MoveNext();
                continue;
            }
            ComboEspFarm.AddItem(atual);
            EspecialidadeFarmaceutica.AddItem(atual);
            do lista->MoveNext();
            while (!lista->Eof() && ui::FieldText(lista->Value("ESPFARM")) == atual);
        }
    });
    EspecialidadeFarmaceutica.SetText(especialidade);
    // Refilling the lists is no edit of the drug.
    EspecialidadeFarmaceutica.SetDataChanged(editada);
}

void MeusMedicamentos::ProcuraNome(std::string_view procedimento, int direcao) {
    ui::ReportErrors(procedimento, [&] {
        ui::DataRecordset& linhas = Data1.Recordset();
        // The trailing * makes the like a prefix match, so typing Amox finds names beginning with
        // Amox. Next and previous search from the current record.
        const db::Params valor = {Text1.Text() + "*"};
        if (direcao == 0)
            linhas.FindFirst("NOME like ?", valor);
        else if (direcao > 0)
            linhas.FindNext("NOME like ?", valor);
        else
            linhas.FindPrevious("NOME like ?", valor);
    });
}

void MeusMedicamentos::ComboEspFarm_Click() {
    std::optional<db::Recordset> lista = AbreLista();
    if (!lista) return;
    ui::ReportErrors("ComboEspFarm_Click.", [&] {
        ui::DataRecordset& linhas = Data1.Recordset();
        // The group text is matched as a prefix on Data1, which also moves the form to the first
        // drug of that speciality. With no match nothing else changes. The combo then takes the
        // full stored speciality, so the exact search on the second recordset finds the same
        // group.
        linhas.FindFirst("EspFarm like ?", {vb::Trim(ComboEspFarm.Text()) + "*"});
        if (linhas.NoMatch()) return;
        ComboEspFarm.SetText(ui::FieldText(linhas.Value("ESPFARM")));
        lista->FindFirst("ESPFARM = ?", {ComboEspFarm.Text()});
        ComboNomesComerciais.Clear();
        // Names are collected from the group's first row until the speciality changes, and null
        // names are skipped. At that change the names box is set to the current drug's name.
        for (; !lista->Eof(); lista->MoveNext()) {
            if (ui::FieldText(lista->Value("ESPFARM")) != ComboEspFarm.Text()) {
                ComboNomesComerciais.SetText(txtNome.Text());
                return;
            }
            const vb::Variant nome = lista->Value("NOME");
            if (!vb::IsNull(nome)) ComboNomesComerciais.AddItem(vb::CStr(nome));
        }
    });
}

void MeusMedicamentos::ComboNomesComerciais_Click() {
    ui::ReportErrors("ComboNomesComerciais_Click.", [this] {
        ui::DataRecordset& linhas = Data1.Recordset();
        // The bound form goes to the group's first drug and steps forward through the group until
        // a name equals the chosen one, so the form ends on that drug.
        linhas.FindFirst("ESPFARM = ?", {ComboEspFarm.Text()});
        if (linhas.NoMatch()) return;
        while (ui::FieldText(linhas.Value("ESPFARM")) == ComboEspFarm.Text()) {
            const vb::Variant nome = linhas.Value("NOME");
            if (!vb::IsNull(nome) && vb::CStr(nome) == ComboNomesComerciais.Text()) return;
            linhas.MoveNext();
        }
    });
}

void MeusMedicamentos::EspecialidadeFarmaceutica_LostFocus() {
    // The speciality is cut to 40 characters. The check is skipped while no group is chosen, while
    // the drug has no name, or when the speciality equals the group's.
    EspecialidadeFarmaceutica.SetText(vb::Left(EspecialidadeFarmaceutica.Text(), kLimiteEspecialidade));
    if (vb::Trim(ComboEspFarm.Text()).empty() || vb::Trim(txtNome.Text()).empty()) return;
    if (ComboEspFarm.Text() == EspecialidadeFarmaceutica.Text()) return;
    // The question defaults to No, and any answer but Yes puts the group's speciality back.
    const ui::MsgBoxResult resposta =
        ui::MsgBox("Você tem certeza que " + txtNome.Text() + " é um " + EspecialidadeFarmaceutica.Text() + "?",
                   ui::vbYesNo + ui::vbDefaultButton2 + ui::vbCritical, "Especialidade Farmaceutica");
    if (resposta != ui::vbYes) EspecialidadeFarmaceutica.SetText(ComboEspFarm.Text());
}

// The calculator is only shown; nothing from this form is passed to it.
void MeusMedicamentos::ComandoDose_Click() { ui::App().Window<Dosagem>().Show(); }

}  // namespace druginfo
