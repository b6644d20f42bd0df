// Writing a level's tables. A level makes a LevelBuilder, declares its scene, views, items,
// drops and kinds, and returns build(). Kinds are structs with `void addTo(LevelBuilder&) const`,
// added with add(); each lives in its own file under scene/kinds/.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "scene/content.h"

namespace lb::scene {

// A tap area that leads to a view. Plain: to `to` (by default "imgK" for `clickK`). Routed: when
// `open` holds, to `openTo`, otherwise to `to`. Guarded: `openTo` when `open` holds, else nowhere
// (leave `to` empty).
struct Hotspot {
  enum class Click { None, Always, Onward };
  std::string name{};
  std::string to{};
  Needs open{};
  std::string openTo{};
  Click click = Click::None;  // Onward: only on the move to `openTo`
  Steps also{};               // further steps of a tap that moves
};

// A one-shot prop: while its flag is 0 (and its needs hold) a tap plays it from frame 2 (or poses
// it at 2) and sets the flag; the view poses it at its rest frame once the flag is 1.
struct Prop {
  std::string name{};
  std::string flag{};
  int rest = 2;
  bool posed = false;  // stop form: posed at frame 2 instead of played from it
  Needs needs{};       // further needs of the tap
  Steps effect{};      // replaces the default play or pose
  Steps redraw{};      // replaces the default "pose at the rest frame when the flag is 1"
};

class LevelBuilder;

class ViewBuilder {
 public:
  ViewBuilder(LevelBuilder& level, ViewDef& view) : level_(&level), view_(view) {}
  ViewDef& def() { return view_; }
  const std::string& label() const { return view_.label; }
  LevelBuilder& level() { return *level_; }

  ViewBuilder& add(Obj o);    // an object drawn in this view, on top of the others
  ViewBuilder& step(Step s);  // a set-up step, after the ones before it
  ViewBuilder& steps(Steps s);
  bool has(const std::string& name) const;

  // The core vocabulary of views. Each adds a plain object of that name unless one is there.
  ViewBuilder& hotspot(Hotspot h);
  ViewBuilder& hotspots(const std::vector<std::string>& names);  // plain ones
  ViewBuilder& item(std::string name, Needs shownWhen = {});     // drawn on the view, armed
  ViewBuilder& prop(Prop p);
  ViewBuilder& clue(std::string seenFlag);
  // A button of this view only, leading to a fixed view (up buttons, the step button).
  ViewBuilder& button(std::string name, std::string to, bool click, Needs shownWhen = {});

 private:
  friend class LevelBuilder;
  LevelBuilder* level_;
  ViewDef& view_;
  Obj& ensure(const std::string& name, const std::string& role, int frames);
};

// A LevelBuilder hands out ViewBuilders that point into it: it cannot be copied, and a moved one
// re-points them at itself (the views themselves stay where they are).
class LevelBuilder {
 public:
  explicit LevelBuilder(int number);
  LevelBuilder(const LevelBuilder&) = delete;
  LevelBuilder& operator=(const LevelBuilder&) = delete;
  LevelBuilder(LevelBuilder&& other) noexcept;
  LevelBuilder& operator=(LevelBuilder&&) = delete;

  LevelBuilder& scene(std::string className, std::string instanceName = "scene");
  // The standard frame layout: main view K at frame 5K, close-up K at frame K + 4N + 4.
  LevelBuilder& standardViews(int mainViews, const std::vector<int>& closeUps);
  LevelBuilder& addView(std::string label, int frame, bool main);
  ViewBuilder& view(const std::string& label);
  bool hasView(const std::string& label) const { return viewIndex_.count(label) != 0; }
  LevelBuilder& startView(std::string label);

  LevelBuilder& flags(int stateFlags, int takenFlags);   // hit1.., itmtaken1..
  // The main-view flags by name, one per main view (default hit1 .. hitN); none: views remember
  // no main view (the panel scene).
  LevelBuilder& mainViewFlags(std::vector<std::string> names);
  LevelBuilder& closeButton(std::string name);  // "" : the level has none
  LevelBuilder& fields(std::vector<std::string> names);  // further numeric fields
  LevelBuilder& slots(int count, std::string prefix = "side", std::string holder = "");
  LevelBuilder& counters(int count);
  LevelBuilder& sounds(SoundSet set);
  LevelBuilder& clickOn(std::vector<std::string> buttons);  // default: every movement and close button

  LevelBuilder& nav(std::string view, std::vector<std::pair<std::string, std::string>> moves);
  LevelBuilder& inspect(std::string slot, std::string view);
  LevelBuilder& item(ItemDef def);
  LevelBuilder& drop(DropTest test);
  LevelBuilder& group(std::vector<DropTest> tests);
  LevelBuilder& setUp(Step s);
  LevelBuilder& persistent(Obj o);
  LevelBuilder& timelinePicture(Obj o);  // needs a place
  // The slot drawn as `drawing`'s frames, frame steps and children; it keeps its name, role and place.
  LevelBuilder& slotDrawing(std::string slot, Obj drawing);

  template <class Kind>
  LevelBuilder& add(const Kind& kind) {
    kind.addTo(*this);
    return *this;
  }

  Level& tables() { return level_; }
  // Hands the tables over: the builder is spent (a second build() throws std::logic_error).
  Level build();

 private:
  Level level_{};
  std::deque<ViewDef> views_{};                                // in the order first named
  std::deque<ViewBuilder> builders_{};                         // builders_[i] writes views_[i]
  std::unordered_map<std::string, std::size_t> viewIndex_{};  // label -> its place in views_
  bool clickSet_ = false;
  bool built_ = false;
  bool mainFlagsSet_ = false;
};

// The number at the end of a name ("click13" -> 13), or 0.
int trailingNumber(const std::string& name);

}  // namespace lb::scene
