// The small clips of level 30 by instance name: class, pattern, frames and what their last frame
// does. Views place them and pose them from the flags (views.cpp); taps and drops start them
// (views.cpp, puzzles.cpp). The fixtures are children of the scene clip and work on its flags,
// slots, counters and input.
#include "level30.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level30 {

using namespace lb::scene;

// The six boxes, all unguarded: every tap steps and tests, also after the solve. Each opens over
// frames 2 to 15 with input off and offers its prize at 15; the main views show pictures of them.
const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {.name = "side1", .className = "door2_34", .views = {"img12", "img1"}, .prefix = "bol", .targets = {5, 8, 5},
       .needs = family("hit", 15, 19), .solved = "hit6", .prize = "candle1", .guard = Guard::Unguarded,
       .pictureCopies = true, .copiesNear = "click7"},
      {.name = "side6", .className = "konbnvcbvcbcopy_60", .views = {"img17", "img2"}, .prefix = "hol",
       .targets = {2, 3, 4}, .needs = {"hit10", "hit11", "hit13"}, .solved = "hit12", .prize = "candle2",
       .guard = Guard::Unguarded, .pictureCopies = true, .copiesNear = "click12"},
      {.name = "side22", .className = "konbnvcbvcbcopy2_114", .views = {"img28", "img4"}, .prefix = "num",
       .targets = {9, 6, 7, 8}, .needs = family("hit", 30, 33), .solved = "hit34", .prize = "halfcir",
       .guard = Guard::Unguarded, .pictureCopies = true, .copiesNear = "click21"},
      // Solving it uses the map up before its flag is set.
      {.name = "side27", .className = "khkfhkhcg_120", .views = {"img34", "img4"}, .prefix = "nol",
       .targets = {2, 4, 2, 2, 4, 2}, .needs = {"hit40"}, .solved = "hit41", .prize = "cloth1",
       .first = {hideSlots({"obj27"})}, .guard = Guard::Unguarded, .pictureCopies = true, .copiesNear = "click26"},
      // Solved, its pieces stand on their targets whenever its views show it.
      {.name = "side29", .className = "fjkchfgkcg_123", .views = {"img36", "img4"}, .prefix = "sym",
       .targets = {2, 3, 4, 5, 6}, .needs = {"hit42"}, .solved = "hit43", .prize = "knife1", .posesPieces = true,
       .guard = Guard::Unguarded, .pictureCopies = true, .copiesNear = "click28"},
      {.name = "side33", .className = "KMHJXFHKCFHKG_139", .views = {"img40", "img5"}, .prefix = "numm",
       .targets = {9, 6, 4, 3, 7, 5}, .needs = {"hit46"}, .solved = "hit47", .prize = "key2",
       .guard = Guard::Unguarded, .pictureCopies = true, .copiesNear = "click31"},
  });
  return boxes;
}

// Fourteen tiles in a row, drawn in two lines of seven. A swap holds the scene's input until its
// move has ended (on the solving one, until the opening has begun), so that leaving the view
// cannot lose the solve; solved, it sets hit24 and opens at once, with input off from frame 2 to
// 15, where matchstick and stone11 are offered.
const SwapBoard& swapBoard() {
  static const SwapBoard b = [] {
    SwapBoard s = reversedRow("side12", "khfgkcghkgchk_90", 14, 7);
    s.holdsInput = true;
    s.solvedNow = {set("hit24"), play(own(), 2)};
    s.last = 15;
    s.form = Form::Standard;
    s.prize = {"matchstick", "stone11"};
    return s;
  }();
  return b;
}

// The stone fixture of img16: each stone plays it from frame 2 to 11 with input off; with all
// three in it goes on to 20 (still without input) and sets hit49.
const WaitForFlagsClip& stoneFixture() {
  static const WaitForFlagsClip clip{.name = "side5", .className = "kghkghckcghkcgk_108", .middle = 11, .last = 20,
                                     .flags = {"hit10", "hit11", "hit13"}, .passFlag = "hit49", .locks = true};
  return clip;
}

namespace {

// side24 takes the placed stone stone21 (hidden until dropped); at 10 it gives input back, plays
// handout and sets hit37.
Obj stonePlace() {
  Obj o = withRole(chainClip("side24", "gjclgjlgdikzykghdkcopy2_75", 10, "handout", 2, Form::Standard), "target");
  Obj stone = still("stone21", "part", 1);
  stone.visible = false;
  o.add(std::move(stone));
  return o.at(10, {set("hit37")});
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(30);
    t.reveals({
        {"side2", "pot_37", "prop", 15, {"stone1"}},
        {"side3", "khgkcghk_57", "prop", 10, {"stone2"}},
        {"side4", "Symbol36copy_130", "prop", 10, {"stone3"}},
        {"side7", "door8_106", "prop", 15, {"stick"}},
        {"side9", "WOODS_86", "target", 18, {"puchi"}},
        {"side10", "Symbol36_127", "target", 15, {"candle3"}, Form::Standard, {"puchihit"}},
        {"side11", "kxghkghkgc_42", "target", 25, {"candle4"}},
        {"side13", "hfjgchjcgh_151", "prop", 10, {"matchstick1"}},
        {"side25", "jcghkchgkcghk_96", "target", 15, {"hamour11"}},
        {"side26", "kfhxjkhxfkxfh_45", "target", 23, {"map1"}},
        {"side30", "bAG_80", "target", 10, {"halfcir2"}},
        {"handout", "gjclgjlgdikzykghdkcopy_77", "clip", 10, {"key1"}},
    });
    // Lock free: the scene takes taps and drops while they play.
    t.holders({
        {"side8", "khgkcghklg_40", {"stick1"}, "target", 8},
        {"side14", "ghkfhgcjch_157", {"candle5"}, "target", 6},
        {"side15", "can2_159", {"candle6"}, "target", 6},
        {"side16", "can3_161", {"candle7"}, "target", 6},
        {"side17", "can4_163", {"candle8"}, "target", 6},
        {"side31", "we_166", {"fullcir1"}, "target", 2},
    });
    t.oneShots({
        {"side18", "kgchkjghck_63", 15},
        {"side19", "kgchkjghck_63", 15},
        {"side20", "kgchkjghck_63", 15},
        {"side21", "kgchkjghck_63", 15},
        {"side28", "kgkgchkgch_99", 28},
        {"side32", "dzjzdjDjhzdjzdghg_53", 11},
    });
    t.stills({{"bounhit", "target", 1}, {"paper1", "prop", 2}});
    t.add("side5", [] { return withRole(stoneFixture().obj(), "target"); });
    t.add("side24", stonePlace);
    // The exit: input off from frame 2; frame 70 gives it back and ends the level; it stops no
    // sound (the shell's unload stops whatever the level plays).
    t.add("door1", [] { return withRole(exitClip("door1", "UOFGVJFGXHXGH_101", 70, Form::Standard, false), "target"); });
    t.add("side12", [] { return swapBoard().obj(); });
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level30
