// The small clips of level 28 by instance name: the doors (item holders that their locks or taps
// put on frame 2), the clips that reveal items (played holders that never hold input, reveal clips
// that do), the room clip whose end shows the step button, the gate door13 into img2, the drums,
// and the exit door. Views place and pose them (views.cpp); drops, taps and locks start them
// (views.cpp, puzzles.cpp). None sets a state flag: the scene sets them when it starts a clip.
#include "level28.h"
#include "scene/kinds/show_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"

namespace level28 {

using namespace lb::scene;

GateClip door13() {
  return {.name = "door13", .className = "KATHAVU_60", .last = 2, .locks = false, .hotspot = "click2", .to = "img2"};
}

namespace {

// Played holders (input stays on while they play) and reveal clips (input off from frame 2 to the
// rest frame), each offering its item at its rest frame.
const std::vector<RevealClip>& reveals() {
  static const std::vector<RevealClip> rows = {
      {"chadi", "flowerskff_38", "prop", 10, {"itm1"}, Form::LockFree},
      {"egale", "hjdjfjff_78", "prop", 12, {"itm3"}, Form::LockFree},
      {"kuga", "fohidkk_85", "target", 21, {"itm9"}},
      {"cat", "cat_44", "target", 9, {"itm8"}, Form::LockFree},
      {"stick", "thodaoopa_87", "target", 25, {"itm10"}},
      {"pot", "gjcskbvdvd_149", "target", 16, {"itm12"}},
      {"fir1", "hvvjbvdj_162", "clip", 12, {"itm18"}, Form::LockFree},
      {"fir2", "hvvjbvdjcopy_163", "clip", 12, {"itm19"}, Form::LockFree},
      {"fir3", "hvvjbvdjcopy2_164", "clip", 12, {"itm20"}, Form::LockFree},
      {"door8", "DOORANIE_80", "target", 21, {"itm22"}},
      {"dabara", "barrella_107", "target", 24, {"itm30"}},
      {"mutai1", "bagdcopy2_173", "prop", 15, {"itm32"}},
      {"mutai2", "bagd_176", "prop", 15, {"itm33"}},
      {"bird", "anthahvd_182", "prop", 8, {"itm35"}, Form::LockFree},
  };
  return rows;
}

// The doors: frame 2 rests and offers what lies behind. The four whose class is known hold the
// fires' items and the key; the other nine are one holder each, paired so that no door holds what
// its own lock needs and the step button's chain starts behind a lock of img1 and img3 (door1):
//   door1 (aol) itm7       door2 (bol) itm2        door3 (col) itm25     door9 (jol) itm27
//   door10 (tap) itm4      door11 (tap) itm24      door12 (kol) itm23, itm28
//   door14 (nol) itm31     door15 (pol) itm34
const std::vector<HolderClip>& doors() {
  static const std::vector<HolderClip> rows = {
      {"door4", "hdjbdjd_151", {"itm13"}, "clip"},
      {"door5", "hdjbdjdcopy_154", {"itm14"}, "clip"},
      {"door6", "hdjbdjdcopy2_160", {"itm17"}, "clip"},
      {"door7", "key_166", {"itm21"}, "clip"},
      {"door1", "", {"itm7"}, "clip"},
      {"door2", "", {"itm2"}, "clip"},
      {"door3", "hgjjvgd_105", {"itm25"}, "clip"},
      {"door9", "", {"itm27"}, "clip"},
      {"door10", "gvdhjj_55", {"itm4"}, "prop"},
      {"door11", "", {"itm24"}, "prop"},
      {"door12", "", {"itm23", "itm28"}, "clip"},
      {"door14", "gshvs_72", {"itm31"}, "clip"},
      {"door15", "doorandodgbgd_119", {"itm34"}, "clip"},
      // The book of side15's inspect view, opened by a tap.
      {"book", "hjffknvfdkf_158", {"itm16"}, "prop"},
  };
  return rows;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(28);
    t.reveals(reveals());
    t.holders(doors());
    // img1's copy of the pot, never played: img1 puts it on frame 16, where it offers itm12 too.
    t.add("pot_img1", [] { return itemHolder("pot", "gjcskbvdvdcopy_58", {"itm12"}, 16); });
    // The drums of img31: input off while each beats.
    t.oneShots({{"drum1", "", 15, "clip"}, {"drum2", "barrel2_133", 21, "clip"}, {"drum3", "barrel2_133", 21, "clip"}});
    // Played by their drops and re-posed by their views; nothing of their own.
    t.plain({{"glass", "target", 31}, {"fire1", "target", 5}});
    // Drop areas and the pieces they show, and the props that only turn to frame 2.
    t.stills({{"cardhit", "target", 1}, {"skullhit", "target", 1}, {"stickhit", "target", 1}, {"firehit", "target", 1},
              {"drumhit", "target", 1}, {"card1", "part", 2}, {"card2", "part", 2}, {"card3", "part", 2},
              {"card4", "part", 2}, {"paper", "prop", 2}, {"vauval", "prop", 2}, {"jol", "clip", 1}});
    // room1 plays with input on; its last frame shows the step button.
    t.add("room1", [] {
      return withRole(
          ShowClip{.name = "room1", .className = "SAVOID_75", .last = 23, .lock = ShowClip::Lock::None, .shows = {"stepbtn"}}
              .obj(),
          "target");
    });
    t.add("door13", [] { return withRole(door13().obj(), "target"); });
    // The exit door: input off from frame 2 until frame 50 sends the level to "gover".
    t.add("edoor", [] { return withRole(exitClip("edoor", "DOORAJDGVDDJBD_66", 50, Form::Standard), "target"); });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level28
