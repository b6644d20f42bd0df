// The small clips of level 22 by instance name: class, pattern, frames and what their last frame
// does, the four dial boxes and the torch. Views place them and pose them from the flags
// (views.cpp); taps, drops and locks start them (views.cpp, puzzles.cpp). They work on the scene
// clip's flags, slots and input lock.
#include "level22.h"
#include "scene/kinds/flag_held_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level22 {

using namespace lb::scene;

// The boxes open without holding input: their solved flag is set by the solving tap, and a view
// entered during the opening poses the box at its last frame, prize armed unless taken. dor1 holds
// two prizes; the main views only show pictures of the boxes.
const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {.name = "dor1", .className = "fgxjdzgj_101", .views = {"img24", "img2"}, .prefix = "dol",
       .targets = {3, 5, 4, 6}, .needs = {"hit31"}, .solved = "hit32", .prize = "itm19", .last = 7,
       .form = Form::LockFree, .pictureCopies = true, .morePrizes = {"itm20"}},
      {.name = "dor2", .className = "kgxfjxfgjfg_105", .views = {"img28", "img2"}, .prefix = "fol",
       .targets = {10, 9, 11, 8}, .needs = {"hit36"}, .solved = "hit37", .prize = "itm23", .last = 8,
       .pieceFrames = 11, .form = Form::LockFree, .pictureCopies = true},
      {.name = "dor3", .className = "jzdjgdj_60", .views = {"img31", "img1"}, .prefix = "hol",
       .targets = {2, 3, 5}, .needs = {"hit39"}, .solved = "hit40", .prize = "itm25",
       .also = {hideSlots({"side23"})}, .last = 8, .form = Form::LockFree, .pictureCopies = true},
      {.name = "dor5", .className = "jdhjdxgjfgx_113", .views = {"img35", "img2"}, .prefix = "jol",
       .targets = {9, 7, 3, 5}, .needs = {"hit44"}, .solved = "hit45", .prize = "itm27", .last = 9,
       .form = Form::LockFree, .pictureCopies = true},
  });
  return boxes;
}

// The torch: lit by a tap (frame 2, a rest the scene poses), then each of side19 and side20 plays
// it from frame 3 to 11, where it passes on to 14 once both are in; 14 offers itm22. It sets no
// flag and never holds input: the drops set theirs, and img26 re-poses it from them.
const WaitForFlagsClip& torch() {
  static const WaitForFlagsClip clip{.name = "torch", .className = "kzfgjzdgjzdgj_152", .from = 3,
                                     .restsOnTwo = true, .middle = 11, .last = 14, .flags = {"hit34", "hit35"},
                                     .items = {"itm22"}};
  return clip;
}

namespace {

// The bottle's two stages, each started by a tap: 2 to 16, then 17 to 30, which offers itm8.
Obj bottle() {
  Obj o = withRole(reveal("bottle", "kxhjgxhkcg_122", 30, {"itm8"}), "prop");
  return stageBreak(o, 16);
}

// The intro of img1: once per load (held by hit50 on every later entry) it plays with input off
// and its last frame shows koku and sets hit50.
Obj intro() {
  return FlagHeldClip{.name = "khxfkcghkcg_64", .flag = "hit50", .last = 39, .locks = true,
                      .end = {show("koku"), set("hit50")}}
      .obj();
}

// The figure in img1, whose mouth shows frame 2 once koku has been fed.
Obj boy() { return still("boy", "part", 1, {still("mouth", "part", 2)}); }

// The exit chain: ekey takes input for good (frame 2), then the boat (its frame 2 hides boy) and
// the exit clip, whose frame 47 gives input back and sends the level to "gover".
Obj ekey() { return chainClip("ekey", "kxfjxfgjfxj_70", 22, "boat", 2, Form::LockNoUnlock); }
Obj boat() {
  Obj o = withRole(chainClip("boat", "khcgjkfxgjkfchk_68", 35, "eanim", 2, Form::LockFree), "target");
  return o.at(2, {hide("boy")});
}

// img1's click34 plays its own loop until the triger has been turned (views.cpp halts it).
Obj click34() { return withRole(smallClip("click34", "click34", 12, Form::LockFree, true, false), "hotspot"); }

const std::vector<RevealClip>& reveals() {
  static const std::vector<RevealClip> rows = {
      {"chadi", "kfjg_120", "prop", 14, {"itm3"}},
      {"flower", "kfgjfxgj_50", "prop", 14, {"itm6"}},
      {"dor4", "kcgkchfkcghk_110", "target", 14, {"itm26"}},
      {"stone1", "fxgjzfgjxfgj_83", "clip", 13, {"itm9"}},
      {"dor6", "gkjxfgjfjcopy_158", "target", 19, {"itm28"}},
      {"cocount", "fhjkxfgjfh_144", "target", 20, {"itm13"}},
      {"ung", "hfkfhxkfhx_74", "target", 34, {"itm2"}},
      {"coco", "xfgjfxgjfxgj_132", "target", 36, {"itm14"}},
      {"ung1", "kfzgjzdfgjdxgj_57", "target", 37, {"itm15"}},
      {"anim1", "yxfkhgkxghlkgchkg_89", "target", 39, {"itm17"}},
      // No lock of its own: anim2 took input before it starts koku; koku's frame 19 gives it back.
      {"koku", "gchkgchkghckcopy_54", "target", 19, {"itm29"}, Form::UnlockOnly},
  };
  return rows;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(22);
    t.reveals(reveals());
    t.holders({{"box2", "dghzgjhxg_108", {"itm24"}, "prop"}, {"mushroom", "", {"itm4", "itm5"}, "prop"}});
    // img2's copy of dor6 holds itm28 at frame 19 too.
    t.add("dor6_img2", [] { return itemHolder("dor6", "gkjxfgjfj_98", {"itm28"}, 19); });
    t.oneShots({{"pipe", "klhgkzfgkfz_155", 32}});
    t.plain({{"stone", "prop", 10}, {"phf", "target", 3}});
    t.stills({{"pap", "prop", 2}, {"lock1", "clip", 2}, {"triger", "target", 3}});
    t.miniatures({{"click2", "click2", 2}, {"click5", "kfjg_120", 14, {"itm3"}}, {"click27", "click27", 3},
                  {"click33", "click33", 3}});
    t.add("bottle", bottle);
    t.add("torch", [] { return withRole(torch().obj(), "target"); });
    t.add("khxfkcghkcg_64", intro);
    t.add("boy", boy);
    t.add("click34", click34);
    t.add("anim2", [] { return chainClip("anim2", "xfhkhk_161", 11, "koku", 2, Form::LockNoUnlock); });
    t.add("ekey", ekey);
    t.add("boat", boat);
    t.add("eanim", [] { return exitClip("eanim", "kfzgjzdgjzdfjh_72", 47); });
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level22
