// The small clips of level 35 by instance name: class, pattern, frames and what their rest frame
// does. Views place them and pose them from the flags (views.cpp); taps, drops and locks start
// them (views.cpp, puzzles.cpp). The plants, the ring slide board and the swap board are the
// kinds' own (puzzles.cpp).
#include "level35.h"
#include "scene/kinds/frame_set_clip.h"
#include "scene/kinds/view_jump_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level35 {

using namespace lb::scene;

const std::vector<DialBox>& dialBoxes() {
  // Each box opens over frames 2 to 15 with input off and offers its prize on 15; the main views
  // draw pictures of the boxes beside the hotspot of their close-up.
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {.name = "door1", .className = "dor_46", .views = {"img7", "img1"}, .prefix = "aol", .targets = {7, 9, 3, 6},
       .needs = {"hit6"}, .solved = "hit7", .prize = "itm1", .pictureCopies = true, .copiesNear = "click7"},
      {.name = "door2", .className = "door2_128", .views = {"img12", "img5"}, .prefix = "bol",
       .targets = {7, 6, 5, 4}, .needs = {"hit11"}, .solved = "hit12", .prize = "itm5", .pictureCopies = true,
       .copiesNear = "click12"},
      {.name = "pumpkin", .className = "pump_50", .views = {"img14", "img1"}, .prefix = "col", .targets = {6, 4},
       .needs = {"hit13"}, .solved = "hit14", .prize = "itm6", .pictureCopies = true, .copiesNear = "click14"},
      {.name = "door4", .className = "door4_119", .views = {"img21", "img4"}, .prefix = "dol",
       .targets = {5, 7, 6, 2, 3}, .needs = {"hit25"}, .solved = "hit26", .prize = "itm11", .pictureCopies = true,
       .copiesNear = "click21"},
      {.name = "door5", .className = "dorcopy_124", .views = {"img26", "img4"}, .prefix = "lol",
       .targets = {6, 4, 3, 5}, .needs = {"hit27"}, .solved = "hit36", .prize = "itm12", .pictureCopies = true,
       .copiesNear = "click26"},
      {.name = "door6", .className = "dorco2_56", .views = {"img27", "img1"}, .prefix = "kol",
       .targets = {3, 6, 5, 4}, .needs = {"hit28"}, .solved = "hit37", .prize = "itm13", .pictureCopies = true,
       .copiesNear = "click28"},
      {.name = "door7", .className = "dorcopy6_73", .views = {"img28", "img2"}, .prefix = "jol",
       .targets = {4, 3, 6, 5}, .needs = {"hit29"}, .solved = "hit38", .prize = "itm14", .pictureCopies = true,
       .copiesNear = "click27"},
      // door8 arms itm16 first, then itm15.
      {.name = "door8", .className = "dorcopy2_104", .views = {"img29", "img3"}, .prefix = "hol",
       .targets = {5, 6, 3, 4}, .needs = {"hit30"}, .solved = "hit39", .prize = "itm16", .pictureCopies = true,
       .morePrizes = {"itm15"}, .copiesNear = "click29"},
      {.name = "door9", .className = "door2copy2_135", .views = {"img34", "img5"}, .prefix = "pol",
       .targets = {7, 10, 9, 4}, .needs = family("hit", 40, 43), .solved = "hit44", .prize = "itm17",
       .pictureCopies = true, .copiesNear = "click34"},
  });
  return boxes;
}

namespace {

// A holder of the set of nine on drhit: placed, it plays lock-free to frame 10 and its part turns
// to frame 2.
Obj holder(int k) {
  const std::string n = std::to_string(k);
  Obj o = smallClip("dr" + n, "dr" + n, 10, Form::LockFree);
  o.role = "part";
  o.add(still("fut" + n, "part", 2));
  return o;
}

// The fire sequence lights fire1 to fire4 one after another with input off.
Obj fireanim() {
  return FrameSetClip{.name = "fireanim", .className = "jaid2_153", .last = 110, .lock = FrameSetClip::Lock::Full,
                      .sets = {{.at = 22, .target = "fire1"}, {.at = 43, .target = "fire2"},
                               {.at = 65, .target = "fire3"}, {.at = 86, .target = "fire4"}}}
      .obj();
}

// The exit: key1 holds input to its frame 20, which gives it back, hides the key and starts the
// door copy; the door takes input again at once and at 15 sends the scene to img5, whose set-up
// starts eanim.
Obj key1() {
  Obj o = withRole(chainClip("key1", "KFHKFHKCGK_164", 20, "edoor", 2, Form::Standard), "target");
  return o.at(20, {hide(own())});
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(35);
    t.reveals({
        {"stone1", "stone1_6", "prop", 15, {"itm2"}},
        {"drum", "XFGJHFGJXFGJ_67", "prop", 20, {"itm4"}},
        {"box", "box22_141", "target", 15, {"itm21"}},
        {"apple", "fzgjfzhjxfh_161", "target", 25, {"itm19"}, Form::LateStop},
        {"drum1", "packetcopy_108", "target", 30, {"itm22"}, Form::LateStop},
    });
    t.holders({{"ung", "ung_148", {"itm3"}, "prop"}, {"fly", "rakkacopy_20", {"itm20"}, "target"}});
    t.plain({{"jain1", "target", 10}, {"jain2", "target", 10}, {"jain3", "target", 10}, {"jain4", "target", 10}});
    t.stills({{"drhit", "target", 1}, {"firehit", "target", 1}, {"paper", "prop", 2}, {"fire1", "part", 2},
              {"fire2", "part", 2}, {"fire3", "part", 2}, {"fire4", "part", 2}});
    for (int k = 1; k <= 9; ++k) t.add("dr" + std::to_string(k), [k] { return holder(k); });
    t.add("fireanim", fireanim);
    t.add("key1", key1);
    t.add("edoor", [] {
      return ViewJumpClip{.name = "edoor", .className = "LGHCKFXHKF_144", .last = 15, .form = Form::Standard,
                          .to = "img5"}
          .obj();
    });
    // img5's exit door: only drawn open by the view.
    t.add("edoor of img5", [] {
      Obj o = still("edoor", "clip", 15);
      o.className = "LGHCKFXHKF_144";
      return o;
    });
    t.add("eanim", [] { return exitClip("eanim", "eanim_145", 60, Form::Standard); });
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level35
