// Wait-for-flags clip: a small clip that takes several contributions before it completes. Each
// contribution (a drop or a tap of the scene) sets its flag and plays the clip's first part,
// which ends at the middle frame M; there the clip rests unless every flag of its list is 1, in
// which case it sets its pass flag (where it has one) and plays on through its second part to its
// end frame E, which rests and performs the end action (arming the items inside it). The test
// runs only when the clip reaches M: a flag set while it waits there does not move it.
//
// In the locking form the scene's input is off from `lockFrom` until the clip rests: at M when it
// waits, at E when it passes (it does not let go of the input between its two parts, so that the
// view cannot be left after the flags are in and before the pass flag and end action are done).
// A view re-poses a passed clip at E (poseDone), which performs the end action again.
#pragma once

#include <string>
#include <vector>

#include "scene/content.h"

namespace lb::scene {

struct WaitForFlagsClip {
  std::string name{};
  std::string className{};  // default: the instance name
  int from = 2;             // start frame of the first part (3 where frame 2 is a second rest frame)
  bool restsOnTwo = false;  // frame 2 is a rest frame that the scene poses (a lit torch)
  int middle = 0;           // M
  int last = 0;             // E
  std::vector<std::string> flags{};  // all 1 at M: the clip passes
  std::string passFlag{};            // set when it passes ("" : none)
  bool locks = false;
  int lockFrom = 0;                  // 0: the first part's start frame
  std::vector<std::string> items{};  // drawn inside from E on, armed there
  Steps end{};                       // further steps of E, after the items are armed

  Obj obj() const;
  // A contribution's play of the first part (the drop or tap sets its own flag).
  Step contribute() const;
  // A view's redraw: at E once passed (by the pass flag, or by every flag of the list).
  Step poseDone() const;
};

}  // namespace lb::scene
