// The trade bill printed on its pre-printed form from the current customer and sale.
#include "petshop/counter_window.h"
#include "petshop/trade_bill.h"

#include "common/documents/editor.h"
#include "platform/print/current.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <array>

namespace petshop {

// Reads the field positions, asks for each field with a default taken from the customer and the
// sale, lets every field be reviewed, then prints each one at its place in millimetres.
void ClientesPetShop::ImpDuplicata_Click() {
    print::Printer& impressora = print::CurrentPrinter();
    ui::ReportErrors("ImpDuplicata_Click", [&] {
        const PosicoesDuplicata posicoes = LePosicoesDuplicata(ArquivoDuplicata());
        const print::PrintJob trabalho(impressora, "Duplicata", posicoes.papel);
        impressora.SetScaleMode(print::scale::Millimeters);

        const DadosDuplicata dados{txtNome.Text(),   TxtCPF.Text(),    txtEndereco.Text(),
                                   TxtBairro.Text(), TxtCEP.Text(),    TxtCidade.Text(),
                                   txtFone.Text(),   TxtEstado.Text(), txtSubTotal.Text()};
        const std::string hoje = vb::ShortDate(vb::Today());
        // The due date is 30 days after today.
        const std::string vencimento = vb::ShortDate(vb::DateAdd("d", 30, vb::Today()));
        // Field n is stored at index n-1; the items slot stays empty, because it is printed from
        // the sale list.
        std::array<std::string, kCamposDuplicata> campos{};
        for (int n = 1; n <= kCamposDuplicata; ++n) {
            // The items field is not asked for, since its lines come from the sale list.
            if (n == kCampoItens) continue;
            const CampoDuplicata campo = CampoDaDuplicata(n, dados, hoje, vencimento);
            campos[static_cast<std::size_t>(n - 1)] = ui::InputBox(campo.legenda, "Duplicata", campo.padrao);
        }
        // No is the default button, and the review loop repeats until No is chosen.
        while (ui::MsgBox("Rever campos", ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                          "Preenchimento de campos") == ui::vbYes) {
            for (int n = 1; n <= kCamposDuplicata; ++n) {
                if (n == kCampoItens) continue;
                std::string& texto = campos[static_cast<std::size_t>(n - 1)];
                texto = ui::InputBox("Campo " + std::to_string(n), "Rever preenchimento", texto);
            }
        }
        if (ui::MsgBox("Imprimir?", ui::vbYesNo | ui::vbQuestion, "Duplicata") == ui::vbYes) {
            // Every field, including the items field, starts at its own X and Y from the positions
            // file.
            for (int n = 1; n <= kCamposDuplicata; ++n) {
                const auto indice = static_cast<std::size_t>(n - 1);
                impressora.SetCurrentX(posicoes.horizontal[indice]);
                impressora.SetCurrentY(posicoes.vertical[indice]);
                if (n != kCampoItens) {
                    impressora.Print(campos[indice]);
                    continue;
                }
                for (const std::string& linha : saleEntry_.Lista().Linhas()) {
                    // Each Print moves to the next line, so X is set again for every item line to
                    // keep the column aligned.
                    impressora.SetCurrentX(posicoes.horizontal[indice]);
                    impressora.Print(vb::Left(linha, 63));
                }
            }
            // Ends the page and the document only when printing was confirmed.
            impressora.NewPage();
            impressora.EndDoc();
        }
    });
    // The bill is placed in millimetres; the printer goes back to twips whichever way it ended.
    try {
        // This runs after ReportErrors in every case, whether the bill printed, was cancelled or
        // failed.
        impressora.SetScaleMode(print::scale::Twips);
    } catch (const vb::RuntimeError&) {
        // A printer that is not there has no scale to put back.
    }
}

// Opens the positions file in the editor, so the field places can be changed.
void ClientesPetShop::MenuPosCampos_Click() { common::AbreNoEditor(ArquivoDuplicata(), true); }

}  // namespace petshop
