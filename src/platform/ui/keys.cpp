/*
 * Helpers for the key codes in keys.h: a KeyPress filter for number boxes, the access key a
 * caption marks with '&', and the text a menu shows for a Shortcut, built from its modifier
 * prefixes and KeyName.
 */
#include "platform/ui/keys.h"

#include <cctype>

namespace ui {

namespace {

std::string KeyName(int keyCode) {
    // F-keys are numbered from F1: 116 gives "F5". Any other unnamed code is shown as its own
    // character, so 83 gives "S".
    if (keyCode >= vbKeyF1 && keyCode <= vbKeyF12) return "F" + std::to_string(keyCode - vbKeyF1 + 1);
    switch (keyCode) {
    case vbKeyDelete: return "Del";
    case vbKeyInsert: return "Ins";
    case vbKeyBack: return "Backspace";
    default: return std::string(1, static_cast<char>(keyCode));
    }
}

}  // namespace

void KeepNumberKeys(int& keyAscii, std::string_view others) {
    const bool other =
        keyAscii > 0 && keyAscii < 128 && others.find(static_cast<char>(keyAscii)) != std::string_view::npos;
    if (!IsDigitKey(keyAscii) && !other && keyAscii != vbKeyBack && keyAscii != kDeleteCharacter) keyAscii = 0;
}

int AccessKey(std::string_view caption) {
    // A '&' in the last place marks nothing, and "&&" skips both characters: "A&&B" gives 0,
    // "Sai&r" gives 'R' (82).
    for (std::size_t at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != '&') continue;
        const char next = caption[at + 1];
        if (next == '&') {
            ++at;
            continue;
        }
        return std::toupper(static_cast<unsigned char>(next));
    }
    return 0;
}

std::string Shortcut::Text() const {
    if (!IsSet()) return {};
    std::string text;
    // Modifiers always appear in the order Ctrl, Shift, Alt: Shortcut::Ctrl(83) shows "Ctrl+S".
    if (shift & vbCtrlMask) text += "Ctrl+";
    if (shift & vbShiftMask) text += "Shift+";
    if (shift & vbAltMask) text += "Alt+";
    return text + KeyName(keyCode);
}

}  // namespace ui
