#pragma once

#include <string>
#include <string_view>

namespace ui {

// Key codes and shift masks of the old key events (KeyDown/KeyUp take a key code and a shift
// mask; KeyPress takes the Windows-1252 code of the character).
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int kDeleteCharacter = 127;  // the KeyPress code of Ctrl+Backspace
inline constexpr int vbKey0 = 48;             // digits are 48..57
inline constexpr int vbKeyA = 65;             // letters are 65..90
inline constexpr int vbKeyF1 = 112;           // F1..F12 are 112..123
inline constexpr int vbKeyF12 = 123;

inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// F-key code by number: FKey(5) is vbKeyF1 + 4.
constexpr int FKey(int number) { return vbKeyF1 + number - 1; }

// True for the KeyPress code of a digit, 0 to 9.
constexpr bool IsDigitKey(int keyAscii) { return keyAscii >= '0' && keyAscii <= '9'; }

// The KeyPress filter of a box that takes numbers, dates or amounts: a digit, Backspace, the
// Delete character and the characters of `others` pass; any other key is dropped (set to 0).
void KeepNumberKeys(int& keyAscii, std::string_view others = {});

// The access key a caption marks with "&" ("Sai&r" gives 'R'), upper case; 0 when none ("&&"
// stands for a plain "&").
int AccessKey(std::string_view caption);

// A menu item's shortcut key: a key code with Ctrl or Shift, or an F-key alone.
struct Shortcut {
    int keyCode = 0;
    int shift = 0;

    static constexpr Shortcut Ctrl(int key) { return {key, vbCtrlMask}; }
    static constexpr Shortcut Shift(int key) { return {key, vbShiftMask}; }
    static constexpr Shortcut Key(int key) { return {key, 0}; }

    bool IsSet() const { return keyCode != 0; }
    bool Matches(int key, int shiftMask) const { return IsSet() && keyCode == key && shift == shiftMask; }
    // As a menu shows it: "Ctrl+S", "Shift+F6", "F5"; "" when none.
    std::string Text() const;

    friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

}  // namespace ui
