#pragma once

#include "platform/vb/text.h"

namespace common {

// The clinic's identity and a few preferences, as DADOSP.CFG stores them: 21 fixed-width text
// fields back to back, 569 characters in all. Outside a save the fields hold clear text;
// readers trim them.
struct RegistroClinica {
    vb::FixedString<35> NomeVeterinario1;
    vb::FixedString<45> EnderecoClinica;
    vb::FixedString<20> BairroClinica;
    vb::FixedString<15> CidadeClinica;
    vb::FixedString<2> EstadoClinica;
    vb::FixedString<10> CepClinica;
    vb::FixedString<15> FoneClinica;
    vb::FixedString<35> NomeClinica;
    vb::FixedString<13> CrmvVeterinario1;
    vb::FixedString<14> CpfVeterinario1;
    vb::FixedString<18> CgcClinica;
    vb::FixedString<75> RodapeImpressos;
    vb::FixedString<35> NomeVeterinario2;
    vb::FixedString<13> CrmvVeterinario2;
    vb::FixedString<1> Reservado1;
    vb::FixedString<75> AvisoCabecalho;
    vb::FixedString<35> NomeVeterinario3;
    // Wider than the other registration numbers, in memory and on disk.
    vb::FixedString<18> CrmvVeterinario3;
    vb::FixedString<80> EditorTexto;
    vb::FixedString<10> Reservado2;
    vb::FixedString<5> SenhaContabilidade;

    friend bool operator==(const RegistroClinica&, const RegistroClinica&) = default;
};

inline constexpr int kTamanhoRegistroClinica = 569;

// Calls `visit` on every field in file order; each field's width() gives its size.
template <typename Record, typename Visit>
void ForEachField(Record& record, Visit&& visit) {
    visit(record.NomeVeterinario1);
    visit(record.EnderecoClinica);
    visit(record.BairroClinica);
    visit(record.CidadeClinica);
    visit(record.EstadoClinica);
    visit(record.CepClinica);
    visit(record.FoneClinica);
    visit(record.NomeClinica);
    visit(record.CrmvVeterinario1);
    visit(record.CpfVeterinario1);
    visit(record.CgcClinica);
    visit(record.RodapeImpressos);
    visit(record.NomeVeterinario2);
    visit(record.CrmvVeterinario2);
    visit(record.Reservado1);
    visit(record.AvisoCabecalho);
    visit(record.NomeVeterinario3);
    visit(record.CrmvVeterinario3);
    visit(record.EditorTexto);
    visit(record.Reservado2);
    visit(record.SenhaContabilidade);
}

}  // namespace common
