// The small clips of level 17 by instance name: class, pattern, frames and what their last frame
// does, and the eight dial boxes. Views place them (views.cpp) and pose them from the flags;
// drops, props and locks start them (puzzles.cpp, views.cpp).
#include "level17.h"
#include "scene/kinds/gate_clip.h"
#include "scene/kinds/view_jump_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level17 {

using namespace lb::scene;

namespace {

const std::vector<std::string> kCans = {"can1", "can2", "can3", "can4"};

// The pumpkin's two segments on a clip of 95 frames (Standard form: 2 locks, 95 rests and
// unlocks): the first plays 2..47, setting can1..can4 one by one and resting at 47 with input
// back on; the second locks again at 48. Its parts pum and can1..can4 are shown by the scene.
Obj pumpkinStages(Obj o) {
  o.add(still("pum", "part", 1)).children.back().visible = false;
  for (const std::string& can : kCans) o.add(still(can, "part", 2)).children.back().visible = false;
  int k = 0;
  for (int at : {6, 16, 30, 41}) o.at(at, {pose(own(kCans[k++]), 2)});
  Steps cansSet;
  for (const std::string& can : kCans) cansSet.push_back(pose(own(can), 2));
  stageBreak(o, 47).at(47, cansSet);
  o.at(95, cansSet);
  return o;
}

Obj pumpkin() { return pumpkinStages(withRole(reveal("pumpkin", "KFMGXJXFGJXFG_172", 95, {"itm30"}), "target")); }

// The lids of img40..img43: which lid carries which counted reveal clip is ours to choose; top1
// holds itm23, top2 itm24, top3 itm25, top4 itm26.
const std::vector<RevealClip>& reveals() {
  static const std::vector<RevealClip> rows = {
      {"knife", "khgjkxfhkcghk_51", "target", 21, {"itm2"}},
      {"door2", "kgdzgjdzgj_45", "prop", 10, {"itm4"}},
      {"pillo1", "khfjxfjfxjgxfj_114", "target", 15, {"itm14"}},
      {"pump", "KHJFHXJ_69", "target", 19, {"itm16"}},
      {"bottle", "KXFHJXFGJFXGJ_167", "prop", 15, {"itm20"}},
      {"stone5", "khjfxjjhj_154", "prop", 10, {"itm10"}},
      {"door4", "kxhjxfjfxj_99", "prop", 10, {"itm12"}},
      {"top1", "KHFJCHFJK_124", "prop", 15, {"itm23"}},
      {"top2", "KHFJCHFJKcopy_103", "prop", 15, {"itm24"}},
      {"top3", "JFDHZDFHD_126", "prop", 15, {"itm25"}},
      {"top4", "JFDHZDFHDcopy_129", "prop", 15, {"itm26"}},
  };
  return rows;
}

const std::vector<OneShotClip>& oneShots() {
  static const std::vector<OneShotClip> rows = {
      {"cap1", "KHJXFHJ_157", 35, "prop"},  {"cap2", "KHJXFHJ_157", 35, "prop"},
      {"cap3", "KHJXFHJ_157", 35, "prop"},  {"cap4", "KHJXFHJ_157", 35, "prop"},
      {"stone1", "ghjfxhjfxjfxg_56", 23},   {"stone2", "ghjfxhjfxjfxg_56", 23},
      {"stone3", "kfhxjxdghxgfh_58", 18},   {"stone4", "khgjfhjhgj_60", 20},
      {"woodb", "rounb_49", 70},            {"bod", "ani_93", 125},
      // The pots' class is not named by the artwork list: each is its own one-shot of 25 frames.
      {"pot1", "pot1", 25},                 {"pot2", "pot2", 25},
      {"pot3", "pot3", 25},
  };
  return rows;
}

const GateClip& gate() {
  static const GateClip g{.name = "gate1", .className = "kfxhj_39", .last = 17, .hotspot = "click3", .to = "img3"};
  return g;
}

// The exit: input stays off from frame 2 until it has sent the level to "gover", so nothing can
// leave img3 while it plays.
Obj exitAnimation() { return withRole(exitClip("eanim", "hgjchgjkcgh_147", 50, Form::Standard), "clip"); }

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(17);
    t.reveals(reveals());
    t.holders({{"door11", "fxh_78", {"itm27"}, "target"}});
    t.oneShots(oneShots());
    t.add("pumpkin", pumpkin);
    t.add("gate1", [] { return withRole(gate().obj(), "target"); });
    t.add("edoor", [] {
      return withRole(ViewJumpClip{.name = "edoor", .className = "KXHGJXFHKJHCGK_145", .last = 25, .to = "img3"}.obj(),
                      "target");
    });
    t.add("eanim", exitAnimation);
    // The hotspots of img1 drawn as miniatures of their close-ups' objects.
    t.miniatures({{"click6", "ghjfxhjfxjfxg_56", 23}, {"click7", "ghjfxhjfxjfxg_56", 23},
                  {"click8", "kfhxjxdghxgfh_58", 18}, {"click9", "khgjfhjhgj_60", 20},
                  {"click20", "khjfxjjhj_154", 10, {"itm10"}}, {"click48", "KXHGJXFHKJHCGK_145", 25}});
    t.stills({{"paper", "prop", 2}, {"puchi", "prop", 2}, {"lock1", "clip", 2}, {"btn1", "prop", 2},
              {"ball1", "target", 1}, {"ball2", "part", 1}, {"ball3", "part", 1}, {"ball4", "part", 1},
              {"coin1", "part", 2}, {"coin2", "part", 2}, {"coin3", "part", 2}, {"coin4", "part", 2}});
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

}  // namespace

// The eight dial boxes, each with the solved guard; col and dol pay a coin before they open.
const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = [] {
    const Steps coin{payCoins()};
    std::vector<BoxRow> rows = {
        {"door1", "khfjxfhjxhf_42", {"img10", "img1"}, "aol", {5, 6, 3, 2}, family("hit", 5, 8), "hit9", "itm3"},
        {.name = "door5", .className = "kxfhjxfgjxfgj_90", .views = {"img24", "img2"}, .prefix = "col",
         .targets = {2, 3, 6, 7}, .needs = family("hit", 17, 20), .solved = "hit21", .prize = "itm13", .first = coin},
        {.name = "door6", .className = "GXHZDGXJHXFGJ_95", .views = {"img27", "img2"}, .prefix = "dol",
         .targets = {4, 2, 12, 5, 10, 6}, .needs = {"hit23"}, .solved = "hit24", .prize = "itm15",
         .also = {hideSlots({"side14"})}, .pieceFrames = 12, .first = coin},
        {"door7", "KCHGJKCGHK_84", {"img30", "img2"}, "fol", {6, 9, 8, 4}, family("hit", 26, 29), "hit30", "itm17",
         {hideSlots(family("side", 9, 12)), hideCounter(1)}},
        {"door8", "KGFJDZGJXFGJ_109", {"img34", "img3"}, "gol", {5, 6, 4}, family("hit", 31, 33), "hit34", "itm18"},
        {"door9", "KHFJXFGJKXFGJHFX_87", {"img38", "img2"}, "kol", {2, 3, 4, 5, 6, 7}, {"hit36"}, "hit37", "itm21",
         {hideSlots({"side20"})}},
        {"door10", "KFGJZFGJXFGJ_121", {"img39", "img3"}, "mol", {8, 9, 6, 5}, {"hit38"}, "hit39", "itm22"},
        {"door12", "KJGFHGFXJFXGJ_131", {"img46", "img3"}, "nol", {4, 3, 5, 2}, {"hit48"}, "hit49", "itm28",
         {hideSlots({"side27"})}},
    };
    return dialBoxesOf(rows);
  }();
  return boxes;
}

Obj clip(const std::string& name) { return clips()(name); }

Obj mainViewPumpkin() {
  Obj o = pumpkinStages(withRole(smallClip("pumpkin", "KFMGXJXFGJXFG12_134", 95), "hotspot"));
  // Only a picture of itm30, out at the end of the second segment; the view hides it once taken.
  o.add(still("itm30", "part", 1)).children.back().visible = false;
  o.at(95, {show(own("itm30"))});
  return o;
}

}  // namespace level17
