// Picture gate: pictures dropped one by one, in any order, on one target of a view, each showing
// its picture there and setting its flag; hotspots of the view that lead on only once every
// picture is in. Until then a tap on a gated hotspot does nothing at all (no move, no sound); the
// pictures' flags alone hold the gate open, so it needs no flag of its own. The view shows each
// placed picture again on every entry.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct PictureGate {
  struct Picture {
    std::string slot;
    std::string flag;
    std::string shows;  // the picture drawn by the target once placed (hidden until then)
  };
  struct Gated {
    std::string hotspot;
    std::string to{};    // default: imgK for clickK
    bool click = false;  // the click sound on the move (there is none while shut)
  };
  std::string view;
  std::string target;
  std::vector<Picture> pictures{};
  std::vector<Gated> hotspots{};

  // Every picture's flag at 1.
  Needs open() const;
  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
