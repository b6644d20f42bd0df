// Collection view: a close-up opened by a tap on any of several carried slots (its members). On
// every entry it hides all of its parts and shows the part of each member already picked up; what
// the player does there is the form's:
//  - parts opened by a tap (to a frame, or played from one), once each, each setting its flag; an
//    opened part is re-posed on its open frame on every later entry. A part may yield a new item
//    whose pick-up takes the place of its member's slot (level 2's eggs), or the flags feed a lock
//    elsewhere (levels 4 and 17). Parts worked by the level's own drops take no tap (level 30).
//  - all taken, flag: an entry with every member taken sets a flag (level 5).
//  - all taken, whole item: an entry with every member taken (or other needs met) hides the parts
//    and a backdrop and shows one whole item, whose pick-up hides every member slot (level 15).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct CollectionView {
  struct Part {
    std::string name{};   // child of the view ("egg1")
    std::string taken{};  // the taken flag of its member item ("itmtaken31")
    std::string flag{};   // its open flag ("hit48"); "" where the part is only shown
    std::string yield{};  // the new item it offers once opened ("itm35"), "" for none
    std::string hides{};  // the member slot that the yield's pick-up hides ("side31")
  };
  enum class Tap {
    None,  // parts take no tap
    Pose,  // a tap sends the part to `tapFrame`, where it rests
    Play,  // a tap plays the part from `tapFrame`
  };
  struct Whole {
    std::string item{};                  // drawn in the view, hidden until the set is complete
    std::string backdrop{};              // hidden with the parts ("" for none)
    Needs when{};                        // default: every member taken
  };

  std::string view{};                      // the close-up ("img46")
  std::vector<std::string> memberSlots{};  // each opens the view when tapped
  std::vector<Part> parts{};
  Tap tap = Tap::Pose;
  int tapFrame = 2;
  int openFrame = 2;                     // where an opened part is re-posed on entry
  std::string allTakenFlag{};              // set on an entry with every member taken
  std::optional<Whole> whole{};

  void addTo(LevelBuilder& level) const;
  // Every member taken.
  Needs allTaken() const;
  // The whole item's test, for a level that also runs it outside the view's entry (level 22's
  // switches): when complete, hide the parts and the backdrop, show and arm the item.
  Step completion() const;
};

}  // namespace lb::scene
