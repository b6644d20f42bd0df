// The objects of level 13 by instance name: the reveal clips that bring out items (the pot, the
// two flower clips, the green clip with its two eggs), the one-shot egg clips, the show clip of the
// arrow, the lids that lie over items until they open, the egg display of img4, the exit clip, and
// the still objects posed from the flags (faces, eyes, main-view pictures, drop areas).
#include "level13.h"
#include "scene/kinds/show_clip.h"
#include "scene/kinds/state_display_clip.h"
#include "scene/patterns.h"
#include "scene/rows.h"

namespace level13 {

using namespace lb::scene;

namespace {

// The arrow's clip in img20: its last frame takes round1 away and shows round2.
ShowClip arrowClip() {
  return {.name = "anim3",
          .className = "kffxzkchg_154",
          .last = 19,
          .lock = ShowClip::Lock::LateStop,
          .shows = {"round2"},
          .hides = {"round1"}};
}

// img4's hotspot to img35, drawn as the green clip: frame 2 shows the eggs not yet taken.
Obj eggDisplay() {
  StateDisplayClip d{.name = "click35",
                     .className = "yisryiksrykyfkcopy_107",
                     .role = "hotspot",
                     .parts = {{"egg1", "itmtaken14"}, {"egg2", "itmtaken15"}},
                     .display = 2,
                     .form = StateDisplayClip::Form::HideByFlag};
  Obj o = d.obj();
  for (Obj& egg : o.children) {
    egg.role = "part";
    egg.first = 2;  // the eggs lie in the clip only once it shows the opened green
  }
  return o;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(13);
    // Reveal clips started by a drop: input off from frame 2 to the frame before the last, which
    // rests and offers the items inside (green: itm15 first).
    t.reveals({
        {"pot1", "tuxozkfhxkcglxfkh_117", "target", 32, {"itm1"}, Form::LateStop},
        {"anim1", "YXIKZFKHXKLG_126", "", 40, {"itm6"}, Form::LateStop},
        {"anim2", "oipypuitpiuyio_145", "", 48, {"itm12"}, Form::LateStop},
        {"green", "yisryiksrykyfk_193", "", 20, {"itm15", "itm14"}, Form::LateStop},
    });
    // The eggs' clips on the sand face, one class for both.
    t.oneShots({{"anim5", "pogkfgzjgdj_198", 18, "clip", Form::LateStop},
                {"anim6", "pogkfgzjgdj_198", 18, "clip", Form::LateStop}});
    t.add("anim3", [] { return arrowClip().obj(); });
    // Lids drawn over the item they keep: posed open at frame 2, or played open to their rest
    // frame. The stone is the prop of img6.
    t.lids({{"stone", "prop", "itm2", 6},   {"door1", "clip", "itm11", 2}, {"door2", "clip", "itm21", 10},
            {"door3", "clip", "itm24", 2},  {"door4", "clip", "itm25", 2}, {"keydoor", "clip", "itm16", 10}});
    // Still objects posed at a frame from the flags: faces and eyes, main-view pictures, drop areas.
    t.stills({
        {"face1", "part", 2},       {"face2", "part", 2},       {"face3", "part", 2},      {"face4", "part", 2},
        {"eye1", "part", 1},        {"eye2", "part", 1},        {"eye3", "part", 1},       {"eye4", "part", 1},
        {"face01", "part", 2},      {"face02", "part", 2},      {"face03", "part", 2},     {"face04", "part", 2},
        {"eye01", "part", 1},       {"eye02", "part", 1},       {"eye03", "part", 1},      {"eye04", "part", 1},
        {"camel1", "part", 1},      {"camel2", "part", 1},      {"pump", "part", 2},       {"door02", "part", 10},
        {"flow", "part", 2},        {"doord", "part", 2},       {"click020", "part", 2},   {"flower", "part", 2},
        {"round1", "part", 1},      {"round2", "part", 1},      {"ekeyhit", "target", 1},  {"pot2", "target", 1},
        {"facehit1", "target", 1},  {"facehit2", "target", 1},  {"facehit3", "target", 1}, {"facehit4", "target", 1},
        {"flowerhit", "target", 1}, {"flowerhit2", "target", 1}, {"arrhit", "target", 1},  {"greenhit", "target", 1},
        {"sandface", "target", 1},
    });
    t.add("click35", eggDisplay);
    // The exit: input stays off from its first frame until it has sent the level to "gover", so
    // that leaving img4 while it plays cannot lose the end of the level.
    t.add("eanim", [] { return exitClip("eanim", "fxtujfjkhgckj_113", 51, Form::Standard); });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level13
