#pragma once

#include "maintenance/floppy_transfers.h"

#include <string>

namespace maintenance {

// Brings a previous version's database at `fonte` into the main database at `principal`. An
// older-layout source (owners and animals together in CLIENTES, with its archive VELHO) is
// split into owners and animals; a current-layout source (it has ANIMAIS) is copied table by
// table, each table refused once it holds more than 10 rows. Owners' debts are summed, animals
// relinked to their owners and unknown drugs added. Every step tells its result through
// `mensagem`; a row the main database refuses is left out and not counted. The source is only
// read. A source that cannot be opened reaches the caller.
void RecuperaVersaoAnterior(const std::string& fonte, const std::string& principal, const Progresso& progresso,
                            const Aviso& mensagem);

}  // namespace maintenance
