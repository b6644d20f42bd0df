// Costs of the real levels: loading a level module to its first view, one frame tick of a hosted
// level at rest on its first view, and a headless run of each level's walkthrough script.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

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

// A script's options: its first line "# args: ...", as the test suite reads it.
std::vector<std::string> scriptArgs(const std::string& script) {
  std::ifstream in(script);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# args:", 0) != 0) continue;
    std::istringstream words(line.substr(7));
    for (std::string w; words >> w;) {
      if (auto at = w.find("@TEST_LEVELS@"); at != std::string::npos)
        w.replace(at, 13, std::string(LOCKBOX_BINARY_DIR) + "/tests/levels");
      out.push_back(w);
    }
    break;
  }
  return out;
}

struct ChildRun {
  bool ok = false;
  double wall = 0, cpu = 0;  // seconds; cpu: the process's own user and system time
  long peakKiB = 0;
};

// Runs a program with its standard output to /dev/null and waits for it.
ChildRun runProcess(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  ChildRun run;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  run.peakKiB = usage.ru_maxrss;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// The whole walkthrough of a level through the real executable, as the test suite runs it: with
// the script's own options. The time is the walkthrough process's wall time; "process_cpu" is its
// own CPU time (the benchmark's CPU column counts only this process, which waits) and "peak_MiB"
// its peak memory.
void BM_HeadlessWalkthrough(benchmark::State& state) {
  char name[64];
  std::snprintf(name, sizeof name, "level%02d_walkthrough.lbs", static_cast<int>(state.range(0)));
  std::string script = std::string(LOCKBOX_SOURCE_DIR) + "/tests/scripts/levels/" + name;
  if (!std::filesystem::exists(script)) {
    state.SkipWithError("no walkthrough");
    return;
  }
  std::string store = std::filesystem::temp_directory_path() / "lockbox-bench-store";
  std::vector<std::string> args = {std::string(LOCKBOX_BINARY_DIR) + "/lockbox", "--headless", "--script", script,
                                    "--store", store};
  for (const std::string& a : scriptArgs(script)) args.push_back(a);
  double cpu = 0;
  long peak = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(store);
    std::filesystem::create_directories(store);
    ChildRun run = runProcess(args);
    if (!run.ok) {
      state.SkipWithError("walkthrough failed");
      return;
    }
    state.SetIterationTime(run.wall);
    cpu += run.cpu;
    peak = std::max(peak, run.peakKiB);
  }
  state.counters["process_cpu"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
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
        ->Arg(n)->UseManualTime()->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
