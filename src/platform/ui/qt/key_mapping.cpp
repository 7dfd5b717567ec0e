/*
 * Translates Qt keyboard input into the old key codes and shift masks that the model's events
 * take, and tells whether a key press types a character. KeyCode maps letters, digits and F1 to
 * F12 by their offset within each range, and the other keys one by one. Keys that are not listed
 * return nullopt.
 */
#include "platform/ui/qt/key_mapping.h"

#include <QKeyEvent>

#include "platform/ui/keys.h"

namespace ui::qt {

std::optional<int> KeyCode(int qtKey) {
    // Both Qt and the old codes number these ranges contiguously, so the offset carries over:
    // Qt::Key_C lies two past Key_A and gives vbKeyA + 2.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return vbKeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vbKey0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vbKeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab and becomes Tab here, and the Shift appears through ShiftMask.
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    default: return std::nullopt;
    }
}

// Any other modifier, such as Meta, adds nothing to the mask.
int ShiftMask(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= vbShiftMask;
    if (modifiers & Qt::ControlModifier) mask |= vbCtrlMask;
    if (modifiers & Qt::AltModifier) mask |= vbAltMask;
    return mask;
}

bool TypesCharacter(const QKeyEvent& event) {
    // Ctrl and Alt combinations never type, whatever text Qt attaches to them.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Delete: return false;
    default: break;
    }
    const QString text = event.text();
    // Any other key must give printable text. F1 gives none and is refused, while Space gives " "
    // and types.
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace ui::qt
