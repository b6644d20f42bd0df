// The small clips of level 29 by instance name: class, pattern, frames and what their rest frame
// does. Views place them and pose them from the flags (views.cpp); taps, drops and locks start
// them (views.cpp, puzzles.cpp). They work on the scene clip's flags, slots and input lock. The
// stage machine's clips are the machine's own (puzzles.cpp).
#include "level29.h"
#include "scene/kinds/gate_clip.h"
#include "scene/kinds/show_clip.h"
#include "scene/kinds/view_jump_clip.h"
#include "scene/kinds/wait_for_flags_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level29 {

using namespace lb::scene;

namespace {

// The water clips hold the net, which goes once both of their items are taken.
Obj withNet(Obj water) {
  Obj net = still("nett", "part", 1);
  net.first = 21;
  water.add(std::move(net));
  return water.at(21, {when(all({taken(19), taken(20)}), {hide(own("nett"))})});
}

// frag rests on frame 2 once side21 is in; side22 plays it on from 3 with input off.
Obj frag() { return oneShot("frag", "fgmxfgmcfmb_69", 19, Form::TwoStage); }

// The book rests on frame 4 once tapped open; side30 plays it from 5 to 29 with input off.
Obj book() {
  Obj o = withRole(smallClip("book", "MHKHFXJKH_156", 29, Form::Standard), "prop");
  o.steps.erase(2);  // opened by a pose, it locks only from frame 5
  return o.at(4, {rest()}).at(5, {lockInput()});
}

// The ball rests on frame 2 once the opening piece is in; each of the four others plays it from 3
// to 15, where the fourth starts door11.
Obj ball() {
  Obj o = oneShot("ball1", "fhjkzfgjxfg_126", 15, Form::TwoStage);
  o.role = "target";
  return o.at(15, {when(all(family("hit", 57, 60)), {play("door11", 2)})});
}

// The fish pair of img22: side19 plays fishanim, side20 plays kok. kok waits at 21 until both
// flags are in; fishanim's end sends a waiting kok on. kok holds input in both of its parts.
Obj fishanim() {
  Obj o = oneShot("fishanim", "lykdghjmnuy_208", 18);
  return o.at(18, {when(all({"hit44", "hit45"}), {play("kok", 22)})});
}
Obj kok() {
  Obj o = WaitForFlagsClip{.name = "kok", .className = "gchkgchkghck_205", .middle = 21, .last = 52,
                           .flags = {"hit44", "hit45"}, .locks = true, .items = {"itm21"}}
              .obj();
  o.role = "target";
  return o.at(23, {lockInput()});
}

// The gate of img25: open at 31, its hotspot click03 leads to img3.
Obj gate() {
  return withRole(GateClip{.name = "gate1", .className = "kxfjkfgzjxfgj_209", .last = 31, .hotspot = "click03",
                           .to = "img3"}
                      .obj(),
                  "target");
}

// The wood sockets: each plays lock-free to its rest frame, which shows its arrow.
Obj wood(int k) {
  static const char* classes[] = {"KGCKXFHKHCGK_131", "XCGHKCFGHKCGHK_135", "JXFXHJXFGJFX_133",
                                  "KFHXKHGXLXHFLKGXCL_137"};
  static const int rests[] = {8, 10, 8, 9};
  std::string n = std::to_string(k);
  return withRole(ShowClip{.name = "wod" + n, .className = classes[k - 1], .last = rests[k - 1],
                           .lock = ShowClip::Lock::None, .shows = {"arr" + n}}
                      .obj(),
                  "target");
}

// The exit chain: ekey takes input for good, edoor sends the scene to img1, where eanim ends the
// level. eanim takes input itself as well: started by img1's set-up, it keeps input off whatever
// that set-up poses after it.
Obj ekey() { return withRole(chainClip("ekey", "XKGHJXFHKJ_213", 14, "edoor", 2, Form::LockNoUnlock), "target"); }
Obj edoor() {
  return ViewJumpClip{.name = "edoor", .className = "HKXFHJFXHJ_212", .last = 13, .form = Form::LockFree, .to = "img1"}
      .obj();
}

const std::vector<HolderClip>& holders() {
  static const std::vector<HolderClip> rows = {
      {"stone1", "imhjfgjfgjfhj_38", {"itm1"}, "prop", 9},
      {"chadi1", "kxfhjhxj_175", {"itm2"}, "prop", 6},
      {"stone2", "uujhjfgxujfxgjfxgj_177", {"itm3"}, "prop", 8},
      {"door1", "kjfchjhc_35", {"itm13"}, "target", 7},
      {"door2", "gchkxfhkxfhkgch_43", {"itm6"}, "clip", 6},
      {"door3", "amirha_123", {"itm18"}, "clip", 7},
      {"door4", "cupcoff_150", {"itm27"}, "clip", 7},
      {"door8", "chfkzgfjhxfgj_67", {"itm22"}, "clip", 5},
      {"door9", "khjkxfgjfxcj_104", {"itm23"}, "clip", 9},
      {"mat1", "mat1", {"itm25"}, "prop", 2},
      {"mut1", "KGCHKHGKHXGGH_153", {"itm30"}, "target", 12},
      {"door13", "ighxkzfgjxfgjfx_113", {"itm12"}, "target", 6},
      {"door15", "CGHKXFHK_157", {"itm37"}, "clip", 10},
  };
  return rows;
}

const std::vector<RevealClip>& reveals() {
  static const std::vector<RevealClip> rows = {
      {"door6", "xfhjxfgjxfgj_115", "target", 19, {"itm14"}},
      {"chick1", "mfjmxbmb_71", "target", 36, {"itm15"}},
      {"chick2", "mfjmxbmbcopy_77", "target", 36, {"itm16"}},
      {"chick3", "mfjmxbmbcopy2_118", "target", 36, {"itm17"}},
      {"pot1", "kchgkcghkghc_140", "prop", 22, {"itm24"}},
      {"pot2", "ukfhjxfhj_144", "prop", 19, {"itm26"}},
      {"cutwod", "CGKXFHKXHFKCGHK_86", "target", 23, {"itm33", "itm34", "itm35", "itm36"}},
  };
  return rows;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(29);
    t.holders(holders());
    t.reveals(reveals());
    t.add("water", [] { return withNet(withRole(reveal("water", "xfgjkfgxhxfgjfxj_203", 21, {"itm19", "itm20"}), "target")); });
    t.add("water of img2", [] { return withNet(itemHolder("water", "xfgjkfgxhxfgjfxjcopy_96", {"itm19", "itm20"}, 21)); });
    // Doors and a pot that open lock-free and hold nothing.
    t.plain({{"door5", "clip", 7}, {"door7", "clip", 7}, {"pot3", "prop", 7}, {"door11", "clip", 12}});
    t.stills({{"paper", "prop", 2}, {"gate01", "picture", 2}});
    t.add("frag", [] { return withRole(frag(), "target"); });
    t.add("book", book);
    t.add("ball1", ball);
    t.add("fishanim", fishanim);
    t.add("kok", kok);
    t.add("gate1", gate);
    for (int k = 1; k <= 4; ++k) t.add("wod" + std::to_string(k), [k] { return wood(k); });
    t.add("ekey", ekey);
    t.add("edoor", edoor);
    t.add("eanim", [] { return exitClip("eanim", "eanim_92", 25, Form::Standard); });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level29
