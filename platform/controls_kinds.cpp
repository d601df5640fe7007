// The kinds of control: their widgets, how they draw and what they do with input.

#include "platform/controls.h"

#include "platform/keys.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

namespace {

QColor disabledText() { return QColor(160, 160, 160); }

// Alignment codes: 1 is right, 2 is centre, and 0 or any other number falls back to left, so no
// value has to be refused.
Qt::Alignment horizontal(int alignment) {
  switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// Transparent becomes Qt::NoPen, and a style without a case of its own is drawn as a solid line.
Qt::PenStyle penStyle(BorderStyle s) {
  switch (s) {
    case BorderStyle::Transparent: return Qt::NoPen;
    case BorderStyle::Dash: return Qt::DashLine;
    case BorderStyle::Dot: return Qt::DotLine;
    case BorderStyle::DashDot: return Qt::DashDotLine;
    case BorderStyle::DashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

// A style without a case of its own, Transparent included, gives no brush at all rather than a
// solid one.
Qt::BrushStyle brushStyle(FillStyle s) {
  switch (s) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::HorizontalLine: return Qt::HorPattern;
    case FillStyle::VerticalLine: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

// A raised (or, pressed, sunken) edge two pixels wide, as buttons have.
void drawBevel(QPainter& p, const QRect& r, bool sunken) {
  const QColor light(255, 255, 255), mid(160, 160, 160), dark(105, 105, 105);
  // Pressing swaps light and dark on both rings, which is all that turns the raised edge into a
  // sunken one.
  const QColor tl1 = sunken ? dark : light, br1 = sunken ? light : dark;
  const QColor tl2 = sunken ? mid : QColor(227, 227, 227), br2 = sunken ? QColor(227, 227, 227) : mid;
  // QRect::right() and bottom() name the last pixel inside the rectangle, so the lines stay within
  // it. For a width of 10 from x = 0 the outer ring runs 0 to 9 and the inner ring 1 to 8.
  const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
  p.setPen(tl1);
  p.drawLine(l, t, rr, t);
  p.drawLine(l, t, l, b);
  // Drawn after the top and left lines, so the bottom and right colour takes the corner pixels
  // that both share.
  p.setPen(br1);
  p.drawLine(l, b, rr, b);
  p.drawLine(rr, t, rr, b);
  p.setPen(tl2);
  p.drawLine(l + 1, t + 1, rr - 1, t + 1);
  p.drawLine(l + 1, t + 1, l + 1, b - 1);
  p.setPen(br2);
  p.drawLine(l + 1, b - 1, rr - 1, b - 1);
  p.drawLine(rr - 1, t + 1, rr - 1, b - 1);
}

// Text is passed through here both when it is painted and when it is measured. A width taken from
// the raw text could differ from what is drawn in a symbol face.
QString shownText(const FontSpec& font, const QString& text) { return mapGlyphs(font.name, text); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Label

class LabelWidget : public QWidget {
 public:
  // The widget keeps no look of its own: paintEvent reads everything from the owner, so a setter
  // only has to store its value and call update().
  LabelWidget(Label* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

  // Wrapping is off only for a label that sizes itself without word wrap, since its box already
  // fits the longest line. A label of fixed size wraps within its box whatever wordWrap says.
  static int flags(const Label& l) {
    int f = static_cast<int>(horizontal(l.alignment())) | Qt::AlignTop;
    if (!(l.autoSize() && !l.wordWrap())) f |= Qt::TextWordWrap;
    return f;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const Label& l = *owner_;
    // Only back style 1 fills the background; with any other value whatever lies behind the label
    // shows through.
    if (l.backStyle() == 1) p.fillRect(rect(), toQColor(l.backColor()));
    QRect r = rect();
    if (l.borderStyle() == 1) {
      p.setPen(QColor(0, 0, 0));
      // drawRect with a pen covers one pixel more than its rectangle, so right and bottom are
      // pulled in to keep the border inside the widget.
      p.drawRect(r.adjusted(0, 0, -1, -1));
      // Takes one pixel off each side for the border. fitToText adds the same two pixels per
      // direction, and the two must agree or the text is cut.
      r.adjust(1, 1, -1, -1);
    }
    p.setFont(makeFont(l.font()));
    p.setPen(l.acceptsInput() ? toQColor(l.foreColor()) : disabledText());
    p.drawText(r, flags(l), shownText(l.font(), l.text()));
  }

 private:
  Label* owner_;
};

Label::Label(Container& parent) : Control(ControlKind::Label, parent) {
  attach(new LabelWidget(this, parent.containerWidget()));
}

void Label::setAlignment(int a) {
  alignment_ = a;
  update();
}
// Turning this off leaves the label at its current size, because fitToText then returns at once.
void Label::setAutoSize(bool on) {
  autoSize_ = on;
  fitToText();
}
void Label::setWordWrap(bool on) {
  wordWrap_ = on;
  fitToText();
  update();
}
void Label::setBackStyle(int s) {
  backStyle_ = s;
  update();
}
// The border takes up room, so an auto-sized label is measured again before it is repainted.
void Label::setBorderStyle(int s) {
  borderStyle_ = s;
  fitToText();
  update();
}
void Label::setText(const QString& t) { Control::setText(t); }

// Font and text decide the size, so a change of look means measuring again; the colours are read
// when painting.
void Label::applyLook() { fitToText(); }

// Sizes the label to its text, keeping Left and Top. With word wrap the width stays and only the
// height follows the text; without it the width is that of the longest line and the height that of
// all lines. Three lines of 15 pixels with a border give 3 * 15 + 2 = 47 pixels.
void Label::fitToText() {
  if (!autoSize_ || !attached()) return;
  const QFontMetrics fm(makeFont(font()));
  const QString t = shownText(font(), text());
  const int border = borderStyle_ == 1 ? 2 : 0;
  int w = 0, h = 0;
  if (wordWrap_) {
    // At least one pixel, so that a label of no width, or one narrower than its border, still
    // gives a valid box to wrap in.
    const int avail = std::max(1, twipsToPixels(width()) - border);
    // The box is practically endless in height, so only the width limits the layout and the
    // returned height is what the text really needs.
    const QRect r = fm.boundingRect(QRect(0, 0, avail, INT_MAX / 2),
                                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
    w = twipsToPixels(width());
    // Empty text is still given the height of one line.
    h = std::max(r.height(), fm.height()) + border;
  } else {
    // Splitting an empty string yields one empty line, so an empty label is one line high and only
    // as wide as its border.
    const QStringList lines = t.split(QLatin1Char('\n'));
    for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line));
    w += border;
    h = fm.height() * static_cast<int>(lines.size()) + border;
  }
  move(left(), top(), pixelsToTwips(w), pixelsToTwips(h));
}

void Label::copyFrom(const Control& other) {
  // Another kind of control has none of these fields, so they are then left alone and just the
  // common part below is copied.
  if (const auto* o = dynamic_cast<const Label*>(&other)) {
    alignment_ = o->alignment_;
    autoSize_ = o->autoSize_;
    wordWrap_ = o->wordWrap_;
    backStyle_ = o->backStyle_;
    borderStyle_ = o->borderStyle_;
  }
  // Comes last, so that any virtual method the base calls while copying already finds this label's
  // new settings.
  Control::copyFrom(other);
}

// ---------------------------------------------------------------------------------------------
// TextBox

TextBox::TextBox(Container& parent) : Control(ControlKind::TextBox, parent) {
  setDefaults(syscolor::WindowBackground, syscolor::WindowText);
  auto* e = new QLineEdit(parent.containerWidget());
  // textEdited reports what the operator does, not what e->setText does, so the setText inside
  // showText cannot bring control back here. The edit is also the context object, which ends the
  // connection together with the widget.
  QObject::connect(e, &QLineEdit::textEdited, e, [this](const QString& typed) {
    // What the operator types is the code itself, also in a symbol face.
    codes_ = typed;
    if (symbolFont()) showText();
  });
  // Unlike textEdited this also fires when the program sets the text, so both ways raise Change.
  // Setting the text that is already there fires nothing.
  QObject::connect(e, &QLineEdit::textChanged, e, [this](const QString&) { raiseChange(); });
  attach(e);
}

// The cast holds because the constructor attaches a QLineEdit and nothing else. The result may be
// null, and callers have to test it.
static QLineEdit* edit(const Control* c) { return static_cast<QLineEdit*>(c->widget()); }

bool TextBox::symbolFont() const { return glyphSetOf(font().name) != GlyphSet::Text; }

// In a symbol face the field holds glyphs, so the answer must come from codes_; in an ordinary
// face the field itself is the source.
QString TextBox::text() const {
  if (symbolFont()) return codes_;
  return edit(this) ? edit(this)->text() : QString();
}

void TextBox::setText(const QString& t) {
  // A limit of 0 means no limit. The cut is made here so that codes_ never holds more than the
  // limit allows: with a limit of 3, "ABCDE" is kept as "ABC".
  codes_ = maxLength_ > 0 ? t.left(maxLength_) : t;
  QLineEdit* e = edit(this);
  if (!e) return;
  // Recorded before e->setText, which raises Change at once. A handler may lead back to showText,
  // and a stale flag there would make it read glyphs as if they were codes.
  shownAsGlyphs_ = symbolFont();
  e->setText(shownAsGlyphs_ ? shownText(font(), codes_) : codes_);
}

// Shows the codes as glyphs in a symbol face; back in an ordinary face, the codes themselves.
void TextBox::showText() {
  QLineEdit* e = edit(this);
  if (!e) return;
  if (symbolFont()) {
    if (!shownAsGlyphs_) codes_ = e->text();  // the box held codes until now
    e->setText(shownText(font(), codes_));
    shownAsGlyphs_ = true;
  } else if (shownAsGlyphs_) {
    e->setText(codes_);
    shownAsGlyphs_ = false;
  }
}

// Negative limits become 0, which stands for no limit. QLineEdit would take 0 literally and accept
// no text, so it gets 32767 instead, its own default.
void TextBox::setMaxLength(int n) {
  maxLength_ = std::max(0, n);
  if (QLineEdit* e = edit(this)) e->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

int TextBox::selStart() const {
  QLineEdit* e = edit(this);
  if (!e) return 0;
  // Without a selection QLineEdit::selectionStart() is -1, so the cursor position stands in for
  // it.
  return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

// Drops any selection and puts the cursor at the position, held within the text: in a text of 5
// characters, 9 becomes 5 and -1 becomes 0.
void TextBox::setSelStart(int position) {
  if (QLineEdit* e = edit(this)) {
    e->deselect();
    e->setCursorPosition(std::clamp(position, 0, static_cast<int>(e->text().size())));
  }
}

int TextBox::selLength() const {
  QLineEdit* e = edit(this);
  return e ? static_cast<int>(e->selectedText().size()) : 0;
}

// Selects from the current start and cuts the length at the end of the text: with 5 characters and
// a start of 3, a length of 10 selects 2.
void TextBox::setSelLength(int length) {
  QLineEdit* e = edit(this);
  if (!e) return;
  // Read before anything changes, because deselecting would make selStart() answer with the
  // cursor, which may be at the other end of the selection.
  const int start = selStart();
  const int n = std::clamp(length, 0, static_cast<int>(e->text().size()) - start);
  if (n == 0) {
    e->deselect();
    // Puts the cursor back at the old start, so that selStart() gives the same answer after the
    // selection is gone.
    e->setCursorPosition(start);
  } else {
    e->setSelection(start, n);
  }
}

QString TextBox::selText() const { return edit(this) ? edit(this)->selectedText() : QString(); }

// QLineEdit::insert replaces the selected text, or inserts at the cursor when nothing is selected,
// and keeps to the field's maximum length.
void TextBox::setSelText(const QString& t) {
  if (QLineEdit* e = edit(this)) e->insert(t);
}

void TextBox::setAlignment(int a) {
  alignment_ = a;
  applyLook();
}
void TextBox::setBorderStyle(int s) {
  borderStyle_ = s;
  applyLook();
}
void TextBox::setLocked(bool on) {
  locked_ = on;
  applyLook();
}

// Hands all settings to the QLineEdit, which draws itself and never asks the owner. The setters
// for alignment, border and locking therefore come through here instead of just calling update().
void TextBox::applyLook() {
  QLineEdit* e = edit(this);
  if (!e) return;
  // Starts from the present palette so that the roles not set here keep their colours.
  QPalette pal = e->palette();
  pal.setColor(QPalette::Base, toQColor(backColor()));
  pal.setColor(QPalette::Window, toQColor(backColor()));
  pal.setColor(QPalette::Text, toQColor(foreColor()));
  e->setPalette(pal);
  e->setFont(makeFont(font()));
  // The font may just have changed between a symbol face and an ordinary one, in which case the
  // field has to switch between glyphs and codes.
  showText();
  e->setAlignment(horizontal(alignment_) | Qt::AlignVCenter);
  e->setFrame(borderStyle_ != 0);
  e->setReadOnly(locked_);
  e->setEnabled(enabled());
  e->setTextMargins(0, 0, 0, 0);
}

void TextBox::copyFrom(const Control& other) {
  if (const auto* o = dynamic_cast<const TextBox*>(&other)) {
    maxLength_ = o->maxLength_;
    alignment_ = o->alignment_;
    borderStyle_ = o->borderStyle_;
    locked_ = o->locked_;
    // Must come before the text is set, or the field would cut the copied text at its old limit.
    setMaxLength(maxLength_);
    QLineEdit* e = edit(this);
    const QSignalBlocker quiet(e);  // a new element's text is not a change
    // o->text() gives codes, also when the other box shows glyphs. If this box is then given a
    // symbol face, showText takes these codes from the field and replaces them with glyphs.
    e->setText(o->text());
  }
  Control::copyFrom(other);
}

// ---------------------------------------------------------------------------------------------
// ListBox

class ListWidget : public QListWidget {
 public:
  ListWidget(ListBox* owner, QWidget* parent) : QListWidget(parent), owner_(owner) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // The base handler runs first, so the pressed row is already the current one when the Click
    // handler asks for it.
    QListWidget::mousePressEvent(e);
    // A press on the empty area below the items picks nothing. A press on the row that is already
    // current does count, unlike with the keys.
    if (!inDouble_ && e->button() == Qt::LeftButton && itemAt(e->position().toPoint()))
      owner_->picked();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // The second press of a double click picks nothing new: DblClick only.
    inDouble_ = true;
    // The base class may pass a double click on to mousePressEvent; the flag, set just around this
    // call, keeps that from raising a Click.
    QListWidget::mouseDoubleClickEvent(e);
    inDouble_ = false;
    if (e->button() == Qt::LeftButton && itemAt(e->position().toPoint())) owner_->pickedTwice();
  }
  void keyPressEvent(QKeyEvent* e) override {
    // The row is compared before and after, so a key that moves nothing, such as Down on the last
    // row, raises no Click.
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    if (currentRow() != before && currentRow() >= 0) owner_->picked();
  }

 private:
  ListBox* owner_;
  bool inDouble_ = false;
};

ListBox::ListBox(Container& parent) : Control(ControlKind::ListBox, parent) {
  setDefaults(syscolor::WindowBackground, syscolor::WindowText);
  list_ = new ListWidget(this, parent.containerWidget());
  attach(list_);
}

// Qt delivers the mouse events of a list to its viewport, not to the list widget around it.
QWidget* ListBox::mouseWidget() const { return list_ ? list_->viewport() : nullptr; }

QPointF ListBox::pixelsToScale(const QPointF& p) const { return Control::pixelsToScale(p); }
QPointF ListBox::scaleToPixels(const QPointF& s) const { return Control::scaleToPixels(s); }

void ListBox::picked() { raiseClick(); }
void ListBox::pickedTwice() { raiseDblClick(); }

// A negative index, or one at or past the end, appends. With 3 items, index 3 appends and index 2
// inserts before the last one.
void ListBox::addItem(const QString& item, int index) {
  if (!widget()) return;
  if (index < 0 || index >= list_->count()) list_->addItem(item);
  else list_->insertItem(index, item);
}

void ListBox::removeItem(int index) {
  if (!widget() || index < 0 || index >= list_->count()) return;
  // takeItem hands the item over to the caller, so without the delete it would leak.
  delete list_->takeItem(index);
}

void ListBox::clear() {
  if (widget()) list_->clear();
}

int ListBox::listCount() const { return widget() ? list_->count() : 0; }

QString ListBox::list(int index) const {
  if (!widget() || index < 0 || index >= list_->count()) return QString();
  return list_->item(index)->text();
}

// An index past the end adds one item at the end, however far past it lies: with 3 items, setting
// index 10 creates item 3. Negative indexes are ignored.
void ListBox::setList(int index, const QString& item) {
  if (!widget() || index < 0) return;
  if (index >= list_->count()) list_->addItem(item);
  else list_->item(index)->setText(item);
}

// Qt keeps the current row apart from the selection, and a row can be current without being
// selected. Only a row that is both counts; otherwise the answer is -1.
int ListBox::listIndex() const {
  if (!widget()) return -1;
  QListWidgetItem* it = list_->currentItem();
  return it && it->isSelected() ? list_->currentRow() : -1;
}

void ListBox::setListIndex(int index) {
  if (!widget()) return;
  if (index < 0 || index >= list_->count()) {
    // Selection and current row are cleared separately, since they are separate states in Qt and
    // listIndex reads both.
    list_->clearSelection();
    list_->setCurrentRow(-1);
  } else {
    // In single selection mode, setting the current row also selects it.
    list_->setCurrentRow(index);
    list_->scrollToItem(list_->item(index));
  }
}

int ListBox::topIndex() const {
  if (!widget() || list_->count() == 0) return 0;
  // Asks for the item just inside the top left corner of the viewport, which is the first visible
  // row. An empty list gives 0 as well.
  const QModelIndex i = list_->indexAt(QPoint(1, 1));
  return i.isValid() ? i.row() : 0;
}

// Scrolling stops at the end of the list, so for one of the last items topIndex() may afterwards
// be smaller than the index asked for.
void ListBox::setTopIndex(int index) {
  if (!widget() || index < 0 || index >= list_->count()) return;
  list_->scrollToItem(list_->item(index), QAbstractItemView::PositionAtTop);
}

QString ListBox::text() const {
  const int i = listIndex();
  return i >= 0 ? list(i) : QString();
}

// Clicks an item as the operator would, by sending a left press and release through the control's
// own mouse path. Returns false, with nothing sent, when the list is hidden, takes no input or has
// no such item.
bool ListBox::clickItem(int index) {
  if (!isShown() || !acceptsInput() || !widget() || index < 0 || index >= list_->count())
    return false;
  // visualItemRect depends on the scroll position, so the item has to be brought into view before
  // its centre is taken.
  list_->scrollToItem(list_->item(index));
  const QPoint c = list_->visualItemRect(list_->item(index)).center();
  // The rectangle is relative to the viewport, while mouseDown and mouseUp get a point in the list
  // widget, in twips. With the viewport 1 pixel in from the edge, (40, 10) becomes (41, 11) before
  // it is scaled.
  const QPointF at = list_->viewport()->mapTo(list_, QPointF(c));
  mouseDown(button::Left, 0, at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
  mouseUp(button::Left, 0, at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
  return true;
}

// Follows the order of a real double click: press and release through clickItem, then the double
// click and its release. The latter two go to the viewport as Qt events, so they arrive in
// ListWidget::mouseDoubleClickEvent, which calls pickedTwice().
bool ListBox::dblClickItem(int index) {
  if (!clickItem(index)) return false;
  // The events below go straight to the viewport, so its own coordinates are right here and no
  // mapping to the list widget is needed.
  const QPoint c = list_->visualItemRect(list_->item(index)).center();
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(c), QPointF(list_->viewport()->mapToGlobal(c)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers before it returns and does not take ownership, which is why the event can
  // live on the stack.
  QCoreApplication::sendEvent(list_->viewport(), &dbl);
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(c), QPointF(list_->viewport()->mapToGlobal(c)),
                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list_->viewport(), &up);
  return true;
}

void ListBox::applyLook() {
  if (!widget()) return;
  QPalette pal = list_->palette();
  pal.setColor(QPalette::Base, toQColor(backColor()));
  pal.setColor(QPalette::Text, toQColor(foreColor()));
  list_->setPalette(pal);
  list_->setFont(makeFont(font()));
  list_->setEnabled(enabled());
}

// ---------------------------------------------------------------------------------------------
// CommandButton

class ButtonWidget : public QWidget {
 public:
  ButtonWidget(CommandButton* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const CommandButton& b = *owner_;
    p.fillRect(rect(), toQColor(b.backColor()));
    drawBevel(p, rect(), b.isDown());
    p.setFont(makeFont(b.font()));
    p.setPen(b.acceptsInput() ? toQColor(b.foreColor()) : disabledText());
    // The text keeps clear of the two-pixel bevel and moves one pixel right and down while the
    // button is pressed.
    const QRect r = rect().adjusted(2, 2, -2, -2).translated(b.isDown() ? 1 : 0, b.isDown() ? 1 : 0);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, shownText(b.font(), b.text()));
  }

 private:
  CommandButton* owner_;
};

CommandButton::CommandButton(Container& parent) : Control(ControlKind::CommandButton, parent) {
  attach(new ButtonWidget(this, parent.containerWidget()));
}

// Nothing to hand over: ButtonWidget reads colours, font and text from the owner at each paint.
void CommandButton::applyLook() {}

void CommandButton::pressedChanged(bool down) {
  down_ = down;
  update();
}

// Space and Enter act as a click. Returning false tells the caller that the key was not used here.
bool CommandButton::defaultKey(int keyCode, int) {
  if (keyCode != key::Space && keyCode != key::Enter) return false;
  operatorClick();
  return true;
}

// ---------------------------------------------------------------------------------------------
// PictureButton

class PictureButtonWidget : public QWidget {
 public:
  PictureButtonWidget(PictureButton* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    const QImage& pic = owner_->currentPicture();
    if (pic.isNull()) return;
    QPainter p(this);
    // Scaled to fill the whole button, without regard to the picture's proportions.
    p.drawImage(rect(), pic);
  }

 private:
  PictureButton* owner_;
};

PictureButton::PictureButton(Container& parent) : Control(ControlKind::PictureButton, parent) {
  attach(new PictureButtonWidget(this, parent.containerWidget()));
}

void PictureButton::setPicture(const QImage& up) {
  up_ = up;
  // greyed_ is derived from up_, so it has to go when up_ changes; otherwise a disabled button
  // would go on showing the old picture.
  greyed_ = QImage();
  update();
}
void PictureButton::setDownPicture(const QImage& down) {
  down_picture_ = down;
  update();
}
void PictureButton::setDisabledPicture(const QImage& disabled) {
  disabled_ = disabled;
  update();
}

// A file that cannot be loaded leaves the present picture in place.
bool PictureButton::loadPicture(const QString& path) {
  const QImage img = loadImageFile(path);
  if (img.isNull()) return false;
  setPicture(img);
  return true;
}

// Picks the picture for the present state. Without input it is the disabled picture or else a grey
// copy of the normal one; while pressed it is the down picture if there is one; otherwise it is
// the normal one. The result refers to a member, so it must not be kept across a change of
// pictures.
const QImage& PictureButton::currentPicture() const {
  if (!acceptsInput()) {
    if (!disabled_.isNull()) return disabled_;
    // The grey copy is made when first needed and then kept, so repainting does not convert the
    // picture again.
    if (greyed_.isNull() && !up_.isNull())
      greyed_ = up_.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    return greyed_;
  }
  if (down_ && !down_picture_.isNull()) return down_picture_;
  return up_;
}

void PictureButton::pressedChanged(bool down) {
  down_ = down;
  update();
}

void PictureButton::applyLook() {}

void PictureButton::copyFrom(const Control& other) {
  if (const auto* o = dynamic_cast<const PictureButton*>(&other)) {
    up_ = o->up_;
    down_picture_ = o->down_picture_;
    disabled_ = o->disabled_;
    greyed_ = QImage();
  }
  Control::copyFrom(other);
}

// ---------------------------------------------------------------------------------------------
// OptionButton and CheckBox

class ChoiceWidget : public QWidget {
 public:
  // round selects both the drawing and the type the owner is cast to, so it must be true for an
  // OptionButton and false for a CheckBox.
  ChoiceWidget(Control* owner, bool round, QWidget* parent)
      : QWidget(parent), owner_(owner), round_(round) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const Control& c = *owner_;
    p.fillRect(rect(), toQColor(c.backColor()));
    const int box = 13;
    // Centred vertically at the left edge: in a widget 21 pixels high the mark starts at y = (21 -
    // 13) / 2 = 4.
    const QRect mark(0, (height() - box) / 2, box, box);
    p.setPen(QColor(105, 105, 105));
    p.setBrush(c.acceptsInput() ? QColor(255, 255, 255) : QColor(240, 240, 240));
    int state = 0;
    if (round_) {
      state = static_cast<const OptionButton&>(c).value() ? 1 : 0;
      p.drawEllipse(mark.adjusted(0, 0, -1, -1));
      if (state) {
        p.setBrush(QColor(0, 0, 0));
        p.setPen(Qt::NoPen);
        // Taking 4 pixels off each side of the 13 leaves a dot 5 pixels across.
        p.drawEllipse(mark.adjusted(4, 4, -4, -4));
      }
    } else {
      state = static_cast<const CheckBox&>(c).value();
      p.drawRect(mark.adjusted(0, 0, -1, -1));
      if (state) {
        // Value 2 draws the same tick as value 1, but in grey.
        p.setPen(QPen(state == 2 ? QColor(160, 160, 160) : QColor(0, 0, 0), 2));
        p.drawLine(mark.left() + 3, mark.top() + 6, mark.left() + 5, mark.top() + 9);
        p.drawLine(mark.left() + 5, mark.top() + 9, mark.left() + 10, mark.top() + 3);
      }
    }
    p.setFont(makeFont(c.font()));
    p.setPen(c.acceptsInput() ? toQColor(c.foreColor()) : disabledText());
    // The text starts 4 pixels to the right of the mark, at x = 17.
    p.drawText(rect().adjusted(box + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               shownText(c.font(), c.text()));
  }

 private:
  Control* owner_;
  bool round_;
};

OptionButton::OptionButton(Container& parent) : Control(ControlKind::OptionButton, parent) {
  attach(new ChoiceWidget(this, true, parent.containerWidget()));
}

// Keeps the buttons of one container exclusive: turning one on turns the others off. Turning one
// off picks no replacement, so a group may have none on.
void OptionButton::setValue(bool on) {
  value_ = on;
  if (on) {
    for (Control* c : form().controls()) {
      // Only the direct container counts, so buttons in two frames on the same form are separate
      // groups.
      if (c != this && c->kind() == ControlKind::OptionButton && &c->container() == &container()) {
        auto* o = static_cast<OptionButton*>(c);
        if (o->value_) {
          // Written directly rather than through setValue(false). The other button is just
          // repainted, and no Click is raised for it.
          o->value_ = false;
          o->update();
        }
      }
    }
  }
  update();
}

void OptionButton::applyLook() {}

// The value is set first, so the Click handler sees the new state. Clicking a button that is
// already on still raises Click.
void OptionButton::operatorClick() {
  setValue(true);
  raiseClick();
}

bool OptionButton::defaultKey(int keyCode, int) {
  if (keyCode != key::Space) return false;
  operatorClick();
  return true;
}

CheckBox::CheckBox(Container& parent) : Control(ControlKind::CheckBox, parent) {
  attach(new ChoiceWidget(this, false, parent.containerWidget()));
}

void CheckBox::setValue(int v) {
  // Held to 0 to 2, so 5 becomes 2 and -1 becomes 0.
  value_ = std::clamp(v, 0, 2);
  update();
}

void CheckBox::applyLook() {}

void CheckBox::operatorClick() {
  // A click turns 1 into 0 and both 0 and 2 into 1, so the grey state 2 cannot be reached by
  // clicking.
  setValue(value_ == 1 ? 0 : 1);
  raiseClick();
}

bool CheckBox::defaultKey(int keyCode, int) {
  if (keyCode != key::Space) return false;
  operatorClick();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Frame

class FrameWidget : public QWidget {
 public:
  FrameWidget(Frame* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const Frame& f = *owner_;
    p.fillRect(rect(), toQColor(f.backColor()));
    // Without a border the caption is not drawn either, only the background.
    if (f.borderStyle() == 0) return;
    const QFont font = makeFont(f.font());
    const QFontMetrics fm(font);
    const QString caption = shownText(f.font(), f.text());
    // The top line runs through the middle of the caption: with a font 16 pixels high it lies at y
    // = 8. Without a caption it lies at the very top.
    const int top = caption.isEmpty() ? 0 : fm.height() / 2;
    p.setPen(QColor(160, 160, 160));
    // The grey and the white rectangle, one pixel apart, give the etched look. Each is 2 pixels
    // short because the pen adds one and the shift another: at a width of 100 they cover 0 to 98
    // and 1 to 99.
    p.drawRect(QRect(0, top, width() - 2, height() - top - 2));
    p.setPen(QColor(255, 255, 255));
    p.drawRect(QRect(1, top + 1, width() - 2, height() - top - 2));
    if (!caption.isEmpty()) {
      const int w = fm.horizontalAdvance(caption);
      // Wipes the line behind the caption, with 2 pixels to spare on either side of the text,
      // which starts at x = 8. It has to come after the border and before the text.
      p.fillRect(QRect(6, 0, w + 4, fm.height()), toQColor(f.backColor()));
      p.setFont(font);
      p.setPen(f.acceptsInput() ? toQColor(f.foreColor()) : disabledText());
      p.drawText(QRect(8, 0, w, fm.height()), Qt::AlignLeft | Qt::AlignTop, caption);
    }
  }

 private:
  Frame* owner_;
};

Frame::Frame(Container& parent) : Control(ControlKind::Frame, parent) {
  attach(new FrameWidget(this, parent.containerWidget()));
}

void Frame::setBorderStyle(int s) {
  borderStyle_ = s;
  update();
}

void Frame::applyLook() {}

void Frame::copyFrom(const Control& other) {
  if (const auto* o = dynamic_cast<const Frame*>(&other)) borderStyle_ = o->borderStyle_;
  Control::copyFrom(other);
}

// ---------------------------------------------------------------------------------------------
// Shape

class ShapeWidget : public QWidget {
 public:
  ShapeWidget(Shape* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    const Shape& s = *owner_;
    QRect r = rect();
    if (r.isEmpty()) return;
    const ShapeKind k = s.shape();
    if (k == ShapeKind::Square || k == ShapeKind::Circle || k == ShapeKind::RoundedSquare) {
      // The equal-sided kinds use the shorter side and are centred: in a box of 40 by 20 the
      // figure is 20 by 20 and starts at x = 10.
      const int side = std::min(r.width(), r.height());
      r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    const bool round = k == ShapeKind::Oval || k == ShapeKind::Circle;
    const bool rounded = k == ShapeKind::RoundedRectangle || k == ShapeKind::RoundedSquare;
    // The corner radius is a sixth of the shorter side, so 5 pixels for a side of 30.
    const double radius = std::min(r.width(), r.height()) / 6.0;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Outline drawing covers one pixel more than the rectangle; inside fills do not.
    auto figure = [&](const QRect& area) {
      if (round) p.drawEllipse(area);
      else if (rounded) p.drawRoundedRect(area, radius, radius);
      else p.drawRect(area);
    };
    p.setPen(Qt::NoPen);
    // The order matters: background, then fill, then outline. A hatched fill leaves gaps, and the
    // background must already be there to show through them.
    if (s.backStyle() == 1) {
      p.setBrush(toQColor(s.backColor()));
      figure(r);
    }
    if (s.fillStyle() != FillStyle::Transparent) {
      p.setBrush(QBrush(toQColor(s.fillColor()), brushStyle(s.fillStyle())));
      figure(r);
    }
    if (s.borderStyle() != BorderStyle::Transparent && s.borderWidth() > 0) {
      const int bw = s.borderWidth();
      QPen pen(toQColor(s.borderColor()), bw, penStyle(s.borderStyle()), Qt::SquareCap,
               Qt::MiterJoin);
      // In Qt a pen of width 0 is cosmetic, drawn one pixel wide whatever the transformation.
      if (bw == 1) pen.setWidth(0);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      // A pen is centred on its path, so the path is moved inward to keep a thick outline inside
      // the box. For a width of 3, a is 1 and b is 2; for a width of 1 they are 0 and 1, which
      // just makes up for the extra pixel of outline drawing.
      const int a = bw / 2, b = bw - bw / 2;
      figure(r.adjusted(a, a, -b, -b));
    }
  }

 private:
  Shape* owner_;
};

Shape::Shape(Container& parent) : Control(ControlKind::Shape, parent) {
  setDefaults(syscolor::WindowBackground, syscolor::WindowText);
  attach(new ShapeWidget(this, parent.containerWidget()));
}

void Shape::setShape(ShapeKind k) {
  shape_ = k;
  update();
}
void Shape::setFillStyle(FillStyle s) {
  fillStyle_ = s;
  update();
}
void Shape::setFillColor(Color c) {
  fillColor_ = c;
  update();
}
void Shape::setBackStyle(int s) {
  backStyle_ = s;
  update();
}
void Shape::setBorderColor(Color c) {
  borderColor_ = c;
  update();
}
void Shape::setBorderWidth(int w) {
  // Negative widths become 0, and at 0 the paint code leaves the outline out.
  borderWidth_ = std::max(0, w);
  update();
}
void Shape::setBorderStyle(BorderStyle s) {
  borderStyle_ = s;
  update();
}

void Shape::applyLook() {}

void Shape::copyFrom(const Control& other) {
  if (const auto* o = dynamic_cast<const Shape*>(&other)) {
    shape_ = o->shape_;
    fillStyle_ = o->fillStyle_;
    fillColor_ = o->fillColor_;
    backStyle_ = o->backStyle_;
    borderColor_ = o->borderColor_;
    borderWidth_ = o->borderWidth_;
    borderStyle_ = o->borderStyle_;
  }
  Control::copyFrom(other);
}

// ---------------------------------------------------------------------------------------------
// Line

class LineWidget : public QWidget {
 public:
  LineWidget(Line* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}
  QPoint a, b;  // the ends, in this widget's pixels

 protected:
  void paintEvent(QPaintEvent*) override {
    const Line& l = *owner_;
    if (l.borderStyle() == BorderStyle::Transparent || l.borderWidth() <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Width 1 is turned into Qt's cosmetic pen of width 0, as for the outline of a Shape.
    QPen pen(toQColor(l.borderColor()), l.borderWidth() == 1 ? 0 : l.borderWidth(),
             penStyle(l.borderStyle()), Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
  }

 private:
  Line* owner_;
};

Line::Line(Container& parent) : Control(ControlKind::Line, parent) {
  attach(new LineWidget(this, parent.containerWidget()));
}

void Line::setX1(double v) { setPoints(v, y1_, x2_, y2_); }
void Line::setY1(double v) { setPoints(x1_, v, x2_, y2_); }
void Line::setX2(double v) { setPoints(x1_, y1_, v, y2_); }
void Line::setY2(double v) { setPoints(x1_, y1_, x2_, v); }

void Line::setPoints(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  syncBox();
}

// Makes the control's box the smallest one around both ends. The ends (300, 900) and (1200, 150)
// give Left 300, Top 150, Width 900 and Height 750. The box cannot tell which way the line slopes,
// so the end points stay the real state. syncing_ tells applyGeometry that the box follows the
// ends this time and not the reverse.
void Line::syncBox() {
  syncing_ = true;
  move(std::min(x1_, x2_), std::min(y1_, y2_), std::abs(x2_ - x1_), std::abs(y2_ - y1_));
  syncing_ = false;
}

// Places the widget for the present ends. When the change did not come from syncBox, the ends are
// first moved to where the box now is.
void Line::applyGeometry() {
  if (!syncing_) {
    // Left/Top set directly: both ends move with the box.
    const double dx = left() - std::min(x1_, x2_), dy = top() - std::min(y1_, y2_);
    x1_ += dx;
    x2_ += dx;
    y1_ += dy;
    y2_ += dy;
  }
  auto* w = static_cast<LineWidget*>(widget());
  if (!w) return;
  const QPoint pa(twipsToPixels(x1_), twipsToPixels(y1_)), pb(twipsToPixels(x2_), twipsToPixels(y2_));
  // A horizontal or vertical line has no extent in one direction and a thick pen spills over its
  // path, so the widget gets a margin of the line's width, and at least one pixel.
  const int m = std::max(1, borderWidth_);
  const QRect box = QRect(QPoint(std::min(pa.x(), pb.x()), std::min(pa.y(), pb.y())),
                          QPoint(std::max(pa.x(), pb.x()), std::max(pa.y(), pb.y())))
                        .adjusted(-m, -m, m, m);
  // The widget draws in its own coordinates. Ends at (20, 60) and (80, 10) with a margin of 1 put
  // the box at (19, 9), so a is (1, 51) and b is (61, 1).
  w->a = pa - box.topLeft();
  w->b = pb - box.topLeft();
  w->setGeometry(box);
  w->update();
}

void Line::setBorderColor(Color c) {
  borderColor_ = c;
  update();
}
void Line::setBorderWidth(int w) {
  borderWidth_ = std::max(0, w);
  // The width sets the margin around the line in applyGeometry, so the box is synced again and not
  // just repainted.
  syncBox();
  update();
}
void Line::setBorderStyle(BorderStyle s) {
  borderStyle_ = s;
  update();
}

void Line::applyLook() {}

void Line::copyFrom(const Control& other) {
  if (const auto* o = dynamic_cast<const Line*>(&other)) {
    x1_ = o->x1_;
    y1_ = o->y1_;
    x2_ = o->x2_;
    y2_ = o->y2_;
    borderColor_ = o->borderColor_;
    borderWidth_ = o->borderWidth_;
    borderStyle_ = o->borderStyle_;
  }
  // The ends are already the copied ones. Without the flag, a box set by the base copy could be
  // taken for a move and shift them a second time.
  syncing_ = true;
  Control::copyFrom(other);
  syncing_ = false;
  // Derives the box from the copied ends, whatever the base copy left there.
  syncBox();
}

// ---------------------------------------------------------------------------------------------
// Image

class ImageWidget : public QWidget {
 public:
  ImageWidget(Image* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    const QImage& pic = owner_->picture();
    if (pic.isNull()) return;
    QPainter p(this);
    if (owner_->stretch()) p.drawImage(rect(), pic);
    else p.drawImage(0, 0, pic);
  }

 private:
  Image* owner_;
};

Image::Image(Container& parent) : Control(ControlKind::Image, parent) {
  attach(new ImageWidget(this, parent.containerWidget()));
}

void Image::setPicture(const QImage& picture) {
  picture_ = picture;
  // Without stretch the control takes the size of the picture. An empty picture leaves the size as
  // it was, so the control does not shrink to nothing.
  if (!stretch_ && !picture_.isNull())
    move(left(), top(), pixelsToTwips(picture_.width()), pixelsToTwips(picture_.height()));
  update();
}

bool Image::loadPicture(const QString& path) {
  const QImage img = loadImageFile(path);
  if (img.isNull()) return false;
  setPicture(img);
  return true;
}

void Image::setStretch(bool on) {
  stretch_ = on;
  // Goes through setPicture so that turning stretch off brings the control back to the picture's
  // size; turning it on just repaints.
  setPicture(picture_);
}

void Image::applyLook() {}

void Image::copyFrom(const Control& other) {
  if (const auto* o = dynamic_cast<const Image*>(&other)) {
    // Set directly and not through setPicture, so no resizing is set off in the middle of the
    // copy.
    picture_ = o->picture_;
    stretch_ = o->stretch_;
  }
  Control::copyFrom(other);
}

// ---------------------------------------------------------------------------------------------
// PictureBox

class PictureWidget : public QWidget {
 public:
  PictureWidget(PictureBox* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    // Tells Qt not to clear the background before painting. paintEvent must then cover every pixel
    // itself, which works because fitCanvas keeps the canvas as large as the area inside the
    // border.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int b = owner_->borderPixels();
    if (b) {
      p.setPen(QColor(0, 0, 0));
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.drawImage(b, b, owner_->canvas().image());
  }

 private:
  PictureBox* owner_;
};

PictureBox::PictureBox(Container& parent)
    : Control(ControlKind::PictureBox, parent), canvas_(std::make_unique<Canvas>()) {
  canvas_->setBackColor(toQColor(backColor()));
  canvas_->setForeColor(toQColor(foreColor()));
  canvas_->setFont(font());
  auto* w = new PictureWidget(this, parent.containerWidget());
  // The canvas reports changed areas in its own pixels, while the widget also has the border, so
  // the area is shifted by the border width. Just that part is repainted.
  canvas_->setChangeHook([this](const QRect& r) {
    if (QWidget* pw = widget()) pw->update(r.translated(borderPixels(), borderPixels()));
  });
  attach(w);
}

// The hook holds this and calls widget(), so it is removed while the control is still whole.
PictureBox::~PictureBox() { canvas_->setChangeHook(nullptr); }

void PictureBox::setBackColor(Color c) {
  Control::setBackColor(c);
  // The canvas keeps its own colours and font, so each change has to be passed on to it besides
  // being stored in the control.
  canvas_->setBackColor(toQColor(c));
}

void PictureBox::foreColorChanged() { canvas_->setForeColor(toQColor(foreColor())); }
void PictureBox::fontChanged() { canvas_->setFont(font()); }

void PictureBox::setBorderStyle(int s) {
  borderStyle_ = s;
  // The border takes its room from the canvas, so the canvas is fitted anew.
  fitCanvas();
  update();
}

void PictureBox::applyGeometry() {
  Control::applyGeometry();
  fitCanvas();
}

// Gives the canvas the size of the control less the border on both sides: 100 pixels with a border
// of 1 leave 98. A control smaller than its border gives 0, never a negative size. The canvas is
// resized only when its size differs.
void PictureBox::fitCanvas() {
  if (!canvas_) return;
  const int b = borderPixels();
  const int w = std::max(0, twipsToPixels(width()) - 2 * b);
  const int h = std::max(0, twipsToPixels(height()) - 2 * b);
  if (w != canvas_->width() || h != canvas_->height()) canvas_->resize(w, h);
}

// Draws the picture onto the canvas instead of keeping it apart, so whatever was drawn before is
// cleared and later drawing goes on top of it.
void PictureBox::setPicture(const QImage& picture) {
  if (autoSize_ && !picture.isNull()) {
    // The control has to hold the border as well: a picture 64 pixels wide with a border of 1
    // needs 66.
    const int b = 2 * borderPixels();
    move(left(), top(), pixelsToTwips(picture.width() + b), pixelsToTwips(picture.height() + b));
  }
  canvas_->cls();
  canvas_->bitBlt(0, 0, picture.width(), picture.height(),
                  picture.convertToFormat(QImage::Format_RGB32));
  update();
}

bool PictureBox::loadPicture(const QString& path) {
  const QImage img = loadImageFile(path);
  if (img.isNull()) return false;
  setPicture(img);
  return true;
}

void PictureBox::applyLook() {}

// The point is relative to the widget, so the border is taken off in pixels before the canvas
// converts to its scale. scaleToPixels is the reverse and adds it after converting.
QPointF PictureBox::pixelsToScale(const QPointF& p) const {
  const double b = borderPixels();
  return QPointF(canvas_->fromPixelX(p.x() - b), canvas_->fromPixelY(p.y() - b));
}

QPointF PictureBox::scaleToPixels(const QPointF& s) const {
  const double b = borderPixels();
  return QPointF(canvas_->toPixelX(s.x()) + b, canvas_->toPixelY(s.y()) + b);
}

// Copies the settings, the background colour and the scale, but not what is drawn on the other
// canvas. The border is set before the base copy and the scale after it.
void PictureBox::copyFrom(const Control& other) {
  if (const auto* o = dynamic_cast<const PictureBox*>(&other)) {
    borderStyle_ = o->borderStyle_;
    autoSize_ = o->autoSize_;
  }
  Control::copyFrom(other);
  canvas_->setBackColor(toQColor(backColor()));
  if (const auto* o = dynamic_cast<const PictureBox*>(&other)) {
    canvas_->setScaleMode(o->canvas().scaleMode());
    // Only a user-defined scale has limits of its own to copy. setScale takes two corners and not
    // a size, so a left of 10 and a width of 90 are passed on as 10 and 100.
    if (o->canvas().scaleMode() == ScaleMode::User)
      canvas_->setScale(o->canvas().scaleLeft(), o->canvas().scaleTop(),
                        o->canvas().scaleLeft() + o->canvas().scaleWidth(),
                        o->canvas().scaleTop() + o->canvas().scaleHeight());
  }
}

// ---------------------------------------------------------------------------------------------
// ScrollBar

class ScrollWidget : public QScrollBar {
 public:
  ScrollWidget(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent) {}
};

ScrollBar::ScrollBar(Container& parent, Orientation orientation)
    : Control(ControlKind::ScrollBar, parent), orientation_(orientation) {
  auto* s = new ScrollWidget(
      orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical,
      parent.containerWidget());
  s->setTracking(false);  // Change when the thumb is let go; Scroll while it moves
  s->setRange(min_, max_);
  QObject::connect(s, &QScrollBar::valueChanged, s, [this](int v) { valueFromWidget(v); });
  // With tracking off, dragging moves the slider but not the value, so value_ still has its old
  // value while Scroll runs. It changes when the thumb is released.
  QObject::connect(s, &QScrollBar::sliderMoved, s, [this](int) {
    if (Scroll) Scroll();
  });
  attach(s);
}

static QScrollBar* bar(const Control* c) { return static_cast<QScrollBar*>(c->widget()); }

// Every change of value ends up here, from the widget as well as from setValue. The comparison
// makes sure that Change is raised once per new value.
void ScrollBar::valueFromWidget(int v) {
  if (v == value_) return;
  value_ = v;
  raiseChange();
}

// The keys of a scroll bar with the focus: Left/Up and PageUp lower the value, Right/Down and
// PageDown raise it, Home and End go to the ends (in either orientation).
bool ScrollBar::defaultKey(int keyCode, int) {
  // Steps past an end need no check here, since setValue clamps: at 95 with a maximum of 100, a
  // large change of 10 stops at 100.
  switch (keyCode) {
    case key::Left:
    case key::Up: setValue(value_ - smallChange_); return true;
    case key::Right:
    case key::Down: setValue(value_ + smallChange_); return true;
    case key::PageUp: setValue(value_ - largeChange_); return true;
    case key::PageDown: setValue(value_ + largeChange_); return true;
    case key::Home: setValue(min_); return true;
    case key::End: setValue(max_); return true;
    default: return false;
  }
}

void ScrollBar::setMin(int v) {
  min_ = v;
  applyLook();
}
void ScrollBar::setMax(int v) {
  max_ = v;
  applyLook();
}
void ScrollBar::setValue(int v) {
  // min_ may be larger than max_, for a bar that runs backwards, and std::clamp needs its limits
  // in rising order. With min_ 100 and max_ 0, 120 becomes 100.
  const int lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (QScrollBar* s = bar(this)) s->setValue(v);
  // The line above normally gets here already through valueChanged, and this call then finds the
  // value unchanged. It does the work itself when there is no widget.
  valueFromWidget(v);
}
void ScrollBar::setSmallChange(int v) {
  smallChange_ = v;
  applyLook();
}
void ScrollBar::setLargeChange(int v) {
  largeChange_ = v;
  applyLook();
}

void ScrollBar::applyLook() {
  QScrollBar* s = bar(this);
  if (!s) return;
  // Changing the range can make Qt move the value, and that must not reach the program as a
  // Change.
  const QSignalBlocker quiet(s);
  s->setRange(std::min(min_, max_), std::max(min_, max_));
  // Qt wants a rising range, so a bar with min_ above max_ gets the sorted range and is shown
  // mirrored, which keeps min_ at the usual starting end.
  s->setInvertedAppearance(min_ > max_);
  s->setSingleStep(smallChange_);
  s->setPageStep(largeChange_);
  s->setValue(value_);
  s->setEnabled(enabled());
}

void ScrollBar::copyFrom(const Control& other) {
  if (const auto* o = dynamic_cast<const ScrollBar*>(&other)) {
    // The fields are set directly, so copying the value raises no Change here.
    min_ = o->min_;
    max_ = o->max_;
    value_ = o->value_;
    smallChange_ = o->smallChange_;
    largeChange_ = o->largeChange_;
  }
  Control::copyFrom(other);
}

}  // namespace platform
