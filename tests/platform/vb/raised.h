#pragma once

#include "platform/vb/errors.h"

// The number of the runtime error that `call` raises, or 0 when it raises none.
template <typename Call>
int RaisedError(Call&& call) {
    try {
        call();
    } catch (const vb::RuntimeError& e) {
        return e.Number();
    }
    return 0;
}
