#include "platform/ui/keys.h"

namespace ui {

namespace {

std::string KeyName(int keyCode) {
    if (keyCode >= vbKeyF1 && keyCode <= vbKeyF12) return "F" + std::to_string(keyCode - vbKeyF1 + 1);
    switch (keyCode) {
    case vbKeyDelete: return "Del";
    case vbKeyInsert: return "Ins";
    case vbKeyBack: return "Backspace";
    default: return std::string(1, static_cast<char>(keyCode));
    }
}

}  // namespace

std::string Shortcut::Text() const {
    if (!IsSet()) return {};
    std::string text;
    if (shift & vbCtrlMask) text += "Ctrl+";
    if (shift & vbShiftMask) text += "Shift+";
    if (shift & vbAltMask) text += "Alt+";
    return text + KeyName(keyCode);
}

}  // namespace ui
