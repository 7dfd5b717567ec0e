#pragma once

#include <array>
#include <string>

namespace petshop {

// The trade bill's 43 fields; field 32 stands for the sale's item lines.
inline constexpr int kCamposDuplicata = 43;
inline constexpr int kCampoItens = 32;

// Where each field prints on the pre-printed form, in millimetres, and the form's paper code.
struct PosicoesDuplicata {
    int papel = 0;
    std::array<int, kCamposDuplicata> vertical{};
    std::array<int, kCamposDuplicata> horizontal{};
};

// DUPLICATA.TXT in the program folder's kzn folder.
std::string ArquivoDuplicata();

// Reads the 87 lines of the positions file; a missing file or a short one raises the file
// error. Each value is the leading number of the trimmed line's last 2 (paper) or 3 characters.
PosicoesDuplicata LePosicoesDuplicata(const std::string& caminho);

// The customer and sale texts the fields offer as their defaults.
struct DadosDuplicata {
    std::string nome, cpf, endereco, bairro, cep, cidade, fone, estado, total;
};

struct CampoDuplicata {
    std::string legenda;
    std::string padrao;
};

// Field n (1 to 43) with its prompt and its default answer; today is dd/mm/yyyy text and
// vencimento today plus 30 days.
CampoDuplicata CampoDaDuplicata(int n, const DadosDuplicata& dados, const std::string& hoje,
                                const std::string& vencimento);

}  // namespace petshop
