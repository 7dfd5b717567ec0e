#pragma once

#include "platform/vb/variant.h"

namespace reports {

// C:\Impressos\ListagemLivroCaixa.txt: the cash-book entries dated from the first to the last
// day (both included), in book order, with the totals of credits and debits, opened in
// Notepad. The reports window asks for the access code first. A failure after the file is
// created shows the "Aviso: " box and leaves the listing unopened; one before it ends quietly.
void ImprimeLivroCaixa(vb::Date primeiroDia, vb::Date ultimoDia);

}  // namespace reports
