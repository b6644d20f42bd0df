// The objects of level 12 by instance name: the small clips (doors and stone that swing open,
// the five reveal clips, the egg clip that plays the hen, the exit clip) and the still objects
// posed from the flags (fruits, lock clips, main-view copies, drop areas, the hen).
#include <functional>
#include <map>
#include <stdexcept>

#include "level12.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/steps.h"

namespace level12 {

using namespace lb::scene;

namespace {

// Reveal clips started by a drop: input off from frame 2 to the frame before the last, which
// rests and offers the item inside.
struct RevealRow {
  const char* name;
  const char* className;
  int last;
  const char* item;
};
constexpr RevealRow kReveals[] = {
    {"anim1", "sdgj_97", 33, "itm7"},          {"anim2", "prykeuklyk_109", 25, "itm11"},
    {"treehit", "sjrjfj_111", 38, "itm12"},    {"anim3", "ytysjtrjssrj_121", 24, "itm14"},
    {"anim4", "ulstykjrkj_124", 68, "itm15"},
};

// Still objects posed at a frame from the flags, with their frame count.
struct StillRow {
  const char* name;
  const char* role;
  int frames;
};
constexpr StillRow kStills[] = {
    {"fruit1", "prop", 2}, {"fruit2", "prop", 2}, {"fruit3", "prop", 2}, {"lock1", "clip", 2},
    {"lock2", "clip", 2},  {"lock3", "clip", 2},  {"lock4", "clip", 2},  {"lock5", "clip", 2},
    {"door5", "clip", 2},  {"door6", "clip", 2},  {"egg1", "clip", 1},   {"hen1", "clip", 2},
    {"hen", "clip", 5},    {"pothit", "target", 1}, {"waterhit", "target", 1}, {"stickhit", "target", 1},
    {"jukhit", "target", 1}, {"egghit", "target", 1},
};

using Maker = std::function<Obj()>;

const std::map<std::string, Maker>& makers() {
  static const std::map<std::string, Maker> table = [] {
    std::map<std::string, Maker> t;
    for (const RevealRow& r : kReveals)
      t[r.name] = [&r] { return withRole(reveal(r.name, r.className, r.last, {r.item}, Form::LateStop), "target"); };
    for (const StillRow& s : kStills) t[s.name] = [&s] { return still(s.name, s.role, s.frames); };
    // Doors and the stone swing open without holding input and rest on frame 15.
    for (const char* door : {"door1", "door2", "door3", "door4", "door7", "stone"})
      t[door] = [door] { return withRole(smallClip(door, door, 15, Form::LockFree), "prop"); };
    // The egg: at its end the hen plays and hit29 is set.
    t["egganim"] = [] {
      Obj o = chainClip("egganim", "fgjfgjxfgjxfg_150", 61, "hen", 2, Form::LateStop);
      o.at(61, {set("hit29")});
      return o;
    };
    // The exit clip is its own drop area; it never holds input.
    t["click36"] = [] {
      return withRole(exitClip("click36", "isJGLKfkjsdghlcopy_67", 45, Form::LockFree), "target");
    };
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) {
  auto it = makers().find(name);
  if (it != makers().end()) return it->second();
  throw std::out_of_range("level 12 has no clip " + name);
}

}  // namespace level12
