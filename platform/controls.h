#pragma once
// The controls of a program window, as the designs use them: labels, text boxes, list boxes,
// command buttons, picture buttons, option buttons, check boxes, frames, shapes, lines, images,
// picture boxes and scroll bars, alone or in numbered control arrays.
//
// Geometry is in twips (15 to a pixel; high-DPI scaling is off, so one logical pixel is one
// device pixel) and relative to the control's container (the form, a frame or a picture box).
// Values are kept as set; the widget sits at the nearest whole pixel.
//
// Events are std::function members named as the designs name them (Click, MouseDown, KeyDown,
// ...); an unset event does nothing. Mouse events give the button (1 left, 2 right, 4 middle;
// MouseMove gives the sum of the held buttons), the shift state (1 Shift, 2 Ctrl, 4 Alt) and
// x, y in the control's scale: twips from its top left corner, or the user scale of a picture
// box's canvas. Rules that hold for every control:
//   - A press on a control that can take the focus gives it the focus first (LostFocus of the
//     old one, GotFocus of the new one), then MouseDown; the release gives MouseUp, then Click
//     (left button only, and for buttons only when released over them).
//   - Mouse events stay with the control under the pointer: they do not reach its container.
//     Shapes and lines are the exception: without any mouse or click handler they are
//     transparent, so a click on a row shape reaches the panel below it.
//   - MouseMove reaches every control, also a disabled one (hover captions must show over
//     buttons that look disabled); a disabled control gets no other input.
//   - Labels, images, picture buttons, frames, shapes and lines never take the focus.
//   - Keys go to the control with the focus. A form with keyPreview sees KeyDown and KeyPress
//     first. KeyDown may swallow the key by setting keyCode to 0: the control then does not
//     see it and no KeyPress follows. KeyPress may swallow the character (keyAscii = 0) or
//     replace it with another code, which is what the control then types.
//   - Click, Change and the other events fire for what the operator does. Setting a value
//     from code fires nothing, except Change, which follows every change of a text box's text
//     or a scroll bar's value, as the designs' controls do.
//   - Labels, shapes, lines, images and picture buttons are drawn on their container and
//     always lie under the container's other controls (text boxes, buttons, frames, picture
//     boxes...), as in the designs; zOrder moves a control within its own layer. Controls set
//     onTop (help slides) lie above both layers.
//
// Test driving: click(), dblClick(), mouseDown(button, shift, x, y), mouseUp, mouseMove,
// keyDown(code, shift), keyUp, keyPress(ascii) build the Qt event an operator's action makes
// and send it through Qt to the control's widget, so they run the very path a real event runs
// (and real events, QTest's included, work the same). They return false, and do nothing, when
// an operator could not reach the control: it or a container is hidden, or it is disabled
// (mouseMove still reaches a disabled control). The window need not be shown.

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/fonts.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QWidget;
class QEvent;
class QObject;

namespace platform {

class Form;
class Control;
class Label;

// ---------------------------------------------------------------------------------------------
// Colours (platform/color.h) and the system colours (0x80000000 + the index of the system colour).

namespace syscolor {
inline constexpr Color ScrollBars = 0x80000000;
inline constexpr Color Desktop = 0x80000001;
inline constexpr Color WindowBackground = 0x80000005;  // white
inline constexpr Color WindowFrame = 0x80000006;
inline constexpr Color WindowText = 0x80000008;        // black
inline constexpr Color Highlight = 0x8000000D;
inline constexpr Color HighlightText = 0x8000000E;
inline constexpr Color ButtonFace = 0x8000000F;        // the grey of forms, labels, buttons
inline constexpr Color ButtonShadow = 0x80000010;
inline constexpr Color GrayText = 0x80000011;
inline constexpr Color ButtonText = 0x80000012;
inline constexpr Color ButtonHighlight = 0x80000014;
inline constexpr Color InfoText = 0x80000017;
inline constexpr Color InfoBackground = 0x80000018;
}  // namespace syscolor

QColor toQColor(Color color);      // system colours resolved to their usual values
Color fromQColor(const QColor& color);

// Twips and pixels.
int twipsToPixels(double twips);  // nearest whole pixel
double pixelsToTwips(double pixels);

// ---------------------------------------------------------------------------------------------
enum class ControlKind {
  Label,
  TextBox,
  ListBox,
  CommandButton,
  PictureButton,
  OptionButton,
  CheckBox,
  Frame,
  Shape,
  Line,
  Image,
  PictureBox,
  ScrollBar,
};

// MousePointer values of the designs, plus Blank (no pointer at all).
enum class MousePointer {
  Default = 0,  // the container's pointer
  Arrow = 1,
  Cross = 2,
  IBeam = 3,
  SizeAll = 5,
  Hourglass = 11,
  Hand = 12,
  Blank = 98,
  Custom = 99,  // the picture given with setMouseIcon
};

// The events of a form or a control. Unset events do nothing.
struct Events {
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int button, int shift, double x, double y)> MouseDown;
  std::function<void(int button, int shift, double x, double y)> MouseUp;
  std::function<void(int button, int shift, double x, double y)> MouseMove;
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyCode, int shift)> KeyUp;
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void()> Change;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
};

namespace detail {
class InputFilter;
// The events of a control array, which its elements raise when they have no handler of their
// own for an event.
class ArrayEvents {
 public:
  enum Mouse { Down, Up, Move };
  virtual void click(int index) = 0;
  virtual void dblClick(int index) = 0;
  virtual void mouse(Mouse which, int index, int button, int shift, double x, double y) = 0;
  virtual void keyDown(int index, int& keyCode, int shift) = 0;
  virtual void keyUp(int index, int& keyCode, int shift) = 0;
  virtual void keyPress(int index, int& keyAscii) = 0;
  virtual void change(int index) = 0;
  virtual void gotFocus(int index) = 0;
  virtual void lostFocus(int index) = 0;
  virtual bool hasMouse(Mouse which) const = 0;
  virtual bool hasClick() const = 0;

 protected:
  ~ArrayEvents() = default;
};
}  // namespace detail

// What receives operator input: a form or a control. Holds the test-driving calls.
class InputTarget : public Events {
 public:
  virtual ~InputTarget();

  virtual Form& form() const = 0;
  // An operator could reach it: it and its containers are visible (the form may be hidden).
  virtual bool isShown() const = 0;
  // It takes input: enabled, and so are its containers.
  virtual bool acceptsInput() const = 0;

  bool click();
  bool dblClick();
  bool mouseDown(int button, int shift, double x, double y);
  bool mouseUp(int button, int shift, double x, double y);
  bool mouseMove(int button, int shift, double x, double y);
  // The pointer goes off the control (onto another one, or a panel shown over it).
  bool mouseLeave();
  bool keyDown(int keyCode, int shift = 0);
  bool keyUp(int keyCode, int shift = 0);
  // Types one character: the key that types it goes down (KeyDown with its code, when it has
  // one) and KeyPress follows.
  bool keyPress(int keyAscii);

 protected:
  InputTarget();
  InputTarget(const InputTarget&) = delete;
  InputTarget& operator=(const InputTarget&) = delete;

  // The widget mouse events arrive at (and test events are sent to), the widget whose top left
  // corner is the origin of x, y, and the widget keys arrive at.
  virtual QWidget* mouseWidget() const = 0;
  virtual QWidget* originWidget() const = 0;
  virtual QWidget* keyWidget() const = 0;
  // Pixels from the origin widget's corner <-> the control's scale.
  virtual QPointF pixelsToScale(const QPointF& pixels) const;
  virtual QPointF scaleToPixels(const QPointF& scale) const;
  // A Qt widget that handles the input itself after our events (text box, list, scroll bar).
  virtual bool nativeInput() const { return false; }
  // Shapes and lines without any mouse or click handler let mouse events through to their
  // container.
  virtual bool mouseTransparent() const { return false; }
  virtual bool takesFocusOnPress() const { return false; }
  virtual void focusByMouse() {}
  // Click fires on the release; lists fire their own Click when an item is picked.
  virtual bool clicksOnRelease() const { return true; }
  // Buttons click only when released over them.
  virtual bool clickNeedsReleaseInside() const { return false; }
  // The operator's click: option buttons and check boxes change their value, then Click.
  virtual void operatorClick();
  virtual void pressedChanged(bool /*down*/) {}
  // A key nothing swallowed: Space on a button clicks it, and so on. True when it acted.
  virtual bool defaultKey(int /*keyCode*/, int /*keyAscii*/) { return false; }
  virtual bool isFormItself() const { return false; }
  virtual void focusIn() {}
  virtual void beforeMouseMove() {}
  virtual void pointerLeft() {}

  void installInput(QWidget* widget);

  // Raising events: the handler of the target, or else the one of its control array.
  virtual detail::ArrayEvents* arrayEvents() const { return nullptr; }
  virtual int arrayIndex() const { return -1; }
  void raiseClick();
  void raiseDblClick();
  void raiseMouse(detail::ArrayEvents::Mouse which, int button, int shift, double x, double y);
  void raiseKeyDown(int& keyCode, int shift);
  void raiseKeyUp(int& keyCode, int shift);
  void raiseKeyPress(int& keyAscii);
  void raiseChange();
  void raiseGotFocus();
  void raiseLostFocus();
  // Any handler of a mouse event or a click (own or the array's).
  bool hasAnyMouseHandler() const;

 private:
  friend class detail::InputFilter;
  friend class Form;
  bool filter(QWidget* watched, QEvent* event);
  bool sendMouse(int type, int button, int buttons, int shift, const QPointF& pixels,
                 const QPointF* exactScale);
  bool sendKey(int type, int qtKey, int modifiers, const QString& text);
  bool sendKeyTo(QWidget* target, int type, int qtKey, int modifiers, const QString& text);

  std::vector<QPointer<detail::InputFilter>> filters_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  const QEvent* exactEvent_ = nullptr;
  QPointF exactScale_;
  bool pressedLeft_ = false;
};

// A form, a frame or a picture box: what holds controls.
class Container {
 public:
  virtual ~Container() = default;
  virtual QWidget* containerWidget() const = 0;
  virtual Form& form() const = 0;
  virtual bool isShown() const = 0;
  virtual bool acceptsInput() const = 0;
};

// ---------------------------------------------------------------------------------------------
class Control : public InputTarget {
 public:
  ~Control() override;

  ControlKind kind() const { return kind_; }
  // The design's name of the control (for the program's own loops and for messages).
  QString name() const { return name_; }
  void setName(const QString& name) { name_ = name; }
  // Its number in a control array; -1 for a control of its own.
  int index() const { return index_; }
  Container& container() const { return *container_; }
  Form& form() const override;

  // ---- geometry, twips within the container
  double left() const { return left_; }
  double top() const { return top_; }
  double width() const { return width_; }
  double height() const { return height_; }
  void setLeft(double twips);
  void setTop(double twips);
  void setWidth(double twips);
  void setHeight(double twips);
  void move(double left, double top);
  void move(double left, double top, double width, double height);

  // ---- state
  bool visible() const { return visible_; }  // its own flag, as the designs read it
  void setVisible(bool on);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  bool isShown() const override;
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool acceptsInput() const override;

  Color backColor() const { return backColor_; }
  virtual void setBackColor(Color color);
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color color);

  const FontSpec& font() const { return font_; }
  void setFont(const FontSpec& font);
  void setFontName(const QString& name);
  void setFontSize(double points);
  void setFontBold(bool on);
  void setFontItalic(bool on);
  void setFontUnderline(bool on);

  // Caption and Text are one property: a label's or a button's caption, a text box's text.
  virtual QString text() const { return text_; }
  virtual void setText(const QString& text);
  QString caption() const { return text(); }
  void setCaption(const QString& text) { setText(text); }

  QString tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }

  // ZOrder 0 brings the control to the front of its layer, 1 sends it to the back.
  void zOrder(int position = 0);
  // A help slide: drawn, and clicked, above every other control of its container, whatever is
  // brought to the front later (a label or picture too, which otherwise lies under the panels).
  bool onTop() const { return onTop_; }
  void setOnTop(bool on);

  // A hover caption, when given, is shown whenever the pointer moves over the control (before
  // its MouseMove) and hidden when the pointer leaves it: the designs hide it from the form's
  // MouseMove, which never comes when the pointer goes straight onto another control or a panel
  // opens over the control. Picture buttons and images carry them.
  Label* hoverCaption() const { return hoverCaption_; }
  void setHoverCaption(Label* caption) { hoverCaption_ = caption; }

  MousePointer mousePointer() const { return pointer_; }
  void setMousePointer(MousePointer pointer);
  void setMouseIcon(const QImage& icon);  // the picture of MousePointer::Custom

  // ---- focus
  bool canFocus() const;  // the kind takes the focus at all
  // SetFocus: false, and nothing changes, when the control cannot take the focus now (its
  // kind never does, or it or a container is hidden or disabled).
  bool setFocus();
  bool hasFocus() const;

  // Refresh: paints the control now.
  void refresh();
  QWidget* widget() const { return widget_; }
  // What the control shows, as pixels (tests; capture of a panel).
  QImage grab() const;

 protected:
  Control(ControlKind kind, Container& parent);
  // Gives the control its widget (a child of the container's widget) and applies every
  // property to it. Called once by each kind's constructor.
  void attach(QWidget* widget);
  bool attached() const { return widget_ != nullptr; }
  QWidget* mouseWidget() const override { return widget_; }
  QWidget* originWidget() const override { return widget_; }
  QWidget* keyWidget() const override { return widget_; }
  bool takesFocusOnPress() const override { return canFocus(); }
  void focusByMouse() override;
  detail::ArrayEvents* arrayEvents() const override { return array_; }
  int arrayIndex() const override { return index_; }
  void focusIn() override;
  void beforeMouseMove() override;
  void pointerLeft() override;

  // Hooks for the kinds.
  virtual void foreColorChanged() {}
  virtual void fontChanged() {}
  virtual void applyGeometry();
  virtual void applyLook() {}      // colours, font, caption, kind-specific properties
  virtual bool lightweight() const;
  // Load Control(i): the new element takes the properties of an existing one.
  virtual void copyFrom(const Control& other);
  void update();  // schedule a repaint

 private:
  template <class>
  friend class ControlArray;
  friend class Form;
  void applyPointer();
  void restack(bool toFront);

  ControlKind kind_;
  Container* container_;
  Form* form_;
  QPointer<QWidget> widget_;
  QString name_;
  int index_ = -1;
  detail::ArrayEvents* array_ = nullptr;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool onTop_ = false;
  Color backColor_ = syscolor::ButtonFace;
  Color foreColor_ = syscolor::ButtonText;
  FontSpec font_;
  QString text_;
  QString tag_;
  MousePointer pointer_ = MousePointer::Default;
  QImage mouseIcon_;
  Label* hoverCaption_ = nullptr;

 protected:
  // Protected so the kinds can set their defaults before attach() without side effects.
  void setDefaults(Color back, Color fore) {
    backColor_ = back;
    foreColor_ = fore;
  }
};

// ---------------------------------------------------------------------------------------------
class Label : public Control {
 public:
  explicit Label(Container& parent);
  // 0 left, 1 right, 2 centre.
  int alignment() const { return alignment_; }
  void setAlignment(int a);
  // AutoSize: the label takes the size of its text (with wordWrap: its width stays and the
  // height follows the wrapped lines).
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  // BackStyle: 0 transparent, 1 opaque (the default).
  int backStyle() const { return backStyle_; }
  void setBackStyle(int style);
  // BorderStyle: 0 none, 1 a thin line.
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  void setText(const QString& text) override;

 protected:
  void applyLook() override;
  void copyFrom(const Control& other) override;

 private:
  friend class LabelWidget;
  void fitToText();
  int alignment_ = 0;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  int backStyle_ = 1;
  int borderStyle_ = 0;
};

// A one-line text box.
class TextBox : public Control {
 public:
  explicit TextBox(Container& parent);
  QString text() const override;
  void setText(const QString& text) override;
  // MaxLength: 0 means no limit. Typing stops at the limit; text set by code is cut to it.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int n);
  int selStart() const;
  void setSelStart(int position);
  int selLength() const;
  void setSelLength(int length);
  QString selText() const;
  void setSelText(const QString& text);  // replaces the selection
  int alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
  void setAlignment(int a);
  int borderStyle() const { return borderStyle_; }  // 0 none, 1 single (default)
  void setBorderStyle(int style);
  bool locked() const { return locked_; }  // Locked: shown and selectable, not editable
  void setLocked(bool on);

 protected:
  void applyLook() override;
  void copyFrom(const Control& other) override;
  bool nativeInput() const override { return true; }

 private:
  bool symbolFont() const;
  void showText();

  int maxLength_ = 0;
  int alignment_ = 0;
  int borderStyle_ = 1;
  bool locked_ = false;
  // In a symbol face (Symbol, Wingdings) the box keeps the design's codes and shows their
  // glyphs, as labels do; text() gives the codes back.
  QString codes_;
  bool shownAsGlyphs_ = false;
};

class ListBox : public Control {
 public:
  explicit ListBox(Container& parent);
  // AddItem: at the end, or before the item `index`.
  void addItem(const QString& item, int index = -1);
  void removeItem(int index);  // out of range: nothing
  void clear();
  int listCount() const;
  QString list(int index) const;  // empty out of range
  void setList(int index, const QString& item);
  // ListIndex: the selected item, -1 for none. Setting it from code fires no Click.
  int listIndex() const;
  void setListIndex(int index);
  int topIndex() const;
  void setTopIndex(int index);
  QString text() const override;  // the selected item's text
  void setText(const QString&) override {}

  // Test driving: a click (or double click) on item `index`, which is scrolled into view
  // first. False when the item does not exist or the list cannot be reached.
  bool clickItem(int index);
  bool dblClickItem(int index);

 protected:
  void applyLook() override;
  bool nativeInput() const override { return true; }
  bool clicksOnRelease() const override { return false; }
  QWidget* mouseWidget() const override;
  QPointF pixelsToScale(const QPointF& pixels) const override;
  QPointF scaleToPixels(const QPointF& scale) const override;

 private:
  friend class ListWidget;
  void picked();  // the operator chose an item
  void pickedTwice();
  class ListWidget* list_ = nullptr;
};

class CommandButton : public Control {
 public:
  explicit CommandButton(Container& parent);
  bool isDown() const { return down_; }

 protected:
  void applyLook() override;
  bool clickNeedsReleaseInside() const override { return true; }
  void pressedChanged(bool down) override;
  bool defaultKey(int keyCode, int keyAscii) override;

 private:
  friend class ButtonWidget;
  bool down_ = false;
};

// A button drawn as a picture: one picture for each state (up, down while pressed, disabled),
// stretched to the button, often with a hover caption. It never takes the focus.
class PictureButton : public Control {
 public:
  explicit PictureButton(Container& parent);
  const QImage& picture() const { return up_; }
  void setPicture(const QImage& up);
  void setDownPicture(const QImage& down);          // null: the up picture
  void setDisabledPicture(const QImage& disabled);  // null: the up picture, greyed
  bool loadPicture(const QString& path);            // the up picture from a file
  bool isDown() const { return down_; }
  // The picture shown now.
  const QImage& currentPicture() const;


 protected:
  void applyLook() override;
  void copyFrom(const Control& other) override;
  bool clickNeedsReleaseInside() const override { return true; }
  void pressedChanged(bool down) override;
  bool lightweight() const override { return true; }

 private:
  QImage up_, down_picture_, disabled_;
  mutable QImage greyed_;
  bool down_ = false;
};

// Option buttons of one container form one group: choosing one clears the others.
class OptionButton : public Control {
 public:
  explicit OptionButton(Container& parent);
  bool value() const { return value_; }
  void setValue(bool on);  // true clears the other option buttons of the container

 protected:
  void applyLook() override;
  void operatorClick() override;
  bool defaultKey(int keyCode, int keyAscii) override;
  bool clickNeedsReleaseInside() const override { return true; }

 private:
  bool value_ = false;
};

class CheckBox : public Control {
 public:
  explicit CheckBox(Container& parent);
  // Value: 0 unchecked, 1 checked, 2 greyed.
  int value() const { return value_; }
  void setValue(int v);

 protected:
  void applyLook() override;
  void operatorClick() override;
  bool defaultKey(int keyCode, int keyAscii) override;
  bool clickNeedsReleaseInside() const override { return true; }

 private:
  int value_ = 0;
};

// A panel: its controls are placed relative to it and hidden with it.
class Frame : public Control, public Container {
 public:
  explicit Frame(Container& parent);
  Form& form() const override { return Control::form(); }
  QWidget* containerWidget() const override { return widget(); }
  bool isShown() const override { return Control::isShown(); }
  bool acceptsInput() const override { return Control::acceptsInput(); }
  // BorderStyle: 0 none, 1 a line round the panel with the caption in its top edge.
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);

 protected:
  void applyLook() override;
  void copyFrom(const Control& other) override;

 private:
  int borderStyle_ = 1;
};

// Shape kinds of the designs.
enum class ShapeKind {
  Rectangle = 0,
  Square = 1,
  Oval = 2,
  Circle = 3,
  RoundedRectangle = 4,
  RoundedSquare = 5,
};

// Border styles of shapes and lines.
enum class BorderStyle {
  Transparent = 0,
  Solid = 1,
  Dash = 2,
  Dot = 3,
  DashDot = 4,
  DashDotDot = 5,
  InsideSolid = 6,
};

// A shape, drawn without antialiasing (a fixation circle must hold exact colours). The figure
// fills the control (squares and circles: the largest that fits, centred); the border lies
// inside it. The back colour shows only with backStyle 1 (opaque); the fill colour shows as
// fillStyle says (transparent by default).
class Shape : public Control {
 public:
  explicit Shape(Container& parent);
  ShapeKind shape() const { return shape_; }
  void setShape(ShapeKind kind);
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle style);
  Color fillColor() const { return fillColor_; }
  void setFillColor(Color color);
  int backStyle() const { return backStyle_; }  // 0 transparent (default), 1 opaque
  void setBackStyle(int style);
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color color);
  int borderWidth() const { return borderWidth_; }  // pixels
  void setBorderWidth(int pixels);
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle style);

 protected:
  void applyLook() override;
  void copyFrom(const Control& other) override;
  bool mouseTransparent() const override { return !hasAnyMouseHandler(); }
  bool lightweight() const override { return true; }

 private:
  friend class ShapeWidget;
  ShapeKind shape_ = ShapeKind::Rectangle;
  FillStyle fillStyle_ = FillStyle::Transparent;
  Color fillColor_ = rgb(0, 0, 0);
  int backStyle_ = 0;
  Color borderColor_ = rgb(0, 0, 0);
  int borderWidth_ = 1;
  BorderStyle borderStyle_ = BorderStyle::Solid;
};

// A line from (x1, y1) to (x2, y2), twips in the container. Left/Top/Width/Height follow the
// two ends (moving the control moves both).
class Line : public Control {
 public:
  explicit Line(Container& parent);
  double x1() const { return x1_; }
  double y1() const { return y1_; }
  double x2() const { return x2_; }
  double y2() const { return y2_; }
  void setX1(double v);
  void setY1(double v);
  void setX2(double v);
  void setY2(double v);
  void setPoints(double x1, double y1, double x2, double y2);
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color color);
  int borderWidth() const { return borderWidth_; }  // pixels
  void setBorderWidth(int pixels);
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle style);

 protected:
  void applyGeometry() override;
  void applyLook() override;
  void copyFrom(const Control& other) override;
  bool mouseTransparent() const override { return !hasAnyMouseHandler(); }
  bool lightweight() const override { return true; }

 private:
  friend class LineWidget;
  void syncBox();
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Color borderColor_ = rgb(0, 0, 0);
  int borderWidth_ = 1;
  BorderStyle borderStyle_ = BorderStyle::Solid;
  bool syncing_ = false;
};

// A picture on the container. Without stretch the image takes the picture's size; with it
// the picture is scaled to the image.
class Image : public Control {
 public:
  explicit Image(Container& parent);
  const QImage& picture() const { return picture_; }
  void setPicture(const QImage& picture);
  bool loadPicture(const QString& path);  // false (picture unchanged) when unreadable
  bool stretch() const { return stretch_; }
  void setStretch(bool on);

 protected:
  void applyLook() override;
  void copyFrom(const Control& other) override;
  bool lightweight() const override { return true; }

 private:
  QImage picture_;
  bool stretch_ = false;
};

// A picture box: a container whose face is its canvas (the kept bitmap every drawing call
// lands in). The canvas has the box's inner size in pixels and follows its resizes; mouse
// coordinates are in the canvas's scale (twips unless the program sets another).
class PictureBox : public Control, public Container {
 public:
  explicit PictureBox(Container& parent);
  ~PictureBox() override;
  Form& form() const override { return Control::form(); }
  QWidget* containerWidget() const override { return widget(); }
  bool isShown() const override { return Control::isShown(); }
  bool acceptsInput() const override { return Control::acceptsInput(); }

  Canvas& canvas() { return *canvas_; }
  const Canvas& canvas() const { return *canvas_; }
  // BackColor is the canvas's: setting it clears what was drawn.
  void setBackColor(Color color) override;
  void cls() { canvas_->cls(); }
  // BorderStyle: 0 none (default), 1 a thin line round the canvas.
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  // AutoSize: the box takes the size of a picture put in it.
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool on) { autoSize_ = on; }
  // Picture: drawn at the top left of a cleared canvas.
  void setPicture(const QImage& picture);
  bool loadPicture(const QString& path);  // false (nothing changed) when unreadable

 protected:
  void applyGeometry() override;
  void applyLook() override;
  void copyFrom(const Control& other) override;
  void foreColorChanged() override;
  void fontChanged() override;
  QPointF pixelsToScale(const QPointF& pixels) const override;
  QPointF scaleToPixels(const QPointF& scale) const override;

 private:
  friend class PictureWidget;
  void fitCanvas();
  int borderPixels() const { return borderStyle_ ? 1 : 0; }
  std::unique_ptr<Canvas> canvas_;
  int borderStyle_ = 0;
  bool autoSize_ = false;
};

class ScrollBar : public Control {
 public:
  enum class Orientation { Horizontal, Vertical };
  explicit ScrollBar(Container& parent, Orientation orientation = Orientation::Horizontal);
  int min() const { return min_; }
  int max() const { return max_; }
  int value() const { return value_; }
  void setMin(int v);
  void setMax(int v);
  // Kept within min..max; a change fires Change.
  void setValue(int v);
  int smallChange() const { return smallChange_; }
  int largeChange() const { return largeChange_; }
  void setSmallChange(int v);
  void setLargeChange(int v);
  Orientation orientation() const { return orientation_; }
  // Scroll: while the operator drags the thumb (Change follows when it is let go).
  std::function<void()> Scroll;

 protected:
  void applyLook() override;
  void copyFrom(const Control& other) override;
  bool nativeInput() const override { return true; }
  bool defaultKey(int keyCode, int keyAscii) override;

 private:
  friend class ScrollWidget;
  void valueFromWidget(int v);
  Orientation orientation_;
  int min_ = 0, max_ = 32767, value_ = 0, smallChange_ = 1, largeChange_ = 1;
};

// ---------------------------------------------------------------------------------------------
// A control array: numbered elements of one kind in one container, some present from the
// start (add), others created at run time (load, the designs' Load Control(i)). An element's
// event reaches the array's event with the element's number, unless the element was given a
// handler of its own. Elements keep their address while they exist; numbers may have gaps.
template <class T>
class ControlArray : private detail::ArrayEvents {
 public:
  explicit ControlArray(Container& parent, QString name = QString())
      : parent_(&parent), name_(std::move(name)) {}
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // The events of every element that has no handler of its own, with the element's number.
  std::function<void(int index)> Click;
  std::function<void(int index)> DblClick;
  std::function<void(int index, int button, int shift, double x, double y)> MouseDown;
  std::function<void(int index, int button, int shift, double x, double y)> MouseUp;
  std::function<void(int index, int button, int shift, double x, double y)> MouseMove;
  std::function<void(int index, int& keyCode, int shift)> KeyDown;
  std::function<void(int index, int& keyCode, int shift)> KeyUp;
  std::function<void(int index, int& keyAscii)> KeyPress;
  std::function<void(int index)> Change;
  std::function<void(int index)> GotFocus;
  std::function<void(int index)> LostFocus;

  // An element present from the start: visible, with the kind's defaults. Throws when the
  // element exists already or the number is negative.
  T& add(int index) { return create(index, false); }
  // Load at run time: a new element with the properties of the lowest existing one (place,
  // size, colours, font, caption, pictures...), hidden until the program shows it. Throws when
  // the element exists already or the number is negative.
  T& load(int index) { return create(index, true); }
  // Unload: the element goes away; nothing happens when it does not exist.
  void unload(int index) {
    if (exists(index)) items_[static_cast<size_t>(index)].reset();
    while (!items_.empty() && !items_.back()) items_.pop_back();
  }
  bool exists(int index) const {
    return index >= 0 && index < static_cast<int>(items_.size()) &&
           items_[static_cast<size_t>(index)] != nullptr;
  }
  T& operator[](int index) { return at(index); }
  const T& operator[](int index) const { return at(index); }
  T& at(int index) {
    if (!exists(index)) throw std::out_of_range("control array element does not exist");
    return *items_[static_cast<size_t>(index)];
  }
  const T& at(int index) const {
    if (!exists(index)) throw std::out_of_range("control array element does not exist");
    return *items_[static_cast<size_t>(index)];
  }
  int count() const {
    int n = 0;
    for (const auto& p : items_) n += p ? 1 : 0;
    return n;
  }
  // The lowest and highest element numbers; -1 when the array is empty.
  int lbound() const {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i]) return static_cast<int>(i);
    return -1;
  }
  int ubound() const { return static_cast<int>(items_.size()) - 1; }
  // The existing elements in order of their numbers.
  std::vector<T*> elements() const {
    std::vector<T*> out;
    for (const auto& p : items_)
      if (p) out.push_back(p.get());
    return out;
  }
  Container& container() const { return *parent_; }

 private:
  T& create(int index, bool atRunTime) {
    if (index < 0) throw std::out_of_range("control array element number below 0");
    if (exists(index)) throw std::logic_error("control array element exists already");
    const int model = lbound();
    if (static_cast<int>(items_.size()) <= index) items_.resize(static_cast<size_t>(index) + 1);
    auto element = std::make_unique<T>(*parent_);
    T& c = *element;
    Control& base = c;
    base.index_ = index;
    base.array_ = this;
    if (!name_.isEmpty()) base.setName(name_);
    if (atRunTime && model >= 0)
      base.copyFrom(static_cast<const Control&>(*items_[static_cast<size_t>(model)]));
    if (atRunTime) base.setVisible(false);
    items_[static_cast<size_t>(index)] = std::move(element);
    return c;
  }

  void click(int i) override { if (Click) Click(i); }
  void dblClick(int i) override { if (DblClick) DblClick(i); }
  void mouse(Mouse which, int i, int b, int s, double x, double y) override {
    auto& h = which == Down ? MouseDown : which == Up ? MouseUp : MouseMove;
    if (h) h(i, b, s, x, y);
  }
  void keyDown(int i, int& k, int s) override { if (KeyDown) KeyDown(i, k, s); }
  void keyUp(int i, int& k, int s) override { if (KeyUp) KeyUp(i, k, s); }
  void keyPress(int i, int& a) override { if (KeyPress) KeyPress(i, a); }
  void change(int i) override { if (Change) Change(i); }
  void gotFocus(int i) override { if (GotFocus) GotFocus(i); }
  void lostFocus(int i) override { if (LostFocus) LostFocus(i); }
  bool hasMouse(Mouse which) const override {
    return static_cast<bool>(which == Down ? MouseDown : which == Up ? MouseUp : MouseMove);
  }
  bool hasClick() const override { return Click || DblClick; }

  Container* parent_;
  QString name_;
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace platform
