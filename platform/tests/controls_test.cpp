// The controls as the programs use them: geometry in twips, hover on every kind, focus rules,
// keys and their swallowing, control arrays made at run time, picture button states, and the
// pixels they draw. Test events go through Qt exactly as real ones do; some tests send real
// QTest events to show that both paths agree.

#include "platform/controls.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/window.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// A picture of one colour, so a test can tell which picture was drawn from a single pixel.
QImage solid(int w, int h, QColor c) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

// Drops the alpha byte so that only the colour is compared; rgbOf masks its value the same way, as
// qRgb sets the alpha to opaque.
QRgb pixelAt(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
QRgb rgbOf(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }

// Gives each test a fresh form on a screen of fixed size and a shared event log. Members are built
// in order of declaration, so screen_ comes before form and is in force when the form is made.
class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() : screen_(QSize(800, 600)) {}
  ScopedScreenSize screen_;
  Form form;
  std::vector<std::string> log;

  // Sets handlers on a control that append "name.Event" to log, so a test can compare the order of
  // events across controls. It replaces handlers already set for these events.
  void record(Events& e, const std::string& name) {
    e.Click = [this, name] { log.push_back(name + ".Click"); };
    e.DblClick = [this, name] { log.push_back(name + ".DblClick"); };
    e.MouseDown = [this, name](int b, int s, double x, double y) {
      // The coordinates are cut to whole numbers to keep the log entries easy to write out.
      log.push_back(name + ".MouseDown " + std::to_string(b) + " " + std::to_string(s) + " " +
                    std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    };
    // Only the button is logged; the shift state and position of a release are left out.
    e.MouseUp = [this, name](int b, int, double, double) {
      log.push_back(name + ".MouseUp " + std::to_string(b));
    };
    e.GotFocus = [this, name] { log.push_back(name + ".GotFocus"); };
    e.LostFocus = [this, name] { log.push_back(name + ".LostFocus"); };
  }
};

using Log = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------
TEST_F(ControlsTest, GeometryIsKeptInTwipsAndPlacedOnWholePixels) {
  // At 15 twips to the pixel, 1500, 3000, 6000, 4500 become 100, 200, 400, 300.
  Frame panel(form);
  panel.move(1500, 3000, 6000, 4500);
  Label label(panel);
  // 150 / 15 = 10 and 1036 / 15 = 69.07, placed as 69. The negative height reads back as 0 rather
  // than -20.
  label.move(150, 518, 1036, -20);  // 518 twips is 34.5 pixels; a negative size is no size

  EXPECT_EQ(panel.widget()->geometry(), QRect(100, 200, 400, 300));
  EXPECT_DOUBLE_EQ(label.top(), 518);  // read back as set, as the layout code computes with it
  EXPECT_DOUBLE_EQ(label.height(), 0);
  // 34.53 pixels go to 35 on the widget, while top() above still answers 518: the twips are the
  // stored value and the pixels follow from it, so rounding does not build up.
  EXPECT_EQ(label.widget()->geometry(), QRect(10, 35, 69, 0));
  // Children sit relative to their panel.
  EXPECT_EQ(label.widget()->mapTo(form.widget(), QPoint(0, 0)), QPoint(110, 235));

  // -50 / 15 = -3.33, which rounds to -3.
  label.setLeft(-50);  // the header strip starts left of the window
  EXPECT_EQ(label.widget()->x(), -3);

  EXPECT_EQ(twipsToPixels(7.4), 0);
  // Exactly half a pixel rounds up.
  EXPECT_EQ(twipsToPixels(7.5), 1);
  EXPECT_DOUBLE_EQ(pixelsToTwips(768), 11520);
}

TEST_F(ControlsTest, ColoursAreTheDesignsLongValues) {
  // Red sits in the lowest byte and blue in the highest of the three, the reverse of QRgb. Values
  // must therefore pass through toQColor and fromQColor to reach Qt.
  EXPECT_EQ(rgb(37, 40, 80), 37u + 256u * 40u + 65536u * 80u);
  EXPECT_EQ(toQColor(rgb(1, 2, 3)), QColor(1, 2, 3));
  EXPECT_EQ(fromQColor(QColor(255, 0, 192)), rgb(255, 0, 192));
  EXPECT_EQ(redOf(rgb(9, 8, 7)), 9);
  EXPECT_EQ(greenOf(rgb(9, 8, 7)), 8);
  EXPECT_EQ(blueOf(rgb(9, 8, 7)), 7);
  // System colours take the same conversion and have to come out as plain white and black here.
  EXPECT_EQ(toQColor(syscolor::WindowBackground), QColor(255, 255, 255));
  EXPECT_EQ(toQColor(syscolor::WindowText), QColor(0, 0, 0));
}

// ---------------------------------------------------------------------------------------------
TEST_F(ControlsTest, HoverReachesEveryKindOfControl) {
  // Held through the base class, so the loop drives each kind through the same Control calls.
  std::vector<std::unique_ptr<Control>> all;
  all.push_back(std::make_unique<Label>(form));
  all.push_back(std::make_unique<TextBox>(form));
  all.push_back(std::make_unique<ListBox>(form));
  all.push_back(std::make_unique<CommandButton>(form));
  all.push_back(std::make_unique<PictureButton>(form));
  all.push_back(std::make_unique<OptionButton>(form));
  all.push_back(std::make_unique<CheckBox>(form));
  all.push_back(std::make_unique<Frame>(form));
  all.push_back(std::make_unique<Shape>(form));
  all.push_back(std::make_unique<Line>(form));
  all.push_back(std::make_unique<Image>(form));
  all.push_back(std::make_unique<PictureBox>(form));
  all.push_back(std::make_unique<ScrollBar>(form));
  int formMoves = 0;
  // Counts moves that fall through to the form, which would mean a control did not take its own
  // hover.
  form.MouseMove = [&](int, int, double, double) { ++formMoves; };
  for (size_t i = 0; i < all.size(); ++i) {
    Control& c = *all[i];
    // A line is placed by its two ends instead of a rectangle.
    if (c.kind() == ControlKind::Line)
      static_cast<Line&>(c).setPoints(0, 600, 3000, 600);
    else
      c.move(0, 0, 3000, 1200);
    std::vector<QPointF> seen;
    c.MouseMove = [&](int, int, double x, double y) { seen.emplace_back(x, y); };
    // No button and no shift, at a point in the control's own twips; the handler has to get the
    // same point back. The result tells whether the control could be reached.
    ASSERT_TRUE(c.mouseMove(0, 0, 300, 150)) << i;
    ASSERT_EQ(seen.size(), 1u) << "kind " << i;
    EXPECT_EQ(seen[0], QPointF(300, 150)) << "kind " << i;

    // Disabled controls still see the pointer pass (hover captions over disabled buttons).
    c.setEnabled(false);
    ASSERT_TRUE(c.mouseMove(0, 0, 300, 150));
    EXPECT_EQ(seen.size(), 2u) << "disabled kind " << i;
    // Hiding, unlike disabling, cuts the control off: the call returns false and the count stays
    // at 2.
    c.setVisible(false);
    EXPECT_FALSE(c.mouseMove(0, 0, 300, 150));  // a hidden control is out of reach
    EXPECT_EQ(seen.size(), 2u);
  }
  EXPECT_EQ(formMoves, 0);  // none of them leaked to the window's background

  // The window's background has its own hover (it hides the captions).
  ASSERT_TRUE(form.mouseMove(0, 0, 15000, 9000));
  EXPECT_EQ(formMoves, 1);
}

TEST_F(ControlsTest, RealPointerEventsTakeTheSamePath) {
  form.show();
  Label label(form);
  label.move(1500, 1500, 3000, 600);
  std::vector<QPointF> moves;
  Log clicks;
  label.MouseMove = [&](int, int, double x, double y) { moves.emplace_back(x, y); };
  label.Click = [&] { clicks.push_back("label"); };
  // QTest works in widget pixels, while the mouse methods of the controls take twips.
  QTest::mouseClick(label.widget(), Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_EQ(clicks, Log{"label"});
  QTest::mouseMove(label.widget(), QPoint(4, 6));
  ASSERT_FALSE(moves.empty());
  // Pixel (4, 6) times 15. The last entry is checked because the click before it may have caused
  // moves of its own.
  EXPECT_EQ(moves.back(), QPointF(60, 90));
}

TEST_F(ControlsTest, ShapesAndLinesWithoutHandlersLetClicksThroughToTheirPanel) {
  Frame panel(form);
  panel.move(1500, 1500, 6000, 3000);
  // Lies 300 twips down in the panel, which is what the forwarded y has to include.
  Shape row(panel);
  row.move(0, 300, 6000, 300);
  row.setFillStyle(FillStyle::Solid);
  Line rule(panel);
  rule.setPoints(0, 1500, 6000, 1500);
  std::vector<QPointF> panelDowns;
  panel.MouseDown = [&](int, int, double x, double y) { panelDowns.emplace_back(x, y); };

  // The press is handed to the panel because row has no mouse handler; y becomes 300 + 150 = 450.
  ASSERT_TRUE(row.mouseDown(1, 0, 300, 150));
  ASSERT_EQ(panelDowns.size(), 1u);
  EXPECT_EQ(panelDowns[0], QPointF(300, 450));  // in the panel's own coordinates
  ASSERT_TRUE(rule.mouseDown(1, 0, 150, 15));
  ASSERT_EQ(panelDowns.size(), 2u);

  // With a handler the shape takes its own clicks.
  int rowDowns = 0;
  // Setting a handler is what makes the shape keep the press: the panel's count stays at 2
  // afterwards.
  row.MouseDown = [&](int, int, double, double) { ++rowDowns; };
  row.mouseDown(1, 0, 300, 150);
  EXPECT_EQ(rowDowns, 1);
  EXPECT_EQ(panelDowns.size(), 2u);
}

TEST_F(ControlsTest, AClickGivesFocusThenMouseDownMouseUpClick) {
  TextBox a(form), b(form);
  Label label(form);
  a.move(0, 0, 1500, 300);
  b.move(0, 600, 1500, 300);
  label.move(0, 1200, 1500, 300);
  record(a, "A");
  record(b, "B");
  record(label, "L");
  // Focus starts on A so that the click on B has something to take it from; the log is cleared to
  // drop A's own GotFocus.
  ASSERT_TRUE(a.setFocus());
  log.clear();

  // The focus moves before MouseDown is raised, so the LostFocus of the old control has already
  // run when the new one sees the press.
  ASSERT_TRUE(b.mouseDown(1, shift::Shift, 150, 30));
  ASSERT_TRUE(b.mouseUp(1, 0, 150, 30));
  EXPECT_EQ(log, (Log{"A.LostFocus", "B.GotFocus", "B.MouseDown 1 1 150 30", "B.MouseUp 1", "B.Click"}));
  EXPECT_EQ(form.activeControl(), &b);

  // A label never takes the focus: the box keeps it and its LostFocus does not run.
  log.clear();
  // click() presses and releases at the middle of the control: (750, 150) for 1500 by 300.
  ASSERT_TRUE(label.click());
  EXPECT_EQ(log, (Log{"L.MouseDown 1 0 750 150", "L.MouseUp 1", "L.Click"}));
  EXPECT_TRUE(b.hasFocus());

  // Only the left button clicks.
  log.clear();
  // Another button still raises MouseDown and MouseUp, but no Click follows the release.
  label.mouseDown(2, 0, 10, 10);
  label.mouseUp(2, 0, 10, 10);
  EXPECT_EQ(log, (Log{"L.MouseDown 2 0 10 10", "L.MouseUp 2"}));
}

TEST_F(ControlsTest, ButtonsClickOnlyWhenReleasedOverThem) {
  CommandButton ok(form);
  ok.move(0, 0, 1500, 450);
  int clicks = 0;
  ok.Click = [&] { ++clicks; };
  ok.mouseDown(1, 0, 100, 100);
  EXPECT_TRUE(ok.isDown());
  // x = 5000 is outside the 1500 wide button. The release still clears the down state but does not
  // count as a click.
  ok.mouseUp(1, 0, 5000, 100);  // dragged off before letting go
  EXPECT_FALSE(ok.isDown());
  EXPECT_EQ(clicks, 0);
  ok.click();
  EXPECT_EQ(clicks, 1);
  // Space on a focused button clicks it.
  ASSERT_TRUE(ok.setFocus());
  // The form passes the key to its active control; this one call is enough for a full click.
  form.keyDown(key::Space);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, DoubleClick) {
  Label label(form);
  label.move(0, 0, 1500, 300);
  record(label, "L");
  label.dblClick();
  // DblClick takes the place of the second MouseDown, and no second Click follows. A handler for
  // Click therefore runs once per double click, before DblClick.
  EXPECT_EQ(log, (Log{"L.MouseDown 1 0 750 150", "L.MouseUp 1", "L.Click", "L.DblClick", "L.MouseUp 1"}));
}

// ---------------------------------------------------------------------------------------------
TEST_F(ControlsTest, FocusRules) {
  Frame panel(form);
  panel.move(0, 0, 6000, 6000);
  // Placed in a panel so that the panel's own state can be tested against the box's focus.
  TextBox box(panel);
  box.move(0, 0, 1500, 300);
  Label label(form);
  Image image(form);
  Shape shape(form);
  Line line(form);
  PictureButton picture(form);
  Frame other(form);
  // Kinds that refuse the focus even while visible and enabled; setFocus has to return false and
  // leave the form without an active control.
  for (Control* c : std::vector<Control*>{&label, &image, &shape, &line, &picture, &other}) {
    EXPECT_FALSE(c->canFocus());
    EXPECT_FALSE(c->setFocus());
  }
  EXPECT_EQ(form.activeControl(), nullptr);

  int got = 0;
  box.GotFocus = [&] { ++got; };
  box.setVisible(false);
  EXPECT_FALSE(box.setFocus());
  box.setVisible(true);
  box.setEnabled(false);
  EXPECT_FALSE(box.setFocus());
  box.setEnabled(true);
  // The box's own flags are still visible and enabled here; its container's state alone is enough
  // to refuse the focus. The same holds for the disabled panel below.
  panel.setVisible(false);  // hidden with its panel
  EXPECT_FALSE(box.setFocus());
  panel.setVisible(true);
  panel.setEnabled(false);  // disabled with its panel
  EXPECT_FALSE(box.setFocus());
  panel.setEnabled(true);
  // None of the refused attempts may have raised GotFocus.
  EXPECT_EQ(got, 0);
  EXPECT_TRUE(box.setFocus());
  // Succeeds because the box already has the focus.
  EXPECT_TRUE(box.setFocus());  // again: no second GotFocus
  EXPECT_EQ(got, 1);
  EXPECT_EQ(form.activeControl(), &box);

  // Hiding the control with the focus takes the focus away from it.
  int lost = 0;
  box.LostFocus = [&] { ++lost; };
  // LostFocus runs, and the focus is not passed on to another control.
  box.setVisible(false);
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(form.activeControl(), nullptr);
}

TEST_F(ControlsTest, LostFocusMayMoveTheFocusElsewhere) {
  TextBox a(form), b(form), c(form);
  ASSERT_TRUE(a.setFocus());
  a.LostFocus = [&] { c.setFocus(); };  // a validation that sends the operator to another box
  int bGot = 0, cGot = 0;
  b.GotFocus = [&] { ++bGot; };
  c.GotFocus = [&] { ++cGot; };
  // Runs a's LostFocus first, which focuses c from inside the change. That inner move wins: the
  // outer one must notice it and give up, so b gets neither the focus nor a GotFocus.
  b.setFocus();
  EXPECT_EQ(form.activeControl(), &c);
  EXPECT_EQ(cGot, 1);
  EXPECT_EQ(bGot, 0);
}

// ---------------------------------------------------------------------------------------------
TEST_F(ControlsTest, KeyDownAndKeyPressMaySwallowOrReplace) {
  TextBox box(form);
  box.move(0, 0, 3000, 300);
  ASSERT_TRUE(box.setFocus());
  Log keys;
  // The key code comes by reference; a handler that sets it to 0 swallows the key.
  box.KeyDown = [&](int& code, int sh) {
    keys.push_back("down " + std::to_string(code) + " " + std::to_string(sh));
    if (code == key::F5) code = 0;
  };
  // The character also comes by reference: 0 refuses it and another value is typed in its place.
  box.KeyPress = [&](int& ascii) {
    keys.push_back("press " + std::to_string(ascii));
    if (ascii == 'x') ascii = 0;         // refused
    else if (ascii == 'a') ascii = 'A';  // replaced
  };
  // keyPress gives the whole stroke: KeyDown with the code of the key, 65 for A, then KeyPress
  // with the character, 97 for 'a'.
  form.keyPress('a');
  form.keyPress('x');
  form.keyPress('b');
  // 'a' was replaced by 'A' and 'x' refused. The refused key still appears in the log, as it was
  // turned down only in KeyPress.
  EXPECT_EQ(box.text(), "Ab");
  form.keyDown(key::F5);
  EXPECT_EQ(keys, (Log{"down 65 0", "press 97", "down 88 0", "press 120", "down 66 0", "press 98",
                       "down 116 0"}));

  // A swallowed KeyDown types nothing and raises no KeyPress.
  keys.clear();
  box.KeyDown = [&](int& code, int) {
    keys.push_back("down " + std::to_string(code));
    code = 0;
  };
  form.keyPress('z');
  // The key code is 90 for Z; no "press 122" follows because the code was set to 0.
  EXPECT_EQ(keys, Log{"down 90"});
  EXPECT_EQ(box.text(), "Ab");
}

TEST_F(ControlsTest, KeypadAndShiftReachKeyDown) {
  TextBox box(form);
  ASSERT_TRUE(box.setFocus());
  std::vector<std::pair<int, int>> downs;
  Log typed;
  box.KeyDown = [&](int& code, int sh) { downs.emplace_back(code, sh); };
  box.KeyPress = [&](int& a) { typed.push_back(std::string(1, static_cast<char>(a))); };
  // The keypad digit and the digit of the main row have different key codes, 97 and 49, but both
  // type "1".
  form.keyDown(key::Numpad0 + 1);
  form.keyDown(key::D0 + 1);
  form.keyDown(key::F3, shift::Shift);
  form.keyDown(key::Decimal);
  // F3 arrives with shift 1 but adds nothing to typed, since it stands for no character. 110 is
  // the keypad's decimal key, which types a point.
  EXPECT_EQ(downs, (std::vector<std::pair<int, int>>{{97, 0}, {49, 0}, {114, 1}, {110, 0}}));
  EXPECT_EQ(typed, (Log{"1", "1", "."}));
  EXPECT_EQ(box.text(), "11.");
}

TEST_F(ControlsTest, KeyPreviewSeesKeysFirst) {
  TextBox entra(form);
  entra.setMaxLength(1);
  ASSERT_TRUE(entra.setFocus());
  Log order;
  form.KeyDown = [&](int& code, int) {
    order.push_back("form " + std::to_string(code));
    if (code == key::F10) code = 0;
  };
  form.KeyPress = [&](int& a) { order.push_back("form press " + std::to_string(a)); };
  entra.KeyDown = [&](int& code, int) { order.push_back("box " + std::to_string(code)); };
  entra.KeyPress = [&](int& a) { order.push_back("box press " + std::to_string(a)); };

  // The form has a KeyDown handler, but with a control focused and preview off the key goes
  // straight to the box.
  form.keyDown(key::F10);  // without preview the form does not see it
  EXPECT_EQ(order, Log{"box 121"});
  order.clear();
  // From here the form sees each key before the focused control and can swallow it.
  form.setKeyPreview(true);
  form.keyDown(key::F10);
  form.keyDown(key::Enter);
  // F10 stops at the form, which set the code to 0. Enter passes through both stages, KeyDown and
  // then KeyPress, with the form ahead of the box in each.
  EXPECT_EQ(order, (Log{"form 121", "form 13", "box 13", "form press 13", "box press 13"}));

  // With no control focused the keys go to the form itself, once.
  entra.setVisible(false);
  order.clear();
  form.keyDown(key::F1);
  // One entry, not two: the form must not get the key once as preview and again as its target.
  EXPECT_EQ(order, Log{"form 112"});
}

TEST_F(ControlsTest, RealKeyEventsTakeTheSamePath) {
  form.show();
  TextBox box(form);
  ASSERT_TRUE(box.setFocus());
  std::vector<int> downs;
  box.KeyDown = [&](int& code, int) {
    downs.push_back(code);
    if (code == key::F2) code = 0;
  };
  box.KeyPress = [&](int& a) {
    if (a == 'q') a = 'Q';
  };
  // Sent to the Qt widget itself, so the key takes Qt's event path and not form.keyDown.
  QTest::keyClick(box.widget(), Qt::Key_F2);
  QTest::keyClick(box.widget(), Qt::Key_3, Qt::KeypadModifier);
  QTest::keyClick(box.widget(), 'q');
  // F2, the keypad's 3 and the Q key. The keypad modifier is what makes the second one 99 instead
  // of 51.
  EXPECT_EQ(downs, (std::vector<int>{113, 99, 81}));
  // F2 was swallowed, the 3 typed as it came and the 'q' replaced in KeyPress.
  EXPECT_EQ(box.text(), "3Q");
}

TEST_F(ControlsTest, KeysOfADisabledOrHiddenControlDoNothing) {
  TextBox box(form);
  int downs = 0;
  box.KeyDown = [&](int&, int) { ++downs; };
  box.setEnabled(false);
  // Called on the control directly, without the focus, so it is the disabled state that has to
  // stop the key. False tells the caller that nothing was delivered.
  EXPECT_FALSE(box.keyDown(key::F1));
  box.setEnabled(true);
  box.setVisible(false);
  EXPECT_FALSE(box.keyPress('a'));
  EXPECT_EQ(downs, 0);
}

TEST_F(ControlsTest, TextBoxLimitsAndSelection) {
  TextBox box(form);
  int changes = 0;
  box.Change = [&] { ++changes; };
  box.setMaxLength(3);
  // The limit also holds for text set from code: the rest is cut off and Change runs once.
  box.setText("abcdef");
  EXPECT_EQ(box.text(), "abc");
  EXPECT_EQ(changes, 1);
  box.setFocus();
  form.keyPress('z');  // the box is full
  EXPECT_EQ(box.text(), "abc");
  box.setSelStart(1);
  // Only two characters follow position 1 in "abc", so a length of 5 is cut to 2.
  box.setSelLength(5);
  EXPECT_EQ(box.selLength(), 2);
  EXPECT_EQ(box.selText(), "bc");
  // Replaces the selected "bc" and leaves the caret behind the X, which is why Backspace then
  // removes the X.
  box.setSelText("X");
  EXPECT_EQ(box.text(), "aX");
  form.keyDown(key::Backspace);
  EXPECT_EQ(box.text(), "a");
}

// A text box in a symbol face (the access-code boxes in Wingdings) shows the glyphs of its codes
// and gives the codes back, whether the face is set before or after the text.
TEST_F(ControlsTest, TextBoxInASymbolFaceShowsGlyphsAndKeepsCodes) {
  // Both orders are run because the glyphs must be worked out again when either the text or the
  // face changes.
  for (bool faceFirst : {true, false}) {
    SCOPED_TRACE(faceFirst);
    TextBox box(form);
    if (faceFirst) box.setFontName("Wingdings");
    box.setText("l");
    if (!faceFirst) box.setFontName("Wingdings");
    EXPECT_EQ(box.text(), "l");
    // Reads the line edit underneath, since text() on the box gives the codes and would hide what
    // is shown.
    const QString shown = static_cast<QLineEdit*>(box.widget())->text();
    EXPECT_EQ(shown, mapGlyphs(QStringLiteral("Wingdings"), QStringLiteral("l")));
    // Without this, a mapping that left the text as it was would pass the check above.
    EXPECT_NE(shown, "l");
    box.setFontName("Arial");  // back in an ordinary face the box shows the codes themselves
    EXPECT_EQ(static_cast<QLineEdit*>(box.widget())->text(), "l");
    EXPECT_EQ(box.text(), "l");
  }
}

// ---------------------------------------------------------------------------------------------
TEST_F(ControlsTest, ControlArraysMadeAtRunTime) {
  Frame panel(form);
  ControlArray<PictureBox> slides(panel, "Ayuda");
  Log clicks;
  // One handler for the whole array; it gets the number of the element that raised the event.
  slides.Click = [&](int i) { clicks.push_back("slide " + std::to_string(i)); };
  // The first element, whose properties the later ones made with load() start from.
  PictureBox& first = slides.add(0);
  first.move(300, 600, 4500, 3000);
  first.setBackColor(rgb(10, 20, 30));
  first.setTag("t");

  // Makes a new element with the position, size, colour and tag of the first, in the same
  // container, but leaves it hidden.
  PictureBox& second = slides.load(2);  // a gap at 1, as numbers need not follow each other
  EXPECT_EQ(second.index(), 2);
  EXPECT_EQ(second.name(), "Ayuda");
  EXPECT_FALSE(second.visible());  // hidden until shown
  EXPECT_DOUBLE_EQ(second.left(), 300);
  EXPECT_DOUBLE_EQ(second.width(), 4500);
  EXPECT_EQ(second.backColor(), rgb(10, 20, 30));
  EXPECT_EQ(second.tag(), "t");
  // The canvas follows the copied size: 4500 twips are 300 pixels.
  EXPECT_EQ(second.canvas().width(), 300);
  EXPECT_EQ(&second.container(), &panel);
  // Counts the elements that exist, while ubound() is the highest number in use; with a gap at 1
  // these are not tied to each other.
  EXPECT_EQ(slides.count(), 2);
  EXPECT_EQ(slides.lbound(), 0);
  EXPECT_EQ(slides.ubound(), 2);
  EXPECT_FALSE(slides.exists(1));
  // Asking for a missing number throws, as does loading a number already in use, so exists() is
  // the way to test first.
  EXPECT_THROW(slides[1], std::out_of_range);
  EXPECT_THROW(slides.load(2), std::logic_error);

  EXPECT_FALSE(second.click());  // hidden
  second.setVisible(true);
  // Brought to the front, as it lies exactly over the first element.
  second.zOrder(0);
  EXPECT_TRUE(second.click());
  first.click();
  EXPECT_EQ(clicks, (Log{"slide 2", "slide 0"}));

  // An element with a handler of its own keeps it.
  second.Click = [&] { clicks.push_back("own"); };
  second.click();
  EXPECT_EQ(clicks.back(), "own");

  // The upper bound falls back to 0, the highest number left.
  slides.unload(2);
  EXPECT_EQ(slides.ubound(), 0);
  slides.unload(7);  // nothing there: nothing happens
  EXPECT_EQ(slides.count(), 1);
  EXPECT_EQ(slides.elements().size(), 1u);
}

TEST_F(ControlsTest, ArrayEventsCarryTheIndexForEveryEvent) {
  ControlArray<TextBox> dato(form);
  Log log2;
  // The character is still passed by reference behind the index, so an array handler can swallow
  // or replace it just as a single control's can.
  dato.KeyPress = [&](int i, int& a) {
    log2.push_back("press " + std::to_string(i) + " " + std::to_string(a));
    if (a == 13) a = 0;
  };
  dato.LostFocus = [&](int i) { log2.push_back("lost " + std::to_string(i)); };
  dato.MouseDown = [&](int i, int b, int, double, double) {
    log2.push_back("down " + std::to_string(i) + " " + std::to_string(b));
  };
  for (int i = 0; i < 3; ++i) dato.add(i).move(0, i * 300.0, 1500, 300);
  dato[1].setFocus();
  form.keyPress(13);
  dato[2].mouseDown(2, 0, 10, 10);
  // The press with the second button on element 2 also moves the focus, so element 1 reports its
  // loss before the MouseDown arrives.
  EXPECT_EQ(log2, (Log{"press 1 13", "lost 1", "down 2 2"}));
}

TEST_F(ControlsTest, AControlMayGoAwayInItsOwnEvent) {
  ControlArray<Label> labels(form);
  labels.add(0).move(0, 0, 600, 600);
  // Destroys the label while its own click() is still running, so nothing after the handler may
  // touch the control; the call still has to report success.
  labels.Click = [&](int i) { labels.unload(i); };
  EXPECT_TRUE(labels[0].click());
  EXPECT_FALSE(labels.exists(0));
}

// A help slide is an image, but it lies over the panels, also over those brought to the front
// after it, and a click on it reaches the slide.
TEST_F(ControlsTest, AControlOnTopLiesAboveEveryOtherControl) {
  Image slide(form);
  slide.move(0, 0, 1500, 1500);
  slide.setPicture(solid(100, 100, Qt::red));
  // Set before the other controls exist, so the setting has to hold against those made and raised
  // later.
  slide.setOnTop(true);
  PictureBox preview(form);
  preview.move(0, 0, 3000, 3000);
  Frame panel(form);
  panel.move(0, 0, 3000, 3000);
  // Raises the panel to the front of the ordinary order, which must still leave it below the
  // slide.
  panel.zOrder(0);
  Label caption(form);
  caption.move(0, 0, 3000, 3000);
  caption.zOrder(0);
  int clicks = 0;
  slide.Click = [&] { ++clicks; };
  // childAt passes over hidden widgets, so the window has to be showing.
  form.widget()->show();
  EXPECT_EQ(form.widget()->childAt(50, 50), slide.widget());
  // The click goes to whatever widget lies on top at that point, so it also proves that the slide
  // receives it.
  QTest::mouseClick(form.widget()->childAt(50, 50), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
  slide.setOnTop(false);
  // With the setting gone, the ordinary order applies again and the raised box covers the point.
  preview.zOrder(0);
  EXPECT_EQ(form.widget()->childAt(50, 50), preview.widget());
}

// ---------------------------------------------------------------------------------------------
TEST_F(ControlsTest, PictureButtonShowsAPicturePerState) {
  form.setBackColor(rgb(0, 0, 0));
  PictureButton button(form);
  button.move(150, 150, 600, 600);
  // Each state gets a colour of its own, so one pixel tells which picture is drawn.
  button.setPicture(solid(8, 8, Qt::red));
  button.setDownPicture(solid(8, 8, Qt::blue));
  button.setDisabledPicture(solid(8, 8, Qt::green));
  Label caption(form);
  caption.setVisible(false);
  // The button shows this label when the pointer moves over it and hides it when the pointer
  // leaves; it starts hidden.
  button.setHoverCaption(&caption);
  int clicks = 0;
  button.Click = [&] { ++clicks; };

  // The button is 40 pixels wide and the picture 8, so pixel 20 is red only if the picture is
  // stretched.
  EXPECT_EQ(pixelAt(button.grab(), 20, 20), rgbOf(255, 0, 0));  // stretched to the button
  button.mouseDown(1, 0, 100, 100);
  EXPECT_EQ(pixelAt(button.grab(), 20, 20), rgbOf(0, 0, 255));
  button.mouseUp(1, 0, 100, 100);
  EXPECT_EQ(pixelAt(button.grab(), 20, 20), rgbOf(255, 0, 0));
  EXPECT_EQ(clicks, 1);

  button.setEnabled(false);
  EXPECT_EQ(pixelAt(button.grab(), 20, 20), rgbOf(0, 255, 0));
  // A disabled button reports that it was not clicked and runs no handler, though it still follows
  // the pointer, as the next lines show.
  EXPECT_FALSE(button.click());
  EXPECT_EQ(clicks, 1);
  button.mouseMove(0, 0, 100, 100);  // still shows its caption
  EXPECT_TRUE(caption.visible());
  // Off the button, straight onto something else: the caption goes with the pointer.
  EXPECT_TRUE(button.mouseLeave());
  EXPECT_FALSE(caption.visible());
  button.setEnabled(true);
  button.mouseMove(0, 0, 100, 100);
  EXPECT_TRUE(caption.visible());
  EXPECT_TRUE(button.mouseLeave());
  EXPECT_FALSE(caption.visible());
  button.setEnabled(false);

  // Without a picture of its own for the disabled state the up picture is greyed.
  button.setDisabledPicture(QImage());
  const QRgb grey = pixelAt(button.grab(), 20, 20);
  // Equal channels mean grey; the exact shade is left open.
  EXPECT_EQ(qRed(grey), qGreen(grey));
  EXPECT_EQ(qGreen(grey), qBlue(grey));
  EXPECT_FALSE(button.canFocus());
}

// ---------------------------------------------------------------------------------------------
TEST_F(ControlsTest, PictureBoxMouseIsInItsCanvasScale) {
  form.show();
  PictureBox campo(form);
  campo.move(0, 0, 3000, 3000);  // 200 x 200 pixels
  ASSERT_EQ(campo.canvas().width(), 200);
  // The left top corner is (0, 100) and the right bottom one (100, 0), so 200 pixels span 100
  // units, two pixels to the unit.
  campo.canvas().setScale(0, 100, 100, 0);  // y grows upwards
  std::vector<QPointF> downs;
  campo.MouseDown = [&](int, int, double x, double y) { downs.emplace_back(x, y); };
  // Coordinates given by a test are already in canvas units and pass through unchanged.
  campo.mouseDown(1, 0, 12.3, 45.6);  // exactly what the test says
  QTest::mouseClick(campo.widget(), Qt::LeftButton, {}, QPoint(50, 150));
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0], QPointF(12.3, 45.6));
  // Pixel 50 from the left is 50 / 2 = 25, and pixel 150 from the top is 100 - 150 / 2 = 25.
  EXPECT_DOUBLE_EQ(downs[1].x(), 25);
  EXPECT_DOUBLE_EQ(downs[1].y(), 25);

  // What is drawn on the canvas is what the box shows.
  campo.canvas().setScaleMode(ScaleMode::Pixels);
  campo.canvas().box(10, 10, 19, 19, QColor(0, 200, 0), true);
  EXPECT_EQ(pixelAt(campo.grab(), 15, 15), rgbOf(0, 200, 0));
  // Setting the colour wipes the drawing, so callers have to draw again after it.
  campo.setBackColor(rgb(50, 50, 50));  // clears
  EXPECT_EQ(pixelAt(campo.grab(), 15, 15), rgbOf(50, 50, 50));
  // Resizing the box resizes the canvas.
  campo.setWidth(1500);
  EXPECT_EQ(campo.canvas().width(), 100);
}

TEST_F(ControlsTest, ShapesDrawExactColours) {
  form.setBackColor(rgb(224, 224, 224));
  Shape fix(form);
  fix.move(0, 0, 600, 300);  // 40 x 20 pixels: the circle is 20 across, centred
  fix.setShape(ShapeKind::Circle);
  fix.setFillStyle(FillStyle::Solid);
  fix.setFillColor(rgb(64, 64, 64));
  fix.setBorderColor(rgb(64, 64, 64));
  const QImage img = form.grab();
  // The middle of the circle, which spans x from about 10 to 30 in the 40 pixel wide shape.
  EXPECT_EQ(pixelAt(img, 20, 10), rgbOf(64, 64, 64));
  EXPECT_EQ(pixelAt(img, 2, 10), rgbOf(224, 224, 224));   // outside the circle
  EXPECT_EQ(pixelAt(img, 11, 1), rgbOf(224, 224, 224));   // the corner of its square
  // Every pixel is one of the two colours: no antialiasing.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      const QRgb p = pixelAt(img, x, y);
      ASSERT_TRUE(p == rgbOf(64, 64, 64) || p == rgbOf(224, 224, 224)) << x << "," << y;
    }

  Shape frame(form);
  // 20 by 20 pixels starting at x = 100, clear of the circle.
  frame.move(1500, 0, 300, 300);
  frame.setBorderWidth(2);
  frame.setBorderColor(rgb(255, 0, 0));
  const QImage img2 = form.grab();
  EXPECT_EQ(pixelAt(img2, 100, 0), rgbOf(255, 0, 0));
  // The second pixel inwards is still red, and so is the last one at (119, 19): a border of 2 lies
  // inside the shape's bounds.
  EXPECT_EQ(pixelAt(img2, 101, 1), rgbOf(255, 0, 0));
  EXPECT_EQ(pixelAt(img2, 119, 19), rgbOf(255, 0, 0));
  // No fill was set, so the form's colour shows through.
  EXPECT_EQ(pixelAt(img2, 110, 10), rgbOf(224, 224, 224));  // transparent inside
}

TEST_F(ControlsTest, LabelsLieUnderBoxesAndZOrderWorksWithinALayer) {
  form.setBackColor(rgb(0, 0, 0));
  PictureBox box(form);
  // 10 by 10 pixels. Point (5, 5) lies in the box and in label a; point (15, 15) is outside the
  // box, where a and b overlap.
  box.move(0, 0, 150, 150);
  box.setBackColor(rgb(0, 0, 255));
  Label a(form), b(form);  // made after the box, still under it
  a.move(0, 0, 600, 600);
  a.setBackColor(rgb(255, 0, 0));
  b.move(150, 150, 600, 600);
  b.setBackColor(rgb(0, 255, 0));
  QImage img = form.grab();
  EXPECT_EQ(pixelAt(img, 5, 5), rgbOf(0, 0, 255));
  EXPECT_EQ(pixelAt(img, 15, 15), rgbOf(0, 255, 0));  // b was made last
  // Raises a above b, but not out of the labels' layer: the box still covers it at (5, 5).
  a.zOrder(0);
  img = form.grab();
  EXPECT_EQ(pixelAt(img, 15, 15), rgbOf(255, 0, 0));
  EXPECT_EQ(pixelAt(img, 5, 5), rgbOf(0, 0, 255));  // still under the box
  box.zOrder(1);  // to the back of its layer: above the labels all the same
  EXPECT_EQ(pixelAt(form.grab(), 5, 5), rgbOf(0, 0, 255));
  // Sends a behind b, so b shows again where they overlap.
  a.zOrder(1);
  EXPECT_EQ(pixelAt(form.grab(), 15, 15), rgbOf(0, 255, 0));
}

TEST_F(ControlsTest, AutoSizedLabelTakesItsTextSize) {
  Label caption(form);
  caption.setFontName("Arial");
  caption.setFontSize(10);
  caption.setAutoSize(true);
  caption.setText(" Inicia ");
  // Widths are compared with each other instead of with fixed numbers, since they depend on the
  // fonts installed.
  const double shortWidth = caption.width();
  caption.setText(" Inicializa resultados ");
  EXPECT_GT(caption.width(), shortWidth);
  EXPECT_GT(caption.height(), 0);
  // An automatic size is a whole number of pixels, given in twips.
  EXPECT_EQ(static_cast<int>(caption.width()) % kTwipsPerPixel, 0);
}

// ---------------------------------------------------------------------------------------------
TEST_F(ControlsTest, ListBoxPicksAndClicks) {
  ListBox list(form);
  list.move(0, 0, 3000, 3000);
  for (const char* s : {"uno", "dos", "tres"}) list.addItem(s);
  // With an index the item is inserted there and the rest move down: cero, uno, dos, tres.
  list.addItem("cero", 0);
  EXPECT_EQ(list.listCount(), 4);
  EXPECT_EQ(list.list(0), "cero");
  // -1 means that nothing is picked; adding items does not pick one.
  EXPECT_EQ(list.listIndex(), -1);
  Log clicks;
  list.Click = [&] { clicks.push_back("click " + std::to_string(list.listIndex())); };
  list.DblClick = [&] { clicks.push_back("dbl " + std::to_string(list.listIndex())); };

  list.setListIndex(2);  // from code: no Click
  EXPECT_EQ(list.listIndex(), 2);
  EXPECT_EQ(list.text(), "dos");
  EXPECT_TRUE(clicks.empty());

  // Acts as the operator would: it gives the list the focus, picks the item and raises Click.
  ASSERT_TRUE(list.clickItem(1));
  EXPECT_TRUE(list.hasFocus());
  form.keyDown(key::Down);
  ASSERT_TRUE(list.dblClickItem(3));
  // Moving with the arrow key also raises Click, and a double click raises Click before DblClick.
  // The index is already the new one when the handler runs.
  EXPECT_EQ(clicks, (Log{"click 1", "click 2", "click 3", "dbl 3"}));
  // A number beyond the items is refused with false.
  EXPECT_FALSE(list.clickItem(9));

  list.removeItem(0);
  // Out of range and ignored, so the count drops by one, from 4 to 3.
  list.removeItem(10);
  EXPECT_EQ(list.listCount(), 3);
  list.setListIndex(-1);
  EXPECT_EQ(list.listIndex(), -1);
  list.clear();
  EXPECT_EQ(list.listCount(), 0);
}

TEST_F(ControlsTest, OptionButtonsOfOneContainerExcludeEachOther) {
  Frame a(form), b(form);
  // The group follows from the container passed in; there is no separate group to set.
  OptionButton a0(a), a1(a), b0(b);
  a1.move(0, 0, 1500, 300);
  a0.setValue(true);
  b0.setValue(true);
  int clicks = 0;
  a1.Click = [&] { ++clicks; };
  // Picking a1 clears a0 in the same panel, and the click is reported once.
  a1.click();
  EXPECT_TRUE(a1.value());
  EXPECT_FALSE(a0.value());
  EXPECT_TRUE(b0.value());  // another panel, another group
  EXPECT_EQ(clicks, 1);

  CheckBox check(form);
  check.move(0, 0, 1500, 300);
  // A check box holds a number, not a bool: the click takes it from 0 to 1 and the space key back
  // to 0.
  check.click();
  EXPECT_EQ(check.value(), 1);
  check.setFocus();
  form.keyDown(key::Space);
  EXPECT_EQ(check.value(), 0);
  check.setValue(7);
  // The value is held to the range 0 to 2, so 7 becomes 2.
  EXPECT_EQ(check.value(), 2);
}

TEST_F(ControlsTest, ScrollBarValueAndChange) {
  ScrollBar bar(form);
  bar.move(0, 0, 3000, 255);
  bar.setMin(0);
  bar.setMax(100);
  bar.setSmallChange(5);
  bar.setLargeChange(20);
  std::vector<int> changes;
  // Runs for values set from code as well as for keys, unlike the list box, where setting the
  // index from code raises no Click.
  bar.Change = [&] { changes.push_back(bar.value()); };
  bar.setValue(50);
  bar.setValue(500);  // kept in range
  bar.setFocus();
  form.keyDown(key::Left);
  form.keyDown(key::PageUp);
  // 500 is held to the maximum, 100; Left then takes off the small change, 5, and PageUp the large
  // change, 20.
  EXPECT_EQ(changes, (std::vector<int>{50, 100, 95, 75}));

  ScrollBar vertical(form, ScrollBar::Orientation::Vertical);
  vertical.move(0, 0, 255, 3000);
  vertical.setMax(10);
  vertical.setValue(5);
  vertical.setFocus();
  // Up lowers the value, since the scale grows downwards. No small change was set here, so each
  // key moves it by 1.
  form.keyDown(key::Up);
  EXPECT_EQ(vertical.value(), 4);
  form.keyDown(key::Down);
  form.keyDown(key::Down);
  EXPECT_EQ(vertical.value(), 6);
}

TEST_F(ControlsTest, LineFollowsItsEnds) {
  Line line(form);
  // The first end is the upper right one, so left and width have to come from the smaller x and
  // the distance, not from the order of the ends.
  line.setPoints(3000, 1500, 1500, 3000);
  EXPECT_DOUBLE_EQ(line.left(), 1500);
  EXPECT_DOUBLE_EQ(line.top(), 1500);
  EXPECT_DOUBLE_EQ(line.width(), 1500);
  // Moves the line by 300, from 1500 to 1800, and both ends with it; their order is kept.
  line.setLeft(1800);  // moving the control moves both ends
  EXPECT_DOUBLE_EQ(line.x1(), 3300);
  EXPECT_DOUBLE_EQ(line.x2(), 1800);
  form.setBackColor(rgb(255, 255, 255));
  line.setBorderColor(rgb(0, 0, 255));
  line.setPoints(0, 150, 1500, 150);  // horizontal, 10 pixels down
  const QImage img = form.grab();
  EXPECT_EQ(pixelAt(img, 50, 10), rgbOf(0, 0, 255));
  // Two pixels below the line the background is untouched, so the line is thin and drawn where it
  // was placed.
  EXPECT_EQ(pixelAt(img, 50, 12), rgbOf(255, 255, 255));
}

TEST_F(ControlsTest, PointerHiddenOverTheWholeWindow) {
  PictureBox board(form);
  board.setMousePointer(MousePointer::Arrow);
  TextBox box(form);
  // Overrides the pointer of each control as well as the form's, including the arrow the board
  // asked for.
  form.setPointerVisible(false);
  EXPECT_EQ(board.widget()->cursor().shape(), Qt::BlankCursor);
  EXPECT_EQ(box.widget()->cursor().shape(), Qt::BlankCursor);
  EXPECT_EQ(form.widget()->cursor().shape(), Qt::BlankCursor);
  form.setPointerVisible(true);
  // The board's own choice was kept while the pointer was hidden and comes back, as does the text
  // box's usual beam.
  EXPECT_EQ(board.widget()->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(box.widget()->cursor().shape(), Qt::IBeamCursor);
  // Without an icon a custom pointer is blank; setting one below changes the cursor at once, with
  // no need to choose Custom again.
  board.setMousePointer(MousePointer::Custom);  // the designs' blank picture, or none
  EXPECT_EQ(board.widget()->cursor().shape(), Qt::BlankCursor);
  board.setMouseIcon(solid(16, 16, Qt::black));
  EXPECT_EQ(board.widget()->cursor().shape(), Qt::BitmapCursor);
}

}  // namespace
}  // namespace platform
