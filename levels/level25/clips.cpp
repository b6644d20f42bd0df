// The small clips of level 25 by instance name: class, pattern, frames and what their last frame
// does, with the dial door, the gate and the line-shift board. Views place them and pose them from
// the flags (views.cpp); taps and drops start them (views.cpp, puzzles.cpp).
//
// Holders: the pots pot, pot1 .. pot5 hold the stars itm1 .. itm6 in that order, the box itm7 and
// itm12, door1 itm8, door3 itm9, the board door4 itm10, aama itm11, door2 itm13 and the star door
// door5 the exit key itm14. No clip holds an item that its own opening needs.
#include "level25.h"
#include "scene/kinds/gate_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level25 {

using namespace lb::scene;

// The dial door: four pieces of ten frames that open it straight to frame 2, with no animation and
// no input lock, once img11 has been seen; img2 shows a picture of it.
const DialBox& dialDoor() {
  static const DialBox door = BoxRow{.name = "door1",
                                     .className = "dow_52",
                                     .views = {"img12", "img2"},
                                     .prefix = "aol",
                                     .targets = {10, 5, 7, 6},
                                     .needs = {"hit11"},
                                     .solved = "hit14",
                                     .prize = "itm8",
                                     .last = 2,
                                     .form = Form::UnlockOnly,
                                     .pictureCopies = true,
                                     .copiesNear = "click12"}
                                  .box();
  return door;
}

// The gate to img2: side12 poses it on frame 2, where it waits with its triger armed; a tap on the
// triger turns it and plays the gate open with input off from frame 3; frame 15 arms click2.
const TriggerClip& gate() {
  static const TriggerClip g{.name = "gate1",
                             .className = "DOOR1_46",
                             .view = "img1",
                             .last = 15,
                             .part = "triger",
                             .partFrames = 2,
                             .filled = "hit12",
                             .played = "hit13",
                             .end = GateClip{.name = "gate1", .hotspot = "click2", .to = "img2"}.endAction(),
                             .tap = {pose(own("triger"), 2)}};
  return g;
}

// The line-shift board of img15: every row solved shows its own picture; it yields star itm10.
const LineShiftBoard& board() {
  static const LineShiftBoard b{.name = "door4",
                                .className = "Symbol60_57",
                                .view = "img15",
                                .copies = {"img2"},
                                .copiesNear = "click15",
                                .side = 4,
                                .start = {2, 3, 4, 1, 3, 4, 1, 2, 4, 1, 2, 3, 1, 2, 3, 4},
                                .goal = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4},
                                .prize = {"itm10"},
                                .solved = "hit17"};
  return b;
}

namespace {

// The gate with its hotspot click2, there from the open frame on.
Obj gateClip() {
  Obj o = gate().clip();
  Obj spot = still("click2", "hotspot", 1);
  spot.first = gate().last;
  o.add(std::move(spot));
  return o;
}

// The star door: its frame 1 shows every star placed so far (star K on frame 2 once flag 20 + K
// is 1); the tenth star plays it open with input off, and frame 15 offers the exit key.
Obj starDoor() {
  Obj o = withRole(reveal("door5", "dor3a_37", 15, {"itm14"}), "target");
  Steps placed;
  for (int k = 1; k <= kStars; ++k) {
    const std::string star = "star" + std::to_string(k);
    o.add(parts({star}, 2, true)[0]);
    placed.push_back(poseIf(own(star), {"hit" + std::to_string(kFirstStarFlag + k - 1)}, 2));
  }
  return o.at(1, placed);
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(25);
    // The pots and the box lock input from frame 2 and offer their items on their last frame;
    // aama plays with input on.
    t.reveals({
        {"pot", "_01_19", "prop", 15, {"itm1"}},
        {"pot1", "stone_43", "prop", 15, {"itm2"}},
        {"pot2", "_01copy_32", "prop", 15, {"itm3"}},
        {"pot3", "_02_27", "prop", 15, {"itm4"}},
        {"pot4", "_01copy2_24", "prop", 15, {"itm5"}},
        {"pot5", "_01copy3_35", "prop", 15, {"itm6"}},
        {"aama", "Symbol7_72", "prop", 5, {"itm11"}, Form::UnlockOnly},
        {"box", "bo_40", "target", 10, {"itm7", "itm12"}},
        {"door3", "d_55", "target", 8, {"itm9"}},
    });
    t.holders({{"door2", "dowcopy_50", {"itm13"}, "prop"}});
    t.miniatures({{"click9", "Symbol7copy_17", 5, {"itm11"}}});
    t.add("door5", starDoor);
    t.add("gate1", gateClip);
    // The exit door locks input from frame 2; its frame 37 ends the level.
    t.add("edoor", [] { return withRole(exitClip("edoor", "door_67", 37, Form::Standard), "target"); });
    t.boxes({dialDoor()});
    t.add("door4", [] { return board().obj(); });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level25
