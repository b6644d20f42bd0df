// Stack counter: several items share one inventory slot, the stack slot. Each member's pick-up
// shows that slot, shows the counter's text field and counts the counter up; the slot's use is a
// count-gated drop that needs the counter to equal the full count exactly, and then plays the
// target, hides the slot and the text and sets the use flag.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct StackCounter {
  // A member item; a container member also hides the slots it came out of.
  struct Member {
    std::string item{};
    std::vector<std::string> hides{};
    Member(const char* i) : item(i) {}
    Member(std::string i, std::vector<std::string> h = {}) : item(std::move(i)), hides(std::move(h)) {}
  };
  // The count-gated drop. `effect` replaces the default "play the target from frame 2" (a pose
  // and children shown, or a clip of the view other than the drop area); the slot and the text
  // are hidden and the flag is set after it.
  struct Use {
    std::string view{};
    std::string target{};
    std::string flag{};
    Steps effect{};
  };

  std::string slot{};             // the stack slot ("side1")
  int counter = 0;              // countNum/txt (0), countNum1/txt1 (1) ...
  std::vector<Member> members{};  // every item whose pick-up shows the slot
  int full = 0;                 // the count the use needs
  std::optional<Use> use{};       // none where the slot is never dropped

  void addTo(LevelBuilder& level) const;
  // The drop test of the use (also for levels that place it in a view group of their own).
  DropTest useTest() const;
};

}  // namespace lb::scene
