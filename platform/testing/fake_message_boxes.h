#pragma once
// Message boxes for tests: answered from a queue of scripted answers, each box recorded with
// its title, text, buttons and icon. Installs itself while it lives.
//
// An OK box with nothing scripted answers Ok. A question box (OK/Cancel, Yes/No) with nothing
// scripted, or a scripted answer the box does not offer, is a fault in the test: it fails the
// test and answers Cancel or No, the answer that changes nothing.

#include "platform/message_box.h"

#include <deque>
#include <vector>

namespace platform {

class ScriptedMessageBoxes final : public MessageBoxes {
 public:
  ScriptedMessageBoxes();
  ~ScriptedMessageBoxes() override;
  ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
  ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

  void answerNext(MessageAnswer answer) { answers_.push_back(answer); }
  int answersLeft() const { return static_cast<int>(answers_.size()); }

  const std::vector<MessageRequest>& shown() const { return shown_; }
  const MessageRequest& last() const { return shown_.back(); }
  int count() const { return static_cast<int>(shown_.size()); }
  void clear() { shown_.clear(); }

  MessageAnswer show(const MessageRequest& request, QWidget* parent) override;

 private:
  MessageBoxes* previous_;
  std::deque<MessageAnswer> answers_;
  std::vector<MessageRequest> shown_;
};

}  // namespace platform
