// The small clips of level 16 by instance name: class, pattern, frames and what their last frame
// does. Views place them (views.cpp) and pose them from the flags; drops, props and locks start
// them (puzzles.cpp, views.cpp).
#include "level16.h"
#include "scene/kinds/flag_held_clip.h"
#include "scene/kinds/frame_set_clip.h"
#include "scene/kinds/gate_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level16 {

using namespace lb::scene;

namespace {

// Gate clips without input lock or flag: open, they arm the hotspot inside them.
const std::vector<GateClip>& gates() {
  static const std::vector<GateClip> rows = {
      {.name = "door1", .className = "cvcvcvcvcvzdfbDFNbg_92", .last = 7, .locks = false, .hotspot = "click7",
       .to = "img7"},
      {.name = "door2", .className = "kfhkzfhjkxh_97", .last = 5, .locks = false, .hotspot = "click9", .to = "img9"},
      {.name = "dor1", .className = "gxfjxfgjd_181", .last = 2, .locks = false, .hotspot = "click41", .to = "img41"},
  };
  return rows;
}

// Frame-set clips: anim1 .. anim6 leave input on and turn their ani picture; liq1 .. liq3 hold
// input while they pour and turn the leaf one frame on.
const std::vector<FrameSetClip>& frameSets() {
  static const std::vector<FrameSetClip> rows = [] {
    std::vector<FrameSetClip> r;
    const char* anims[] = {"jgfjxfjhcf_207",       "jgfjxfjhcfcopy_208",  "jgfjxfjhcfcopy2_209",
                           "jgfjxfjhcfcopy3_210", "jgfjxfjhcfcopy5_211", "jgfjxfjhcfcopy6_212"};
    for (int k = 1; k <= 6; ++k)
      r.push_back({.name = "anim" + std::to_string(k),
                   .className = anims[k - 1],
                   .last = 8,
                   .lock = FrameSetClip::Lock::None,
                   .sets = {{.at = 8, .target = "ani" + std::to_string(k)}}});
    r.push_back({.name = "liq1", .className = "xfhjkhfxjkcghcopy2_226", .last = 16, .sets = {{.at = 16, .target = "leaf", .to = 2}}});
    r.push_back({.name = "liq2", .className = "xfhjkhfxjkcghcopy_224", .last = 20, .sets = {{.at = 20, .target = "leaf", .to = 3}}});
    r.push_back({.name = "liq3", .className = "xfhjkhfxjkcgh_222", .last = 23, .sets = {{.at = 23, .target = "leaf", .to = 4}}});
    return r;
  }();
  return rows;
}

// eye1 opens on the gol lock and offers the three first pieces for ambu; the little light inside
// it plays through once on every entry while the lock is unsolved, and rests dark after.
Obj eye() {
  Obj o = itemHolder("eye1", "kfxhjxfhkjcghk_170", {"itm15", "itm16", "itm17"}, 12);
  o.add(FlagHeldClip{.name = "glint", .className = "ojfhxjgzdhdfzgdzcopy10_168", .flag = "hit34", .last = 6}.obj());
  return o;
}

// The exit: input off from frame 2 until it has sent the level to "gover"; frame 26 sets the door
// going.
Obj exitAnimation() {
  Obj o = withRole(exitClip("eanim", "sdjkl_88", 56, Form::Standard), "clip");
  o.at(26, {play("edoor", 2)});
  return o;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(16);
    t.reveals({
        {"lanim", "khfjgchj_214", "clip", 29, {"itm7"}},
        {"iron1", "fgjfhjcopy2_228", "clip", 15, {"itm11"}},
        {"iron2", "fgjfhjcopy_230", "clip", 15, {"itm12"}},
        {"iron3", "fgjfhj_232", "clip", 15, {"itm13"}},
        {"roun1", "pdukczrshjxfgjfxh_130", "clip", 22, {"itm20"}},
        {"roun2", "hfkzfgjzgfjfxhj_136", "clip", 21, {"itm21"}},
        {"roun3", "IKXFHJDFJHGDZJHcopy2_129", "clip", 20, {"itm22"}},
        {"roun4", "gfjdhgfgx_127", "clip", 18, {"itm23"}},
        {"roun5", "kgfjdjhfgxj_133", "clip", 19, {"itm24"}},
        {"mouth", "xfjxfgjf_121", "target", 13, {"itm37", "itm38", "itm39", "itm40"}},
        {"bowl", "kxfgjfxgj_262", "target", 47, {"itm44"}},
    });
    t.holders({
        {"ungr1", "kdgkfjkfgjfgj_200", {"itm1"}, "prop"},
        {"ungr2", "ohlgxgjzdfhbxfhbxcfbcx_203", {"itm2"}, "prop"},
        {"ungr3", "fgxh_206", {"itm5"}, "prop", 5},
        {"stone01", "khfxjkfzgjkfxhj_216", {"itm10"}, "prop", 7},
        {"stone02", "ydikdyrjdhjkgh_217", {"itm9"}, "prop", 6},
        {"stone03", "jfgjfxhjfxhj_218", {"itm8"}, "prop", 6},
        {"roun6", "gfjxgfjfxg_139", {"itm25"}, "clip", 20},
        {"cocunt", "fgxjghfgx_104", {"itm33"}, "target", 6},
        {"huke", "kfjhfxgj_253", {"itm35"}, "target", 12},
    });
    t.add("eye1", eye);
    for (const GateClip& g : gates()) t.add(g.name, [&g] { return withRole(g.obj(), "prop"); });
    for (const FrameSetClip& f : frameSets()) t.add(f.name, [&f] { return withRole(f.obj(), "clip"); });
    t.oneShots({
        {"mount", "xfhjxfhj_57", 26},
        {"palli", "kyxfhjzdfhdzh421_147", 19},
        {"roun7", "khfxjkfxgjxfh_259", 19, "clip"},
        {"roun8", "khfxjkfxgjxfh_259", 19, "clip"},
        {"roun9", "khfxjkfxgjxfh_259", 19, "clip"},
    });
    t.add("eanim", exitAnimation);
    t.plain({{"sangu", "target", 57}, {"face1", "target", 5}, {"edoor", "target", 30}, {"ambu", "target", 10},
             {"tri1", "part", 5}, {"tri2", "part", 5}, {"tri3", "part", 5}, {"door3", "clip", 12}});
    // Miniatures: main-view hotspots drawn as copies of their close-up's object, with pictures
    // of the items inside it (a lock's prize shows once the lock is open).
    t.miniatures({
        {"click12", "click12", 7, {"itm10"}}, {"click10", "click10", 5, {"itm5"}},
        {"click13", "click13", 6, {"itm9"}},  {"click14", "click14", 6, {"itm8"}},
        {"click31", "click31", 2, {"itm27"}}, {"click32", "click32", 2, {"itm28"}},
        {"click36", "click36", 2, {"itm29"}}, {"click22", "click22", 2, {"itm14"}},
        {"click28", "click28", 2, {"itm19"}}, {"click30", "click30", 2, {"itm26"}},
        {"click38", "click38", 2, {"itm31"}}, {"click44", "click44", 2, {"itm36"}},
        {"click46", "click46", 2, {"itm41", "itm42"}}, {"click48", "click48", 2, {"itm43"}},
        {"click51", "click51", 2, {"itm45"}}, {"click50", "click50", 2, {"itm46"}},
    });
    t.stills({
        {"anihit", "target", 1}, {"trihit", "target", 1}, {"skullhit", "target", 1}, {"ambuhit", "target", 1},
        {"head", "target", 1},   {"leaf", "target", 4},   {"iron", "target", 2},    {"paper", "prop", 2},
        {"lock1", "clip", 2},    {"lock2", "clip", 2},    {"ani1", "part", 2},      {"ani2", "part", 2},
        {"ani3", "part", 2},     {"ani4", "part", 2},     {"ani5", "part", 2},      {"ani6", "part", 2},
        {"skull1", "part", 2},   {"skull2", "part", 2},   {"skull3", "part", 2},    {"skull4", "part", 2},
        {"pic1", "part", 1},     {"pic2", "part", 1},     {"pic3", "part", 1},      {"pic4", "part", 1},
    });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level16
