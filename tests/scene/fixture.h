// Running fixture levels in-process: a player, a recording sound service, the level timeline on
// the stage, and input through Player::press/move/release and Player::tick.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/player.h"
#include "platform/services/sound.h"
#include "scene/builder.h"
#include "scene/compile.h"
#include "scene/patterns.h"
#include "scene/scene_clip.h"
#include "scene/sound_service.h"
#include "scene/steps.h"
#include "scene/timeline.h"

namespace lb::scene::test {

inline PlayerConfig quiet() {
  PlayerConfig c;
  c.idleSeconds = 0;
  return c;
}

// A level skeleton: main views img1..imgN, the given close-ups, flags, slots, counters, sounds.
inline LevelBuilder skeleton(int mainViews, std::vector<int> closeUps, int slots = 4,
                             SoundSet sounds = SoundSet::Silent) {
  LevelBuilder b(99);
  b.scene("fixture_1");
  b.standardViews(mainViews, closeUps);
  b.flags(30, 10);
  b.slots(slots);
  b.sounds(sounds);
  return b;
}

// A drop area of a view, laid out or at a fixed place.
inline Obj target(std::string name) {
  Obj o;
  o.name = std::move(name);
  o.role = "target";
  return o;
}
inline Obj target(std::string name, Rect place) {
  Obj o = target(std::move(name));
  o.place = place;
  return o;
}

struct SceneFixture : ::testing::Test {
  Player player{quiet()};
  RecordingSound sound;
  std::shared_ptr<Clip> root;

  SceneFixture() { setSoundService(&sound); }
  ~SceneFixture() override {
    if (root && root->parent()) root->parent()->removeChild(root.get());
    root.reset();
    setSoundService(nullptr);
  }

  // Puts a fresh level timeline on the stage (or inside `holder`) and lets its first turn run.
  // Every fixture level also keeps the layout rules.
  void load(Level level, DisplayObject* holder = nullptr) {
    auto compiled = compile(std::move(level));
    for (const std::string& problem : checkLayout(*compiled)) ADD_FAILURE() << problem;
    root = Clip::create(compiled->timeline);
    (holder ? *holder : player.stage()).addChild(root);
    settle();
  }
  // Loads and taps the start button: the scene runs on its start view.
  void play(Level level) {
    load(std::move(level));
    tap("startbtn");
  }

  // The scene clip on the timeline, whatever its instance name ("scene", level 5's "game_mc").
  SceneClip* shownScene() {
    if (auto* s = dynamic_cast<SceneClip*>(root->find("scene"))) return s;
    for (const auto& c : root->children())
      if (auto* s = dynamic_cast<SceneClip*>(c.get())) return s;
    return nullptr;
  }
  SceneClip& scene() {
    auto* s = shownScene();
    if (!s) throw std::logic_error("no scene on display");
    return *s;
  }
  std::string view() { return scene().view(); }
  double flag(const std::string& f) { return scene().get(f); }

  // An object by dotted path: from the scene while it is shown, else from the timeline.
  DisplayObject* obj(const std::string& path) {
    if (auto* s = shownScene()) {
      if (DisplayObject* o = s->find(path)) return o;
    }
    if (DisplayObject* o = root->find(path)) return o;
    if (DisplayObject* o = root->find("playbtn_5." + path)) return o;
    throw std::logic_error("no object " + path);
  }
  Clip& clip(const std::string& path) { return *obj(path)->asClip(); }
  bool visible(const std::string& path) { return obj(path)->visible; }

  Point centre(const std::string& path) {
    DisplayObject* o = obj(path);
    Rect r = o->ownBounds().empty() ? o->bounds() : o->ownBounds();
    return r.centre();
  }

  void settle(int maxTicks = 2000) {
    player.tick();
    for (int i = 0; i < maxTicks && player.busy(); ++i) player.tick();
  }
  void tap(const std::string& path) {
    Point c = centre(path);
    player.press(c.x, c.y);
    player.release(c.x, c.y);
    settle();
  }
  void taps(const std::string& path, int n) {
    for (int i = 0; i < n; ++i) tap(path);
  }
  // Presses the slot, moves it (keeping the press offset) until its centre is on the point, lets go.
  void dragTo(const std::string& slot, Point to, bool andSettle = true) {
    Point from = centre(slot);
    player.press(from.x, from.y);
    player.tick();
    for (int step = 1; step <= 4; ++step) {
      double t = step / 4.0;
      player.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
      player.tick();
    }
    player.release(to.x, to.y);
    if (andSettle)
      settle();
    else
      player.tick();
  }
  void drag(const std::string& slot, const std::string& target) { dragTo(slot, centre(target)); }
  // Input that arrives while something plays: handled on the next tick, time moves one frame.
  void tapNow(const std::string& path) {
    Point c = centre(path);
    player.press(c.x, c.y);
    player.release(c.x, c.y);
    player.tick();
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) player.tick();
  }
  // Goes to a view as a player's taps would not: straight to its label (for setting up a case).
  void go(const std::string& label) {
    player.run([&] { scene().go(label); });
    settle();
  }
};

}  // namespace lb::scene::test
