// A close-up overlay: a two-frame clip of a panel scene, over every view, that shows a close-up in
// place without changing the view. Frame 1 is closed (the clip rests there hidden and covers
// nothing); a tap on its carried slot sends it to frame 2, open, whose set-up registers its close
// button and runs the overlay's own steps (the parts' taps, the parts re-posed from the scene's
// flags). Its parts exist only while it is open, so a drop test on a part (a test of no view)
// fails while it is closed. It locks no input; the side panel stays usable while it is open, and
// it stays open over a new view. It keeps no state: its parts work on the scene's flags.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct CloseUpOverlay {
  std::string name;                 // its instance name ("paperuse")
  std::string className{};
  std::string slot;                 // the carried slot whose tap opens it
  bool hidesSlot = false;           // the slot is hidden while it is open, shown again on close
  std::string closeButton;          // a plain button of the open frame
  std::vector<Obj> parts{};         // the open frame's parts, laid out inside it
  Steps open{};                     // the open frame's set-up after its close button's
  std::optional<Rect> place{};      // where it stands; default: over the view area

  Obj obj(const Rect& area) const;  // the clip, standing over `area`
  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
