// The small clips of level 32 by instance name: the two-frame flag clips, the two doors that lie
// over the feather and the hammer, the item holders (each sets its own flag where it opens), the
// reveal clips, the frame-set clips that the drops start, the exit lock, the drop areas and the
// raft's and the box's parts; and the pictures the main views show of items that lie elsewhere.
//
// Every clip that holds the input keeps it until its end action has run (the standard form: the
// unlock stands on the last frame with the end action), so that no view can be left in the one
// frame before it: each starts from a drop that has used up its slot, and no flag but the one its
// end sets records the step. The doors hold no input and set their lock's solved flag where they
// rest open: the feather's door opens as the player watches, and a view left before it is open
// shows it closed and the lock's pieces back on frame 1 on the next entry, to be dialled again
// (its needed flag hit6 stays set).
#include "level32.h"
#include "scene/kinds/frame_set_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level32 {

using namespace lb::scene;

namespace {

// The animations the drops start: each rests another clip of the scene on its frame 2.
struct FrameSet {
  const char* name;
  const char* className;
  int last;
  const char* target;
};
constexpr FrameSet kFrameSets[] = {{"movie1", "movie1iuhdfid_101", 51, "colpot"},
                                   {"movie4", "movie4lkfgd_99", 27, "stonebal"},
                                   {"movie5", "movie5kjhbkd_109", 25, "sand"},
                                   {"movie7", "movie7lkjnhfgd_116", 36, "sided"}};

// The flag clips: the two-frame ones rest on frame 2 without holding input, movie3 animates.
struct Flagged {
  const char* name;
  const char* className;
  int last;
  const char* flag;
  Form form;
};
constexpr Flagged kFlagged[] = {{"crop", "kjhxfkbv_86", 2, "hit6", Form::LockFree},
                                {"colpot", "colpotfdhgdf_70", 2, "hit7", Form::LockFree},
                                {"movie3", "movie3kjhdkd_92", 30, "hit9", Form::Standard}};

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(32);
    for (const Flagged& f : kFlagged)
      t.add(f.name, [f] { return withRole(flagClip(f.name, f.className, f.last, f.flag, f.form), "target"); });
    // The doors over the feather (img11) and the hammer (img14).
    t.lids({{.name = "stoneop", .role = "", .item = "fether", .open = 15, .className = "ASERDrfvTween10_51",
             .flag = "hit11", .undoneByLeaving = true},
            {.name = "mountdoor", .role = "", .item = "hammer", .open = 2, .className = "mountdoorkjnkf_95",
             .flag = "hit10"}});
    t.holders({{"stonebal", "balstonejkhbdjd_97", {"stonekey"}, "target", 2, "hit12"},
               {"sand", "sandkjbfdkvd_107", {"sandkey"}, "target", 2, "hit13"},
               {"sided", "fghkljk_115", {"star1", "star2", "star3"}, "", 2, "hit15"},
               {"boxnum", "box_57", {"fkey"}, "target", 2, "hit19"}});
    t.reveals({{.name = "movie2", .className = "movie2kjfgd_104", .role = "", .last = 30, .items = {"clrfether"},
                .flag = "hit8"},
               {.name = "movie6", .className = "_2keyiuhfjkgd_112", .role = "", .last = 31, .items = {"key1"},
                .flag = "hit14"}});
    for (const FrameSet& f : kFrameSets)
      t.add(f.name, [f] {
        return FrameSetClip{.name = f.name, .className = f.className, .last = f.last,
                            .sets = {{.at = f.last, .target = f.target, .to = 2}}}
            .obj();
      });
    t.add("lockop", [] { return withRole(exitClip("lockop", "lockjkhgfgedf_123", 45, Form::Standard), "target"); });
    t.stills({{"water", "target", 1}, {"fireuse", "target", 1}, {"keyuse", "target", 1}});
    // The raft, hidden until the rope is on the water, and the parts the drops show.
    t.add("roopop", [] { return withRole(parts({"roopop"})[0], "target"); });
    for (const char* part : {"woodw1", "woodw2", "woodw3", "woodw4", "st1", "st2", "st3"})
      t.add(part, [part] { return parts({part})[0]; });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

Obj picture(const std::string& name) { return still(name, "part", 1); }

}  // namespace level32
