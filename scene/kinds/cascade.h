// Cascade: small clips that play one after another, each started by the one before. The scene
// plays the first from frame 2; every link takes the scene's input on its frame 2, and its last
// frame rests and plays the next link from frame 2; the last link's last frame gives input back
// (the input lock is one switch: the links lock it once each, the end unlocks it once).
//
// A cascade that has run is only restored: a view that holds it poses the links, in order, on
// their last frames. Each arrival runs that frame's steps, so a link starts its successor just
// before the successor is posed in turn, and the last one's arrival gives input back: the view
// shows the cascade at rest, input on, with nothing left playing.
#pragma once

#include <string>
#include <vector>

#include "scene/content.h"

namespace lb::scene {

struct Cascade {
  struct Link {
    std::string name;
    std::string className{};  // "": the instance name
  };
  std::vector<Link> links{};  // in the order they play
  int last = 6;               // every link's last frame
  std::string role = "clip";

  // The link of that instance name, as a live clip.
  Obj clip(const std::string& name) const;
  bool has(const std::string& name) const;
  // A view's redraw: once every need holds, each link on its last frame, in order.
  Step restore(Needs needs) const;
};

}  // namespace lb::scene
