/*
 * Checks the translation between Qt keys and the numeric key codes, in both directions, along with
 * the text, character codes, shift bits and button bits that go with them. The tests call the
 * conversion functions directly with values from tables, so no window or key event is involved.
 * One direction is pinned by a fixed table, and the other is then proved by feeding its result
 * back through the first. The character tests chain the functions in the same way, from a
 * character to a key and back to its code.
 */
#include "platform/keys.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// One row of the table: a Qt key with its modifiers, and the code expected for the pair. A code of
// 0 means the key has none.
struct QtCase {
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  int code;
};

TEST(Keys, QtKeysGiveTheDesignsCodes) {
  // A default-constructed QFlags has no bits set, so this stands for no modifier held.
  const Qt::KeyboardModifiers none;
  const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
  const QtCase cases[] = {
      {Qt::Key_F1, none, 112},        {Qt::Key_F5, none, 116},        {Qt::Key_F12, none, 123},
      {Qt::Key_Return, none, 13},     {Qt::Key_Enter, pad, 13},       {Qt::Key_Escape, none, 27},
      {Qt::Key_Backspace, none, 8},   {Qt::Key_Tab, none, 9},         {Qt::Key_Space, none, 32},
      {Qt::Key_Left, none, 37},       {Qt::Key_Up, none, 38},         {Qt::Key_Right, none, 39},
      {Qt::Key_Down, none, 40},       {Qt::Key_PageUp, none, 33},     {Qt::Key_PageDown, none, 34},
      {Qt::Key_Home, none, 36},       {Qt::Key_End, none, 35},        {Qt::Key_Insert, none, 45},
      {Qt::Key_Delete, none, 46},     {Qt::Key_0, none, 48},          {Qt::Key_9, none, 57},
      {Qt::Key_A, none, 65},          {Qt::Key_Z, Qt::ShiftModifier, 90},
      // The keypad is told apart from the main keys.
      {Qt::Key_0, pad, 96},           {Qt::Key_5, pad, 101},          {Qt::Key_9, pad, 105},
      {Qt::Key_Asterisk, pad, 106},   {Qt::Key_Plus, pad, 107},       {Qt::Key_Minus, pad, 109},
      {Qt::Key_Period, pad, 110},     {Qt::Key_Slash, pad, 111},
      // The same characters on the main block are punctuation keys.
      {Qt::Key_Minus, none, 189},     {Qt::Key_Period, none, 190},    {Qt::Key_Slash, none, 191},
      {Qt::Key_Plus, Qt::ShiftModifier, 187},
      // Num Lock off: the keypad sends navigation keys, with their codes.
      {Qt::Key_Home, pad, 36},        {Qt::Key_Left, pad, 37},
      // Shift+digit arrives as the symbol on a US layout: still the digit's key.
      {Qt::Key_Exclam, Qt::ShiftModifier, 49}, {Qt::Key_ParenRight, Qt::ShiftModifier, 48},
      {Qt::Key_unknown, none, 0},     {Qt::Key_Adiaeresis, none, 0},
  };
  for (const QtCase& c : cases)
    EXPECT_EQ(keyCodeFromQt(c.qtKey, c.modifiers), c.code) << "Qt key 0x" << std::hex << c.qtKey;
}

// The modifiers have to survive the trip along with the key. Code 96 must come back as 96, but
// Key_0 without the keypad flag gives 48.
TEST(Keys, EveryCodeMakesAQtKeyThatMapsBack) {
  std::vector<int> codes = {8, 9, 13, 27, 32, 33, 34, 35, 36, 37, 38, 39, 40, 45, 46,
                            106, 107, 108, 109, 110, 111, 186, 187, 188, 189, 190, 191, 192,
                            219, 220, 221, 222};
  for (int c = 48; c <= 57; ++c) codes.push_back(c);
  for (int c = 65; c <= 90; ++c) codes.push_back(c);
  for (int c = 96; c <= 105; ++c) codes.push_back(c);
  for (int c = 112; c <= 123; ++c) codes.push_back(c);
  for (int shiftState : {0, shift::Shift, shift::Ctrl}) {
    for (int code : codes) {
      QtKey k;
      // An assertion that stops the test, because the checks below read k, which is filled by this
      // call.
      ASSERT_TRUE(qtKeyFromKeyCode(code, shiftState, &k)) << code;
      EXPECT_EQ(keyCodeFromQt(k.key, k.modifiers), code) << code << " shift " << shiftState;
      // The keypad flag that tells 96 from 48 must not leak into the shift state: with shiftState
      // 0 this still expects 0.
      EXPECT_EQ(shiftFromQt(k.modifiers), shiftState);
    }
  }
  QtKey k;
  // Codes without a key are refused with false.
  EXPECT_FALSE(qtKeyFromKeyCode(7, 0, &k));
  EXPECT_FALSE(qtKeyFromKeyCode(200, 0, &k));
}

TEST(Keys, TextTypedByAKey) {
  struct Case {
    int code;
    int shiftState;
    QString text;
  };
  // Ctrl with a letter gives the control character, so A (65) becomes 1. Alt suppresses the text,
  // and F1 (112) and Left (37) have none. Main key 49 and keypad key 97 both type "1".
  const Case cases[] = {
      {65, 0, "a"},          {65, shift::Shift, "A"},   {65, shift::Ctrl, QString(QChar(1))},
      {65, shift::Alt, ""},  {49, 0, "1"},              {49, shift::Shift, "!"},
      {97, 0, "1"},          {110, 0, "."},             {107, 0, "+"},
      {13, 0, "\r"},         {27, 0, "\x1b"},           {8, 0, "\b"},
      {32, 0, " "},          {112, 0, ""},              {37, 0, ""},
      {188, 0, ","},         {190, shift::Shift, ">"},
  };
  for (const Case& c : cases) {
    QtKey k;
    ASSERT_TRUE(qtKeyFromKeyCode(c.code, c.shiftState, &k));
    EXPECT_EQ(k.text, c.text) << c.code << " shift " << c.shiftState;
  }
}

TEST(Keys, CharacterCodesOfKeyPress) {
  EXPECT_EQ(keyAsciiFromText("a"), 97);
  EXPECT_EQ(keyAsciiFromText("\r"), 13);
  EXPECT_EQ(keyAsciiFromText("\x1b"), 27);
  EXPECT_EQ(keyAsciiFromText(QString(QChar(0xF1))), 0xF1);  // ñ, as in Windows-1252
  EXPECT_EQ(keyAsciiFromText(""), 0);
  // Tab gives 0 although it has key code 9, while return, escape and backspace keep their
  // character codes.
  EXPECT_EQ(keyAsciiFromText("\t"), 0);
  EXPECT_EQ(keyAsciiFromText(QString(QChar(127))), 0);

  // The key a test types a character with.
  struct Case {
    int ascii;
    int code;
    int shiftState;
  };
  const Case cases[] = {{'a', 65, 0}, {'Z', 90, shift::Shift}, {'7', 55, 0}, {',', 188, 0},
                        {'.', 190, 0}, {'?', 191, shift::Shift}, {13, 13, 0}, {27, 27, 0},
                        {8, 8, 0},     {32, 32, 0}};
  for (const Case& c : cases) {
    const QtKey k = qtKeyForCharacter(c.ascii);
    EXPECT_EQ(keyCodeFromQt(k.key, k.modifiers), c.code) << c.ascii;
    EXPECT_EQ(shiftFromQt(k.modifiers), c.shiftState) << c.ascii;
    EXPECT_EQ(keyAsciiFromText(k.text), c.ascii) << c.ascii;
  }
  // A character without a key code still travels in the text: the code is 0, yet 0xF1 can be read
  // back from it.
  const QtKey enye = qtKeyForCharacter(0xF1);
  EXPECT_EQ(keyCodeFromQt(enye.key, enye.modifiers), 0);
  EXPECT_EQ(enye.text, QString(QChar(0xF1)));
}

TEST(Keys, ShiftAndButtons) {
  // The states are sums of bits: Shift 1, Ctrl 2 and Alt 4, so Shift with Alt is 5.
  EXPECT_EQ(shiftFromQt(Qt::ShiftModifier | Qt::AltModifier), 5);
  EXPECT_EQ(shiftFromQt(Qt::ControlModifier | Qt::KeypadModifier), 2);
  EXPECT_EQ(qtModifiersFromShift(3), Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(buttonFromQt(Qt::LeftButton), 1);
  EXPECT_EQ(buttonFromQt(Qt::RightButton), 2);
  EXPECT_EQ(buttonFromQt(Qt::MiddleButton), 4);
  // Held buttons add up in the same way: left 1 plus middle 4 is 5.
  EXPECT_EQ(buttonsFromQt(Qt::LeftButton | Qt::MiddleButton), 5);
  EXPECT_EQ(qtButtonFromButton(2), Qt::RightButton);
  EXPECT_EQ(qtButtonsFromButtons(3), Qt::LeftButton | Qt::RightButton);
}

}  // namespace
}  // namespace platform
