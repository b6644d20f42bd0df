// A dial box: a small clip that holds the pieces of one dial lock and its prize. Its frame 1 rests
// and registers its pieces; solved, it plays itself from frame 2 (input locked in the locking
// forms) and its last frame rests, unlocks and arms the prize. A view poses a solved box at its
// last frame. Main-view copies are the same clip (live: their pieces take taps, their last frame
// arms the prize there too) unless drawn as pictures (no taps, no prizes), laid out beside `copiesNear` when given.
#pragma once

#include <string>
#include <vector>

#include "scene/kinds/dial_lock.h"
#include "scene/patterns.h"

namespace lb::scene {

struct DialBox {
  std::string name;
  std::string className{};
  std::vector<std::string> views{};  // its close-up first, then the main views that show a copy
  DialRule rule{};                   // effect empty: the box plays itself from frame 2
  int last = 10;
  Form form = Form::Standard;
  std::vector<std::string> prize{};  // items armed at the last frame
  bool pictureCopies = false;
  bool posesPieces = false;  // solved, its last frame also turns each piece to its target
  std::string copiesNear{};  // the hotspot the main-view copies stand beside (the close-up's)

  // The box as an object (for a level that places it itself, nested in another clip say).
  Obj clip() const;
  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
