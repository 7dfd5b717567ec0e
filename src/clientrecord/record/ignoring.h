#pragma once

#include <exception>

namespace clientrecord {

// Runs a step whose failure the record window passes over, as its handlers do step by step.
template <typename Step>
void Ignorando(Step step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace clientrecord
