// Frame ticks of a large display tree (50 of its 2000 objects playing, and all of them playing),
// and one full press-release-tap dispatch on the topmost object and on one drawn under nearly all.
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
// With `allPlaying` every leaf is such a clip too, so that all 2,000 play.
std::shared_ptr<Clip> bigTree(int& scriptRuns, bool allPlaying = false) {
  auto spinner = makeSymbol("spinner", 24, 8, 8);
  spinner->autoPlay = true;
  for (int f = 1; f <= 24; ++f) spinner->scripts[f] = [&scriptRuns](Clip&) { ++scriptRuns; };
  auto leaf = allPlaying ? std::make_shared<Symbol>(*spinner) : makeSymbol("leaf", 1, 8, 8);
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

// A tick steps the playing clips only: here 50 of the 2,000 objects.
void BM_FrameTick50PlayingAmong2000Objects(benchmark::State& state) {
  Player player;
  int scriptRuns = 0;
  auto tree = bigTree(scriptRuns);
  player.stage().addChild(tree);
  for (auto _ : state) player.tick();
  state.counters["scripts/tick"] = benchmark::Counter(scriptRuns, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameTick50PlayingAmong2000Objects);

// Every one of the 2,000 objects plays and runs a frame script on every tick.
void BM_FrameTick2000ObjectsAllPlaying(benchmark::State& state) {
  Player player;
  int scriptRuns = 0;
  auto tree = bigTree(scriptRuns, true);
  player.stage().addChild(tree);
  player.tick();
  scriptRuns = 0;
  for (auto _ : state) player.tick();
  double perTick = static_cast<double>(scriptRuns) / static_cast<double>(state.iterations());
  if (perTick < 2000) state.SkipWithError("not every object ran its frame script on every tick");
  state.counters["scripts/tick"] = perTick;
}
BENCHMARK(BM_FrameTick2000ObjectsAllPlaying);

// The hit test walks the tree from the top: the topmost object is its best case; group0.leaf1,
// drawn before 1,998 others (and where none of them lies), is nearly its worst.
void BM_PressReleaseTapDispatch(benchmark::State& state, const char* path) {
  Player player;
  int scriptRuns = 0;
  auto tree = bigTree(scriptRuns);
  player.stage().addChild(tree);
  int taps = 0;
  auto* target = tree->find(path);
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
BENCHMARK_CAPTURE(BM_PressReleaseTapDispatch, topmost, "group39.leaf48");
BENCHMARK_CAPTURE(BM_PressReleaseTapDispatch, under1998Others, "group0.leaf1");

}  // namespace

BENCHMARK_MAIN();
