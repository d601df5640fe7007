#pragma once
// Keys as the programs' handlers see them: the virtual-key codes of KeyDown/KeyUp (F1 = 112,
// Enter = 13, the keypad told apart from the main keys), the shift state (1 Shift, 2 Ctrl,
// 4 Alt) and the character codes of KeyPress. The mapping to and from Qt lives here so that a
// real key press and a test's keyDown(code, shift) produce the same event.

#include <QString>
#include <Qt>

namespace platform {

namespace key {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Clear = 12;  // keypad 5 with Num Lock off
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int PrintScreen = 44;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int D0 = 48;  // main-row digits 48..57
inline constexpr int A = 65;   // letters 65..90, whatever the case typed
inline constexpr int Z = 90;
inline constexpr int Numpad0 = 96;  // keypad digits 96..105
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;
inline constexpr int Separator = 108;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int F1 = 112;  // F1..F12 = 112..123
inline constexpr int F2 = 113;
inline constexpr int F3 = 114;
inline constexpr int F4 = 115;
inline constexpr int F5 = 116;
inline constexpr int F6 = 117;
inline constexpr int F7 = 118;
inline constexpr int F8 = 119;
inline constexpr int F9 = 120;
inline constexpr int F10 = 121;
inline constexpr int F11 = 122;
inline constexpr int F12 = 123;
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
// Punctuation keys of a US layout (the codes the programs were written against).
inline constexpr int Semicolon = 186;
inline constexpr int Equals = 187;
inline constexpr int Comma = 188;
inline constexpr int Minus = 189;
inline constexpr int Period = 190;
inline constexpr int Slash = 191;
inline constexpr int Backquote = 192;
inline constexpr int OpenBracket = 219;
inline constexpr int Backslash = 220;
inline constexpr int CloseBracket = 221;
inline constexpr int Quote = 222;
}  // namespace key

// Shift-state bits of key and mouse events.
namespace shift {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace shift

// Mouse buttons of mouse events (MouseMove gives the held buttons as a sum of these).
namespace button {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
}  // namespace button

// Qt key and modifiers -> key code; 0 when the key has no code (a dead key, a letter with an
// accent). The keypad (Qt::KeypadModifier) gives 96..111; with Num Lock off its keys arrive as
// Home, arrows... and keep those codes, as on the machines the programs were written for.
// Shifted digits of a US layout ('!' for Shift+1) give the digit's code.
int keyCodeFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

int shiftFromQt(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers qtModifiersFromShift(int shiftState);
int buttonFromQt(Qt::MouseButton button);
int buttonsFromQt(Qt::MouseButtons buttons);
Qt::MouseButton qtButtonFromButton(int button);  // the lowest bit set; NoButton for 0
Qt::MouseButtons qtButtonsFromButtons(int buttons);

// A key as Qt would deliver it for a key code and shift state: the Qt key, the modifiers
// (KeypadModifier for 96..111) and the text the key types (empty for keys that type nothing,
// "\r" for Enter, "\x1b" for Esc, "\b" for Backspace; no text while Alt is held; Ctrl with a
// letter types the control character 1..26). False for a code that names no key.
struct QtKey {
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  QString text;
};
bool qtKeyFromKeyCode(int keyCode, int shiftState, QtKey* out);

// The key that types a character code (KeyPress's KeyAscii), for a test typing it: letters and
// digits give their key (upper case letters with Shift), 13/27/8/9/32 the keys of those codes,
// US punctuation its key; any other character gives a key event with no key code that types it.
QtKey qtKeyForCharacter(int keyAscii);

// The character code KeyPress receives for a key event's text: the Unicode code of the first
// character, which is the Windows-1252 code for every character of the Latin-1 range. 0 when
// the key types nothing KeyPress reports (no text, Tab, Delete).
int keyAsciiFromText(const QString& text);

}  // namespace platform
