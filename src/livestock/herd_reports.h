#pragma once

#include "platform/vb/datetime.h"
#include "platform/vb/variant.h"

#include <string>
#include <string_view>

namespace livestock {

class frmTelaBovi;

// A cell of a herd report: the value's text left-aligned in `largura` characters, cut at the
// width; empty for Null. Numbers in their plain regional form.
std::string Celula(const vb::Variant& valor, int largura);

// The calving interval of the fertility report, in whole calendar months from the last calving
// to the expected one; "" when either is not a date.
std::string IntervaloPartos(std::string_view ultimoParto, std::string_view partoProvavel);

// The reports of the cattle window's Impressos > Relatórios menu on the herd of the owner and
// farm shown, each written under C:\IMPRESSOS and opened in the editor.
void RelatorioFertilidade(frmTelaBovi& janela);
void RelatorioProdutividade(frmTelaBovi& janela);
void RelatorioSanidade(frmTelaBovi& janela);

}  // namespace livestock
