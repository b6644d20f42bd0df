// The small clips of level 21 by instance name: class, pattern, frames and what their last frame
// does. Views place them and pose them from the flags (views.cpp); drops and locks start them
// (puzzles.cpp). The fixtures are children of the scene clip and work on its flags and slots.
#include "level21.h"
#include "scene/kinds/gate_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level21 {

using namespace lb::scene;

// The seven boxes, all unguarded: every tap steps and tests, also after the solve. colbtn's twelve
// buttons toggle between their two frames.
const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {.name = "side1", .className = "KGCKCGHK_27", .views = {"img10"}, .prefix = "col", .targets = {4, 6, 3, 5},
       .needs = {"hit5", "hit6", "hit7", "hit8"}, .solved = "hit9", .prize = "wall1", .guard = Guard::Unguarded},
      {.name = "side6", .className = "CHFJKCGHKGHC_83", .views = {"img17"}, .prefix = "sum", .targets = {8, 10, 5, 7},
       .needs = {"hit17"}, .solved = "hit18", .prize = "brush1", .also = {hideSlots({"obj6"})},
       .guard = Guard::Unguarded},
      {.name = "side8", .className = "UIYHJFXJHF_86", .views = {"img19"}, .prefix = "symsol", .targets = {3, 4, 5},
       .needs = {"hit19"}, .solved = "hit20", .prize = "coin1", .guard = Guard::Unguarded},
      {.name = "side9", .className = "CHFJKCGHKGHC_92", .views = {"img21"}, .prefix = "nosol",
       .targets = {6, 4, 9, 9, 7, 5}, .needs = {"hit21"}, .solved = "hit22", .prize = "knife",
       .guard = Guard::Unguarded},
      {.name = "side10", .className = "KLIOMBNFGHXHF_95", .views = {"img23"}, .prefix = "clsol",
       .targets = {4, 3, 2, 5, 6}, .needs = {"hit23"}, .solved = "hit24", .prize = "knife1",
       .guard = Guard::Unguarded},
      {.name = "side16", .className = "OPIUTYPI_56", .views = {"img27"}, .prefix = "symm",
       .targets = {8, 3, 5, 7, 6, 4, 9}, .needs = {"hit29"}, .solved = "hit30", .prize = "hamour",
       .guard = Guard::Unguarded},
      {.name = "side22", .className = "opjhfhjchfj_64", .views = {"img36"}, .prefix = "colbtn",
       .targets = {2, 1, 2, 2, 1, 2, 1, 2, 2, 1, 2, 1}, .needs = {"hit42"}, .solved = "hit43", .prize = "key2",
       .also = {hideSlots({"obj20"})}, .pieceFrames = 2, .guard = Guard::Unguarded},
  });
  return boxes;
}

const WaitForFlagsClip& anil() {
  // Input stays off from the first drop's animation to the end frame: the fourth drop's pass
  // flag (hit39) and key1 must not be lost by leaving img32 while it plays.
  static const WaitForFlagsClip clip{.name = "anil", .className = "ljlvhjl_98", .middle = 14, .last = 26,
                                     .flags = family("hit", 35, 38), .passFlag = "hit39", .locks = true,
                                     .items = {"key1"}};
  return clip;
}

namespace {

// The coin gate of img1: late stop, no flag of its own (the drop sets hit45); open, its hotspot
// doorclick2 leads to img2.
const GateClip& gate() {
  static const GateClip g{.name = "door2", .className = "KXFHKCHKGH_36", .last = 35, .lateStop = true,
                          .hotspot = "doorclick2", .to = "img2", .parts = {still("coinhit", "part", 2)}};
  return g;
}

// The exit door: no input lock; its last frame sets the exit clip going and girl to frame 3.
Obj exitDoor() {
  return withRole(chainClip("door1", "ljlhbkl_107", 10, "ess", 2, Form::LockFree), "target").at(10, {pose("girl", 3)});
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(21);
    t.reveals({
        {"side2", "KDTUJHGCK_71", "prop", 10, {"ani1"}},
        {"side4", "OPIKLGHCKJCHK_33", "target", 15, {"katta1"}, Form::Standard, {"anihit1", "anihit2"}},
        {"wallhit", "wood_117", "target", 30, {"katta2"}},
        {"side5", "browndoorjh_47", "target", 14, {"map1"}},
        {"side11", "JGKVJGK_59", "target", 37, {"knife2"}},
        {"side17", "ipguikutfu_52", "target", 27, {"paruppu1"}},
        {"side18", "ipguikutfucopy2_68", "target", 27, {"paruppu2"}},
        {"side19", "ipguikutfucopy3_79", "target", 27, {"paruppu3"}},
        {"side20", "ipguikutfucopy4_89", "target", 27, {"paruppu4"}},
        {"door", "woodendoorhfxgjhfgxj_43", "target", 15, {"paper"}},
        {"side21", "jklcghjhcjk_110", "target", 20, {"paper1"}},
    });
    t.holders({{"side3", "PAINYHJHGH_74", {"ani2"}, "prop"}});
    t.oneShots({{"side7", "KGHCKGCHK_76", 27}, {"side15", "BROWMUJHGH_41", 15}});
    // The knives' places on side15: each plays from frame 2 and rests on frame 3.
    t.plain({{"side12", "part", 3}, {"side13", "part", 3}, {"side14", "part", 3}});
    t.stills({{"vandu1", "prop", 2}, {"vandu2", "prop", 2}, {"vandu3", "prop", 2}, {"vandu4", "prop", 2},
              {"openmap", "prop", 2}, {"girl", "part", 3}});
    t.add("door2", [] { return withRole(gate().obj(), "target"); });
    t.add("anil", [] { return withRole(anil().obj(), "target"); });
    t.add("door1", exitDoor);
    t.add("ess", [] { return exitClip("ess", "ocgkgh_114", 35, Form::Standard); });
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level21
