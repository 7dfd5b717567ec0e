// The leaflet window as a whole: layout, load, first paint, the drug on screen and its
// laboratory, the record commands, the menus, the toolbar and the side strip.

#include "druginfo/leaflet_window.h"

#include "common/database_services.h"
#include "druginfo/bound_edits.h"
#include "druginfo/dose.h"
#include "druginfo/leaflet_database.h"
#include "druginfo/leaflet_registers.h"
#include "druginfo/side_panels.h"
#include "platform/ui/application.h"
#include "platform/ui/data_binding.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/toolbar_builder.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/number.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace druginfo {

namespace {

// The controls fill a client area of 7515 × 5730 twips; the window adds its fixed border
// (3 pixels a side), its caption (19 pixels) and its menu bar (20 pixels).
constexpr int kBorda = 3 * ui::kTwipsPerPixel;
constexpr int kLarguraInterna = 7515;
constexpr int kAlturaInterna = 5730;

// Colours are written as 0xBBGGRR, which is why the dark blue reads 0x400000.
constexpr ui::Color kCinzaClaro = 0xC0C0C0;
constexpr ui::Color kAzulEscuro = 0x400000;
constexpr ui::Color kCianoClaro = 0xFFFFC0;
constexpr ui::Color kVerdeClaro = 0xC0FFC0;

// Each image key matches a toolbar button key of kBotoes. Form_Load loads the images one by one.
constexpr std::array<ui::ImageFile, 7> kImagens = {{
    {"localizar", "procurar.bmp"},
    {"dose", "dose.bmp"},
    {"adicionar", "adicionar.bmp"},
    {"excluir", "excluir.bmp"},
    {"restaurar", "restaurar.bmp"},
    {"salvar", "salvar.bmp"},
    {"fechar", "fechar.bmp"},
}};
// After a separator; a button whose picture could not be read shows without one.
constexpr std::array<ui::ToolbarEntry, 7> kBotoes = {{
    {"localizar", "Localizar medicamento"},
    {"dose", "Calcular dose do medicamento"},
    {"adicionar", "Adicionar novo medicamento"},
    {"excluir", "Excluir esse medicamento"},
    {"restaurar", "Atualizar arquivo na rede"},
    {"salvar", "Salvar"},
    {"fechar", "fechar"},
}};

}  // namespace

// Sets the fixed size, then builds the main frame and the three side panels, and wires the events
// last. The panels are placed now but stay hidden until a menu shows one.
Bulas::Bulas() : Form("Bulas") {
    SetCaption("Medicamentos - Bulas");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetBackColor(kCinzaClaro);
    SetForeColor(kAzulEscuro);
    // The height adds both borders and 39 pixels for the caption and the menu bar.
    Move(0, 0, kLarguraInterna + 2 * kBorda, kAlturaInterna + 2 * kBorda + 39 * ui::kTwipsPerPixel);
    MontaMoldura();
    MontaLocalizar();
    MontaDose();
    MontaSalvar();
    LigaEventos();
}

// Data1 holds the drug table. The six hidden data controls hold the therapy, substance and
// laboratory names and the tables that link each of them to a drug.
void Bulas::MontaMoldura() {
    Data1.SetCaption("Medicamentos");
    Data1.SetRecordSource("medic");
    const std::array<std::pair<ui::DataControl*, const char*>, 6> tabelas = {{
        {&Data2, "Terapeutica"},
        {&Data3, "ConectaTerapeutica"},
        {&Data4, "Substancia"},
        {&Data5, "ConectaSubstancia"},
        {&Data6, "Laboratorio"},
        {&Data7, "ConectaLaboratorio"},
    }};
    for (const auto& [dados, tabela] : tabelas) {
        dados->SetRecordSource(tabela);
        dados->SetVisible(false);
    }

    FrameMedicamento.SetCaption("Medicamento");
    FrameMedicamento.Move(0, 0, 7455, 4935);
    Poe(txtNome, FrameMedicamento, 120, 240, 7215, 285);
    txtNome.SetMaxLength(35);
    txtNome.SetBackColor(kCianoClaro);
    txtNome.SetForeColor(kAzulEscuro);
    txtNome.SetFont({.name = "MS Sans Serif", .size = 8.25, .bold = true, .italic = true});
    Poe(TextBula, FrameMedicamento, 120, 600, 7215, 3855);
    TextBula.SetMultiLine(true);
    TextBula.SetScrollBars(ui::ScrollBars::Vertical);
    ComandoLab.SetCaption("Laboratório");
    Poe(ComandoLab, FrameMedicamento, 120, 4560, 975, 255);
    ComboLab[0].SetSorted(true);
    Poe(ComboLab[0], FrameMedicamento, 1200, 4560, 3495, 315);
    lblLinha.SetCaption("Linha:");
    lblLinha.SetAutoSize(true);
    Poe(lblLinha, FrameMedicamento, 5040, 4560, 435, 195);
    Poe(txtLinha, FrameMedicamento, 5640, 4560, 1695, 285);
    txtLinha.SetMaxLength(6);
    TextCodMed.SetVisible(false);
    TextCodMed.SetEnabled(false);

    // All four boxes are bound to Data1, so moving to another drug refreshes them. TextCodMed
    // carries the code that CodigoDoMedicamento reads.
    for (const auto& [caixa, campo] : {std::pair{&txtNome, "NOME"}, std::pair{&TextBula, "BULA"},
                                       std::pair{&txtLinha, "LINHA"}, std::pair{&TextCodMed, "CodMed"}}) {
        caixa->SetDataSource(&Data1);
        caixa->SetDataField(campo);
    }
}

void Bulas::LigaEventos() {
    Data1.Reposition = [this] { Data1_Reposition(); };
    Data1.Error = [this](int dataErr, int& response) { Data1_Error(dataErr, response); };
    ComandoLab.Click = [this] { ComandoLab_Click(); };
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& button) { Toolbar1_ButtonClick(button); };

    MenuLocalizar.Click = [this] { MenuLocalizar_Click(); };
    MenuBula.Click = [this] { MenuBula_Click(); };
    MenuAdicionar.Click = [this] { MenuAdicionar_Click(); };
    MenuExcluir.Click = [this] { MenuExcluir_Click(); };
    MenuRestaurar.Click = [this] { MenuRestaurar_Click(); };
    MenuSalvar.Click = [this] { MenuSalvar_Click(); };
    MenuDose.Click = [this] { MenuDose_Click(); };
    MenuLaboratórios.Click = [this] { MenuLaboratorios_Click(); };
    MenuSubst.Click = [this] { MenuSubst_Click(); };
    MenuTerap.Click = [this] { MenuTerap_Click(); };
    MenuFechar.Click = [this] { MenuFechar_Click(); };
}

void Bulas::Form_Load() {
    // Form_Load never restores the pointer; Form_Paint sets the default pointer after the lists
    // are filled.
    ui::Screen().SetMousePointer(ui::vbHourglass);
    vb::ResumeNext([] { ui::App().SetHelpFile("QUORVAL.HLP"); });
    SetHelpContextID(7);
    vb::ResumeNext([this] { Centraliza(); });
    // All seven data controls share the one leaflet database.
    const std::string banco = CaminhoBancoBulas();
    for (ui::DataControl* dados : {&Data1, &Data2, &Data3, &Data4, &Data5, &Data6, &Data7})
        dados->SetDatabaseName(banco);
    // The unit list starts as liquid in milligrams, matching the options MontaDose chooses.
    vb::ResumeNext([this] { PreencheUnidades(ComboApres, Apresentacao::Liquido, false); });
    // Each image is loaded on its own, so a file that cannot be read drops only its own picture.
    for (const ui::ImageFile& imagem : kImagens) vb::ResumeNext([&] { ui::LoadImages(ImageList1, {&imagem, 1}); });
    vb::ResumeNext([this] { MontaBarraDeFerramentas(); });
}

void Bulas::MontaBarraDeFerramentas() {
    Toolbar1.SetImageList(&ImageList1);
    // The separator goes in first, ahead of every button.
    Toolbar1.AddButton({}, ui::ButtonStyle::Separator);
    ui::AddToolbarButtons(Toolbar1, kBotoes);
}

// The name lists are filled once per opening, from every row of their tables.
void Bulas::Form_Paint() {
    // The flag is set before filling, so a fill that fails is not tried again on later paints.
    if (listasPreenchidas_) return;
    listasPreenchidas_ = true;
    ui::Screen().SetMousePointer(ui::vbHourglass);
    const auto preenche = [](ui::DataControl& dados, const std::vector<ui::ComboBox*>& listas) {
        vb::ResumeNext([&] {
            // A clone walks every row without moving the data control's own current row.
            db::Recordset linhas = dados.Recordset().Clone();
            for (linhas.MoveFirst(); !linhas.Eof(); linhas.MoveNext()) {
                const vb::Variant nome = linhas.Value("NOME");
                // Null names are skipped. Each name goes into every list of its kind, the search
                // list and the save slots alike.
                if (vb::IsNull(nome)) continue;
                for (ui::ComboBox* lista : listas) lista->AddItem(vb::CStr(nome));
            }
        });
    };
    preenche(Data2, {&Combo1[0], &Combo1[1], &Combo1[2], &Combo1[3]});
    preenche(Data4, {&Combo2[0], &Combo2[1], &Combo2[2], &Combo2[3]});
    preenche(Data6, {&ComboLab[0], &ComboLab[1]});
    // Shows the laboratory of the drug on screen now that the lists are open; a failure leaves the
    // box as it was.
    vb::ResumeNext([this] { ProcuraLaboratorio(); });
    ui::Screen().SetMousePointer(ui::vbDefault);
    // Clears the selection in every text box and combo box, so no text shows highlighted after the
    // first paint.
    for (ui::Control* controle : Controls()) {
        if (auto* caixa = dynamic_cast<ui::TextBox*>(controle)) {
            caixa->SetSelStart(0);
            caixa->SetSelLength(0);
        } else if (auto* combo = dynamic_cast<ui::ComboBox*>(controle)) {
            combo->SetSelStart(0);
            combo->SetSelLength(0);
        }
    }
}

// The toolbar and the navigation bar run along the whole bottom edge.
void Bulas::Form_Resize() {
    // The width is held at zero or more. The toolbar's top is 5730 − 345 − 390 = 4995, just above
    // the 345-high data bar.
    const int largura = std::max(0, Width() - 2 * kBorda);
    Toolbar1.Move(0, kAlturaInterna - 345 - 390, largura, 390);
    Data1.Move(0, kAlturaInterna - 345, largura, 345);
}

void Bulas::Form_Unload(bool& cancel) {
    // A closed recordset has nothing to store.
    if (!Data1.Recordset().IsOpen()) return;
    const bool gravado = ui::ReportErrors("Form_Unload", [this] {
        Data1.UpdateRecord();
        Data1.Recordset().Close();
    });
    // When storing fails, closing is cancelled only while the record still has edits, so a failure
    // with nothing pending still closes the window.
    if (!gravado) {
        // What the user typed and the database refused stays on screen.
        cancel = TemEdicoes(Data1);
    }
}

void Bulas::Centraliza() { CenterOnScreen(); }

void Bulas::Alarga(int largura) {
    SetWidth(Width() + largura);
    Centraliza();
}

void Bulas::EscondePaineis() {
    FrameLocalizar.SetVisible(false);
    FrameSalvar.SetVisible(false);
    FrameDose.SetVisible(false);
}

// Shows the panel if it is hidden, widening the window by one panel when it is under 8000 twips.
// If the panel is showing, it hides all panels and narrows by one panel when the window is over
// 8000. Returns true only when it has just shown the panel.
bool Bulas::AlternaPainel(ui::Frame& painel) {
    constexpr int kLimiteLargura = 8000;
    if (painel.Visible()) {
        if (Width() > kLimiteLargura) SetWidth(Width() - kLarguraPainel);
        Centraliza();
        EscondePaineis();
        return false;
    }
    if (Width() < kLimiteLargura) SetWidth(Width() + kLarguraPainel);
    Centraliza();
    MostraPainel(painel);
    return true;
}

// Hiding the other panels first keeps at most one panel visible at a time.
void Bulas::MostraPainel(ui::Frame& painel) {
    EscondePaineis();
    painel.Move(kEsquerdaPainel, 0);
    painel.SetVisible(true);
}

// Reads the code from the hidden bound box. An empty or non-numeric code raises a type mismatch,
// and one beyond the 32-bit range raises an overflow; callers catch it or pass it over.
std::int32_t Bulas::CodigoDoMedicamento() const {
    const auto codigo = vb::ParseNumber(vb::Trim(TextCodMed.Text()));
    if (!codigo) vb::Raise(vb::err::TypeMismatch);
    if (std::abs(*codigo) > std::numeric_limits<std::int32_t>::max()) vb::Raise(vb::err::Overflow);
    return static_cast<std::int32_t>(*codigo);
}

// Only the drug's first laboratory link counts. With no link, or no matching laboratory, the box
// is emptied.
void Bulas::ProcuraLaboratorio() {
    const std::int32_t codigo = CodigoDoMedicamento();
    std::string laboratorio;
    ui::DataRecordset& ligacoes = Data7.Recordset();
    ligacoes.FindFirst("CodMed = ?", {codigo});
    if (!ligacoes.NoMatch()) {
        ui::DataRecordset& laboratorios = Data6.Recordset();
        laboratorios.FindFirst("CodLab = ?", {ligacoes.Value("CodLab")});
        if (!laboratorios.NoMatch()) laboratorio = ui::FieldText(laboratorios.Value("NOME"));
    }
    ComboLab[0].SetText(laboratorio);
}

void Bulas::Data1_Reposition() {
    // A drug whose line starts with "V" shows its name on light green; every other drug shows it
    // on light cyan.
    const bool linhaV = vb::Left(txtLinha.Text(), 1) == "V";
    txtNome.SetBackColor(linhaV ? kVerdeClaro : kCianoClaro);
    try {
        ProcuraLaboratorio();
    } catch (const vb::RuntimeError&) {
        // No current drug or an empty code: the laboratory box empties and the caption tells the row.
        ComboLab[0].SetText("");
        // The position stays 0 while a new row is being added. Otherwise it is the 1-based row
        // number: AbsolutePosition 4 shows "Nº 5".
        long posicao = 0;
        vb::ResumeNext([&] {
            if (Data1.Recordset().GetEditMode() != db::EditMode::Add)
                posicao = Data1.Recordset().AbsolutePosition() + 1;
        });
        // The record caption changes only on this failure path.
        Data1.SetCaption("Registro Nº: " + std::to_string(posicao));
    }
}

void Bulas::Data1_Error(int dataErr, int& response) { common::DataControlError(dataErr, response); }

void Bulas::ComandoLab_Click() {
    // Each field is read on its own, so an unreadable field gives an empty piece instead of
    // stopping the message. The fields come from whatever row Data6 was last moved to, such as the
    // one ProcuraLaboratorio found.
    const auto campo = [this](const char* nome) {
        std::string valor;
        vb::ResumeNext([&] { valor = ui::FieldText(Data6.Recordset().Value(nome)); });
        return valor;
    };
    ui::MsgBox(campo("NOME") + "\r\n" + campo("ENDERECO") + "\r\nTelefone: " + campo("TELEFONE") + "\r\n" +
                   campo("CIDADE") + " - " + campo("ESTADO") + "\r\n" + campo("CEP"),
               ui::vbOKOnly, "Laboratório");
}

void Bulas::Toolbar1_ButtonClick(ui::ToolbarButton& button) {
    // Each toolbar key maps to a menu, so a button runs exactly what its menu item runs.
    const std::array<std::pair<const char*, ui::Menu*>, 7> comandos = {{
        {"localizar", &MenuLocalizar},
        {"dose", &MenuDose},
        {"adicionar", &MenuAdicionar},
        {"excluir", &MenuExcluir},
        {"restaurar", &MenuRestaurar},
        {"salvar", &MenuSalvar},
        {"fechar", &MenuFechar},
    }};
    ui::ReportErrors("Toolbar1_ButtonClick", [&] {
        // The keys are distinct, so at most one menu runs; its errors are reported.
        for (const auto& [chave, comando] : comandos)
            if (button.Key() == chave) ui::RaiseEvent(comando->Click);
    });
}

// A changed drug that the database refuses to store stays on screen, and the user is told.
void Bulas::MenuAdicionar_Click() {
    ui::ReportErrors("MenuAdicionar_Click", [this] { Data1.Recordset().AddNew(); });
}

// Only the drug goes: its links stay.
void Bulas::MenuExcluir_Click() {
    // Deletes the drug named in the name box; failures are passed over here.
    vb::ResumeNext([this] { common::ExcluirRegistro(Data1, txtNome.Text(), Data1.RecordSource()); });
}

void Bulas::MenuRestaurar_Click() {
    // Re-reads the drug table; failures are passed over.
    vb::ResumeNext([this] { Data1.Refresh(); });
}

void Bulas::MenuFechar_Click() { Unload(); }

// Names added in these look-up windows reach this window's lists only on its next opening, since
// Form_Paint fills the lists once per opening.
void Bulas::MenuLaboratorios_Click() { ui::App().Window<frmMedLab>().Show(); }

void Bulas::MenuSubst_Click() { ui::App().Window<frmMedSubst>().Show(); }

void Bulas::MenuTerap_Click() { ui::App().Window<frmMedTerap>().Show(); }

}  // namespace druginfo
