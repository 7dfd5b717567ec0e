/*
 * Produces the breed listing. It writes one line for each living animal of a breed, species, sex
 * and age range from ANIMAIS to a first text file. It then reads that file back and writes a
 * second file with each owner's telephone and address from CLIENTES. It opens the second file in
 * the editor and prints the mailing labels for the breed. ResumeNext swallows errors at each
 * level, so a bad row or a failed open drops only its own part.
 */
#include "reports/breed_listing.h"

#include "common/documents/editor.h"
#include "platform/db/database.h"
#include "platform/fs/textfile.h"
#include "platform/ui/application.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/like.h"
#include "platform/vb/number.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "reports/list_support.h"
#include "reports/mailing_labels.h"

#include <cstdint>
#include <limits>

namespace reports {
namespace {

constexpr const char* kRacas1 = "C:\\Impressos\\Racas1.txt";
constexpr const char* kRacas2 = "C:\\Impressos\\Racas2.txt";

// A missing day or month becomes "1": day empty, month 3 and year Y give "1/3/Y".
std::string OuUm(const vb::Variant& valor) {
    const std::string texto = vb::TextOrEmpty(valor);
    return texto.empty() ? "1" : texto;
}

// The birth date from its three texts, a missing day or month counting as the first.
std::optional<vb::Date> Nascimento(const db::Recordset& animal) {
    const std::string ano = vb::TextOrEmpty(animal.Value("NASCANO"));
    if (ano.empty()) return std::nullopt;
    return vb::ParseDate(OuUm(animal.Value("NASCDIA")) + "/" + OuUm(animal.Value("NASCMES")) + "/" + ano);
}

struct Faixa {
    double minima;
    double maxima;
};

// Both bounds as numbers, or no range at all.
std::optional<Faixa> FaixaDeIdade(const FiltroRaca& filtro) {
    const std::optional<double> minima = vb::ParseNumber(filtro.idadeMinima);
    const std::optional<double> maxima = vb::ParseNumber(filtro.idadeMaxima);
    // One bound that is not a number drops both, so age does not limit the choice at all: "2" with
    // "" gives no range.
    if (!minima || !maxima) return std::nullopt;
    return Faixa{*minima, *maxima};
}

struct Selecao {
    std::string especie;
    std::string sexo;
    std::string unidade;
    std::optional<Faixa> faixa;
    vb::Date hoje;
};

bool Seleciona(const db::Recordset& animal, const Selecao& selecao) {
    // Each test can only reject: dead, no species, a species not containing the filter text, a sex
    // other than the single upper-case letter, no birth date, or an age out of range. The range
    // includes both ends.
    if (Falecido(animal.Value("OBITO"))) return false;
    const std::string especie = vb::TextOrEmpty(animal.Value("ESPECIE"));
    if (especie.empty() || vb::InStr(especie, selecao.especie) == 0) return false;
    if (vb::TextOrEmpty(animal.Value("SEXO")) != selecao.sexo) return false;
    const std::optional<vb::Date> nascimento = Nascimento(animal);
    if (!nascimento) return false;
    const std::optional<int> idade = IdadeNaUnidade(*nascimento, selecao.hoje, selecao.unidade);
    if (!idade) return false;
    return !selecao.faixa || (selecao.faixa->minima <= *idade && selecao.faixa->maxima >= *idade);
}

// The first list: owner, animal and coat of every animal selected.
void ListaAnimais(db::Database& banco, const std::string& raca, const Selecao& selecao, ArquivoLista& lista) {
    // The outer ResumeNext gives up the whole list when the query fails; the inner one skips only
    // a row whose reading fails, and the loop goes on. The breed may stand anywhere in RACA.
    vb::ResumeNext([&] {
        db::Recordset animais = banco.OpenRecordset("SELECT * FROM ANIMAIS WHERE RACA LIKE ?",
                                                    db::RecordsetType::Dynaset, {"*" + vb::LikeLiteral(raca) + "*"});
        for (; !animais.Eof(); animais.MoveNext()) {
            vb::ResumeNext([&] {
                if (!Seleciona(animais, selecao)) return;
                lista.Linha(Coluna(animais.Value("NOMECOMPLETO"), 50) + " : " +
                            Coluna(animais.Value("NOMEANIMAL"), 10) + " : " + Coluna(animais.Value("PELAGEM"), 10));
            });
        }
    });
}

// The second list: each line of the first with its owner's telephone and address.
void AcrescentaContatos(db::Database& banco, ArquivoLista& lista) {
    // Reads back the first file, so it must already be closed. The owner is found by that file's
    // first 50 characters, the owner column, with trailing blanks trimmed. A line whose owner is
    // not found, or whose lookup fails, is copied unchanged.
    vb::ResumeNext([&] {
        db::Recordset clientes = banco.OpenRecordset("CLIENTES");
        fs::TextFile animais(kRacas1, fs::TextFile::Mode::Input);
        while (!animais.AtEnd()) {
            const std::string linha = animais.LineInput();
            std::string completa = linha;
            vb::ResumeNext([&] {
                clientes.FindFirst("NOMECOMPLETO = ?", {vb::RTrim(vb::Left(linha, 50))});
                if (clientes.NoMatch()) return;
                completa = linha + " : " + Coluna(clientes.Value("FONE"), 10) + " : " +
                           vb::TextOrEmpty(clientes.Value("ENDERECO"));
            });
            lista.Linha(completa);
        }
    });
}

}  // namespace

// Any unit other than "anos" or "meses" counts days. A difference outside -32768 to 32767 gives no
// age; in days that limit is about 89 years.
std::optional<int> IdadeNaUnidade(vb::Date nascimento, vb::Date hoje, const std::string& unidade) {
    const char* intervalo = unidade == "anos" ? "yyyy" : unidade == "meses" ? "m" : "d";
    const long long idade = vb::DateDiff(intervalo, nascimento, hoje);
    if (idade < std::numeric_limits<std::int16_t>::min() || idade > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(idade);
}

void ImprimeRaca(const FiltroRaca& filtro) {
    // Species and breed are trimmed and upper-cased, and the sex becomes its first letter
    // upper-cased: "Feminino" gives "F". Today is read once for all rows.
    std::string raca = vb::UCase(vb::Trim(filtro.raca));
    const Selecao selecao{vb::UCase(vb::Trim(filtro.especie)), vb::UCase(vb::Left(filtro.sexo, 1)), filtro.unidade,
                          FaixaDeIdade(filtro), vb::Today()};

    ui::Screen().SetMousePointer(ui::vbHourglass);
    {
        ArquivoLista animais(kRacas1);
        ArquivoLista contatos(kRacas2);
        db::Database banco;
        // When the open fails, banco stays closed and both lists get no lines, but the editor and
        // the labels still run.
        vb::ResumeNext([&] { banco = AbreBancoPrincipal(); });
        if (banco.IsOpen()) ListaAnimais(banco, raca, selecao, animais);
        // The first list is closed before AcrescentaContatos opens it for reading.
        animais.Fecha();
        if (banco.IsOpen()) AcrescentaContatos(banco, contatos);
        contatos.Fecha();
    }
    common::AbreNoEditor(kRacas2, true);
    ui::Screen().SetMousePointer(ui::vbDefault);

    // The labels use the same upper-cased breed, with DataVazia for both dates.
    ImprimeEtiqueta("RAÇAS", DataVazia(), DataVazia(), "X", "X", raca);
}

}  // namespace reports
