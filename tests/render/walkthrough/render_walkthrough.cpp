// render_walkthrough LEVEL SCRIPT [OPTIONS...]: plays level LEVEL's walkthrough SCRIPT in-process,
// with the options its "# args:" line gives, through the real script session on the app as the
// executable builds it headless, and after every line that ran (all but the expectations, which
// change nothing) draws the stage offscreen at the window's first size (800 x 480) with the
// placeholder art and keeps what its draw log finds: a text cut off or covered, over a mark, a
// token alike what lies under it, a copy of what fits a place outside it. The render tests draw
// each view as it is entered; this draws the states that only play reaches.
//
// Each problem is told once per view, with the first line that showed it. Exit 0 when there is
// none, 1 when there is or a line fails, 2 on a bad command line. With LOCKBOX_RENDER_DIR=DIR the
// picture of each state that showed a new problem is kept as DIR/levelNN-lineNNNN.png.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/app.h"
#include "platform/headless/name_lookup.h"
#include "platform/headless/script_driver.h"
#include "platform/sdl/art.h"
#include "platform/sdl/draw_log.h"
#include "platform/sdl/stage_fit.h"
#include "platform/services/sound.h"
#include "platform/services/web_opener.h"
#include "tests/render/pieces_too_small.h"

namespace {

namespace fs = std::filesystem;
using namespace lb;

bool isExpectation(Op op) { return op >= Op::ExpectScreen; }

// The view on display: the hosted level's, else the shell's screen.
std::string viewShown(const app::Game& game) {
  if (Clip* scene = sceneClip(game)) return scene->currentLabel();
  return game.screenLabel();
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The 800 x 480 surface the art draws into.
struct Offscreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<sdl::Art> art = std::make_unique<sdl::Art>(renderer, "");
  sdl::StageFit fit{800, 480};

  Offscreen() { fit.resize(800, 480); }
  ~Offscreen() {
    art.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::vector<std::string> draw(Player& player) {
    sdl::DrawLog log;
    art->record(&log);
    art->draw(player, fit);
    art->record(nullptr);
    return log.problems();
  }
};

int run(int level, const std::string& scriptPath, std::vector<std::string> options) {
  std::optional<Script> script = readScript(scriptPath, std::cout);
  if (!script) return 2;
  fs::path store = fs::temp_directory_path() / ("render-walkthrough-" + std::to_string(::getpid()));
  fs::create_directories(store);
  struct Remove {
    fs::path p;
    ~Remove() { fs::remove_all(p); }
  } remove{store};
  // The options as the executable gets them from tests/run_script.sh.
  std::vector<std::string> args = {"--headless", "--script", scriptPath, "--store", store.string()};
  args.insert(args.end(), options.begin(), options.end());
  app::ParseResult parsed = app::parseOptions(args);
  if (!parsed.options) {
    std::cerr << "render_walkthrough: " << parsed.error << "\n";
    return 2;
  }
  // The executable finds the levels next to itself.
  if (!parsed.options->levels) parsed.options->levels = LOCKBOX_LEVEL_DIR;

  Offscreen offscreen;
  if (!offscreen.art->hasFont()) {
    std::cout << "the DejaVu fonts are not installed" << std::endl;
    return 1;
  }
  app::App app(*parsed.options, std::make_unique<RecordingSound>(), std::make_unique<RecordingOpener>());
  std::ostringstream played;  // the session's echo of each line: not wanted here
  ScriptSession session(app.player, *app.game, played);

  const std::string name = "level " + std::to_string(level);
  const char* dir = std::getenv("LOCKBOX_RENDER_DIR");
  std::set<std::string> seen;  // view and problem
  int problems = 0, tolerated = 0, draws = 0;
  double drawSeconds = 0;
  auto drawAfter = [&](int line, const std::string& text) {
    std::string view = viewShown(*app.game);
    auto t0 = std::chrono::steady_clock::now();
    std::vector<std::string> found = offscreen.draw(app.player);
    drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++draws;
    bool fresh = false;
    for (const std::string& p : found) {
      if (test::amongPiecesTooSmall(level, view, p)) {
        ++tolerated;
        continue;
      }
      if (!seen.insert(view + ": " + p).second) continue;
      fresh = true;
      ++problems;
      std::cout << name << ", line " << line << " (" << text << "), " << view << ": " << p << "\n";
    }
    if (fresh && dir) {
      std::string file = "level" + twoDigits(level) + "-line" + std::string(line < 1000 ? "0" : "") +
                         (line < 100 ? "0" : "") + (line < 10 ? "0" : "") + std::to_string(line) + ".png";
      IMG_SavePNG(offscreen.surface, (fs::path(dir) / file).c_str());
    }
  };

  if (auto why = session.settle()) {
    std::cout << "FAIL before the first line: settle: " << *why << std::endl;
    return 1;
  }
  drawAfter(0, "before the first line");
  for (const Command& c : script->commands) {
    if (auto why = session.execute(c)) {
      std::cout << "FAIL line " << c.line << ": " << c.text << ": " << *why << std::endl;
      return 1;
    }
    if (!isExpectation(c.op)) drawAfter(c.line, c.text);
  }
  std::cout << name << ": " << script->commands.size() << " lines played, " << draws << " states drawn in "
            << static_cast<int>(drawSeconds * 1000) << " ms, " << problems << " problem"
            << (problems == 1 ? "" : "s") << std::endl;
  bool listed = test::levelsWithPiecesTooSmall().count(level) > 0;
  if (listed && tolerated == 0) {
    std::cout << name << " shows its board's pieces whole now: take it off kPiecesTooSmall" << std::endl;
    return 1;
  }
  return problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: render_walkthrough LEVEL SCRIPT [OPTIONS...]\n";
    return 2;
  }
  return run(std::atoi(argv[1]), argv[2], std::vector<std::string>(argv + 3, argv + argc));
}
