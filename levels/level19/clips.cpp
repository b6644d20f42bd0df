// The small clips of level 19 by instance name: the reveal clips and holders that offer its items,
// the drawers and the leaf cover that lie over items until they open, the door of three discs, the
// key's clip, the exit door, and the still objects the views pose from the flags; and the main
// views' pictures.
//
// The clips whose end action the level needs are re-posed from a flag that their drop or lock has
// set already (the leaves' bird, the key's lock, the drawers, the door), so the late stop can stay;
// only the exit door keeps the input locked until its last frame has sent the level to "gover".
#include "level19.h"
#include "scene/kinds/frame_set_clip.h"
#include "scene/kinds/gate_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level19 {

using namespace lb::scene;

namespace {

// The door of three discs: no flag of its own (the discs' flags open it); open, its hotspot click3
// leads to img3. img12 and img1 each have one. It holds the input while it opens (six frames): once
// it is open img12 cannot be entered again (click12 leads to img3), so the view it opens in is
// not left before it rests.
Obj door() {
  return GateClip{.name = "door1", .className = "jhl_95", .last = 7, .hotspot = "click3", .to = "img3"}.obj();
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(19);
    t.reveals({{"nox1", "yjlkvjgc_87", "clip", 42, {"itm3"}, Form::LockFree},
               {"fether", "jhkjh_101", "target", 23, {"itm10", "itm11", "itm12"}, Form::LateStop},
               {"ckani", "jhlhjvlvhjg_110", "target", 47, {"itm14"}, Form::LateStop}});
    t.holders({{"floopen1", "hjkhgckjghccopy_113", {"itm15"}, "clip"}, {"srp1", "hjkhgckjghc_118", {"itm16"}, "clip"}});
    t.oneShots({{"botani1", "ujlkjhvlhvk_115", 39, "target", Form::LateStop}});
    // The drawn-out animations of the artwork; how long they run is the artwork's own.
    t.plain({{"stnani1", "part", 12}, {"stnani2", "part", 12}, {"fetani", "part", 23}});
    t.stills({{"stnhit", "target", 1}, {"egehit", "target", 1}, {"bird", "part", 2},     {"und1", "part", 1},
              {"wir", "part", 1},      {"round1", "target", 2}, {"round2", "target", 2}, {"round3", "target", 2},
              {"keyhit1", "target", 2}, {"lef1", "part", 1},    {"lef2", "part", 1},     {"lef3", "part", 1},
              {"ston1", "prop", 2}});
    t.add("door1", door);
    // The drawers of the ro, blo and sy locks and the leaf cover, over itm7, itm9, itm17 and itm13.
    t.lids({{"dra1", "", "itm7", 2},
            {"dra2", "", "itm9", 20},
            {"fdra1", "", "itm17", 19, "jkcjjg_50", Form::LateStop}});
    // The leaf cover never opens: the third leaf hides it.
    t.add("dorlef", [] {
      Obj o = still("dorlef", "target", 1);
      o.covers = "itm13";
      return o;
    });
    t.add("kani1", [] {
      return FrameSetClip{.name = "kani1",
                          .className = "fgxkghlcgjlgjc_111",
                          .last = 35,
                          .lock = FrameSetClip::Lock::LateStop,
                          .sets = {{.at = 35, .target = "keyhit1", .to = 2}}}
          .obj();
    });
    // Input stays off from its first frame until it has sent the level to "gover", so that leaving
    // img3 while it plays cannot lose the end of the level.
    t.add("dorlst", [] { return withRole(exitClip("dorlst", "JHKLVHJKHV_65", 70, Form::Standard), "target"); });
    return t;
  }();
  return table;
}

// The main views' pictures: the discs and the stones of img1, and img3's views of the solved
// locks, the leaf cover and the placed key.
struct Picture {
  const char* name;
  int frames;
};
constexpr Picture kPictures[] = {{"round1", 2}, {"round2", 2}, {"round3", 2}, {"st1", 1},   {"st2", 1},
                                 {"sd11", 19},  {"numd", 17},  {"lfdra", 1},  {"lef1", 1},  {"lef2", 1},
                                 {"lef3", 1},   {"srp1", 2},   {"srp2", 2},   {"keyhit1", 2}};

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

Obj mainObject(const std::string& name) {
  for (const Picture& p : kPictures)
    if (name == p.name) return still(name, "part", p.frames);
  return clips()(name);
}

}  // namespace level19
