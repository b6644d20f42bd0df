// A staged lock: dial pieces that step one frame forward per tap (once every arming flag is 1),
// with an ordered list of cumulative patterns in place of one target. After each tap the first
// pattern that every piece shows is taken; its stage is credited only when its own flag is 0 and
// the stage before it has been credited. A credited stage plays the progress clip from its
// segment's start frame, runs its final effect (last stage), shows its mark and sets its flag.
// The progress clip never locks input; its last rest frame arms its prize. No solved guard, no coin.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct StagedLock {
  struct Stage {
    std::vector<int> targets;  // one frame per piece, the stages before kept
    std::string flag;
    int from = 0, rest = 0;  // the progress clip's segment
    std::string mark{};
    Steps effect{};  // the final effect (as a rule of the last stage only)
  };
  std::string view;
  std::string prefix;  // pieces prefix1 .. prefixN, tap handler `<prefix>fun`
  int pieceFrames = 0;  // 0: the largest target
  std::vector<std::string> arming{};
  std::vector<Stage> stages{};
  std::string progress;                 // the progress clip's instance name
  std::string progressClass{};
  int placedRest = 0;                   // the rest frame of the segment a drop starts (0: none)
  std::string placedFlag{};             // the flag that drop sets: the view poses the clip there
  std::vector<std::string> prize{};     // items the progress clip offers at its last rest
  std::vector<std::string> copies{};    // views with copies of the pieces and progress clip: posed, no taps

  int pieces() const { return stages.empty() ? 0 : static_cast<int>(stages.front().targets.size()); }
  std::string piece(int k) const { return prefix + std::to_string(k); }
  // The progress clip: rests on frame 1, on the placement rest and on each stage's rest.
  Obj progressClip() const;
  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
