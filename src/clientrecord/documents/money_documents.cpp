/*
 * Writes the record window's money documents as RTF files and opens them. The receipt and the note
 * first collect the amount and a date through input boxes inside one error boundary. Only when
 * everything was confirmed do they hand an EscreveRecibo or EscreveNota writer to
 * EscreveDocumento, which has its own boundary. The fees notice writes straight from the screen.
 * Clinic settings pass through Clinica and screen text through Rtf before entering a line.
 */
#include "clientrecord/documents/money_documents.h"

#include "clientrecord/documents/document_frame.h"
#include "clientrecord/documents/rtf_text.h"
#include "clientrecord/documents/screen.h"
#include "common/amount_in_words.h"
#include "common/dates.h"
#include "common/documents/envelopes.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "platform/fs/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"

#include <optional>

namespace clientrecord::documents {
namespace {

// Each empty paragraph is one line; a count of zero or less writes nothing.
void ParagrafosVazios(fs::TextFile& arquivo, int quantos) {
    for (int i = 0; i < quantos; ++i) arquivo.PrintLine("\\pard\\par");
}

// The amount confirmed in a box, read in the regional format; nullopt for zero. Text that is
// no number raises the runtime's type error, which the caller's box reports.
std::optional<vb::Currency> ConfirmaValor(const std::string& titulo, const std::string& sugestao) {
    const vb::Currency valor = vb::CCur(vb::Variant(ui::InputBox("Confirme o valor: R$ ", titulo, sugestao)));
    // Zero stands for no amount, so a zero answer ends the document.
    if (valor == vb::Currency{}) return std::nullopt;
    return valor;
}

void EscreveRecibo(fs::TextFile& arquivo, const Tela& tela, const vb::Currency& valor, const std::string& origem,
                   std::string data) {
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    common::IniciaRtf(arquivo, true, true, true, false, false, tela.Papel());
    arquivo.PrintLine("\\pard\\qc\\ul\\b RECIBO \\ulnone\\b0\\par");
    ParagrafosVazios(arquivo, 2);
    arquivo.PrintLine(kLinhaRegua);
    ParagrafosVazios(arquivo, 2);
    // The format gives two decimals and thousands grouping, so 1234.5 shows as 1,234.50 with the
    // regional separators; the words come from ValorPorExtenso of the same value.
    arquivo.PrintLine("\\pard\\qr\\ VALOR:  R$ " + vb::Format(valor, "#,##0.00") + "\\par");
    ParagrafosVazios(arquivo, 2);
    arquivo.PrintLine("Recebi do(a) Sr.(a): " + Rtf(tela.Texto("TxtNome")));
    arquivo.PrintLine(" a importância de: " + common::ValorPorExtenso(valor));
    ParagrafosVazios(arquivo, 2);
    arquivo.PrintLine("Proveniente de: " + Rtf(origem));
    ParagrafosVazios(arquivo, 2);
    arquivo.PrintLine("Para maior clareza firmo o presente.");
    ParagrafosVazios(arquivo, 2);
    // The date is the text confirmed in the box, already checked by IsDate in MenuRecibo_Click.
    arquivo.PrintLine(Clinica(dados.CidadeClinica.Value()) + ", " + common::DataPorExtenso(data));
    ParagrafosVazios(arquivo, 6);
    arquivo.PrintLine("\\pard\\qc\\ " + Clinica(dados.NomeVeterinario1.Value()) + "\\par");
    arquivo.PrintLine("\\pard\\qc\\ " + Clinica(dados.CrmvVeterinario1.Value()) + "\\par");
    // A trimmed CPF of five characters or more is printed; anything shorter, blanks included,
    // falls back to the clinic's CGC. For example, a CPF of "123" prints the CGC line.
    if (vb::Len(vb::Trim(dados.CpfVeterinario1.Value())) > 4)
        arquivo.PrintLine("\\pard\\qc\\ CPF:" + Clinica(dados.CpfVeterinario1.Value()) + "\\par");
    else
        arquivo.PrintLine("\\pard\\qc\\ CGC:" + Clinica(dados.CgcClinica.Value()) + "\\par");
    ParagrafosVazios(arquivo, 2);
    arquivo.PrintLine(kLinhaRegua);
    // This brace closes the document's outer RTF group.
    arquivo.PrintLine("}");
}

void EscreveNota(fs::TextFile& arquivo, const Tela& tela, const vb::Currency& valor, std::string vencimento) {
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    common::IniciaRtf(arquivo, true, true, true, false, false, tela.Papel());
    arquivo.PrintLine("\\pard\\qc\\ul\\b NOTA PROMISSÓRIA \\ulnone\\b0\\par");
    ParagrafosVazios(arquivo, 2);
    // The issue date is always today; the due date is the typed text, shown as entered and spelled
    // out below.
    arquivo.PrintLine("Emissão:  " + vb::ShortDate(vb::Today()) + "              Vencimento: " + Rtf(vencimento));
    ParagrafosVazios(arquivo, 2);
    arquivo.PrintLine("Valor: R$ " + vb::Format(valor, "##,##0.00"));
    ParagrafosVazios(arquivo, 2);
    arquivo.PrintLine("Em " + common::DataPorExtenso(vencimento) +
                      " pagarei por esta única via de NOTA PROMISSÓRIA a " + Clinica(dados.NomeVeterinario1.Value()) +
                      " CPF " + Clinica(dados.CpfVeterinario1.Value()) + " ou a sua ordem a quantia de " +
                      common::ValorPorExtenso(valor) + " em moeda corrente deste país.");
    ParagrafosVazios(arquivo, 2);
    arquivo.PrintLine("Pagável em " + Clinica(dados.CidadeClinica.Value()) + "-" +
                      Clinica(dados.EstadoClinica.Value()));
    ParagrafosVazios(arquivo, 4);
    // The name and city are trimmed before escaping; the other address boxes are written as they
    // stand.
    arquivo.PrintLine("Emitente:  " + Rtf(vb::Trim(tela.Texto("TxtNome"))) + " \\par");
    arquivo.PrintLine("CPF:  " + Rtf(tela.Texto("TxtCPF")) + " \\par");
    arquivo.PrintLine("Endereço:  " + Rtf(tela.Texto("txtEndereco")) + " " + Rtf(tela.Texto("TxtBairro")) + " " +
                      Rtf(vb::Trim(tela.Texto("TxtCidade"))) + "-" + Rtf(tela.Texto("TxtEstado")));
    arquivo.PrintLine(" }");
}

}  // namespace

// Scans positions from the end towards the start, and at each one InStr searches forward, so
// whichever of a "(" or a line break lies later is met first. A break is kept only when the text
// from it, break included, exceeds five characters. For "x (rex) vacina\r\nabc" the tail "\r\nabc"
// has five characters, so the scan goes on and returns "(rex) vacina\r\nabc". With "ab\r\ncd"
// there is no "(", so "\r\ncd" is returned. Empty notes return empty.
std::string ProvenienteDasNotas(const std::string& notas) {
    std::string origem = notas;
    for (int posicao = vb::Len(notas); posicao >= 1; --posicao) {
        if (const int parentese = vb::InStr(posicao, notas, "("); parentese > 0) {
            return vb::Mid(notas, parentese);
        }
        if (const int quebra = vb::InStr(posicao, notas, "\r\n"); quebra > 0) {
            origem = vb::Mid(notas, quebra);
            if (vb::Len(origem) > 5) return origem;
        }
    }
    return origem;
}

void MenuRecibo_Click(const ui::Form& janela) {
    const Tela tela(janela);
    std::optional<vb::Currency> valor;
    std::string origem;
    std::string data;
    bool confirmado = false;
    // Only the questions run in this boundary; a conversion error shows its box and leaves
    // confirmado false, so nothing is written.
    ui::ReportErrors("MenuRecibo_Click", [&] {
        valor = ConfirmaValor("Recibo", tela.Texto("txtCredito"));
        if (!valor) return;
        origem = ui::InputBox("Proveniente de: ", "Recibo", ProvenienteDasNotas(tela.Texto("txtReferente")));
        data = ui::InputBox("Confirme a data: ", "Recibo", tela.Texto("txtUltAlt"));
        // A date that is not a date ends the receipt silently, without a message.
        confirmado = vb::IsDate(vb::Variant(data));
    });
    // confirmado is set only after valor held a value, so dereferencing it in the writer is valid.
    if (!confirmado) return;
    EscreveDocumento(CaminhoImpresso("Recibo.rtf"), "MenuRecibo_Click",
                     [&](fs::TextFile& arquivo) { EscreveRecibo(arquivo, tela, *valor, origem, data); });
}

void MenuNota_Click(const ui::Form& janela) {
    const Tela tela(janela);
    std::optional<vb::Currency> valor;
    std::string vencimento;
    bool confirmado = false;
    ui::ReportErrors("MenuNota_Click", [&] {
        valor = ConfirmaValor("Nota Promissória", tela.Texto("txtHaver"));
        if (!valor) return;
        // The default is today plus thirty days, in short date form.
        vencimento = ui::InputBox("Data do vencimento: (dd/mm/aaaa)", "Nota Promissória",
                                  vb::ShortDate(vb::DateAdd("d", 30, vb::Today())));
        // Unlike the receipt, a bad due date is reported before giving up.
        if (!vb::IsDate(vb::Variant(vencimento))) {
            ui::MsgBox("Formato incorreto da data de vencimento");
            return;
        }
        confirmado = true;
    });
    if (!confirmado) return;
    EscreveDocumento(CaminhoImpresso("NotaPromissoria.rtf"), "MenuNota_Click",
                     [&](fs::TextFile& arquivo) { EscreveNota(arquivo, tela, *valor, vencimento); });
}

void MenuHonorarios_Click(const ui::Form& janela) {
    const Tela tela(janela);
    EscreveDocumento(CaminhoImpresso("AvisoHonorarios.rtf"), "MenuHonorarios_Click", [&](fs::TextFile& arquivo) {
        common::IniciaRtf(arquivo, true, false, true, false, false, tela.Papel());
        arquivo.PrintLine("\\pard\\qc\\ul\\b HONORÁRIOS\\ulnone\\b0\\par");
        ParagrafosVazios(arquivo, 2);
        arquivo.PrintLine("\\pard\\par\\qj Proprietário: " + Rtf(tela.Texto("TxtNome")) + " \\par");
        arquivo.PrintLine("\\pard\\par\\qj Data: " + Rtf(tela.Texto("txtDataDivida")) + " \\par");
        // The text of the amount box is formatted with two decimals and thousands grouping.
        arquivo.PrintLine("\\pard\\par\\qj Valor: " + Rtf(vb::Format(vb::Variant(tela.Texto("txtHaver")), "#,##0.00")) +
                          " \\par");
        arquivo.PrintLine("\\pard\\par\\qj Referente: ");
        std::string notas = tela.Texto("txtReferente");
        // TxtRtf writes the notes into the open file itself, right after the "Referente" label.
        common::TxtRtf(notas, arquivo);
        arquivo.PrintLine("}");
    });
}

void MenuRemetente_Click() { common::ImprimeRemetente(); }

}  // namespace clientrecord::documents
