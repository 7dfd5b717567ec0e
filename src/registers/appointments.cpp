#include "registers/appointments.h"

#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

namespace registers {

namespace {

// The day the text names, without a time of day. The empty-date mark stands for no date: a
// vaccine or return left without a date must not pile up on a made-up day.
vb::Date DiaDoCompromisso(const std::string& dia) {
    const vb::Date data = vb::CDate(dia);
    if (vb::Year(data) == 1111 && vb::Month(data) == 11 && vb::Day(data) == 11) vb::Raise(vb::err::TypeMismatch);
    return vb::DateSerial(vb::Year(data), vb::Month(data), vb::Day(data));
}

}  // namespace

void Agendar(const std::string& texto, const std::string& dia) {
    const bool gravado = ui::ReportErrors("Agendar", [&] {
        const vb::Date data = DiaDoCompromisso(dia);
        db::Database base = db::Database::Open(common::MainDatabasePath());
        db::Recordset agenda = base.OpenRecordset("AGENDA", db::RecordsetType::Dynaset);
        // One row per calendar day; a time of day stored with it does not prevent the match.
        agenda.FindFirst("DATA >= ? AND DATA < ?", {data, vb::DateAdd("d", 1, data)});
        if (agenda.NoMatch()) {
            agenda.AddNew();
        } else {
            agenda.Edit();
        }
        agenda.SetValue("DATA", data);
        const vb::Variant anteriores = agenda.Value("COMPROMISSOS");
        const std::string textoAnterior = vb::TextOrEmpty(anteriores);
        agenda.SetValue("COMPROMISSOS", vb::Len(textoAnterior) > 1 ? textoAnterior + "\r\n" + texto : texto);
        agenda.Update();
    });
    if (gravado) ui::MsgBox("Gravado compromisso", ui::vbOKOnly);
}

}  // namespace registers
