/*
 * Holds the program's single shared settings record and the main database's path.
 */
#include "common/module_state.h"

namespace common {

DadosPessoais& Modulo() {
    static DadosPessoais modulo;
    return modulo;
}

void ReiniciaModulo() { Modulo() = DadosPessoais{}; }

// Joined with no separator, so DiretorioBanco must end with one.
std::string MainDatabasePath() { return Modulo().DiretorioBanco + kMainDatabaseFile; }

}  // namespace common
