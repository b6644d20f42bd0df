// The small clips of level 31 by instance name: class, pattern, frames and what their rest frame
// does. Views place them and pose them from the flags (views.cpp); taps, drops and locks start
// them (views.cpp, puzzles.cpp). They work on the scene clip's flags, slots and input lock.
// The doors that the tables leave beside their items (door3 of img12 and img39, heart, coindoor
// of img33, rotdoor) are lids over them here, so that each item is reached only once its door is
// open, as the level's order of play has it.
#include "level31.h"
#include "scene/kinds/frame_set_clip.h"
#include "scene/kinds/show_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level31 {

using namespace lb::scene;

namespace {

// The switch of img28: stage 1 from 2 plays lock-free to its rest at 25; stage 2 from 26 holds
// input to 77 and rests at 78; stage 3 from 79 holds input to 118 and rests at 119, offering itm30.
Obj swich() {
  Obj o = smallClip("swich", "OYXKLZFXHK_225", 119, Form::LockFree);
  o.role = "target";
  o.at(25, {rest()}).at(26, {lockInput()}).at(77, {unlockInput()}).at(78, {rest()});
  o.at(79, {lockInput()}).at(118, {unlockInput()});
  return holdsItems(o, {"itm30"}, 119);
}

// The honey pot of img21: the first drop rests it on 2; the second plays 3 to 36 and the third
// 37 to 80, each holding input until the frame before its rest; 80 offers itm24.
Obj anim2() {
  Obj o = smallClip("anim2", "skjdhgkjsdg_199", 80, Form::LockFree);
  o.at(2, {rest()}).at(3, {lockInput()}).at(35, {unlockInput()}).at(36, {rest()});
  o.at(37, {lockInput()}).at(79, {unlockInput()});
  return holdsItems(o, {"itm24"}, 80);
}

// The tags' chain of img30: input off from 2 to 180; it plays tag3 at 40, tag2 at 106 and tag1 at
// 181, where it does not rest (it plays round to frame 1).
Obj anim3() {
  Obj o = smallClip("anim3", "tixfjgd_232", 181, Form::LateStop, false, false);
  o.at(40, {play("tag3", 2)}).at(106, {play("tag2", 2)}).at(181, {play("tag1", 2)});
  return o;
}

// The clip of img29 is itself the item itm31: side30 plays it (input off 2 to 58) to its rest at
// 60, and only then does its tap take it.
Obj itm31() {
  Obj o = oneShot("itm31", "fkxfkfxhk_228", 60, Form::LateStop);
  o.role = "item";
  return o;
}

// A piece of dial lock tri's frame-set zoom: frame 10 turns tri<k> to 2 and it plays round to 1.
Obj zoom(int k) {
  static const char* classes[] = {"kfgzjkzdgkzgfj_264", "kfgzjkzdgkzgfjcopy_265", "kfgzjkzdgkzgfjcopy2_266"};
  std::string n = std::to_string(k);
  return FrameSetClip{.name = "zoom" + n, .className = classes[k - 1], .last = 10,
                      .lock = FrameSetClip::Lock::None, .sets = {{.at = 10, .target = "tri" + n, .to = 2}},
                      .rests = false}
      .obj();
}

// The cups of img30: frame 5 shows the tag of their number, lock-free, and they play round to 1.
Obj cup(int k) {
  static const char* classes[] = {"Timeline_229", "Timeline_230", "Timeline_231"};
  std::string n = std::to_string(k);
  return ShowClip{.name = "cup" + n, .className = classes[k - 1], .last = 5, .lock = ShowClip::Lock::None,
                  .shows = {"tag" + n}, .rests = false}
      .obj();
}

const std::vector<RevealClip>& reveals() {
  static const std::vector<RevealClip> rows = {
      {"wood1", "fidSghklfHgjkhdzfjh_62", "target", 35, {"itm19"}, Form::LateStop},
      {"wood2", "fzgkg_196", "target", 43, {"itm18"}, Form::LateStop},
      {"juice", "fophgi_190", "target", 116, {"itm16"}, Form::LateStop},
      {"fruit1", "kzfgkfzgkxf_181", "target", 28, {"itm10", "itm11"}, Form::LateStop},
      {"fruit2", "kzfgkfzgkxfcopy_184", "target", 28, {"itm12", "itm13"}, Form::LateStop},
      {"fruit3", "kzfgkfzgkxfcopy3_187", "target", 28, {"itm14", "itm15"}, Form::LateStop},
  };
  return rows;
}

// Lock-free doors over the items beside them: each lets taps through from its open frame on.
const std::vector<LidClip>& lids() {
  static const std::vector<LidClip> rows = {
      {"door3", "prop", "itm8", 18},
      {"heart", "clip", "itm33", 2},
      {"coindoor", "target", "itm34", 18},
      {"rotdoor", "clip", "itm35", 2},
  };
  return rows;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(31);
    t.reveals(reveals());
    t.holders({{"paint", "ioudfhjlkfxgjkcgh_217", {"itm39"}, "target", 8}});
    t.lids(lids());
    t.add("door3 of img39", [] {
      static const ClipTable img39 = ClipTable(31).lids({{"door3", "target", {"itm6", "itm17"}, 2}});
      return img39("door3");
    });
    t.add("swich", swich);
    t.add("anim2", [] { return withRole(anim2(), "target"); });
    t.add("anim3", anim3);
    t.add("itm31", itm31);
    t.add("rot1", [] { return withRole(chainClip("rot1", "fgjkfhxjkhg_245", 28, "rot2", 2, Form::LateStop), "target"); });
    t.add("rot2", [] { return chainClip("rot2", "fgjkfhxjkhgcopy_246", 29, "rot3", 2, Form::LateStop); });
    t.add("rot3", [] { return chainClip("rot3", "fgjkfhxjkhgcopy2_247", 29, "rot4", 2, Form::LateStop); });
    t.add("rot4", [] {
      return FrameSetClip{.name = "rot4", .className = "fgjkfhxjkhgcopy3_248", .last = 29,
                          .sets = {{.at = 29, .target = "rotdoor", .to = 2}}}
          .obj();
    });
    t.add("honey1", [] { return chainClip("honey1", "jddjzgjgxf_203", 37, "honey2", 2, Form::LateStop); });
    t.add("honey2", [] { return chainClip("honey2", "jddjzgjgxfcopy_205", 37, "honey3", 2, Form::LateStop); });
    t.add("honey3", [] { return chainClip("honey3", "jddjzgjgxfcopy3_206", 37, "honey4", 2, Form::LateStop); });
    t.add("honey4", [] { return oneShot("honey4", "jddjzgjgxfcopy4_207", 37, Form::Standard); });
    for (int k = 1; k <= 3; ++k) {
      t.add("zoom" + std::to_string(k), [k] { return zoom(k); });
      t.add("cup" + std::to_string(k), [k] { return cup(k); });
    }
    t.add("anim1", [] {
      return FrameSetClip{.name = "anim1", .className = "fgkzkxfhkfzcopy2_270", .last = 27,
                          .lock = FrameSetClip::Lock::LateStop, .sets = {{.at = 27, .target = "door3", .to = 2}},
                          .rests = false}
          .obj();
    });
    // Clips the scene plays lock-free to a rest: board01 to 8, cloth from 3 to 12 (its tap rests
    // it on 2), the tags to 26.
    t.plain({{"board01", "target", 8}, {"cloth", "prop", 12}, {"tag1", "clip", 26}, {"tag2", "clip", 26},
             {"tag3", "clip", 26}});
    t.stills({{"door1", "prop", 2}, {"door2", "prop", 2}, {"stone1", "prop", 2}, {"stone2", "prop", 2},
              {"stone3", "prop", 2}, {"round1", "prop", 2}, {"round2", "prop", 2}, {"round3", "prop", 2},
              {"lock1", "clip", 2}, {"lock2", "clip", 2}, {"honeyhit", "target", 1}, {"honeyhit2", "target", 1},
              {"keyhit", "target", 1}, {"taghit", "target", 1}, {"prohit", "target", 1}, {"site", "hotspot", 1}});
    t.add("edoor", [] { return chainClip("edoor", "fjghkfnlkzbjjdzflhf_114", 40, "eanim", 2, Form::LateStop); });
    t.add("eanim", [] { return exitClip("eanim", "suiyghsfjklgjdzfhg_137", 55, Form::Standard); });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level31
