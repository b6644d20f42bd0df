// Sequence box: a small clip with plain buttons N1 .. NK that must be pressed in the order of
// their numbers. A wrong press restarts the run (it does not itself count as a first press).
// When the K-th button ends a correct run the buttons go silent; if the box's needs hold it opens:
// its solved marker is set, the coin paid where the box pays one, it plays on from frame 2 (input
// locked in the standard form) and sets its solved flag; its last frame rests, unlocks and arms
// the prize. Without its needs a complete run opens nothing and the box stays silent until its
// view is entered again. The box keeps nothing between entries; the level poses an opened box at
// its last frame from the solved flag.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/patterns.h"

namespace lb::scene {

struct SequenceBox {
  std::string name{};
  std::string className{};
  int buttons = 6;
  Needs needs{};
  std::string solved{};  // the scene flag set when it opens
  bool coin = false;
  int last = 15;
  Form form = Form::Standard;
  std::vector<std::string> prize{};  // items inside, armed on the last frame

  Obj obj() const;
};

}  // namespace lb::scene
