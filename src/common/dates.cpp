/*
 * Turns dd/mm/yyyy texts into long-form dates and weekday names, checks vaccine dates against
 * Sundays and holidays, and steps dates with the arrow keys. Texts are read by the runtime's date
 * parser. The two display functions fall back on DataOuHoje, which also writes today's date into
 * the caller's text. Holidays come from a fixed day-and-month table, and some entries hold for one
 * town only, compared with the trimmed CidadeClinica of the module's clinic record.
 */
#include "common/dates.h"

#include "common/module_state.h"
#include "common/towns.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"

#include <array>
#include <optional>

namespace common {
namespace {

// Indexed by Weekday minus one, so Sunday (1) picks "Domingo" and Saturday (7) picks "Sabado".
constexpr std::array<const char*, 7> kDiasDaSemana = {"Domingo",      "Segunda Feira", "Terça Feira", "Quarta Feira",
                                                      "Quinta Feira", "Sexta Feira",   "Sabado"};

struct Feriado {
    int dia;
    int mes;
    // Empty for a holiday of every clinic.
    std::string_view cidade;
};

// Only day and month are compared, so each entry holds in every year.
constexpr std::array<Feriado, 12> kFeriados = {{
    {1, 1, {}},
    {1, 5, {}},
    {23, 5, kPrimeiraCidade},
    {10, 6, {}},
    {24, 6, kPrimeiraCidade},
    {9, 7, {}},
    {15, 8, kSegundaCidade},
    {7, 9, {}},
    {12, 10, {}},
    {2, 11, {}},
    {15, 11, {}},
    {25, 12, {}},
}};

// The date the text stands for; a text that is not one is replaced by today's date.
vb::Date DataOuHoje(std::string& data) {
    // A text that parses is left as the caller wrote it; it is not rewritten into dd/mm/yyyy form.
    if (const auto lida = vb::ParseDate(data)) return *lida;
    const vb::Date hoje = vb::Today();
    data = vb::DateText(hoje);
    return hoje;
}

bool EhFeriado(vb::Date data) {
    const std::string cidade = vb::Trim(Modulo().DadosClinica.CidadeClinica.Value());
    for (const Feriado& feriado : kFeriados) {
        // A town entry whose day matches but whose town differs does not end the search. For
        // example, 23/5 in another town runs past that entry and gives false.
        if (feriado.dia != vb::Day(data) || feriado.mes != vb::Month(data)) continue;
        if (feriado.cidade.empty() || feriado.cidade == cidade) return true;
    }
    return false;
}

// The day before, or nothing at the first day of the calendar.
std::optional<vb::Date> DiaAnterior(vb::Date data) {
    try {
        return vb::DateAdd("d", -1, data);
    } catch (const vb::RuntimeError&) {
        // The first day of the calendar has no day before.
        return std::nullopt;
    }
}

}  // namespace

std::string DataPorExtenso(std::string& data) {
    const vb::Date valor = DataOuHoje(data);
    return std::to_string(vb::Day(valor)) + " de " + vb::MonthName(vb::Month(valor)) + " de " +
           std::to_string(vb::Year(valor));
}

std::string DiaDaSemana(std::string& data) { return kDiasDaSemana[vb::Weekday(DataOuHoje(data)) - 1]; }

std::string VerificaFeriado(std::string& data) {
    // Each accepted move steps back a day and tests the new date again. A holiday on a Monday,
    // once accepted, moves to the Sunday and is asked about again; a second yes moves it to
    // Saturday, where the loop ends.
    while (true) {
        const auto lida = vb::ParseDate(data);
        if (!lida) {
            ui::MsgBox(data + " não é uma data.", ui::vbOKOnly);
            return data;
        }
        const vb::Date valor = *lida;
        // The caller's text takes the dd/mm/yyyy form even when no question follows.
        data = vb::DateText(valor);

        const char* tipo = nullptr;
        if (vb::Weekday(valor) == vb::Sunday)
            tipo = " é domingo";
        else if (EhFeriado(valor))
            tipo = " é feriado";
        const auto anterior = DiaAnterior(valor);
        // An ordinary day ends the loop, and so does a Sunday or holiday that has no day before
        // it.
        if (!tipo || !anterior) return data;

        const std::string textoAnterior = vb::DateText(*anterior);
        const auto resposta = ui::MsgBox("Deseja alterá-la para " + textoAnterior + "?",
                                         ui::vbYesNo + ui::vbDefaultButton2 + ui::vbInformation, data + tipo);
        // The second button ("Não") is the default, so Enter keeps the date.
        if (resposta != ui::vbYes) return data;
        data = textoAnterior;
    }
}

std::string MudaDataComSeta(int codigoTecla, const std::string& texto) {
    if (codigoTecla != ui::vbKeyUp && codigoTecla != ui::vbKeyDown) return texto;
    const auto data = vb::ParseDate(texto);
    if (!data) return texto;
    try {
        // For example, 31/12/2008 with Up gives 01/01/2009.
        return vb::DateText(vb::DateAdd("d", codigoTecla == ui::vbKeyUp ? 1 : -1, *data));
    } catch (const vb::RuntimeError&) {
        // Past either end of the calendar the date stays.
        return texto;
    }
}

std::string LimpaDataVazia(std::string_view texto) {
    // Only this exact text matches; a copy with a leading blank comes back unchanged.
    if (texto == "11/11/1111") return "  /  /  ";
    return std::string(texto);
}

}  // namespace common
