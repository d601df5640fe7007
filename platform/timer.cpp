#include "platform/timer.h"

#include <algorithm>

namespace platform {

Timer::Timer(Clock* clock) : clock_(clock) {}

Timer::~Timer() = default;

void Timer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  rearm();
}

void Timer::setInterval(int ms) {
  ms = std::max(ms, 0);
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_) rearm();
}

bool Timer::running() const { return enabled_ && interval_ > 0; }

void Timer::rearm() {
  if (!enabled_ || interval_ <= 0) {
    if (timer_) timer_->stop();
    return;
  }
  if (!timer_) {
    Clock& c = clock_ ? *clock_ : platform::clock();
    timer_ = c.createTimer([this] { fire(); });
  }
  timer_->start(interval_, true);
}

void Timer::fire() {
  // The handler may destroy this timer: call a copy and touch nothing afterwards.
  auto handler = onTimer;
  if (handler) handler();
}

Delay::Delay(Clock* clock) : clock_(clock) {}

Delay::~Delay() = default;

void Delay::start(int ms, std::function<void()> action) {
  if (!timer_) {
    Clock& c = clock_ ? *clock_ : platform::clock();
    timer_ = c.createTimer([this] { fire(); });
  }
  action_ = std::move(action);
  timer_->start(std::max(ms, 0), false);
}

void Delay::cancel() {
  if (timer_) timer_->stop();
  action_ = nullptr;
}

bool Delay::pending() const { return timer_ && timer_->isActive(); }

void Delay::fire() {
  // The action may start the delay again (its new action stays) or destroy it.
  auto action = std::move(action_);
  action_ = nullptr;
  if (action) action();
}

}  // namespace platform
