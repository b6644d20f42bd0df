// The small clips of level 2 by instance name: class, pattern, skeleton form, frames and the items
// they hold. Views place them (views.cpp) and pose them from the flags; drops, props and locks
// start them (puzzles.cpp, views.cpp).
//
// The six lock doors hold one item each. Only some placements keep every item obtainable (an item
// behind a door whose lock needs that item, directly or down the chain, would be lost); this one
// is such a placement: door1 itm8 (the tool for the woods that arm bol and col), door2 itm9,
// door3 itm10, door4 itm15 (the gate's third flow), door6 itm28, door13 itm11.
#include "level02.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level02 {

using namespace lb::scene;

const std::vector<DialBox>& dialBoxes() {
  // The coin box plays itself open first, then pays.
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {"door9", "door9_102", {"img29"}, "jol", {7, 10, 8}, {"hit26"}, "hit27", "itm20"},
      {"door10", "ghkfxgjxgjfxgj_105", {"img31"}, "kol", {3, 2, 3, 2, 3, 2}, {"hit28"}, "hit29", "itm21", {payCoins()}},
      {"door12", "lvhjlvhjlhvjl_112", {"img38"}, "mol", {4, 2, 3}, {"hit35", "hit36", "hit37"}, "hit38", "itm27"},
  });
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

namespace {

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(2);
    t.reveals({
        // The lock doors: reveal clips opened by their view locks.
        {"door1", "kcghkcglkg_83", "", 10, {"itm8"}},
        {"door2", "kkfxhkhf_58", "", 10, {"itm9"}},
        {"door3", "jglhjljh_135", "", 10, {"itm10"}},
        {"door4", "lkghxkcghkchgk_140", "", 10, {"itm15"}},
        {"door6", "vhlcgikgchk_86", "", 10, {"itm28"}},
        {"door13", "lvhljlcgkfhxklf_156", "", 10, {"itm11"}},
        {"door5", "door5_89", "", 10, {"itm14"}},
        // Reveal clips started by drops and props.
        {"door11", "door11_94", "target", 10, {"itm22"}},
        {"door7", "jgclkcgjklgjckcghk_97", "prop", 15, {"itm16"}},
        {"fire", "kgckcghkghck_80", "target", 7, {"itm17"}},
        {"water", "lyuoyxjfxgjfxgj_63", "target", 17, {"itm18"}},
        {"door8", "klulhgkhfgckghck_99", "target", 23, {"itm19"}},
        {"door14", "hkcghjkcfhkjhgc_115", "target", 23, {"itm30"}},
        {"wood3", "hkghk_160", "target", 27, {"itm13"}},
        {"kombu", "kombu_66", "target", 12, {"itm29"}},
        {"door16", "kgcjkxfgjcfhjhg_126", "target", 18, {"itm40"}},
        {"baby", "kgckhcgkghck_169", "target", 40, {"itm6", "itm7"}},
        {"lamp", "klcghkcghk_177", "prop", 7, {"itm25"}},
        {"mat", "matjhxbvcn_178", "prop", 7, {"itm26"}},
        // The three piles: any of the three 33-frame clips may stand at any pile.
        {"wod1", "jcgkljhvlhvj_68", "target", 33, {"itm31"}},
        {"wod2", "jcgkljhvlhvjcopy_149", "target", 33, {"itm32"}},
        {"wod3", "jcgkljhvlhvjcopy2_71", "target", 33, {"itm33", "itm34"}},
    });
    t.add("food", [] {
      Obj o = withRole(reveal("food", "kgchkgchkgh_120", 26, {"itm39"}), "target");
      for (Obj& p : parts(family("bird", 1, 4))) o.add(std::move(p));
      return o;
    });
    // The eggs of the collection view: item holders whose frame 2 offers a bird.
    t.holders({{"egg1", "chgjchgkjchj_181", {"itm35"}, "prop"},
               {"egg2", "chgjchgkjchjcopy_183", {"itm36"}, "prop"},
               {"egg3", "chgjchgkjchjcopy2_185", {"itm37"}, "prop"},
               {"egg4", "chgjchgkjchjcopy3_187", {"itm38"}, "prop"}});
    // The exit boat: frame 2 rests once the baby has played; the last drop plays it from 3.
    t.add("eboat", [] { return withRole(exitClip("eboat", "kdgjkcjcj_151", 65, Form::TwoStage), "target"); });

    // Objects that only rest where they are played or posed.
    t.plain({{"wood1", "target", 40}, {"wood2", "target", 30}, {"board", "target", 31}});
    t.stills({{"paper", "prop", 2},
              {"coun1", "part", 2},
              {"coun2", "part", 2},
              {"coun3", "part", 2},
              {"liq1", "part", 2},
              {"liq2", "part", 2},
              {"liq3", "part", 2},
              {"waterhit", "target", 1},
              {"liqhit", "target", 1}});
    for (const char* leaf : {"leaf1", "leaf2", "leaf3"}) t.add(leaf, [leaf] { return parts({leaf})[0]; });

    // Hotspots of the main views drawn as small copies of their close-up's object.
    t.miniatures({{"click9", "click9_47", 40, {"itm6", "itm7"}},
                  {"click12", "click12", 40},
                  {"click14", "click14", 30},
                  {"click35", "click35", 8, {"itm25"}},
                  {"click36", "click36", 8, {"itm26"}}});
    t.add(gate().name, [] { return withRole(gate().obj(), "target"); });
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level02
