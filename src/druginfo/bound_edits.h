#pragma once

#include "platform/ui/data_binding.h"
#include "platform/ui/data_control.h"

#include <algorithm>

namespace druginfo {

// Whether a control bound to the data control holds an edit that is not in its row yet.
inline bool TemEdicoes(const ui::DataControl& dados) {
    return std::any_of(dados.BoundControls().begin(), dados.BoundControls().end(),
                       [](const ui::BoundControl* controle) { return controle->DataChanged(); });
}

}  // namespace druginfo
