/*
 * Builds the texts that the record window's service tabs write into notes, agenda, vaccination and
 * cash entries, each from the box texts passed in and today's date. Every function returns a new
 * text; PoemData also changes the notes it is given. Dates go out in the short date form.
 */
#include "clientrecord/services/service_rules.h"

#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"

namespace clientrecord {

std::string PoemData(std::string& texto) {
    const std::string hoje = vb::ShortDate(vb::Today());
    if (texto.empty()) {
        texto = hoje + ". ";
    } else if (texto.back() == '\r' || texto.back() == '\n') {
        texto += hoje + ". ";
    } else {
        texto += "\r\n" + hoje + ". ";
    }
    return texto;
}

std::string LinhaAgenda(std::string_view proprietario, std::string_view fone, std::string_view compromisso,
                        std::string_view animal) {
    // The phone box may hold blanks around the number; the agenda line never shows them.
    return std::string(proprietario) + " >  Fone: " + vb::Trim(fone) + ": " + std::string(compromisso) + " (" +
           std::string(animal) + ")";
}

std::string DataDaqui(int dias) { return vb::ShortDate(vb::DateAdd("d", dias, vb::Today())); }

namespace {

// Linha ends with this return text, and AcrescentaVacinas appends it alone to a record that
// already has text.
std::string Retorno(const SlotVacina& slot) { return "Ret." + slot.dataProxima + "." + slot.proxima + " "; }

std::string Linha(const SlotVacina& slot) {
    return slot.dataUltima + "." + slot.ultima + std::string(14, ' ') + Retorno(slot);
}

bool DadaHoje(const SlotVacina& slot) {
    // IsDate is tested first, so CDate is reached only for a valid date text.
    return vb::IsDate(slot.dataUltima) && vb::CDate(slot.dataUltima) == vb::Today();
}

}  // namespace

std::string AcrescentaVacinas(std::string_view registro, const SlotVacina& slot1, const SlotVacina& slot2) {
    std::string resultado(registro);
    // A record of only blanks counts as empty. A valid slot 1 replaces those blanks, while slot 2
    // is appended to whatever the record then holds.
    if (vb::Trim(registro).empty()) {
        if (vb::IsDate(slot1.dataUltima)) resultado = Linha(slot1);
        if (vb::IsDate(slot2.dataUltima)) resultado += Linha(slot2);
        return resultado;
    }
    if (DadaHoje(slot1)) resultado += Retorno(slot1);
    if (DadaHoje(slot2)) resultado += Retorno(slot2);
    return resultado;
}

std::string FormataValor(std::string_view texto) {
    // The IsNumeric test keeps CDbl from being reached with a non-number.
    if (!vb::IsNumeric(std::string(texto))) return std::string(texto);
    return vb::Format(vb::CDbl(std::string(texto)), "#,##0.00");
}

std::string RetiraTitulo(std::string_view nome) {
    // UCase makes the test ignore case; "DR." drops four characters ("DR. ") and "DRA" drops five
    // ("DRA. ").
    const std::string titulo = vb::UCase(vb::Left(nome, 3));
    if (titulo == "DR.") return vb::Mid(nome, 5);
    if (titulo == "DRA") return vb::Mid(nome, 6);
    return std::string(nome);
}

std::string LinhaConsulta(std::string_view veterinario, std::string_view animal, const SlotVacina& slot1,
                          const SlotVacina& slot2) {
    const std::string hoje = vb::ShortDate(vb::Today());
    std::string feito = "CONSULTA";
    // Compares the date texts as they stand, unlike DadaHoje, which parses them, so only a date
    // written exactly in the short form matches.
    if (slot1.dataUltima == hoje) {
        feito = slot1.ultima;
    } else if (slot2.dataUltima == hoje) {
        feito = slot2.ultima;
    }
    return vb::Left(RetiraTitulo(veterinario), 3) + "(" + std::string(animal) + ")." + feito;
}

std::string PropostaReferente(std::string_view referente) {
    const int parentese = vb::InStrRev(referente, "(");
    int quebra = vb::InStrRev(referente, "\r\n");
    // A line break with five or fewer characters from it to the end is passed over for an earlier
    // one. In a 30-character text with its last break at 27, 30 - 27 + 1 = 4, so the search goes
    // on before position 26.
    while (quebra > 0 && vb::Len(referente) - quebra + 1 <= 5)
        quebra = quebra > 1 ? vb::InStrRev(referente, "\r\n", quebra - 1) : 0;
    std::string proposta(referente);
    // Mid keeps the "(" or the line break itself. When neither is found, both positions are 0 and
    // the whole text is kept.
    if (parentese > quebra) {
        proposta = vb::Mid(referente, parentese);
    } else if (quebra > parentese) {
        proposta = vb::Mid(referente, quebra);
    }
    return vb::Left(proposta, 25);
}

std::optional<std::string> CalculoDiarias(std::string_view diaria, std::string_view entrada, std::string_view saida) {
    const std::string valor(diaria);
    // Every text is checked before any conversion, so CCur, CDbl and CDate only get texts that
    // passed these tests.
    if (!vb::IsNumeric(valor) || !vb::IsDate(std::string(entrada)) || !vb::IsDate(std::string(saida)))
        return std::nullopt;
    const vb::Currency taxa = vb::CCur(valor);
    const long long dias = vb::DateDiff("d", vb::CDate(std::string(entrada)), vb::CDate(std::string(saida)));
    // A rate of 50 over 3 days gives 150; the product goes back through Currency.
    const vb::Currency total = vb::CCur(vb::CDbl(taxa) * static_cast<double>(dias));
    return "\r\nCÁLCULO DAS DIÁRIAS\r\nVALOR DA DIÁRIA: R$ " + vb::CStr(taxa) +
           "\r\nENTRADA DIA: " + std::string(entrada) + "\r\nSAIDA DIA: " + std::string(saida) +
           "\r\nTOTAL DE DIÁRIAS: " + std::to_string(dias) + "\r\nVALOR FINAL: R$ " + vb::CStr(total);
}

std::string ProximaTosa(std::string_view data) {
    const std::string texto(data);
    vb::Date inicio = vb::Today();
    // The text 11/11/1111 is never taken as the start; only a valid date after today is.
    if (texto != "11/11/1111" && vb::IsDate(texto) && vb::CDate(texto) > vb::Today()) inicio = vb::CDate(texto);
    return vb::ShortDate(vb::DateAdd("d", 7, inicio));
}

std::string CaudaTosa(std::string_view notas) {
    const int parentese = vb::InStrRev(notas, ")");
    const int quebra = vb::InStrRev(notas, "\r\n");
    std::string cauda;
    // When neither ")" nor a line break exists, the tail stays empty; otherwise it begins with the
    // mark found.
    if (parentese > quebra) {
        cauda = vb::Mid(notas, parentese);
    } else if (quebra > parentese) {
        cauda = vb::Mid(notas, quebra);
    }
    return vb::Trim(vb::Left(cauda, 25));
}

}  // namespace clientrecord
