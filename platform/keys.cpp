/*
 * Translates keyboard and mouse input between Qt's values and the program's own key codes, shift
 * bits, button bits and characters. The constant tables hold the pairs and are scanned in one
 * direction for a Qt event and in the other to build one; letters, digits and function keys are
 * contiguous runs and are computed by offset instead. A character becomes a key press by first
 * finding its code and shift state, then passing them to the code-to-Qt conversion, which fills in
 * key, modifiers and text. No state is kept between calls.
 */
#include "platform/keys.h"

#include <QChar>

namespace platform {

namespace {

struct Pair {
  int qt;
  int code;
};

// Keys whose code does not depend on the keypad or the layout.
constexpr Pair kFixed[] = {
    {Qt::Key_Backspace, key::Backspace}, {Qt::Key_Tab, key::Tab},
    {Qt::Key_Backtab, key::Tab},         {Qt::Key_Clear, key::Clear},
    {Qt::Key_Return, key::Enter},        {Qt::Key_Enter, key::Enter},
    {Qt::Key_Shift, key::Shift},         {Qt::Key_Control, key::Control},
    {Qt::Key_Alt, key::Alt},             {Qt::Key_Pause, key::Pause},
    {Qt::Key_CapsLock, key::CapsLock},   {Qt::Key_Escape, key::Escape},
    {Qt::Key_Space, key::Space},         {Qt::Key_PageUp, key::PageUp},
    {Qt::Key_PageDown, key::PageDown},   {Qt::Key_End, key::End},
    {Qt::Key_Home, key::Home},           {Qt::Key_Left, key::Left},
    {Qt::Key_Up, key::Up},               {Qt::Key_Right, key::Right},
    {Qt::Key_Down, key::Down},           {Qt::Key_Print, key::PrintScreen},
    {Qt::Key_Insert, key::Insert},       {Qt::Key_Delete, key::Delete},
    {Qt::Key_NumLock, key::NumLock},     {Qt::Key_ScrollLock, key::ScrollLock},
};

// Keypad operators, only with Qt::KeypadModifier.
constexpr Pair kKeypad[] = {
    {Qt::Key_Asterisk, key::Multiply}, {Qt::Key_Plus, key::Add},
    {Qt::Key_Comma, key::Separator},   {Qt::Key_Minus, key::Subtract},
    {Qt::Key_Period, key::Decimal},    {Qt::Key_Slash, key::Divide},
};

// Main-block punctuation of a US layout: unshifted and shifted characters share a key.
struct Punct {
  // Qt's key values for these characters equal their ASCII codes, so the same field is compared
  // with a Qt key, assigned to one and used as text.
  char plain;
  char shifted;
  int code;
};
constexpr Punct kPunct[] = {
    {';', ':', key::Semicolon},   {'=', '+', key::Equals},      {',', '<', key::Comma},
    {'-', '_', key::Minus},       {'.', '>', key::Period},      {'/', '?', key::Slash},
    {'`', '~', key::Backquote},   {'[', '{', key::OpenBracket}, {'\\', '|', key::Backslash},
    {']', '}', key::CloseBracket}, {'\'', '"', key::Quote},
};

// Shift+digit symbols of a US layout, index = digit.
constexpr char kShiftedDigits[] = {')', '!', '@', '#', '$', '%', '^', '&', '*', '('};

}  // namespace

// Returns 0 for a key without a code. The keypad is considered before the general tables because
// Qt gives both blocks the same key value: Key_Asterisk is Multiply with the keypad modifier, but
// D0 + 8 (Shift+8) without it.
int keyCodeFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return key::F1 + (qtKey - Qt::Key_F1);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return (keypad ? key::Numpad0 : key::D0) + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return key::A + (qtKey - Qt::Key_A);
  // A keypad key that is no operator, such as Enter or an arrow, goes on to kFixed.
  if (keypad) {
    for (const Pair& p : kKeypad)
      if (p.qt == qtKey) return p.code;
  }
  for (const Pair& p : kFixed)
    if (p.qt == qtKey) return p.code;
  // Qt's values for named keys such as the arrows lie far above ASCII. Key_Exclam gives D0 + 1,
  // the same code as Key_1; the difference is left to the shift state.
  if (qtKey > 0 && qtKey < 128) {
    for (int d = 0; d < 10; ++d)
      if (kShiftedDigits[d] == qtKey) return key::D0 + d;
    for (const Punct& p : kPunct)
      if (p.plain == qtKey || p.shifted == qtKey) return p.code;
  }
  return 0;
}

// Other modifiers, the keypad's included, have no bit here and are dropped.
int shiftFromQt(Qt::KeyboardModifiers modifiers) {
  int s = 0;
  if (modifiers.testFlag(Qt::ShiftModifier)) s |= shift::Shift;
  if (modifiers.testFlag(Qt::ControlModifier)) s |= shift::Ctrl;
  if (modifiers.testFlag(Qt::AltModifier)) s |= shift::Alt;
  return s;
}

Qt::KeyboardModifiers qtModifiersFromShift(int shiftState) {
  Qt::KeyboardModifiers m;
  if (shiftState & shift::Shift) m |= Qt::ShiftModifier;
  if (shiftState & shift::Ctrl) m |= Qt::ControlModifier;
  if (shiftState & shift::Alt) m |= Qt::AltModifier;
  return m;
}

int buttonFromQt(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return button::Left;
    case Qt::RightButton: return button::Right;
    case Qt::MiddleButton: return button::Middle;
    default: return 0;
  }
}

int buttonsFromQt(Qt::MouseButtons buttons) {
  int b = 0;
  if (buttons.testFlag(Qt::LeftButton)) b |= button::Left;
  if (buttons.testFlag(Qt::RightButton)) b |= button::Right;
  if (buttons.testFlag(Qt::MiddleButton)) b |= button::Middle;
  return b;
}

// Only one button can be returned, so a mask with several bits gives left before right before
// middle.
Qt::MouseButton qtButtonFromButton(int b) {
  if (b & button::Left) return Qt::LeftButton;
  if (b & button::Right) return Qt::RightButton;
  if (b & button::Middle) return Qt::MiddleButton;
  return Qt::NoButton;
}

Qt::MouseButtons qtButtonsFromButtons(int b) {
  Qt::MouseButtons m;
  if (b & button::Left) m |= Qt::LeftButton;
  if (b & button::Right) m |= Qt::RightButton;
  if (b & button::Middle) m |= Qt::MiddleButton;
  return m;
}

// Returns false and leaves *out untouched when no table knows the code; a null out only asks
// whether it is known. The text is what the press would type on a US layout, empty for keys that
// type nothing.
bool qtKeyFromKeyCode(int keyCode, int shiftState, QtKey* out) {
  QtKey k;
  k.modifiers = qtModifiersFromShift(shiftState);
  const bool shifted = shiftState & shift::Shift;
  const bool ctrl = shiftState & shift::Ctrl;
  const bool alt = shiftState & shift::Alt;
  QString text;
  if (keyCode >= key::F1 && keyCode <= key::F12) {
    k.key = Qt::Key_F1 + (keyCode - key::F1);
  } else if (keyCode >= key::D0 && keyCode <= key::D0 + 9) {
    const int d = keyCode - key::D0;
    k.key = shifted ? kShiftedDigits[d] : Qt::Key_0 + d;
    text = QChar(shifted ? kShiftedDigits[d] : '0' + d);
  } else if (keyCode >= key::A && keyCode <= key::Z) {
    k.key = Qt::Key_A + (keyCode - key::A);
    const char c = static_cast<char>((shifted ? 'A' : 'a') + (keyCode - key::A));
    // Ctrl gives the control character 1 to 26 whatever Shift says: Ctrl+C gives 3.
    text = ctrl ? QString(QChar(keyCode - key::A + 1)) : QString(QChar(c));
  } else if (keyCode >= key::Numpad0 && keyCode <= key::Numpad0 + 9) {
    k.key = Qt::Key_0 + (keyCode - key::Numpad0);
    // Without this modifier keyCodeFromQt would turn the key back into a main-block digit.
    k.modifiers |= Qt::KeypadModifier;
    text = QChar('0' + (keyCode - key::Numpad0));
  } else if (keyCode >= key::Multiply && keyCode <= key::Divide) {
    for (const Pair& p : kKeypad)
      if (p.code == keyCode) k.key = p.qt;
    k.modifiers |= Qt::KeypadModifier;
    text = QChar(static_cast<char16_t>(k.key));
  } else {
    for (const Pair& p : kFixed)
      if (p.code == keyCode) {
        k.key = p.qt;
        // The first row wins: Enter gives Key_Return, not Key_Enter, and Tab gives Key_Tab, not
        // Key_Backtab, so the order of rows in kFixed matters.
        break;
      }
    for (const Punct& p : kPunct)
      if (p.code == keyCode) {
        k.key = shifted ? p.shifted : p.plain;
        text = QChar(shifted ? p.shifted : p.plain);
      }
    if (k.key == 0) return false;
    switch (keyCode) {
      case key::Enter: text = QStringLiteral("\r"); break;
      case key::Escape: text = QStringLiteral("\x1b"); break;
      case key::Backspace: text = QStringLiteral("\b"); break;
      case key::Tab: text = QStringLiteral("\t"); break;
      case key::Space: text = QStringLiteral(" "); break;
      default: break;
    }
    // Qt reports Shift+Tab as Key_Backtab; the text stays a tab.
    if (keyCode == key::Tab && shifted) k.key = Qt::Key_Backtab;
  }
  // Done after all the branches so that Alt suppresses the text of each, control characters
  // included.
  if (alt) text.clear();
  k.text = text;
  if (out) *out = k;
  return true;
}

QtKey qtKeyForCharacter(int keyAscii) {
  QtKey k;
  if (keyAscii >= 'a' && keyAscii <= 'z') {
    qtKeyFromKeyCode(key::A + (keyAscii - 'a'), 0, &k);
    return k;
  }
  if (keyAscii >= 'A' && keyAscii <= 'Z') {
    qtKeyFromKeyCode(key::A + (keyAscii - 'A'), shift::Shift, &k);
    return k;
  }
  if (keyAscii >= '0' && keyAscii <= '9') {
    qtKeyFromKeyCode(key::D0 + (keyAscii - '0'), 0, &k);
    return k;
  }
  // These must precede the control-character range below, where 13 would become Ctrl+M, 8 Ctrl+H
  // and 9 Ctrl+I.
  switch (keyAscii) {
    case 13: qtKeyFromKeyCode(key::Enter, 0, &k); return k;
    case 27: qtKeyFromKeyCode(key::Escape, 0, &k); return k;
    case 8: qtKeyFromKeyCode(key::Backspace, 0, &k); return k;
    case 9: qtKeyFromKeyCode(key::Tab, 0, &k); return k;
    case 32: qtKeyFromKeyCode(key::Space, 0, &k); return k;
    default: break;
  }
  // An asterisk is found here as Shift+8, not as the keypad's Multiply.
  for (int d = 0; d < 10; ++d)
    if (kShiftedDigits[d] == keyAscii) {
      qtKeyFromKeyCode(key::D0 + d, shift::Shift, &k);
      return k;
    }
  for (const Punct& p : kPunct) {
    if (p.plain == keyAscii) {
      qtKeyFromKeyCode(p.code, 0, &k);
      return k;
    }
    if (p.shifted == keyAscii) {
      qtKeyFromKeyCode(p.code, shift::Shift, &k);
      return k;
    }
  }
  if (keyAscii >= 1 && keyAscii <= 26) {  // a control character: Ctrl with its letter
    // For 3 this is A + 2, the C key with Ctrl, whose text is character 3 again.
    qtKeyFromKeyCode(key::A + keyAscii - 1, shift::Ctrl, &k);
    return k;
  }
  // A character with no key of its own (an accented letter): typed without a key code.
  k.key = Qt::Key_unknown;
  k.text = QString(QChar(static_cast<char16_t>(keyAscii)));
  return k;
}

// Only the first UTF-16 unit counts. Tab and 127 are treated as no character, so Tab's text gives
// 0 while Enter's gives 13.
int keyAsciiFromText(const QString& text) {
  if (text.isEmpty()) return 0;
  const int c = text.at(0).unicode();
  if (c == '\t' || c == 127) return 0;
  return c;
}

}  // namespace platform
