#pragma once

#include "platform/ui/control.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/style.h"

namespace druginfo {

// The side strip of the leaflet window: each panel is as wide as this and stands here.
inline constexpr int kLarguraPainel = 2535;
inline constexpr int kAlturaPainel = 4935;
inline constexpr int kEsquerdaPainel = 7440;

inline const ui::Font kFontePainel{.name = "MS Sans Serif", .size = 8.25, .bold = true};

// Puts a control into a frame of the window at its place.
inline void Poe(ui::VisualControl& controle, ui::ContainerControl& moldura, int left, int top, int width, int height) {
    controle.SetContainer(&moldura);
    controle.Move(left, top, width, height);
}

}  // namespace druginfo
