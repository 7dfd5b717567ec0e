#pragma once

#include "platform/db/database.h"
#include "platform/vb/variant.h"

#include <functional>
#include <string>

namespace maintenance {

// Told the percent position (0 to 100) of each source row as a transfer walks its table.
using Progresso = std::function<void(float percent)>;
// Shows a notice to the user and waits for it to be read.
using Aviso = std::function<void(const std::string& texto)>;

// Every transfer returns the number of rows really stored. The ones that fill the floppy
// replace its table(s) in one transaction: a failure leaves the previous batch. The ones that
// read the floppy never write to it, and store each unit (an owner with the animal, one entry,
// one product, one drug) whole or not at all.

// The animals last seen on or after `inicio` (with a name and an owner name), each with its
// owner's row, into the floppy's ANIMAIS and CLIENTES.
long ClientesParaDisquete(db::Database& principal, db::Database& disquete, vb::Date inicio, const Progresso& progresso);

// The floppy's animals into the main database: a missing animal is added, one seen earlier on
// the computer is overwritten (owner and animal names matched without regard to letter case); its owner is added, or
// overwritten when the floppy's is newer, and the animal is linked to the owner's counter.
long ClientesDoDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso);

// Every cash-book entry dated on or after the day of `inicio`. A failure reaches the caller.
long LivroCaixaParaDisquete(db::Database& principal, db::Database& disquete, vb::Date inicio,
                            const Progresso& progresso);

// Appends the floppy's cash-book entries that the computer does not hold: an entry is held by
// a computer entry equal in every stored field (the date to the second, texts letter for
// letter), and each computer entry holds one floppy entry.
long LivroCaixaDoDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso);

// The whole own drug list to the floppy. A failure reaches the caller.
long MedicamentosParaDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso);

// Adds the floppy's drugs whose name the computer lacks, announcing each. A failure reaches the
// caller; the drugs stored before it stay.
long MedicamentosDoDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso,
                            const Aviso& aviso);

// The products dated on or after `inicio`.
long PetShopParaDisquete(db::Database& principal, db::Database& disquete, vb::Date inicio, const Progresso& progresso);

// Adds the floppy's products that the computer lacks and overwrites those the floppy dates at
// least a day later; every other one is announced and skipped.
long PetShopDoDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso, const Aviso& aviso);

}  // namespace maintenance
