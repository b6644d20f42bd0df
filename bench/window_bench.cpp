// The CPU of one frame in the window (a tick, then the window's part: cursor, and the picture when
// it changed) on a real level's first view: at rest, with a clip playing on top of it, and drawn
// on every frame whether or not anything changed (what each frame cost before the window learnt
// to rest).
//
// The window is SDL's offscreen one (software renderer) unless SDL_VIDEODRIVER names another:
// `SDL_VIDEODRIVER=x11 DISPLAY=:N window_bench` measures a window on an X server such as Xvfb
// (whose own drawing work is then in the server's process, not in these figures).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/hosted_level.h"
#include "platform/sdl/window.h"
#include "tests/support/symbols.h"

namespace {

using namespace lb;
using namespace lb::bench;

enum class Load { AtRest, PlayingClip, AlwaysDrawn };

void BM_WindowFrame(benchmark::State& state, Load load) {
  HostedLevel host;
  if (!host.start(static_cast<int>(state.range(0)))) {
    state.SkipWithError("level not built or did not start");
    return;
  }
  std::string error;
  auto window = sdl::Window::open(sdl::WindowConfig{}, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  if (load == Load::PlayingClip) {
    auto spinner = test::symbol("BenchSpinner", 24, 120, 120);
    spinner->autoPlay = true;
    auto clip = Clip::instantiate(spinner);
    clip->x = clip->y = 20;
    host.player.stage().addChild(clip);
  }
  for (int i = 0; i < 48; ++i) {  // let the view settle
    host.player.tick();
    window->frame(host.player);
  }
  long before = window->presents();
  for (auto _ : state) {
    host.player.tick();
    window->frame(host.player, load == Load::AlwaysDrawn);
  }
  state.counters["presents/frame"] =
      benchmark::Counter(static_cast<double>(window->presents() - before) / static_cast<double>(state.iterations()));
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);  // 0: a driver named by the caller stays
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (int n : builtLevels()) {
    std::string suffix = "/level" + std::to_string(n);
    benchmark::RegisterBenchmark(("WindowFrameAtRest" + suffix).c_str(), BM_WindowFrame, Load::AtRest)
        ->Arg(n)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("WindowFrameWithPlayingClip" + suffix).c_str(), BM_WindowFrame, Load::PlayingClip)
        ->Arg(n)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("WindowFrameAlwaysDrawn" + suffix).c_str(), BM_WindowFrame, Load::AlwaysDrawn)
        ->Arg(n)->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
