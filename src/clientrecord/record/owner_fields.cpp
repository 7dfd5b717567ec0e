// The owner tab's own rules: score ball, tax number, telephone and e-mail; and the paper size.

#include "clientrecord/record/record_rules.h"
#include "clientrecord/record/record_window.h"
#include "common/module_state.h"
#include "common/telephone.h"
#include "platform/print/current.h"
#include "platform/shell/mailto.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"
#include "registers/owner_rules.h"

namespace clientrecord {

namespace {}  // namespace

void frmTelaClieData1::txtCategoria_Click() {
    // An empty file name clears the ball's picture. When loading fails, the ball keeps the picture
    // it had.
    const std::string arquivo = registers::ArquivoBola(txtCategoria.Text(), registers::Blanks::Kept);
    if (arquivo.empty()) {
        PictureBola.SetPicture(ui::Picture());
        return;
    }
    try {
        PictureBola.SetPicture(ui::LoadPicture(ui::App().Path() + "\\bmp\\" + arquivo));
    } catch (const vb::RuntimeError&) {
        // The ball keeps the picture it had.
    }
}

void frmTelaClieData1::txtCategoria_DblClick() {
    // Double-click replaces the category with the one that ProximaCategoria gives for the current
    // text.
    txtCategoria.SetText(registers::ProximaCategoria(txtCategoria.Text()));
}

void frmTelaClieData1::TxtCPF_Change() {
    ui::ReportErrors("TxtCPF_Change", [this] {
        // The text is rewritten only when FormataCpf gives a value; otherwise the typed text stays
        // as it is.
        if (const std::optional<std::string> cpf = registers::FormataCpf(TxtCPF.Text())) TxtCPF.SetText(*cpf);
    });
}

// Only digit keys are kept.
void frmTelaClieData1::TxtCPF_KeyPress(int& keyAscii) { ui::KeepNumberKeys(keyAscii); }

void frmTelaClieData1::txtFone_DblClick() {
    ui::ReportErrors("txtFone_DblClick", [this] {
        // With a number present, double-click dials it. With the box empty, it fills in the start
        // of a number built from the owner's city, the local city and prefix and the clinic's
        // phone, or leaves the box empty when none comes back.
        if (!txtFone.Text().empty()) {
            common::DiscarTelefone(txtFone.Text());
            return;
        }
        const std::optional<std::string> inicio = InicioTelefone(TxtCidade.Text(), CidadeLocal, PrefixoLocal,
                                                                 common::Modulo().DadosClinica.FoneClinica.Value());
        if (inicio) txtFone.SetText(*inicio);
    });
}

void frmTelaClieData1::MenuEmailGeral_Click() {
    // The owner's responsible-person text is used as the only address of the mailto link.
    ui::ReportErrors("MenuEmailGeral_Click",
                     [this] { shell::StartMailProgram(shell::MailtoUrl({txtResponsavel.Text()})); });
}

void frmTelaClieData1::Combo1_Click() {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    const bool escolhido = ui::ReportErrors(
        "Combo1_Click",
        [this] {
            // at() throws for an index outside kTamanhosPapel, including -1 when nothing is
            // chosen. The error is reported and the second lambda puts the arrow cursor back.
            const int tamanho = kTamanhosPapel.at(static_cast<std::size_t>(Combo1.ListIndex()));
            print::Printer& impressora = print::CurrentPrinter();
            // The printer's paper size is changed only when it differs from the chosen one.
            if (impressora.PaperSize() != tamanho) impressora.SetPaperSize(tamanho);
            ui::Screen().SetMousePointer(ui::vbArrow);
        },
        [] { ui::Screen().SetMousePointer(ui::vbArrow); });
    // Falling back to A4 once: when A4 itself fails, selecting it again would only fail again.
    if (!escolhido && Combo1.ListIndex() != 1) Combo1.SetListIndex(1);
}

}  // namespace clientrecord
