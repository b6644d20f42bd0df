// The small clips of level 18 by instance name: the reveal clips and holders that offer its items,
// the rock's gate, the flag clips, the pot's six stage clips, the exit door and the overlays'
// parts; and the still objects and main-view pictures that the views pose from the flags.
//
// Every clip whose loss would cost a step for good when the player left its view mid-way keeps
// the input locked until its end action has run (the standard form: the unlock stands on the last
// frame with the end action), so no view can be left, no overlay closed and no slot dragged
// before it: the stone door, the badge door, the rock, the opened stone, the fruit, the face, the
// mixer's stage clip and the exit door, and the stick, whose rod is used up by its drop. Only the
// pot's first five stage clips keep the late stop: their drop has set their flag already.
#include "level18.h"
#include "scene/kinds/gate_clip.h"
#include "scene/kinds/view_jump_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level18 {

using namespace lb::scene;

namespace {

// Flags that a clip's last frame sets besides its pattern's end action.
struct EndFlag {
  const char* clip;
  const char* flag;
};
constexpr EndFlag kEndFlags[] = {{"stonedoor", "hit2"}, {"badgeport", "hit3"}, {"wbox", "hit6"},
                                 {"stick2", "hit13"},   {"faceuse", "hit22"}};

Obj rock() {
  return withRole(GateClip{.name = "bigrock",
                           .className = "ROCKSDFNK_97",
                           .last = 50,
                           .twoStage = true,
                           .flag = "hit5",
                           .startFlag = "hit4",
                           .hotspot = "woodbox",
                           .to = "img23"}
                      .obj(),
                  "target");
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(18);
    t.reveals({{"stonedoor", "kaldoor_91", "clip", 25, {"badge"}},
               {"badgeport", "DOORR_93", "target", 18, {"hamer"}},
               {"faceuse", "bakkkkk_131", "target", 90, {"finalkey"}},
               {"stick2", "soradu_7", "target", 10, {"stickpin"}}});
    // Which hole holds which item is the level's choice: key1, snake and mixer from left to right.
    t.holders({{"wbox", "boxennnn123_125", {"ball1", "ball2", "ball3", "ball4", "ball5"}, "target"},
               {"hol1", "pallam1352_95", {"key1"}, "prop"},
               {"hol2", "pallam_111", {"snake"}, "prop"},
               {"hol3", "gallkj_122", {"mixer"}, "prop"}});
    // The pot's stage clips: movie5 plays the fourth animation again.
    t.oneShots({{"movie1", "movie1jkkhbd_114", 88, "clip", Form::LateStop},
                {"movie2", "movie1jbhfdscopy2_117", 30, "clip", Form::LateStop},
                {"movie3", "movie3jkhbf_118", 25, "clip", Form::LateStop},
                {"movie4", "movie4lkjfg_119", 21, "clip", Form::LateStop},
                {"movie5", "movie4lkjfg_119", 21, "clip", Form::LateStop}});
    t.stills({{"potuse", "target", 1}, {"holuse", "target", 1}, {"finalkeyuse", "target", 1}, {"keydoor", "part", 1},
              {"bl1", "part", 1}, {"bl2", "part", 1}, {"bl3", "part", 1}, {"bl4", "part", 1}, {"bl5", "part", 1}});
    t.add("bigrock", rock);
    t.add("stoneop", [] { return flagClip("stoneop", "kadavvvu_109", 16, "hit15"); });
    t.add("frute", [] { return withRole(flagClip("frute", "sotggk_110", 30, "hit14"), "target"); });
    t.add("paperop", [] { return withRole(flagClip("paperop", "Tween106_14", 2, "hit12", Form::LockFree), "prop"); });
    t.add("movie6", [] {
      return ViewJumpClip{.name = "movie6", .className = "movie56kjng_120", .last = 30, .to = "img22"}.obj();
    });
    t.add("bigdoor", [] { return exitClip("bigdoor", "maindoor_133", 75, Form::Standard); });
    return t;
  }();
  return table;
}

// The main views' two-frame pictures of the close-ups' doors, rock and stone (frame 2: open).
constexpr const char* kTwoFramePictures[] = {"badgeport", "bigrock", "stonedoor", "stoneop"};

}  // namespace

Obj clip(const std::string& name) {
  Obj o = clips()(name);
  for (const EndFlag& e : kEndFlags)
    if (name == e.clip) o.at(o.frames, {set(e.flag)});
  return o;
}

Obj picture(const std::string& name) {
  for (const char* two : kTwoFramePictures)
    if (name == two) return still(name, "clip", 2).asPicture();
  return still(name, "part", 1);
}

}  // namespace level18
