// The small clips of level 7 by instance name: class, pattern, frames and the items they hold.
// Views place them (views.cpp) and pose them from the flags; drops, props and locks start them
// (puzzles.cpp, views.cpp).
#include "level07.h"
#include "scene/kinds/switch_clip.h"
#include "scene/kinds/view_jump_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level07 {

using namespace lb::scene;

namespace {

// The bond: three segments, each locking input on its first frame and unlocking where it rests;
// the third offers itm15.
Obj bond() {
  Obj o = withRole(reveal("bond", "kgckfhk_86", 46, {"itm15"}), "target");
  stageBreak(o, 10);
  return stageBreak(o, 27);
}

}  // namespace

const std::vector<DialBox>& dialBoxes() {
  // Solved, a box plays itself open; the coin boxes pay and the used slots go after that.
  const Step coin = payCoins();
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {"door1", "door1_83", {"img13", "img2"}, "bol", {5, 6, 7, 3}, {"hit10"}, "hit11", "itm9", {hideSlots({"side8"})}},
      {"door2", "kjbghdg_53", {"img18", "img1"}, "col", {5, 4, 3}, {"hit13"}, "hit14", "itm13", {hideSlots({"side12"})}},
      {"door3", "kxfmhjzdfghxfg_88", {"img23", "img2"}, "dol", {5, 8, 6, 7}, {"hit19"}, "hit20", "itm16"},
      {"door4", "khjfhjkcgh_62", {"img25", "img1"}, "fol", {4, 6, 2, 3, 1, 4, 2, 1, 5}, {"hit21"}, "hit22", "itm17",
       {coin, hideSlots({"side16"})}},
      {"door5", "khfjfxkfhxjfg_65", {"img29", "img1"}, "gol", {6, 9, 10, 2, 9, 7, 4, 8}, {"hit24", "hit25"}, "hit26",
       "itm18", {coin}},
      {"door6", "LJKLGCKCGJK_91", {"img30", "img2"}, "hol", {8, 3, 5, 7, 5, 10, 3, 6}, {"hit24", "hit25"}, "hit27",
       "itm19", {coin}},
      {"door7", "KGCJDZGHGX_128", {"img36", "img3"}, "jol", {10, 7, 8, 9}, family("hit", 28, 31), "hit32", "itm24"},
      {"door10", "ifyujdtxhgxjhg_140", {"img43", "img3"}, "mol", {3, 4, 6, 5}, {"hit44"}, "hit45", "itm31"},
      {"door11", "dgjhdzgjhzdgjjgfzxjh_100", {"img45", "img2"}, "nol", {7, 8, 6, 9}, {"hit46"}, "hit47", "itm32"},
      {"door12", "kfhjxfgjxfj_143", {"img50", "img3"}, "vol", {5, 3, 4, 6}, {"hit48", "hit51", "hit52", "hit53", "hit54"},
       "hit50", "itm33"},
  });
  return boxes;
}

namespace {

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(7);
    // Reveal clips: frame 2 locks input, the last frame unlocks it and offers the item. door8 and
    // door9, whose openings no other step reads, hold itm26 and itm27: both lie before the staged
    // lock that needs them (door8 behind side25 of pot1, door9 behind a tap).
    t.reveals({
        {"plant1", "Symbol1_50", "target", 33, {"itm3"}},
        {"sand", "sand_164", "target", 8, {"itm14"}},
        {"pot1", "KGHJDGXHXGJ_98", "target", 8, {"itm25"}},
        {"box1", "GHJKFGCKGCKCGJK_120", "target", 24, {"itm29"}},
        {"box2", "khcgjfhkchfkg_117", "target", 28, {"itm30"}},
        {"door8", "door8", "target", 19, {"itm26"}},
        {"door9", "door9", "prop", 15, {"itm27"}},
    });
    // One-shot clips played by a drop: input locked from frame 2 to their rest frame.
    t.oneShots({{"pot", "", 23}, {"cement", "", 19}, {"gate1", "", 15}, {"window", "", 4}});
    t.add("bond", bond);
    t.holders({{"savul", "savul_159", {"itm11"}, "target"}});
    t.miniatures({{"click19", "sandcopy_56", 8, {"itm14"}}});
    t.add("swit", [] {
      return SwitchClip{.name = "swit", .className = "jtgfjfjfgxcopy_173", .parts = {{"swit1", "hit48"}}, .live = 2,
                        .enabling = all({"hit49"})}
          .obj();
    });
    t.stills({{"banana", "prop", 2}, {"paper", "prop", 2}, {"paper1", "prop", 2}, {"flower", "target", 1}});
    // The exit: the close-up door returns to img2 at its end; img2's door then plays and starts
    // the exit animation, which takes the input lock over at once and finishes the level.
    t.add("edoor51", [] {
      return ViewJumpClip{.name = "edoor", .className = "khfjgfxhgghcopy_176", .last = 21, .to = "img2"}.obj();
    });
    t.add("edoor", [] { return chainClip("edoor", "khfjgfxhggh_81", 25, "eanim"); });
    t.add("eanim", [] { return exitClip("eanim", "khjxfgjf_103", 40, Form::Standard); });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level07
