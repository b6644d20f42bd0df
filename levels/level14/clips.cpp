// The small clips of level 14 by instance name: class, pattern, frames and what their last frame
// does. Views place them (views.cpp) and pose them from the flags; drops, props and locks start
// them (puzzles.cpp, views.cpp).
#include "level14.h"
#include "scene/kinds/frame_set_clip.h"
#include "scene/kinds/gate_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level14 {

using namespace lb::scene;

namespace {

// The well of img2 in two stages: the first drop plays frames 2 to 12 with input on and rests
// there; the second plays from 13, input off until frame 31, which offers itm13.
Obj well() {
  Obj o = withRole(reveal("well", "gckhxgkhg_75", 31, {"itm13"}, Form::UnlockOnly), "target");
  o.at(12, {rest()});
  o.at(13, {lockInput()});
  return o;
}

// The well of img1: a reveal clip whose lid sts lies on it until the item is taken.
Obj well1() {
  Obj o = withRole(reveal("well1", "XFGJXFGJFHJ_54", 22, {"itm34"}), "target");
  o.add(still("sts", "part", 1));
  return o;
}

// The lamp of img49: frames 1, 2 and 3 rest; entering frame 2 (opened) hides its two batteries,
// which the drops and the view show again one by one.
Obj lamp() {
  Obj o = withRole(smallClip("lamp", "GCKLGJKJKGHJK_170", 3, Form::LockFree), "prop");
  o.at(2, {rest(), hide(own("batt1")), hide(own("batt2"))});
  for (Obj& b : parts({"batt1", "batt2"})) o.add(std::move(b));
  return o;
}

// Gate clips: posed at frame 2 by a prop or by img5's redraw, they arm their child hotspot.
const std::vector<GateClip>& gates() {
  static const std::vector<GateClip> rows = {
      {.name = "door8", .className = "xfhmfzgmfxmcopy_125", .last = 2, .locks = false, .hotspot = "click35",
       .to = "img35"},
      {.name = "door9", .className = "xfhmfzgmfxm_123", .last = 2, .locks = false, .hotspot = "click36", .to = "img36"},
      {.name = "dor1", .className = "IOCFGFDZHGZDH_161", .last = 2, .locks = false, .hotspot = "click53",
       .to = "img53"},
      {.name = "dor2", .className = "IOCFGFDZHGZDHcopy_163", .last = 2, .locks = false, .hotspot = "click54",
       .to = "img54"},
  };
  return rows;
}

// Frame-set clips, input off from frame 2 to their last frame: anim1 brings out the four item
// holders of img12, anim3 turns the irons of img13, key1 opens lock2.
const std::vector<FrameSetClip>& frameSets() {
  static const std::vector<FrameSetClip> rows = {
      {.name = "anim1",
       .className = "kxgfjzgzfgjfgx_180",
       .last = 43,
       .sets = {{.at = 9, .target = "ani3"}, {.at = 20, .target = "ani1"}, {.at = 32, .target = "ani2"},
                {.at = 43, .target = "ani4"}}},
      {.name = "anim3",
       .className = "kxfgjxfhj_184",
       .last = 24,
       .sets = {{.at = 5, .target = "iron1"}, {.at = 11, .target = "iron2"}, {.at = 17, .target = "iron3"},
                {.at = 24, .target = "iron4"}}},
      {.name = "key1", .className = "OKFHXJXFGJXFGJ_235", .last = 18, .sets = {{.at = 18, .target = "lock2"}}},
  };
  return rows;
}

// The exit: input stays off from its first frame until it has sent the level to "gover", so that
// leaving img3 while it plays cannot lose the end of the level; frame 12 sets the door going.
Obj exitAnimation() {
  Obj o = withRole(exitClip("eanim", "KGCXHKCGJKL_103", 56, Form::Standard), "target");
  o.at(12, {play("edoor", 2)});
  return o;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(14);
    // Reveal clips: input off from frame 2, the last frame gives it back and offers the item.
    t.reveals({
        {"door2", "mfxnxVNzdgndzgn_72", "prop", 13, {"itm3"}},
        {"door7", "IKXFHJDFJHGDZJHcopy2_129", "target", 20, {"itm22"}},
        {"pot", "pjgkghjkfgkjh_202", "prop", 20, {"itm16"}},
        {"anim4", "ugkdyhjkdghkgkl_52", "clip", 23, {"itm17"}},
        {"backet", "kgxkhfxkcopy_198", "prop", 27, {"itm14"}},
        {"juke1", "ilxykjhghgxk_218", "prop", 18, {"itm28"}},
        {"juke2", "ilxykjhghgxkcopy4_222", "prop", 18, {"itm29"}},
        {"juke3", "ilxykjhghgxkcopy5_225", "prop", 18, {"itm30"}},
        {"juke4", "ilxykjhghgxkcopy6_228", "prop", 18, {"itm31"}},
    });
    t.add("well", well);
    t.add("well1", well1);
    // Item holders: the four of img12 (which holds which item is artwork: ani1 itm5 .. ani4
    // itm8), sent to frame 2 by anim1; chair1, played from frame 2 by its drop.
    t.holders({
        {"ani1", "kgckgchk_109", {"itm5"}},
        {"ani2", "kgckgchkcopy4_113", {"itm6"}},
        {"ani3", "kgckgchkcopy6_111", {"itm7"}},
        {"ani4", "kgckgchkcopy5_114", {"itm8"}},
        {"chair1", "KFXJZFGJGXJF_240", {"itm36"}, "target", 11},
    });
    // img3's pot offers itm16 too once the pot of img23 has played.
    t.add("pot of img3", [] { return itemHolder("pot", "pjgkghjkfgkjhcopy_119", {"itm16"}, 20); });
    for (const FrameSetClip& f : frameSets())
      t.add(f.name, [&f] { return withRole(f.obj(), f.name == "key1" ? "target" : "clip"); });
    for (const GateClip& g : gates()) t.add(g.name, [&g] { return withRole(g.obj(), "prop"); });
    // lock1 of img26: the last daihit piece rests it on frame 2, which opens the way to img4.
    t.add("lock1", [] { return flagClip("lock1", "kjksjlJFDghsdgfagfjhfdcopy_207", 2, "hit38", Form::LockFree); });
    t.oneShots({
        {"bowl1", "_546543652_145", 16, "clip"},
        {"bowl2", "_546543652_145", 16, "clip"},
        {"bowl3", "_546543652_145", 16, "clip"},
        {"bowl4", "_546543652_145", 16, "clip"},
        {"flowja", "asdasdasd4141_238", 24},
        {"cup", "kgcjkjgkjhv_212", 39},
        {"chair", "obcncgnfxgnvbnb_203", 30},
        {"wood", "fgfxgjfxgjcopy_177", 28, "target", Form::LateStop},
    });
    // Lids that a tap poses open at frame 2, drawn over the item they keep.
    t.lids({{"door1", "prop", "itm1", 2}, {"cloth", "prop", "itm27", 2}});
    // img5's hotspot drawn as the chair of img47, with a picture of itm36 on it.
    t.miniatures({{"click47", "click47", 11, {"itm36"}}});
    t.add("lamp", lamp);
    t.add("eanim", exitAnimation);
    t.plain({{"edoor", "clip", 30}});
    // Still objects posed from the flags: drop areas, placed parts, locks.
    t.stills({
        {"water", "target", 1},   {"fire", "target", 1},    {"anihit", "target", 1}, {"wood2", "target", 1},
        {"daihit", "target", 1},  {"bowlhit", "target", 1}, {"hukehit", "target", 1}, {"pichit", "target", 1},
        {"star1", "target", 2},   {"iron1", "part", 2},     {"iron2", "part", 2},    {"iron3", "part", 2},
        {"iron4", "part", 2},     {"dai1", "part", 2},      {"dai2", "part", 2},     {"dai3", "part", 2},
        {"dai4", "part", 2},      {"dai5", "part", 2},      {"lock2", "clip", 2},    {"lock3", "clip", 2},
        {"paper1", "part", 1},    {"huke", "part", 1},      {"stick", "part", 1},    {"pic1", "part", 1},
        {"pic2", "part", 1},      {"stone", "part", 2},
    });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level14
