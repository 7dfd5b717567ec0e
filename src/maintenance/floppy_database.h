#pragma once

#include <string>

namespace maintenance {

// Builds the transfer database at `destino` from the layouts of the main database at
// `principal`: CLIENTES, ANIMAIS, LIVROCAIXA, PETSHOP and MEDICAMENTOS with every field but
// the counters, nothing required, one plain index each and no rows. The file appears whole or
// not at all; an existing file is never touched (error 3204).
void CriaBancoDisquete(const std::string& destino, const std::string& principal);

}  // namespace maintenance
