// A merged item: several carried pieces, each drawn in one view as a panel of one-way switches
// (a switch clip), shown only while its piece is carried. A tap on any piece's slot opens the view.
// When every switch of every panel is on, the panels give way to the merged item at once, whose
// pick-up hides all the pieces' slots. The item's tap is armed on every entry even while it stands
// hidden, so that the last switch can show it ready to take; hidden, it takes no tap.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/switch_clip.h"

namespace lb::scene {

struct MergedItem {
  struct Piece {
    std::string slot;   // the carried piece; its tap opens the view
    std::string taken;  // its item's taken flag, which shows its panel
    SwitchClip panel;   // the panel's switches (their flags form the joint group of all panels)
  };
  std::string view;
  std::vector<Piece> pieces{};
  std::string item;  // the merged item, standing hidden in the view

  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
