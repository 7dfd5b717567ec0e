/*
 * Lays out and binds the record window's controls. Poe puts a control inside a frame at the given
 * left, top, width and height. Rotulo captions a label and places it the same way, always 195
 * high. Liga binds a control to one field of a data control. Negrito makes a label's font bold,
 * italic or not.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/ui/control.h"
#include "platform/ui/data_binding.h"
#include "platform/ui/data_control.h"
#include "platform/ui/static_controls.h"

namespace clientrecord {

// Small steps of the record window's design, shared by the files that lay out its tabs.

inline void Liga(ui::BoundControl& controle, ui::DataControl& dados, const char* campo) {
    controle.SetDataSource(&dados);
    controle.SetDataField(campo);
}

inline void Poe(ui::VisualControl& controle, ui::Frame& moldura, int left, int top, int width, int height) {
    controle.SetContainer(&moldura);
    controle.Move(left, top, width, height);
}

inline void Rotulo(ui::Label& rotulo, ui::Frame& moldura, std::string legenda, int left, int top, int width) {
    rotulo.SetCaption(std::move(legenda));
    Poe(rotulo, moldura, left, top, width, 195);
}

inline void Negrito(ui::Label& rotulo, bool italico) {
    ui::Font fonte = rotulo.Font();
    fonte.bold = true;
    fonte.italic = italico;
    rotulo.SetFont(fonte);
}

}  // namespace clientrecord
