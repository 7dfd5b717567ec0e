#pragma once

#include <utility>

#include "platform/vb/errors.h"

namespace vb {

// Runs a step whose run-time error the old code passed over ("On Error Resume Next"): the
// error ends the step and the caller goes on with its next one. Only the old runtime's errors
// (RuntimeError: file, database, conversion and control errors) are passed over; anything
// else is a fault of this program and goes through to the caller. True when the step ran
// to its end.
template <typename Step>
bool ResumeNext(Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

}  // namespace vb
