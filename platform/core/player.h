// The player: the stage, the one-thread event loop and everything scheduled on it.
//
// Order within one turn of the loop (tick):
//   1. queued input events, one at a time;
//   2. timers that are due, then tween steps;
//   3. one frame of every playing clip, then EnterFrame listeners.
// After every callback the player returns from (an input handler, a timer, a frame script, a
// tween step or completion), it drains: first the waiting go-tos (screen and view entry steps), in
// the order they were asked for, then zero-delay deferred calls, repeating until both are empty.
// Every scheduled callback has an owner; when the owner is destroyed the callback is dropped.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clip.h"
#include "platform/core/clock.h"
#include "platform/core/display_object.h"
#include "platform/core/random.h"
#include "platform/core/trace.h"
#include "platform/core/tween.h"

namespace lb {

enum class Notice { Idle, Present, Activate, Deactivate, Back };

struct PlayerConfig {
  double stageWidth = 800, stageHeight = 480;
  int fps = 24;
  double idleSeconds = 40;  // 0: no automatic idle notice
  std::uint64_t seed = 1;
};

using TimerId = std::uint64_t;

class Player {
 public:
  explicit Player(PlayerConfig config = {});
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // The player that objects of this thread belong to (the most recently constructed one alive).
  static Player& current();
  static bool exists();

  const PlayerConfig& config() const { return config_; }
  DisplayObject& stage() { return *stage_; }
  ObjectPtr stagePtr() { return stage_; }

  // Time, on the frame clock.
  std::uint64_t frameCount() const { return frames_; }
  double nowMs() const;
  void tick();

  // Scheduling. A zero-delay deferred call runs after the running code returns, before input.
  void defer(WeakObject owner, std::function<void()> fn);
  TimerId setTimeout(WeakObject owner, double ms, std::function<void()> fn);
  TimerId setInterval(WeakObject owner, double ms, std::function<void()> fn);
  void cancelTimer(TimerId id);
  TimerId tween(WeakObject owner, double from, double to, double seconds, Ease ease,
                std::function<void(double)> apply, std::function<void()> done = {});
  TimerId tweenX(const ObjectPtr& obj, double to, double seconds, Ease ease, std::function<void()> done = {});
  TimerId tweenY(const ObjectPtr& obj, double to, double seconds, Ease ease, std::function<void()> done = {});
  TimerId tweenAlpha(const ObjectPtr& obj, double to, double seconds, Ease ease, std::function<void()> done = {});
  void cancelTween(TimerId id);
  bool tweenRunning(TimerId id) const;

  // Input, in stage co-ordinates. Queued and handled on the next tick (or by pump()).
  void press(double x, double y);
  void move(double x, double y);
  void release(double x, double y);
  void typeText(const std::string& utf8);  // into the focused editable text field
  void backspace();
  Point pointer() const { return pointer_; }
  bool pointerDown() const { return down_; }
  // Handles queued input now, with the same draining as a tick, without advancing time.
  void pumpInput();
  // Topmost object that would take a pointer event at p (honouring visibility and input switches).
  DisplayObject* hitTest(Point p) const;
  TextField* focusedText() const;

  // Dragging: the object follows the pointer, keeping the offset at which it was grabbed.
  void startDrag(DisplayObject& obj);
  void stopDrag();
  DisplayObject* dragged() const;

  // Platform notices (idle/present are also raised by the player's own idle clock).
  void notify(Notice n);
  void onNotice(WeakObject owner, std::function<void(Notice)> fn);
  bool idle() const { return idle_; }
  void requestExit() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

  // Runs fn as a top-level callback: it counts as a handler, and the queues drain when it returns.
  void run(const std::function<void()>& fn);
  bool inCallback() const { return depth_ > 0; }

  // True while something is under way: deferred calls, waiting go-tos, one-shot timers, tweens,
  // queued input, or a clip playing that has not yet looped.
  bool busy() const;
  std::string busyReason() const;

  Trace& trace() { return trace_; }
  Random& random() { return random_; }
  Clock& clock() { return clock_; }

  // Player internals used by Clip.
  void queueGoto(Clip& clip);
  void registerPlaying(Clip& clip);
  void watchEnterFrame(WeakObject obj);
  // Drops every scheduled callback whose owner is gone (the loader calls it before it releases a
  // module, so that no callback made by module code outlives the module).
  void purgeDead();

 private:
  struct Deferred {
    WeakObject owner;
    std::function<void()> fn;
    bool ownerless;
  };
  struct Timer {
    TimerId id;
    WeakObject owner;
    double dueMs;
    double intervalMs;  // 0: one-shot
    std::uint64_t armedAt;
    std::function<void()> fn;
    bool ownerless;
  };
  struct Tween {
    TimerId id;
    WeakObject owner;
    double from, to;
    int frames, step;
    Ease ease;
    std::function<void(double)> apply;
    std::function<void()> done;
    std::uint64_t armedAt;
  };
  struct InputEvent {
    enum Kind { Press, Move, Release, Text, Backspace } kind;
    Point p;
    std::string text;
  };
  struct NoticeListener {
    WeakObject owner;
    std::function<void(Notice)> fn;
  };

  PlayerConfig config_;
  ObjectPtr stage_;
  std::uint64_t frames_ = 0;
  int depth_ = 0;
  bool draining_ = false;
  TimerId nextId_ = 1;
  std::deque<std::weak_ptr<DisplayObject>> gotoQueue_;
  std::deque<Deferred> deferred_;
  std::vector<Timer> timers_;
  std::vector<Tween> tweens_;
  std::deque<InputEvent> input_;
  std::vector<std::weak_ptr<DisplayObject>> playing_;
  std::vector<NoticeListener> noticeListeners_;
  std::vector<WeakObject> enterFrameWatch_;
  Point pointer_;
  bool down_ = false;
  std::weak_ptr<DisplayObject> pressTarget_;
  std::weak_ptr<DisplayObject> dragObj_;
  Point dragOffset_;
  std::weak_ptr<DisplayObject> focus_;
  std::uint64_t lastInputFrame_ = 0;
  bool idle_ = false;
  bool exitRequested_ = false;
  Trace trace_;
  Random random_;
  Clock clock_;
  Player* previous_ = nullptr;

  void enter();
  void leave();
  void drain();
  void dispatch(EventType type, DisplayObject* target, Point p);
  void handleInput(const InputEvent& ev);
  void runTimers();
  void runTweens();
  void advanceClips();
  void dispatchEnterFrame(DisplayObject& obj);
};

// Shorthand for Player::current().
inline Player& player() { return Player::current(); }

}  // namespace lb
