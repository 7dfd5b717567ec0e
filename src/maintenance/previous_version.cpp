/*
 * Copies the data of an earlier-version database, opened read-only, into the main database through
 * Importacao, whose Executa runs its steps in a fixed order. A source with no ANIMAIS table is
 * taken as the older layout, where animals sat inside owner rows. Those rows are first split into
 * animal rows and archived owners, and after the table-by-table copy the owners' accounts are
 * summed from them. Owners are then linked to their animals by NOMECOMPLETO, which needs the owner
 * tables already filled, and missing drugs are added by name last. Progress and messages go to the
 * caller's callbacks, held by reference while the import lives.
 */
#include "maintenance/previous_version.h"

#include "maintenance/transfer_values.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace maintenance {

namespace {

// Upper-cases each non-blank table name, so the lists can be compared with the upper-case literals
// below.
std::vector<std::string> ListaDeTabelas(const db::Database& banco) {
    std::vector<std::string> nomes;
    for (const db::TableDef& tabela : banco.TableDefs())
        if (!vb::Trim(tabela.Name()).empty()) nomes.push_back(vb::UCase(tabela.Name()));
    return nomes;
}

bool Contem(const std::vector<std::string>& lista, const std::string& nome) {
    return std::find(lista.begin(), lista.end(), nome) != lista.end();
}

// An empty table gives 0 without moving. Otherwise the last row is reached before RecordCount is
// read, so the count covers the whole set.
long ContaLinhas(db::Database& banco, const std::string& tabela) {
    db::Recordset linhas = banco.OpenRecordset(tabela);
    if (linhas.Eof()) return 0;
    linhas.MoveLast();
    return linhas.RecordCount();
}

// Refusal text used when a target table already holds more than 10 rows.
std::string Recusa(const std::string& tabela, long linhas) {
    return "A sua pasta '" + tabela + "' contém " + std::to_string(linhas) +
           " registros, portanto, essa operação já teve ter sido efetuada anteriormente.";
}

std::string Recuperado(long linhas, const std::string& tabela) {
    return "Recuperado " + std::to_string(linhas) + " registros da pasta '" + tabela + "' da versão anterior.";
}

// The owner's first name or surname of an older-layout row; one left without a value counts
// as ".", as the earlier version filled it in.
std::string ParteDoNome(const db::Recordset& linha, const char* campo) {
    const vb::Variant valor = linha.Value(campo);
    return valor.IsNull() || valor.IsEmpty() ? "." : vb::CStr(valor);
}

// Example: NOME null and SOBRENOME Souza give ". Souza".
std::string NomeCompleto(const db::Recordset& linha) {
    return ParteDoNome(linha, "NOME") + " " + ParteDoNome(linha, "SOBRENOME");
}

// The field copy: each source field into the first target field of its name, a text cut to
// the target's size (a date written as dd/mm/yyyy first); a value the target refuses is skipped.
void CopiaCampos(const db::Recordset& origem, db::Recordset& destino) {
    for (int i = 0; i < origem.FieldCount(); ++i) {
        const std::string& nome = origem.Field(i).name;
        // CONTADOR is never copied, so each new row keeps its own counter, and links to it must be
        // rebuilt by name later.
        if (db::SameName(nome, "CONTADOR")) continue;
        for (int j = 0; j < destino.FieldCount(); ++j) {
            const db::FieldDef& campo = destino.Field(j);
            if (!db::SameName(campo.name, nome)) continue;
            vb::ResumeNext([&] {
                vb::Variant valor = origem.Value(i);
                // Example: a target text field of size 10 receiving Maria da Silva stores Maria da
                // S; a size of 0 keeps the whole text.
                if (campo.type == db::FieldType::Text && !valor.IsNull()) {
                    const vb::Date* data = valor.Get<vb::Date>();
                    const std::string texto = data ? vb::ShortDate(*data) : vb::CStr(valor);
                    valor = campo.size > 0 ? vb::Left(texto, campo.size) : texto;
                }
                destino.SetValue(campo.name, valor);
            });
            // Only the first target field of that name is written.
            break;
        }
    }
}

// Adds one row built by `preenche` after the field copy; false when the table refuses it.
template <typename Preenche>
bool AcrescentaLinha(const db::Recordset& origem, db::Recordset& destino, Preenche preenche) {
    // Callers add the bool result to their counters, so each accepted row counts one.
    try {
        const db::PendingRow pendente(destino);
        destino.AddNew();
        CopiaCampos(origem, destino);
        preenche(destino);
        destino.Update();
        return true;
    } catch (const vb::RuntimeError&) {
        // A row the table refuses is left out and not counted; the import goes on.
        return false;
    }
}

class Importacao {
public:
    // The main database is opened for writing and the source read-only as a legacy copy; both stay
    // open until Executa closes them.
    Importacao(const std::string& fonte, const std::string& principal, const Progresso& progresso,
               const Aviso& mensagem)
        : atual_(db::Database::Open(principal)),
          anterior_(db::Database::Open(fonte, {.readOnly = true, .legacyCopy = true})),
          progresso_(progresso),
          mensagem_(mensagem) {
        tabelasAtuais_ = ListaDeTabelas(atual_);
        tabelasAnteriores_ = ListaDeTabelas(anterior_);
        // True when the source already keeps its animals in their own ANIMAIS table.
        layoutAtual_ = Contem(tabelasAnteriores_, "ANIMAIS");
    }

    void Executa() {
        if (!layoutAtual_) {
            const long animais = ContaLinhas(atual_, "ANIMAIS");
            // More than 10 animals already in the main database means the split was done before,
            // so it is refused rather than repeated.
            if (animais > 10) {
                mensagem_(Recusa("ANIMAIS", animais));
            } else {
                mensagem_("Verificado presença de campos vazios para nome e sobrenome");
                SeparaAnimais("CLIENTES", "ANIMAIS");
                SeparaAnimais("VELHO", "ANIMAISVELHO");
                DonosArquivados();
            }
        }
        // The plain copy runs for both layouts; only its refusal and its name joining depend on
        // layoutAtual_.
        TabelaPorTabela();
        // Accounts are summed only from older-layout owner rows, and only after the owner tables
        // are copied, because grava finds each owner there by NOMECOMPLETO.
        if (!layoutAtual_) {
            Contabilidade("CLIENTES", "CLIENTES");
            Contabilidade("VELHO", "CLIENTESVELHO");
        }
        mensagem_("Conferido Contabilidade da Pasta Clientes");
        Sincroniza("ANIMAIS", "CLIENTES", "CLIENTES");
        Sincroniza("ANIMAISVELHO", "CLIENTESVELHO", "CLIENTESVELHO");
        mensagem_("Sincronizado Proprietários");
        Medicamentos();
        atual_.Close();
        anterior_.Close();
    }

private:
    // Returns nothing when the source lacks the table, so each step quietly skips it; the set goes
    // through ContaTodas before it is used.
    std::optional<db::Recordset> Fonte(const std::string& tabela) {
        if (!Contem(tabelasAnteriores_, tabela)) return std::nullopt;
        db::Recordset linhas = anterior_.OpenRecordset(tabela);
        ContaTodas(linhas);
        return linhas;
    }

    void Avanca(const db::Recordset& linhas) {
        // progresso_ may be empty, in which case it is skipped. The hourglass is set again on
        // every row because Informa restores the default pointer between steps.
        if (progresso_) progresso_(linhas.PercentPosition());
        ui::Screen().SetMousePointer(ui::vbHourglass);
    }

    void Informa(const std::string& texto) {
        ui::Screen().SetMousePointer(ui::vbDefault);
        mensagem_(texto);
    }

    // Each older-layout owner row becomes one animal row. The copy takes fields of the same name,
    // NOMECOMPLETO joins the owner's names, and a readable NASCIMENTO is split into day, month and
    // year text, each written even if another fails.
    void SeparaAnimais(const std::string& origem, const std::string& destino) {
        long recuperados = 0;
        if (auto linhas = Fonte(origem)) {
            db::Recordset animais = atual_.OpenRecordset(destino);
            for (; !linhas->Eof(); linhas->MoveNext()) {
                Avanca(*linhas);
                recuperados += AcrescentaLinha(*linhas, animais, [&](db::Recordset& novo) {
                    novo.SetValue("NOMECOMPLETO", NomeCompleto(*linhas));
                    const auto nascimento = LeData(linhas->Value("NASCIMENTO"));
                    if (nascimento) {
                        vb::ResumeNext([&] { novo.SetValue("NASCDIA", std::to_string(vb::Day(*nascimento))); });
                        vb::ResumeNext([&] { novo.SetValue("NASCMES", std::to_string(vb::Month(*nascimento))); });
                        vb::ResumeNext([&] { novo.SetValue("NASCANO", std::to_string(vb::Year(*nascimento))); });
                    }
                });
            }
        }
        // The count is reported even when the source lacked the table, as 0.
        Informa(Recuperado(recuperados, "ANIMAIS"));
    }

    void DonosArquivados() {
        long recuperados = 0;
        if (auto linhas = Fonte("VELHO")) {
            db::Recordset donos = atual_.OpenRecordset("CLIENTESVELHO");
            for (; !linhas->Eof(); linhas->MoveNext()) {
                Avanca(*linhas);
                recuperados += AcrescentaLinha(
                    *linhas, donos, [&](db::Recordset& novo) { novo.SetValue("NOMECOMPLETO", NomeCompleto(*linhas)); });
            }
        }
        Informa(Recuperado(recuperados, "CLIENTESVELHO"));
    }

    void TabelaPorTabela() {
        for (const std::string& tabela : tabelasAnteriores_) {
            if (tabela == "MEDICAMENTOS" || !Contem(tabelasAtuais_, tabela)) continue;
            const long existentes = ContaLinhas(atual_, tabela);
            // A filled table blocks the copy only for a source of the current layout. In the older
            // layout, rows are added whatever the table already holds.
            if (existentes > 10 && layoutAtual_) {
                mensagem_(Recusa(tabela, existentes));
                continue;
            }
            // In the older layout, these three tables get NOMECOMPLETO built from NOME and
            // SOBRENOME after the field copy.
            const bool juntaNome =
                !layoutAtual_ && (tabela == "CLIENTES" || tabela == "LIVROCAIXA" || tabela == "LIVROCAIXAVELHO");
            // Never empty: the name comes from tabelasAnteriores_, so Fonte always finds it.
            auto linhas = Fonte(tabela);
            db::Recordset destino = atual_.OpenRecordset(tabela);
            long recuperados = 0;
            for (; !linhas->Eof(); linhas->MoveNext()) {
                Avanca(*linhas);
                recuperados += AcrescentaLinha(*linhas, destino, [&](db::Recordset& novo) {
                    if (juntaNome) novo.SetValue("NOMECOMPLETO", NomeCompleto(*linhas));
                });
            }
            Informa(Recuperado(recuperados, tabela));
        }
    }

    struct Grupo {
        std::string nome;
        std::string sobrenome;
        vb::Currency divida{};
        vb::Currency credito{};
        std::string nota;
        vb::Date ultimaVisita = DataVazia();
        vb::Date ultimaDivida = DataVazia();
    };

    static vb::Currency Valor(const vb::Variant& valor) {
        if (Vazio(valor)) return {};
        try {
            return vb::CCur(valor);
        } catch (const vb::RuntimeError&) {
            // A value that is no amount adds nothing.
            return {};
        }
    }

    // Only consecutive rows with the same NOME and SOBRENOME form one group, so the source order
    // decides the grouping. grava writes each group when the next one starts, and once more after
    // the loop.
    void Contabilidade(const std::string& origem, const std::string& destino) {
        auto linhas = Fonte(origem);
        if (!linhas) return;
        db::Recordset donos = atual_.OpenRecordset(destino);
        std::optional<Grupo> grupo;
        const auto grava = [&] {
            if (!grupo) return;
            donos.FindFirst("NOMECOMPLETO = ?", {grupo->nome + " " + grupo->sobrenome});
            if (donos.NoMatch()) return;
            try {
                const db::PendingRow pendente(donos);
                donos.Edit();
                donos.SetValue("CREDITO", vb::CStr(grupo->credito));
                donos.SetValue("OBSDIVIDA", grupo->nota);
                donos.SetValue("ULTALT", grupo->ultimaVisita);
                // The debt fields are written only for a positive sum; for example, rows of one
                // owner with debts 10 and 5 give VALORDIVID the text of 15. With no positive sum,
                // the owner's existing debt fields stay as they were.
                if (grupo->divida > vb::Currency{}) {
                    donos.SetValue("DIVIDA", true);
                    donos.SetValue("DATADIVIDA", vb::ShortDate(grupo->ultimaDivida));
                    donos.SetValue("VALORDIVID", vb::CStr(grupo->divida));
                }
                donos.Update();
            } catch (const vb::RuntimeError&) {
                // An owner the table refuses keeps his account as it was.
            }
        };
        for (; !linhas->Eof(); linhas->MoveNext()) {
            Avanca(*linhas);
            const std::string nome = ParteDoNome(*linhas, "NOME");
            const std::string sobrenome = ParteDoNome(*linhas, "SOBRENOME");
            if (!grupo || grupo->nome != nome || grupo->sobrenome != sobrenome) {
                grava();
                grupo.emplace();
                grupo->nome = nome;
                grupo->sobrenome = sobrenome;
            }
            grupo->divida += Valor(linhas->Value("VALORDIVID"));
            grupo->credito += Valor(linhas->Value("CREDITO"));
            const vb::Variant visita = linhas->Value("ULTALT");
            if (!grupo->nota.empty()) grupo->nota += "\r\n";
            // Each row adds a line of the form visit (animal). note. A null visit with animal Rex
            // and note x adds " (Rex). x".
            grupo->nota += (visita.IsNull() ? "" : vb::CStr(visita)) + " (" +
                           vb::TextOrEmpty(linhas->Value("NOMEANIMAL")) + "). " +
                           vb::TextOrEmpty(linhas->Value("OBSDIVIDA"));
            // A date later than the kept one, by a positive Dias, replaces it; an unreadable date
            // changes nothing.
            if (const auto data = LeData(visita); data && Dias(grupo->ultimaVisita, *data) > 0)
                grupo->ultimaVisita = *data;
            if (const auto data = LeData(linhas->Value("DATADIVIDA")); data && Dias(grupo->ultimaDivida, *data) > 0)
                grupo->ultimaDivida = *data;
        }
        grava();
    }

    // Sets each animal's CODPROP to the CONTADOR of its owner in the main database, since copied
    // owners do not keep their old counters.
    void Sincroniza(const std::string& tabelaAnimais, const std::string& tabelaDonos,
                    const std::string& donosAnteriores) {
        db::Recordset animais = atual_.OpenRecordset(tabelaAnimais);
        db::Recordset donos = atual_.OpenRecordset(tabelaDonos);
        std::optional<db::Recordset> anteriores;
        if (layoutAtual_) anteriores = Fonte(donosAnteriores);
        ContaTodas(animais);
        for (; !animais.Eof(); animais.MoveNext()) {
            Avanca(animais);
            try {
                donos.FindFirst("NOMECOMPLETO = ?", {animais.Value("NOMECOMPLETO")});
                if (donos.NoMatch()) {
                    const vb::Variant ligacao = animais.Value("CODPROP");
                    // Fallback used only for a source of the current layout. The old CODPROP finds
                    // the old owner by CONTADOR, and that owner's NOMECOMPLETO is looked up again
                    // in the main table; any miss leaves the animal as it is.
                    if (!anteriores || ligacao.IsNull()) continue;
                    anteriores->FindFirst("CONTADOR = ?", {ligacao});
                    if (anteriores->NoMatch()) continue;
                    donos.FindFirst("NOMECOMPLETO = ?", {anteriores->Value("NOMECOMPLETO")});
                    if (donos.NoMatch()) continue;
                }
                const db::PendingRow pendente(animais);
                animais.Edit();
                animais.SetValue("CODPROP", donos.Value("CONTADOR"));
                animais.Update();
            } catch (const vb::RuntimeError&) {
                // An animal the table refuses keeps its old owner link.
            }
        }
        ui::Screen().SetMousePointer(ui::vbDefault);
    }

    void Medicamentos() {
        long adicionados = 0;
        if (auto linhas = Fonte("MEDICAMENTOS")) {
            db::Recordset lista = atual_.OpenRecordset("MEDICAMENTOS");
            for (; !linhas->Eof(); linhas->MoveNext()) {
                Avanca(*linhas);
                const vb::Variant nome = linhas->Value("NOME");
                // An empty name is searched as XX. A name already in the list skips the row, so a
                // second run adds no drug whose name is present.
                lista.FindFirst("NOME = ?", {Vazio(nome) ? vb::Variant("XX") : nome});
                if (!lista.NoMatch()) continue;
                try {
                    const db::PendingRow pendente(lista);
                    lista.AddNew();
                    // Unlike CopiaCampos, values go in uncut, and only into fields the list has,
                    // CONTADOR excepted.
                    for (int i = 0; i < linhas->FieldCount(); ++i) {
                        const std::string& campo = linhas->Field(i).name;
                        if (!db::SameName(campo, "CONTADOR") && TemCampo(lista, campo))
                            lista.SetValue(campo, linhas->Value(i));
                    }
                    lista.Update();
                    ++adicionados;
                } catch (const vb::RuntimeError&) {
                    // A refused name stays out; the others are still added.
                }
            }
        }
        Informa("Adicionados " + std::to_string(adicionados) + " registros de medicamentos da versão anterior.");
    }

    db::Database atual_;
    db::Database anterior_;
    const Progresso& progresso_;
    const Aviso& mensagem_;
    std::vector<std::string> tabelasAtuais_;
    std::vector<std::string> tabelasAnteriores_;
    bool layoutAtual_ = false;
};

}  // namespace

void RecuperaVersaoAnterior(const std::string& fonte, const std::string& principal, const Progresso& progresso,
                            const Aviso& mensagem) {
    // The temporary import runs and is destroyed before the final message, and Executa has closed
    // both databases by then.
    Importacao(fonte, principal, progresso, mensagem).Executa();
    mensagem("Término da recuperação.");
}

}  // namespace maintenance
