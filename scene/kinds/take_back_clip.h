// Take-back clip: a two-frame clip that shows a thing placed into it from an inventory slot
// (frame 1 empty, frame 2 with the thing) and gives it back into the same slot when its take-back
// part is tapped, while the guard flag is 0. Placing and taking back swap two flags that the view
// set-ups read (placed, returned); a third, the shown flag, is set every time frame 2 shows and
// never cleared, so a puzzle that needs the thing shown once stays solvable after a take-back.
// No sound, no input lock, no counter.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct TakeBackClip {
  std::string name{};       // the clip ("phframe")
  std::string className{};  // default: the name
  std::string slot{};       // the slot placed and given back ("side36")
  std::string view{};       // the placing view, whose drop test places the slot on the clip
  std::vector<std::string> copies{};  // further views that show the same clip and re-pose it
  std::string part{};       // the take-back tap area, present on frame 2 ("cloth")
  std::string handler{};    // its tap handler's name (default: part + "fun")
  std::string placedFlag{};
  std::string returnedFlag{};
  std::string shownFlag{};
  std::string guard{};  // the take-back works only while this flag is 0

  Obj obj() const;
  DropTest placeTest() const;
  // A view's re-pose: frame 2 while placed, else frame 1 once returned.
  Step rePose() const;
  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
