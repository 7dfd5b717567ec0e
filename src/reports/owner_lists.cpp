/*
 * Writes three lists and opens each one in the editor. The debtors list uses the RTF frame of
 * list_document, the e-mail list has its own RTF head, and the diagnosis list is plain text. Each
 * list is written inside a block, so its file, recordsets and database end before the editor
 * opens. Errors while reading rows are passed over one row at a time, keeping whatever lines were
 * already written.
 */
#include "reports/owner_lists.h"

#include "common/documents/editor.h"
#include "common/documents/rtf_services.h"
#include "platform/db/database.h"
#include "platform/rtf/writer.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/format.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "reports/list_document.h"
#include "reports/list_support.h"

#include <string>

namespace reports {
namespace {

constexpr const char* kDevedores = "C:\\Impressos\\ListaDevedores.rtf";
constexpr const char* kEmails = "C:\\Impressos\\ListaEmail.rtf";
constexpr const char* kDiagnosticos = "C:\\Impressos\\Diagnosticos.txt";

// The amount owed, stored as text with a decimal comma, written whole.
std::string ValorDevido(const vb::Variant& valor) {
    // No value gives an empty amount; a text is formatted with thousands groups and two decimals.
    if (vb::IsNull(valor)) return {};
    return vb::Format(vb::TextOrEmpty(valor), "#,##0.00");
}

// Three paragraphs per debtor: a line with last change, name, telephone, amount, city cut to 6 and
// address cut to 35; then the debt's notes; then a rule of 83 asterisks. The name is not padded,
// so the columns after it shift with its length.
void ListaDevedor(ArquivoLista& lista, const db::Recordset& devedor) {
    LinhaDocumentoLista(
        lista, Coluna(devedor.Value("ULTALT"), 10) + " " + vb::TextOrEmpty(devedor.Value("NOMECOMPLETO")) + " " +
                   Coluna(devedor.Value("FONE"), 30) + " R$ " + ValorDevido(devedor.Value("VALORDIVID")) + " " +
                   Coluna(devedor.Value("CIDADE"), 6) + " " + Coluna(devedor.Value("ENDERECO"), 35));
    LinhaDocumentoLista(lista, vb::TextOrEmpty(devedor.Value("OBSDIVIDA")));
    LinhaDocumentoLista(lista, std::string(83, '*'));
}

}  // namespace

void ImprimeDevedores() {
    {
        ArquivoLista lista(kDevedores);
        IniciaDocumentoLista(lista, "LISTA DE CLIENTES DEVEDORES");
        vb::ResumeNext([&] {
            db::Database banco = AbreBancoPrincipal();
            db::Recordset devedores = banco.OpenRecordset("SELECT * FROM CLIENTES WHERE DIVIDA = true ");
            // A failing debtor is skipped; a failing open leaves only the frame's head and end.
            for (; !devedores.Eof(); devedores.MoveNext()) vb::ResumeNext([&] { ListaDevedor(lista, devedores); });
        });
        FechaDocumentoLista(lista);
        lista.Fecha();
    }
    common::AbreNoEditor(kDevedores, false);
}

void ImprimeEmails() {
    {
        db::Database banco = AbreBancoPrincipal();
        // Only clients whose RESP holds an "@" are read, and RESP is listed as the address.
        db::Recordset enderecos = banco.OpenRecordset("SELECT NOMECOMPLETO, RESP FROM CLIENTES WHERE RESP like '*@*'");

        ArquivoLista lista(kEmails);
        // The head comes from AberturaRtf instead of IniciaDocumentoLista; the "}" at the end
        // closes it.
        lista.Linha(common::AberturaRtf() + " ");
        lista.Linha("\\par LISTA DE E-MAILS \\par");
        lista.Linha("\\pard\\par\\par");
        vb::ResumeNext([&] {
            for (enderecos.MoveFirst(); !enderecos.Eof(); enderecos.MoveNext()) {
                vb::ResumeNext([&] {
                    lista.Linha("\\par " +
                                rtf::Escape(vb::TextOrEmpty(enderecos.Value("NOMECOMPLETO")) + " " +
                                            vb::TextOrEmpty(enderecos.Value("RESP"))) +
                                " \\par");
                });
            }
        });
        lista.Linha("}");
        lista.Fecha();
    }
    common::AbreNoEditor(kEmails, false);
}

void ImprimeDiagnosticos() {
    {
        // The file is created before the question is asked, so an answer shorter than four
        // characters leaves it empty and opens no editor.
        ArquivoLista lista(kDiagnosticos);
        const std::string objeto = ui::InputBox("Digite o objeto da pesquisa: ", "DIAGNÓSTICOS");
        if (vb::Len(objeto) < 4) return;

        db::Database banco;
        db::Recordset animais;
        vb::ResumeNext([&] {
            banco = AbreBancoPrincipal();
            animais = banco.OpenRecordset("ANIMAIS");
        });
        lista.Linha("ANIMAIS COM DIAGNOSTICO DE " + objeto);
        lista.Linha();
        lista.Linha(" ");
        lista.Linha();
        if (animais.IsOpen()) {
            // The answer is a pattern between two any-text wildcards; one that the database
            // cannot take ends the list after its head.
            vb::ResumeNext([&] {
                const std::string criterio = "CLINICA LIKE ?";
                // The answer goes into the pattern as typed, so any wildcards it contains work as
                // wildcards.
                const db::Params padrao{"*" + objeto + "*"};
                bool primeiro = true;
                for (animais.FindFirst(criterio, padrao); !animais.NoMatch(); animais.FindNext(criterio, padrao)) {
                    // A rule of 24 asterisks between blank lines separates each match from the one
                    // before, and never comes before the first.
                    if (!primeiro) {
                        lista.Linha();
                        lista.Linha(std::string(24, '*'));
                        lista.Linha();
                    }
                    primeiro = false;
                    lista.Linha(Coluna(animais.Value("NOMECOMPLETO"), 30) + " > " +
                                vb::TextOrEmpty(animais.Value("NOMEANIMAL")));
                    lista.Linha(vb::TextOrEmpty(animais.Value("CLINICA")));
                }
            });
        }
        lista.Fecha();
    }
    common::AbreNoEditor(kDiagnosticos, true);
}

}  // namespace reports
