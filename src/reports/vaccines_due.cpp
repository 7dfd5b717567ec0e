/*
 * Writes the vaccine-due documents from the ANIMAIS table. A query keeps only the animals that can
 * be due in the period, and Devida then checks each row in code: the animal must not be dead, and
 * the slot's date must be readable and in the period. ImprimeVacinas walks the same recordset once
 * per vaccine slot, writing lines and collecting owners' e-mail addresses. Once the file is closed
 * it opens it and offers the e-mail. ImprimeCartasEnvelopes writes one RTF letter or envelope per
 * owner. Failing steps are passed over through vb::ResumeNext.
 */
#include "reports/vaccines_due.h"

#include "common/documents/editor.h"
#include "common/documents/envelopes.h"
#include "common/documents/rtf_services.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "reports/due_notice.h"
#include "reports/list_support.h"

#include <string>

namespace reports {
namespace {

constexpr const char* kListaVacinas = "C:\\Impressos\\ListaVacinas.txt";

// The fields of one of the two vaccine slots of ANIMAIS.
struct Vacina {
    const char* titulo;
    const char* nome;
    const char* data;
};
constexpr Vacina kVacinas[] = {{"Vacinas 1", "PROXVACINA", "DATAPROXVA"}, {"Vacinas 2", "PROXVACINA2", "DATAPROXVA2"}};

// A dead animal is rejected before its date is read, and an unreadable date is never due.
bool Devida(const db::Recordset& animal, const Vacina& vacina, vb::Date primeiroDia, vb::Date ultimoDia) {
    if (Falecido(animal.Value("OBITO"))) return false;
    const std::optional<vb::Date> data = DataDoTexto(animal.Value(vacina.data));
    return data && NoPeriodo(*data, primeiroDia, ultimoDia);
}

// The fields `campos` of the animals, in their own order (not their notes), of those that can
// be due in the period.
db::Recordset AnimaisQuePodemVencer(db::Database& banco, const std::string& campos, vb::Date primeiroDia,
                                    vb::Date ultimoDia) {
    // The criterion's text and its parameters go to the query separately, so the period's dates
    // travel as query parameters.
    const Criterio devidos = VacinaPodeVencer(primeiroDia, ultimoDia);
    return banco.OpenRecordset("SELECT " + campos + " FROM ANIMAIS WHERE " + devidos.texto, db::RecordsetType::Dynaset,
                               devidos.parametros);
}

// The list's lines of one slot; the owners' addresses go on into `enderecos`.
void ListaVacina(db::Recordset& animais, db::Recordset& clientes, const Vacina& vacina, vb::Date primeiroDia,
                 vb::Date ultimoDia, ArquivoLista& lista, ListaEnderecos& enderecos) {
    // The outer guard covers the walk and the inner one covers each row, so a row whose owner or
    // line fails is skipped and the walk goes on. MoveFirst lets the same recordset serve both
    // slots.
    vb::ResumeNext([&] {
        for (animais.MoveFirst(); !animais.Eof(); animais.MoveNext()) {
            vb::ResumeNext([&] {
                if (!Devida(animais, vacina, primeiroDia, ultimoDia)) return;
                const std::string dono = vb::TextOrEmpty(animais.Value("NOMECOMPLETO"));
                const Contato contato = ContatoDoDono(clientes, dono);
                enderecos.Acrescenta(contato.email);
                // The animal's column comes first, then owner and telephone padded to 30, vaccine
                // name to 17 and date to 10 characters, then the e-mail; a blank line follows each
                // entry.
                lista.Linha(ColunaAnimal(animais.Value("NOMEANIMAL")) + " " + vb::LSet(dono, 30) + " " +
                            vb::LSet(contato.fone, 30) + " " + Coluna(animais.Value(vacina.nome), 17) + " " +
                            Coluna(animais.Value(vacina.data), 10) + " " + contato.email);
                lista.Linha();
            });
        }
    });
}

}  // namespace

void ImprimeVacinas(vb::Date primeiroDia, vb::Date ultimoDia) {
    ListaEnderecos enderecos;
    {
        AnimaisEDonos lidos = AbreAnimaisEDonos([&](db::Database& banco) {
            // The fields the list reads, of the animals that can be due.
            return AnimaisQuePodemVencer(
                banco, "NOMECOMPLETO, NOMEANIMAL, OBITO, PROXVACINA, DATAPROXVA, PROXVACINA2, DATAPROXVA2", primeiroDia,
                ultimoDia);
        });
        db::Recordset& animais = lidos.animais;
        db::Recordset& clientes = lidos.clientes;

        ArquivoLista lista(kListaVacinas);
        lista.Linha("LISTA DE ANIMAIS A SEREM VACINADOS NO PERÍODO DE " + vb::ShortDate(primeiroDia) + " ATÉ " +
                    vb::ShortDate(ultimoDia));
        for (int vazia = 0; vazia < 3; ++vazia) lista.Linha();
        for (const Vacina& vacina : kVacinas) {
            if (&vacina != &kVacinas[0]) lista.Linha();
            lista.Linha(vacina.titulo);
            lista.Linha();
            // When either table did not open, the headings are still written and the sections stay
            // empty.
            if (animais.IsOpen() && clientes.IsOpen())
                ListaVacina(animais, clientes, vacina, primeiroDia, ultimoDia, lista, enderecos);
        }
        lista.Fecha();
    }
    common::AbreNoEditor(kListaVacinas, true);
    if (!enderecos.Vazia()) OfereceAvisoPorEmail(enderecos, primeiroDia, ultimoDia, AvisoDeVacinas());
}

void ImprimeCartasEnvelopes(vb::Date primeiroDia, vb::Date ultimoDia, bool cartas) {
    const std::string caminho = cartas ? "C:\\Impressos\\AvisoVacina.rtf" : "C:\\Impressos\\Envelopes.rtf";
    {
        db::Database banco;
        db::Recordset animais;
        // When the database or the query fails, the document is still written, holding only the
        // RTF opening and the closing brace.
        vb::ResumeNext([&] {
            banco = AbreBancoPrincipal();
            animais =
                AnimaisQuePodemVencer(banco, "NOMECOMPLETO, OBITO, DATAPROXVA, DATAPROXVA2", primeiroDia, ultimoDia);
        });

        ArquivoLista documento(caminho);
        documento.Linha(common::AberturaRtf());
        if (animais.IsOpen()) {
            vb::ResumeNext([&] {
                animais.MoveFirst();
                while (!animais.Eof()) {
                    const std::string dono = vb::TextOrEmpty(animais.Value("NOMECOMPLETO"));
                    // A row due in either slot counts. The cursor moves on before a row that is
                    // not due is skipped, so continue cannot loop on it.
                    const bool devida = Devida(animais, kVacinas[0], primeiroDia, ultimoDia) ||
                                        Devida(animais, kVacinas[1], primeiroDia, ultimoDia);
                    animais.MoveNext();
                    if (!devida) continue;
                    // When there is no open file, the owner's block is passed over, but the walk
                    // goes on.
                    if (fs::TextFile* arquivo = documento.Arquivo()) {
                        vb::ResumeNext([&] {
                            if (cartas) {
                                common::ImprimeAvisoVencimentos(dono, *arquivo);
                            } else {
                                std::string destinatario = dono;
                                common::ImprimeEnvelope(destinatario, *arquivo);
                            }
                        });
                    }
                    // One block per owner, however many of the owner's animals are due.
                    while (!animais.Eof() && vb::TextOrEmpty(animais.Value("NOMECOMPLETO")) == dono) animais.MoveNext();
                }
            });
        }
        documento.Linha(" }");
        documento.Fecha();
    }
    common::AbreNoEditor(caminho, false);
}

}  // namespace reports
