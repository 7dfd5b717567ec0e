/*
 * The AGENDA window has two pages in one tab strip. The day page binds the day combo and the text
 * box to DATA and COMPROMISSOS, and the grid page lists every row read-only. Saves from Update,
 * Close and unloading all go through SalvaComMescla. When the base save is refused for a duplicate
 * day, it cancels the new row, finds the row of that day with VaiParaDia and appends the typed
 * text there. PreencheDataVazia writes the empty-date mark into the day box before saves and on
 * validation, reposition and leaving the box.
 */
#include "registers/agenda_window.h"

#include "common/database_services.h"
#include "common/dates.h"
#include "platform/db/engine_errors.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

namespace registers {

namespace {

// The same day that Agendar refuses as no date.
constexpr const char* kDataVazia = "11/11/1111";

}  // namespace

frmAgenda::frmAgenda()
    : CadastroPadrao({.nome = "frmAgenda",
                      .titulo = "Agenda",
                      .tabela = "Agenda",
                      .outrosRotulos = {"Data:", "Compromissos:"},
                      .legendaRestaurar = "A&tualizar",
                      .legendaRegistro = "Registro: "}) {
    DefineAreaInterna(5940, 5670);
    TabStrip1.Move(0, 0, 5895, 5175);
    TabStrip1.AddTab("Cadastro");
    TabStrip1.AddTab("Tabela");
    // Both pages share one rectangle; hiding page 1 makes the first tab, "Cadastro", the one
    // showing.
    for (ui::Frame& pagina : Frame1) pagina.Move(120, 480, 5655, 4575);
    Frame1[1].SetVisible(false);

    // These controls sit on page 0, so they appear and vanish with it when TabStrip1_Click swaps
    // the pages.
    for (ui::VisualControl* controle : std::initializer_list<ui::VisualControl*>{
             &lblLabels[0], &Combo1, &Label2, &FrameLocalizar, &lblLabels[1], &Compromisso, &cmdAdd, &cmdDelete,
             &cmdRefresh, &cmdUpdate, &cmdClose}) {
        controle->SetContainer(&Frame1[0]);
    }
    lblLabels[0].Move(120, 240, 615, 195);
    Combo1.Move(120, 480, 1455, 315);
    Combo1.SetDataSource(&Data1);
    Combo1.SetDataField("DATA");
    Label2.Move(1800, 480, 975, 285);
    Label2.SetAutoSize(true);
    Label2.SetFont({.size = 9.75, .bold = true, .italic = true});
    Label2.SetCaption("Semana");
    FrameLocalizar.Move(3840, 360, 1455, 615);
    FrameLocalizar.SetCaption("Localizar");
    TxtLocalizar.SetContainer(&FrameLocalizar);
    TxtLocalizar.Move(120, 240, 1215, 285);
    lblLabels[1].Move(120, 855, 1215, 255);
    Compromisso.Move(120, 1080, 5295, 2895);
    Compromisso.SetMultiLine(true);
    Compromisso.SetScrollBars(ui::ScrollBars::Vertical);
    Compromisso.SetDataSource(&Data1);
    Compromisso.SetDataField("COMPROMISSOS");
    int esquerda = 120;
    // Buttons step 1080 apart (975 wide plus 105), giving left edges 120, 1200, 2280 and 3360;
    // cmdClose at 4440 continues the same spacing.
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate}) {
        botao->Move(esquerda, 4065, 975, 300);
        esquerda += 1080;
    }
    cmdClose.Move(4440, 4080, 975, 300);

    DBGrid1.SetContainer(&Frame1[1]);
    DBGrid1.Move(120, 240, 5415, 4215);
    DBGrid1.AddColumn("Data", "DATA");
    DBGrid1.AddColumn("Compromissos", "COMPROMISSOS");
    // The day page edits and merges days; the grid only shows them.
    DBGrid1.SetAllowUpdate(false);
    DBGrid1.SetDataSource(&Data1);
    Data1.Move(0, 5325, 5940, 345);

    Combo1.Click = [this] { Combo1_Click(); };
    Combo1.LostFocus = [this] { Combo1_LostFocus(); };
    TxtLocalizar.Change = [this] { TxtLocalizar_Change(); };
    // Each key pressed in the find box reruns the find, as a text change does; the key code and
    // shift state are ignored.
    TxtLocalizar.KeyDown = [this](int&, int) { TxtLocalizar_Change(); };
    TxtLocalizar.DblClick = [this] { TxtLocalizar_DblClick(); };
    TabStrip1.Click = [this] { TabStrip1_Click(); };
}

void frmAgenda::Form_Load() {
    CadastroPadrao::Form_Load();
    ui::App().SetHelpFile("QUORVAL.HLP");
    // Offers today and the next 31 days, 32 entries, as short dates.
    for (int dias = 0; dias <= 31; ++dias) Combo1.AddItem(vb::ShortDate(vb::DateAdd("d", dias, vb::Today())));
}

void frmAgenda::Form_Paint() {
    if (TxtLocalizar.Text().empty()) TxtLocalizar.SetText(vb::ShortDate(vb::Today()));
    MostraDiaDaSemana();
}

void frmAgenda::Form_Unload(bool& cancel) {
    // Closing stops when the row could not be saved or merged.
    if (!SalvaComMescla()) cancel = true;
}

void frmAgenda::cmdDelete_Click() {
    try {
        // The combo's day text names the row for ExcluirRegistro.
        common::ExcluirRegistro(Data1, Combo1.Text(), Data1.RecordSource());
    } catch (const vb::RuntimeError&) {
        // ExcluirRegistro tells its own outcomes.
    }
}

void frmAgenda::cmdRefresh_Click() {
    Executa("cmdRefresh_Click", [this] {
        // An empty day box gets today before the data control reloads.
        if (Combo1.Text().empty()) Combo1.SetText(vb::ShortDate(vb::Today()));
        Data1.Refresh();
    });
}

void frmAgenda::cmdUpdate_Click() { SalvaComMescla(); }

void frmAgenda::cmdClose_Click() {
    PreencheDataVazia();
    // Unloads only once the row is saved or merged.
    if (SalvaComMescla()) Unload();
}

bool frmAgenda::SalvaComMescla() {
    PreencheDataVazia();
    try {
        Salva();
        return true;
    } catch (const vb::RuntimeError& erro) {
        // The day is the table's only unique key: a duplicate is a day another row holds.
        if (erro.Number() != db::err::DuplicateKey) {
            // Any refusal other than a duplicate day is reported, and the row stays unsaved on
            // screen.
            ui::ErrorBox(erro, "cmdUpdate_Click", {.text = "", .style = ui::vbOKOnly});
            return false;
        }
    }
    try {
        ui::MsgBox("Já existe registro de compromissos para esta data", ui::vbOKOnly);
        // Text and day are read before CancelUpdate and UpdateControls, which put the stored
        // values back into the bound boxes and would lose what was typed.
        const std::string texto = Compromisso.Text();
        const vb::Date dia = vb::CDate(Combo1.Text());
        // The refused row goes; its text lives on in the row of its day.
        if (Data1.Recordset().GetEditMode() != db::EditMode::None) Data1.Recordset().CancelUpdate();
        Data1.UpdateControls();
        // When no row lies at or after the day, nothing is merged and the method still returns
        // true.
        if (!VaiParaDia(dia)) return true;
        ui::MsgBox("Adicionado texto para o registro já existente", ui::vbOKOnly);
        // The existing row's text is kept, followed by a blank line and the refused text.
        Compromisso.SetText(Compromisso.Text() + "\r\n\r\n" + texto);
        // Writes the bound boxes, now holding the merged text, into the current row.
        Data1.UpdateRecord();
    } catch (const vb::RuntimeError& erro) {
        ui::ErrorBox(erro, "cmdUpdate_Click", {.text = "", .style = ui::vbOKOnly});
        return false;
    }
    return true;
}

void frmAgenda::Data1_Reposition() {
    // Undoes the hourglass that LocalizaData sets when a find moves the row.
    ui::Screen().SetMousePointer(ui::vbDefault);
    try {
        PreencheDataVazia();
        MostraDiaDaSemana();
        // AbsolutePosition counts from zero, so the first row shows "Registro: 1".
        Data1.SetCaption("Registro: " + std::to_string(Data1.Recordset().AbsolutePosition() + 1));
    } catch (const vb::RuntimeError&) {
        // The day box, its weekday and the caption only show the row.
    }
}

// Puts the mark in the day box before the data control writes the row; action and save are left as
// passed.
void frmAgenda::Data1_Validate(int& /*action*/, bool& /*save*/) { PreencheDataVazia(); }

void frmAgenda::Combo1_Click() { MostraDiaDaSemana(); }

void frmAgenda::Combo1_LostFocus() { PreencheDataVazia(); }

void frmAgenda::TxtLocalizar_Change() {
    ui::ReportErrors(
        "TxtLocalizar_Change", [&] { LocalizaData(); }, [] { ui::Screen().SetMousePointer(ui::vbDefault); });
}

void frmAgenda::TxtLocalizar_DblClick() {
    if (TxtLocalizar.Text().empty()) {
        TxtLocalizar.SetText(vb::ShortDate(vb::Today()));
    } else {
        TxtLocalizar_Change();
    }
}

void frmAgenda::TabStrip1_Click() {
    // Tab indexes start at 1, so the first tab, "Cadastro", shows page 0 and the second shows the
    // grid.
    const bool cadastro = TabStrip1.SelectedItem().Index() == 1;
    Frame1[0].SetVisible(cadastro);
    Frame1[1].SetVisible(!cadastro);
}

void frmAgenda::PreencheDataVazia() {
    try {
        if (Combo1.Text().empty() || !vb::IsDate(Combo1.Text())) Combo1.SetText(kDataVazia);
    } catch (const vb::RuntimeError&) {
        // Only a mark; the row's write tells what is wrong with it.
    }
}

void frmAgenda::MostraDiaDaSemana() {
    if (vb::IsDate(Combo1.Text())) {
        std::string dia = Combo1.Text();
        Label2.SetCaption(common::DiaDaSemana(dia));
    } else {
        // A day box without a date is cleared, and the weekday label keeps its last caption.
        Combo1.SetText("");
    }
}

void frmAgenda::LocalizaData() {
    const std::string texto = TxtLocalizar.Text();
    // Waits for a full date: "1/1/24" has 6 characters and is not searched, "01/01/24" has 8 and
    // is.
    if (vb::Len(texto) < 8) return;
    if (!vb::IsDate(texto)) {
        ui::MsgBox("A data não é valida", ui::vbOKOnly);
        TxtLocalizar.SetText(vb::ShortDate(vb::Today()));
        return;
    }
    ui::Screen().SetMousePointer(ui::vbHourglass);
    // When no row lies at or after the day, the data control reloads instead.
    if (!VaiParaDia(vb::CDate(texto))) Data1.Refresh();
    ui::Screen().SetMousePointer(ui::vbDefault);
}

bool frmAgenda::VaiParaDia(const vb::Date& dia) {
    // Drops the time of day, so 5/3 14:30 searches from 5/3 00:00 and a row stored earlier that
    // day still matches.
    const vb::Date meiaNoite = vb::DateSerial(vb::Year(dia), vb::Month(dia), vb::Day(dia));
    // The rows come by ascending day: the first at or after midnight is the day or the next.
    Data1.Recordset().FindFirst("DATA >= ?", {meiaNoite});
    return !Data1.Recordset().NoMatch();
}

}  // namespace registers
