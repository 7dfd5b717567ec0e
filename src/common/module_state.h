#pragma once

#include "common/clinic_record.h"

#include <string>

namespace common {

// The shared variables of the DadosPessoais module: one set per process, read and changed by
// every window of the running program.
struct DadosPessoais {
    RegistroClinica DadosClinica;
    // The database folder, ending in a backslash.
    std::string DiretorioBanco;
    // The owner's and the animal's names that the record window hands to the prescription
    // window and the pet-shop counter.
    std::string ClienteSelecionado;
    std::string AnimalSelecionado;
};

DadosPessoais& Modulo();

// The main database's file name, and the file in the database folder that every window opens.
inline constexpr const char* kMainDatabaseFile = "QUORVAL.MDB";
std::string MainDatabasePath();

// Back to the state of a program that has just started: blank record, empty texts.
void ReiniciaModulo();

}  // namespace common
