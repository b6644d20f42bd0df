// The running scene clip: one per load of a level, created when the level timeline reaches
// "game". Its frame 1 is the set-up, its labelled frames the views. All of the level's state is
// in its fields (Clip::set/num: `hit1`.., `itmtaken1`.., `countNum`..), its slots and the frames
// of its persistent objects; everything else is rebuilt from them on every view entry.
//
// This is also the small API that kinds and a level's own rules are written against.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clip.h"
#include "platform/services/sound.h"
#include "scene/content.h"
#include "scene/drop_hints.h"
#include "scene/piece_hints.h"
#include "scene/tap_leads.h"

namespace lb::scene {

struct CompiledLevel;
class LevelTimeline;

class SceneClip : public Clip {
 public:
  explicit SceneClip(std::shared_ptr<const CompiledLevel> level);

  // The scene clip that `o` belongs to (o itself or its nearest scene ancestor), or nullptr.
  static SceneClip* of(DisplayObject& o);

  const CompiledLevel& level() const { return *level_; }
  const Level& content() const;
  LevelTimeline* timeline() const;

  // Views. go() waits until the running handler or frame script has returned; going to the view
  // shown does nothing.
  std::string view() const { return currentLabel(); }
  void go(const std::string& label);

  // Fields.
  double get(const std::string& field) const { return num(field); }
  void put(const std::string& field, double v) { set(field, v); }
  bool holds(const Needs& needs) const;
  // Text values of the scene (a code lock's answer word), apart from its numeric fields; "" until
  // written.
  void putText(const std::string& field, std::string value) { texts_[field] = std::move(value); }
  std::string text(const std::string& field) const;
  bool hasText(const std::string& field) const { return texts_.count(field) != 0; }

  // The input switches: one state, not counted. The first unlock frees input. `by` is the clip
  // whose frame locks: one that a view's set-up starts keeps input locked past that set-up,
  // whatever the redraws after it unlock while posing other clips on their rest frames.
  void lockInput(Clip* by = nullptr);
  void unlockInput();
  bool inputOn() const { return mouseEnabled && mouseChildren; }

  // The test of `group` that a release of slot `slot` takes: the first that names the slot, whose
  // target is on display and `overlaps` accepts it, and whose condition holds (nullptr: none). The
  // release asks it with the slot's overlap, the marks with one place.
  const DropTest* takenTest(const DropGroup& group, const std::string& slot,
                            const std::function<bool(DisplayObject& target)>& overlaps) const;

  // Objects of the view shown and persistent objects, by dotted path.
  DisplayObject* object(const std::string& path) const { return find(path); }
  Clip* clipAt(const std::string& path) const;
  Clip* slot(const std::string& name) const;
  void showSlot(const std::string& name);
  void hideSlot(const std::string& name);
  Clip* draggedSlot() const;  // the scene field `clip`

  // Registers a tap handler on an object (hand cursor on); the same key twice has no further
  // effect. A tap that arrives while input is locked is ignored (the tap after a release whose
  // effect locked input). A tap that changes the view passes `leads`, the view it goes to now, for
  // the placeholder art (the handler goes by the same function).
  void onTap(DisplayObject& obj, const std::string& key, std::function<void(DisplayObject&)> fn, LeadsTo leads = {});
  void onPress(DisplayObject& obj, const std::string& key, std::function<void(DisplayObject&)> fn);
  // The tap handler of a lock's piece, or of a button that steps the clip `steps`: the piece is
  // drawn movable or still by `movable`, the test the handler makes before it moves anything.
  void onPieceTap(DisplayObject& piece, const std::string& key, PieceHints::Movable movable,
                  std::function<void(DisplayObject&)> fn, std::string steps = "");

  // Items. `sound` false: a pick-up without the pick-up sound (an item offered by a copy).
  const ItemDef& itemDef(const std::string& name) const;
  void armItem(DisplayObject& item, bool sound = true);
  void pickUp(DisplayObject& item, bool sound = true);

  // Counters.
  void countUp(int counter);
  void countDown(int counter);
  void hideCounter(int counter);

  // Sounds of the level's sound set.
  void clickSound();
  void pickupSound();
  bool clicksOn(const std::string& button) const;

  // The level-to-shell protocol.
  void payCoins();
  void finishLevel(bool stopSounds);

  // Runs steps in a context (stops if the clip they run on is destroyed meanwhile).
  static void runSteps(const Steps& steps, StepContext& ctx);

  // The release handler's work for a slot: the drop tests, then home (public for benchmarks).
  void releaseSlot(Clip& slot);

  // The scene symbol's frame scripts: frame 1 (the set-up) and each view's set-up.
  static FrameScript setUpScript();
  static FrameScript viewScript(std::size_t viewIndex);

 private:
  std::shared_ptr<const CompiledLevel> level_;
  std::weak_ptr<DisplayObject> dragged_;
  std::map<std::string, std::string> texts_{};
  bool dragging_ = false;
  ChannelId bgChannel_ = 0, bgChannel1_ = 0, bgChannell_ = 0;
  bool inViewSetUp_ = false;
  std::vector<std::weak_ptr<DisplayObject>> setUpLockers_{};  // clips that locked during a view's set-up
  DropHints hints_;
  PieceHints pieces_;
  TapLeads leads_{};

  void setUp();
  void enterView(std::size_t index);
  void setUpSounds();
  void setUpSlots();
  void startMusic();
  void moveBy(const std::string& button);
  void closeUp();
  void mpress(Clip& slot);
  void mless(Clip& slot);
  // Ends the drag with no drop test (input locked meanwhile): the slot just goes home.
  void sendDragHome(Clip* slot);
  void runDropTests(Clip& slot);
  // The marks follow the state after every tick, and at once after a tap or a release, so that
  // what a script reads next is what the next frame shows.
  void refreshHints();
  std::weak_ptr<SceneClip> self();
  std::string dragEndKey() const;

 protected:
  void onDestroy() override;
};

}  // namespace lb::scene
