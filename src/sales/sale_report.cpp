#include "sales/sale_report.h"

#include "common/documents/printer_layout.h"
#include "common/module_state.h"
#include "platform/print/current.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <cmath>

namespace sales {

namespace {

// Paper whose printable height (and width, for the larger font) passes this many twips takes
// the blank lines and the footer.
constexpr double kTallPage = 10000;
constexpr int kReportWidth = 63;

}  // namespace

void PrintSaleReport(const ListaVenda& lines, const SaleReportBuyer& buyer, const std::string& total,
                     bool blankLineAfterList) {
    try {
        print::Printer& printer = print::CurrentPrinter();
        const print::PrintJob job(printer, "Relatório de Serviços e Produtos");
        printer.SetScaleLeft(-std::round(printer.ScaleWidth() / 15));
        common::ImprimeCabecalho(false);
        const bool tall = printer.ScaleHeight() > kTallPage;
        const auto blank = [&printer, tall](int count) {
            if (!tall) return;
            for (int i = 0; i < count; ++i) printer.Print();
        };
        printer.SetFontSize(printer.ScaleWidth() > kTallPage && tall ? 12 : 9);
        printer.SetFontBold(false);
        printer.SetFontItalic(false);
        blank(2);
        printer.Print(vb::ShortDate(vb::Today()));
        blank(2);
        const std::string title = "*** RELATÓRIO DE SERVIÇOS E PRODUTOS ***";
        printer.SetCurrentX(common::CentralizaX(title));
        printer.Print(title);
        blank(2);
        // The customer's lines are wrapped where the report's font would carry them off the paper.
        printer.Print(common::QuebraLinhas("Cliente: " + buyer.name));
        blank(1);
        printer.Print(common::QuebraLinhas("Endereço: " + buyer.street + " / " + buyer.district + " / " + buyer.city));
        blank(1);
        printer.Print(std::string(kReportWidth, '_'));
        printer.SetFontUnderline(true);
        printer.Print("UNID.  ITEM                        UNITARIO  PARCIAL   SUBTOTAL");
        printer.SetFontUnderline(false);
        for (const std::string& line : lines.Linhas()) printer.Print(vb::Left(line, kReportWidth));
        if (blankLineAfterList) printer.Print();
        printer.Print(std::string(kReportWidth, '='));
        blank(1);
        printer.Print("Total: R$" + total);
        blank(2);
        printer.SetFontBold(true);
        printer.SetFontUnderline(true);
        blank(1);
        const std::string footer = vb::Trim(common::Modulo().DadosClinica.RodapeImpressos.Value());
        if (tall && vb::Len(footer) > 2) {
            printer.SetCurrentY(0.9 * printer.ScaleHeight());
            // A long footer takes a smaller size on narrow paper rather than run off it.
            common::CabeNaLargura(footer);
            // The rule is as wide as the footer in the report's monospaced font: one x for both.
            const int x = common::CentralizaX(footer);
            printer.SetCurrentX(x);
            printer.Print(vb::String(vb::Len(footer), "_"));
            printer.SetCurrentX(x);
            printer.Print(footer);
        }
        printer.SetFontItalic(false);
        printer.SetFontBold(false);
        printer.SetFontUnderline(false);
        printer.EndDoc();
    } catch (const vb::RuntimeError&) {
        // A printer that fails ends the report without a word; the job has abandoned it.
    }
}

}  // namespace sales
