/*
 * Shows a modal message box and returns the button chosen as a MessageAnswer. Callers go through
 * messageBox, which packs the arguments into a MessageRequest and hands it to the installed
 * MessageBoxes or, without one, to a built-in Qt version. That version picks a parent window, sets
 * up buttons and captions, and waits for the answer. The installed pointer is shared by the whole
 * process.
 */
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "platform/texts.h"

namespace platform {

// True if the button set contains that answer: OkCancel offers Ok and Cancel, so asking it for No
// gives false.
bool offers(MessageButtons buttons, MessageAnswer answer) {
  switch (buttons) {
    case MessageButtons::Ok: return answer == MessageAnswer::Ok;
    case MessageButtons::OkCancel:
      return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case MessageButtons::YesNo: return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
  }
  return false;
}

namespace {

QWidget* programWindow() {
  if (QWidget* w = QApplication::activeWindow()) return w;
  // With no active window, any visible top-level window will do. Message boxes are skipped so that
  // a new box isn't attached to one already open. Null means the box gets no parent.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !w->inherits("QMessageBox")) return w;
  return nullptr;
}

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer QtMessageBoxes::show(const MessageRequest& request, QWidget* parent) {
  if (!parent) parent = programWindow();
  QMessageBox box(parent);
  box.setWindowTitle(request.title.isEmpty() ? QCoreApplication::applicationName()
                                             : request.title);
  box.setText(request.text);
  box.setIcon(qtIcon(request.icon));
  // The program's window is frameless and full-screen: without this the box could open
  // behind it and leave the program waiting for an answer nobody can see.
  // exec() makes the box application modal; setting the modality by hand after this would
  // drop the flag again.
  box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
  switch (request.buttons) {
    case MessageButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      // Esc or closing the window counts as Ok, the one answer there is.
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case MessageButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      // Enter answers Yes while Esc or closing the window answers No, so a question can't be left
      // without an answer.
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
      break;
  }
  // The operator's language, never the toolkit's own words.
  const PlatformTexts& words = texts();
  // Lists all four buttons whatever the set; box.button() returns null for those not in the box,
  // and the loop skips them.
  const std::pair<QMessageBox::StandardButton, const QString*> captions[] = {
      {QMessageBox::Ok, &words.ok}, {QMessageBox::Cancel, &words.cancel},
      {QMessageBox::Yes, &words.yes}, {QMessageBox::No, &words.no}};
  for (const auto& [button, caption] : captions)
    if (QAbstractButton* b = box.button(button)) b->setText(*caption);
  // Blocks here in a nested event loop, so timers and other events of the program still run while
  // the box is open.
  const int pressed = box.exec();
  switch (pressed) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: break;
  }
  // Closed without a button: the answer that does nothing.
  switch (request.buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::OkCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNo: return MessageAnswer::No;
  }
  return MessageAnswer::Cancel;
}

namespace {
MessageBoxes* installedBoxes = nullptr;
}

// Ownership stays with the caller, who must keep the object alive while it is installed. The
// returned pointer lets the caller put the former one back.
MessageBoxes* setMessageBoxes(MessageBoxes* boxes) {
  MessageBoxes* previous = installedBoxes;
  installedBoxes = boxes;
  return previous;
}

MessageAnswer messageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                         const QString& title, QWidget* parent) {
  // Built on the first call and kept for the rest of the run, even if a replacement is installed
  // at the time.
  static QtMessageBoxes qtBoxes;
  MessageBoxes& boxes = installedBoxes ? *installedBoxes : qtBoxes;
  // The title comes second in the request but fourth among this function's parameters, so the
  // order here matters.
  return boxes.show(MessageRequest{text, title, buttons, icon}, parent);
}

}  // namespace platform
