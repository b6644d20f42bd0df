// The content tables a level is written in. They are plain, immutable data: the runtime turns
// them into symbols (compile.h) and runs them on a fresh scene clip on every load (scene_clip.h).
// Kinds (scene/kinds/) and clip patterns (patterns.h) are functions that fill these tables.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/clip.h"

namespace lb::scene {

class SceneClip;

// A need: a field of the scene clip that must hold a value (a flag at 1 or 0, a counter at a count).
struct Need {
  std::string field{};
  double value = 1;
};
using Needs = std::vector<Need>;

// Where a step finds an object by its dotted instance path: from the scene clip (among the objects
// of the view shown and the persistent ones) or from the clip whose frame step runs.
enum class Scope { Scene, Self };

struct Path {
  std::string path{};
  Scope scope = Scope::Scene;
  Path() = default;
  Path(const char* p) : path(p) {}
  Path(std::string p) : path(std::move(p)) {}
  Path(std::string p, Scope s) : path(std::move(p)), scope(s) {}
};
// A child of the clip whose frame runs ("" is that clip itself).
inline Path own(std::string path = "") { return {std::move(path), Scope::Self}; }

// An object a step touches; `frame` (when not 0) is a frame the step sends it to.
struct ObjectRef {
  Path path{};
  int frame = 0;
};

// What a running step sees.
struct StepContext {
  SceneClip& scene;
  Clip& self;                       // the clip whose frame step runs; the scene in set-ups and drops
  Clip* slot = nullptr;             // the released slot, in a drop's effect
  DisplayObject* tapped = nullptr;  // the object tapped, in a tap handler
};

// A step's code. Copies of a step share it: the tables copy steps freely (a clip drawn in several
// views, the steps a check looks into), and a copy then costs no copy of the code or what it holds.
class StepRun {
 public:
  StepRun() = default;
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, StepRun> &&
                                              std::is_invocable_v<const std::decay_t<F>&, StepContext&>>>
  StepRun(F&& f) {
    using D = std::decay_t<F>;
    if constexpr (std::is_pointer_v<D> || std::is_same_v<D, std::function<void(StepContext&)>>) {
      if (!f) return;  // an empty function or a null pointer: no code
    }
    code_ = std::make_shared<const Code<std::decay_t<F>>>(std::forward<F>(f));
  }
  explicit operator bool() const { return code_ != nullptr; }
  void operator()(StepContext& ctx) const { code_->run(ctx); }

 private:
  struct Base {
    virtual ~Base() = default;
    virtual void run(StepContext& ctx) const = 0;
  };
  template <class F>
  struct Code final : Base {
    F fn;
    template <class G>
    explicit Code(G&& g) : fn(std::forward<G>(g)) {}
    void run(StepContext& ctx) const override { fn(ctx); }
  };
  std::shared_ptr<const Base> code_{};
};

// One step of a set-up, a frame, a drop's effect or a tap. Besides the code it lists what it
// names, so that the tables can be checked when the level loads.
struct Step {
  std::string text{};  // what it does, for messages ("pose door4 at 10")
  StepRun run{};
  std::vector<ObjectRef> objects{};
  std::vector<std::string> fields{};  // scene fields read or written
  std::vector<std::string> views{};   // view labels it goes to
  std::vector<std::string> slots{};   // slots it names
  std::vector<std::string> items{};   // items it arms (their pick-up rules must exist)
  std::vector<Step> inner{};          // steps it may run (when, joint ...), checked in its place
  std::vector<std::string> sets{};    // of `fields`, those it may write as it runs (not in taps it arms)
  Needs puts{};                       // of `sets`, those it writes a fixed value to, with that value
  bool endsLevel = false;             // it sends the level to "gover"
  // A lock's opening code: its pieces' target frames in order, the flags it needs, and the lock's
  // name as its pieces are labelled ("aol" for aol1 .. aol3). The clue views whose seen flag is
  // among `needs` draw the code (clue_codes.h).
  struct Code {
    std::vector<int> targets{};
    std::vector<std::string> needs{};
    std::string lock{};
    // Where another lock of the level has the same name: the view that holds its pieces, which
    // the code and the pieces' labels add to the name ("so (img9)"); "" otherwise.
    std::string where{};
    // The name the code is written by ("so", or "so (img9)").
    std::string name() const { return where.empty() ? lock : lock + " (" + where + ")"; }
  };
  std::vector<Code> codes{};
};
using Steps = std::vector<Step>;

// The siblings a cover (a lid, a closed door) is drawn over: one name, or several ("dor2" over
// {"itm25", "itm26"}). The layout sets the covered ones side by side and stretches the cover over
// all of them.
struct CoverList : std::vector<std::string> {
  CoverList() = default;
  CoverList(std::initializer_list<std::string> names) : std::vector<std::string>(names) {}
  CoverList(std::string one) {
    if (!one.empty()) push_back(std::move(one));
  }
  CoverList(const char* one) : CoverList(std::string(one)) {}
};

// One object drawn in a view, among the persistent objects, or inside another object.
struct Obj {
  std::string name{};       // instance name
  std::string className{};  // the artists' symbol name; default: the instance name
  std::string role{};       // "hotspot", "item", "slot", "dial", "prop", "target", "button", "clip" ...
  std::string caption{};    // written on it by the placeholder art instead of its name
  int frames = 1;
  double w = 0, h = 0;  // drawn size before the layout scales it; 0: the role's size
  bool visible = true;
  bool autoPlay = false;  // plays as soon as it is created (frame 1 does not rest)
  bool text = false;      // a text field
  bool editable = false;  // a text field the player types into (it takes taps, to focus it)
  std::string initialText{};
  int first = 1, last = 0;       // inside a clip: the frames it exists on (last 0: to the end)
  std::optional<Rect> place{};   // a fixed place in its parent instead of the layout's
  CoverList covers{};            // drawn over these siblings, in their place (a lid over items)
  std::string under{};           // drawn under this sibling, in its place (a copy under a hotspot)
  std::string near{};            // laid out next to this sibling
  bool fills = false;            // what fills the sibling it covers or lies over (a socket's part):
                                 // drawn inside it, under the band of its name, beside the others
  bool picture = false;          // a copy drawn like the clip whose frame steps do not run
  bool dropSpot = false;         // named by a drop test of its view (set when the level compiles)
  bool undoneByLeaving = false;  // its view left while it plays, the step that started it is undone
  std::vector<Obj> children{};   // back to front
  std::map<int, Steps> steps{};  // frame -> steps, run when the clip shows that frame

  // Appends steps to a frame.
  Obj& at(int frame, Steps more);
  Obj& add(Obj child);
  // The same object as a picture: same frames and children, no frame steps anywhere inside. A
  // temporary becomes the picture itself.
  Obj asPicture() const&;
  Obj asPicture() &&;
};

// The object a dotted path ("door9.dol1") names among `list` and their children: at each step the
// topmost (the last drawn) of that name, as the scene finds it on display; nullptr when none.
Obj* objectAt(std::vector<Obj>& list, std::string_view path);
const Obj* objectAt(const std::vector<Obj>& list, std::string_view path);

// One labelled frame of the scene clip.
struct ViewDef {
  std::string label{};  // "img1", "img2" ...
  int frame = 0;
  bool main = false;
  std::vector<Obj> objects{};  // back to front
  Steps enter{};               // the view's own set-up, after its buttons and main-view flags
  std::vector<std::string> seenFlags{};  // a clue view: set on every showing
};

// One test of the release handler.
struct DropTest {
  std::string view{};                // the view label it holds in ("" : any, a target in an overlay)
  std::string target{};              // dotted path of an object of that view (or of an overlay)
  std::vector<std::string> slots{};  // accepted slot names (several: an either-slot drop)
  Needs condition{};                 // part of the test: unmet, a group goes on to its next test
  Needs inside{};                    // guards the effect: unmet, nothing happens and a group ends
  Steps effect{};
  std::string entry{};  // its name in the level's table, for messages
};

// Tests tried in order: of a view group only the first whose view, overlap, slot and condition
// hold is taken. A test that stands alone is a group of one.
struct DropGroup {
  std::vector<DropTest> tests{};
};

// How an item is picked up (item K by default: slot sideK, flag itmtakenK).
struct ItemDef {
  std::string name{};
  std::string slot{};                // the slot it shows
  std::string taken{};               // its taken flag
  int counter = -1;                  // a counted pick-up raises this counter
  std::vector<std::string> hides{};  // a container pick-up hides these slots
  Steps extra{};                     // further steps after the pick-up's own
  Needs needs{};                     // a guarded pick-up: until these hold a tap takes nothing
};

// The return from close-ups by label lists: a view whose label stands in `labels` returns to `to`;
// the first list that holds the label counts.
struct ReturnList {
  std::vector<std::string> labels{};
  std::string to{};
};

// The return from close-ups by close-up marks: each close-up of main view `view` sets `flag` to 1
// and the other marks to 0; the close button goes to the view of the first mark at 1.
struct CloseUpMark {
  std::string flag{};
  std::string view{};
  std::vector<std::string> closeUps{};
};

// A movement button's moves: from a main view to another, by button name.
struct NavRow {
  std::string view{};
  std::vector<std::pair<std::string, std::string>> moves{};  // button -> target view
};

enum class SoundSet { Full, LoopOnly, EffectsOnly, Silent };

// A level's whole content.
struct Level {
  int number = 0;
  std::string timelineClass = "MainTimeline";
  std::string sceneClass = "scene";
  std::string sceneName = "scene";  // the scene clip's instance name on the timeline
  // Level timeline: the frames of its three stages.
  int startFrame = 5, gameFrame = 10, goverFrame = 15;

  std::vector<ViewDef> views{};  // by frame
  int mainViews = 0;
  std::string startView = "img1";
  std::vector<std::string> mainFlags{};  // one per main view, in order

  std::vector<std::string> navButtons{};  // the level's persistent movement buttons
  std::string closeButton = "closebtn";
  // How the close button returns: by the main-view flags (neither list), by label lists, or by
  // close-up marks (then main views set no flag).
  std::vector<ReturnList> returnLists{};
  std::vector<CloseUpMark> marks{};
  std::vector<std::string> closeButtonAlso{};  // main views that show the close button too
  std::vector<NavRow> nav{};

  std::vector<std::string> takenFlags{};   // zeroed first at set-up
  std::vector<std::string> stateFlags{};   // zeroed next
  std::vector<std::string> otherFields{};  // further numeric fields, zeroed last
  int counters = 0;                        // countNum/txt, countNum1/txt1 ...

  std::string slotPrefix = "side";
  int slotCount = 0;
  std::string slotHolder{};  // a persistent clip that holds the slots ("" : the scene clip)
  // Slots drawn as clips of their own (a composite slot): frames, frame steps and children by slot.
  std::map<std::string, Obj> slotDrawings{};
  std::vector<std::pair<std::string, std::string>> inspect{};  // slot -> its inspect view

  std::vector<ItemDef> items{};  // pick-up rules beyond the defaults
  std::vector<DropGroup> drops{};

  SoundSet sounds = SoundSet::Silent;
  std::vector<std::string> clickButtons{};  // buttons that play the click sound first

  Steps setUp{};                  // further scene set-up steps of the level's kinds
  std::vector<Obj> persistent{};  // further objects on every view
  // Pictures placed on the level timeline over every stage, each at its fixed place (`place`); no
  // code touches them. Drawn over the scene, so they must keep clear of what takes taps.
  std::vector<Obj> timelinePictures{};
};

// Names of the numbered fields and objects.
std::string counterField(int index);  // countNum, countNum1 ...
std::string counterText(int index);   // txt, txt1 ...
std::string numbered(const std::string& prefix, int k);

}  // namespace lb::scene
