/*
 * Writes the collection letter and the two small-claims petitions for the client on screen as RTF
 * files. Each public handler wraps the window in a Tela and passes EscreveDocumento a file name,
 * its own name and a lambda that calls EscreveCarta or EscrevePeticao. EscrevePeticao produces
 * both petitions from one sequence of lines, switching wording, spacing and closing on comNota.
 * Only the petition with notes uses the due date asked for in MenuCobrancaComNota_Click. Both the
 * letter and the petitions are dated today, not from a field of the window.
 */
#include "clientrecord/documents/collection_documents.h"

#include "clientrecord/documents/document_frame.h"
#include "clientrecord/documents/rtf_text.h"
#include "clientrecord/documents/screen.h"
#include "common/amount_in_words.h"
#include "common/dates.h"
#include "common/documents/envelopes.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "common/text_services.h"
#include "platform/fs/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"

#include <exception>

namespace clientrecord::documents {
namespace {

// Here Proprio only applies NomeProprio, and callers wrap it in Rtf where the text must also go
// through Rtf.
std::string Proprio(std::string texto) { return common::NomeProprio(texto); }

// Today's date is turned into short-date text first, then into the long written form by
// DataPorExtenso.
std::string HojePorExtenso() {
    std::string hoje = vb::ShortDate(vb::Today());
    return common::DataPorExtenso(hoje);
}

// txtHaver is converted through a Variant and formatted with grouped thousands and two decimals.
// For example, 1234.5 becomes 1,234.50 where the locale separates with comma and point. The result
// then goes through Rtf.
std::string Valor(const Tela& tela) { return Rtf(vb::Format(vb::Variant(tela.Texto("txtHaver")), "#,##0.00")); }

void EscreveCarta(fs::TextFile& arquivo, const Tela& tela) {
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    // The letter takes the window's paper through IniciaRtf, but its date comes from
    // HojePorExtenso.
    common::IniciaRtf(arquivo, true, true, true, false, false, tela.Papel());
    arquivo.PrintLine("\\pard\\par\\par\\fs24\\qr " + Clinica(dados.CidadeClinica.Value()) + ", " + HojePorExtenso() +
                      " \\par");
    arquivo.PrintLine("\\pard\\par\\ Prezado cliente \\par");
    arquivo.PrintLine("\\pard\\par");
    arquivo.PrintLine(
        "\\pard\\qj\\par\\tab\\tab\\tab Tomamos a liberdade de levar ao seu conhecimento que, verificando "
        "nossos arquivos constatamos que sua ficha apresenta saldo devedor. Solicitamos suas providências no "
        "sentido de ser liquidado o débito em questão, considerando o fato que temos compromissos inadiáveis "
        "perante terceiros. \\par");
    arquivo.PrintLine("\\par\\par");
    arquivo.PrintLine("\\pard\\qc RELATÓRIO \\par");
    arquivo.PrintLine(kLinhaRegua);
    arquivo.PrintLine("\\pard\\par\\fs24  Proprietário: " + Rtf(Proprio(vb::Trim(tela.Texto("TxtNome")))));
    arquivo.PrintLine("\\pard\\par Animal: " + Rtf(Proprio(tela.Texto("TxtAnimal"))));
    arquivo.PrintLine("\\pard\\par Referente: ");
    // The notes are copied to a local string and written into the file by TxtRtf, between the
    // "Referente:" line and the date line.
    std::string notas = tela.Texto("txtReferente");
    common::TxtRtf(notas, arquivo);
    arquivo.PrintLine("\\pard\\par Data: " + Rtf(tela.Texto("txtDataDivida")));
    arquivo.PrintLine("\\pard\\par Valor: R$ " + Valor(tela));
    // The amount in words comes from the same txtHaver field as the figure above, converted by
    // CCur, and passes through Proprio without Rtf.
    arquivo.PrintLine("\\pard\\par " + Proprio(common::ValorPorExtenso(vb::CCur(vb::Variant(tela.Texto("txtHaver"))))));
    arquivo.PrintLine(kLinhaRegua);
    arquivo.PrintLine("\\pard\\par\\par");
    arquivo.PrintLine("\\pard\\par\\fs24  Certos de sua compreensão, antecipamos nossos agradecimentos.");
    arquivo.PrintLine("\\pard\\par\\par\\par Atenciosamente");
    arquivo.PrintLine("\\pard\\par\\par\\par\\par\\par\\qc " + Clinica(dados.NomeVeterinario1.Value()) + "\\par");
    arquivo.PrintLine("\\pard\\qc - Médico Veterinário - \\par");
    arquivo.PrintLine("}");
}

// Both petitions, line by line; `vencimento` is the notes' due date, for the petition with them.
void EscrevePeticao(fs::TextFile& arquivo, const Tela& tela, bool comNota, const std::string& vencimento) {
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    const std::string cidade = Clinica(dados.CidadeClinica.Value());
    const std::string estado = Clinica(dados.EstadoClinica.Value());
    // The author is the first veterinarian's name without title. With notes the title is removed
    // before Trim; without notes it is removed after Trim.
    const std::string autor = comNota ? Rtf(vb::Trim(common::RetiraTitulo(dados.NomeVeterinario1.Value())))
                                      : Rtf(common::RetiraTitulo(vb::Trim(dados.NomeVeterinario1.Value())));
    const std::string sexo = PalavraSexo(tela);

    // The petition writes its own RTF opening and font table instead of calling IniciaRtf, so the
    // window's Papel() is never read here.
    arquivo.PrintLine(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl {\\f0\\fnil\\fcharset0 Times New Roman;}}");
    arquivo.PrintLine("\\uc1\\pard\\ulnone\\f0\\par");
    arquivo.PrintLine(
        "\\b Excelent\\'edssimo Senhor Doutor Juiz de Direito do Tribunal de Pequenas Causas da Comarca de " + cidade +
        "/" + estado + "\\b0\\par");
    // Four blank paragraphs follow the judge's line in the petition with notes. The other petition
    // gets three, plus the start of a justified paragraph.
    for (int i = 0; i < (comNota ? 4 : 3); ++i) arquivo.PrintLine("\\par");
    if (!comNota) arquivo.PrintLine("\\par\\qj ");

    // The opening paragraph names a different action for each petition. With notes it is the
    // execution of the notes; without them it is a condemnation that states the amount from Valor.
    // The debtor's name, CPF and address follow in both.
    arquivo.PrintLine(
        std::string(comNota ? "\\pard\\qj\\tab\\tab\\tab\\tab\\b " : "\\tab\\tab\\tab\\tab\\b ") + autor +
        (comNota ? " \\b0 , portador do CPF " : "\\b0 , portador do CPF ") + Clinica(dados.CpfVeterinario1.Value()) +
        ", m\\'e9dico veterin\\'e1rio, carteira profissional " + Clinica(dados.CrmvVeterinario1.Value()) +
        ", cl\\'ednica \\'e0 " + Clinica(dados.EnderecoClinica.Value()) + ", " + Clinica(dados.BairroClinica.Value()) +
        ", na cidade de " + cidade + " - " + estado +
        (comNota ? ", vem propor A\\'e7\\'e3o de \\b Execu\\'e7\\'e3o de T\\'edtulo Extrajudicial\\b0  contra \\b "
                 : ",  vem propor  \\b A\\'e7\\'e3o de Condena\\'e7\\'e3o em Dinheiro \\b0 no valor de R$ " +
                       Valor(tela) + " contra \\b ") +
        Rtf(Proprio(vb::Trim(tela.Texto("TxtNome")))) + (comNota ? " \\b0 , CPF: " : "\\b0 , CPF: ") +
        Rtf(tela.Texto("TxtCPF")) + ", residente \\'e0 " + Rtf(Proprio(tela.Texto("txtEndereco"))) + ", " +
        Rtf(Proprio(tela.Texto("TxtBairro"))) + ", na cidade de " + Rtf(Proprio(tela.Texto("TxtCidade"))) + "-" +
        Rtf(tela.Texto("TxtEstado")) + ".\\par");
    arquivo.PrintLine("\\par");
    arquivo.PrintLine("\\pard\\qc\\b Dos Fatos\\b0\\par");
    arquivo.PrintLine(comNota ? "\\pard\\par" : "\\pard\\qj\\par\\ ");

    // Both petitions share the first half of the facts. txtUltAlt goes through LimpaDataVazia
    // before Rtf, and the wording then splits on comNota.
    const std::string fatos = std::string(comNota ? "\\pard\\qj\\tab\\tab\\tab\\tab O Executado trouxe no dia "
                                                  : "\\tab\\tab\\tab\\tab\\ O Requerido trouxe no dia ") +
                              Rtf(common::LimpaDataVazia(tela.Texto("txtUltAlt"))) +
                              " o animal de sua propriedade, chamado " + Rtf(Proprio(tela.Texto("TxtAnimal"))) +
                              ", da esp\\'e9cie " + Rtf(vb::LCase(tela.Texto("txtEspecie"))) + ", ra\\'e7a " +
                              Rtf(Proprio(tela.Texto("ComboRaca"))) + ", sexo " + sexo;
    // Only this branch reads `vencimento`; the petition without notes is passed an empty string
    // that is never used.
    if (comNota)
        arquivo.PrintLine(
            fatos +
            ", para atendimento veterin\\'e1rio. Na ocasi\\'e3o, disse 'ter sido pego desprevenido' e comprometeu-se a "
            "saldar a(s) inclusa(s) Notas(s) Promiss\\'f3ria(s) de sua emiss\\'e3o, vencida(s) em " +
            Rtf(vencimento) +
            ".  Isso, Excel\\'eancia, no entanto, n\\'e3o aconteceu. Nada obstante o autor ter-se valido de todos os "
            "meios amig\\'e1veis para haver o que lhe \\'e9 direito, o executado n\\'e3o saldou sua d\\'edvida. Abaixo "
            "segue c\\'f3pia do relat\\'f3rio cl\\'ednico do animal:\\par");
    else
        arquivo.PrintLine(
            fatos +
            ", para atendimento veterin\\'e1rio.  Na ocasi\\'e3o, disse 'ter sido pego desprevenido' e comprometeu-se "
            "a saldar seu d\\'e9bito em breve. Isso, Excel\\'eancia, no entanto, n\\'e3o aconteceu. Nada obstante o "
            "autor ter-se valido de todos os meios amig\\'e1veis para haver o que lhe \\'e9 direito, o R\\'e9u n\\'e3o "
            "saldou sua d\\'edvida. Abaixo segue c\\'f3pia do relat\\'f3rio cl\\'ednico do animal:\\par");
    arquivo.PrintLine("\\par");
    arquivo.PrintLine("\\pard\\qc\\b Relat\\'f3rio Cl\\'ednico\\par");
    arquivo.PrintLine("\\pard\\b0\\par");
    // The clinical report is copied from txtClinica and written by TxtRtf, and with notes a ". "
    // follows it.
    std::string clinica = tela.Texto("txtClinica");
    common::TxtRtf(clinica, arquivo);
    arquivo.PrintLine(comNota ? ". \\par" : "\\par");
    arquivo.PrintLine("\\par");
    arquivo.PrintLine("\\pard\\qc\\b Dos Requerimentos\\b0\\par");
    arquivo.PrintLine("\\pard\\par");
    arquivo.PrintLine("\\tab\\tab\\tab\\tab Posto isso, requer - se:\\par");
    // With notes there is one request for payment within 24 hours, closed by "Pede deferimento".
    // Without notes there are two requests, for the summons and for the condemnation, and no such
    // closing.
    if (comNota) {
        arquivo.PrintLine(
            "\\pard\\qj\\tab\\tab\\tab\\tab A cita\\'e7\\'e3o do(a) executado (a) para que efetue o pagamento da "
            "import\\'e2ncia, devidamente corrigida, em 24 horas, sob pena de penhora de bens.\\par");
        arquivo.PrintLine(" \\par");
        arquivo.PrintLine("\\tab\\tab\\tab Nestes termos,\\par");
        arquivo.PrintLine("\\tab\\tab\\tab\\par");
        arquivo.PrintLine("\\tab\\tab\\tab\\b Pede deferimento\\b0\\par");
        arquivo.PrintLine("\\par");
    } else {
        arquivo.PrintLine(
            "\\pard\\qj\\tab\\tab\\tab\\tab A cita\\'e7\\'e3o do R\\'e9u, para que ele apresente sua defesa, se quiser "
            "e puder;\\par");
        arquivo.PrintLine(
            "\\pard\\qj\\tab\\tab\\tab\\tab A condena\\'e7\\'e3o do polo passivo ao pagamento da d\\'edvida  em seu "
            "valor atualizado e acrescido dos juros comumente cobrados por este Tribunal.\\par");
        arquivo.PrintLine("\\par");
        arquivo.PrintLine("\\par");
        arquivo.PrintLine("\\tab\\tab\\tab\\tab Nestes termos,\\par");
        arquivo.PrintLine("\\tab\\tab\\tab\\par");
        arquivo.PrintLine("\\par");
        arquivo.PrintLine("\\par");
    }
    // The place and today's date come before the author's name, which is centred as the signature.
    // Only the petition without notes ends that name with a paragraph mark.
    arquivo.PrintLine("\\pard\\qr " + cidade + ", " + HojePorExtenso());
    if (comNota) {
        for (int i = 0; i < 3; ++i) arquivo.PrintLine("\\par");
        arquivo.PrintLine("\\pard\\qc " + autor);
    } else {
        arquivo.PrintLine("\\par");
        arquivo.PrintLine("\\par");
        arquivo.PrintLine("\\pard\\par");
        arquivo.PrintLine("\\par");
        arquivo.PrintLine("\\par");
        arquivo.PrintLine("\\pard\\qc " + autor + "\\par");
    }
    arquivo.PrintLine("}");
}

}  // namespace

void MenuCartaCobranca_Click(const ui::Form& janela) {
    const Tela tela(janela);
    EscreveDocumento(CaminhoImpresso("CartaCobranca.rtf"), "MenuCartaCobranca_Click",
                     [&](fs::TextFile& arquivo) { EscreveCarta(arquivo, tela); });
}

void MenuCobrancaComNota_Click(const ui::Form& janela) {
    const Tela tela(janela);
    // The due date defaults to today's short date, and whatever is typed goes into the petition as
    // text, with no conversion.
    const std::string vencimento = ui::InputBox("Vencimento", "Nota Promissória", vb::ShortDate(vb::Today()));
    // Both petitions pass the same name, "cobrança.rtf", to CaminhoImpresso.
    EscreveDocumento(CaminhoImpresso("cobrança.rtf"), "MenuCobrancaComNota_Click",
                     [&](fs::TextFile& arquivo) { EscrevePeticao(arquivo, tela, true, vencimento); });
}

void MenuCobrancaSemNota_Click(const ui::Form& janela) {
    const Tela tela(janela);
    EscreveDocumento(CaminhoImpresso("cobrança.rtf"), "MenuCobrancaSemNota_Click",
                     [&](fs::TextFile& arquivo) { EscrevePeticao(arquivo, tela, false, {}); });
}

}  // namespace clientrecord::documents
