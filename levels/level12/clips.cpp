// The objects of level 12 by instance name: the small clips (doors and stone that swing open,
// the five reveal clips, the egg clip that plays the hen, the hen over itm27, the exit clip) and
// the still objects posed from the flags (fruits, lock clips, main-view copies, drop areas).
#include "level12.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level12 {

using namespace lb::scene;

namespace {

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(12);
    // Reveal clips started by a drop: input off from frame 2 to the frame before the last, which
    // rests and offers the item inside.
    t.reveals({
        {"anim1", "sdgj_97", "target", 33, {"itm7"}, Form::LateStop},
        {"anim2", "prykeuklyk_109", "target", 25, {"itm11"}, Form::LateStop},
        {"treehit", "sjrjfj_111", "target", 38, {"itm12"}, Form::LateStop},
        {"anim3", "ytysjtrjssrj_121", "target", 24, {"itm14"}, Form::LateStop},
        {"anim4", "ulstykjrkj_124", "target", 68, {"itm15"}, Form::LateStop},
    });
    // Still objects posed at a frame from the flags, with their frame count.
    t.stills({{"fruit1", "prop", 2},    {"fruit2", "prop", 2},     {"fruit3", "prop", 2},   {"lock1", "clip", 2},
              {"lock2", "clip", 2},     {"lock3", "clip", 2},      {"lock4", "clip", 2},    {"lock5", "clip", 2},
              {"door5", "clip", 2},     {"door6", "clip", 2},      {"egg1", "clip", 1},     {"hen1", "clip", 2},
              {"pothit", "target", 1},   {"waterhit", "target", 1}, {"stickhit", "target", 1},
              {"jukhit", "target", 1},  {"egghit", "target", 1}});
    // Doors and the stone swing open without holding input and rest on frame 15.
    t.plain({{"door1", "prop", 15}, {"door2", "prop", 15}, {"door3", "prop", 15}, {"door4", "prop", 15},
             {"door7", "prop", 15}, {"stone", "prop", 15}});
    // The egg: at its end the hen plays and hit29 is set.
    t.add("egganim", [] {
      Obj o = chainClip("egganim", "fgjfgjxfgjxfg_150", 61, "hen", 2, Form::LateStop);
      o.at(61, {set("hit29")});
      return o;
    });
    // The hen sits over itm27 until the egg clip has played it: risen on frame 5, it lets taps
    // through, so that the exit's item follows the bag.
    t.lids({{"hen", "", "itm27", 5}});
    // The exit clip is its own drop area. It holds input from frame 2 to its end, so that the
    // player cannot leave img3 while it plays (its view left, it would never end the level).
    t.add("click36", [] { return withRole(exitClip("click36", "isJGLKfkjsdghlcopy_67", 45, Form::Standard), "target"); });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level12
