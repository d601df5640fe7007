// The input path shared by every control and the form, and the properties every control has.

#include "platform/controls.h"

#include "platform/keys.h"
#include "platform/window.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace platform {

// ---------------------------------------------------------------------------------------------
// Colours and twips

QColor toQColor(Color color) {
  // A value with its top bit set is not a mix of red, green and blue: its low byte picks an entry
  // of a fixed system palette, so 0x8000000F gives (240, 240, 240), and an index without a case
  // gets that same grey. Without the bit the low three bytes are the colour, so 0x000000FF is pure
  // red.
  if (color & 0x80000000u) {
    switch (color & 0xFFu) {
      case 0x00: return QColor(200, 200, 200);  // scroll bars
      case 0x01: return QColor(0, 0, 0);        // desktop
      case 0x05: return QColor(255, 255, 255);  // window background
      case 0x06: return QColor(100, 100, 100);  // window frame
      case 0x08: return QColor(0, 0, 0);        // window text
      case 0x0D: return QColor(0, 120, 215);    // highlight
      case 0x0E: return QColor(255, 255, 255);  // highlight text
      case 0x0F: return QColor(240, 240, 240);  // button face
      case 0x10: return QColor(160, 160, 160);  // button shadow
      case 0x11: return QColor(109, 109, 109);  // grey text
      case 0x12: return QColor(0, 0, 0);        // button text
      case 0x14: return QColor(255, 255, 255);  // button highlight
      case 0x15: return QColor(105, 105, 105);  // 3D dark shadow
      case 0x16: return QColor(227, 227, 227);  // 3D light
      case 0x17: return QColor(0, 0, 0);        // tooltip text
      case 0x18: return QColor(255, 255, 225);  // tooltip background
      default: return QColor(240, 240, 240);
    }
  }
  return QColor(redOf(color), greenOf(color), blueOf(color));
}

// Alpha is dropped and the top bit is never set, so a system colour does not survive the round
// trip: 0x8000000F goes through toQColor() and comes back as the plain value 0x00F0F0F0.
Color fromQColor(const QColor& color) { return rgb(color.red(), color.green(), color.blue()); }

int twipsToPixels(double twips) {
  // Rounds to the nearest pixel, halves away from zero, so positions left of or above the
  // container round symmetrically with those inside it.
  return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}

double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// ---------------------------------------------------------------------------------------------
// The input path

namespace detail {

// While set, our filters let every event through untouched: used to hand an event we have
// already raised our events for to the Qt widget's own handling (and whatever Qt propagates
// from there to the containers is not ours to raise again).
bool g_nativeOnly = false;
// Time stamp of the last injected event. sendMouse() and sendKeyTo() add 1000 before stamping, so
// the first injected event carries 2000.
ulong g_timestamp = 1000;
// Raised around InputTarget::filter(), also when handlers cause nested events. Control's
// destructor reads it: above zero, the widget may still be on the call stack and must not be
// deleted at once.
int g_dispatching = 0;  // how deep we are inside our own event handling

// Scope guard for g_nativeOnly. It puts back the previous value instead of false, so an inner
// scope ending inside an outer one does not switch the filters on again too early.
class NativeOnly {
 public:
  NativeOnly() : previous_(g_nativeOnly) { g_nativeOnly = true; }
  ~NativeOnly() { g_nativeOnly = previous_; }

 private:
  bool previous_;
};

// Sits on a Qt widget and hands its events to the InputTarget behind it. Returning true stops Qt's
// own handling of the event; returning false lets it go on.
class InputFilter : public QObject {
 public:
  InputFilter(InputTarget* target, QObject* parent) : QObject(parent), target_(target) {}
  // Called when the target dies before its widget, as happens when the widget waits for
  // deleteLater(). From then on the filter passes events through.
  void forget() { target_ = nullptr; }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!target_ || g_nativeOnly || !watched->isWidgetType()) return false;
    ++g_dispatching;
    // The target may be destroyed by a handler during this call, so nothing of it is read
    // afterwards; the depth counter is a global for that reason.
    const bool eaten = target_->filter(static_cast<QWidget*>(watched), event);
    --g_dispatching;
    return eaten;
  }

 private:
  InputTarget* target_;
};

}  // namespace detail

namespace {
// Sends the event to the widget a second time with the filters silenced. filter() uses it after
// the handlers have run, then returns true so that Qt does not deliver the first copy as well.
void deliverNative(QWidget* widget, QEvent* event) {
  detail::NativeOnly scope;
  QCoreApplication::sendEvent(widget, event);
}
}  // namespace

InputTarget::InputTarget() = default;

InputTarget::~InputTarget() {
  // The filters belong to the widgets, not to this object, so they are told to forget it here
  // instead of being deleted.
  for (auto& f : filters_) {
    if (f) f->forget();
  }
}

void InputTarget::installInput(QWidget* widget) {
  // Without tracking, Qt reports moves only while a button is held, and hover captions and
  // MouseMove handlers would miss plain hovering.
  widget->setMouseTracking(true);
  // The filter is a child of the widget, so it goes with it.
  auto* f = new detail::InputFilter(this, widget);
  widget->installEventFilter(f);
  filters_.emplace_back(f);
}

QPointF InputTarget::pixelsToScale(const QPointF& pixels) const {
  return pixels * static_cast<double>(kTwipsPerPixel);
}

QPointF InputTarget::scaleToPixels(const QPointF& scale) const {
  return scale / static_cast<double>(kTwipsPerPixel);
}

void InputTarget::operatorClick() { raiseClick(); }

// The pattern of the raise functions here: the control's own handler wins, and the control array's
// is called, with this element's index, only when there is none. The two never both run.
void InputTarget::raiseClick() {
  if (Click) Click();
  else if (auto* a = arrayEvents()) a->click(arrayIndex());
}
void InputTarget::raiseDblClick() {
  if (DblClick) DblClick();
  else if (auto* a = arrayEvents()) a->dblClick(arrayIndex());
}
void InputTarget::raiseMouse(detail::ArrayEvents::Mouse which, int button, int shift, double x,
                             double y) {
  using M = detail::ArrayEvents;
  // Picks the handler member to test; a value other than Down or Up means MouseMove.
  auto& own = which == M::Down ? MouseDown : which == M::Up ? MouseUp : MouseMove;
  if (own) own(button, shift, x, y);
  else if (auto* a = arrayEvents()) a->mouse(which, arrayIndex(), button, shift, x, y);
}
// The code is passed by reference so that a handler can replace it, or set it to 0 to swallow the
// key. filter() acts on the value left behind.
void InputTarget::raiseKeyDown(int& keyCode, int shift) {
  if (KeyDown) KeyDown(keyCode, shift);
  else if (auto* a = arrayEvents()) a->keyDown(arrayIndex(), keyCode, shift);
}
void InputTarget::raiseKeyUp(int& keyCode, int shift) {
  if (KeyUp) KeyUp(keyCode, shift);
  else if (auto* a = arrayEvents()) a->keyUp(arrayIndex(), keyCode, shift);
}
// Same contract as the key codes: the handler may change the character, and 0 cancels it.
void InputTarget::raiseKeyPress(int& keyAscii) {
  if (KeyPress) KeyPress(keyAscii);
  else if (auto* a = arrayEvents()) a->keyPress(arrayIndex(), keyAscii);
}
void InputTarget::raiseChange() {
  if (Change) Change();
  else if (auto* a = arrayEvents()) a->change(arrayIndex());
}
void InputTarget::raiseGotFocus() {
  if (GotFocus) GotFocus();
  else if (auto* a = arrayEvents()) a->gotFocus(arrayIndex());
}
void InputTarget::raiseLostFocus() {
  if (LostFocus) LostFocus();
  else if (auto* a = arrayEvents()) a->lostFocus(arrayIndex());
}
bool InputTarget::hasAnyMouseHandler() const {
  if (Click || DblClick || MouseDown || MouseUp || MouseMove) return true;
  const auto* a = arrayEvents();
  using M = detail::ArrayEvents;
  return a && (a->hasClick() || a->hasMouse(M::Down) || a->hasMouse(M::Up) ||
               a->hasMouse(M::Move));
}

// Turns one Qt event into the program's events, in a fixed order: sort out events that are not
// ours, run the handlers, let the Qt widget do its own work, and last raise Click. The handlers
// run before the widget reacts, which is what lets them change or cancel a key.
bool InputTarget::filter(QWidget* watched, QEvent* event) {
  using M = detail::ArrayEvents;
  const QEvent::Type type = event->type();
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (watched != keyWidget()) return false;
      break;
    case QEvent::FocusIn:
      // Focus is only noted. Returning false leaves the event to the widget, which still needs it
      // for its caret and focus frame.
      if (watched == keyWidget()) focusIn();
      return false;
    case QEvent::Leave:
      if (watched == mouseWidget()) pointerLeft();
      return false;
    default:
      return false;
  }

  // Handlers may destroy the very control they run for; `life` tells.
  std::weak_ptr<int> life = life_;
  // Two guards, since the two objects can end at different times: `life` stands for this target,
  // `alive` for the Qt widget. After each call that may run a handler, check `life` before
  // touching a member.
  QPointer<QWidget> alive(watched);

  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    auto* ke = static_cast<QKeyEvent*>(event);
    // Keys for a control that is disabled, or lies in a disabled container, are eaten here. The
    // form itself is exempt from this test.
    if (!isFormItself() && !acceptsInput()) return true;
    Form& f = form();
    InputTarget& formTarget = f;
    // With key preview the form's handlers run first on the same variable, so a code the form
    // changes reaches the control changed, and one it sets to 0 does not reach the control at all.
    const bool preview = !isFormItself() && f.keyPreview();
    int code = keyCodeFromQt(ke->key(), ke->modifiers());
    const int sh = shiftFromQt(ke->modifiers());
    if (type == QEvent::KeyRelease) {
      // A key without a code skips the handlers and goes straight to the widget. A code that a
      // handler set to 0 ends the release here instead.
      if (code != 0) {
        if (preview) formTarget.raiseKeyUp(code, sh);
        if (life.expired()) return true;
        if (code != 0) raiseKeyUp(code, sh);
        if (life.expired() || code == 0) return true;
      }
      if (alive) deliverNative(watched, event);
      return true;
    }
    if (code != 0) {
      if (preview) formTarget.raiseKeyDown(code, sh);
      if (life.expired()) return true;
      if (code != 0) raiseKeyDown(code, sh);
      if (life.expired() || code == 0) return true;  // swallowed: no KeyPress, no typing
    }
    // With Alt held no character is produced, so KeyPress is not raised for Alt combinations.
    int ascii = (sh & shift::Alt) ? 0 : keyAsciiFromText(ke->text());
    // Kept to tell later whether a handler replaced the character.
    const int typed = ascii;
    if (ascii != 0) {
      if (preview) formTarget.raiseKeyPress(ascii);
      if (life.expired()) return true;
      if (ascii != 0) raiseKeyPress(ascii);
      if (life.expired() || ascii == 0) return true;
    }
    // Runs after the handlers and sees the values they left. When it claims the key, the widget
    // does not get it.
    if (defaultKey(code, ascii)) return true;
    if (!alive) return true;
    // The original event still carries the old text. If a handler turned 97 into 65, the widget
    // must be given a new event with the text "A", or it would type "a". Key, modifiers and
    // auto-repeat stay as they were.
    if (ascii != typed) {
      QKeyEvent replaced(QEvent::KeyPress, ke->key(), ke->modifiers(),
                         QString(QChar(static_cast<char16_t>(ascii))), ke->isAutoRepeat());
      deliverNative(watched, &replaced);
    } else {
      deliverNative(watched, event);
    }
    return true;
  }

  // Mouse.
  if (watched != mouseWidget()) return false;
  auto* me = static_cast<QMouseEvent*>(event);
  if (mouseTransparent()) {
    event->ignore();  // on to the container
    return false;
  }
  // Handlers and the inside test work in the origin widget's coordinates, which need not be those
  // of the widget that received the event.
  const QPointF pixels = watched->mapTo(originWidget(), me->position());
  // An event injected with scale coordinates reports exactly those, sparing them the trip through
  // pixels. The address is compared so that another mouse event, raised by a handler meanwhile, is
  // still converted normally.
  const QPointF s = event == exactEvent_ ? exactScale_ : pixelsToScale(pixels);
  const int sh = shiftFromQt(me->modifiers());
  const int b = buttonFromQt(me->button());

  if (!acceptsInput()) {
    // Disabled: only hover gets through, for the hover captions.
    if (type == QEvent::MouseMove) {
      beforeMouseMove();
      if (!life.expired()) raiseMouse(M::Move, buttonsFromQt(me->buttons()), sh, s.x(), s.y());
    }
    return true;
  }

  // Decided in the release branch but acted on at the end, once the widget has handled the release
  // itself.
  bool clickNow = false;
  switch (type) {
    case QEvent::MouseButtonPress:
      // Focus moves before MouseDown is raised. Handlers may run on the way, hence the check of
      // `life` right after.
      if (takesFocusOnPress()) focusByMouse();
      if (life.expired()) return true;
      if (b == button::Left) {
        pressedLeft_ = true;
        pressedChanged(true);
      }
      raiseMouse(M::Down, b, sh, s.x(), s.y());
      break;
    case QEvent::MouseButtonDblClick:
      // The second press of a double click: DblClick instead of MouseDown, and no Click on
      // its release.
      if (takesFocusOnPress()) focusByMouse();
      if (life.expired()) return true;
      if (b == button::Left) {
        // Cleared so that the coming release finds no press and raises no Click, while
        // pressedChanged(true) still reports the button as down.
        pressedLeft_ = false;
        pressedChanged(true);
        if (clicksOnRelease()) raiseDblClick();
      }
      break;
    case QEvent::MouseButtonRelease: {
      // Read before the flag is cleared below. A release without a left press before it raises
      // MouseUp but no Click.
      const bool wasPressed = b == button::Left && pressedLeft_;
      if (b == button::Left) {
        pressedLeft_ = false;
        pressedChanged(false);
      }
      if (life.expired()) return true;
      raiseMouse(M::Up, b, sh, s.x(), s.y());
      if (wasPressed && clicksOnRelease()) {
        // For an origin widget 100 by 20 pixels, a release at (120, 10) lies outside: it clicks
        // only if clickNeedsReleaseInside() is false.
        const QRectF inside(QPointF(0, 0), QSizeF(originWidget()->size()));
        clickNow = !clickNeedsReleaseInside() || inside.contains(pixels);
      }
      break;
    }
    default:  // MouseMove
      beforeMouseMove();
      if (life.expired()) return true;
      raiseMouse(M::Move, buttonsFromQt(me->buttons()), sh, s.x(), s.y());
      break;
  }
  if (life.expired()) return true;
  if (nativeInput() && alive) deliverNative(watched, event);
  // Tested again because a MouseUp handler may have destroyed or disabled the control, and then
  // the click must not follow.
  if (clickNow && !life.expired() && acceptsInput()) operatorClick();
  return true;
}

// Injects a mouse event through sendEvent(), so it takes the same path through filter() as real
// input. `pixels` is in the origin widget's coordinates; `exactScale`, if given, is what the
// handlers will see. True means the event was sent, not that a handler took it.
bool InputTarget::sendMouse(int type, int b, int buttons, int shift, const QPointF& pixels,
                            const QPointF* exactScale) {
  QWidget* target = mouseWidget();
  if (!target) return false;
  const QPointF local = target->mapFrom(originWidget(), pixels);
  QMouseEvent ev(static_cast<QEvent::Type>(type), local, QPointF(target->mapToGlobal(local)),
                 qtButtonFromButton(b), qtButtonsFromButtons(buttons),
                 qtModifiersFromShift(shift));
  detail::g_timestamp += 1000;  // far apart: never taken for a double click
  ev.setTimestamp(detail::g_timestamp);
  std::weak_ptr<int> life = life_;
  if (exactScale) {
    exactEvent_ = &ev;
    exactScale_ = *exactScale;
  }
  QCoreApplication::sendEvent(target, &ev);
  // The event lives on this stack frame, so the pointer to it must not outlast the call. If a
  // handler destroyed the target, there is no member left to reset.
  if (!life.expired()) exactEvent_ = nullptr;
  return true;
}

// Takes the widget explicitly because keyWidget() may answer differently between the two halves of
// a key stroke; see keyPress().
bool InputTarget::sendKeyTo(QWidget* target, int type, int qtKey, int modifiers,
                            const QString& text) {
  if (!target) return false;
  QKeyEvent ev(static_cast<QEvent::Type>(type), qtKey,
               Qt::KeyboardModifiers(static_cast<Qt::KeyboardModifiers::Int>(modifiers)), text);
  detail::g_timestamp += 1000;
  ev.setTimestamp(detail::g_timestamp);
  QCoreApplication::sendEvent(target, &ev);
  return true;
}

bool InputTarget::sendKey(int type, int qtKey, int modifiers, const QString& text) {
  return sendKeyTo(keyWidget(), type, qtKey, modifiers, text);
}

// Presses and releases the left button at the centre, so the MouseDown and MouseUp handlers run as
// well. Returns false, sending nothing, when the control is hidden or disabled.
bool InputTarget::click() {
  if (!isShown() || !acceptsInput() || !originWidget()) return false;
  const QPointF c(originWidget()->width() / 2.0, originWidget()->height() / 2.0);
  std::weak_ptr<int> life = life_;
  sendMouse(QEvent::MouseButtonPress, button::Left, button::Left, 0, c, nullptr);
  if (!life.expired()) sendMouse(QEvent::MouseButtonRelease, button::Left, 0, 0, c, nullptr);
  return true;
}

bool InputTarget::dblClick() {
  if (!isShown() || !acceptsInput() || !originWidget()) return false;
  const QPointF c(originWidget()->width() / 2.0, originWidget()->height() / 2.0);
  std::weak_ptr<int> life = life_;
  // Qt's own sequence for a double click. For a control that clicks on release it raises
  // MouseDown, MouseUp, Click, DblClick and MouseUp, in that order.
  const int types[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                       QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
  for (int t : types) {
    if (life.expired()) break;
    const bool down = t != QEvent::MouseButtonRelease;
    sendMouse(t, button::Left, down ? button::Left : 0, 0, c, nullptr);
  }
  return true;
}

bool InputTarget::mouseDown(int b, int shift, double x, double y) {
  if (!isShown() || !acceptsInput()) return false;
  const QPointF s(x, y);
  // The point goes along twice: in pixels to place the Qt event, and unchanged for the handlers to
  // receive.
  return sendMouse(QEvent::MouseButtonPress, b, b, shift, scaleToPixels(s), &s);
}

bool InputTarget::mouseUp(int b, int shift, double x, double y) {
  if (!isShown() || !acceptsInput()) return false;
  const QPointF s(x, y);
  return sendMouse(QEvent::MouseButtonRelease, b, 0, shift, scaleToPixels(s), &s);
}

bool InputTarget::mouseMove(int buttons, int shift, double x, double y) {
  // Unlike the buttons, a move is sent to a disabled control too, because filter() still lets
  // hovering through there.
  if (!isShown()) return false;
  const QPointF s(x, y);
  return sendMouse(QEvent::MouseMove, 0, buttons, shift, scaleToPixels(s), &s);
}

bool InputTarget::mouseLeave() {
  if (!isShown()) return false;
  // Reaches pointerLeft() by way of filter(), which hides the hover caption.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(mouseWidget(), &leave);
  return true;
}

bool InputTarget::keyDown(int keyCode, int shift) {
  if (!isShown() || !acceptsInput()) return false;
  QtKey k;
  if (!qtKeyFromKeyCode(keyCode, shift, &k)) return false;
  // Sends only the press, but with the key's text, so KeyPress can follow KeyDown. The caller
  // sends the release with keyUp().
  return sendKey(QEvent::KeyPress, k.key, static_cast<int>(k.modifiers.toInt()), k.text);
}

bool InputTarget::keyUp(int keyCode, int shift) {
  if (!isShown() || !acceptsInput()) return false;
  QtKey k;
  if (!qtKeyFromKeyCode(keyCode, shift, &k)) return false;
  return sendKey(QEvent::KeyRelease, k.key, static_cast<int>(k.modifiers.toInt()), QString());
}

bool InputTarget::keyPress(int keyAscii) {
  if (!isShown() || !acceptsInput()) return false;
  const QtKey k = qtKeyForCharacter(keyAscii);
  // The same widget for both halves, even when the press moves the focus.
  QWidget* target = keyWidget();
  QPointer<QWidget> alive(target);
  const int mods = static_cast<int>(k.modifiers.toInt());
  // A whole stroke: a character whose key has a code raises KeyDown and KeyUp around its KeyPress.
  sendKeyTo(target, QEvent::KeyPress, k.key, mods, k.text);
  if (alive) sendKeyTo(target, QEvent::KeyRelease, k.key, mods, QString());
  return true;
}

// ---------------------------------------------------------------------------------------------
// Control

Control::Control(ControlKind kind, Container& parent)
    : kind_(kind), container_(&parent), form_(&parent.form()) {}

Control::~Control() {
  // Unregistered first, so the form no longer lists a control whose widget is going away.
  if (form_) form_->unregisterControl(this);
  if (QWidget* w = widget_) {
    if (detail::g_dispatching == 0) {
      delete w;
    } else {
      // Unloaded from inside an event: the widget may be the one being served.
      w->hide();
      // Detached so that the container, should it be destroyed before the deferred delete runs,
      // does not delete the widget along with its children.
      w->setParent(nullptr);
      w->deleteLater();
    }
  }
}

Form& Control::form() const { return *form_; }

// Asks up the chain of containers, so a control can have its own flag set and still not be shown.
// acceptsInput() works the same way.
bool Control::isShown() const { return visible_ && container_->isShown(); }

bool Control::acceptsInput() const { return enabled_ && container_->acceptsInput(); }

// Tells the two layers of a container apart. attach() stores the answer on the widget for
// restack() to read.
bool Control::lightweight() const {
  switch (kind_) {
    case ControlKind::Label:
    case ControlKind::Shape:
    case ControlKind::Line:
    case ControlKind::Image:
    case ControlKind::PictureButton:
      return true;
    default:
      return false;
  }
}

// Governs the Qt focus policy as well as setFocus() and focusIn(); a kind missing from this list
// cannot become the active control through them.
bool Control::canFocus() const {
  switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::PictureBox:
    case ControlKind::ScrollBar:
      return true;
    default:
      return false;
  }
}

// Joins the control to its Qt widget and applies the state gathered so far: the setters also work
// before this, since the apply functions here skip a missing widget. The layer mark must be set
// before restack(), which reads such marks on siblings.
void Control::attach(QWidget* w) {
  widget_ = w;
  w->setProperty("veqLightweight", lightweight());
  w->setFocusPolicy(canFocus() ? Qt::StrongFocus : Qt::NoFocus);
  installInput(w);
  // When an inner widget takes the mouse it needs a filter of its own; filter() then ignores mouse
  // events seen on the outer one.
  if (mouseWidget() != w) installInput(mouseWidget());
  form().registerControl(this);
  applyGeometry();
  applyLook();
  applyPointer();
  w->setVisible(visible_);
  restack(true);
}

void Control::applyGeometry() {
  // The fields keep the unrounded twips and only the widget gets whole pixels, so repeated moves
  // do not pile up rounding errors.
  if (QWidget* w = widget_)
    w->setGeometry(twipsToPixels(left_), twipsToPixels(top_), std::max(0, twipsToPixels(width_)),
                   std::max(0, twipsToPixels(height_)));
}

void Control::setLeft(double t) { move(t, top_, width_, height_); }
void Control::setTop(double t) { move(left_, t, width_, height_); }
void Control::setWidth(double t) { move(left_, top_, t, height_); }
void Control::setHeight(double t) { move(left_, top_, width_, t); }
void Control::move(double l, double t) { move(l, t, width_, height_); }
void Control::move(double l, double t, double w, double h) {
  left_ = l;
  top_ = t;
  // Negative sizes become 0 here, while positions may be negative.
  width_ = std::max(0.0, w);
  height_ = std::max(0.0, h);
  applyGeometry();
}

void Control::setVisible(bool on) {
  visible_ = on;
  if (QWidget* w = widget_) w->setVisible(on);
  // A hidden control must not remain the form's active control; setEnabled() does the same for a
  // disabled one.
  if (!on && form().activeControl() == this) form().noteFocus(nullptr);
}

void Control::setEnabled(bool on) {
  enabled_ = on;
  applyLook();
  update();
  if (!on && form().activeControl() == this) form().noteFocus(nullptr);
}

void Control::setBackColor(Color c) {
  backColor_ = c;
  applyLook();
  update();
}

void Control::setForeColor(Color c) {
  foreColor_ = c;
  foreColorChanged();
  applyLook();
  update();
}

void Control::setFont(const FontSpec& f) {
  // The single-attribute setters below copy the font, change one field and come through here, so
  // fontChanged() runs for them too.
  font_ = f;
  fontChanged();
  applyLook();
  update();
}
void Control::setFontName(const QString& name) {
  FontSpec f = font_;
  f.name = name;
  setFont(f);
}
void Control::setFontSize(double points) {
  FontSpec f = font_;
  f.points = points;
  setFont(f);
}
void Control::setFontBold(bool on) {
  FontSpec f = font_;
  f.bold = on;
  setFont(f);
}
void Control::setFontItalic(bool on) {
  FontSpec f = font_;
  f.italic = on;
  setFont(f);
}
void Control::setFontUnderline(bool on) {
  FontSpec f = font_;
  f.underline = on;
  setFont(f);
}

void Control::setText(const QString& t) {
  text_ = t;
  applyLook();
  update();
}

// Position 0 means the front of the control's layer; any other value means its back.
void Control::zOrder(int position) { restack(position == 0); }

// Labels, shapes, lines, images and picture buttons form the lower layer of a container;
// everything else lies above them.
void Control::setOnTop(bool on) {
  onTop_ = on;
  // restack() sees siblings as bare widgets, not as controls, so the mark has to travel on the
  // widget.
  if (widget_) widget_->setProperty("veqOnTop", on);
  restack(true);
}

// Qt keeps a parent's child widgets in stacking order, lowest first. With label, shape, text box
// and button, bringing the label forward raises it over everything and then tucks it under the
// text box: shape, label, text box, button.
void Control::restack(bool toFront) {
  QWidget* w = widget_;
  if (!w || !w->parentWidget()) return;
  // `toFront` does not count for these: a restack always puts them foremost, so of several, the
  // one restacked last lies highest.
  if (onTop_) {
    w->raise();
    return;
  }
  // Whatever moves, the controls set on top stay above it.
  const auto raiseOnTopSiblings = [w] {
    // A copy, because raise() reorders the parent's own list during the loop. Going through it
    // from lowest to highest keeps the raised widgets in their relative order.
    const QObjectList hermanos = w->parentWidget()->children();
    for (QObject* o : hermanos)
      if (auto* s = qobject_cast<QWidget*>(o); s && s != w && s->property("veqOnTop").toBool()) s->raise();
  };
  auto lowestWindowed = [w]() -> QWidget* {
    for (QObject* o : w->parentWidget()->children()) {
      auto* s = qobject_cast<QWidget*>(o);
      if (!s || s == w) continue;
      // Child widgets without the mark are not attached controls and do not count for the layers.
      const QVariant v = s->property("veqLightweight");
      if (v.isValid() && !v.toBool()) return s;
    }
    return nullptr;
  };
  QWidget* windowed = lowestWindowed();
  if (lightweight()) {
    if (toFront) {
      w->raise();
      if (windowed) w->stackUnder(windowed);
    } else {
      w->lower();
    }
  } else {
    // Sent to the back, it stops just under the lowest other control of the upper layer and so
    // stays above the labels and shapes. With no such control, raising it has the same effect.
    if (toFront || !windowed) w->raise();
    else w->stackUnder(windowed);
  }
  raiseOnTopSiblings();
}

void Control::setMousePointer(MousePointer p) {
  pointer_ = p;
  applyPointer();
}

void Control::setMouseIcon(const QImage& icon) {
  mouseIcon_ = icon;
  applyPointer();
}

void Control::applyPointer() {
  QWidget* w = widget_;
  if (!w) return;
  // A pointer hidden for the whole form outranks the control's own choice.
  if (!form().pointerVisible()) {
    w->setCursor(Qt::BlankCursor);
    return;
  }
  switch (pointer_) {
    case MousePointer::Default:
      // Outside text boxes the default is to have no cursor of one's own, so Qt shows the
      // container's.
      if (kind_ == ControlKind::TextBox) w->setCursor(Qt::IBeamCursor);
      else w->unsetCursor();
      break;
    case MousePointer::Arrow: w->setCursor(Qt::ArrowCursor); break;
    case MousePointer::Cross: w->setCursor(Qt::CrossCursor); break;
    case MousePointer::IBeam: w->setCursor(Qt::IBeamCursor); break;
    case MousePointer::SizeAll: w->setCursor(Qt::SizeAllCursor); break;
    case MousePointer::Hourglass: w->setCursor(Qt::WaitCursor); break;
    case MousePointer::Hand: w->setCursor(Qt::PointingHandCursor); break;
    case MousePointer::Blank: w->setCursor(Qt::BlankCursor); break;
    case MousePointer::Custom:
      // With no picture set, the custom pointer is blank. Otherwise the hot spot is the picture's
      // centre, Qt's default when none is given.
      if (mouseIcon_.isNull()) w->setCursor(Qt::BlankCursor);
      else w->setCursor(QCursor(QPixmap::fromImage(mouseIcon_)));
      break;
  }
}

bool Control::setFocus() {
  // Refuses without changing anything when the control cannot take focus now. The mouse path,
  // focusByMouse(), skips these tests because filter() has already turned away disabled controls.
  if (!canFocus() || !isShown() || !acceptsInput() || !widget_) return false;
  form().giveFocus(this);
  return true;
}

// Goes by the form's record, not by Qt's focus widget.
bool Control::hasFocus() const { return form().activeControl() == this; }

void Control::focusByMouse() { form().giveFocus(this); }

void Control::focusIn() {
  // Focus that Qt moved by itself is reported to the form here, so its record follows.
  if (canFocus()) form().noteFocus(this);
}

void Control::beforeMouseMove() {
  // Runs before the MouseMove handler and on disabled controls too. Each move shows the caption
  // again and brings it to the front of its layer.
  if (hoverCaption_) {
    hoverCaption_->setVisible(true);
    hoverCaption_->zOrder(0);
  }
}

void Control::pointerLeft() {
  if (hoverCaption_) hoverCaption_->setVisible(false);
}

void Control::refresh() {
  // Paints before returning, whereas update() only queues a repaint that Qt may merge with others.
  if (QWidget* w = widget_) w->repaint();
}

void Control::update() {
  if (QWidget* w = widget_) w->update();
}

QImage Control::grab() const {
  QWidget* w = widget_;
  if (!w) return QImage();
  return w->grab().toImage();
}

// Takes over place, look, text, tag, pointer and the enabled state. Visibility, the on-top mark
// and the event handlers are not copied. The hooks run after the fields are set and before
// applyLook(), as in the setters.
void Control::copyFrom(const Control& o) {
  left_ = o.left_;
  top_ = o.top_;
  width_ = o.width_;
  height_ = o.height_;
  enabled_ = o.enabled_;
  backColor_ = o.backColor_;
  foreColor_ = o.foreColor_;
  font_ = o.font_;
  text_ = o.text_;
  tag_ = o.tag_;
  pointer_ = o.pointer_;
  mouseIcon_ = o.mouseIcon_;
  foreColorChanged();
  fontChanged();
  applyGeometry();
  applyLook();
  applyPointer();
  update();
}

}  // namespace platform
