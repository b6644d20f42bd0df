// Gate clip: a small clip that shows a passage kept shut until the scene opens it. The scene
// starts it (plays it from frame 2, or 3 in the two-stage form) or, in a view that finds it open,
// poses it on its last frame. The last frame rests, turns the scene's input on (in the locking
// forms), sets the gate flag where the gate has one, and arms the gate hotspot, a child tap area
// present on the last frame whose tap sends the scene to a fixed view. Posing it open runs that
// end action again without the animation.
#pragma once

#include <string>
#include <vector>

#include "scene/content.h"

namespace lb::scene {

struct GateClip {
  std::string name{};               // instance name ("gate1")
  std::string className{};          // the artists' symbol name ("Timeline_43")
  int last = 15;                    // the open frame (2 in the switch form)
  bool locks = true;                // input off from the first animation frame while it opens
  bool lateStop = false;            // input back on one frame before the last
  bool twoStage = false;            // frame 2 rests, a first stage the scene poses; it opens from 3
  std::string flag{};               // the gate flag set on the last frame ("" : none)
  std::string startFlag{};          // set on frame 2, where the opening starts or its first stage rests
  std::string hotspot = "click2";
  std::string to = "img2";
  std::vector<Obj> parts{};         // parts drawn inside it whose frames only the scene sets

  Obj obj() const;
  // The end action alone (flag, then the hotspot armed), for clips of other patterns that end as
  // a gate does: a dial box or a trigger clip that opens a way. Their hotspot is theirs to draw.
  Steps endAction() const;
  // A view's redraw: the gate on its last frame once every need holds.
  Step poseOpen(Needs needs) const;
};

}  // namespace lb::scene
