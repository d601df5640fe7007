/*
 * Answers message boxes from a queue without showing them: show() records the request, then takes
 * the front answer if the box offers it. A missing or unsuitable answer marks the test as failed
 * but lets it run on.
 */
#include "platform/testing/fake_message_boxes.h"

#include <gtest/gtest.h>

namespace platform {

ScriptedMessageBoxes::ScriptedMessageBoxes() : previous_(setMessageBoxes(this)) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes() { setMessageBoxes(previous_); }

MessageAnswer ScriptedMessageBoxes::show(const MessageRequest& request, QWidget*) {
  shown_.push_back(request);
  // The fallback answer: Ok for a lone OK button, Cancel for OK/Cancel, No for the rest.
  const MessageAnswer safe = request.buttons == MessageButtons::Ok       ? MessageAnswer::Ok
                             : request.buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel
                                                                          : MessageAnswer::No;
  if (answers_.empty()) {
    if (request.buttons != MessageButtons::Ok)
      ADD_FAILURE() << "No answer scripted for the message box \"" << request.text.toStdString()
                    << "\"";
    return safe;
  }
  const MessageAnswer answer = answers_.front();
  // Removed before the check, so an unsuitable answer is used up too.
  answers_.pop_front();
  if (!offers(request.buttons, answer)) {
    ADD_FAILURE() << "The scripted answer is not a button of the message box \""
                  << request.text.toStdString() << "\"";
    return safe;
  }
  return answer;
}

}  // namespace platform
