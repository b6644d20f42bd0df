// Costs of the real levels: loading a level module to its first view, one frame tick of a hosted
// level at rest on its first view, and a headless run of each level's walkthrough script.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/player.h"
#include "platform/services/level_loader.h"

namespace {

using namespace lb;

DisplayObject* findRole(DisplayObject& o, const std::string& role) {
  if (o.role == role) return &o;
  for (auto& c : o.children())
    if (DisplayObject* f = findRole(*c, role)) return f;
  return nullptr;
}

DisplayObject* findName(DisplayObject& o, const std::string& name) {
  if (o.name == name) return &o;
  for (auto& c : o.children())
    if (DisplayObject* f = findName(*c, name)) return f;
  return nullptr;
}

// A level on the stage as the shell would host it: loaded, put on display, started.
struct HostedLevel {
  Player player;
  std::unique_ptr<LevelLoader> loader = makeModuleLoader(LOCKBOX_LEVEL_DIR);
  ObjectPtr holder = std::make_shared<DisplayObject>();

  HostedLevel() { player.stage().addChild(holder); }

  // Returns false when the level is not built or does not reach its first view.
  bool start(int number) {
    std::shared_ptr<Clip> root;
    bool failed = false;
    loader->load(number, holder, [&](LoadResult r) {
      failed = !r.ok;
      root = r.root;
    });
    for (int i = 0; i < 100 && !root && !failed; ++i) player.tick();
    if (!root) return false;
    holder->addChild(root);
    for (int i = 0; i < 100 && root->currentLabel() != "start"; ++i) player.tick();
    DisplayObject* button = findName(*root, "startbtn");
    if (!button) return false;
    Point p = button->bounds().centre();
    player.press(p.x, p.y);
    player.release(p.x, p.y);
    for (int i = 0; i < 100; ++i) {
      player.tick();
      if (DisplayObject* scene = findRole(*root, "scene"); scene && !scene->asClip()->currentLabel().empty()) return true;
    }
    return false;
  }
  void unload() { loader->unload(); }
};

void BM_LoadLevelToFirstView(benchmark::State& state) {
  int number = static_cast<int>(state.range(0));
  HostedLevel host;
  for (auto _ : state) {
    if (!host.start(number)) {
      state.SkipWithError("level not built or did not start");
      return;
    }
    host.unload();
    host.player.tick();  // the module is released on the next turn
  }
}

void BM_FrameTickOfHostedLevel(benchmark::State& state) {
  HostedLevel host;
  if (!host.start(static_cast<int>(state.range(0)))) {
    state.SkipWithError("level not built or did not start");
    return;
  }
  for (auto _ : state) host.player.tick();
}

// The whole walkthrough of a level through the real executable, as the test suite runs it.
void BM_HeadlessWalkthrough(benchmark::State& state) {
  char name[64];
  std::snprintf(name, sizeof name, "level%02d_walkthrough.lbs", static_cast<int>(state.range(0)));
  std::string script = std::string(LOCKBOX_SOURCE_DIR) + "/tests/scripts/levels/" + name;
  if (!std::filesystem::exists(script)) {
    state.SkipWithError("no walkthrough");
    return;
  }
  std::string store = std::filesystem::temp_directory_path() / "lockbox-bench-store";
  for (auto _ : state) {
    std::filesystem::remove_all(store);
    std::filesystem::create_directories(store);
    std::string cmd = std::string(LOCKBOX_BINARY_DIR) + "/lockbox --headless --script " + script + " --store " + store +
                      " > /dev/null";
    if (std::system(cmd.c_str()) != 0) {
      state.SkipWithError("walkthrough failed");
      return;
    }
  }
  std::filesystem::remove_all(store);
}
// The level modules that are built, by number.
std::vector<int> builtLevels() {
  std::vector<int> out;
  for (int n = 1; n <= 35; ++n)
    if (std::filesystem::exists(std::string(LOCKBOX_LEVEL_DIR) + "/level" + std::to_string(n) + ".so")) out.push_back(n);
  return out;
}

}  // namespace

// Every built level gets each benchmark.
int main(int argc, char** argv) {
  for (int n : builtLevels()) {
    std::string suffix = "/level" + std::to_string(n);
    benchmark::RegisterBenchmark(("LoadLevelToFirstView" + suffix).c_str(), BM_LoadLevelToFirstView)
        ->Arg(n)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("FrameTickOfHostedLevel" + suffix).c_str(), BM_FrameTickOfHostedLevel)
        ->Arg(n)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("HeadlessWalkthrough" + suffix).c_str(), BM_HeadlessWalkthrough)
        ->Arg(n)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
