// The search bar: the search fields, the search itself, opening and closing the bar.

#include "clientrecord/record/record_rules.h"
#include "clientrecord/record/record_window.h"
#include "common/dates.h"
#include "platform/db/tabledef.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

namespace clientrecord {

namespace {

// Runs the record search. ComboPesquisa picks a field, TxtLocalizar holds the value, and Enter
// calls LocalizaRegistro. LocalizaRegistro resolves the field through EscolheCampo, builds a
// criterion with MontaCriterio and finds on either the animals' records or Data1. A match on an
// animal then moves Data1 to its owner and Data2 to that animal. MenuLocalizar_Click shows or
// hides the search frame, growing or shrinking the form and shifting the controls below it by
// kAlturaBarra twips.
constexpr int kAlturaBarra = 720;

// A find in the direction asked for; true on a match.
template <typename Registros>
bool Procura(Registros& registros, const std::string& direcao, const CriterioPesquisa& criterio) {
    const db::Params valores(criterio.valores.begin(), criterio.valores.end());
    try {
        if (direcao == "PRIMEIRO")
            registros.FindFirst(criterio.criterio, valores);
        else if (direcao == "PROXIMO")
            registros.FindNext(criterio.criterio, valores);
        else if (direcao == "ULTIMO")
            registros.FindLast(criterio.criterio, valores);
        else if (direcao == "ANTERIOR")
            registros.FindPrevious(criterio.criterio, valores);
        else
            return false;
        return !registros.NoMatch();
    } catch (const vb::RuntimeError&) {
        // A criterion the engine refuses matches nothing; the rows stay where they were.
        return false;
    }
}

// Compares names without regard to case, so a lower-case name finds an upper-case field; a
// recordset with no fields gives false.
bool TemCampo(const db::Recordset& registros, const std::string& nome) {
    for (int indice = 0; indice < registros.FieldCount(); ++indice)
        if (vb::UCase(registros.Field(indice).name) == vb::UCase(nome)) return true;
    return false;
}

}  // namespace

void frmTelaClieData1::CarregarCamposPesquisa() {
    // Fills the field combo with the captions in the order CamposPesquisa returns them.
    for (const CampoPesquisa& campo : CamposPesquisa()) ComboPesquisa.AddItem(campo.legenda);
}

void frmTelaClieData1::LocalizaRegistro(std::string& direcao) {
    // When the owner name box is empty, Data2 is refreshed first and any error is ignored.
    if (TxtNome.Text().empty()) vb::ResumeNext([this] { Data2.Refresh(); });
    CampoPesquisa campo;
    // Loops only to retry the second vaccine field after a miss on the first; every other path
    // breaks or returns.
    for (;;) {
        const std::optional<CampoPesquisa> escolhido = EscolheCampo(ComboPesquisa.Text());
        std::optional<CriterioPesquisa> criterio;
        if (escolhido) {
            campo = *escolhido;
            ComboPesquisa.SetText(campo.legenda);
            criterio = MontaCriterio(campo, TxtLocalizar.Text());
        } else {
            // A text that begins no caption is taken as a field of the animals, when it is one.
            campo = {ComboPesquisa.Text(), ComboPesquisa.Text(), 'T', 2};
            // When no such field exists the criterion stays empty, so the search reports no match.
            if (TemCampo(RegistrosAnimais, campo.campo)) criterio = MontaCriterio(campo, TxtLocalizar.Text());
        }
        bool achou = false;
        if (criterio) {
            if (campo.tabela == 2)
                achou = Procura(RegistrosAnimais, direcao, *criterio);
            else
                achou = Procura(Data1.Recordset(), direcao, *criterio);
        }
        if (achou) break;
        // Example: a miss on "Vencimento vacina 1" answered with Yes sets the combo to slot 2 and
        // restarts from the first record. Because direcao is a reference, the caller also sees
        // PRIMEIRO.
        if (escolhido && campo.legenda == "Vencimento vacina 1" &&
            ui::MsgBox("Registro não encontrado. Deseja pesquisar em Vacinas 2?", ui::vbYesNo, "Pesquisa") ==
                ui::vbYes) {
            ComboPesquisa.SetText("Vencimento vacina 2");
            direcao = "PRIMEIRO";
            continue;
        }
        ui::MsgBox("Registro não encontrado.", ui::vbOKOnly, "Pesquisa");
        return;
    }
    if (campo.tabela == 1) return;  // Data1 already stands on the owner found

    // For a match on an animal, its CONTADOR and its owner's CODPROP are read, Data1 finds that
    // owner, and Data2 is walked from its first row to the same animal. Each step ignores its own
    // errors, so a failure leaves only that step undone.
    vb::Variant animal;
    vb::Variant dono;
    vb::ResumeNext([&] {
        animal = RegistrosAnimais.Value("CONTADOR");
        dono = RegistrosAnimais.Value("CODPROP");
    });
    vb::ResumeNext([&] { Data1.Recordset().FindFirst("CONTADOR = ?", {dono}); });
    vb::ResumeNext([&] {
        ui::DataRecordset& animais = Data2.Recordset();
        animais.MoveFirst();
        while (!animais.Eof() && vb::CLng(animais.Value("CONTADOR")) != vb::CLng(animal)) animais.MoveNext();
    });
}

void frmTelaClieData1::MenuLocalizar_Click() {
    // The frame's visibility decides the direction. Opening adds 720 twips to the form height and
    // to each control's top, and closing takes them off again.
    const bool abrindo = !FrameLocalizar.Visible();
    const int passo = abrindo ? kAlturaBarra : -kAlturaBarra;
    vb::ResumeNext([&] { SetHeight(Height() + passo); });
    std::vector<ui::VisualControl*> abaixo = {&TabStrip1, &Combo1, &Toolbar1, &Data1, &Data2, &PictureBola};
    // Every Frame1 tab frame moves along with the controls listed above.
    for (ui::Frame& moldura : Frame1) abaixo.push_back(&moldura);
    for (ui::VisualControl* controle : abaixo) vb::ResumeNext([&] { controle->SetTop(controle->Top() + passo); });
    if (abrindo) {
        FrameLocalizar.SetVisible(true);
        vb::ResumeNext([this] { TxtLocalizar.SetFocus(); });
        MenuLocalizar.SetCaption("&Localizar -> Fechar");
    } else {
        FrameLocalizar.SetVisible(false);
        MenuLocalizar.SetCaption("&Localizar Registro");
    }
    // Recentres the form after the height change.
    Centraliza();
    vb::ResumeNext([this] {
        ComboPesquisa.SetSelStart(0);
        ComboPesquisa.SetSelLength(0);
    });
}

void frmTelaClieData1::ComandoFecharPesquisa_Click() {
    // Toggles through MenuLocalizar_Click, then forces the frame hidden.
    MenuLocalizar_Click();
    FrameLocalizar.SetVisible(false);
}

void frmTelaClieData1::TxtLocalizar_KeyDown(int& keyCode, int /*shift*/) {
    // MudaDataComSeta may step a date with the arrow key; the box is rewritten only when the text
    // changes.
    const std::string texto = common::MudaDataComSeta(keyCode, TxtLocalizar.Text());
    if (texto != TxtLocalizar.Text()) TxtLocalizar.SetText(texto);
}

void frmTelaClieData1::TxtLocalizar_KeyPress(int& keyAscii) {
    // Only Enter searches, and it always starts from the first record.
    if (keyAscii != ui::vbKeyReturn) return;
    ui::ReportErrors("TxtLocalizar_KeyPress", [this] {
        std::string direcao = "PRIMEIRO";
        LocalizaRegistro(direcao);
    });
}

void frmTelaClieData1::TxtLocalizar_DblClick() {
    const std::string campo = vb::UCase(ComboPesquisa.Text());
    // A double-click fills in today's date only for RETORNO, CONSULTA, or fields whose name starts
    // with VENCIMENTO.
    if (campo == "RETORNO" || campo == "CONSULTA" || vb::Left(campo, 10) == "VENCIMENTO")
        TxtLocalizar.SetText(vb::ShortDate(vb::Today()));
}

void frmTelaClieData1::TxtLocalizar_LostFocus() {
    // A date that parses is rewritten in short form; any other text stays as it was typed.
    if (const std::optional<vb::Date> data = vb::ParseDate(TxtLocalizar.Text()))
        TxtLocalizar.SetText(vb::ShortDate(*data));
}

}  // namespace clientrecord
