// Costs of the real levels: loading a level module to its first view, one frame tick of a hosted
// level at rest on its first view, and a headless run of each level's walkthrough script.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/hosted_level.h"

namespace {

using namespace lb;
using namespace lb::bench;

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
