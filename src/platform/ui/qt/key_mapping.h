#pragma once

#include <Qt>

#include <optional>

class QKeyEvent;

namespace ui::qt {

// The old key code of a Qt key (vbKeyA for Qt::Key_A); nullopt for keys the old events
// never saw.
std::optional<int> KeyCode(int qtKey);
// vbShiftMask, vbCtrlMask and vbAltMask of the modifiers held.
int ShiftMask(Qt::KeyboardModifiers modifiers);
// Whether the key event types a character (as opposed to a key of its own, a shortcut, or a
// Ctrl or Alt combination).
bool TypesCharacter(const QKeyEvent& event);

}  // namespace ui::qt
