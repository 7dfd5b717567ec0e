#pragma once

#include "platform/vb/variant.h"

namespace reports {

// C:\Impressos\ListaTosa.txt: the living animals whose next grooming date falls between the
// two days (both included), read by owner, each with the owner's telephone and e-mail address,
// opened in Notepad; then the offer of one e-mail to the owners with an address. A step that
// fails is passed over; no error is shown.
void ImprimeTosa(vb::Date primeiroDia, vb::Date ultimoDia);

}  // namespace reports
