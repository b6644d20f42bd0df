// The small clips of level 2 by instance name: class, pattern, skeleton form, frames and the items
// they hold. Views place them (views.cpp) and pose them from the flags; drops, props and locks
// start them (puzzles.cpp, views.cpp).
//
// The six lock doors hold one item each. Only some placements keep every item obtainable (an item
// behind a door whose lock needs that item, directly or down the chain, would be lost); this one
// is such a placement: door1 itm8 (the tool for the woods that arm bol and col), door2 itm9,
// door3 itm10, door4 itm15 (the gate's third flow), door6 itm28, door13 itm11.
#include <functional>
#include <map>
#include <stdexcept>

#include "level02.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/steps.h"

namespace level02 {

using namespace lb::scene;

namespace {

// A clip without frame actions that the scene plays: it rests on its last frame, input stays on.
Obj playedStill(std::string name, std::string role, int last) {
  return withRole(smallClip(name, name, last, Form::LockFree), std::move(role));
}

Obj lockDoor(std::string name, std::string className, std::string item) {
  return reveal(std::move(name), std::move(className), 10, {std::move(item)});
}

using Maker = std::function<Obj()>;

const std::map<std::string, Maker>& makers() {
  static const std::map<std::string, Maker> table = {
      // The lock doors: reveal clips opened by their view locks.
      {"door1", [] { return lockDoor("door1", "kcghkcglkg_83", "itm8"); }},
      {"door2", [] { return lockDoor("door2", "kkfxhkhf_58", "itm9"); }},
      {"door3", [] { return lockDoor("door3", "jglhjljh_135", "itm10"); }},
      {"door4", [] { return lockDoor("door4", "lkghxkcghkchgk_140", "itm15"); }},
      {"door6", [] { return lockDoor("door6", "vhlcgikgchk_86", "itm28"); }},
      {"door13", [] { return lockDoor("door13", "lvhljlcgkfhxklf_156", "itm11"); }},
      {"door5", [] { return lockDoor("door5", "door5_89", "itm14"); }},

      // Reveal clips started by drops and props.
      {"door11", [] { return withRole(reveal("door11", "door11_94", 10, {"itm22"}), "target"); }},
      {"door7", [] { return withRole(reveal("door7", "jgclkcgjklgjckcghk_97", 15, {"itm16"}), "prop"); }},
      {"fire", [] { return withRole(reveal("fire", "kgckcghkghck_80", 7, {"itm17"}), "target"); }},
      {"water", [] { return withRole(reveal("water", "lyuoyxjfxgjfxgj_63", 17, {"itm18"}), "target"); }},
      {"door8", [] { return withRole(reveal("door8", "klulhgkhfgckghck_99", 23, {"itm19"}), "target"); }},
      {"door14", [] { return withRole(reveal("door14", "hkcghjkcfhkjhgc_115", 23, {"itm30"}), "target"); }},
      {"wood3", [] { return withRole(reveal("wood3", "hkghk_160", 27, {"itm13"}), "target"); }},
      {"kombu", [] { return withRole(reveal("kombu", "kombu_66", 12, {"itm29"}), "target"); }},
      {"food",
       [] {
         Obj o = withRole(reveal("food", "kgchkgchkgh_120", 26, {"itm39"}), "target");
         for (Obj& p : parts(family("bird", 1, 4))) o.add(std::move(p));
         return o;
       }},
      {"door16", [] { return withRole(reveal("door16", "kgcjkxfgjcfhjhg_126", 18, {"itm40"}), "target"); }},
      {"baby", [] { return withRole(reveal("baby", "kgckhcgkghck_169", 40, {"itm6", "itm7"}), "target"); }},
      {"lamp", [] { return withRole(reveal("lamp", "klcghkcghk_177", 7, {"itm25"}), "prop"); }},
      {"mat", [] { return withRole(reveal("mat", "matjhxbvcn_178", 7, {"itm26"}), "prop"); }},
      // The three piles: any of the three 33-frame clips may stand at any pile.
      {"wod1", [] { return withRole(reveal("wod1", "jcgkljhvlhvj_68", 33, {"itm31"}), "target"); }},
      {"wod2", [] { return withRole(reveal("wod2", "jcgkljhvlhvjcopy_149", 33, {"itm32"}), "target"); }},
      {"wod3", [] { return withRole(reveal("wod3", "jcgkljhvlhvjcopy2_71", 33, {"itm33", "itm34"}), "target"); }},

      // The eggs of the collection view: item holders whose frame 2 offers a bird.
      {"egg1", [] { return withRole(itemHolder("egg1", "chgjchgkjchj_181", {"itm35"}), "prop"); }},
      {"egg2", [] { return withRole(itemHolder("egg2", "chgjchgkjchjcopy_183", {"itm36"}), "prop"); }},
      {"egg3", [] { return withRole(itemHolder("egg3", "chgjchgkjchjcopy2_185", {"itm37"}), "prop"); }},
      {"egg4", [] { return withRole(itemHolder("egg4", "chgjchgkjchjcopy3_187", {"itm38"}), "prop"); }},

      // The exit boat: frame 2 rests once the baby has played; the last drop plays it from 3.
      {"eboat", [] { return withRole(exitClip("eboat", "kdgjkcjcj_151", 65, Form::TwoStage), "target"); }},

      // Objects that only rest where they are played or posed.
      {"wood1", [] { return playedStill("wood1", "target", 40); }},
      {"wood2", [] { return playedStill("wood2", "target", 30); }},
      {"board", [] { return playedStill("board", "target", 31); }},
      {"paper", [] { return still("paper", "prop", 2); }},
      {"coun1", [] { return still("coun1", "part", 2); }},
      {"coun2", [] { return still("coun2", "part", 2); }},
      {"coun3", [] { return still("coun3", "part", 2); }},
      {"liq1", [] { return still("liq1", "part", 2); }},
      {"liq2", [] { return still("liq2", "part", 2); }},
      {"liq3", [] { return still("liq3", "part", 2); }},
      {"leaf1", [] { return parts({"leaf1"})[0]; }},
      {"leaf2", [] { return parts({"leaf2"})[0]; }},
      {"leaf3", [] { return parts({"leaf3"})[0]; }},
      {"waterhit", [] { return still("waterhit", "target", 1); }},
      {"liqhit", [] { return still("liqhit", "target", 1); }},

      // Hotspots of the main views drawn as small copies of their close-up's object.
      {"click9", [] { return miniature("click9", "click9_47", 40, {"itm6", "itm7"}); }},
      {"click12", [] { return miniature("click12", "click12", 40, {}); }},
      {"click14", [] { return miniature("click14", "click14", 30, {}); }},
      {"click35", [] { return miniature("click35", "click35", 8, {"itm25"}); }},
      {"click36", [] { return miniature("click36", "click36", 8, {"itm26"}); }},
  };
  return table;
}

DialBox box(std::string name, std::string className, std::string view, std::string prefix, std::vector<int> targets,
            Needs needs, std::string solved, std::string prize, bool coin = false) {
  DialBox b;
  b.name = std::move(name);
  b.className = std::move(className);
  b.views = {std::move(view)};
  b.rule.prefix = std::move(prefix);
  b.rule.targets = std::move(targets);
  b.rule.needs = std::move(needs);
  b.rule.solved = std::move(solved);
  b.rule.pieceFrames = 10;
  // The coin box plays itself open first, then pays.
  if (coin) b.rule.effect = {play(own(), 2), payCoins()};
  b.last = 15;
  b.prize = {std::move(prize)};
  return b;
}

}  // namespace

const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = {
      box("door9", "door9_102", "img29", "jol", {7, 10, 8}, all({"hit26"}), "hit27", "itm20"),
      box("door10", "ghkfxgjxgjfxgj_105", "img31", "kol", {3, 2, 3, 2, 3, 2}, all({"hit28"}), "hit29", "itm21", true),
      box("door12", "lvhjlvhjlhvjl_112", "img38", "mol", {4, 2, 3}, all({"hit35", "hit36", "hit37"}), "hit38",
          "itm27"),
  };
  return boxes;
}

const GateClip& gate() {
  static const GateClip g{.name = "gate1",
                          .className = "Timeline_43",
                          .last = 15,
                          .locks = true,
                          .lateStop = false,
                          .twoStage = false,
                          .flag = "hit21",
                          .startFlag = "",
                          .hotspot = "click2",
                          .to = "img2",
                          .parts = parts(family("flow", 1, 3), 2, true)};
  return g;
}

Obj clip(const std::string& name) {
  auto it = makers().find(name);
  if (it != makers().end()) return it->second();
  if (name == gate().name) return withRole(gate().obj(), "target");
  for (const DialBox& b : dialBoxes())
    if (b.name == name) return b.clip();
  throw std::out_of_range("level 2 has no clip " + name);
}

Obj copyOf(const std::string& name, const std::string& hotspot) { return pictureCopy(clip(name), hotspot); }

}  // namespace level02
