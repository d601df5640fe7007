#pragma once
// Modal message boxes: OK, OK/Cancel and Yes/No, with an icon and a title, returning the
// button pressed. Programs call platform::messageBox(); tests install ScriptedMessageBoxes
// (platform/testing/fake_message_boxes.h), which answers from a queue and records each box.
//
// The real box is a QMessageBox over the program's full-screen window, kept on top of it. Like
// the designs' boxes it is modal: the window gets no input until it is answered (timers keep
// running).

#include <QString>

class QWidget;

namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
  QString text;
  QString title;
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // parent: the window to stay above; nullptr means the active window of the program.
  virtual MessageAnswer show(const MessageRequest& request, QWidget* parent) = 0;
};

// The QMessageBox implementation. An empty title shows the application's name; the buttons
// carry the captions of platform::texts(). Closing the box without a button (Esc, window
// close) answers Cancel or No, or Ok for an OK box.
class QtMessageBoxes final : public MessageBoxes {
 public:
  MessageAnswer show(const MessageRequest& request, QWidget* parent) override;
};

// Shows a box through the installed service.
MessageAnswer messageBox(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                         MessageIcon icon = MessageIcon::None, const QString& title = QString(),
                         QWidget* parent = nullptr);

// Whether a box with these buttons has the button of that answer.
bool offers(MessageButtons buttons, MessageAnswer answer);

// Installs a service (nullptr: back to QtMessageBoxes) and returns the previous installed one.
MessageBoxes* setMessageBoxes(MessageBoxes* boxes);

}  // namespace platform
