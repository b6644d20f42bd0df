// The panel scene: a scene clip whose inventory slots stand in a side panel clip (`sidepanel`)
// over every view, whose items carry taken flags named after the item ("badge" -> "badgetaken",
// "itm3" -> "itm3taken"), whose views stand at frames the level chooses, and whose close-ups are
// left by a return button that goes by label lists or by close-up marks. It has no main-view
// memory, no click sound and no pick-up sound (the sound set is loop-only or silent). A carried
// slot may open a close-up overlay (close_up_overlay.h). Everything else is the standard scene's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct PanelScene {
  // An item and the panel slot its pick-up shows (and further slots it hides).
  struct Item {
    std::string name;
    std::string slot;
    std::vector<std::string> hides{};
  };

  std::string sceneClass;
  std::string slotPrefix = "side";
  int slotCount = 0;
  std::vector<Item> items{};             // their taken flags, in this order, are zeroed first
  std::vector<std::string> stateFlags{};  // hit1 ... as the level declares them
  int mainViews = 1;                      // img1 .. imgN
  std::vector<int> mainViewNumbers{};     // instead: the numbers K of the main views imgK
  std::vector<int> closeUps{};            // the numbers K of the close-ups imgK
  std::function<int(int)> frameOf = [](int k) { return 5 * k; };  // the frame of view imgK
  std::string startView = "img1";
  std::vector<NavRow> moves{};             // the main-view buttons' label pairs
  std::string returnButton = "downbtn";    // serves every close-up
  std::vector<ReturnList> returnLists{};   // the return by label lists, tested in order ...
  std::vector<CloseUpMark> marks{};        // ... or by close-up marks, tested in order
  std::vector<std::string> returnAlsoIn{};  // main views that show the return button too
  SoundSet sounds = SoundSet::Silent;       // LoopOnly or Silent

  static std::string takenFlag(const std::string& item) { return item + "taken"; }
  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
