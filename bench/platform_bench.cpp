// Frame tick of a large display tree and one full press-release-tap dispatch.
#include <benchmark/benchmark.h>

#include "platform/core/player.h"

namespace {

using namespace lb;

std::shared_ptr<Symbol> makeSymbol(const std::string& cls, int frames, double w, double h) {
  auto s = std::make_shared<Symbol>();
  s->className = cls;
  s->frames = frames;
  s->w = w;
  s->h = h;
  return s;
}

// 2,000 objects: 40 groups of 50; 50 clips of 24 frames play for ever, each with a frame script.
std::shared_ptr<Clip> bigTree(int& scriptRuns) {
  auto leaf = makeSymbol("leaf", 1, 8, 8);
  auto spinner = makeSymbol("spinner", 24, 8, 8);
  spinner->autoPlay = true;
  for (int f = 1; f <= 24; ++f) spinner->scripts[f] = [&scriptRuns](Clip&) { ++scriptRuns; };
  auto group = makeSymbol("group", 1, 0, 0);
  for (int i = 0; i < 49; ++i) {
    Placement p;
    p.symbol = leaf;
    p.name = "leaf" + std::to_string(i);
    p.x = (i % 10) * 10;
    p.y = (i / 10) * 10;
    group->children.push_back(p);
  }
  Placement sp;
  sp.symbol = spinner;
  sp.name = "spinner";
  auto withSpinner = std::make_shared<Symbol>(*group);
  withSpinner->children.push_back(sp);
  auto root = makeSymbol("root", 1, 0, 0);
  for (int g = 0; g < 40; ++g) {
    Placement p;
    p.symbol = withSpinner;
    p.name = "group" + std::to_string(g);
    p.x = (g % 8) * 100;
    p.y = (g / 8) * 90;
    root->children.push_back(p);
  }
  // Every group carries a spinner; ten more spinners stand alone to make 50.
  for (int i = 0; i < 10; ++i) {
    Placement p;
    p.symbol = spinner;
    p.name = "extra" + std::to_string(i);
    p.x = i * 20;
    p.y = 470;
    root->children.push_back(p);
  }
  return Clip::create(root);
}

void BM_FrameTick2000Objects50Playing(benchmark::State& state) {
  Player player;
  int scriptRuns = 0;
  auto tree = bigTree(scriptRuns);
  player.stage().addChild(tree);
  for (auto _ : state) player.tick();
  state.counters["scripts/tick"] = benchmark::Counter(scriptRuns, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameTick2000Objects50Playing);

void BM_PressReleaseTapDispatch(benchmark::State& state) {
  Player player;
  int scriptRuns = 0;
  auto tree = bigTree(scriptRuns);
  player.stage().addChild(tree);
  int taps = 0;
  auto* target = tree->find("group39.leaf48");
  target->on(EventType::Tap, "count", [&](Event&) { ++taps; });
  tree->on(EventType::Release, "bubble", [](Event&) {});
  Point p = target->ownBounds().centre();
  for (auto _ : state) {
    player.press(p.x, p.y);
    player.release(p.x, p.y);
    player.pumpInput();
  }
  if (taps != static_cast<int>(state.iterations())) state.SkipWithError("taps lost");
}
BENCHMARK(BM_PressReleaseTapDispatch);

}  // namespace

BENCHMARK_MAIN();
