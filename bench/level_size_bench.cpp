// How a level's load grows with its size: the table check, the layout and build (compile), and the
// layout check, on generated levels of about 100, 1000 and 3000 objects. Each view is shaped like a
// real one (hotspots, items, props, a lid over an item, a clip holding items, drop targets with
// their tests); a larger level has more such views. "per_object" (seconds) stays flat when the cost is linear.
#include <benchmark/benchmark.h>

#include "scene/builder.h"
#include "scene/compile.h"
#include "scene/patterns.h"
#include "scene/steps.h"
#include "scene/tables.h"

namespace {

using namespace lb;
using namespace lb::scene;

constexpr int kSlots = 20;

// A level of `views` main views, each of 24 objects (counting the two a clip holds).
Level generatedLevel(int views) {
  LevelBuilder b(1);
  b.standardViews(views, {});
  int items = 0, flags = 0;
  for (int v = 1; v <= views; ++v) {
    ViewBuilder& view = b.view("img" + std::to_string(v));
    std::string next = "img" + std::to_string(v % views + 1);
    for (int k = 0; k < 4; ++k) view.hotspot({.name = "go" + std::to_string(v) + "x" + std::to_string(k), .to = next});
    auto item = [&] {
      ++items;
      std::string name = "itm" + std::to_string(items);
      b.item(ItemDef{name, "side" + std::to_string((items - 1) % kSlots + 1), "itmtaken" + std::to_string(items)});
      return name;
    };
    for (int k = 0; k < 8; ++k) view.item(item());
    for (int k = 0; k < 4; ++k) {
      std::string flag = "hit" + std::to_string(++flags);
      view.prop({.name = "prop" + std::to_string(flags), .flag = flag, .rest = 3});
      Obj& p = view.def().objects.back();
      p.frames = 3;
    }
    // A lid over the view's first item.
    Obj lid;
    lid.name = "lid" + std::to_string(v);
    lid.role = "prop";
    lid.covers = {"itm" + std::to_string(items - 7)};
    view.add(lid);
    // A clip that reveals two items inside it.
    std::string in1 = item(), in2 = item();
    view.add(reveal("box" + std::to_string(v), "box", 10, {in1, in2}));
    // Drop targets with their tests, each setting a flag and naming objects of the view.
    for (int k = 0; k < 4; ++k) {
      Obj t;
      t.name = "spot" + std::to_string(v) + "x" + std::to_string(k);
      t.role = "target";
      view.add(t);
      std::string flag = "hit" + std::to_string(++flags);
      b.drop({.view = view.label(),
              .target = t.name,
              .slots = {"side" + std::to_string(k + 1)},
              .condition = {{flag, 0}},
              .effect = {set(flag), hideSlot(), pose("box" + std::to_string(v), 2), show("box" + std::to_string(v) + "." + in1)}});
    }
  }
  b.flags(flags + views, items);
  b.slots(kSlots);
  return b.build();
}

int objectCount(const Level& level) {
  int n = 0;
  for (const ViewDef& v : level.views) forEachObject(v.objects, [&](const Obj&, const std::string&) { ++n; });
  return n;
}

// Views for about `objects` objects.
int viewsFor(int objects) { return std::max(1, (objects + 12) / 24); }

void perObject(benchmark::State& state, int objects) {
  state.counters["objects"] = objects;
  state.counters["per_object"] =
      benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CheckTablesOfGeneratedLevel(benchmark::State& state) {
  Level level = generatedLevel(viewsFor(static_cast<int>(state.range(0))));
  if (auto problems = checkTables(level); !problems.empty()) {
    state.SkipWithError(problems.front().c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(checkTables(level));
  perObject(state, objectCount(level));
}

// What a load does with the tables: check, lay out, build the symbols.
void BM_CompileGeneratedLevel(benchmark::State& state) {
  Level level = generatedLevel(viewsFor(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    state.PauseTiming();
    Level copy = level;
    state.ResumeTiming();
    benchmark::DoNotOptimize(compile(std::move(copy)));
  }
  perObject(state, objectCount(level));
}

void BM_CheckLayoutOfGeneratedLevel(benchmark::State& state) {
  Level level = generatedLevel(viewsFor(static_cast<int>(state.range(0))));
  auto compiled = compile(level);
  for (auto _ : state) benchmark::DoNotOptimize(checkLayout(*compiled));
  perObject(state, objectCount(level));
}

}  // namespace

BENCHMARK(BM_CheckTablesOfGeneratedLevel)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompileGeneratedLevel)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckLayoutOfGeneratedLevel)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
