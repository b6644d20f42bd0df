// Scene runtime costs: entering a view of 60 objects, and one release tried over 40 drop tests.
#include <benchmark/benchmark.h>

#include "platform/core/player.h"
#include "scene/builder.h"
#include "scene/compile.h"
#include "scene/kinds/dial_lock.h"
#include "scene/patterns.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace {

using namespace lb;
using namespace lb::scene;

Level benchLevel() {
  LevelBuilder b(1);
  b.standardViews(1, {4, 5});
  b.flags(85, 50);
  b.slots(30);
  b.view("img1").hotspots({"click4", "click5"});
  // 60 objects: hotspots, items, reveal clips with their items, a dial lock of ten pieces.
  ViewBuilder& busy = b.view("img4");
  for (int k = 1; k <= 20; ++k) busy.hotspot({.name = "spot" + std::to_string(k), .to = "img1"});
  for (int k = 1; k <= 20; ++k) busy.item("itm" + std::to_string(k));
  for (int k = 1; k <= 10; ++k) {
    std::string name = "door" + std::to_string(k);
    // For k = 1 this is door1 holding itm21, with flag hit11 below: the numbers start past itm1 to
    // itm20, so no item name is used twice.
    busy.add(reveal(name, "door", 10, {"itm" + std::to_string(20 + k)}));
    busy.prop({.name = name, .flag = "hit" + std::to_string(10 + k), .rest = 10});
  }
  b.add(DialLock{.view = "img4",
                 .rule = {.prefix = "dol", .targets = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, .solved = "hit40"}});
  // 40 targets, every one of them accepting the same slot; only the last lies under it.
  ViewBuilder& drops = b.view("img5");
  for (int k = 1; k <= 40; ++k) {
    Obj t;
    t.name = "t" + std::to_string(k);
    t.role = "target";
    drops.add(t);
    // All 40 tests share one condition and one effect. The effect sets hit41 and leaves hit50
    // alone, so taking a drop does not switch the tests off for the next pass.
    b.drop({.view = "img5",
            .target = t.name,
            .slots = {"side1"},
            .condition = {{"hit50", 0}},
            .effect = {set("hit" + std::to_string(41))}});
  }
  return b.build();
}

struct Running {
  Player player;
  std::shared_ptr<Clip> root;
  SceneClip* scene = nullptr;
  Running() {
    root = createLevelRoot(benchLevel());
    player.stage().addChild(root);
    player.tick();
    player.run([&] { root->gotoAndStop("game"); });
    // Looked up only after the move to "game". This is a plain pointer into the tree, which owns
    // the clip; root must be kept while it is used.
    scene = dynamic_cast<SceneClip*>(root->find("scene"));
  }
};

void BM_ViewEntryOf60Objects(benchmark::State& state) {
  Running r;
  for (auto _ : state) {
    r.scene->gotoAndStop("img4");
    state.PauseTiming();
    // Leaving img4 is not timed, but it must happen, or the next pass would jump to the view
    // already shown instead of entering it.
    r.scene->gotoAndStop("img1");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ViewEntryOf60Objects);

void BM_ReleaseOver40DropTests(benchmark::State& state) {
  Running r;
  r.scene->gotoAndStop("img5");
  Clip* slot = r.scene->slot("side1");
  DisplayObject* last = r.scene->find("t40");
  for (auto _ : state) {
    // Put back on t40 before each release, so that every pass starts from the same place wherever
    // the last release left the slot.
    slot->x = last->x;
    slot->y = last->y;
    r.scene->releaseSlot(*slot);
  }
  // Releases that no test takes would still yield a time, so the flag is read afterwards to turn
  // such a run into an error.
  if (r.scene->get("hit41") != 1) state.SkipWithError("the last test did not take the drop");
}
BENCHMARK(BM_ReleaseOver40DropTests);

}  // namespace

BENCHMARK_MAIN();
