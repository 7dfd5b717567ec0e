// The owner's account tab: consultation amount and date, reference text, agreement, debtor
// state, and the posting of the consultation to the cash book.

#include <exception>

#include "clientrecord/record/layout.h"
#include "clientrecord/record/record_rules.h"
#include "clientrecord/record/record_window.h"
#include "clientrecord/services/service_rules.h"
#include "common/dates.h"
#include "common/module_state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/like.h"
#include "platform/vb/text.h"

namespace clientrecord {

namespace {

constexpr ui::Color kVermelho = 0x0000FF;
constexpr ui::Color kAzulEscuro = 0x800000;
constexpr ui::Color kPreto = 0x000000;

// Selecting the whole text makes the next key typed replace it rather than add to it.
void SelecionaTudo(ui::TextBox& caixa) {
    caixa.SetSelStart(0);
    caixa.SetSelLength(vb::Len(caixa.Text()));
}

}  // namespace

// Builds the account tab on frame 8 and binds each control to its field of Data1. The debt date,
// the amount owed and their labels start hidden.
void frmTelaClieData1::MontaContas() {
    ui::Frame& contas = Frame1[8];
    Rotulo(LabelCredito, contas, "Entrada R$:", 120, 520, 1000);
    Poe(txtCredito, contas, 1200, 480, 1200, 285);
    txtCredito.SetMaxLength(15);
    txtCredito.SetText("0,00");
    Rotulo(LabelUltAlt, contas, "em:", 2520, 520, 360);
    Poe(txtUltAlt, contas, 2880, 480, 1200, 285);
    txtUltAlt.SetMaxLength(10);
    Rotulo(LabelVet, contas, "Vet.:", 4200, 520, 480);
    Poe(ComboVet, contas, 4680, 480, 2760, 315);
    ComandoLivroCaixa.SetCaption("&Livro Caixa");
    Poe(ComandoLivroCaixa, contas, 7560, 480, 1320, 315);

    Rotulo(LabelReferente, contas, "Ref.:", 120, 920, 1000);
    Poe(txtReferente, contas, 1200, 880, 5400, 1500);
    txtReferente.SetMultiLine(true);
    txtReferente.SetScrollBars(ui::ScrollBars::Vertical);

    Frame2.SetCaption("Convênio");
    Poe(Frame2, contas, 6720, 840, 2160, 1080);
    ComboConvenio.SetContainer(&Frame2);
    ComboConvenio.Move(120, 240, 1920, 315);
    ComboConvenio.SetText("PARTICULAR");
    ComandoBeneficio.SetCaption("Benefício");
    ComandoBeneficio.SetContainer(&Frame2);
    ComandoBeneficio.Move(120, 640, 1920, 315);

    ChkDevedor.SetCaption("Devedor:");
    Poe(ChkDevedor, contas, 120, 2520, 1200, 285);
    Rotulo(lblLabels[22], contas, "em:", 1440, 2560, 360);
    Poe(txtDataDivida, contas, 1800, 2520, 1200, 285);
    txtDataDivida.SetMaxLength(10);
    Rotulo(lblLabels[19], contas, "R$:", 3120, 2560, 360);
    Poe(txtHaver, contas, 3480, 2520, 1500, 285);
    txtHaver.SetMaxLength(15);
    txtHaver.SetText("0,00");
    MostraDivida(false);

    Liga(txtCredito, Data1, "CREDITO");
    Liga(txtUltAlt, Data1, "ULTALT");
    Liga(ComboVet, Data1, "VETERINARIO");
    Liga(txtReferente, Data1, "OBSDIVIDA");
    Liga(ComboConvenio, Data1, "CONVENIO");
    Liga(ChkDevedor, Data1, "DIVIDA");
    Liga(txtDataDivida, Data1, "DATADIVIDA");
    Liga(txtHaver, Data1, "VALORDIVID");
}

// The two amount boxes share one set of handlers, and so do the two date boxes. The date boxes'
// own GotFocus handlers are set after the loops.
void frmTelaClieData1::LigaEventosContas() {
    ChkDevedor.Click = [this] { ChkDevedor_Click(); };
    ChkDevedor.LostFocus = [this] { ChkDevedor_LostFocus(); };
    for (ui::TextBox* valor : {&txtCredito, &txtHaver}) {
        valor->GotFocus = [valor] {
            // Errors are reported under the box's own name, for example "txtCredito_GotFocus".
            ui::ReportErrors(valor->Name() + "_GotFocus", [valor] {
                valor->SetText(FormataValor(valor->Text()));
                SelecionaTudo(*valor);
            });
        };
        // Only digits and the comma get through, the comma being the decimal sign of the "0,00"
        // form.
        valor->KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
        valor->LostFocus = [valor] {
            // An emptied amount box becomes "0,00" before formatting, so it never stays blank.
            if (valor->Text().empty()) valor->SetText("0,00");
            valor->SetText(FormataValor(valor->Text()));
        };
    }
    for (ui::TextBox* data : {&txtUltAlt, &txtDataDivida}) {
        data->DblClick = [data] { data->SetText(vb::ShortDate(vb::Today())); };
        data->KeyPress = [data](int& keyAscii) {
            // Enter puts today's date in the box and is then swallowed (keyAscii = 0), so the box
            // never receives it.
            if (keyAscii == ui::vbKeyReturn) {
                data->SetText(vb::ShortDate(vb::Today()));
                keyAscii = 0;
            } else {
                ui::KeepNumberKeys(keyAscii, "/");
            }
        };
        data->KeyDown = [data](int& keyCode, int /*shift*/) {
            const std::string movida = common::MudaDataComSeta(keyCode, data->Text());
            // The text is set only when the arrow key changed the date, so other keys leave the
            // box untouched.
            if (movida != data->Text()) data->SetText(movida);
        };
    }
    txtUltAlt.GotFocus = [this] {
        txtUltAlt.SetText(vb::Trim(txtUltAlt.Text()));
        SelecionaTudo(txtUltAlt);
    };
    txtDataDivida.GotFocus = [this] { SelecionaTudo(txtDataDivida); };
    txtUltAlt.LostFocus = [this] { txtUltAlt_LostFocus(); };
    txtDataDivida.LostFocus = [this] {
        // An empty debt date is accepted. An invalid one is reported and cleared.
        if (txtDataDivida.Text().empty() || vb::IsDate(txtDataDivida.Text())) return;
        ui::MsgBox("A data da dívida não é valida");
        txtDataDivida.SetText("");
    };
    // The vet is stored in capitals, trimmed and cut to 25 characters; the agreement below is cut
    // to 30.
    ComboVet.LostFocus = [this] { ComboVet.SetText(vb::UCase(vb::Left(vb::Trim(ComboVet.Text()), 25))); };
    ComboConvenio.LostFocus = [this] {
        ComboConvenio.SetText(vb::UCase(vb::Left(vb::Trim(ComboConvenio.Text()), 30)));
    };
    ComandoBeneficio.Click = [this] { ComandoBeneficio_Click(); };
    ComandoLivroCaixa.Click = [this] { ComandoLivroCaixa_Click(); };
    // A single click in the reference box saves the record. A double click saves and then appends
    // the consultation line.
    txtReferente.Click = [this] { MenuSalvar_Click(); };
    txtReferente.DblClick = [this] { txtReferente_DblClick(); };
    txtReferente.KeyPress = [](int& keyAscii) { Maiuscula(keyAscii); };
}

// Shows or hides the debt date, the amount owed and their two labels together.
void frmTelaClieData1::MostraDivida(bool visivel) {
    for (ui::VisualControl* controle :
         std::initializer_list<ui::VisualControl*>{&txtDataDivida, &txtHaver, &lblLabels[22], &lblLabels[19]})
        controle->SetVisible(visivel);
}

// A debtor's name shows red, in the name box and on every tab.
void frmTelaClieData1::ChkDevedor_Click() {
    const bool devedor = ChkDevedor.Value() == ui::vbChecked;
    MostraDivida(devedor);
    ui::Font fonte = TxtNome.Font();
    fonte.bold = devedor;
    TxtNome.SetFont(fonte);
    TxtNome.SetForeColor(devedor ? kVermelho : kAzulEscuro);
    // Each label of LabelNome turns red for a debtor and black otherwise, while the name box
    // itself goes back to dark blue.
    for (ui::Label& rotulo : LabelNome) rotulo.SetForeColor(devedor ? kVermelho : kPreto);
}

void frmTelaClieData1::ChkDevedor_LostFocus() {
    // The question is asked whenever the box loses focus unticked, and only then.
    if (ChkDevedor.Value() != ui::vbUnchecked) return;
    const int resposta = ui::MsgBox("O Sr(a) " + TxtNome.Text() + " pagou o valor em haver? ",
                                    ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, "DEVEDOR");
    if (resposta == ui::vbNo) {
        ChkDevedor.SetValue(ui::vbChecked);
        return;
    }
    // A confirmed payment hides the debt fields and resets them to an empty date and "0,00".
    MostraDivida(false);
    txtDataDivida.SetText("");
    txtHaver.SetText("0,00");
}

void frmTelaClieData1::txtUltAlt_LostFocus() {
    if (txtUltAlt.Text().empty()) return;
    if (vb::IsDate(txtUltAlt.Text())) {
        // A valid date is rewritten in the short date form; an invalid one is reported and cleared
        // below.
        txtUltAlt.SetText(vb::ShortDate(vb::CDate(txtUltAlt.Text())));
        return;
    }
    ui::MsgBox("A data da consulta não é valida");
    txtUltAlt.SetText("");
}

void frmTelaClieData1::ComandoBeneficio_Click() {
    const std::string convenio = vb::Trim(ComboConvenio.Text());
    if (convenio.empty()) return;
    try {
        db::Database banco = db::Database::Open(common::MainDatabasePath());
        db::Recordset convenios = banco.OpenRecordset("CONVENIOS", db::RecordsetType::Dynaset);
        // LikeLiteral makes the typed text match literally, and the trailing "*" takes the first
        // agreement whose name begins with it.
        convenios.FindFirst("CONVENIO LIKE ?", {vb::LikeLiteral(convenio) + "*"});
        if (convenios.NoMatch()) return;
        const vb::Variant beneficio = convenios.Value("BENEFICIO");
        // An agreement with a null benefit shows nothing.
        if (!vb::IsNull(beneficio)) ui::MsgBox(vb::CStr(beneficio), ui::vbOKOnly, ComboConvenio.Text());
    } catch (const vb::RuntimeError&) {
        // The look-up only informs: a failure shows nothing.
    }
}

void frmTelaClieData1::txtReferente_DblClick() {
    MenuSalvar_Click();
    const SlotVacina slot1{txtDataUltVac.Text(), ComboUltVac.Text(), {}, {}};
    const SlotVacina slot2{txtDataUltVac2.Text(), ComboUltVac2.Text(), {}, {}};
    std::string referente = txtReferente.Text();
    // PoemData works on the copy of the reference text, and the copy, not the box, receives the
    // new line.
    PoemData(referente);
    // The consultation line is built from the vet, the animal and the two last-vaccination slots.
    // It is appended after the existing reference text.
    txtReferente.SetText(referente + LinhaConsulta(ComboVet.Text(), TxtAnimal.Text(), slot1, slot2));
    // The caret goes to the end so the appended line can be read and typed after.
    txtReferente.SetSelStart(vb::Len(txtReferente.Text()));
}

// One cash-book row for the consultation, after the date and duplicate questions.
void frmTelaClieData1::ComandoLivroCaixa_Click() {
    AcertaCampos();
    try {
        // Any failure from here on, such as a consultation date that cannot be read, ends in the
        // error box at the bottom.
        if (vb::CDate(txtUltAlt.Text()) != vb::Today()) {
            const int resposta = ui::MsgBox(
                "A data da consulta não é a data de hoje. Alterá-la para " + vb::ShortDate(vb::Today()) + "?",
                ui::vbYesNoCancel + ui::vbCritical, "Livro Caixa");
            // Yes moves the consultation to today, No keeps it, and Cancel stops before anything
            // is written.
            if (resposta == ui::vbYes) {
                txtUltAlt.SetText(vb::ShortDate(vb::Today()));
            } else if (resposta == ui::vbNo) {
                ui::MsgBox("Mantida a data");
            } else {
                ui::MsgBox("Operação cancelada");
                return;
            }
        }
        if (ui::MsgBox("Gravar no Livro Caixa?", ui::vbYesNo + ui::vbQuestion, "Livro Caixa") == ui::vbNo) return;
        db::Database banco = db::Database::Open(common::MainDatabasePath());
        db::Recordset livro = banco.OpenRecordset("LIVROCAIXA", db::RecordsetType::Dynaset);
        const std::string divida = txtDataDivida.Text();
        // A debtor whose debt date is empty or does not start with a digit gets today's date on
        // screen. That date is not part of the cash-book row.
        if (ChkDevedor.Value() == ui::vbChecked && (divida.empty() || divida.front() < '0' || divida.front() > '9'))
            txtDataDivida.SetText(vb::ShortDate(vb::Today()));

        // Only the rows at the end of the book that carry the consultation date are read.
        const vb::Currency credito = vb::CCur(txtCredito.Text());
        const vb::Currency haver = vb::CCur(txtHaver.Text());
        // The search starts at the last row and walks back, stopping at the first row whose date
        // text differs from the consultation date as typed.
        if (!livro.Eof()) livro.MoveLast();
        for (; !livro.Bof() && !livro.Eof(); livro.MovePrevious()) {
            if (vb::CStr(livro.Value("ULTALT")) != txtUltAlt.Text()) break;
            const vb::Variant nome = livro.Value("NOMECOMPLETO");
            // A row counts as a duplicate only when its name is not null and the name, credit and
            // amount owed all equal the screen's values.
            const bool igual = !vb::IsNull(nome) && vb::CStr(nome) == TxtNome.Text() &&
                               vb::CCur(livro.Value("CREDITO")) == credito &&
                               vb::CCur(livro.Value("VALORATUAL")) == haver;
            if (!igual) continue;
            if (ui::MsgBox("Já existe um registro com esses dados. Gravar outro igual?", ui::vbYesNo + ui::vbQuestion,
                           "Livro Caixa - Registro já Gravado.") == ui::vbNo)
                return;
            // After one duplicate is found and the user still wants to record, the search stops,
            // so at most one question is asked.
            break;
        }

        const std::string referente = vb::UCase(vb::Left(
            ui::InputBox("Referente:", "Livro Caixa - Serviços Prestados", PropostaReferente(txtReferente.Text())),
            25));
        // An empty answer writes nothing.
        if (referente.empty()) return;
        livro.AddNew();
        // The date is stored as a date value, not as the text of the box.
        livro.SetValue("ULTALT", vb::CDate(txtUltAlt.Text()));
        livro.SetValue("NOMECOMPLETO", TxtNome.Text());
        livro.SetValue("CIDADE", TxtCidade.Text());
        livro.SetValue("CREDITO", credito);
        livro.SetValue("OBSDIVIDA", referente);
        livro.SetValue("VETERINARIO", ComboVet.Text());
        livro.SetValue("VALORATUAL", haver);
        // The new row exists in the book only after Update.
        livro.Update();
    } catch (const std::exception& erro) {
        // The error box is shown with an empty title.
        ui::ErrorBox(erro, "ComandoLivroCaixa_Click", {.title = ""});
    }
}

}  // namespace clientrecord
