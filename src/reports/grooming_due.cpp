/*
 * Writes the grooming list and then offers the notice e-mail. A SQL criterion only narrows the
 * animal rows, and the loop judges each row exactly on its next grooming date and its death mark.
 * Each animal kept gives a line with its owner's contact. The owner's e-mail goes into a
 * ListaEnderecos, which decides the e-mail offer after the list opens in the editor.
 */
#include "reports/grooming_due.h"

#include "common/documents/editor.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "reports/due_notice.h"
#include "reports/list_support.h"

#include <string>

namespace reports {
namespace {

constexpr const char* kListaTosa = "C:\\Impressos\\ListaTosa.txt";

}  // namespace

void ImprimeTosa(vb::Date primeiroDia, vb::Date ultimoDia) {
    ListaEnderecos enderecos;
    {
        // The block closes the file, the recordsets and the database before the editor opens.
        AnimaisEDonos lidos = AbreAnimaisEDonos([&](db::Database& banco) {
            // The fields the list reads, in the animals' own order; not their notes, nor the
            // animals that cannot be due.
            const Criterio tosa = PodeEstarNoPeriodo("DTPROXTOSA", primeiroDia, ultimoDia);
            const std::string devidos = "(OBITO IS NULL OR OBITO = False) AND " + tosa.texto;
            return banco.OpenRecordset(
                "SELECT NOMECOMPLETO, NOMEANIMAL, OBITO, DTPROXTOSA FROM ANIMAIS WHERE " + devidos,
                db::RecordsetType::Dynaset, tosa.parametros);
        });
        db::Recordset& animais = lidos.animais;
        db::Recordset& clientes = lidos.clientes;

        ArquivoLista lista(kListaTosa);
        lista.Linha("LISTA DE ANIMAIS A SEREM TOSADOS NO PERÍODO DE " + vb::ShortDate(primeiroDia) + " ATÉ " +
                    vb::ShortDate(ultimoDia));
        for (int vazia = 0; vazia < 3; ++vazia) lista.Linha();
        if (animais.IsOpen() && clientes.IsOpen()) {
            // The outer guard ends the loop if moving through the rows fails; the inner one passes
            // over a single row that fails.
            vb::ResumeNext([&] {
                for (animais.MoveFirst(); !animais.Eof(); animais.MoveNext()) {
                    vb::ResumeNext([&] {
                        // The criterion lets through texts not in dd/mm/yyyy form and whole months
                        // of the period, so the exact day is judged here.
                        const std::optional<vb::Date> data = DataDoTexto(animais.Value("DTPROXTOSA"));
                        if (!data || !NoPeriodo(*data, primeiroDia, ultimoDia)) return;
                        if (Falecido(animais.Value("OBITO"))) return;
                        const std::string dono = vb::TextOrEmpty(animais.Value("NOMECOMPLETO"));
                        const Contato contato = ContatoDoDono(clientes, dono);
                        enderecos.Acrescenta(contato.email);
                        // Columns: animal 15, owner 30, telephone 30 and date 10, with one blank
                        // between each, then the e-mail at its own length.
                        lista.Linha(ColunaAnimal(animais.Value("NOMEANIMAL")) + " " + vb::LSet(dono, 30) + " " +
                                    vb::LSet(contato.fone, 30) + " " + Coluna(animais.Value("DTPROXTOSA"), 10) + " " +
                                    contato.email);
                        lista.Linha();
                    });
                }
            });
        }
        lista.Fecha();
    }
    common::AbreNoEditor(kListaTosa, true);
    if (!enderecos.Vazia()) OfereceAvisoPorEmail(enderecos, primeiroDia, ultimoDia, AvisoDeTosa());
}

}  // namespace reports
