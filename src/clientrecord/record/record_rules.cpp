/*
 * Holds the record window's rules as plain functions that take text and numbers and return
 * captions, list entries, search criteria or parsed values, so none of them touches a control. The
 * search-field table fixes the order in which a typed prefix picks a caption, and that caption's
 * type decides the criterion it produces. Birth-date boxes and typed ages are read back into a
 * date and a whole number of days, and a stored day count is shown again in one unit. Streets are
 * split into a two-letter type code and a name. Each function keeps no state of its own apart from
 * the two constant tables built on first use.
 */
#include "clientrecord/record/record_rules.h"

#include <array>
#include <cmath>

#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetime.h"
#include "platform/vb/format.h"

#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/like.h"
#include "platform/vb/text.h"

namespace clientrecord {

// Counter 57 with a year whose text ends in "07" gives "57.07"; a year below 10 leaves only one
// digit.
std::string IdentificacaoPadrao(long contador, int ano) {
    return std::to_string(contador) + "." + vb::Right(std::to_string(ano), 2);
}

// Upper-cases before cutting, so the 25-character limit is counted on the upper-cased text.
std::string EntradaVeterinario(std::string_view campoFixo) { return vb::Left(vb::UCase(campoFixo), 25); }

std::string LegendaProprietarios(std::string_view caminhoBanco, long posicao, long total) {
    return std::string(caminhoBanco) + " - Proprietários >> Registro Nº: " + std::to_string(posicao) + " / " +
           std::to_string(total);
}

std::string LegendaAnimal(std::string_view nomeAnimal, long posicao, long total) {
    // With zero or one animal the caption is the bare name; from two on, position 3 of 5 gives
    // "REX (3:5)".
    if (total < 2) return std::string(nomeAnimal);
    return std::string(nomeAnimal) + " (" + std::to_string(posicao) + ":" + std::to_string(total) + ")";
}

std::optional<std::string> InicioTelefone(std::string_view cidade, std::string_view cidadeLocal,
                                          std::string_view prefixoLocal, std::string_view foneClinica) {
    // The city is compared exactly as given, so the caller must pass both cities in the same case
    // and trimming.
    if (cidade == cidadeLocal) return std::string(prefixoLocal);
    // InStr counts from 1 and gives 0 when there is no "-". Left keeps the dash itself, so
    // "3333-4444" gives "3333-".
    const int traco = vb::InStr(foneClinica, "-");
    if (traco == 0) return std::nullopt;
    return vb::Left(foneClinica, traco);
}

const std::vector<CampoPesquisa>& CamposPesquisa() {
    // EscolheCampo takes the first caption in this order that matches, so moving an entry changes
    // what a prefix selects. The tipo letter chooses the criterion in MontaCriterio. The tabela
    // number tells which data control the field belongs to.
    static const std::vector<CampoPesquisa> campos = {
        {"BAIRRO", "Bairro", 'T', 1},
        {"CEP", "CEP", 'T', 1},
        {"CIDADE", "Cidade", 'T', 1},
        {"ULTALT", "Consulta", 'D', 1},
        {"CPF", "CPF", 'T', 1},
        {"DIVIDA", "Devedor", 'B', 1},
        {"RESP", "Email", 'T', 1},
        {"ENDERECO", "Endereço", 'T', 1},
        {"ESTADO", "Estado", 'T', 1},
        {"FONE", "Fone", 'T', 1},
        {"NOMECOMPLETO", "Proprietário", 'T', 1},
        {"OBSDIVIDA", "Referente", 'T', 1},
        {"NOMEANIMAL", "Animal", 'T', 2},
        {"CLINICA", "Clínica", 'T', 2},
        {"IDENTIFICACAO", "Identificação", 'T', 2},
        {"OBITO", "Óbito", 'B', 2},
        {"PELAGEM", "Pelagem", 'T', 2},
        {"RACA", "Raça", 'T', 2},
        {"RETORNODATA", "Retorno", 'D', 2},
        {"DATAPROXVA", "Vencimento vacina 1", 'D', 2},
        {"DATAPROXVA2", "Vencimento vacina 2", 'D', 2},
        {"BANHOTOSA", "Banho/Tosa", 'B', 1},
        {"DTPROXTOSA", "Próximo banho/tosa", 'D', 2},
    };
    return campos;
}

std::optional<CampoPesquisa> EscolheCampo(std::string_view texto) {
    // An empty text gives the pattern "*", which matches the first entry, "Bairro".
    const std::string padrao = vb::LikeLiteral(vb::UCase(texto)) + "*";
    // The typed text "c" selects "CEP" rather than "Cidade", because "CEP" comes first in the
    // table.
    for (const CampoPesquisa& campo : CamposPesquisa())
        if (vb::Like(vb::UCase(campo.legenda), padrao)) return campo;
    return std::nullopt;
}

std::optional<CriterioPesquisa> MontaCriterio(const CampoPesquisa& campo, std::string_view texto) {
    switch (campo.tipo) {
    case 'D': {
        // A blank or unreadable text gives nullopt, so no criterion is built for a date field.
        const std::optional<vb::Date> data = vb::ParseDate(vb::Trim(texto));
        if (!data) return std::nullopt;
        // The date is matched as its short-date text followed by "*", so any stored text that
        // starts with that date matches.
        return CriterioPesquisa{campo.campo + " LIKE ?", {vb::ShortDate(*data) + "*"}};
    }
    // Yes/no fields ignore the typed text and find only true values, stored as -1.
    case 'B': return CriterioPesquisa{campo.campo + " = -1", {}};
    // Any tipo other than 'D' or 'B' is treated as text and matched anywhere in the field.
    default: return CriterioPesquisa{campo.campo + " LIKE ?", {"*" + vb::LikeLiteral(vb::UCase(texto)) + "*"}};
    }
}

void Maiuscula(int& keyAscii) {
    // Key codes below 32 are control keys such as Backspace (8) and Enter (13), and they are left
    // as typed.
    if (keyAscii < 32) return;
    keyAscii = vb::Asc(vb::UCase(vb::Chr(keyAscii)));
}

std::string ProximaEspecie(std::string_view especie) {
    static constexpr std::array<std::string_view, 10> kEspecies = {"CANINA", "FELINA", "BOVINA", "EQUINA", "SUINA",
                                                                   "OVINA",  "CAPRIN", "LEPORI", "PASSAR", "SILVES"};
    for (std::size_t indice = 0; indice < kEspecies.size(); ++indice)
        if (especie == kEspecies[indice]) return std::string(kEspecies[(indice + 1) % kEspecies.size()]);
    return std::string(kEspecies.front());
}

std::string ProximoSexo(std::string_view sexo) { return sexo == "F" ? "M" : "F"; }

namespace {

// A whole number of digits only; nullopt for anything else.
std::optional<int> Algarismos(std::string_view texto) {
    // At most four digits, so the largest value is 9999 and the int cannot overflow.
    if (texto.empty() || texto.size() > 4) return std::nullopt;
    int numero = 0;
    for (const char caractere : texto) {
        if (caractere < '0' || caractere > '9') return std::nullopt;
        numero = numero * 10 + (caractere - '0');
    }
    return numero;
}

}  // namespace

std::optional<vb::Date> DataNascimento(std::string_view dia, std::string_view mes, std::string_view ano) {
    // Only the day and month get the default of 1. An empty year goes to Algarismos as it is and
    // fails there.
    const std::optional<int> d = Algarismos(dia.empty() ? "1" : dia);
    const std::optional<int> m = Algarismos(mes.empty() ? "1" : mes);
    std::optional<int> a = Algarismos(ano);
    if (!d || !m || !a) return std::nullopt;
    // The window depends on the number of characters typed, not on the value. "29" gives 2029,
    // "30" gives 1930 and "5" gives 2005, while a four-digit "0099" stays 99 and is then refused.
    if (ano.size() <= 2) *a += *a < 30 ? 2000 : 1900;
    if (*a < 100 || *m < 1 || *m > 12 || *d < 1) return std::nullopt;
    const vb::Date data = vb::DateSerial(*a, *m, *d);
    // The month is already limited to 1-12, so only the day can overflow. DateSerial rolls 31/2
    // over into March, and its day then differs from 31, so the date is refused.
    if (vb::Day(data) != *d) return std::nullopt;
    return data;
}

std::optional<std::string> TextoIdade(long long dias, std::string_view unidade) {
    // 400 days in "anos" is 400 / 365 ≈ 1.096, shown with one decimal as 1.1.
    if (unidade == "anos") return vb::Format(static_cast<double>(dias) / 365.0, "#0.0");
    if (unidade == "meses") return vb::Format(static_cast<double>(dias) / 30.0, "#0.0");
    if (unidade == "dias") return std::to_string(dias);
    return std::nullopt;
}

std::optional<long long> DiasDeIdade(std::string_view idade, std::string_view unidade) {
    double numero = 0;
    std::size_t posicao = 0;
    // Leading digits are read as the whole part. Text that starts with anything else reads as 0,
    // and a "." is not a decimal mark, so "1.5" reads as 1.
    for (; posicao < idade.size() && idade[posicao] >= '0' && idade[posicao] <= '9'; ++posicao)
        numero = numero * 10 + (idade[posicao] - '0');
    if (posicao < idade.size() && idade[posicao] == ',') {
        double casa = 0.1;
        for (++posicao; posicao < idade.size() && idade[posicao] >= '0' && idade[posicao] <= '9'; ++posicao) {
            numero += (idade[posicao] - '0') * casa;
            casa /= 10;
        }
    }
    double dias = 0;
    if (unidade == "anos") {
        // "1,5" in "anos" gives 547.5, which the floor below turns into 547 days.
        dias = numero * 365;
    } else if (unidade == "meses") {
        dias = numero * 30;
    } else if (unidade == "dias") {
        dias = numero;
    } else {
        return std::nullopt;
    }
    // Whole days; the small slack keeps 0,1 × 30 = 3 from becoming 2.
    return static_cast<long long>(std::floor(dias + 1e-9));
}

RuaSeparada SeparaRua(std::string_view rua) {
    const std::string texto = vb::Trim(rua);
    // With no known prefix the type stays empty and the name is the whole trimmed text, which is
    // still cut at its comma.
    RuaSeparada separada{{}, texto};
    // The prefix is compared by its first three characters, so "ROD" and "RO." both give the type
    // "RO", and "EST" and "ES." both give "ES".
    const std::string inicio = vb::Left(texto, 3);
    for (const char* palavra : {"AV.", "RUA", "PC.", "PÇ.", "PQ.", "AL.", "ROD", "RO.", "ES.", "EST", "TV."}) {
        if (inicio != palavra) continue;
        separada.tipo = vb::Left(texto, 2);
        // The name starts at the fifth character, skipping the three-character prefix and the
        // character after it. "RUA DAS FLORES, 120" gives the type "RU" and the name "DAS FLORES".
        separada.nome = vb::Mid(texto, 5);
        break;
    }
    if (const int virgula = vb::InStr(separada.nome, ","); virgula > 0)
        separada.nome = vb::Left(separada.nome, virgula - 1);
    return separada;
}

}  // namespace clientrecord
