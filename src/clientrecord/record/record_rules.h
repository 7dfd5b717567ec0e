#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/variant.h"

namespace clientrecord {

// The rules of the record window that need no window: tests call them directly.

// The printer's paper sizes of the paper box's entries "Carta", "A4", "A5" and "Def.".
inline constexpr std::array<int, 4> kTamanhosPapel = {1, 9, 11, 257};

// The default identification of an animal: its counter, ".", the year's last two digits;
// the archive's ends in ".V".
std::string IdentificacaoPadrao(long contador, int ano);

// A veterinarian of the clinic settings as the veterinarian box lists it: the fixed-width
// field in upper case, cut to the 25 characters of the VETERINARIO field.
std::string EntradaVeterinario(std::string_view campoFixo);

// The owners' data control caption: database path, position counted from 1, owner count.
std::string LegendaProprietarios(std::string_view caminhoBanco, long posicao, long total);

// The animals' data control caption: the name, then "(position:count)" from two animals on.
std::string LegendaAnimal(std::string_view nomeAnimal, long posicao, long total);

// The telephone box's start for an empty number: the local prefix in the home city, else
// the clinic's telephone up to its first "-"; nullopt when there is none.
std::optional<std::string> InicioTelefone(std::string_view cidade, std::string_view cidadeLocal,
                                          std::string_view prefixoLocal, std::string_view foneClinica);

// The search fields of the search bar, in the order that decides which caption a typed
// prefix selects.
struct CampoPesquisa {
    std::string campo;
    std::string legenda;
    char tipo = 'T';  // 'T' text, 'D' date, 'B' yes/no
    int tabela = 1;   // 1 owners, 2 animals
};
const std::vector<CampoPesquisa>& CamposPesquisa();

// The first field whose caption, upper-cased, begins with the upper-cased text (the text's
// pattern characters act as such); nullopt when none does.
std::optional<CampoPesquisa> EscolheCampo(std::string_view texto);

// A find on a search field: criteria with "?" and the value that goes in its place.
struct CriterioPesquisa {
    std::string criterio;
    std::vector<std::string> valores;
};
// nullopt when the field is a date field and the text does not read as a date.
std::optional<CriterioPesquisa> MontaCriterio(const CampoPesquisa& campo, std::string_view texto);

// A typed key upper-cased; control keys pass unchanged.
void Maiuscula(int& keyAscii);

// The species code a double-click of the species box steps to, in the cycle CANINA, FELINA,
// BOVINA, EQUINA, SUINA, OVINA, CAPRIN, LEPORI, PASSAR, SILVES; anything else CANINA.
std::string ProximaEspecie(std::string_view especie);

// The sex a double-click steps to: F→M, anything else F.
std::string ProximoSexo(std::string_view sexo);

// The birth date of the three birth-date boxes, read day, month, year; an empty day or month
// counts as 1. A two-digit year falls in 1930-2029. nullopt when it is no date.
std::optional<vb::Date> DataNascimento(std::string_view dia, std::string_view mes, std::string_view ano);

// The age shown for so many days of life in the unit "anos" (a year of 365 days), "meses"
// (30 days) or "dias"; nullopt for any other unit.
std::optional<std::string> TextoIdade(long long dias, std::string_view unidade);

// The days of life of an age typed with a decimal comma in the unit; nullopt for any other
// unit. Reading stops at the first character that cannot continue the number.
std::optional<long long> DiasDeIdade(std::string_view idade, std::string_view unidade);

// A street as the postal-code table keeps it: the type code and the name, cut at its comma.
struct RuaSeparada {
    std::string tipo;
    std::string nome;
};
RuaSeparada SeparaRua(std::string_view rua);

}  // namespace clientrecord
