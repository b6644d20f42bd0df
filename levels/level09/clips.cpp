// The objects of level 9 by instance name: the reveal clips and item holders that bring out items,
// the two-stage flower and net, the chain clip that plays flower2, the key's show clip, the three
// pump clips, the steppers' show clips, the clip that nests the unguarded lock gol, the exit door
// and the exit animation, and the still objects posed from the flags.
#include "level09.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/frame_set_clip.h"
#include "scene/kinds/show_clip.h"
#include "scene/kinds/view_jump_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level09 {

using namespace lb::scene;

namespace {

// flower1 in two stages: side1 plays it from frame 2 with input on to a rest on 18; side2 plays it
// from 19 with input off to 65, which gives input back and offers itm3.
Obj flower1() {
  Obj o = withRole(reveal("flower1", "jklkhjlh_129", 65, {"itm3"}, Form::UnlockOnly), "target");
  o.at(18, {rest()});
  o.at(19, {lockInput()});
  return o;
}

// The net of img11: posed on frame 2 by side7; side8 plays it from 3, input off from frame 4 to 63,
// which offers itm9, then itm10.
Obj net() {
  Obj o = reveal("anim3", "jgkljkljgkcopy2_137", 63, {"itm9", "itm10"}, Form::TwoStageNoLock);
  o.at(4, {lockInput()});
  o.at(63, {unlockInput()});
  return o;
}

// The key turns in img19 with input off; its frame 17 shows itm16 and offers it.
Obj key() {
  Obj o = ShowClip{.name = "keyhit", .className = "kxfhkxfhkgh_147", .last = 17, .shows = {"itm16"}}.obj();
  o.at(17, {armItems({"itm16"})});
  return withRole(o, "target");
}

// The pump clips of img20 play with input on; each tests the three pump flags once, on its frame
// given here, and poses `pump` on frame 4 when all are 1. ani2 rests on that frame, the other two
// play on to frame 1.
struct PumpRow {
  const char* name;
  const char* className;
  int test;
  bool rests;
};
constexpr PumpRow kPumps[] = {
    {"ani1", "ikdyhjkfjhfj_149", 14, false},
    {"ani2", "khgckxfhkfhck_153", 15, true},
    {"ani3", "ykxfkhgckcghjk_151", 11, false},
};
Obj pumpClip(const PumpRow& p) {
  return FrameSetClip{.name = p.name,
                      .className = p.className,
                      .last = p.test,
                      .lock = FrameSetClip::Lock::None,
                      .sets = {{.at = p.test, .target = "pump", .to = 4, .condition = {"hit18", "hit19", "hit20"}}},
                      .rests = p.rests}
      .obj();
}

// The steppers of img28: show clips stepped by their buttons, whose target frame shows the item.
struct LineRow {
  const char* name;
  const char* className;
  int target;
  const char* item;
};
constexpr LineRow kLines[] = {
    {"lin1", "KXFJKGFHFGXJGDJ_162", 9, "itm24"},
    {"lin2", "FGJGFXJFXGJXDF_164", 8, "itm25"},
    {"lin3", "FJFGJXFHJ_166", 9, "itm26"},
};
Obj line(const LineRow& l) {
  Obj o = ShowClip{.name = l.name, .className = l.className, .last = l.target, .lock = ShowClip::Lock::None,
                   .shows = {l.item}}
              .obj();
  return withRole(o, "dial");
}

// The unguarded lock gol stands in Symbol6_82, whose frame 1 registers its pieces; that clip
// stands in a plain clip of img26. A solve plays the scene's dor1, sets hit26 and pays a puzzle
// coin, each time both pieces show frame 4: nothing freezes it (its pieces start on frame 1 again
// on every entry of img26, so it can be solved again).
Obj nestedLock() {
  DialBox box{.name = "Symbol6_82", .last = 2, .form = Form::LockFree};
  box.rule = {.prefix = "gol",
              .targets = {4, 4},
              .solved = "hit26",
              .guard = Guard::Unguarded,
              .effect = {play("dor1", 2), payCoins()},
              .pieceFrames = 10};  // as the view locks' pieces
  Obj holder = still("golframe", "clip", 1);
  holder.add(box.clip());
  return holder;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(9);
    // Reveal clips: input off from frame 2, the last frame gives it back and offers the item.
    t.reveals({
        {"anim5", "jkjgk_142", "", 47, {"itm12"}},
        {"stone1", "khfkxfhjxfhjhfj_76", "target", 20, {"itm28"}},
        {"anim4", "mhkccghk_68", "", 16, {"itm11"}},
    });
    // Item holders: played with input on, their last frame offers the item.
    t.holders({
        {"flower2", "hfgjhfgfg_54", {"itm4"}, "target", 3},
        {"anim2", "yuoyuiouy_132", {"itm6"}, "", 27},
        {"dor1", "lckgjkcgjlkjhl_81", {"itm22"}, "", 8},
    });
    t.add("flower1", flower1);
    t.add("anim3", net);
    t.add("anim1", [] { return chainClip("anim1", "jfhjfhj_131", 24, "flower2"); });
    t.add("keyhit", key);
    for (const PumpRow& p : kPumps) t.add(p.name, [&p] { return pumpClip(p); });
    for (const LineRow& l : kLines) t.add(l.name, [&l] { return line(l); });
    t.add("golframe", nestedLock);
    t.plain({{"door1", "target", 32}, {"paper", "prop", 10}});
    // Drop areas, parts posed or shown from the flags, and hotspots drawn with more frames.
    t.stills({
        {"flower3", "target", 2}, {"nett", "target", 1},    {"sand", "target", 1},     {"pump", "target", 4},
        {"ballhit", "target", 2}, {"frihit", "target", 1},  {"coinhit", "target", 1},  {"muthu", "target", 1},
        {"fri1", "part", 2},      {"fri2", "part", 2},      {"fri3", "part", 2},       {"fri4", "part", 2},
        {"fri5", "part", 2},      {"roun", "dial", 7},      {"dor2", "part", 1},       {"click20", "hotspot", 4},
    });
    for (const char* part : {"coin1", "coin2", "coin3", "coin4", "pic1", "pic2"})
      t.add(part, [part] { return parts({part})[0]; });
    // Hotspots of the main views drawn as small copies of what their close-ups hold, with
    // pictures of the items those offer.
    t.miniatures({{"click5", "click5", 65, {"itm3"}},
                  {"click23", "click23", 2, {"itm18"}},
                  {"click19", "click19", 2, {"itm16"}},
                  {"click21", "click21", 2, {"itm17"}},
                  {"click27", "click27", 2, {"itm23"}},
                  {"click31", "click31", 2, {"itm29", "itm30"}}});
    // The exit: the door turns with input off and sends the scene to img2 still locked; img2
    // plays the exit animation, whose last frame gives input back and ends the level. Its frame 2
    // takes the lock again at once, after img2's set-up has posed its miniatures on their last
    // frames (which give input back), so that no tap reaches the scene until "gover".
    t.add("edoor", [] {
      return withRole(
          ViewJumpClip{.name = "edoor", .className = "kcghkghck_79", .last = 18, .form = Form::LockNoUnlock, .to = "img2"}
              .obj(),
          "target");
    });
    t.add("eanim", [] { return exitClip("eanim", "sdkfa_124", 56, Form::Standard); });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level09
