// The vaccination tab (two vaccine slots, home visit, vaccination record) and the clinical
// notes tab (notes, return visit), with the agenda entries they make.

#include <array>

#include "clientrecord/record/layout.h"
#include "clientrecord/record/record_rules.h"
#include "clientrecord/record/record_window.h"
#include "clientrecord/services/service_rules.h"
#include "common/dates.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "registers/appointments.h"

namespace clientrecord {

namespace {

// Lays out and wires the clinical notes tab (Frame1[3]) and the vaccination tab (Frame1[4]), whose
// controls are bound to Data2 fields. MontaVacinasAnamnese builds both tabs and creates the two
// vaccine slots from one Slot table, so the slots share positions 480 twips apart.
// LigaEventosVacinas attaches the key, focus and click handlers. Date boxes are filled from preset
// periods through DataDaqui and checked when they lose focus, and clicking the notes box or a
// last-vaccine box stamps ULTALT through GravaUltimaVisita.
constexpr ui::Color kAzul = 0xFF0000;
// Written into a next-vaccine box when its text is not a date.
constexpr const char* kDataVazia = "11/11/1111";

// Capitals, and only Backspace once the box holds `limite` characters.
template <typename Caixa>
void FiltroMaiusculo(const Caixa& caixa, int limite, int& keyAscii) {
    // Example with limite 15: once the box holds 15 characters, any key except Backspace is
    // zeroed; for shorter text the key passes through Maiuscula.
    if (vb::Len(caixa.Text()) >= limite && keyAscii != ui::vbKeyBack) {
        keyAscii = 0;
        return;
    }
    Maiuscula(keyAscii);
}

// Used for the slot captions, which are unbolded and drawn in kAzul.
void Destaque(ui::Label& rotulo) {
    Negrito(rotulo, false);
    rotulo.SetForeColor(kAzul);
}

// A strip 15 twips high across the frame, filled with kAzul, which serves as a separator line.
void Regua(ui::Label& regua, ui::Frame& moldura, int top) {
    Poe(regua, moldura, 120, top, 8760, 15);
    regua.SetBackColor(kAzul);
}

}  // namespace

void frmTelaClieData1::MontaVacinasAnamnese() {
    ui::Frame& anamnese = Frame1[3];
    Poe(txtClinica, anamnese, 120, 600, 8655, 1695);
    txtClinica.SetMultiLine(true);
    txtClinica.SetScrollBars(ui::ScrollBars::Vertical);
    ui::Font notas = txtClinica.Font();
    notas.size = 9.75;
    txtClinica.SetFont(notas);
    Rotulo(LabelRetorno, anamnese, "Retorno:", 120, 2440, 840);
    Negrito(LabelRetorno, false);
    Poe(ComboRetorno, anamnese, 960, 2400, 1935, 315);
    // ComboRetorno_Click maps the chosen index into kPrazosRetorno, so these entries are matched
    // by position.
    for (const char* prazo : {"1 semana", "10 dias", "2 semanas", "1 mes"}) ComboRetorno.AddItem(prazo);
    Rotulo(LabelPara, anamnese, "para: ", 3120, 2440, 700);
    Negrito(LabelPara, false);
    Poe(Combo2, anamnese, 3840, 2400, 2655, 315);
    // The combo is sorted, so the reasons appear in alphabetical order whatever order they are
    // added in.
    Combo2.SetSorted(true);
    for (const char* motivo : {"ACOMPANHAMENTO", "ANTICONCEP.", "APLIC. MEDIC.", "CIRURGIA", "CONSULTA", "CURATIVO",
                               "RETIRAR PONTOS", "RETIRAR TALA", "VERMIFUGAÇÃO"})
        Combo2.AddItem(motivo);
    ComandoAgComp.SetCaption("Agenda Compromissos");
    Poe(ComandoAgComp, anamnese, 6720, 2400, 1935, 315);
    Rotulo(LabelImagens, anamnese, "Imagens:", 120, 2740, 800);
    Poe(ComboImagens, anamnese, 960, 2700, 4000, 315);
    ComboImagens.SetText("Imagens (cirurgias/exames)");

    ui::Frame& vacinas = Frame1[4];
    ChkDomicilio.SetCaption("Domicílio");
    Poe(ChkDomicilio, vacinas, 6600, 240, 1095, 255);
    // Holds references to one slot's controls plus its row top and separator top, so both slots
    // share a single layout loop.
    struct Slot {
        ui::Label& rotulo;
        const char* legenda;
        ui::Label& ult;
        ui::ComboBox& ultima;
        ui::Label& emUlt;
        ui::TextBox& dataUltima;
        ui::Label& prox;
        ui::ComboBox& proxima;
        ui::Label& emProx;
        ui::ComboBox& dataProxima;
        ui::CommandButton& agendar;
        ui::Label& regua;
        int top;
        int topRegua;
    };
    for (const Slot& slot :
         {Slot{LabelVac1, "Vac. 1: >", LabelUlt1, ComboUltVac, LabelEmUlt1, txtDataUltVac, LabelProx1, ComboProxVac,
               LabelEmProx1, ComboDataProxVac, CmdAgVac1, LinhaVac1, 540, 900},
          Slot{LabelVac2, "Vac. 2: >", LabelUlt2, ComboUltVac2, LabelEmUlt2, txtDataUltVac2, LabelProx2, ComboProxVac2,
               LabelEmProx2, ComboDataProxVac2, CmdAgVac2, LinhaVac2, 1020, 1365}}) {
        // Captions sit 40 twips below the row top so they line up with the 315-high combos.
        Rotulo(slot.rotulo, vacinas, slot.legenda, 120, slot.top + 40, 840);
        Destaque(slot.rotulo);
        // Two pixels left of its place: the stand-in face's "Últ.:" is wider than the 240
        // twips the old face needed before the box.
        Rotulo(slot.ult, vacinas, "Últ.:", 930, slot.top + 40, 270);
        Poe(slot.ultima, vacinas, 1200, slot.top, 1300, 315);
        Rotulo(slot.emUlt, vacinas, "em:", 2640, slot.top + 40, 360);
        Poe(slot.dataUltima, vacinas, 3000, slot.top, 1185, 285);
        // The slot-2 box takes the field's ten characters as the slot-1 box does.
        slot.dataUltima.SetMaxLength(10);
        Rotulo(slot.prox, vacinas, "Próx.:", 4320, slot.top + 40, 480);
        Poe(slot.proxima, vacinas, 4800, slot.top, 1300, 315);
        Rotulo(slot.emProx, vacinas, "em:", 6240, slot.top + 40, 360);
        Poe(slot.dataProxima, vacinas, 6600, slot.top, 1300, 315);
        // Item order matters, because ComboDataProxVac_Click indexes kPrazosVacina by the chosen
        // position.
        for (const char* prazo : {"2 semanas", "3 semanas", "4 semanas", "6 meses", "1 ano"})
            slot.dataProxima.AddItem(prazo);
        slot.agendar.SetCaption("Agendar");
        Poe(slot.agendar, vacinas, 8040, slot.top, 855, 315);
        Regua(slot.regua, vacinas, slot.topRegua);
    }
    // Only slot 1's vaccine-name combos are sorted; slot 2 keeps its entries in the order they
    // were added.
    ComboUltVac.SetSorted(true);
    ComboProxVac.SetSorted(true);
    Poe(txtVacinas, vacinas, 120, 1500, 8775, 1215);
    txtVacinas.SetMultiLine(true);
    txtVacinas.SetScrollBars(ui::ScrollBars::Vertical);
    txtVacinas.SetFont(ui::Font{.name = "Courier New", .size = 9.75});

    // These bindings tie each control to its Data2 field, so edits follow Data2's current animal.
    Liga(txtClinica, Data2, "CLINICA");
    Liga(ComboRetorno, Data2, "RETORNODATA");
    Liga(Combo2, Data2, "RETORNOPARA");
    Liga(ComboUltVac, Data2, "ULTIMAVACI");
    Liga(txtDataUltVac, Data2, "DATAULTVAC");
    Liga(ComboProxVac, Data2, "PROXVACINA");
    Liga(ComboDataProxVac, Data2, "DATAPROXVA");
    Liga(ComboUltVac2, Data2, "ULTIMAVACI2");
    Liga(txtDataUltVac2, Data2, "DATAULTVAC2");
    Liga(ComboProxVac2, Data2, "PROXVACINA2");
    Liga(ComboDataProxVac2, Data2, "DATAPROXVA2");
    Liga(ChkDomicilio, Data2, "VACDOM");
    Liga(txtVacinas, Data2, "RELVACINAS");
}

void frmTelaClieData1::LigaEventosVacinas() {
    // Vaccine names are trimmed on entry, limited to 15 capitals while typing, and cut to 15
    // capitals on leaving.
    for (ui::ComboBox* nome : {&ComboUltVac, &ComboProxVac, &ComboUltVac2, &ComboProxVac2}) {
        nome->GotFocus = [nome] { nome->SetText(vb::Trim(nome->Text())); };
        nome->KeyPress = [nome](int& keyAscii) { FiltroMaiusculo(*nome, 15, keyAscii); };
        nome->LostFocus = [nome] { nome->SetText(vb::Left(vb::UCase(vb::Trim(nome->Text())), 15)); };
    }

    for (ui::TextBox* data : {&txtDataUltVac, &txtDataUltVac2}) {
        data->GotFocus = [data] { data->SetText(vb::Trim(data->Text())); };
        data->KeyDown = [data](int& keyCode, int /*shift*/) {
            const std::string movida = common::MudaDataComSeta(keyCode, data->Text());
            if (movida != data->Text()) data->SetText(movida);
        };
        // Enter stamps today's date as a double-click does and is then swallowed; other keys go
        // through KeepNumberKeys with "/" allowed.
        data->KeyPress = [this, data](int& keyAscii) {
            if (keyAscii == ui::vbKeyReturn) {
                DataUltimaVacina_DblClick(*data);
                keyAscii = 0;
            } else {
                ui::KeepNumberKeys(keyAscii, "/");
            }
        };
        data->Click = [this] { GravaUltimaVisita(); };
        data->DblClick = [this, data] { DataUltimaVacina_DblClick(*data); };
        // An empty box is accepted; text that is not a date shows a warning and is cleared.
        data->LostFocus = [data] {
            if (data->Text().empty() || vb::IsDate(data->Text())) return;
            ui::MsgBox("A data da última vacina não é valida");
            data->SetText("");
        };
    }

    for (ui::ComboBox* data : {&ComboDataProxVac, &ComboDataProxVac2}) {
        data->Click = [this, data] { ComboDataProxVac_Click(*data); };
        data->GotFocus = [data] { data->SetText(vb::Trim(data->Text())); };
        data->KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, "/"); };
        data->LostFocus = [this, data] { ComboDataProxVac_LostFocus(*data); };
    }
    // Each Agendar button books its slot's next vaccine on that slot's next date.
    CmdAgVac1.Click = [this] { Agenda(ComboProxVac.Text(), ComboDataProxVac.Text()); };
    CmdAgVac2.Click = [this] { Agenda(ComboProxVac2.Text(), ComboDataProxVac2.Text()); };
    txtVacinas.DblClick = [this] { txtVacinas_DblClick(); };

    txtClinica.Click = [this] { GravaUltimaVisita(); };
    txtClinica.DblClick = [this] { txtClinica_DblClick(); };
    ComboRetorno.Click = [this] { ComboRetorno_Click(); };
    ComboRetorno.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, "/"); };
    ComboRetorno.LostFocus = [this] { ComboRetorno_LostFocus(); };
    // Combo2 accepts 25 characters while typing but is cut to 15 when it loses focus.
    Combo2.KeyPress = [this](int& keyAscii) { FiltroMaiusculo(Combo2, 25, keyAscii); };
    Combo2.LostFocus = [this] { Combo2.SetText(vb::Left(vb::UCase(vb::Trim(Combo2.Text())), 15)); };
    ComandoAgComp.Click = [this] { Agenda(Combo2.Text(), ComboRetorno.Text()); };
}

// Calls the free function of the same name. On an error the handler restores texto, so the caller
// gets the original notes back.
std::string frmTelaClieData1::PoemData(std::string& texto) {
    const std::string anterior = texto;
    std::string resultado;
    const bool posta = ui::ReportErrors(
        "PoemData", [&] { resultado = clientrecord::PoemData(texto); }, [&] { texto = anterior; });
    return posta ? resultado : texto;
}

// Only ULTALT is written: the edits pending in the boxes stay pending until the save
// (Data2_Validate leaves them out of this write).
void frmTelaClieData1::GravaUltimaVisita() {
    // The flag is raised only for the duration of the write; the error path also lowers it after
    // cancelling the edit.
    gravandoVisita_ = true;
    ui::ReportErrors(
        "GravaUltimaVisita",
        [this] {
            // Edit, SetValue and Update must run in this order. A failure cancels the pending
            // edit, and errors from the cancel itself are ignored.
            Data2.Recordset().Edit();
            Data2.Recordset().SetValue("ULTALT", vb::ShortDate(vb::Today()));
            Data2.Recordset().Update();
        },
        [this] {
            vb::ResumeNext([this] { Data2.Recordset().CancelUpdate(); });
            gravandoVisita_ = false;
        });
    gravandoVisita_ = false;
}

void frmTelaClieData1::DataUltimaVacina_DblClick(ui::TextBox& caixa) {
    // The two slots run the same steps in opposite order: slot 1 stamps ULTALT before writing
    // today's date, while slot 2 writes the date first.
    if (&caixa == &txtDataUltVac) {
        GravaUltimaVisita();
        caixa.SetText(vb::ShortDate(vb::Today()));
    } else {
        caixa.SetText(vb::ShortDate(vb::Today()));
        GravaUltimaVisita();
    }
}

void frmTelaClieData1::ComboDataProxVac_Click(ui::ComboBox& caixa) {
    const int escolha = caixa.ListIndex();
    // An index outside kPrazosVacina, such as -1 when no list item is chosen, does nothing.
    if (escolha < 0 || escolha >= static_cast<int>(kPrazosVacina.size())) return;
    const std::string data = DataDaqui(kPrazosVacina[static_cast<std::size_t>(escolha)]);
    // The chosen item's text is replaced by the computed date, so the list then shows that date in
    // place of the period.
    caixa.SetList(escolha, data);
    caixa.SetText(data);
}

void frmTelaClieData1::ComboDataProxVac_LostFocus(ui::ComboBox& caixa) {
    // Text that is not a date shows a warning and gets kDataVazia. A valid date goes through
    // VerificaFeriado, which may change it, and is then rewritten in short form.
    if (!vb::IsDate(caixa.Text())) {
        ui::MsgBox("A data da próxima vacina não é valida");
        caixa.SetText(kDataVazia);
        return;
    }
    std::string data = caixa.Text();
    common::VerificaFeriado(data);
    caixa.SetText(vb::ShortDate(vb::CDate(data)));
}

void frmTelaClieData1::ComboRetorno_Click() {
    const int escolha = ComboRetorno.ListIndex();
    if (escolha < 0 || escolha >= static_cast<int>(kPrazosRetorno.size())) return;
    const std::string data = DataDaqui(kPrazosRetorno[static_cast<std::size_t>(escolha)]);
    ComboRetorno.SetList(escolha, data);
    ComboRetorno.SetText(data);
}

void frmTelaClieData1::ComboRetorno_LostFocus() {
    // The text is trimmed and cut to 10 characters first, so only empty text or a valid date
    // survives.
    ComboRetorno.SetText(vb::Left(vb::Trim(ComboRetorno.Text()), 10));
    if (ComboRetorno.Text().empty() || vb::IsDate(ComboRetorno.Text())) return;
    ui::MsgBox("A data para retorno não é valida");
    ComboRetorno.SetText("");
}

void frmTelaClieData1::Agenda(const std::string& compromisso, const std::string& dia) {
    // The agenda line is built from the owner, phone, item and animal; dia is passed on as typed.
    registers::Agendar(LinhaAgenda(TxtNome.Text(), txtFone.Text(), compromisso, TxtAnimal.Text()), dia);
}

void frmTelaClieData1::txtVacinas_DblClick() {
    // Each slot gathers the last date, last vaccine, next date and next vaccine, in that order.
    const SlotVacina slot1{txtDataUltVac.Text(), ComboUltVac.Text(), ComboDataProxVac.Text(), ComboProxVac.Text()};
    const SlotVacina slot2{txtDataUltVac2.Text(), ComboUltVac2.Text(), ComboDataProxVac2.Text(), ComboProxVac2.Text()};
    const std::string registro = AcrescentaVacinas(txtVacinas.Text(), slot1, slot2);
    // The box is rewritten only when AcrescentaVacinas changed the text, and then the caret moves
    // to the end.
    if (registro != txtVacinas.Text()) txtVacinas.SetText(registro);
    txtVacinas.SetSelStart(vb::Len(txtVacinas.Text()));
}

void frmTelaClieData1::txtClinica_DblClick() {
    std::string notas = txtClinica.Text();
    // A space is added after the stamped text and the caret moves to the end, ready for typing.
    txtClinica.SetText(PoemData(notas) + " ");
    txtClinica.SetSelStart(vb::Len(txtClinica.Text()));
}

}  // namespace clientrecord
