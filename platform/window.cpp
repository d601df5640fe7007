/*
 * Implements a form on top of a frameless widget that calls back into it to paint and to close.
 * Geometry is kept in twips and becomes pixels only in applyGeometry(), and the pointer settings
 * likewise meet in applyPointer(). A close from the window system and a call from the program both
 * end in unload(), so the Unload handler can refuse either. The form does not own its controls; it
 * keeps plain pointers to them, which unregisterControl() must remove, and records the focused one
 * through noteFocus().
 */
#include "platform/window.h"

#include "platform/screen.h"

#include <QCloseEvent>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

namespace platform {

class FormWidget : public QWidget {
 public:
  explicit FormWidget(Form* owner) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), owner_(owner) {}
  // Cuts the link to the form: painting then does nothing and a close is simply accepted.
  void forget() { owner_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!owner_) return;
    QPainter p(this);
    p.fillRect(rect(), toQColor(owner_->backColor()));
  }
  void closeEvent(QCloseEvent* e) override {
    if (owner_ && !owner_->closeRequested()) e->ignore();
    else e->accept();
  }

 private:
  Form* owner_;
};

void Form::prepareApplication() { qputenv("QT_ENABLE_HIGHDPI_SCALING", "0"); }

Form::Form() {
  auto* w = new FormWidget(this);
  widget_ = w;
  w->setFocusPolicy(Qt::StrongFocus);
  installInput(w);
  const QSize screen = screenSizeTwips();
  width_ = screen.width();
  height_ = screen.height();
  applyGeometry();
}

Form::~Form() {
  // Controls that outlive the form (they should not) must not reach back into it.
  for (Control* c : controls_) c->form_ = nullptr;
  controls_.clear();
  focused_ = nullptr;
  // Detached before deletion, so that no event during the teardown reaches a form already being
  // destroyed.
  static_cast<FormWidget*>(widget_)->forget();
  delete widget_;
}

void Form::load() {
  if (loaded_) return;
  // Set before the handler runs, so a load() from inside Load returns at once.
  loaded_ = true;
  if (Load) Load();
}

bool Form::unload() {
  // An Unload handler that closes the window again gets a refusal here instead of running itself
  // recursively.
  if (unloading_) return false;
  int cancel = 0;
  unloading_ = true;
  if (Unload) Unload(cancel);
  unloading_ = false;
  if (cancel != 0) return false;
  // A later load() runs Load again; a cancelled unload leaves the form loaded.
  loaded_ = false;
  widget_->hide();
  return true;
}

bool Form::closeRequested() { return unload(); }

void Form::setLeft(double t) { move(t, top_, width_, height_); }
void Form::setTop(double t) { move(left_, t, width_, height_); }
void Form::setWidth(double t) { move(left_, top_, t, height_); }
void Form::setHeight(double t) { move(left_, top_, width_, t); }
void Form::move(double l, double t, double w, double h) {
  left_ = l;
  top_ = t;
  // Negative sizes are stored as 0, while applyGeometry() still gives the widget at least one
  // pixel.
  width_ = std::max(0.0, w);
  height_ = std::max(0.0, h);
  applyGeometry();
}

void Form::applyGeometry() {
  widget_->setGeometry(twipsToPixels(left_), twipsToPixels(top_),
                       std::max(1, twipsToPixels(width_)), std::max(1, twipsToPixels(height_)));
}

void Form::show() {
  applyGeometry();
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
}

void Form::hide() { widget_->hide(); }

bool Form::visible() const { return widget_->isVisible(); }

void Form::setBackColor(Color c) {
  backColor_ = c;
  widget_->update();
}

void Form::setCaption(const QString& caption) {
  caption_ = caption;
  widget_->setWindowTitle(caption);
}

void Form::setPointerVisible(bool on) {
  pointerVisible_ = on;
  applyPointer();
  // A cursor set on a child widget overrides its parent's, so each control has to apply the change
  // itself.
  for (Control* c : controls_) c->applyPointer();
}

void Form::setMousePointer(MousePointer p) {
  pointer_ = p;
  applyPointer();
}

void Form::setMouseIcon(const QImage& icon) {
  mouseIcon_ = icon;
  applyPointer();
}

void Form::applyPointer() {
  // Hiding wins over the chosen pointer but leaves pointer_ untouched, so showing it again
  // restores the choice.
  if (!pointerVisible_) {
    widget_->setCursor(Qt::BlankCursor);
    return;
  }
  switch (pointer_) {
    case MousePointer::Default: widget_->unsetCursor(); break;
    case MousePointer::Arrow: widget_->setCursor(Qt::ArrowCursor); break;
    case MousePointer::Cross: widget_->setCursor(Qt::CrossCursor); break;
    case MousePointer::IBeam: widget_->setCursor(Qt::IBeamCursor); break;
    case MousePointer::SizeAll: widget_->setCursor(Qt::SizeAllCursor); break;
    case MousePointer::Hourglass: widget_->setCursor(Qt::WaitCursor); break;
    case MousePointer::Hand: widget_->setCursor(Qt::PointingHandCursor); break;
    case MousePointer::Blank: widget_->setCursor(Qt::BlankCursor); break;
    case MousePointer::Custom:
      // Without an icon, Custom shows no pointer at all.
      if (mouseIcon_.isNull()) widget_->setCursor(Qt::BlankCursor);
      else widget_->setCursor(QCursor(QPixmap::fromImage(mouseIcon_)));
      break;
  }
}

QImage Form::grab() const { return widget_->grab().toImage(); }

void Form::refresh() { widget_->repaint(); }

QWidget* Form::keyWidget() const {
  // A focused control that is hidden or takes no input keeps its place in focused_, but the keys
  // go to the form meanwhile.
  if (focused_ && focused_->isShown() && focused_->acceptsInput() && focused_->widget())
    return focused_->keyWidget();
  return widget_;
}

void Form::focusIn() { noteFocus(nullptr); }

void Form::registerControl(Control* c) { controls_.push_back(c); }

void Form::unregisterControl(Control* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  // The departing control gets no LostFocus; it is only forgotten.
  if (focused_ == c) focused_ = nullptr;
}

void Form::noteFocus(Control* c) {
  // Repeated reports of the same control raise no second pair of events, which giveFocus() relies
  // on when the widget's own focus change has already been noted.
  if (c == focused_) return;
  Control* old = focused_;
  focused_ = c;
  // The old control's LostFocus may move the focus again; GotFocus goes to whoever has it.
  if (old) static_cast<InputTarget*>(old)->raiseLostFocus();
  if (c && focused_ == c) static_cast<InputTarget*>(c)->raiseGotFocus();
}

void Form::giveFocus(Control* c) {
  // Qt may deliver no focus event now, for instance while the window is hidden, so the change is
  // also noted directly.
  if (QWidget* w = c->keyWidget()) w->setFocus(Qt::OtherFocusReason);
  noteFocus(c);
}

}  // namespace platform
