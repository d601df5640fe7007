// Message boxes: the Qt box over a full-screen window, and the scripted fake for tests.
#include "platform/message_box.h"

#include "platform/testing/fake_message_boxes.h"
#include "platform/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

// Filled in while the box is open, because the box is gone by the time messageBox() returns and
// could not be examined then.
struct Seen {
  QString title, text;
  QStringList captions;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  bool onTop = false;
  QWidget* parent = nullptr;
};

// Once the box is up, records what it shows and presses `press` (or Esc when NoButton).
void answerWhenShown(Seen* seen, QMessageBox::StandardButton press) {
  // Must be called before messageBox(), which blocks: the timer fires inside the event loop that
  // the box runs. The lambda keeps the pointer, so the Seen object has to live until the box has
  // closed.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      // Queues another try for the next turn of the event loop, and so on until a message box is
      // the active modal widget.
      answerWhenShown(seen, press);  // not up yet
      return;
    }
    seen->title = box->windowTitle();
    seen->text = box->text();
    seen->icon = box->icon();
    seen->buttons = box->standardButtons();
    for (QAbstractButton* b : box->buttons()) seen->captions.append(b->text());
    // Button order differs between desktop styles. Sorting makes the captions comparable, so
    // expected lists must be written in sorted order, such as "No" before "Yes".
    seen->captions.sort();
    seen->onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    seen->parent = box->parentWidget();
    // reject() closes the box the way Esc does. Any other value must be one of the box's own
    // buttons, since button() returns null for one it does not have.
    if (press == QMessageBox::NoButton)
      box->reject();
    else
      box->button(press)->click();
  });
}

}  // namespace

TEST(QtMessageBoxes, ShowsTitleTextIconAndButtonsAndReturnsThePressedButton) {
  QWidget window(nullptr, Qt::FramelessWindowHint);
  // Covers the whole screen without a frame, the situation in which a box could end up hidden
  // behind the program's window.
  window.setGeometry(QRect(QPoint(0, 0), QApplication::primaryScreen()->size()));
  window.show();

  struct Case {
    MessageButtons buttons;
    MessageIcon icon;
    QMessageBox::StandardButton press;
    MessageAnswer expected;
    QMessageBox::StandardButtons offered;
    QMessageBox::Icon qtIcon;
  };
  // Each row pairs the request with what the Qt box must offer and what must come back. Every
  // button of the three sets is pressed at least once.
  const std::vector<Case> cases{
      {MessageButtons::Ok, MessageIcon::Critical, QMessageBox::Ok, MessageAnswer::Ok,
       QMessageBox::Ok, QMessageBox::Critical},
      {MessageButtons::OkCancel, MessageIcon::Question, QMessageBox::Ok, MessageAnswer::Ok,
       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question},
      {MessageButtons::OkCancel, MessageIcon::Warning, QMessageBox::Cancel, MessageAnswer::Cancel,
       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning},
      {MessageButtons::YesNo, MessageIcon::Question, QMessageBox::Yes, MessageAnswer::Yes,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
      {MessageButtons::YesNo, MessageIcon::Information, QMessageBox::No, MessageAnswer::No,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Information},
      // Closed without a button: the answer that changes nothing.
      {MessageButtons::YesNo, MessageIcon::None, QMessageBox::NoButton, MessageAnswer::No,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon},
      {MessageButtons::OkCancel, MessageIcon::None, QMessageBox::NoButton, MessageAnswer::Cancel,
       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoIcon},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // Adds the row number to any failure below, since all rows share the same lines.
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    // A fresh record for each row: the captions are appended, so a reused one would carry over
    // those of earlier boxes.
    Seen seen;
    answerWhenShown(&seen, c.press);
    const MessageAnswer answer =
        platform::messageBox("Error: fuera de pantalla", c.buttons, c.icon, "Borrar", &window);
    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(seen.title, "Borrar");
    EXPECT_EQ(seen.text, "Error: fuera de pantalla");
    EXPECT_EQ(seen.icon, c.qtIcon);
    EXPECT_EQ(seen.buttons, c.offered);
    EXPECT_TRUE(seen.onTop);
    EXPECT_EQ(seen.parent, &window);
  }
}

TEST(QtMessageBoxes, WithoutAParentTheBoxStaysOverTheProgramsWindowAndTakesTheProgramsName) {
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.resize(200, 100);
  window.show();
  window.activateWindow();
  // Activation reaches the window as an event. Running the queue here lets it become the active
  // window before the box looks for a parent.
  QCoreApplication::processEvents();
  QCoreApplication::setApplicationName("VEQ_OvrinGS");
  Seen seen;
  answerWhenShown(&seen, QMessageBox::Ok);
  // With the text alone, the box offers OK and finds both its parent and its title by itself.
  EXPECT_EQ(platform::messageBox("Error 2"), MessageAnswer::Ok);
  EXPECT_EQ(seen.parent, &window);
  EXPECT_EQ(seen.title, "VEQ_OvrinGS");
}

// The buttons speak the operator's language once the program has set it.
TEST(QtMessageBoxes, ButtonsTakeTheCaptionsTheProgramSet) {
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.resize(200, 100);
  window.show();
  // The texts are shared by the whole process, so they are saved here and put back below.
  // Otherwise later tests would see Spanish captions.
  const platform::PlatformTexts before = platform::texts();
  platform::PlatformTexts spanish;
  spanish.ok = "Aceptar";
  spanish.cancel = "Cancelar";
  spanish.yes = "Sí";
  spanish.no = "No";
  platform::setTexts(spanish);
  struct Case {
    MessageButtons buttons;
    QMessageBox::StandardButton press;
    MessageAnswer expected;
    QStringList captions;
  };
  const Case cases[] = {
      {MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok, {"Aceptar"}},
      {MessageButtons::OkCancel, QMessageBox::Cancel, MessageAnswer::Cancel, {"Aceptar", "Cancelar"}},
      {MessageButtons::YesNo, QMessageBox::Yes, MessageAnswer::Yes, {"No", "Sí"}},
  };
  for (const Case& c : cases) {
    Seen seen;
    answerWhenShown(&seen, c.press);
    EXPECT_EQ(platform::messageBox("¿Borrar?", c.buttons, MessageIcon::Question, "", &window), c.expected);
    EXPECT_EQ(seen.captions, c.captions);
  }
  platform::setTexts(before);
  // A second box after the texts are restored shows that captions are read anew for each box and
  // not kept from an earlier one.
  Seen seen;
  answerWhenShown(&seen, QMessageBox::Yes);
  platform::messageBox("Delete?", MessageButtons::YesNo, MessageIcon::Question, "", &window);
  EXPECT_EQ(seen.captions, (QStringList{"No", "Yes"}));
}

TEST(ScriptedMessageBoxes, AnswersInOrderAndRecordsEachBox) {
  platform::ScriptedMessageBoxes boxes;
  // Answers are used up in the order they were queued: Cancel goes to the first question, Yes to
  // the second.
  boxes.answerNext(MessageAnswer::Cancel);
  boxes.answerNext(MessageAnswer::Yes);

  EXPECT_EQ(platform::messageBox("¿Borra?", MessageButtons::OkCancel, MessageIcon::Question, "T1"),
            MessageAnswer::Cancel);
  EXPECT_EQ(platform::messageBox("¿Graba?", MessageButtons::YesNo, MessageIcon::Question, "T2"),
            MessageAnswer::Yes);
  EXPECT_EQ(platform::messageBox("Error 3"), MessageAnswer::Ok);  // an OK box needs no script

  // The OK box is recorded too, although it took no answer from the script.
  ASSERT_EQ(boxes.count(), 3);
  EXPECT_EQ(boxes.shown()[0].text, "¿Borra?");
  EXPECT_EQ(boxes.shown()[0].title, "T1");
  EXPECT_EQ(boxes.shown()[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(boxes.shown()[0].icon, MessageIcon::Question);
  EXPECT_EQ(boxes.shown()[1].buttons, MessageButtons::YesNo);
  EXPECT_EQ(boxes.last().text, "Error 3");
  EXPECT_EQ(boxes.last().buttons, MessageButtons::Ok);
  EXPECT_EQ(boxes.answersLeft(), 0);
}

TEST(ScriptedMessageBoxes, AnUnansweredQuestionOrAWrongAnswerFailsTheTestAndChangesNothing) {
  platform::ScriptedMessageBoxes boxes;
  // Starts as Yes so that the No expected below can come just from the call.
  MessageAnswer answer = MessageAnswer::Yes;
  // The macro passes when the statement raises exactly one non-fatal failure whose message
  // contains the given text, so the fake's complaint is expected here and does not fail this test.
  EXPECT_NONFATAL_FAILURE(answer = platform::messageBox("¿Graba?", MessageButtons::YesNo),
                          "No answer scripted");
  // Without a script the fake still returns the answer that declines, No here and Cancel for OK
  // and Cancel, so the code under test does not go ahead.
  EXPECT_EQ(answer, MessageAnswer::No);

  // Yes is not offered by an OK and Cancel box, so the fake must report it and not hand it on.
  boxes.answerNext(MessageAnswer::Yes);
  EXPECT_NONFATAL_FAILURE(answer = platform::messageBox("¿Borra?", MessageButtons::OkCancel),
                          "not a button");
  EXPECT_EQ(answer, MessageAnswer::Cancel);
}

TEST(ScriptedMessageBoxes, InstallsItselfWhileItLives) {
  // setMessageBoxes() returns what was installed before, so swapping in null and putting the old
  // value straight back reads the current one without changing it.
  auto* before = platform::setMessageBoxes(nullptr);
  platform::setMessageBoxes(before);
  {
    platform::ScriptedMessageBoxes boxes;
    auto* current = platform::setMessageBoxes(nullptr);
    // The fake has to be in place again before the block ends, so that its destructor finds the
    // state it set up.
    platform::setMessageBoxes(current);
    EXPECT_EQ(current, &boxes);
  }
  auto* after = platform::setMessageBoxes(nullptr);
  platform::setMessageBoxes(after);
  // Leaving the block brought back whatever was installed before the fake, so one test's script
  // cannot answer the boxes of the next.
  EXPECT_EQ(after, before);
}
