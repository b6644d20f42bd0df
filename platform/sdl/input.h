// Turns SDL events into the player's input: mouse and the first finger of a touch become press,
// move and release in stage co-ordinates; Escape and the Android back key become the back
// notice; focus and minimising become activate and deactivate; typed text goes to the focused
// text field.
#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <optional>

#include "platform/core/player.h"
#include "platform/sdl/stage_fit.h"

namespace lb::sdl {

class InputRouter {
 public:
  // `fit` maps window co-ordinates (as mouse events give them) to the stage.
  InputRouter(Player& player, StageFit& fit) : player_(player), fit_(fit) {}

  // Handles one event; returns false for the event that closes the window.
  bool handle(const SDL_Event& e);
  // Pointer moves are gathered and only the latest one is passed on, before the next press or
  // release and at the end of each batch of events.
  void flush();

 private:
  Player& player_;
  StageFit& fit_;
  std::optional<Point> pendingMove_;
  std::optional<SDL_FingerID> finger_;  // the finger that acts as the pointer
  bool mouseDown_ = false;
  bool active_ = true;

  void press(Point p);
  void release(Point p);
  void setActive(bool on);
};

}  // namespace lb::sdl
