// The small clips of level 5 by instance name: class, pattern, skeleton form, frames and the items
// they hold. Views place them (views.cpp) and pose them from the flags; drops, props and locks
// start them (puzzles.cpp, views.cpp).
//
// Two items have no clip of their own in the scene's tables: `itm6` rests in `door4`, which the
// scene-held lock `fol` opens (an item holder whose frame 2 offers it), and `itm8` in `skull`,
// which the drop of `side7` plays (a reveal clip whose frame 10 offers it). Neither lock needs
// its own item, so every item of the level can be had.
#include <functional>
#include <map>
#include <stdexcept>

#include "level05.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/steps.h"

namespace level05 {

using namespace lb::scene;

namespace {

// A clip without frame actions that the scene plays or poses: it rests on its last frame, input
// stays on (nothing is lost by leaving its view: its flag is set by the step that starts it).
Obj playedStill(std::string name, std::string role, int last) {
  return withRole(smallClip(name, name, last, Form::LockFree), std::move(role));
}

Obj revealing(std::string name, std::string className, int last, std::string item, std::string role = "target") {
  return withRole(reveal(std::move(name), std::move(className), last, {std::move(item)}), std::move(role));
}

using Maker = std::function<Obj()>;

const std::map<std::string, Maker>& makers() {
  static const std::map<std::string, Maker> table = {
      // Reveal clips: frame 2 locks input, the last frame unlocks it and offers the item.
      {"door5", [] { return revealing("door5", "JKHGKXFHK_55", 20, "itm9"); }},
      {"water1", [] { return revealing("water1", "water1", 22, "itm20"); }},
      {"water2", [] { return revealing("water2", "GFJHGDZXJGJ_214", 20, "itm21"); }},
      {"bag", [] { return revealing("bag", "khgckgchk_68", 16, "itm31"); }},
      {"wod1", [] { return revealing("wod1", "lkhcjchfjchgj_51", 24, "itm34"); }},
      {"wod2", [] { return revealing("wod2", "wod2_64", 24, "itm35"); }},
      {"chair1", [] { return revealing("chair1", "KXFHKXFHKCHGK_220", 11, "itm37"); }},
      {"chair2", [] { return revealing("chair2", "KXFHKXFHKCHGKcopy2_221", 11, "itm38"); }},
      {"cow", [] { return revealing("cow", "KXFHKXHFKGH_180", 19, "itm40"); }},
      {"skull", [] { return revealing("skull", "skull", 10, "itm8"); }},
      {"plant1", [] { return revealing("plant1", "plant1", 10, "itm4", "prop"); }},
      {"door18",
       [] {
         Obj o = revealing("door18", "KYFHKJFHXJFXCJ_119", 10, "itm36");
         for (Obj& p : parts({"dia1", "dia2"}, 2, true)) o.add(std::move(p));
         return o;
       }},

      // Item holders: no input lock; the last frame offers the item.
      {"door4", [] { return withRole(itemHolder("door4", "door4", {"itm6"}), "prop"); }},
      {"door10", [] { return withRole(itemHolder("door10", "KHFXJFXHJ_108", {"itm23"}), "prop"); }},
      {"door12", [] { return withRole(itemHolder("door12", "KGCJKHCGKGCK_89", {"itm25"}, 5), "prop"); }},
      {"door13", [] { return withRole(itemHolder("door13", "KGCJKHCGKGCKcopy_91", {"itm26"}, 5), "prop"); }},
      {"door14", [] { return withRole(itemHolder("door14", "KGCJKHCGKGCKcopy2_93", {"itm27"}, 5), "prop"); }},
      {"door15", [] { return withRole(itemHolder("door15", "KGCJKHCGKGCKcopy3_95", {"itm28"}, 5), "prop"); }},

      // The one-shot clip of the drop set on ronhit; its three companions only play.
      {"ron1", [] { return withRole(oneShot("ron1", "OLCGJLCGJLJH_171", 17), "prop"); }},
      {"ron2", [] { return playedStill("ron2", "prop", 15); }},
      {"ron3", [] { return playedStill("ron3", "prop", 20); }},
      {"ron4", [] { return playedStill("ron4", "prop", 19); }},

      // The exit: the door plays the exit animation from frame 2 at its end.
      {"edoor", [] { return withRole(chainClip("edoor", "KHFGCKCGHK_136", 30, "eanim"), "prop"); }},
      {"eanim", [] { return withRole(exitClip("eanim", "eanim", 20), "prop"); }},

      // Props and targets that only rest where they are played or posed.
      {"puchi1", [] { return playedStill("puchi1", "prop", 20); }},
      {"puchi2", [] { return playedStill("puchi2", "prop", 20); }},
      {"puchi3", [] { return playedStill("puchi3", "prop", 20); }},
      {"puchi4", [] { return playedStill("puchi4", "prop", 20); }},
      {"puchi5", [] { return playedStill("puchi5", "prop", 20); }},
      {"paper", [] { return still("paper", "prop", 2); }},
      {"lamp1", [] { return playedStill("lamp1", "target", 4); }},
      {"face1", [] { return playedStill("face1", "target", 19); }},
      {"face2", [] { return playedStill("face2", "target", 18); }},
      {"face3", [] { return playedStill("face3", "target", 22); }},
      {"lamp2", [] { return playedStill("lamp2", "target", 10); }},
      {"snake", [] { return playedStill("snake", "target", 6); }},
      {"cow1", [] { return still("cow1", "part", 2); }},
      {"cow2", [] { return still("cow2", "part", 2); }},
      {"lock1", [] { return still("lock1", "part", 2); }},
      {"ronhit", [] { return still("ronhit", "target", 1); }},
      {"apphit", [] { return still("apphit", "target", 1); }},
      {"cowhit", [] { return still("cowhit", "target", 1); }},

      // Hotspots of the main views drawn as small copies of their close-up's object.
      {"click11", [] { return miniature("click11", "click11", 10, {"itm4"}); }},
      {"click14", [] { return miniature("click14", "click14", 19, {}); }},
      {"click15", [] { return miniature("click15", "click15", 18, {}); }},
      {"click16", [] { return miniature("click16", "click16", 22, {}); }},
      {"click34", [] { return miniature("click34", "click35_100", 22, {"itm20"}); }},
      {"click35", [] { return miniature("click35", "click35", 20, {"itm21"}); }},
      {"click39", [] { return miniature("click39", "click39", 10, {}); }},
      {"click52", [] { return miniature("click52", "click52", 11, {"itm37"}); }},
      {"click53", [] { return miniature("click53", "click533_97", 11, {"itm38"}); }},
  };
  return table;
}

struct BoxRow {
  const char* name;
  const char* className;
  const char* view;
  const char* copyView;
  const char* prefix;
  std::vector<int> targets;
  std::vector<std::string> needs;
  const char* solved;
  const char* prize;
  bool coin;
  std::vector<std::string> usesUp;  // slots the solve hides
  int last;
};

const std::vector<BoxRow>& boxRows() {
  static const std::vector<BoxRow> rows = {
      {"stone1",
       "khgcjkgkg_138",
       "img5",
       "img3",
       "aol",
       {3, 4, 7, 6, 5},
       family("hit", 4, 8),
       "hit9",
       "itm1",
       false,
       {},
       10},
      {"door1",
       "kgckghjkgck_144",
       "img8",
       "img3",
       "bol",
       {12, 5, 9, 10, 11, 2, 8},
       {"hit11", "hit10"},
       "hit12",
       "itm2",
       true,
       {"side1"},
       10},
      {"door2", "IOPCHGJCFHJK_147", "img10", "img3", "col", {6, 4, 2, 3}, {"hit13"}, "hit14", "itm3", false, {}, 10},
      {"door3", "UIGJOGCKGCKGC_150", "img13", "img3", "dol", {5, 7, 9, 8}, {"hit16"}, "hit17", "itm5", false, {}, 10},
      {"door6",
       "KGDJDGZJDZJD_163",
       "img29",
       "img3",
       "gol",
       {8, 6, 3, 5, 7, 9},
       {"hit24"},
       "hit25",
       "itm17",
       false,
       {"side11"},
       10},
      {"door7",
       "door7_74",
       "img31",
       "img1",
       "hol",
       {8, 2, 3, 4, 6, 7},
       {"hit26"},
       "hit27",
       "itm18",
       true,
       {"side2", "side3", "side6", "side9", "side10", "side17"},
       10},
      {"door8", "KHGCXFHKFCHX_166", "img33", "img3", "jol", {3, 4, 5}, {"hit29"}, "hit30", "itm19", false, {}, 10},
      {"door9", "CGHKCGHKCGHK_104", "img37", "img2", "kol", {6, 5}, {"hit33"}, "hit34", "itm22", false, {}, 15},
      {"door11", "KLCGJLCGLCGL_110", "img40", "img2", "lol", {10, 6, 7}, {"hit36"}, "hit37", "itm24", false, {}, 10},
      {"door16",
       "kfxhjfzgjzgfj_113",
       "img43",
       "img2",
       "mol",
       {6, 9, 4, 7},
       family("hit", 42, 45),
       "hit46",
       "itm29",
       false,
       {},
       10},
      {"door17",
       "kxfryiyfhfcgkhgk_177",
       "img48",
       "img3",
       "nol",
       {3, 6, 4},
       {"hit52"},
       "hit53",
       "itm33",
       false,
       {"side31"},
       10},
      {"door19",
       "KFGJGXFHXFGJ_128",
       "img56",
       "img2",
       "rol",
       {9, 7, 6, 7, 9, 7},
       {"hit60", "hit61"},
       "hit62",
       "itm39",
       false,
       {},
       10},
  };
  return rows;
}

DialBox box(const BoxRow& r) {
  DialBox b;
  b.name = r.name;
  b.className = r.className;
  b.views = {r.view, r.copyView};
  b.rule.prefix = r.prefix;
  b.rule.targets = r.targets;
  b.rule.needs = all(r.needs);
  b.rule.solved = r.solved;
  b.rule.pieceFrames = 12;
  // In the order of the solve: the box opens, the coin is paid, the used slots go.
  b.rule.effect = {play(own(), 2)};
  if (r.coin) b.rule.effect.push_back(payCoins());
  if (!r.usesUp.empty()) b.rule.effect.push_back(hideSlots(r.usesUp));
  if (std::string(r.name) == "door6") b.rule.effect.push_back(hideCounter(0));
  b.last = r.last;
  b.prize = {r.prize};
  return b;
}

}  // namespace

const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = [] {
    std::vector<DialBox> out;
    for (const BoxRow& r : boxRows()) out.push_back(box(r));
    return out;
  }();
  return boxes;
}

const GateClip& gate() {
  static const GateClip g{.name = "gate1",
                          .className = "LGHKFXKXFHKCFHK_59",
                          .last = 15,
                          .locks = true,
                          .lateStop = false,
                          .twoStage = false,
                          .flag = "",
                          .startFlag = "",
                          .hotspot = "click2",
                          .to = "img2",
                          .parts = {}};
  return g;
}

// Eight tiles on a path 1-2-3-4-5 with a branch 3-6-7-8, drawn as that graph; pictures 2 and 6
// count as equal. Solved, it sets the marker at once and shows its solved frame 300 ms later.
const SwapBoard& board() {
  static const SwapBoard b = [] {
    SwapBoard s;
    s.name = "MC_84";
    s.className = "MC_84";
    s.neighbours = {{2}, {1, 3}, {2, 4, 6}, {3, 5}, {4}, {7, 3}, {6, 8}, {7}};
    s.start = {8, 7, 6, 5, 4, 3, 2, 1};
    s.goal = {{1}, {2, 6}, {3}, {4}, {5}, {6, 2}, {7}, {8}};
    s.cells = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 1}, {2, 2}, {2, 3}};
    s.solvedNow = {setMarker("puzzlesolved1")};
    s.solvedLater = {pose(own(), 2)};
    s.delayMs = 300;
    s.restoredWhen = all({"puzzlesolved1"});
    s.prize = {"itm10"};
    return s;
  }();
  return b;
}

Obj clip(const std::string& name) {
  auto it = makers().find(name);
  if (it != makers().end()) return it->second();
  if (name == gate().name) return withRole(gate().obj(), "target");
  if (name == board().name) return board().obj();
  for (const DialBox& b : dialBoxes())
    if (b.name == name) return b.clip();
  throw std::out_of_range("level 5 has no clip " + name);
}

}  // namespace level05
