#pragma once

#include "platform/vb/variant.h"

namespace reports {

// The animals whose next vaccine falls due between the two days (both included), living ones
// only, read by owner. A step that fails is passed over; no error is shown.

// C:\Impressos\ListaVacinas.txt: the animals due in the first vaccine slot, then those due in
// the second, each with the owner's telephone and e-mail address, opened in Notepad; then the
// offer of one e-mail to the owners with an address.
void ImprimeVacinas(vb::Date primeiroDia, vb::Date ultimoDia);

// One reminder letter (`cartas`) into C:\Impressos\AvisoVacina.rtf, or one envelope into
// C:\Impressos\Envelopes.rtf, for each owner with an animal due, opened in the user's editor.
void ImprimeCartasEnvelopes(vb::Date primeiroDia, vb::Date ultimoDia, bool cartas);

}  // namespace reports
