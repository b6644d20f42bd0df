// An inspect-view combine: in the inspect view of a carried container slot, parts are dropped on a
// target; each accepted part shows its mark and sets its flag; when every part flag is 1 the new
// item is shown there and armed, and its pick-up (a container pick-up) hides the container. The
// view's set-up redraws the marks and the item from the flags. The container itself may be a
// part (it then stays carried). The target may be the new item itself, standing hidden until the
// parts are in (hidden targets take drops). In a fixed order each part is refused until every part
// listed before it is in.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct InspectCombine {
  struct Part {
    std::string slot;
    std::string flag;
    std::string shows{};  // its mark, shown once placed
    Steps mark{};
    bool keep = false;  // the slot stays carried (the container as a part)
  };
  std::string container;  // the carried slot whose tap opens the view
  std::string view;       // its inspect view
  std::string target;
  std::vector<Part> parts{};
  bool fixedOrder = false;  // parts are accepted only in their listed order
  std::string item{};       // the new item (hidden until the parts are in)
  bool hidesMarks = false;  // the full set hides the marks as the item shows

  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
