#pragma once

#include <exception>

namespace druginfo {

// Runs a step whose failure the window passes over, going on with its next step.
template <typename Step>
void Ignorando(Step step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace druginfo
