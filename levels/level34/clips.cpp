// The small clips of level 34 by instance name: class, pattern, frames and what their last frame
// does. Views place them and pose them from the flags (views.cpp); taps, drops and locks start
// them (puzzles.cpp). Reveal clips hold input from frame 2 to their last, which gives it back and
// arms the items inside; item holders, the copy of wood in img3, the four chadi, fireanim and
// door12 never hold input.
//
// Holders, as this level has them (each item offered before what needs it):
//   stone1 (img6, a prop that plays to 10) holds itm1 and itm2;
//   chadi1 (img23, the tool's first target) holds itm25;
//   door12 (img39, played by lock gol) holds itm31;
//   door1 (vandu set) is openkfdd_93 with itm5, door2 (lock aol) openkfddcopy_58 with itm6,
//   door5 (father set) openkfddcopy2_95 with itm14, door13 (palli set) kmjkjl_138 with itm35-37;
//   stone2 (img7) is yugdaud_85 with itm11-13, door4 (lock bol) DOORHA_104 with itm16, door7
//   (lock col) DOORHAcopy2fhrhr_110 with itm23; door8 and door9 only rest on frame 2.
#include "level34.h"
#include "scene/kinds/gate_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level34 {

using namespace lb::scene;

namespace {

const std::vector<RevealClip>& reveals() {
  static const std::vector<RevealClip> rows = {
      {"stone1", "", "prop", 10, {"itm1", "itm2"}},
      {"stone3", "shdhbd_147", "prop", 17, {"itm4"}},
      {"matchbox", "xhfgkgch_126", "prop", 31, {"itm30"}, Form::Standard, {"stick"}},
      {"door1", "openkfdd_93", "clip", 17, {"itm5"}},
      {"door2", "openkfddcopy_58", "clip", 17, {"itm6"}},
      {"door5", "openkfddcopy2_95", "clip", 17, {"itm14"}},
      {"door13", "kmjkjl_138", "clip", 17, {"itm35", "itm36", "itm37"}},
      {"door3", "bjkjbbdjbbff_81", "target", 19, {"itm17"}},
      {"sand1", "soile_88", "target", 16, {"itm7", "itm8"}},
      {"man", "manf_153", "target", 18, {"itm10"}},
      {"man2", "manx_77", "target", 23, {"itm32", "itm33", "itm34"}},
      {"pump", "sorakkadkd_160", "target", 21, {"itm18", "itm19", "itm20", "itm21", "itm22"}},
      {"zomb", "jpdif_65", "target", 37, {"itm24"}},
      {"wood", "gsjshvdhs_165", "target", 31, {"itm26", "itm27", "itm28"}},
      {"door11", "klnkknnb_124", "clip", 22, {"itm29"}, Form::Standard, {"matchbox"}},
      {"chadi1", "", "target", 26, {"itm25"}, Form::LockFree},
      {"door12", "", "clip", 15, {"itm31"}, Form::LockFree},
  };
  return rows;
}

const std::vector<HolderClip>& holders() {
  static const std::vector<HolderClip> rows = {
      {"stone2", "yugdaud_85", {"itm11", "itm12", "itm13"}, "prop"},
      {"door4", "DOORHA_104", {"itm16"}, "clip"},
      {"door7", "DOORHAcopy2fhrhr_110", {"itm23"}, "clip"},
  };
  return rows;
}

// The hotspots of the main views drawn as miniatures of their close-ups' objects.
const std::vector<MiniatureClip>& miniatures() {
  static const std::vector<MiniatureClip> rows = {
      {"click9", "", 17, {"itm4"}},  {"click16", "", 18, {"itm10"}}, {"click23", "", 26}, {"click24", "", 26},
      {"click25", "", 26},           {"click26", "", 26},            {"click28", "", 2, {"itm18", "itm19", "itm20", "itm21", "itm22"}},
  };
  return rows;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(34);
    t.reveals(reveals());
    t.holders(holders());
    t.miniatures(miniatures());
    t.oneShots({{"chadi", "floweer_163", 54}});
    t.plain({{"chadi2", "target", 26}, {"chadi3", "target", 26}, {"chadi4", "target", 26}, {"fireanim", "clip", 18}});
    t.add("wood of img3", [] {
      return withRole(reveal("wood", "gsjshvdhscopy_74", 31, {"itm26", "itm27", "itm28"}, Form::LockFree), "clip");
    });
    t.add("door12 of img4", [] { return smallClip("door12", "door12", 15, Form::LockFree); });
    t.add("door6", [] {
      return withRole(GateClip{.name = "door6", .className = "DOORAJD_155", .last = 18, .hotspot = "click05",
                               .to = "img5"}
                          .obj(),
                      "target");
    });
    t.add("edoor", [] { return withRole(exitClip("edoor", "hjghmfhjtjhggfj_51", 45, Form::Standard), "target"); });
    t.stills({{"door8", "target", 2},  {"door9", "clip", 2},     {"dooor1", "prop", 2},   {"roun", "clip", 2},
              {"vanduhit", "target", 1}, {"pichit", "target", 1}, {"bolhit", "target", 1}, {"fahit", "target", 1},
              {"firehit", "target", 1}, {"pallihit", "target", 1}, {"woodhit", "target", 1}});
    for (const std::string& p : family("vandu", 1, 4)) t.stills({{p, "part", 2}});
    for (const std::string& p : family("father", 1, 3)) t.stills({{p, "part", 2}});
    for (const std::string& p : family("palli", 1, 3)) t.stills({{p, "part", 2}});
    for (const std::string& p : family("seed", 1, 5)) t.stills({{p, "part", 2}});
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level34
