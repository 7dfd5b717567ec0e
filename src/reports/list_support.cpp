/*
 * Holds the helpers that the due lists and the labels share. AbreAnimaisEDonos opens the database
 * and both tables in one guarded step. PodeEstarNoPeriodo builds a SQL filter that only narrows
 * the rows, and DataDoTexto with NoPeriodo then judge each row's date exactly. ArquivoLista keeps
 * its file in an optional that stays empty when creation fails, so every later write is skipped.
 */
#include "reports/list_support.h"

#include "common/module_state.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

#include <cstdio>

namespace reports {

db::Database AbreBancoPrincipal() { return db::Database::Open(common::MainDatabasePath()); }

AnimaisEDonos AbreAnimaisEDonos(const std::function<db::Recordset(db::Database&)>& animais) {
    AnimaisEDonos lidos;
    vb::ResumeNext([&] {
        lidos.banco = AbreBancoPrincipal();
        lidos.animais = animais(lidos.banco);
        lidos.clientes = lidos.banco.OpenRecordset("CLIENTES");
    });
    return lidos;
}

std::string Coluna(const vb::Variant& valor, int largura) { return vb::LSet(vb::TextOrEmpty(valor), largura); }

std::optional<vb::Date> DataDoTexto(const vb::Variant& valor) {
    if (vb::IsNull(valor)) return std::nullopt;
    const std::string texto = vb::Trim(vb::TextOrEmpty(valor));
    if (texto.empty()) return std::nullopt;
    return vb::ParseDate(texto);
}

bool NoPeriodo(vb::Date dia, vb::Date primeiro, vb::Date ultimo) {
    // With the 1st to the 10th as the period, the 10th gives 9 against the first day and 0 against
    // the last, so it is kept; the 11th gives 1 against the last and is not.
    return vb::DateDiff("d", primeiro, dia) >= 0 && vb::DateDiff("d", ultimo, dia) <= 0;
}

bool Falecido(const vb::Variant& obito) { return !vb::IsNull(obito) && vb::CBool(obito); }

Criterio PodeEstarNoPeriodo(const std::string& campo, vb::Date primeiro, vb::Date ultimo) {
    constexpr int kMesesNoMaximo = 24;
    // Months are counted from year 0: March 2008 is 2008*12+3-1 = 24098, which the pattern loop
    // turns back into "##/03/2008" (24098 % 12 + 1 = 3, 24098 / 12 = 2008).
    const int inicio = vb::Year(primeiro) * 12 + vb::Month(primeiro) - 1;
    const int fim = vb::Year(ultimo) * 12 + vb::Month(ultimo) - 1;
    // A reversed period, or one that spans 25 months or more (January 2008 to January 2010 gives
    // 24), keeps every non-empty text.
    if (fim < inicio || fim - inicio >= kMesesNoMaximo) return {campo + " <> ''", {}};
    // Day 01 to 39 and month 01 to 12: a text that the general rules read as day/month/year.
    Criterio criterio{"NOT (" + campo + " LIKE '[0-3]#/0[1-9]/####' OR " + campo + " LIKE '[0-3]#/1[0-2]/####')", {}};
    for (int mes = inicio; mes <= fim; ++mes) {
        char padrao[32];
        std::snprintf(padrao, sizeof padrao, "##/%02d/%04d", mes % 12 + 1, mes / 12);
        criterio.texto += " OR " + campo + " LIKE ?";
        criterio.parametros.emplace_back(std::string(padrao));
    }
    criterio.texto = "(" + campo + " <> '' AND (" + criterio.texto + "))";
    return criterio;
}

Criterio VacinaPodeVencer(vb::Date primeiro, vb::Date ultimo) {
    const Criterio primeira = PodeEstarNoPeriodo("DATAPROXVA", primeiro, ultimo);
    const Criterio segunda = PodeEstarNoPeriodo("DATAPROXVA2", primeiro, ultimo);
    Criterio criterio{"(OBITO IS NULL OR OBITO = False) AND (" + primeira.texto + " OR " + segunda.texto + ")",
                      primeira.parametros};
    // The "?" values follow the order of the text: slot 1's months first, then slot 2's.
    criterio.parametros.insert(criterio.parametros.end(), segunda.parametros.begin(), segunda.parametros.end());
    return criterio;
}

ArquivoLista::ArquivoLista(std::string_view caminho) {
    vb::ResumeNext([&] { arquivo_.emplace(caminho, fs::TextFile::Mode::Output); });
}

void ArquivoLista::Linha(std::string_view texto) {
    if (!arquivo_) return;
    vb::ResumeNext([&] { arquivo_->PrintLine(texto); });
}

void ArquivoLista::Fecha() {
    if (!arquivo_) return;
    vb::ResumeNext([&] { arquivo_->Close(); });
    // The file is reset even when Close fails, so a second Fecha or a later Linha does nothing.
    arquivo_.reset();
}

}  // namespace reports
