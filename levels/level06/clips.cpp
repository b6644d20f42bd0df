// The small clips of level 6 by instance name: class, pattern, frames and the items they hold.
// Views place them (views.cpp) and pose them from the flags; drops, props and locks start them
// (puzzles.cpp, views.cpp). Every clip that blocks input unlocks on its last frame itself.
#include <stdexcept>

#include "level06.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level06 {

using namespace lb::scene;

namespace {

constexpr double kPartSize = 22;

}  // namespace

// The dial boxes: solved, each plays itself open, then pays its coin and uses up its slot; the
// solved flag is set after them.
const std::vector<DialBox>& dialBoxes() {
  const Step coin = payCoins();
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {"door1", "kfxhjxfkfxk_84", {"img8", "img2"}, "aol", {3, 5, 4}, {"hit6"}, "hit7", "itm4"},
      {"door2", "klhgkcjgfxjxf_46", {"img12", "img1"}, "bol", {2, 3, 5, 4}, {"hit11"}, "hit12", "itm7"},
      {"door4", "chjfxhjkchj_55", {"img19", "img1"}, "dol", {7, 10, 3, 9}, {"hit16"}, "hit17", "itm13",
       {coin, hideSlots({"side12"})}},
      {"door5", "jolgvjzgfhxfjg_94", {"img21", "img2"}, "gol", {10, 8, 7, 6}, {"hit18"}, "hit19", "itm14"},
      {"door6", "kgfhxgfjfxgj_113", {"img28", "img3"}, "hol", {5, 6, 4}, {"hit34"}, "hit35", "itm19"},
      {"door8", "kxfhjxfgjfgxj_71", {"img33", "img1"}, "kol", {4, 2, 3}, {"hit39"}, "hit40", "itm22"},
      // The open door9 shows its pieces on their targets.
      {.name = "door9",
       .className = "kfhxjxfj_99",
       .views = {"img37", "img2"},
       .prefix = "mol",
       .targets = {2, 3, 5},
       .needs = {"hit42"},
       .solved = "hit43",
       .prize = "itm25",
       .posesPieces = true},
      {"door10", "kxhjxfjxfj_119", {"img39", "img3"}, "nol", {3, 7, 6, 5}, {"hit44"}, "hit45", "itm26", {coin}},
      {"door11", "hjxfgjxfgj_132", {"img42", "img3"}, "pol", {6, 2, 3, 4}, {"hit46"}, "hit47", "itm28"},
      {"door12", "gfjhxfgjxfg_122", {"img44", "img3"}, "yol", {6, 9, 7, 10}, {"hit49"}, "hit50", "itm29",
       {hideSlots({"side27"})}},
      {"door14", "hkcgxfhckfxhk_78", {"img52", "img2"}, "tol", {2, 4, 6, 5}, {"hit62"}, "hit63", "itm36", {coin}},
      {"door16", "KFHJFXHKCG_81", {"img54", "img2"}, "gal", {7, 9, 9, 8}, {"hit70"}, "hit66", "itm37",
       {hideSlots({"side36"})}},
      {"door17", "KFHJGFXJXFGJ_155", {"img56", "img3"}, "fal", {4, 3, 2}, {"hit67"}, "hit68", "itm38"},
  });
  return boxes;
}

const GateClip& gate(const std::string& name) {
  static const GateClip gate1{.name = "gate1",
                              .className = "klcgyixyjhkghc_75",
                              .last = 15,
                              .flag = "hit33",
                              .hotspot = "click2",
                              .to = "img3",
                              .parts = parts(family("app", 1, 10), 2, true, kPartSize)};
  static const GateClip fish{.name = "fish",
                             .className = "khgcjcghkcgh_66",
                             .last = 18,
                             .hotspot = "click29",
                             .to = "img29"};
  if (name == gate1.name) return gate1;
  if (name == fish.name) return fish;
  throw std::out_of_range("level 6 has no gate clip " + name);
}

namespace {

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(6);
    t.partSize = kPartSize;
    // One-shot clips started by drops; each drop sets the flag a lock needs.
    t.oneShots({{"fish1", "kfxjhgfxkfxk_149", 37}, {"pot2", "khjcghk_102", 80}, {"frit", "KGFXJXGFJXFJF_158", 43}});
    // Reveal clips: started by a drop or a prop's tap, they offer their item at the end.
    t.reveals({
        {"plant1", "Symbol1hckxghkcghk_40", "target", 16, {"itm2"}},
        {"stone1", "stone1", "prop", 10, {"itm3"}},
        {"tree", "tree1_166", "target", 33, {"itm5"}},
        {"weel", "kfgjgfjfxgj_170", "target", 34, {"itm6"}},
        {"door3", "kxfhjkhgkcgh_52", "target", 15, {"itm11"}, Form::Standard, family("puchi", 1, 3)},
        {"stone2", "khgjcfhjchjxfj_91", "target", 25, {"itm15"}},
        {"plant3", "kgfjhxgfjxfj_61", "prop", 6, {"itm17"}},
        {"pot", "khgckcgk_151", "prop", 6, {"itm23"}},
        {"door13", "khjchfgkcghk_116", "target", 19, {"itm31"}},
        {"mbox", "mbox_183", "prop", 10, {"itm34"}},
        {"toyanim", "khgkgcjk_140", "", 20, {"itm35"}},
        {"keyanim", "KXFHJXFHJ_187", "", 23, {"itm39"}},
    });
    // Item holders: frame 2 rests and offers the item.
    t.holders({{"plant2", "kfjhxfjxfj_97", {"itm16"}, "prop"},
               {"mat", "hkjchgkcghk_180", {"itm30"}, "prop"},
               {"door7", "door7", {"itm21"}}});
    // Main-view miniatures: hotspots drawn as copies of their close-up's clip, only posed.
    t.miniatures({{"click10", "click10_87", 34, {"itm6"}}, {"click45", "click45_135", 2, {"itm30"}}});
    // The fire: the match lights it, and its end starts the toy that holds the crown.
    t.add("fireanim", [] { return chainClip("fireanim", "kfxhjxfgjxfg_138", 102, "toyanim"); });
    // The exit door: input off from frame 2, back on at 60, where the level ends.
    t.add("edoor", [] { return withRole(exitClip("edoor", "KHFJXHFJC_104", 60, Form::Standard), "target"); });
    // Objects that only rest where they are posed or shown.
    t.stills({{"paper", "prop", 2}, {"book1", "prop", 3}, {"firehit", "target", 1}});
    t.add("fruit", [] { return withRole(parts({"fruit"})[0], "target"); });
    t.add("crown", [] { return withRole(parts({"crown"})[0], "target"); });
    for (const char* name : {"gate1", "fish"}) t.add(name, [name] { return withRole(gate(name).obj(), "target"); });
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level06
