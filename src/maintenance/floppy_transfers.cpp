#include "maintenance/floppy_transfers.h"

#include "maintenance/transfer_values.h"
#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"

#include <array>
#include <cstdint>
#include <string>

namespace maintenance {

namespace {

constexpr std::array<const char*, 11> kCamposMedicamento = {
    "ESPFARM", "NOME", "PRINCATIVO", "APRESENTAC", "DOSEPRINC", "DOSEAPRES",
    "USO", "INDICACAO", "OBSERVACAO", "LABORATORI", "LINHA"};

bool ECampoDeLigacao(const std::string& nome)
{
    return db::SameName(nome, "CONTADOR") || db::SameName(nome, "CODPROP");
}

void Avisa(const Progresso& progresso, const db::Recordset& linhas)
{
    if (progresso)
        progresso(linhas.PercentPosition());
}

// A new row of `destino` holding, field by field, the value of `origem`'s field of the same
// name; the counters stay the target's own.
void AcrescentaCopia(const db::Recordset& origem, db::Recordset& destino)
{
    destino.AddNew();
    try {
        for (int i = 0; i < destino.FieldCount(); ++i) {
            const std::string& nome = destino.Field(i).name;
            if (!ECampoDeLigacao(nome) && TemCampo(origem, nome))
                destino.SetValue(nome, origem.Value(nome));
        }
        destino.Update();
    } catch (...) {
        Descarta(destino);
        throw;
    }
}

// Overwrites the current row of `destino` (or fills its AddNew buffer) with the fields of the
// floppy row `origem` that it has.
void CopiaCampos(const db::Recordset& origem, db::Recordset& destino)
{
    for (int i = 0; i < origem.FieldCount(); ++i) {
        const std::string& nome = origem.Field(i).name;
        if (!ECampoDeLigacao(nome) && TemCampo(destino, nome))
            destino.SetValue(nome, origem.Value(nome));
    }
}

vb::Variant TextoOuVazio(const vb::Variant& valor) { return Vazio(valor) ? vb::Variant("") : valor; }

vb::Variant MoedaOuZero(const vb::Variant& valor)
{
    return Vazio(valor) ? vb::CurrencyFromUnits(0) : vb::CCur(valor);
}

// The four-decimal money a price passes through, back as the table's Double.
vb::Variant Preco(const vb::Variant& valor)
{
    return Vazio(valor) ? 0.0 : vb::ToDouble(vb::CCur(valor));
}

void EscreveProduto(const db::Recordset& origem, db::Recordset& destino, vb::Date data)
{
    destino.SetValue("DATA", data);
    destino.SetValue("ITEM", TextoOuVazio(origem.Value("ITEM")));
    destino.SetValue("FORNECEDOR", TextoOuVazio(origem.Value("FORNECEDOR")));
    const vb::Variant estoque = origem.Value("ESTOQUE");
    destino.SetValue("ESTOQUE", Vazio(estoque) ? std::int16_t{0} : vb::CInt(estoque));
    destino.SetValue("PRECO", Preco(origem.Value("PRECO")));
    destino.SetValue("PVENDA", Preco(origem.Value("PVENDA")));
    const vb::Variant lucro = origem.Value("LUCRO");
    destino.SetValue("LUCRO", Vazio(lucro) ? 0.0 : vb::CDbl(lucro));
}

vb::Date DataOuVazia(const vb::Variant& valor) { return LeData(valor).value_or(DataVazia()); }

// The owner's counter on the computer for a floppy animal, adding or refreshing the owner
// from the floppy; nothing when neither side has an owner of that name.
std::optional<std::int32_t> DonoNoComputador(db::Database& principal, db::Recordset& donosDisquete,
                                             const std::string& chaveDono)
{
    db::Recordset donos = principal.OpenRecordset("CLIENTES");
    donos.FindFirst("NOMECOMPLETO = ?", {chaveDono});
    donosDisquete.FindFirst("NOMECOMPLETO = ?", {chaveDono});
    if (donosDisquete.NoMatch()) {
        if (donos.NoMatch())
            return std::nullopt;
        return vb::CLng(donos.Value("CONTADOR"));
    }
    if (donos.NoMatch()) {
        donos.AddNew();
        CopiaCampos(donosDisquete, donos);
        donos.Update();
        donos.SetBookmark(donos.LastModified());
        return vb::CLng(donos.Value("CONTADOR"));
    }
    const auto dataDisquete = LeData(donosDisquete.Value("ULTALT"));
    const auto dataComputador = LeData(donos.Value("ULTALT"));
    if (dataDisquete && (!dataComputador || Dias(*dataComputador, *dataDisquete) > 0)) {
        donos.Edit();
        CopiaCampos(donosDisquete, donos);
        donos.Update();
    }
    return vb::CLng(donos.Value("CONTADOR"));
}

}  // namespace

long ClientesParaDisquete(db::Database& principal, db::Database& disquete, vb::Date inicio,
                          const Progresso& progresso)
{
    db::Transaction lote(disquete);
    disquete.Execute("DELETE FROM CLIENTES");
    disquete.Execute("DELETE FROM ANIMAIS");

    db::Recordset animais = principal.OpenRecordset("ANIMAIS");
    db::Recordset donos = principal.OpenRecordset("CLIENTES");
    db::Recordset animaisDisquete = disquete.OpenRecordset("ANIMAIS");
    db::Recordset donosDisquete = disquete.OpenRecordset("CLIENTES");
    ContaTodas(animais);

    long copiados = 0;
    for (; !animais.Eof(); animais.MoveNext()) {
        Avisa(progresso, animais);
        const vb::Date data = DataOuVazia(animais.Value("ULTALT"));
        const vb::Variant dono = animais.Value("NOMECOMPLETO");
        if (Dias(inicio, data) < 0 || Vazio(dono) || Vazio(animais.Value("NOMEANIMAL")))
            continue;
        try {
            AcrescentaCopia(animais, animaisDisquete);
            ++copiados;
            donos.FindFirst("NOMECOMPLETO = ?", {dono});
            if (!donos.NoMatch())
                AcrescentaCopia(donos, donosDisquete);
        } catch (const vb::RuntimeError&) {
            // A row the floppy refuses is left out; the batch goes on.
        }
    }
    lote.Commit();
    return copiados;
}

long ClientesDoDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso)
{
    db::Recordset animaisDisquete = disquete.OpenRecordset("ANIMAIS");
    db::Recordset donosDisquete = disquete.OpenRecordset("CLIENTES");
    ContaTodas(animaisDisquete);

    long recebidos = 0;
    for (; !animaisDisquete.Eof(); animaisDisquete.MoveNext()) {
        Avisa(progresso, animaisDisquete);
        const vb::Variant dono = animaisDisquete.Value("NOMECOMPLETO");
        const std::string chaveDono = Vazio(dono) ? "0000" : vb::CStr(dono);
        const vb::Variant nomeAnimal = animaisDisquete.Value("NOMEANIMAL");
        const std::string chaveAnimal = Texto(nomeAnimal) ? (Vazio(nomeAnimal) ? "XXXX" : vb::CStr(nomeAnimal)) : "XXX";
        const auto dataDisquete = LeData(animaisDisquete.Value("ULTALT"));

        try {
            db::Transaction unidade(principal);
            db::Recordset doDono = principal.OpenRecordset("SELECT * FROM ANIMAIS WHERE NOMECOMPLETO = ?",
                                                           db::RecordsetType::Dynaset, {chaveDono});
            bool achado = false;
            bool mantem = false;
            for (; !doDono.Eof(); doDono.MoveNext()) {
                if (Texto(doDono.Value("NOMECOMPLETO")) != chaveDono)
                    break;
                if (Texto(doDono.Value("NOMEANIMAL")) == chaveAnimal) {
                    achado = true;
                    // A floppy row without a usable date never overwrites the computer's.
                    const auto dataComputador = LeData(doDono.Value("ULTALT"));
                    mantem = !dataDisquete || (dataComputador && Dias(*dataDisquete, *dataComputador) >= 0);
                    break;
                }
            }
            if (mantem)
                continue;

            const auto contadorDono = DonoNoComputador(principal, donosDisquete, chaveDono);
            if (!contadorDono)
                continue;

            if (achado)
                doDono.Edit();
            else
                doDono.AddNew();
            for (int i = 0; i < animaisDisquete.FieldCount(); ++i) {
                const std::string& nome = animaisDisquete.Field(i).name;
                if (ECampoDeLigacao(nome) || !TemCampo(doDono, nome))
                    continue;
                if (db::SameName(nome, "ULTALT")) {
                    if (dataDisquete)
                        doDono.SetValue(nome, vb::ShortDate(*dataDisquete));
                } else {
                    doDono.SetValue(nome, animaisDisquete.Value(nome));
                }
            }
            doDono.SetValue("CODPROP", *contadorDono);
            doDono.Update();
            unidade.Commit();
            ++recebidos;
        } catch (const vb::RuntimeError&) {
            // The owner and the animal are left out together.
        }
    }
    return recebidos;
}

long LivroCaixaParaDisquete(db::Database& principal, db::Database& disquete, vb::Date inicio,
                            const Progresso& progresso)
{
    db::Transaction lote(disquete);
    disquete.Execute("DELETE FROM LIVROCAIXA");
    db::Recordset livro = principal.OpenRecordset("LIVROCAIXA");
    db::Recordset destino = disquete.OpenRecordset("LIVROCAIXA");
    ContaTodas(livro);

    bool achou = false;
    for (int dias = 0; dias <= 3 && !achou && !livro.Eof(); ++dias) {
        livro.FindFirst("ULTALT LIKE ?", {vb::DateText(vb::DateAdd("d", -dias, inicio)) + "*"});
        achou = !livro.NoMatch();
    }

    long copiados = 0;
    for (; achou && !livro.Eof(); livro.MoveNext()) {
        Avisa(progresso, livro);
        if (Dias(inicio, DataOuVazia(livro.Value("ULTALT"))) < 0)
            continue;
        destino.AddNew();
        destino.SetValue("ULTALT", livro.Value("ULTALT"));
        for (const char* texto : {"NOMECOMPLETO", "CIDADE", "OBSDIVIDA", "VETERINARIO"})
            destino.SetValue(texto, TextoOuVazio(livro.Value(texto)));
        for (const char* valor : {"CREDITO", "DEB1", "VALORATUAL"})
            destino.SetValue(valor, MoedaOuZero(livro.Value(valor)));
        destino.Update();
        ++copiados;
    }
    lote.Commit();
    return copiados;
}

long LivroCaixaDoDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso)
{
    db::Recordset origem = disquete.OpenRecordset("LIVROCAIXA");
    db::Recordset livro = principal.OpenRecordset("LIVROCAIXA");
    ContaTodas(origem);

    long recebidos = 0;
    for (; !origem.Eof(); origem.MoveNext()) {
        Avisa(progresso, origem);
        try {
            const vb::Date data = DataOuVazia(origem.Value("ULTALT"));
            const vb::Variant nome = TextoOuVazio(origem.Value("NOMECOMPLETO"));
            const vb::Variant referente = TextoOuVazio(origem.Value("OBSDIVIDA"));
            const vb::Currency credito = vb::CCur(MoedaOuZero(origem.Value("CREDITO")));

            db::Recordset mesmoMomento = principal.OpenRecordset(
                "SELECT * FROM LIVROCAIXA WHERE ULTALT = ?", db::RecordsetType::Dynaset, {data});
            bool registrado = false;
            for (; !registrado && !mesmoMomento.Eof(); mesmoMomento.MoveNext()) {
                const vb::Variant creditoGuardado = mesmoMomento.Value("CREDITO");
                registrado = Texto(mesmoMomento.Value("NOMECOMPLETO")) == vb::CStr(nome) &&
                             Texto(mesmoMomento.Value("OBSDIVIDA")) == vb::CStr(referente) &&
                             !Vazio(creditoGuardado) && vb::CCur(creditoGuardado) == credito;
            }
            if (registrado)
                continue;

            livro.AddNew();
            livro.SetValue("ULTALT", data);
            livro.SetValue("NOMECOMPLETO", nome);
            livro.SetValue("CIDADE", TextoOuVazio(origem.Value("CIDADE")));
            livro.SetValue("CREDITO", credito);
            livro.SetValue("DEB1", MoedaOuZero(origem.Value("DEB1")));
            livro.SetValue("OBSDIVIDA", referente);
            livro.SetValue("VALORATUAL", MoedaOuZero(origem.Value("VALORATUAL")));
            livro.SetValue("VETERINARIO", TextoOuVazio(origem.Value("VETERINARIO")));
            livro.Update();
            ++recebidos;
        } catch (const vb::RuntimeError&) {
            Descarta(livro);
        }
    }
    return recebidos;
}

long MedicamentosParaDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso)
{
    db::Transaction lote(disquete);
    disquete.Execute("DELETE FROM MEDICAMENTOS");
    db::Recordset origem = principal.OpenRecordset("MEDICAMENTOS");
    db::Recordset destino = disquete.OpenRecordset("MEDICAMENTOS");
    ContaTodas(origem);

    long copiados = 0;
    for (; !origem.Eof(); origem.MoveNext()) {
        Avisa(progresso, origem);
        destino.AddNew();
        for (const char* campo : kCamposMedicamento)
            destino.SetValue(campo, origem.Value(campo));
        destino.Update();
        ++copiados;
    }
    lote.Commit();
    return copiados;
}

long MedicamentosDoDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso,
                            const Aviso& aviso)
{
    db::Recordset origem = disquete.OpenRecordset("MEDICAMENTOS");
    db::Recordset lista = principal.OpenRecordset("MEDICAMENTOS");
    ContaTodas(origem);

    long adicionados = 0;
    for (; !origem.Eof(); origem.MoveNext()) {
        Avisa(progresso, origem);
        const vb::Variant nome = origem.Value("NOME");
        const std::string procurado = Vazio(nome) ? "XX" : vb::CStr(nome);
        lista.FindFirst("NOME = ?", {procurado});
        if (!lista.NoMatch())
            continue;
        aviso("Não encontrado e vamos gravar " + procurado);
        lista.AddNew();
        try {
            for (const char* campo : kCamposMedicamento)
                lista.SetValue(campo, origem.Value(campo));
            lista.Update();
        } catch (...) {
            Descarta(lista);
            throw;
        }
        ++adicionados;
    }
    return adicionados;
}

long PetShopParaDisquete(db::Database& principal, db::Database& disquete, vb::Date inicio,
                         const Progresso& progresso)
{
    db::Transaction lote(disquete);
    disquete.Execute("DELETE FROM PETSHOP");
    db::Recordset produtos = principal.OpenRecordset("PETSHOP");
    db::Recordset destino = disquete.OpenRecordset("PETSHOP");
    ContaTodas(produtos);

    long enviados = 0;
    for (; !produtos.Eof(); produtos.MoveNext()) {
        Avisa(progresso, produtos);
        const vb::Date data = DataOuVazia(produtos.Value("DATA"));
        if (Dias(inicio, data) < 0)
            continue;
        try {
            destino.AddNew();
            EscreveProduto(produtos, destino, data);
            destino.Update();
            ++enviados;
        } catch (const vb::RuntimeError&) {
            Descarta(destino);
        }
    }
    lote.Commit();
    return enviados;
}

long PetShopDoDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso,
                       const Aviso& aviso)
{
    db::Recordset origem = disquete.OpenRecordset("PETSHOP");
    db::Recordset produtos = principal.OpenRecordset("PETSHOP");
    ContaTodas(origem);

    long recebidos = 0;
    for (; !origem.Eof(); origem.MoveNext()) {
        Avisa(progresso, origem);
        const vb::Variant item = origem.Value("ITEM");
        const std::string chave = Vazio(item) ? "XX" : vb::CStr(item);
        const vb::Date data = DataOuVazia(origem.Value("DATA"));
        try {
            produtos.FindFirst("ITEM = ?", {chave});
            const bool achado = !produtos.NoMatch();
            if (achado) {
                const auto dataComputador = LeData(produtos.Value("DATA"));
                if (dataComputador && Dias(data, *dataComputador) >= 0) {
                    aviso("A data é igual ou mais recente");
                    continue;
                }
                produtos.Edit();
            } else {
                produtos.AddNew();
            }
            EscreveProduto(origem, produtos, data);
            produtos.Update();
            ++recebidos;
        } catch (const vb::RuntimeError&) {
            Descarta(produtos);
        }
    }
    return recebidos;
}

}  // namespace maintenance
