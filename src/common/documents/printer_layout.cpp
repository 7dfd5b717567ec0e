#include "common/documents/printer_layout.h"

#include "common/module_state.h"
#include "platform/print/current.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/codec.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace common {
namespace {

constexpr double kLarguraUtil = 0.85;

struct TamanhosCabecalho {
    double grande, medio, pequeno;
};

// Shrinking stops here: a name that fits at no size is printed as small as this, wider than
// the page's share, rather than at a size the printer refuses.
constexpr double kMenorTamanho = 4;

void AjustaAoPapel(print::Printer& impressora, std::string_view nome, TamanhosCabecalho& tamanhos) {
    while (impressora.TextWidth(nome) > kLarguraUtil * impressora.ScaleWidth() && tamanhos.pequeno > kMenorTamanho) {
        tamanhos.grande -= 1;
        tamanhos.medio -= 1;
        tamanhos.pequeno -= 1;
        impressora.SetFontSize(tamanhos.grande);
    }
}

// The small lines (the rule, the services line and the address) shrink on their own until the
// widest of them fits the same share of the page, so that a long address is printed whole.
void AjustaLinhasMiudas(print::Printer& impressora, const std::vector<std::string>& linhas,
                        TamanhosCabecalho& tamanhos) {
    const auto maisLarga = [&] {
        double largura = 0;
        for (const std::string& linha : linhas) largura = std::max(largura, impressora.TextWidth(linha));
        return largura;
    };
    impressora.SetFontSize(tamanhos.pequeno);
    while (maisLarga() > kLarguraUtil * impressora.ScaleWidth() && tamanhos.pequeno > kMenorTamanho) {
        tamanhos.pequeno -= 1;
        impressora.SetFontSize(tamanhos.pequeno);
    }
}

void ReservaEspacoDoTimbrado(print::Printer& impressora) {
    impressora.Print(" ");
    impressora.SetFontName("Courier New");
    impressora.SetFontSize(22);
    impressora.SetFontBold(false);
    impressora.SetFontItalic(false);
    impressora.Print(" ");
    impressora.SetFontSize(10);
    for (int linha = 0; linha < 8; ++linha) impressora.Print(" ");
}

// A text that would pass the printable area's right edge (at ScaleLeft + ScaleWidth) moves
// left until it ends there; one wider than the whole area stays centred.
int Centraliza(std::string_view texto, double centro) {
    print::Printer& impressora = print::CurrentPrinter();
    try {
        const double largura = impressora.TextWidth(texto);
        const double centrado = std::floor(impressora.ScaleWidth() * centro - largura / 2);
        const double ultimo = std::floor(impressora.ScaleLeft() + impressora.ScaleWidth() - largura);
        return static_cast<int>(std::min(centrado, std::max(ultimo, impressora.ScaleLeft())));
    } catch (const vb::RuntimeError&) {
        // Only a printer that is not there fails here, and it has no position to give either.
        return 0;
    }
}

// The characters a line may hold: the first run of "x" wider than the page's share.
int CaracteresPorLinha(const print::Printer& impressora) {
    const double limite = kLarguraUtil * impressora.ScaleWidth();
    for (int n = 1; n <= 150; ++n) {
        if (impressora.TextWidth(std::string(n, 'x')) > limite) return n;
    }
    return 151;
}

bool FimDeLinha(char32_t caractere) { return caractere == U'\r' || caractere == U'\n'; }

std::u32string Quebra(std::u32string texto, std::size_t caracteresPorLinha) {
    std::size_t inicioDaLinha = 0;
    // The last character is never a break point.
    for (std::size_t posicao = 0; posicao + 1 < texto.size(); ++posicao) {
        if (FimDeLinha(texto[posicao])) {
            inicioDaLinha = posicao + 1;
            continue;
        }
        if (posicao - inicioDaLinha < caracteresPorLinha || FimDeLinha(texto[posicao + 1])) continue;
        // After the last blank of the line, which stays at its end; a word longer than the
        // line is cut where the line is full.
        const std::size_t branco = texto.rfind(U' ', posicao);
        const std::size_t quebra = branco != std::u32string::npos && branco >= inicioDaLinha ? branco + 1 : posicao;
        texto.insert(quebra, U"\r\n");
        inicioDaLinha = quebra + 2;
        posicao = quebra + 1;
    }
    return texto;
}

}  // namespace

void ImprimeCabecalho(bool comVeterinarios) {
    ui::ReportErrors("ImprimeCabecalho", [&] {
        print::Printer& impressora = print::CurrentPrinter();
        TamanhosCabecalho tamanhos =
            impressora.ScaleWidth() > 10000 ? TamanhosCabecalho{16, 12, 10} : TamanhosCabecalho{12, 10, 8};
        const RegistroClinica& dados = Modulo().DadosClinica;
        if (vb::Left(dados.NomeClinica.Value(), 1) == "´") {
            ReservaEspacoDoTimbrado(impressora);
            return;
        }

        impressora.Print();
        impressora.Print();
        impressora.SetFontName("Courier New");
        impressora.SetFontSize(tamanhos.grande);
        impressora.SetFontBold(true);
        impressora.SetFontItalic(true);

        const std::string clinica = vb::Trim(dados.NomeClinica.Value());
        const std::string veterinario1 = vb::Trim(dados.NomeVeterinario1.Value());
        const std::string veterinario2 = vb::Trim(dados.NomeVeterinario2.Value());
        const std::string veterinario3 = vb::Trim(dados.NomeVeterinario3.Value());
        AjustaAoPapel(impressora, clinica, tamanhos);
        AjustaAoPapel(impressora, veterinario1, tamanhos);

        // Centred by the text measured, which is not always the one printed.
        const auto linha = [&](double tamanho, std::string_view medido, std::string_view impresso) {
            impressora.SetFontSize(tamanho);
            impressora.SetCurrentX(CentralizaX(medido));
            impressora.Print(impresso);
        };
        const auto centrada = [&](double tamanho, std::string_view texto) { linha(tamanho, texto, texto); };

        if (!clinica.empty()) centrada(tamanhos.grande, clinica);
        if (comVeterinarios) {
            centrada(tamanhos.grande, veterinario1);
            centrada(tamanhos.medio, vb::Trim(dados.CrmvVeterinario1.Value()));
            if (!veterinario2.empty()) {
                // A name starting with "0" keeps its line but prints none.
                linha(tamanhos.grande, veterinario2, veterinario2.starts_with('0') ? " " : veterinario2);
                centrada(tamanhos.medio, vb::Trim(dados.CrmvVeterinario2.Value()));
                if (!veterinario3.empty()) {
                    centrada(tamanhos.grande, veterinario3);
                    centrada(tamanhos.medio, vb::Trim(dados.CrmvVeterinario3.Value()));
                }
            }
        }

        std::string endereco = vb::Trim(dados.EnderecoClinica.Value()) + " " + vb::Trim(dados.BairroClinica.Value()) +
                               " " + vb::Trim(dados.CidadeClinica.Value()) + "-" +
                               vb::Trim(dados.EstadoClinica.Value()) + " " + vb::Trim(dados.CepClinica.Value());
        const std::string fone = vb::Trim(dados.FoneClinica.Value());
        // The rule always spans the address with its telephone part, blank or not.
        const std::string regua(vb::Len(endereco + " Fone:" + fone), '_');
        const std::string aviso = vb::Trim(dados.AvisoCabecalho.Value());
        AjustaLinhasMiudas(impressora, {regua, aviso}, tamanhos);
        centrada(tamanhos.pequeno, regua);
        if (!aviso.empty()) centrada(tamanhos.pequeno, aviso);
        if (!fone.empty()) endereco += " Fone:" + fone;
        centrada(tamanhos.pequeno, endereco);

        impressora.SetFontSize(10);
        impressora.SetFontBold(false);
        impressora.SetFontItalic(false);
    });
}

int CentralizaX(std::string_view texto) { return Centraliza(texto, 0.5); }

int CentralizaXEsquerda(std::string_view texto) { return Centraliza(texto, 0.25); }

int CentralizaXDireita(std::string_view texto) { return Centraliza(texto, 0.75); }

void CabeNaLargura(std::string_view texto) {
    print::Printer& impressora = print::CurrentPrinter();
    while (impressora.TextWidth(texto) > impressora.ScaleWidth() && impressora.FontSize() > kMenorTamanho)
        impressora.SetFontSize(impressora.FontSize() - 1);
}

std::string QuebraLinhas(const std::string& texto) {
    try {
        const int caracteresPorLinha = CaracteresPorLinha(print::CurrentPrinter());
        return vb::ToUtf8(Quebra(vb::ToU32(texto), static_cast<std::size_t>(caracteresPorLinha)));
    } catch (const vb::RuntimeError&) {
        // Without a usable printer the text stays as it is.
        return texto;
    }
}

int ContaLinhas(std::string_view texto) {
    if (vb::Len(texto) <= 1) return texto == "\r" ? 1 : 0;
    const auto retornos = static_cast<int>(std::count(texto.begin(), texto.end(), '\r'));
    return texto.back() == '\r' ? retornos - 1 : retornos;
}

}  // namespace common
