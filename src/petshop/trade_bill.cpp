/*
 * Reads where each field of the pre-printed trade bill prints and gives each numbered field its
 * prompt and default answer. LePosicoesDuplicata fills a PosicoesDuplicata from the positions
 * file, and CampoDaDuplicata builds field n from the customer and sale texts.
 */
#include "petshop/trade_bill.h"

#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/ui/application.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <cmath>

namespace petshop {

namespace {

// Val reads the leading number of the trimmed line's last largura characters, so a line ending
// "045" with width 3 gives 45.
int UltimoNumero(const std::string& linha, int largura) {
    return static_cast<int>(std::lround(vb::Val(vb::Right(vb::Trim(linha), largura))));
}

}  // namespace

std::string ArquivoDuplicata() { return ui::App().Path() + "\\kzn\\DUPLICATA.TXT"; }

PosicoesDuplicata LePosicoesDuplicata(const std::string& caminho) {
    fs::TextFile arquivo(caminho, fs::TextFile::Mode::Input);
    PosicoesDuplicata posicoes;
    // The file's order is fixed: the paper code on the first line, then 43 vertical positions,
    // then 43 horizontal ones.
    posicoes.papel = UltimoNumero(arquivo.LineInput(), 2);
    for (int& y : posicoes.vertical) y = UltimoNumero(arquivo.LineInput(), 3);
    for (int& x : posicoes.horizontal) x = UltimoNumero(arquivo.LineInput(), 3);
    return posicoes;
}

CampoDuplicata CampoDaDuplicata(int n, const DadosDuplicata& d, const std::string& hoje,
                                const std::string& vencimento) {
    switch (n) {
    case 1: return {"Natureza da operação", "VENDAS DE MERCADORIAS"};
    case 2: return {"CFOP", ""};
    case 3: return {"INSC. ESTADUAL DO SUBSTITUVO TRIB.", ""};
    case 4: return {"NOME/RAZÃO SOCIAL", d.nome};
    case 5: return {"CNPJ/CPF", d.cpf};
    case 6: return {"DATA DA EMISSÃO", hoje};
    case 7: return {"ENDEREÇO", d.endereco};
    case 8: return {"BAIRRO", d.bairro};
    case 9: return {"CEP", d.cep};
    case 10: return {"MUNICIPIO", d.cidade};
    case 11: return {"FONE/FAX", d.fone};
    case 12: return {"UF", d.estado};
    case 13: return {"INSC. ESTADUAL", d.cpf};
    // Cases 15 and 16 are matched here before the instalment range below, so only instalment 1
    // gets a due date and a value.
    case 15: return {"VENCIMENTO (1)", vencimento};
    case 16: return {"VALOR (1) R$", d.total};
    case 33: return {"BASE DE CÁLCULO DO ICMS - R$", d.total};
    case 34: return {"VALOR DO ICMS - R$", ""};
    case 35: return {"BASE DE CÁLCULO ICMS SUBST - R$", ""};
    case 36: return {"VALOR DO ICMS SUBST - R$", ""};
    case 37: return {"VALOR TOTAL DOS PRODUTOS - R$", d.total};
    case 38: return {"VALOR DO FRETE - R$", ""};
    case 39: return {"VALOR DO SEGURO - R$", ""};
    case 40: return {"OUTRAS DESPESAS - R$", ""};
    case 41: return {"VALOR DO IPI - R$", ""};
    case 42: return {"VALOR TOTAL DA NOTA - R$", d.total};
    case 43: return {"OBSERVAÇÕES", "Produto entregue e transportado pelo comprador"};
    default: break;
    }
    // For example, n = 20 gives instalment (20 − 14) / 3 + 1 = 3 and remainder 0, so "N. ORDEM
    // (3)".
    if (n >= 14 && n <= 31) {
        // Six instalments of three fields each from field 14 on.
        const int parcela = (n - 14) / 3 + 1;
        const std::string numero = "(" + std::to_string(parcela) + ")";
        switch ((n - 14) % 3) {
        case 0: return {"N. ORDEM " + numero, ""};
        case 1: return {"VENCIMENTO " + numero, ""};
        default: return {"VALOR " + numero + " R$", ""};
        }
    }
    // Field 32, the item lines, and any n outside 1 to 43 get an empty prompt and default.
    return {};
}

}  // namespace petshop
