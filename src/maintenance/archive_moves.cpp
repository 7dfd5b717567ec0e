#include "maintenance/archive_moves.h"

#include "maintenance/transfer_values.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetime.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace maintenance {

namespace {

// A new row of `destino` with every field of the same name in `origem`; the table numbers the
// row itself.
void CopiaPorNome(const db::Recordset& origem, db::Recordset& destino)
{
    destino.AddNew();
    try {
        for (int i = 0; i < destino.FieldCount(); ++i) {
            const std::string& nome = destino.Field(i).name;
            if (!db::SameName(nome, "CONTADOR") && TemCampo(origem, nome))
                destino.SetValue(nome, origem.Value(nome));
        }
        destino.Update();
    } catch (...) {
        Descarta(destino);
        throw;
    }
}

// The same copy into the table `tabela`, the counter included: a counter is only written by an
// insert that names it.
void CopiaComContador(db::Database& banco, const db::Recordset& origem, const std::string& tabela)
{
    std::string campos;
    std::string marcas;
    db::Params valores;
    const db::TableDef definicao = banco.GetTableDef(tabela);
    for (const db::FieldDef& campo : definicao.Fields()) {
        if (!TemCampo(origem, campo.name))
            continue;
        campos += (campos.empty() ? "" : ", ") + campo.name;
        marcas += marcas.empty() ? "?" : ", ?";
        valores.push_back(origem.Value(campo.name));
    }
    banco.Execute("INSERT INTO " + tabela + " (" + campos + ") VALUES (" + marcas + ")", valores);
}

std::int32_t ContadorAtual(db::Recordset& linhas)
{
    linhas.SetBookmark(linhas.LastModified());
    return vb::CLng(linhas.Value("CONTADOR"));
}

// The counter of the animal's owner in CLIENTESVELHO, copying the owner there first when
// needed; nothing when no owner of that name exists on either side.
std::optional<std::int32_t> DonoArquivado(db::Database& banco, const vb::Variant& nome)
{
    db::Recordset arquivados = banco.OpenRecordset("CLIENTESVELHO");
    arquivados.FindFirst("NOMECOMPLETO = ?", {nome});
    if (!arquivados.NoMatch())
        return vb::CLng(arquivados.Value("CONTADOR"));
    db::Recordset donos = banco.OpenRecordset("CLIENTES");
    donos.FindFirst("NOMECOMPLETO = ?", {nome});
    if (donos.NoMatch())
        return std::nullopt;
    CopiaPorNome(donos, arquivados);
    return ContadorAtual(arquivados);
}

bool Inativo(const db::Recordset& animal, const ParametrosArquivoVelho& parametros, vb::Date hoje)
{
    const vb::Date visita = LeData(animal.Value("ULTALT")).value_or(DataVazia());
    const vb::Variant proxima = animal.Value("DATAPROXVA");
    const vb::Date vacina = proxima.IsNull() ? DataVazia() : vb::CDate(proxima);
    const long idadeVisita = Dias(visita, hoje);
    const vb::Variant obito = animal.Value("OBITO");
    if (!obito.IsNull() && vb::CBool(obito))
        return idadeVisita >= 30 * parametros.mesesObito;
    return idadeVisita >= 365 * parametros.anos && Dias(vacina, hoje) > 30 * parametros.meses;
}

}  // namespace

long EnviaLivroCaixaVelho(db::Database& banco, int anoAtual)
{
    db::Recordset livro = banco.OpenRecordset("LIVROCAIXA");
    livro.MoveFirst();
    long enviados = 0;
    while (!livro.Eof()) {
        if (vb::Year(LeData(livro.Value("ULTALT")).value_or(DataVazia())) >= anoAtual)
            break;
        db::Transaction entrada(banco);
        CopiaComContador(banco, livro, "LIVROCAIXAVELHO");
        livro.Delete();
        entrada.Commit();
        ++enviados;
        livro.MoveNext();
    }
    return enviados;
}

long EnviaArquivoVelho(db::Database& banco, const ParametrosArquivoVelho& parametros, vb::Date hoje,
                       const Progresso& progresso)
{
    db::Recordset animais = banco.OpenRecordset("ANIMAIS");
    db::Recordset arquivados = banco.OpenRecordset("ANIMAISVELHO");
    ContaTodas(animais);
    animais.MoveFirst();
    long enviados = 0;
    for (; !animais.Eof(); animais.MoveNext()) {
        if (progresso)
            progresso(std::floor(animais.PercentPosition()));
        if (!Inativo(animais, parametros, hoje))
            continue;
        db::Transaction unidade(banco);
        const auto dono = DonoArquivado(banco, animais.Value("NOMECOMPLETO"));
        if (!dono)
            continue;
        arquivados.AddNew();
        try {
            for (int i = 0; i < arquivados.FieldCount(); ++i) {
                const std::string& nome = arquivados.Field(i).name;
                if (!db::SameName(nome, "CONTADOR") && TemCampo(animais, nome))
                    arquivados.SetValue(nome, animais.Value(nome));
            }
            arquivados.SetValue("CODPROP", *dono);
            arquivados.Update();
        } catch (...) {
            Descarta(arquivados);
            throw;
        }
        animais.Delete();
        unidade.Commit();
        ++enviados;
    }
    return enviados;
}

long ExcluiLivroCaixaVelho(db::Database& banco)
{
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
