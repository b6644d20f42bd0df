// Stage machine: a machine in one close-up that runs its stages strictly one after another. A
// stage is loaded by dropping its slot on the machine's target (the first may need further
// flags); one button marks every loaded stage done; each done stage but the last offers a part in
// its stage clip (a guarded pick-up clip guarded by the stage's done flag) whose pick-up shows the
// slot that loads the next stage. The machine's result is its done flags, which other puzzles
// read; done markers show them in the close-up and in the views that draw copies of them.
//
// Per stage three flags: loaded (set by its drop), done (set by the button once loaded) and, for a
// stage with a part, taken. Entering the close-up poses each loaded stage's clip at its rest frame
// (its part armed again, or hidden once taken) and each done stage's marker at frame 2.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/guarded_pickup_clip.h"

namespace lb::scene {

struct StageMachine {
  struct Stage {
    std::string slot{};       // the slot that loads it
    Needs needs{};            // further needs of the load
    std::string loaded{};     // flags
    std::string done{};
    std::string clip{};       // its stage clip
    std::string className{};  // default: the clip's name
    int rest = 2;             // the clip's rest (last) frame
    bool locks = true;        // input off from frame 2 until the rest frame
    std::string marker{};     // its done marker: frame 2 shows the stage done
    // A stage with a part: the part in its clip, the slot its pick-up shows and its taken flag.
    std::string part{};
    std::string yields{};
    std::string taken{};

    // The stage clip as a guarded pick-up clip (a stage with a part).
    GuardedPickupClip pickup() const;
  };

  std::string view{};    // the close-up that holds the machine
  std::string target{};  // its drop target
  std::string button{};  // marks the loaded stages done
  int buttonFrames = 5;  // the button's press animation, played from frame 2 on each tap
  std::vector<Stage> stages{};
  // Views that show the done markers as pictures, laid out next to `copiesNear` there.
  std::vector<std::string> copies{};
  std::string copiesNear{};

  void addTo(LevelBuilder& level) const;
  // The stage clip of a stage, live, with its frame steps.
  Obj clipOf(const Stage& stage) const;
};

}  // namespace lb::scene
