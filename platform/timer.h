#pragma once
// The timer control of a form, as the designs use it (Reloj1, Espera, Metro, ...), and Delay,
// a one-shot for waits that serve events.
//
// A Timer fires onTimer every Interval ms while Enabled. An Interval of 0 never fires, and
// "enabled with interval 0" is legal and silent. Changing Interval while enabled re-arms it
// (the count starts again from the change); enabling an enabled timer changes nothing;
// disabling and enabling again starts a fresh count. A handler usually disables its own timer
// first, so that no event runs twice for one step. Timers are created disabled, with
// Interval 0: the program sets them up as its form's design does.
//
// Waiting while serving events (the answer window, a rest, a random delay before a stimulus)
// is a timed state of the program, never a nested event loop:
//
//   void Sesion::preparaPresentacion() {
//     estado_ = Estado::Retardo;                 // 1. enter the state
//     Reloj1.setInterval(1000 + ...);            // 2. arm the timer that ends it
//     Reloj1.setEnabled(true);
//   }                                            // 3. return to the event loop
//   void Sesion::Reloj1_Timer() {
//     Reloj1.setEnabled(false);                  // 4. one firing per step
//     if (estado_ != Estado::Retardo) return;
//     estado_ = Estado::Presentacion; ...
//   }
//   void Sesion::Tablero_MouseDown(...) {        // input meanwhile sees the state, so it can
//     if (estado_ == Estado::Retardo) { ... }    //    never start a second trial
//   }
//
// The handler that starts the wait has returned before any input is served, and re-arming a
// Timer or a Delay replaces its pending firing, so at most one step is ever pending per timer.

#include "platform/clock.h"

#include <functional>
#include <memory>

namespace platform {

class Timer {
 public:
  // clock == nullptr: platform::clock() at the moment the timer is first armed.
  explicit Timer(Clock* clock = nullptr);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // The Timer event. The timer may be disabled, re-armed or destroyed from inside it.
  std::function<void()> onTimer;

  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  // Milliseconds; negative values count as 0.
  void setInterval(int ms);
  int interval() const { return interval_; }
  // Enabled with an interval above 0: it will fire.
  bool running() const;

 private:
  void rearm();
  void fire();

  Clock* clock_;
  std::unique_ptr<ClockTimer> timer_;
  bool enabled_ = false;
  int interval_ = 0;
};

// A one-shot: start(ms, action) runs action once, ms from now, from the event loop. Starting
// it again replaces the pending action; cancel() drops it; destroying it cancels it. ms <= 0
// runs the action on the next turn of the event loop (with a VirtualClock: the next advance).
class Delay {
 public:
  explicit Delay(Clock* clock = nullptr);
  ~Delay();
  Delay(const Delay&) = delete;
  Delay& operator=(const Delay&) = delete;

  void start(int ms, std::function<void()> action);
  void cancel();
  bool pending() const;

 private:
  void fire();

  Clock* clock_;
  std::unique_ptr<ClockTimer> timer_;
  std::function<void()> action_;
};

}  // namespace platform
