#pragma once

#include "maintenance/floppy_transfers.h"
#include "platform/db/database.h"
#include "platform/vb/variant.h"

namespace maintenance {

// Moves the cash-book entries dated before 1 January of `anoAtual` into LIVROCAIXAVELHO,
// keeping their counters. The entries of a day are copied and deleted together, in
// transactions of many whole days; a refused copy reaches the caller with that day and every
// later one still in the cash book. An empty cash book raises the engine's no-current-record
// error. Returns the entries moved.
long EnviaLivroCaixaVelho(db::Database& banco, int anoAtual);

// When an animal counts as inactive: last seen at least `anos` × 365 days ago with its next
// vaccine more than `meses` × 30 days overdue, or, when it died, last seen at least
// `mesesObito` × 30 days ago.
struct ParametrosArquivoVelho {
    long anos = 2;
    long meses = 12;
    double mesesObito = 2;
};

// Moves the inactive animals into ANIMAISVELHO, linked to a copy of their owner in
// CLIENTESVELHO (made once; an owner already archived is kept as it is). The owner stays in
// CLIENTES. The animals are moved with their owners' copies in one transaction, so no owner is
// ever half moved; animals whose owner is on neither side stay. A failure while choosing the
// animals (a due date that is no date) reaches the caller once the animals chosen before it
// are moved. Returns the animals moved.
long EnviaArquivoVelho(db::Database& banco, const ParametrosArquivoVelho& parametros, vb::Date hoje,
                       const Progresso& progresso);

// Deletes every row of LIVROCAIXAVELHO but the first, all or none. Returns the rows deleted.
long ExcluiLivroCaixaVelho(db::Database& banco);

}  // namespace maintenance
