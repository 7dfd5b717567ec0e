#pragma once

#include "platform/db/database.h"
#include "platform/fs/textfile.h"
#include "platform/vb/variant.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the listings of the reports window share: the main database, the text of fields, the
// fixed-width columns, the date texts of the animal rows and an output file whose failing
// writes are passed over.
namespace reports {

// The main database in the module's DiretorioBanco.
db::Database AbreBancoPrincipal();

// A value left-aligned in a column of `largura` characters, filled with blanks or cut; a field
// without a value gives blanks only.
std::string Coluna(const vb::Variant& valor, int largura);

// The date that a stored day/month/year text stands for; nothing for a field without a value,
// an empty text or one that is not a date.
std::optional<vb::Date> DataDoTexto(const vb::Variant& valor);

// Whether the day lies between the first and the last day, both included, counted in whole
// days (a time of day plays no part).
bool NoPeriodo(vb::Date dia, vb::Date primeiro, vb::Date ultimo);

// An animal marked as dead; no value counts as alive.
bool Falecido(const vb::Variant& obito);

// Criteria in the old dialect with their "?" parameters.
struct Criterio {
    std::string texto;
    db::Params parametros;
};

// A criterion on a day/month/year text field that leaves out only texts never of a day in the
// period: a day written in full ("15/03/2008") in a month the period does not reach. Every
// other text, and a day of those months, is left for DataDoTexto and NoPeriodo to judge; an
// empty text or no value is left out. A period of more than two years leaves out nothing else.
Criterio PodeEstarNoPeriodo(const std::string& campo, vb::Date primeiro, vb::Date ultimo);

// The criterion of an animal alive whose next vaccine of slot 1 or 2 may be due in the period,
// as PodeEstarNoPeriodo judges the slots' dates.
Criterio VacinaPodeVencer(vb::Date primeiro, vb::Date ultimo);

// What a list of the animals due reads: the animals that `animais` selects on the main
// database, and the owners' table. A step that fails is passed over, as the old lists did,
// and leaves its record set and those after it closed; the list is written all the same.
struct AnimaisEDonos {
    db::Database banco;
    db::Recordset animais;
    db::Recordset clientes;
};
AnimaisEDonos AbreAnimaisEDonos(const std::function<db::Recordset(db::Database&)>& animais);

// A listing written line by line, created anew. A file that cannot be created, or a line that
// cannot be written, is passed over: the listing goes on and its editor still opens.
class ArquivoLista {
public:
    explicit ArquivoLista(std::string_view caminho);

    void Linha(std::string_view texto = {});
    // The open file for the writers of document blocks; nullptr when it could not be created.
    fs::TextFile* Arquivo() { return arquivo_ ? &*arquivo_ : nullptr; }
    void Fecha();

private:
    std::optional<fs::TextFile> arquivo_;
};

}  // namespace reports
