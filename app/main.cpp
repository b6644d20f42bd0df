// lockbox: the game in a window, or headless playing a script (see usage()).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/app.h"
#include "app/level_map.h"
#include "app/monkey_invariants.h"
#include "platform/headless/interruption.h"
#include "platform/headless/monkey.h"
#include "platform/headless/script_driver.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/window.h"
#include "platform/services/sound.h"
#include "platform/services/web_opener.h"

namespace {

using namespace lb;
using namespace lb::app;

// LOCKBOX_SCREENSHOT=FILE saves the window's picture when the game ends;
// LOCKBOX_SCREENSHOT_AFTER=N ends it after N ticks, saving the picture of the last, or, without
// LOCKBOX_SCREENSHOT, after N presented frames, saving nothing (a start-up measure);
// LOCKBOX_TRACE_PRESENTS=1 tells each presented frame on standard error.
bool testSettings(sdl::WindowConfig& config) {
  if (const char* trace = std::getenv("LOCKBOX_TRACE_PRESENTS"); trace && *trace) config.tracePresents = true;
  if (const char* path = std::getenv("LOCKBOX_SCREENSHOT"); path && *path) config.screenshotPath = path;
  const char* after = std::getenv("LOCKBOX_SCREENSHOT_AFTER");
  if (!after || !*after) return true;
  char* end = nullptr;
  long n = std::strtol(after, &end, 10);
  if (*end != '\0' || n <= 0 || n > 1000000) {
    std::fprintf(stderr, "lockbox: LOCKBOX_SCREENSHOT_AFTER: '%s' is not a number of frames above 0\n", after);
    return false;
  }
  if (config.screenshotPath.empty())
    config.quitAfterPresents = static_cast<int>(n);
  else
    config.screenshotAfter = static_cast<int>(n);
  return true;
}

int runWindowed(const AppOptions& o) {
  sdl::WindowConfig config;
  if (!testSettings(config)) return 2;
  std::string error;
  auto window = sdl::Window::open(config, error);
  if (!window) {
    std::fprintf(stderr, "lockbox: cannot open a window: %s\n", error.c_str());
    return 1;
  }
  // The audio device opens once the first frame is on screen: the first frame does not need it.
  auto sound = std::make_unique<sdl::SdlSound>(window->contentFolder(), false);
  sdl::SdlSound* audio = sound.get();
  App app(o, std::move(sound), makeDesktopOpener());
  return window->run(app.player, [&] {
    if (window->presents() > 0) audio->open();
  });
}

// The scripts a headless run plays, read before anything else: a run that is refused (a script
// that cannot be read or has malformed lines) opens no store, so it creates, moves and writes
// nothing.
struct HeadlessScripts {
  std::optional<Script> script;  // --script
  std::optional<Script> deep;    // --deep
};

std::optional<HeadlessScripts> readHeadlessScripts(const AppOptions& o) {
  HeadlessScripts read;
  if (!o.script.empty() && !(read.script = readScript(o.script, std::cout))) return std::nullopt;
  if (o.deep && !(read.deep = readScript(*o.deep, std::cout))) return std::nullopt;
  return read;
}

int runMonkeyRun(const AppOptions& o, std::optional<Script> deep, App& app) {
  MonkeyConfig config;
  config.events = *o.monkey;
  config.seed = o.seed.value_or(1);
  config.level = o.level.value_or(0);
  std::string args = "--seed " + std::to_string(config.seed);
  if (o.level) args += " --level " + std::to_string(*o.level);
  if (o.date) args += " --date " + std::to_string(o.date->year) + "-" + (o.date->month < 10 ? "0" : "") +
                      std::to_string(o.date->month) + "-" + (o.date->day < 10 ? "0" : "") + std::to_string(o.date->day);
  config.scriptArgs = args;
  config.leastInGame = o.leastInGame.value_or(0);
  std::vector<Command> walkthrough;
  if (deep) {
    walkthrough = deep->commands;
    config.prefix = std::move(deep->commands);
  }
  config.replayPath = o.replay.value_or("monkey-seed" + std::to_string(config.seed) + "-level" +
                                        std::to_string(config.level) + ".lbs");
  MonkeyResult result = runMonkey(config, app.player, *app.game, monkeyInvariants(*app.game), std::cout);
  if (!result.ok) return 1;
  // A deep run that did not play its prefix proves no more than the plain monkey.
  if (deep) {
    if (auto why = deepPrefixNotPlayed(walkthrough, config.seed, result)) {
      std::cout << "monkey: FAIL: " << *why << std::endl;
      return 1;
    }
    std::cout << "monkey: the first " << result.prefixLines << " walkthrough lines played" << std::endl;
  }
  return 0;
}

int runHeadless(const AppOptions& o) {
  std::optional<HeadlessScripts> scripts = readHeadlessScripts(o);
  if (!scripts) return 2;
  App app(o, std::make_unique<RecordingSound>(), std::make_unique<RecordingOpener>());
  if (o.monkey) return runMonkeyRun(o, std::move(scripts->deep), app);
  if (o.interrupt) {
    auto map = makeLevelMap(*app.game);
    return runInterruptionScript(*scripts->script, app.player, *app.game, *map, monkeyInvariants(*app.game),
                                 std::cout, o.leastInterruptions.value_or(0));
  }
  return runScript(*scripts->script, app.player, *app.game, std::cout);
}

int optionError(const std::string& error) {
  std::cerr << "lockbox: " << error << "\n\n" << usage();
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ParseResult parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) return optionError(parsed.error);
  const AppOptions& o = *parsed.options;
  // Trace lines are read as they come (a window test, a person watching): one line at a time.
  if (o.trace) std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (o.help) {
    std::cout << usage();
    return 0;
  }
  // Parsing looks at no file; a level folder that is not there is an option error all the same.
  if (std::error_code ec; o.levels && !std::filesystem::is_directory(*o.levels, ec))
    return optionError("--levels: '" + *o.levels + "' is not a folder");
  return o.headless ? runHeadless(o) : runWindowed(o);
}
