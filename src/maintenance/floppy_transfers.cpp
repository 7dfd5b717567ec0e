/*
 * Copies rows between the main database and the floppy database, with one pair of functions for
 * each kind of data: owners with their animals, cash-book entries, pet shop products and drugs.
 * Each function walks one source table. It calls ContaTodas on that table first and passes each
 * row's percent position to the optional progress callback through Avisa. The functions that fill
 * the floppy empty its table(s) and refill them inside one transaction on the floppy. The ones
 * that read it decide row by row, from a name key and the ULTALT or DATA dates, whether to add,
 * overwrite or skip. Field-by-field copies leave out the counter and owner-link fields through
 * ECampoDeLigacao.
 */
#include "maintenance/floppy_transfers.h"

#include "maintenance/transfer_values.h"
#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>

namespace maintenance {

namespace {

// The drug fields copied in both directions, as read and in this order. The drug's counter is not
// among them, so each database numbers its own drugs.
constexpr std::array<const char*, 11> kCamposMedicamento = {"ESPFARM",    "NOME",       "PRINCATIVO", "APRESENTAC",
                                                            "DOSEPRINC",  "DOSEAPRES",  "USO",        "INDICACAO",
                                                            "OBSERVACAO", "LABORATORI", "LINHA"};

// Every stored field of a cash-book entry but its counter: the date, four texts, three amounts.
constexpr std::array<const char*, 8> kCamposLivroCaixa = {"ULTALT",      "NOMECOMPLETO", "CIDADE", "OBSDIVIDA",
                                                          "VETERINARIO", "CREDITO",      "DEB1",   "VALORATUAL"};

// CONTADOR is each table's own row counter, and CODPROP holds an animal's owner counter, which
// ClientesDoDisquete sets. Each database numbers both on its own, so no field-by-field copy
// carries them across.
bool ECampoDeLigacao(const std::string& nome) {
    return db::SameName(nome, "CONTADOR") || db::SameName(nome, "CODPROP");
}

// The callback may be empty, and calling an empty std::function would throw bad_function_call.
void Avisa(const Progresso& progresso, const db::Recordset& linhas) {
    if (progresso) progresso(linhas.PercentPosition());
}

// A new row of `destino` holding, field by field, the value of `origem`'s field of the same
// name; the counters stay the target's own.
void AcrescentaCopia(const db::Recordset& origem, db::Recordset& destino) {
    const db::PendingRow pendente(destino);
    destino.AddNew();
    // The walk goes over the target's fields and asks TemCampo of the source, so a field that
    // either side lacks is not written, and a target field the source lacks is left unset.
    for (int i = 0; i < destino.FieldCount(); ++i) {
        const std::string& nome = destino.Field(i).name;
        if (!ECampoDeLigacao(nome) && TemCampo(origem, nome)) destino.SetValue(nome, origem.Value(nome));
    }
    destino.Update();
}

// Overwrites the current row of `destino` (or fills its AddNew buffer) with the fields of the
// floppy row `origem` that it has.
void CopiaCampos(const db::Recordset& origem, db::Recordset& destino) {
    // Unlike AcrescentaCopia, this walks the floppy row's fields, so the target's extra fields
    // keep what they had on Edit, or stay unset on AddNew.
    for (int i = 0; i < origem.FieldCount(); ++i) {
        const std::string& nome = origem.Field(i).name;
        if (!ECampoDeLigacao(nome) && TemCampo(destino, nome)) destino.SetValue(nome, origem.Value(nome));
    }
}

// Whatever Vazio reports as empty becomes the empty text, so a text slot never carries Null to the
// floppy or into MesmaEntrada.
vb::Variant TextoOuVazio(const vb::Variant& valor) { return Vazio(valor) ? vb::Variant("") : valor; }

// Every amount slot ends up a Currency, either zero or the CCur of the value, so MesmaEntrada
// compares amounts as Currency.
vb::Variant MoedaOuZero(const vb::Variant& valor) { return Vazio(valor) ? vb::CurrencyFromUnits(0) : vb::CCur(valor); }

// The four-decimal money a price passes through, back as the table's Double.
vb::Variant Preco(const vb::Variant& valor) { return Vazio(valor) ? 0.0 : vb::ToDouble(vb::CCur(valor)); }

// Writes the pet shop fields that both directions share. The caller passes the date it already
// read with DataOuVazia, so the filtered date and the stored one agree. The stock becomes a 16-bit
// integer and the profit a Double, each zero when empty.
void EscreveProduto(const db::Recordset& origem, db::Recordset& destino, vb::Date data) {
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

// Any value that LeData cannot read as a date becomes DataVazia(), so the date filters always have
// a date to compare.
vb::Date DataOuVazia(const vb::Variant& valor) { return LeData(valor).value_or(DataVazia()); }

// A cash-book entry as the floppy carries it: no Null, an empty text or a zero in its place.
using Entrada = std::array<vb::Variant, kCamposLivroCaixa.size()>;

// Slots follow kCamposLivroCaixa: index 0 is the date, 1 to 4 are the texts and 5 to 7 the
// amounts. Reordering that array without changing these ranges would send texts through CCur.
Entrada LeEntrada(const db::Recordset& livro) {
    Entrada entrada;
    entrada[0] = DataOuVazia(livro.Value(kCamposLivroCaixa[0]));
    for (std::size_t i = 1; i <= 4; ++i) entrada[i] = TextoOuVazio(livro.Value(kCamposLivroCaixa[i]));
    for (std::size_t i = 5; i < kCamposLivroCaixa.size(); ++i)
        entrada[i] = MoedaOuZero(livro.Value(kCamposLivroCaixa[i]));
    return entrada;
}

// Equal in every field: texts letter for letter, amounts as amounts, dates to the second.
bool MesmaEntrada(const Entrada& a, const Entrada& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The kind of each slot is taken from `a`. Both sides come from LeEntrada, so slot i has
        // the same kind in `b`.
        if (const std::string* texto = a[i].Get<std::string>()) {
            if (vb::CStr(b[i]) != *texto) return false;
        } else if (const vb::Date* data = a[i].Get<vb::Date>()) {
            if (vb::SplitDate(vb::CDate(b[i])) != vb::SplitDate(*data)) return false;
        } else if (vb::CCur(a[i]) != vb::CCur(b[i])) {
            return false;
        }
    }
    return true;
}

// The owner's counter on the computer for a floppy animal, adding or refreshing the owner
// from the floppy; nothing when neither side has an owner of that name.
std::optional<std::int32_t> DonoNoComputador(db::Database& principal, db::Recordset& donosDisquete,
                                             const std::string& chaveDono) {
    // A dynaset query for the name on the computer and a FindFirst on the floppy's CLIENTES give
    // four cases. On neither side: nothing. Only on the computer: its counter. Only on the floppy:
    // a new row copied from it. On both: the computer row, refreshed when the floppy's is newer.
    db::Recordset donos = principal.OpenRecordset("SELECT * FROM CLIENTES WHERE NOMECOMPLETO = ?",
                                                  db::RecordsetType::Dynaset, {chaveDono});
    donosDisquete.FindFirst("NOMECOMPLETO = ?", {chaveDono});
    if (donosDisquete.NoMatch()) {
        if (donos.Eof()) return std::nullopt;
        return vb::CLng(donos.Value("CONTADOR"));
    }
    if (donos.Eof()) {
        donos.AddNew();
        CopiaCampos(donosDisquete, donos);
        donos.Update();
        // After Update the recordset is not left on the new row, so it moves to LastModified to
        // read the counter the database gave it.
        donos.SetBookmark(donos.LastModified());
        return vb::CLng(donos.Value("CONTADOR"));
    }
    const auto dataDisquete = LeData(donosDisquete.Value("ULTALT"));
    const auto dataComputador = LeData(donos.Value("ULTALT"));
    // The computer row is refreshed only when the floppy has a readable date and the computer has
    // none or an earlier day. Computer day 10 against floppy day 12 gives Dias 2, and the floppy
    // wins. The same day gives 0, and the computer row stays.
    if (dataDisquete && (!dataComputador || Dias(*dataComputador, *dataDisquete) > 0)) {
        donos.Edit();
        CopiaCampos(donosDisquete, donos);
        donos.Update();
    }
    return vb::CLng(donos.Value("CONTADOR"));
}

}  // namespace

// The owner is looked up by name for each copied animal, so an owner with three animals in the
// period is appended three times to the floppy's CLIENTES.
long ClientesParaDisquete(db::Database& principal, db::Database& disquete, vb::Date inicio,
                          const Progresso& progresso) {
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
        // Dias(inicio, data) < 0 means the animal was last seen before the start day.
        if (Dias(inicio, data) < 0 || Vazio(dono) || Vazio(animais.Value("NOMEANIMAL"))) continue;
        try {
            // The animal is counted once it is stored. If its owner's copy is then refused, the
            // animal stays on the floppy without an owner row.
            AcrescentaCopia(animais, animaisDisquete);
            ++copiados;
            donos.FindFirst("NOMECOMPLETO = ?", {dono});
            if (!donos.NoMatch()) AcrescentaCopia(donos, donosDisquete);
        } catch (const vb::RuntimeError&) {
            // A row the floppy refuses is left out; the batch goes on.
        }
    }
    lote.Commit();
    return copiados;
}

long ClientesDoDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso) {
    db::Recordset animaisDisquete = disquete.OpenRecordset("ANIMAIS");
    db::Recordset donosDisquete = disquete.OpenRecordset("CLIENTES");
    ContaTodas(animaisDisquete);

    long recebidos = 0;
    for (; !animaisDisquete.Eof(); animaisDisquete.MoveNext()) {
        Avisa(progresso, animaisDisquete);
        const vb::Variant dono = animaisDisquete.Value("NOMECOMPLETO");
        // Empty names become fixed placeholder keys, so the query always gets a text. Such an
        // animal matches only a computer row stored under the same placeholder.
        const std::string chaveDono = Vazio(dono) ? "0000" : vb::CStr(dono);
        const vb::Variant nomeAnimal = animaisDisquete.Value("NOMEANIMAL");
        const std::string chaveAnimal =
            TextIfPresent(nomeAnimal) ? (Vazio(nomeAnimal) ? "XXXX" : vb::CStr(nomeAnimal)) : "XXX";
        const auto dataDisquete = LeData(animaisDisquete.Value("ULTALT"));

        try {
            // One transaction per animal: the owner written by DonoNoComputador and the animal are
            // committed together at Commit. Both `continue` skips come before anything is written.
            db::Transaction unidade(principal);
            // Owner and animal names compare as the owner search does, without regard to
            // letter case: "ANA" and "Ana" hold the same REX.
            db::Recordset gemeo =
                principal.OpenRecordset("SELECT * FROM ANIMAIS WHERE NOMECOMPLETO = ? AND NOMEANIMAL = ?",
                                        db::RecordsetType::Dynaset, {chaveDono, chaveAnimal});
            const bool achado = !gemeo.Eof();
            if (achado) {
                // A floppy row without a usable date never overwrites the computer's.
                const auto dataComputador = LeData(gemeo.Value("ULTALT"));
                // Floppy day 12 against computer day 10 gives Dias -2, and the floppy row wins.
                // Day 10 against day 10 gives 0, and the row is skipped. A computer row without a
                // readable date is overwritten by any dated floppy row.
                if (!dataDisquete || (dataComputador && Dias(*dataDisquete, *dataComputador) >= 0)) continue;
            }

            // The owner is resolved only after the date check, so no owner is added or refreshed
            // for an animal that is skipped. With no owner on either side, the animal is skipped
            // too.
            const auto contadorDono = DonoNoComputador(principal, donosDisquete, chaveDono);
            if (!contadorDono) continue;

            if (achado)
                gemeo.Edit();
            else
                gemeo.AddNew();
            for (int i = 0; i < animaisDisquete.FieldCount(); ++i) {
                const std::string& nome = animaisDisquete.Field(i).name;
                if (ECampoDeLigacao(nome) || !TemCampo(gemeo, nome)) continue;
                // ULTALT is rewritten as the short-date text of the parsed date. A new animal
                // whose floppy date cannot be read gets no ULTALT.
                if (db::SameName(nome, "ULTALT")) {
                    if (dataDisquete) gemeo.SetValue(nome, vb::ShortDate(*dataDisquete));
                } else {
                    gemeo.SetValue(nome, animaisDisquete.Value(nome));
                }
            }
            // Set after the loop because ECampoDeLigacao kept CODPROP out of it. This links the
            // animal to the computer's own owner counter.
            gemeo.SetValue("CODPROP", *contadorDono);
            gemeo.Update();
            unidade.Commit();
            ++recebidos;
        } catch (const vb::RuntimeError&) {
            // The owner and the animal are left out together.
        }
    }
    return recebidos;
}

long LivroCaixaParaDisquete(db::Database& principal, db::Database& disquete, vb::Date inicio,
                            const Progresso& progresso) {
    db::Transaction lote(disquete);
    disquete.Execute("DELETE FROM LIVROCAIXA");
    // Every entry of the period, whether or not its first day has one; the time of day the
    // start was typed with does not count.
    db::Recordset livro =
        principal.OpenRecordset("SELECT * FROM LIVROCAIXA WHERE ULTALT >= ?", db::RecordsetType::Dynaset,
                                {vb::DateSerial(vb::Year(inicio), vb::Month(inicio), vb::Day(inicio))});
    db::Recordset destino = disquete.OpenRecordset("LIVROCAIXA");
    ContaTodas(livro);

    long copiados = 0;
    // There is no per-row catch: the first refused entry ends the walk with `lote` uncommitted.
    for (; !livro.Eof(); livro.MoveNext()) {
        Avisa(progresso, livro);
        // LeEntrada turns Nulls into empty texts, zero amounts or DataVazia(), so the floppy holds
        // no Null, and the inbound comparison reads both sides the same way.
        const Entrada entrada = LeEntrada(livro);
        destino.AddNew();
        for (std::size_t i = 0; i < kCamposLivroCaixa.size(); ++i) destino.SetValue(kCamposLivroCaixa[i], entrada[i]);
        destino.Update();
        ++copiados;
    }
    lote.Commit();
    return copiados;
}

long LivroCaixaDoDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso) {
    db::Recordset origem = disquete.OpenRecordset("LIVROCAIXA");
    db::Recordset livro = principal.OpenRecordset("LIVROCAIXA");
    ContaTodas(origem);

    // The computer's entries already paired with a floppy entry in this run (appended ones
    // included): each holds one floppy entry, so two equal entries of a day both arrive.
    std::set<std::int32_t> pareados;
    long recebidos = 0;
    for (; !origem.Eof(); origem.MoveNext()) {
        Avisa(progresso, origem);
        try {
            const Entrada entrada = LeEntrada(origem);
            // Only computer entries with exactly the same ULTALT are candidates, and the first one
            // that is not yet paired and is equal in every field takes this floppy entry. Example:
            // two equal floppy entries and one equal computer entry with counter 17. The first
            // floppy entry pairs with 17. The second finds 17 taken and is appended, and its new
            // counter joins the set.
            db::Recordset mesmoMomento = principal.OpenRecordset("SELECT * FROM LIVROCAIXA WHERE ULTALT = ?",
                                                                 db::RecordsetType::Dynaset, {entrada[0]});
            bool registrado = false;
            for (; !registrado && !mesmoMomento.Eof(); mesmoMomento.MoveNext()) {
                const std::int32_t contador = vb::CLng(mesmoMomento.Value("CONTADOR"));
                registrado = !pareados.contains(contador) && MesmaEntrada(LeEntrada(mesmoMomento), entrada);
                if (registrado) pareados.insert(contador);
            }
            if (registrado) continue;

            const db::PendingRow pendente(livro);
            livro.AddNew();
            for (std::size_t i = 0; i < kCamposLivroCaixa.size(); ++i) livro.SetValue(kCamposLivroCaixa[i], entrada[i]);
            livro.Update();
            // Moves to the new row to read its counter, so a later equal floppy entry pairs with
            // it instead of being appended again.
            livro.SetBookmark(livro.LastModified());
            pareados.insert(vb::CLng(livro.Value("CONTADOR")));
            ++recebidos;
        } catch (const vb::RuntimeError&) {
            // A refused entry stays out; the others still come in.
        }
    }
    return recebidos;
}

long MedicamentosParaDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso) {
    db::Transaction lote(disquete);
    disquete.Execute("DELETE FROM MEDICAMENTOS");
    db::Recordset origem = principal.OpenRecordset("MEDICAMENTOS");
    db::Recordset destino = disquete.OpenRecordset("MEDICAMENTOS");
    ContaTodas(origem);

    long copiados = 0;
    for (; !origem.Eof(); origem.MoveNext()) {
        Avisa(progresso, origem);
        destino.AddNew();
        // Values go across as read, Null included. With no per-row catch, a refused drug ends the
        // walk with `lote` uncommitted.
        for (const char* campo : kCamposMedicamento) destino.SetValue(campo, origem.Value(campo));
        destino.Update();
        ++copiados;
    }
    lote.Commit();
    return copiados;
}

long MedicamentosDoDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso,
                            const Aviso& aviso) {
    db::Recordset origem = disquete.OpenRecordset("MEDICAMENTOS");
    db::Recordset lista = principal.OpenRecordset("MEDICAMENTOS");
    ContaTodas(origem);

    long adicionados = 0;
    for (; !origem.Eof(); origem.MoveNext()) {
        Avisa(progresso, origem);
        const vb::Variant nome = origem.Value("NOME");
        // An empty floppy name is searched under a fixed placeholder. The FindFirst is on the name
        // alone, so any computer drug of that name counts as held.
        const std::string procurado = Vazio(nome) ? "XX" : vb::CStr(nome);
        lista.FindFirst("NOME = ?", {procurado});
        if (!lista.NoMatch()) continue;
        // The notice is shown before the write, so it appears even for a drug whose write then
        // fails.
        aviso("Não encontrado e vamos gravar " + procurado);
        const db::PendingRow pendente(lista);
        lista.AddNew();
        for (const char* campo : kCamposMedicamento) lista.SetValue(campo, origem.Value(campo));
        lista.Update();
        ++adicionados;
    }
    return adicionados;
}

long PetShopParaDisquete(db::Database& principal, db::Database& disquete, vb::Date inicio, const Progresso& progresso) {
    db::Transaction lote(disquete);
    disquete.Execute("DELETE FROM PETSHOP");
    db::Recordset produtos = principal.OpenRecordset("PETSHOP");
    db::Recordset destino = disquete.OpenRecordset("PETSHOP");
    ContaTodas(produtos);

    long enviados = 0;
    for (; !produtos.Eof(); produtos.MoveNext()) {
        Avisa(progresso, produtos);
        const vb::Date data = DataOuVazia(produtos.Value("DATA"));
        // Products dated before the start day are skipped, and the date that passed the filter is
        // the one written.
        if (Dias(inicio, data) < 0) continue;
        try {
            const db::PendingRow pendente(destino);
            destino.AddNew();
            EscreveProduto(produtos, destino, data);
            destino.Update();
            ++enviados;
        } catch (const vb::RuntimeError&) {
            // A refused product stays out; the others still go.
        }
    }
    lote.Commit();
    return enviados;
}

long PetShopDoDisquete(db::Database& principal, db::Database& disquete, const Progresso& progresso,
                       const Aviso& aviso) {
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
                // A computer product dated the same day as the floppy's, or later, is kept and
                // announced. One without a readable date is overwritten.
                if (dataComputador && Dias(data, *dataComputador) >= 0) {
                    aviso("A data é igual ou mais recente");
                    continue;
                }
                // Edit on the found row, AddNew otherwise; EscreveProduto then writes all the
                // shared fields either way.
                produtos.Edit();
            } else {
                produtos.AddNew();
            }
            const db::PendingRow pendente(produtos);
            EscreveProduto(origem, produtos, data);
            produtos.Update();
            ++recebidos;
        } catch (const vb::RuntimeError&) {
            // A refused product stays out; the others still come in.
        }
    }
    return recebidos;
}

}  // namespace maintenance
