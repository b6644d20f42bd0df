// The monkey's check of how lock pieces are drawn: a tap on a piece (or a stepper's button) drawn
// as movable must move it (its frame, or the frame of the clip the button steps, changes), and a
// tap on one drawn still must not. Only taps that reach the piece while the scene takes input are
// judged, and only where the piece and what it moves are still there after the tap.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace lb {

class DisplayObject;
class Player;
class ScriptHost;

class MotionCheck {
 public:
  // Before the tap on `name`: notes how the piece it reaches is drawn and the frame it shows.
  void before(const Player& player, const ScriptHost& host, const std::string& name);
  // After the tap: why the drawing did not tell what the tap did; nullopt when it did, or when
  // the tap was not judged.
  std::optional<std::string> after();

 private:
  std::weak_ptr<DisplayObject> piece_, moved_;
  std::string name_;
  bool movable_ = false;
  int frame_ = 0;
};

}  // namespace lb
