// The current customer's documents: collection letter, fee notice, address label, record
// sheet, promissory note, receipt, and the e-mail in the mail program.
#include "petshop/counter_window.h"

#include "common/amount_in_words.h"
#include "common/dates.h"
#include "common/documents/editor.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "common/text_services.h"
#include "platform/rtf/writer.h"
#include "platform/shell/mailto.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

namespace petshop {

namespace {

// A paragraph with a single bottom border and 10-point text, written between sections as a
// horizontal rule. It ends by opening a plain paragraph, so the text that follows does not carry
// the border.
constexpr const char* kRegua =
    "\\pard\\plain \\widctlpar\\brdrb\\brdrs\\brdrw15\\brsp20 \\f4\\fs20\\lang1046 \\par \\pard \\widctlpar ";

// Outside text made safe inside the RTF documents.
std::string E(std::string_view texto) { return rtf::Escape(texto); }

// Clinic fields are fixed-width strings, so their padding is trimmed before use; the template
// accepts any field width.
template <int Largura>
std::string Clinica(const vb::FixedString<Largura>& campo) {
    return vb::Trim(campo.Value());
}

// An amount typed in a box, as the documents show it; a text that is no number is error 13.
vb::Currency Quantia(const std::string& texto) {
    // The text is trimmed before parsing, and a failed parse raises error 13. Inside a document
    // body that error reaches the catch in EscreveDocumento, so the document is not opened. The
    // promissory note and the receipt catch it themselves.
    const std::optional<double> valor = vb::ParseNumber(vb::Trim(texto));
    if (!valor) vb::Raise(vb::err::TypeMismatch);
    return vb::CurrencyFromDouble(*valor);
}

// #,##0.00 always shows two decimals and at least one integer digit, so 0.5 comes out as 0.50, and
// 1234 gains a thousands separator.
std::string Formatado(vb::Currency valor, std::string_view padrao = "#,##0.00") {
    return vb::Format(vb::Variant(valor), padrao);
}

std::string PorExtenso(std::string data) { return common::DataPorExtenso(data); }

}  // namespace

// Every document goes through here. The file under C:\Impressos is opened for output, the optional
// RTF header from IniciaRtf gets the ComboFolha choice, and the body writes its lines and must
// close the group with "}". The editor opens only if nothing raised a runtime error.
void ClientesPetShop::EscreveDocumento(const std::string& arquivo, const std::function<void(fs::TextFile&)>& corpo,
                                       bool cabecalho) {
    const std::string caminho = "C:\\Impressos\\" + arquivo;
    try {
        fs::TextFile saida(caminho, fs::TextFile::Mode::Output);
        if (cabecalho) common::IniciaRtf(saida, true, true, true, false, false, ComboFolha.ListIndex());
        corpo(saida);
        saida.Close();
    } catch (const vb::RuntimeError&) {
        // A document that cannot be completed is not opened.
        return;
    }
    common::AbreNoEditor(caminho, false);
}

// The collection letter gives the clinic city and today's date spelled out, the customer's debt in
// figures and in words, and the first veterinarian as signer.
void ClientesPetShop::MenuCartaCobranca_Click() {
    EscreveDocumento("CartaCobranca.rtf", [this](fs::TextFile& f) {
        const common::RegistroClinica& dados = common::Modulo().DadosClinica;
        // The balance is read inside the body, after the header is written. A balance that is not
        // a number ends the letter there, and no editor opens.
        const vb::Currency divida = Quantia(txtHaver.Text());
        std::string nome = vb::Trim(txtNome.Text());
        std::string extenso = common::ValorPorExtenso(divida);
        f.PrintLine("\\pard\\par\\par\\fs24\\qr " + E(Clinica(dados.CidadeClinica)) + ", " +
                    PorExtenso(vb::ShortDate(vb::Today())) + " \\par");
        f.PrintLine("\\pard\\par\\ Prezado cliente \\par");
        f.PrintLine("\\pard\\par");
        f.PrintLine(
            "\\pard\\qj\\par\\tab\\tab\\tab Tomamos a liberdade de levar ao seu conhecimento que, verificando nossos "
            "arquivos constatamos que sua ficha apresenta saldo devedor. Solicitamos suas providências no sentido de "
            "ser "
            "liquidado o débito em questão, considerando o fato que temos compromissos inadiáveis perante terceiros. "
            "\\par");
        f.PrintLine("\\par\\par");
        f.PrintLine("\\pard\\qc RELATÓRIO \\par");
        f.PrintLine(kRegua);
        f.PrintLine("\\pard\\par\\fs24  Proprietário: " + E(common::NomeProprio(nome)));
        // Only the last 30 characters of the purchases text appear, lowercased, so a 50-character
        // history loses its first 20.
        f.PrintLine("\\pard\\par Referente: " + E(vb::LCase(vb::Right(txtCompras.Text(), 30))));
        f.PrintLine("\\pard\\par Data: " + E(txtDataDivida.Text()));
        f.PrintLine("\\pard\\par Valor: R$ " + Formatado(divida));
        // The amount in words passes through NomeProprio, as the owner's name does.
        f.PrintLine("\\pard\\par " + common::NomeProprio(extenso));
        f.PrintLine(kRegua);
        f.PrintLine("\\pard\\par\\par");
        f.PrintLine("\\pard\\par\\fs24  Certos de sua compreensão, antecipamos nossos agradecimentos.");
        f.PrintLine("\\pard\\par\\par\\par Atenciosamente");
        f.PrintLine("\\pard\\par\\par\\par\\par\\par\\qc " + E(Clinica(dados.NomeVeterinario1)) + "\\par");
        f.PrintLine("\\pard\\qc - Médico Veterinário - \\par");
        f.PrintLine("}");
    });
}

// The fee notice uses only the counter boxes and no clinic data. Its Referente keeps the last 30
// characters without lowercasing them.
void ClientesPetShop::MenuHonorarios_Click() {
    EscreveDocumento("AvisoHonorarios.rtf", [this](fs::TextFile& f) {
        f.PrintLine("\\pard\\qc\\ul\\b AVISO DE HONORÁRIOS\\ulnone\\b0\\par");
        f.PrintLine("\\pard\\par");
        f.PrintLine("\\pard\\par");
        f.PrintLine("\\pard\\par\\qj Proprietário: " + E(txtNome.Text()) + " \\par");
        f.PrintLine("\\pard\\par\\qj Data: " + E(txtDataDivida.Text()) + " \\par");
        f.PrintLine("\\pard\\par\\qj Valor: " + Formatado(Quantia(txtHaver.Text())) + " \\par");
        f.PrintLine("\\pard\\par\\qj Referente: " + E(vb::Right(txtCompras.Text(), 30)) + " \\par");
        f.PrintLine("}");
    });
}

// The label skips the IniciaRtf header by passing false and writes its own opening from
// AberturaRtf.
void ClientesPetShop::MenuEnderecamento_Click() {
    EscreveDocumento(
        "Enderecamento.rtf",
        [this](fs::TextFile& f) {
            f.PrintLine(common::AberturaRtf() + "\\par ");
            f.PrintLine("\\pard\\par");
            f.PrintLine("\\pard\\par");
            f.PrintLine("\\pard\\par " + E(txtNome.Text()));
            f.PrintLine("\\pard\\par " + E(txtEndereco.Text()));
            f.PrintLine("\\pard\\par " + E(TxtBairro.Text()));
            // City and state are joined with a hyphen, as in the address line of the note.
            f.PrintLine("\\pard\\par " + E(TxtCidade.Text()) + "-" + E(TxtEstado.Text()));
            f.PrintLine("\\pard\\par " + E(TxtCEP.Text()));
            f.PrintLine("}");
        },
        false);
}

void ClientesPetShop::MenuFicha_Click() {
    EscreveDocumento("ficha.rtf", [this](fs::TextFile& f) {
        f.PrintLine("\\par\\pard\\qc\\ul\\b FICHA CADASTRAL\\ulnone\\b0\\par");
        f.PrintLine(kRegua);
        f.PrintLine("\\b Cliente: \\b0\\par");
        f.PrintLine("\\b " + E(vb::Trim(txtNome.Text())) + "\\b0\\tab CPF: " + E(TxtCPF.Text()) + "\\tab\\tab  \\par");
        f.PrintLine(E(txtEndereco.Text()) + "    " + E(TxtBairro.Text()) + "\\par");
        f.PrintLine(E(TxtCidade.Text()) + " - " + E(TxtEstado.Text()) + " " + E(TxtCEP.Text()) + " \\par");
        // The e-mail shown is the text of txtResponsavel, the same box MenuEmailGeral_Click uses
        // as the address.
        f.PrintLine("Fone: " + E(txtFone.Text()) + " E -mail: " + E(txtResponsavel.Text()) + "\\par");
        f.PrintLine(kRegua);
        f.PrintLine("\\b Contabilidade:\\b0\\par");
        // Devedor reads Sim only when the box value is 1. The debt date passes through
        // LimpaDataVazia, and a balance that is not a number stops the sheet at this line.
        f.PrintLine(std::string("\\pard Devedor: ") + (ChkDevedor.Value() == 1 ? "Sim" : "Não") + " (" +
                    E(common::LimpaDataVazia(txtDataDivida.Text())) +
                    " - Valor R$: " + Formatado(Quantia(txtHaver.Text())) + ")\\par");
        f.PrintLine(kRegua);
        f.PrintLine("\\b Compras:\\b0\\par");
        f.PrintLine(E(txtCompras.Text()) + "\\par");
        f.PrintLine("}");
    });
}

// The amount is confirmed first, starting from the customer's balance. The due date is asked next,
// with 30 days after today proposed.
void ClientesPetShop::MenuNota_Click() {
    vb::Currency valor{};
    try {
        valor = Quantia(ui::InputBox("Confirme o valor: R$ ", "Nota Promissória", txtHaver.Text()));
    } catch (const vb::RuntimeError&) {
        // An answer that is not an amount, or Cancel, ended the old note without a word.
        return;
    }
    // A zero amount writes no note.
    if (valor == vb::Currency{}) return;
    const std::string vencimento = ui::InputBox("Data do vencimento: (dd/mm/aaaa)", "Nota Promissória",
                                                vb::ShortDate(vb::DateAdd("d", 30, vb::Today())));
    // A due date that does not parse is reported and stops before any file is written.
    if (!vb::ParseDate(vencimento)) {
        ui::MsgBox("Formato incorreto da data de vencimento");
        return;
    }
    // The lambda holds copies of the amount and the due date for the body.
    EscreveDocumento("NotaPromissoria.rtf", [this, valor, vencimento](fs::TextFile& f) {
        const common::RegistroClinica& dados = common::Modulo().DadosClinica;
        f.PrintLine("\\pard\\qc\\ul\\b NOTA PROMISSÓRIA \\ulnone\\b0\\par");
        f.PrintLine("\\pard\\par");
        f.PrintLine("\\pard\\par");
        f.PrintLine("Emissão:  " + vb::ShortDate(vb::Today()) + "              Vencimento: " + E(vencimento));
        f.PrintLine("\\pard\\par");
        f.PrintLine("\\pard\\par");
        f.PrintLine("Valor: R$ " + Formatado(valor, "##,##0.00"));
        f.PrintLine("\\pard\\par");
        f.PrintLine("\\pard\\par");
        // The due date is spelled out from the typed text. The payee is the first veterinarian
        // with that veterinarian's CPF, and the amount is also written in words.
        f.PrintLine("Em " + E(PorExtenso(vencimento)) + " pagarei por esta única via de NOTA PROMISSÓRIA a " +
                    E(Clinica(dados.NomeVeterinario1)) + " CPF " + E(Clinica(dados.CpfVeterinario1)) +
                    " ou a sua ordem a quantia de " + common::ValorPorExtenso(valor) +
                    " em moeda corrente deste país.");
        f.PrintLine("\\pard\\par");
        f.PrintLine("\\pard\\par");
        f.PrintLine("Pagável em " + E(Clinica(dados.CidadeClinica)) + "-" + E(Clinica(dados.EstadoClinica)));
        // Four empty paragraphs leave room for the signature above the issuer's details.
        for (int i = 0; i < 4; ++i) f.PrintLine("\\pard\\par");
        f.PrintLine("Emitente:  " + E(vb::Trim(txtNome.Text())) + " \\par");
        f.PrintLine("CPF:  " + E(TxtCPF.Text()) + " \\par");
        f.PrintLine("Endereço:  " + E(txtEndereco.Text()) + " " + E(TxtBairro.Text()) + " " +
                    E(vb::Trim(TxtCidade.Text())) + "-" + E(TxtEstado.Text()));
        f.PrintLine(" }");
    });
}

// The receipt asks for the amount, the origin and the date, in that order. Unlike the note, an
// invalid date ends it without a message.
void ClientesPetShop::MenuRecibo_Click() {
    vb::Currency valor{};
    try {
        valor = Quantia(ui::InputBox("Valor: R$ ", "Recibo", ""));
    } catch (const vb::RuntimeError&) {
        // An answer that is not an amount, or Cancel, ended the old receipt without a word.
        return;
    }
    // A zero amount stops before the other questions are asked.
    if (valor == vb::Currency{}) return;
    const std::string origem = ui::InputBox("Proveniente de: ", "Recibo", "Artigos do Pet Shop");
    const std::string data = ui::InputBox("Confirme a data: ", "Recibo", vb::ShortDate(vb::Today()));
    if (!vb::ParseDate(data)) return;
    EscreveDocumento("Recibo.rtf", [this, valor, origem, data](fs::TextFile& f) {
        const common::RegistroClinica& dados = common::Modulo().DadosClinica;
        // Writes n empty paragraphs; vazias(6) before the signature leaves the widest gap.
        const auto vazias = [&f](int n) {
            for (int i = 0; i < n; ++i) f.PrintLine("\\pard\\par");
        };
        f.PrintLine("\\pard\\qc\\ul\\b RECIBO \\ulnone\\b0\\par");
        vazias(2);
        f.PrintLine(kRegua);
        vazias(2);
        f.PrintLine("\\pard\\qr\\ VALOR:  R$ " + Formatado(valor) + "\\par");
        vazias(2);
        f.PrintLine("Recebi do(a) Sr.(a): " + E(txtNome.Text()));
        f.PrintLine("Residente à: " + E(txtEndereco.Text()));
        f.PrintLine("a importância de: " + common::ValorPorExtenso(valor));
        vazias(2);
        f.PrintLine("Proveniente de: " + E(origem));
        vazias(2);
        f.PrintLine("Para maior clareza firmo o presente.");
        vazias(2);
        f.PrintLine(E(Clinica(dados.CidadeClinica)) + ", " + E(PorExtenso(data)));
        vazias(6);
        f.PrintLine("\\pard\\qc\\ " + E(Clinica(dados.NomeVeterinario1)) + "\\par");
        f.PrintLine("\\pard\\qc\\ " + E(Clinica(dados.CrmvVeterinario1)) + "\\par");
        // A trimmed CPF longer than four characters is printed. Otherwise, as with a blank field,
        // the clinic's CGC takes its line.
        const std::string cpf = Clinica(dados.CpfVeterinario1);
        f.PrintLine(vb::Len(cpf) > 4 ? "\\pard\\qc\\ CPF:" + E(cpf) + "\\par"
                                     : "\\pard\\qc\\ CGC:" + E(Clinica(dados.CgcClinica)) + "\\par");
        vazias(2);
        f.PrintLine(kRegua);
        f.PrintLine("}");
    });
}

// Opens the mail program on a mailto address built with txtResponsavel as the only recipient. Any
// runtime error while starting it shows the fixed message naming the program's path.
void ClientesPetShop::MenuEmailGeral_Click() {
    try {
        shell::StartMailProgram(shell::MailtoUrl({txtResponsavel.Text()}));
    } catch (const vb::RuntimeError&) {
        ui::MsgBox("Não encontrado o arquivo C:\\Arquivos de Programas\\Outlook Express\\MSIMN.EXE");
    }
}

}  // namespace petshop
