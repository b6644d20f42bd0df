// The small clips of level 33 by instance name, and the still objects that its drops, locks and
// views show or pose. The four reveal clips and the lids hold input while they play (late stop:
// input comes back one frame before the last, which rests and arms the items inside or lets taps
// through); the toys, the board, the door of img39 and the lights play with input on.
//
// Covers: `doorhit` lies over `click37` (and the picture of itm21) in img3 until side20 has
// opened it, `edoor` over the exit button `ebut` in img39 until the fifth piece has opened it,
// `chady` over itm2 in img7 and `stone` over itm11 in img20 until they are tapped.
#include "level33.h"
#include "scene/kinds/frame_set_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level33 {

using namespace lb::scene;

namespace {

// The hen of img33 opens its mouth inside hen2, with input off until its frame 43; its last frame
// opens the scene's three eyes (again whenever the view rests it there).
Obj hen2() {
  FrameSetClip mouth{.name = "henmouth", .className = "hkcghlkcgk_248", .last = 44,
                     .lock = FrameSetClip::Lock::LateStop};
  for (const char* eye : {"eye1", "eye2", "eye3"}) mouth.sets.push_back({.at = 44, .target = eye, .to = 2});
  Obj holder = still("hen2", "clip", 1);
  holder.add(mouth.obj());
  return holder;
}

// The exit: eanim takes input for good at its frame 2 and at 66 starts escapeanim, which gives
// input back at 46 and at 47 sends the level to "gover". eanim carries the two lights of img4.
Obj eanim() {
  Obj o = chainClip("eanim", "Symbol10hkkcghk_154", 66, "escapeanim", 2, Form::LockNoUnlock);
  o.role = "clip";
  for (const char* light : {"light1", "light2"}) o.add(smallClip(light, light, 12, Form::LockFree));
  return o;
}
Obj escapeanim() {
  Obj o = exitClip("escapeanim", "fgzjfxgjfxgj_165", 47, Form::LockFree);
  return o.at(46, {unlockInput()});
}

// A drop target with the parts its drops show (hidden until placed) or pose (`frames` 2, shown).
Obj withParts(const std::string& name, const std::vector<std::string>& shown, int frames = 1) {
  return still(name, "target", 1, parts(shown, frames, frames > 1));
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(33);
    t.reveals({
        {"anim1", "JTDJXGFJFXG_196", "clip", 25, {"itm6"}, Form::LateStop},
        {"wood", "pcyuifzkfxhk_187", "target", 43, {"itm4"}, Form::LateStop},
        {"tree", "fgjzfgjxfj_200", "target", 73, {"itm7"}, Form::LateStop},
        {"pot2", "fgxkdfzgjkfxhk_206", "target", 47, {"itm8"}, Form::LateStop},
    });
    t.lids({
        {"doorhit", "target", {"click37", "itm21"}, 34, "TGHKGHXKGXHKXVHcopy5_121", Form::LateStop},
        {"stone", "prop", "itm11", 20, "dyxkfgj_214", Form::LateStop},
        {"chady", "prop", "itm2", 2},
        {"edoor", "clip", "ebut", 25},
    });
    t.plain({{"board", "target", 3}, {"toy1", "target", 35}, {"toy2", "target", 35}, {"light1", "clip", 12},
             {"light2", "clip", 12}});
    t.add("hen2", hen2);
    t.add("eanim", eanim);
    t.add("escapeanim", escapeanim);
    t.stills({{"pothit", "target", 1}, {"lamp", "target", 1}, {"henhit", "target", 1}, {"remote", "target", 1},
              {"lampanim", "part", 2}, {"lock1", "clip", 2}, {"eye1", "part", 2}, {"eye2", "part", 2},
              {"eye3", "part", 2}, {"but1", "button", 1}, {"but2", "button", 1}, {"but3", "button", 1},
              {"startbut", "button", 1}, {"offbtn", "button", 1}, {"remote2", "part", 1}, {"ebut", "button", 1},
              {"eman", "picture", 1}});
    t.add("monstarhit", [] {
      std::vector<std::string> names = family("mon", 1, 8);
      for (const std::string& a : family("arr", 1, 4)) names.push_back(a);
      return withParts("monstarhit", names, 2);
    });
    t.add("hen", [] { return withParts("hen", family("fly", 1, 5)); });
    t.add("ronhit", [] { return withParts("ronhit", family("ron", 1, 5)); });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level33
