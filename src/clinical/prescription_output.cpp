/*
 * Produces a prescription from the prescription window in one of two forms. If the RTF box is
 * checked, it writes an RTF document to a fixed path, which is then either opened in the editor or
 * loaded into a second rich text box and printed. Otherwise it draws the text directly on the
 * printer. That printout has a margin, a logo, the letterhead, animal and owner, the city and
 * date, signatures on pre-printed paper, and a footer. Runtime errors in either path are caught,
 * and nothing further is produced.
 */
#include "clinical/prescription_window.h"

#include "common/dates.h"
#include "common/documents/editor.h"
#include "common/documents/printer_layout.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "platform/fs/textfile.h"
#include "platform/print/current.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "platform/rtf/writer.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <array>
#include <cmath>
#include <optional>

namespace clinical {

namespace {

constexpr const char* kDocumento = "C:\\Impressos\\receita.rtf";
// Indexed by the paper combo's list index; the chosen code is passed to the print job.
constexpr std::array<int, 4> kCodigosPapel = {1, 9, 11, 257};
constexpr std::string_view kPapelPreImpresso = "´";

// The field's value with its surrounding spaces trimmed.
std::string Campo(const auto& campo) { return vb::Trim(campo.Value()); }

// Pre-printed paper is told by the first character of the clinic's name matching
// kPapelPreImpresso.
bool PapelPreImpresso() { return vb::Left(common::Modulo().DadosClinica.NomeClinica.Value(), 1) == kPapelPreImpresso; }

std::string DataDeHoje() {
    std::string hoje;
    return common::DataPorExtenso(hoje);
}

// The footer line at `altura` of the page, centred under a rule of "_" as long as it, in the
// printer's current styles.
void ImprimeRodape(print::Printer& impressora, double altura) {
    const std::string rodape = Campo(common::Modulo().DadosClinica.RodapeImpressos);
    // A footer of two characters or fewer is not printed at all.
    if (vb::Len(rodape) <= 2) return;
    // altura is a fraction of the page height, for example 0.9 gives 90% down the page.
    impressora.SetCurrentY(altura * impressora.ScaleHeight());
    // Wide pages (over 10000 scale units) get a 10-point footer, others 8-point.
    impressora.SetFontSize(impressora.ScaleWidth() > 10000 ? 10 : 8);
    const std::string regua = vb::String(vb::Len(rodape), "_");
    // The rule and the text are the same length, so centring both by the footer text puts the rule
    // exactly over it.
    impressora.SetCurrentX(common::CentralizaX(rodape));
    impressora.Print(regua);
    impressora.SetCurrentX(common::CentralizaX(rodape));
    impressora.Print(rodape);
}

// Italic, bold and underline are switched together; the footer is printed between an on and an off
// call.
void Estilos(print::Printer& impressora, bool ligados) {
    impressora.SetFontItalic(ligados);
    impressora.SetFontBold(ligados);
    impressora.SetFontUnderline(ligados);
}

}  // namespace

void frmTelaRece::GeraReceitaRtf(std::string_view modo) {
    if (CheckRtf.Value() != ui::vbChecked) {
        ImprimeReceitaSimples();
        return;
    }
    try {
        fs::TextFile documento(kDocumento, fs::TextFile::Mode::Output);
        // The combo's list index is passed to the RTF header along with fixed switches.
        common::IniciaRtf(documento, true, true, true, false, false, Combo1.ListIndex());
        // A row never saved has no stored text, and its document is the head alone.
        if (vb::Len(vb::Cat(Data1.Recordset().Value("RECTEXTO"))) > 2) {
            const std::string cidade = Campo(common::Modulo().DadosClinica.CidadeClinica);
            documento.PrintLine("\\pard\\par \\s1\\qr");
            documento.PrintLine(rtf::Escape(cidade) + ", " + DataDeHoje() + "\\par");
            documento.PrintLine("\\s1\\ql\\par");
            documento.PrintLine("\\par");
            documento.PrintLine("\\f0 Para o animal: " + rtf::Escape(TextoAnimal.Text()) + "\\par");
            documento.PrintLine("\\par");
            documento.PrintLine("Propriedade de: " + rtf::Escape(TextoPropriedade.Text()) + "\\par");
            documento.PrintLine("\\par");
            documento.PrintLine("\\par");
            // The prescription body is copied as RTF, after the escaped city, date, animal and
            // owner lines.
            documento.PrintLine(RichTextBox1.TextRTF());
        }
        common::FechaRtf(documento);
        documento.Close();

        // Any mode other than "IMPRIME" opens the written document in the editor instead of
        // printing it.
        if (modo != "IMPRIME") {
            common::AbreNoEditor(kDocumento, false);
            return;
        }
        print::Printer& impressora = print::CurrentPrinter();
        // No combo selection (index −1) asks for no paper code.
        const std::optional<int> papel =
            Combo1.ListIndex() >= 0 ? std::optional<int>(kCodigosPapel[static_cast<std::size_t>(Combo1.ListIndex())])
                                    : std::nullopt;
        const print::PrintJob trabalho(impressora, "Receita", papel);
        // The printed copy is read back from the file just written, not taken from RichTextBox1.
        RichTextBox2.LoadFile(kDocumento, ui::rtfRTF);
        RichTextBox2.SelPrint(impressora);
    } catch (const vb::RuntimeError&) {
        // A document that cannot be written or printed is not produced; the window stays.
    }
}

void frmTelaRece::ImprimeReceitaSimples() {
    try {
        print::Printer& impressora = print::CurrentPrinter();
        const print::PrintJob trabalho(impressora, "Receita");
        const std::string texto = RichTextBox1.Text();
        const int linhas = common::ContaLinhas(common::QuebraLinhas(texto));
        // Combo list index 2 allows 20 lines, and any other choice allows 40.
        const int limite = Combo1.ListIndex() == 2 ? 20 : 40;
        // For example, 45 lines against 40 asks the question, titled "Diminuir 5 linhas". The
        // default button is No, and answering No prints nothing.
        if (linhas > limite) {
            const ui::MsgBoxResult resposta =
                ui::MsgBox("Texto muito longo para folha " + Combo1.Text() + ". Imprimir assim mesmo? ",
                           ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2,
                           "Receituário - Diminuir " + std::to_string(linhas - limite) + " linhas.");
            if (resposta == ui::vbNo) return;
        }

        const double largura = impressora.ScaleWidth();
        const double altura = impressora.ScaleHeight();
        // The margins scale with the page: a width of 12000 gives a left margin of 800, and the
        // line gap my is 1/70 of the height.
        const double mx = std::round(largura / 15);
        const double my = std::round(altura / 70);
        // A negative left scale shifts the origin, so x = 0 falls mx units in from the page edge.
        impressora.SetScaleLeft(-mx);
        // The logo is left off pre-printed paper, and off when no picture file is set.
        if (!PapelPreImpresso() && !Logotipo.Picture().HostPath().empty()) {
            impressora.PaintPicture(Logotipo.Picture().HostPath(), 0, impressora.CurrentY() + mx);
        }

        common::ImprimeCabecalho(true);
        if (vb::Trim(texto).empty()) {
            // A blank prescription form: the letterhead and the footer only.
            Estilos(impressora, true);
            ImprimeRodape(impressora, 0.95);
            Estilos(impressora, false);
            impressora.EndDoc();
            return;
        }
        // The body is printed in 12-point plain text, whatever style the header left behind.
        if (impressora.CurrentFont().size != 12) impressora.SetFontSize(12);
        impressora.SetFontBold(false);
        impressora.SetFontItalic(false);
        impressora.SetCurrentY(impressora.CurrentY() + 3 * my);
        impressora.Print("Para o animal: " + TextoAnimal.Text());
        impressora.Print("Propriedade de: " + TextoPropriedade.Text());
        impressora.SetCurrentY(impressora.CurrentY() + 2 * my);
        impressora.Print(common::QuebraLinhas(texto));
        impressora.SetCurrentY(impressora.CurrentY() + 3 * my);
        impressora.Print(Campo(common::Modulo().DadosClinica.CidadeClinica) + ", " + DataDeHoje());
        // Only pre-printed paper gets the first veterinarian's name and CRMV, centred, five blank
        // lines below the date.
        if (PapelPreImpresso()) {
            for (int linha = 0; linha < 5; ++linha) impressora.Print();
            for (const std::string& assinatura : {Campo(common::Modulo().DadosClinica.NomeVeterinario1),
                                                  Campo(common::Modulo().DadosClinica.CrmvVeterinario1)}) {
                impressora.SetCurrentX(common::CentralizaX(assinatura));
                impressora.Print(assinatura);
            }
        }
        Estilos(impressora, true);
        // Printed with the styles on, before the footer at 90% of the page height.
        impressora.Print(" ");
        ImprimeRodape(impressora, 0.9);
        Estilos(impressora, false);
        impressora.EndDoc();
    } catch (const vb::RuntimeError&) {
        // A prescription the printer refuses is not printed; the window stays as it was.
    }
}

}  // namespace clinical
