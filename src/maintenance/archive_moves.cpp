#include "maintenance/archive_moves.h"

#include "maintenance/transfer_values.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace maintenance {

namespace {

// More values than this go to one statement in several pieces.
constexpr std::size_t kLinhasPorComando = 500;

// A transaction of a long move holds whole days until it holds at least this many rows.
constexpr std::size_t kLinhasPorTransacao = 20000;

// The fields of `destino` that `origem` has too, in `destino`'s order, as a list for SQL;
// without those named in `excluidos`.
std::string CamposComuns(db::Database& banco, const std::string& destino, const std::string& origem,
                         std::initializer_list<const char*> excluidos) {
    const db::TableDef fonte = banco.GetTableDef(origem);
    const db::TableDef alvo = banco.GetTableDef(destino);
    const auto naFonte = [&](const std::string& nome) {
        return std::ranges::any_of(fonte.Fields(),
                                   [&](const db::FieldDef& campo) { return db::SameName(campo.name, nome); });
    };
    std::string campos;
    for (const db::FieldDef& campo : alvo.Fields()) {
        if (!naFonte(campo.name) ||
            std::ranges::any_of(excluidos, [&](const char* excluido) { return db::SameName(campo.name, excluido); }))
            continue;
        campos += (campos.empty() ? "" : ", ") + campo.name;
    }
    return campos;
}

// Calls `faz` for each piece of at most kLinhasPorComando counters, with the piece and the
// criterion "CONTADOR IN (?, ...)" that selects it.
template <typename Faz>
void PorPartes(const std::vector<vb::Variant>& contadores, Faz&& faz) {
    for (std::size_t inicio = 0; inicio < contadores.size(); inicio += kLinhasPorComando) {
        const std::size_t fim = std::min(contadores.size(), inicio + kLinhasPorComando);
        const db::Params parte(contadores.begin() + static_cast<std::ptrdiff_t>(inicio),
                               contadores.begin() + static_cast<std::ptrdiff_t>(fim));
        std::string escolhidos = "CONTADOR IN (";
        for (std::size_t i = 0; i < parte.size(); ++i) escolhidos += i == 0 ? "?" : ", ?";
        faz(parte, escolhidos + ")");
    }
}

// Copies the rows of `origem` with the given counters into `destino` (the fields `campos`,
// the counters included) and deletes them from `origem`. The caller holds the transaction.
void MoveLinhas(db::Database& banco, const std::string& origem, const std::string& destino, const std::string& campos,
                const std::vector<vb::Variant>& contadores) {
    PorPartes(contadores, [&](const db::Params& parte, const std::string& escolhidos) {
        banco.Execute("INSERT INTO " + destino + " (" + campos + ") SELECT " + campos + " FROM " + origem + " WHERE " +
                          escolhidos,
                      parte);
        banco.Execute("DELETE FROM " + origem + " WHERE " + escolhidos, parte);
    });
}

bool Inativo(const db::Recordset& animal, const ParametrosArquivoVelho& parametros, vb::Date hoje) {
    const vb::Date visita = LeData(animal.Value("ULTALT")).value_or(DataVazia());
    const vb::Variant proxima = animal.Value("DATAPROXVA");
    const vb::Date vacina = proxima.IsNull() ? DataVazia() : vb::CDate(proxima);
    const long idadeVisita = Dias(visita, hoje);
    const vb::Variant obito = animal.Value("OBITO");
    if (!obito.IsNull() && vb::CBool(obito)) return idadeVisita >= 30 * parametros.mesesObito;
    return idadeVisita >= 365 * parametros.anos && Dias(vacina, hoje) > 30 * parametros.meses;
}

}  // namespace

long EnviaLivroCaixaVelho(db::Database& banco, int anoAtual) {
    const std::string campos = CamposComuns(banco, "LIVROCAIXAVELHO", "LIVROCAIXA", {});
    db::Recordset livro = banco.OpenRecordset("SELECT CONTADOR, ULTALT FROM LIVROCAIXA");
    livro.MoveFirst();
    long enviados = 0;
    // Whole days, many of them to a transaction: a long move pays few disk syncs, and a day is
    // never split by a crash or a refused entry.
    std::vector<std::vector<vb::Variant>> dias;
    std::size_t linhas = 0;
    const auto enviaDias = [&] {
        if (dias.empty()) return;
        try {
            std::vector<vb::Variant> contadores;
            contadores.reserve(linhas);
            for (const std::vector<vb::Variant>& dia : dias)
                contadores.insert(contadores.end(), dia.begin(), dia.end());
            db::Transaction todos(banco);
            MoveLinhas(banco, "LIVROCAIXA", "LIVROCAIXAVELHO", campos, contadores);
            todos.Commit();
            enviados += static_cast<long>(linhas);
        } catch (const vb::RuntimeError&) {
            // Nothing of these days moved. Day by day, the days before the one that fails move;
            // that day and the later ones stay, and the failure reaches the caller.
            for (const std::vector<vb::Variant>& dia : dias) {
                db::Transaction umDia(banco);
                MoveLinhas(banco, "LIVROCAIXA", "LIVROCAIXAVELHO", campos, dia);
                umDia.Commit();
                enviados += static_cast<long>(dia.size());
            }
        }
        dias.clear();
        linhas = 0;
    };
    std::optional<double> diaAtual;
    for (; !livro.Eof(); livro.MoveNext()) {
        const vb::Date data = LeData(livro.Value("ULTALT")).value_or(DataVazia());
        if (vb::Year(data) >= anoAtual) break;
        const double dia = vb::DateSerial(vb::Year(data), vb::Month(data), vb::Day(data)).serial;
        if (diaAtual != dia) {
            if (linhas >= kLinhasPorTransacao) enviaDias();
            dias.emplace_back();
            diaAtual = dia;
        }
        dias.back().push_back(livro.Value("CONTADOR"));
        ++linhas;
    }
    enviaDias();
    return enviados;
}

long EnviaArquivoVelho(db::Database& banco, const ParametrosArquivoVelho& parametros, vb::Date hoje,
                       const Progresso& progresso) {
    const std::string camposDono = CamposComuns(banco, "CLIENTESVELHO", "CLIENTES", {"CONTADOR"});
    const std::string camposAnimal = CamposComuns(banco, "ANIMAISVELHO", "ANIMAIS", {"CONTADOR", "CODPROP"});
    db::Recordset animais = banco.OpenRecordset("SELECT CONTADOR, ULTALT, DATAPROXVA, OBITO FROM ANIMAIS");
    ContaTodas(animais);
    animais.MoveFirst();

    // Moves the animals chosen so far, in the order of the walk: each owner is copied once,
    // when the first of their animals comes, and every animal is linked to that copy. One
    // transaction holds them all, so an owner is never left half moved.
    std::vector<vb::Variant> inativos;
    const auto envia = [&] {
        long enviados = 0;
        db::Transaction tudo(banco);
        PorPartes(inativos, [&](const db::Params& parte, const std::string& escolhidos) {
            banco.Execute("INSERT INTO CLIENTESVELHO (" + camposDono + ") SELECT " + camposDono +
                              " FROM CLIENTES WHERE NOMECOMPLETO IN (SELECT NOMECOMPLETO FROM ANIMAIS WHERE " +
                              escolhidos +
                              ") AND NOMECOMPLETO NOT IN (SELECT NOMECOMPLETO FROM CLIENTESVELHO) "
                              "ORDER BY NOMECOMPLETO",
                          parte);
            // An animal whose owner is on neither side stays where it is.
            const std::string comDono = escolhidos +
                                        " AND EXISTS (SELECT 1 FROM CLIENTESVELHO WHERE "
                                        "CLIENTESVELHO.NOMECOMPLETO = ANIMAIS.NOMECOMPLETO)";
            enviados += banco.Execute(
                "INSERT INTO ANIMAISVELHO (" + camposAnimal + ", CODPROP) SELECT " + camposAnimal +
                    ", (SELECT CONTADOR FROM CLIENTESVELHO WHERE CLIENTESVELHO.NOMECOMPLETO = ANIMAIS.NOMECOMPLETO "
                    "ORDER BY NOMECOMPLETO, CONTADOR LIMIT 1) FROM ANIMAIS WHERE " +
                    comDono + " ORDER BY NOMECOMPLETO, CONTADOR",
                parte);
            banco.Execute("DELETE FROM ANIMAIS WHERE " + comDono, parte);
        });
        tudo.Commit();
        return enviados;
    };
    try {
        for (; !animais.Eof(); animais.MoveNext()) {
            if (progresso) progresso(std::floor(animais.PercentPosition()));
            if (Inativo(animais, parametros, hoje)) inativos.push_back(animais.Value("CONTADOR"));
        }
    } catch (...) {
        // The animals before the one that failed are moved, as they would have been one by one.
        envia();
        throw;
    }
    return envia();
}

long ExcluiLivroCaixaVelho(db::Database& banco) {
    db::Recordset velho = banco.OpenRecordset("LIVROCAIXAVELHO");
    velho.MoveFirst();
    velho.MoveNext();
    db::Transaction limpeza(banco);
    long excluidos = 0;
    for (; !velho.Eof(); velho.MoveNext()) {
        velho.Delete();
        ++excluidos;
    }
    limpeza.Commit();
    return excluidos;
}

}  // namespace maintenance
