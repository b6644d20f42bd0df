// State-display clip: a clip that draws its own children from the scene's flags on one display
// frame (frame 1, run each time the clip is created, or frame 2, run each time it is sent there).
// It writes nothing, registers no tap and never locks input; what other steps show or hide in it
// directly stays until its display frame runs again.
#pragma once

#include <string>
#include <vector>

#include "scene/content.h"

namespace lb::scene {

struct StateDisplayClip {
  enum class Form {
    ShowByFlag,  // every part hidden, then each part whose flag is 1 shown
    HideByFlag,  // each part whose flag is 1 hidden; the others keep their state
    PoseByFlag,  // each part whose flag is 1 rests on its frame 2; the others keep frame 1
  };

  struct Part {
    std::string child{};  // a child of the clip
    std::string flag{};   // a field of the scene clip, 0 or 1
  };

  std::string name{};
  std::string className{};  // default: the instance name
  std::string role = "clip";
  std::vector<Part> parts{};  // in the order they are drawn
  int display = 1;            // 1 or 2
  int frames = 0;             // 0: the display frame is the last; a later last frame rests
  Form form = Form::ShowByFlag;

  // The clip with its parts as plain children, each drawn on its own (one frame, or two to pose).
  Obj obj() const;
  // The display frame's drawing of the parts, as steps run from the clip's own frame.
  Steps draw() const;
};

}  // namespace lb::scene
