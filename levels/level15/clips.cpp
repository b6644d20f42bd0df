// The small clips of level 15 by instance name: class, pattern, frames and what their last frame
// does. Views place them (views.cpp) and pose them from the flags; drops, props and locks start
// them (puzzles.cpp, views.cpp).
#include "level15.h"
#include "scene/kinds/show_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level15 {

using namespace lb::scene;

namespace {

// panim of img49 in two stages: the drop on pothit plays it to frame 18, where it rests; frame 24
// of triger plays the rest, to 35.
Obj panim() {
  Obj o = withRole(smallClip("panim", "panim", 35, Form::LockFree), "clip");
  o.at(18, {rest()});
  return o;
}

// triger of img49 runs on with input on; its frame 24 sets panim going again from frame 19.
Obj triger() {
  Obj o = withRole(smallClip("triger", "KYFHXKXFHKXFHJ_236", 25, Form::LockFree), "prop");
  o.at(24, {play("panim", 19)});
  return o;
}

// The exit: edoor turns input off and, at its frame 45, starts eanim, which gives input back and
// sends the level to "gover"; input stays off all the way, so no view can be left meanwhile.
Obj exitDoor() { return withRole(chainClip("edoor", "HGKMGFMFHXM_115", 45, "eanim", 2, Form::LockNoUnlock), "target"); }
Obj exitAnimation() { return withRole(exitClip("eanim", "KZFGJXFGJXFG_130", 29, Form::UnlockOnly), "clip"); }

// Show clips, input off while they play: the bottle shows bottle2, the key on keyhit hides bird.
const std::vector<ShowClip>& showClips() {
  static const std::vector<ShowClip> rows = {
      {.name = "bottle1", .className = "zdgjFhzdh_222", .last = 14, .shows = {"bottle2"}},
      {.name = "keyhit", .className = "kfhkfxhk_170", .last = 28, .hides = {"bird"}},
  };
  return rows;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(15);
    // Reveal clips: input off from frame 2, the last frame gives it back and offers the item(s).
    t.reveals({
        {"anim1", "kfhxjxfgjg_176", "clip", 15, {"itm10"}},
        {"anim2", "jdfhzdfh_182", "clip", 17, {"itm12"}},
        {"anim3", "igjdjhdgjhd_190", "clip", 12, {"itm13"}},
        {"anim4", "isryutusrtu_197", "clip", 12, {"itm14"}},
        {"chadi3", "ghxkghk_212", "target", 18, {"itm17"}},
        {"pot", "Symbol22bdggdfbdf_214", "prop", 26, {"itm21"}},
        {"duck", "kxhfjfxhjxfh_215", "target", 12, {"itm18"}},
        {"top1", "zgdnsbnfdzh_151", "prop", 12, {"itm30"}},
        {"plantanimal", "kfgxkxhfk_110", "target", 60, {"itm36"}},
        {"matchbox", "kfxjdzgxjfxgcopy_254", "prop", 23, {"itm34"}},
    });
    t.add("wood1 of img35", [] {
      return withRole(reveal("wood1", "uitiydjhfjghkc_95", 35, {"itm24", "itm25", "itm26", "itm27"}), "target");
    });
    // Item holders: their animation plays with input on; the last frame offers the item.
    t.holders({
        {"chadi", "fgzjzfgjfg_57", {"itm9"}, "prop", 5},
        {"wood1", "fgjdzfjd_178", {"itm11"}, "prop", 10},
        {"anim5", "kgfxhkhfxkxfhk_202", {"itm15"}, "clip", 10},
        {"chadi4", "dtjzdjzdfjhxdg_72", {"itm19"}, "prop", 5},
    });
    t.add("pot of img4", [] { return withRole(itemHolder("pot", "Symbol22bdggdfbdfcopy_135", {"itm21"}, 26), "prop"); });
    // Hotspots drawn as the close-ups' boxes, with pictures of the items inside.
    t.miniatures({{"click13", "click13", 2, {"itm12"}}, {"click31", "click31", 12, {"itm18"}}});
    t.oneShots({{"frag", "h_199", 45, "prop"}});
    for (const ShowClip& s : showClips()) t.add(s.name, [&s] { return withRole(s.obj(), "target"); });
    // anim6 of img27 lies over itm16 until the gol lock plays it open (frame 6).
    t.lids({{"anim6", "clip", "itm16", 6}});
    t.add("panim", panim);
    t.add("triger", triger);
    t.add("edoor", exitDoor);
    t.add("eanim", exitAnimation);
    // Clips without frame steps of their own beyond resting where they end.
    t.plain({{"chadi2", "prop", 5}, {"ani1", "clip", 15}, {"ani2", "clip", 15}, {"ani3", "clip", 15},
             {"fireanim", "clip", 25}});
    // Still objects posed from the flags: drop areas, placed parts, pictures sent to frame 2.
    t.stills({
        {"fly1", "prop", 2},     {"fly2", "prop", 2},     {"fly3", "prop", 2},     {"fly4", "prop", 2},
        {"banana1", "prop", 2},  {"banana2", "prop", 2},  {"banana3", "prop", 2},  {"banana4", "prop", 2},
        {"paper", "prop", 2},    {"bottle2", "prop", 2},  {"lock1", "clip", 2},    {"flyhit", "target", 1},
        {"banahit", "target", 1}, {"thohit", "target", 1}, {"firehit", "target", 1}, {"pothit", "target", 1},
        {"thoranam", "part", 1}, {"pic1", "part", 1},     {"pic2", "part", 1},     {"pic3", "part", 1},
        {"pic4", "part", 1},     {"fir", "part", 1},      {"room", "part", 1},     {"bird", "part", 1},
        {"bird1", "part", 2},    {"bird2", "part", 2},    {"stone1", "part", 2},   {"pap", "part", 1},
    });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level15
