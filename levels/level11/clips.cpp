// The small clips of level 11 by instance name: class, pattern, frames and what their last frame
// does. Views place them (views.cpp) and pose them from the flags; drops and props start them
// (puzzles.cpp, views.cpp).
#include "level11.h"
#include "scene/kinds/gate_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level11 {

using namespace lb::scene;

namespace {

// Gate clips: the two locking gates open the next main view; the four lock-free ones are props
// of the main views whose hotspot leads into a close-up.
const std::vector<GateClip>& gates() {
  static const std::vector<GateClip> rows = {
      {.name = "gate1", .className = "KCGJKGCHKGCH_57", .last = 25, .hotspot = "click2", .to = "img2"},
      {.name = "gate2", .className = "KFHKGHCK_94", .last = 30, .hotspot = "click3", .to = "img3"},
      {.name = "stone1", .className = "GKFHHGJKGHKGHKGHKJ_54", .last = 10, .locks = false, .hotspot = "click4",
       .to = "img4"},
      {.name = "door4", .className = "KHGCKCGHK_122", .last = 8, .locks = false, .hotspot = "click15", .to = "img15"},
      {.name = "pillo", .className = "KHKCGHK_124", .last = 11, .locks = false, .hotspot = "click16", .to = "img16"},
      {.name = "door5", .className = "door5_130", .last = 7, .locks = false, .hotspot = "click31", .to = "img31"},
  };
  return rows;
}

// The ring target: input off from frame 3 (frame 2 still takes taps), its four rings inside.
Obj ringanim() {
  Obj o = smallClip("ringanim", "VMXGKMHVK_132", 46, Form::LockFree);
  o.role = "target";
  o.at(3, {lockInput()});
  o.at(46, {unlockInput()});
  for (Obj& ring : parts({"ring1", "ring2", "ring3", "ring4"})) o.add(std::move(ring));
  return o;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(11);
    for (const GateClip& g : gates()) t.add(g.name, [&g] { return withRole(g.obj(), g.locks ? "target" : "prop"); });
    // Reveal clips: input off from frame 2, the last frame gives it back and offers the item.
    t.reveals({
        {"pot1", "BMM_173", "prop", 14, {"itm10"}},
        {"chair", "Timeline_175", "target", 24, {"itm12"}},
        {"rosepw", "XGFJXFG_143", "target", 21, {"itm15"}},
        {"tree", "NVcopy_183", "target", 27, {"itm20"}},
    });
    // One-shot clips played by a drop: input off from frame 2 to their last frame.
    t.oneShots({{"stone3", "FHXKJFXHJ_52", 49}, {"anim2", "KXHFKH_170", 42}});
    // Clips without actions of their own that the scene plays or poses.
    t.plain({{"door1", "prop", 10},
             {"dor1", "target", 10},
             {"jadi1", "target", 25},
             {"anim1", "clip", 12},
             {"bird1", "target", 2},
             {"paper", "prop", 2}});
    t.add("ringanim", ringanim);
    // The lids over items: dor2 over itm25 and itm26, edoor over itm31; open, they let taps through.
    t.lids({{"dor2", "", {"itm25", "itm26"}, 10},
            {"edoor", "target", "itm31", 31, "JHKLVHJKHV_138", Form::Standard}});
    // The key turns in the padlock, and its last frame swings the padlock dor1 open.
    t.add("key1", [] { return chainClip("key1", "key1_155", 21, "dor1"); });
    t.add("esp", [] { return exitClip("esp", "esp_91", 38, Form::Standard); });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level11
