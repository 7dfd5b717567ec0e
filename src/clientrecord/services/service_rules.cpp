#include "clientrecord/services/service_rules.h"

#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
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
    return std::string(proprietario) + " >  Fone: " + std::string(fone) + ": " + std::string(compromisso) + " (" +
           std::string(animal) + ")";
}

std::string DataDaqui(int dias) { return vb::ShortDate(vb::DateAdd("d", dias, vb::Today())); }

namespace {

std::string Retorno(const SlotVacina& slot) { return "Ret." + slot.dataProxima + "." + slot.proxima + " "; }

std::string Linha(const SlotVacina& slot) {
    return slot.dataUltima + "." + slot.ultima + std::string(14, ' ') + Retorno(slot);
}

bool DadaHoje(const SlotVacina& slot) {
    return vb::IsDate(slot.dataUltima) && vb::CDate(slot.dataUltima) == vb::Today();
}

}  // namespace

std::string AcrescentaVacinas(std::string_view registro, const SlotVacina& slot1, const SlotVacina& slot2) {
    std::string resultado(registro);
    if (vb::Trim(registro).empty()) {
        if (vb::IsDate(slot1.dataUltima)) resultado = Linha(slot1);
        if (vb::IsDate(slot2.dataUltima)) resultado += Linha(slot2);
        return resultado;
    }
    if (DadaHoje(slot1)) resultado += Retorno(slot1);
    if (DadaHoje(slot2)) resultado += Retorno(slot2);
    return resultado;
}

}  // namespace clientrecord
