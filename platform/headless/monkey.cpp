#include "platform/headless/monkey.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>

#include "platform/core/player.h"
#include "platform/core/random.h"
#include "platform/headless/drop_check.h"
#include "platform/headless/motion_check.h"
#include "platform/headless/name_lookup.h"
#include "platform/headless/script.h"
#include "platform/headless/script_driver.h"
#include "platform/headless/script_host.h"

namespace lb {
namespace {

struct Candidate {
  DisplayObject* object;
  double weight;
};

bool onStageArea(const DisplayObject& o, const PlayerConfig& cfg) {
  Rect b = o.bounds();
  Rect stage{0, 0, cfg.stageWidth, cfg.stageHeight};
  return b.overlaps(stage);
}

void collectNamed(DisplayObject& o, std::vector<DisplayObject*>& out) {
  if (!o.visible) return;
  if (!o.name.empty()) out.push_back(&o);
  for (const auto& c : o.children()) collectNamed(*c, out);
}

bool reacts(const DisplayObject& o) {
  return o.buttonMode || o.hasAnyListener(EventType::Tap) || o.hasAnyListener(EventType::Press) ||
         o.hasAnyListener(EventType::Release);
}

// Visible named objects that a script line can reach by their bare name.
std::vector<Candidate> candidates(const ScriptHost& host, const PlayerConfig& cfg) {
  std::vector<DisplayObject*> all;
  if (Clip* level = host.hostedLevel(); level && level->onStage()) collectNamed(*level, all);
  std::size_t levelObjects = all.size();
  for (DisplayObject* root : host.shellRoots())
    if (root && root->onStage()) collectNamed(*root, all);
  std::vector<Candidate> out;
  for (std::size_t i = 0; i < all.size(); ++i) {
    DisplayObject* o = all[i];
    if (!o->shownOnScreen() || !onStageArea(*o, cfg)) continue;
    if (lookupName(host, o->name).shown != o) continue;  // a replay must find the same object
    // Objects that react, and the level's own, are what the run is about.
    double weight = (reacts(*o) ? 8.0 : 1.0) * (i < levelObjects ? 4.0 : 1.0);
    out.push_back({o, weight});
  }
  return out;
}

DisplayObject* pick(const std::vector<Candidate>& list, Random& rng) {
  double total = 0;
  for (auto& c : list) total += c.weight;
  double r = rng.next() * total;
  for (auto& c : list) {
    if (r < c.weight) return c.object;
    r -= c.weight;
  }
  return list.empty() ? nullptr : list.back().object;
}

class Monkey {
 public:
  Monkey(const MonkeyConfig& cfg, Player& player, ScriptHost& host)
      : cfg_(cfg), player_(player), host_(host), rng_(cfg.seed), level_(cfg.level) {}

  // How many lines of the prefix a deep run plays: drawn from the seed, apart from the events.
  static int prefixLength(const MonkeyConfig& cfg) { return deepPrefixLength(cfg.seed, cfg.prefix.size()); }

  std::string nextLine() {
    auto list = candidates(host_, player_.config());
    std::string screen = host_.screenLabel();
    if (int shown = host_.levelNumber(); shown > 0 && cfg_.level == 0) level_ = shown;
    // Keep the run on its level: from the shell's screens, head for the level's button (the draw is
    // made on every screen, so that a seed's events stay those its floors were measured on).
    if (level_ > 0 && rng_.next() < 0.5 && screen != "game") {
      std::string button = "S" + std::to_string(level_);
      auto isButton = [&](const Candidate& c) { return c.object->name == button; };
      if (std::any_of(list.begin(), list.end(), isButton)) return "tap " + button;
    }
    double r = rng_.next();
    if (r < 0.55 && !list.empty()) return "tap " + pick(list, rng_)->name;
    if (r < 0.70 && !list.empty()) {
      std::vector<Candidate> sources;
      for (auto& c : list)
        if (c.object->role == "slot" || c.object->hasAnyListener(EventType::Press)) sources.push_back(c);
      if (!sources.empty()) return "drag " + pick(sources, rng_)->name + " " + pick(list, rng_)->name;
      return "tap " + pick(list, rng_)->name;
    }
    if (r < 0.78) return "wait " + std::to_string(rng_.range(1, 60));
    if (r < 0.87) return "settle";
    // The back key outside a level would lead to the app's exit dialog; the run stays inside.
    if (r < 0.90) return screen == "game" ? "key back" : "settle";
    if (r < 0.925) return "idle";
    if (r < 0.95) return "present";
    if (r < 0.975) return "deactivate";
    return "activate";
  }

 private:
  const MonkeyConfig& cfg_;
  Player& player_;
  ScriptHost& host_;
  Random rng_;
  int level_;  // the level the run keeps to (a deep run: the one its prefix put on display)
};

void writeReplay(const MonkeyConfig& cfg, const MonkeyResult& result) {
  if (cfg.replayPath.empty()) return;
  std::ofstream out(cfg.replayPath);
  out << "# args: " << cfg.scriptArgs << "\n";
  out << "# monkey seed " << cfg.seed << ", failed at event " << result.failedEvent << ": " << result.reason << "\n";
  for (auto& line : result.lines) out << line << "\n";
}

}  // namespace

int deepPrefixLength(std::uint64_t seed, std::size_t lines) {
  if (lines == 0) return 0;
  Random draw(seed * 0x9E3779B97F4A7C15ull + 1);
  return draw.range(1, static_cast<int>(lines));
}

std::optional<std::string> deepPrefixNotPlayed(const std::vector<Command>& prefix, std::uint64_t seed,
                                               const MonkeyResult& result) {
  if (prefix.empty()) return "the deep run has no walkthrough lines to play";
  const int drawn = deepPrefixLength(seed, prefix.size());
  if (drawn < 1 || drawn > static_cast<int>(prefix.size()))
    return "the deep run drew " + std::to_string(drawn) + " of " + std::to_string(prefix.size()) + " walkthrough lines";
  int played = 0;
  while (played < drawn && static_cast<std::size_t>(played) < result.lines.size() &&
         result.lines[static_cast<std::size_t>(played)] == prefix[static_cast<std::size_t>(played)].text)
    ++played;
  if (played != drawn)
    return "the deep run played " + std::to_string(played) + " of the " + std::to_string(drawn) +
           " walkthrough lines it drew";
  if (result.prefixLines != drawn)
    return "the deep run counts " + std::to_string(result.prefixLines) + " walkthrough lines, not the " +
           std::to_string(drawn) + " it drew";
  return std::nullopt;
}

MonkeyResult runMonkey(const MonkeyConfig& cfg, Player& player, ScriptHost& host,
                       const std::vector<Invariant>& invariants, std::ostream& out) {
  MonkeyResult result;
  ScriptSession session(player, host, out);
  Monkey monkey(cfg, player, host);

  auto fail = [&](int event, std::string why) {
    result.ok = false;
    result.failedEvent = event;
    result.reason = std::move(why);
    out << "monkey: seed " << cfg.seed << ", event " << event << ": " << result.reason << std::endl;
    writeReplay(cfg, result);
    if (!cfg.replayPath.empty()) out << "monkey: the events so far are in " << cfg.replayPath << std::endl;
    return result;
  };

  auto run = [&](const std::string& line) -> std::optional<std::string> {
    result.lines.push_back(line);
    Script parsed = parseScript(line);
    if (!parsed.ok() || parsed.commands.empty()) return "cannot write the event as a script line: " + line;
    Command command = parsed.commands.front();
    command.line = static_cast<int>(result.lines.size()) + 2;  // after the replay's two header lines
    return session.execute(command);
  };

  DropMarkCheck marks(player, host);
  auto countDrop = [&](const std::string& slot, const std::string& target) {
    marks.before(slot, target);
    ++result.dropsChecked;
    if (marks.marked()) ++result.dropsMarked;
  };

  if (auto why = session.settle()) return fail(0, "settle before the first event: " + *why);
  result.prefixLines = Monkey::prefixLength(cfg);
  if (result.prefixLines > 0) {
    out << "monkey: seed " << cfg.seed << ", from the first " << result.prefixLines << " of " << cfg.prefix.size()
        << " lines of the walkthrough" << std::endl;
    // The walkthrough's lines run as written (its automatic settles on), then the events begin.
    // Its drags are checked against the marks too, where its own settles leave the level at rest
    // before them and let what they start come to rest after them.
    bool settles = true;
    for (int i = 0; i < result.prefixLines; ++i) {
      const Command& c = cfg.prefix[static_cast<std::size_t>(i)];
      if (c.op == Op::SettleManual || c.op == Op::SettleAuto) settles = c.op == Op::SettleAuto;
      bool checked = settles && c.op == Op::Drag && marks.applies(c.words[0], c.words[1]);
      if (checked) countDrop(c.words[0], c.words[1]);
      auto why = run(c.text);
      if (!why && checked) why = marks.after();
      if (why)
        return fail(0, "walkthrough line " + std::to_string(c.line) + " (" + shownText(c.text) + "): " +
                           shownText(*why, kShownReasonBytes));
      if (auto why = brokenInvariant(invariants, false))
        return fail(0, "after walkthrough line " + std::to_string(c.line) + " (" + shownText(c.text) + "): " + *why);
    }
    if (auto why = run("settle")) return fail(0, "settle after the walkthrough's first lines: " + *why);
  }
  // A drag of a random event, of a slot onto the level at rest, is checked against the marks: a
  // tick first, so that they show what the event before did, and a settle after, so that what the
  // drop started comes to rest. Both are lines of the run: its replay does the same.
  auto runEvent = [&](const std::string& line) -> std::optional<std::string> {
    Script parsed = parseScript(line);
    const Command* drag = parsed.ok() && parsed.commands.size() == 1 && parsed.commands[0].op == Op::Drag
                              ? &parsed.commands[0] : nullptr;
    if (!drag || !marks.applies(drag->words[0], drag->words[1])) return run(line);
    if (auto why = run("wait 1")) return why;
    if (!marks.applies(drag->words[0], drag->words[1])) return run(line);
    countDrop(drag->words[0], drag->words[1]);
    if (auto why = run(line)) return why;
    if (auto why = run("settle")) return "settle after the drag: " + *why;
    return marks.after();
  };
  // Events land in the middle of animations too: only the monkey's own settles wait.
  run("settle manual");
  MotionCheck motion;  // a tap on a lock's piece moves it exactly when it is drawn movable
  for (int event = 1; event <= cfg.events; ++event) {
    std::string line = monkey.nextLine();
    bool tap = line.rfind("tap ", 0) == 0;
    if (tap) motion.before(player, host, line.substr(4));
    if (auto why = runEvent(line)) return fail(event, line + ": " + *why);
    if (auto why = tap ? motion.after() : std::nullopt) return fail(event, "after " + line + ": " + *why);
    result.eventsRun = event;
    if (host.hostedLevel() && host.stageLabel() == "game") ++result.inGame;
    if (player.exitRequested()) {
      out << "monkey: the app exited at event " << event << ", after:";
      for (std::size_t i = result.lines.size() > 4 ? result.lines.size() - 4 : 0; i < result.lines.size(); ++i)
        out << " [" << shownText(result.lines[i]) << "]";
      out << std::endl;
      break;
    }
    bool settled = line == "settle";
    if (auto why = brokenInvariant(invariants, settled)) return fail(event, "after " + line + ": " + *why);
  }
  out << "monkey: " << result.eventsRun << " events (" << result.inGame << " in the level's game stage), seed "
      << cfg.seed << (player.exitRequested() ? "" : ", every invariant held") << std::endl;
  out << "monkey: " << result.dropsChecked << " drags of a slot checked against the marks, " << result.dropsMarked
      << " of them over a place that showed its copy" << std::endl;
  if (result.inGame < cfg.leastInGame) {
    result.ok = false;
    result.reason = "only " + std::to_string(result.inGame) + " events in the level's game stage, fewer than the " +
                    std::to_string(cfg.leastInGame) + " the run must spend there";
    out << "monkey: FAIL: seed " << cfg.seed << ": " << result.reason << std::endl;
  }
  return result;
}

std::optional<std::string> brokenInvariant(const std::vector<Invariant>& invariants, bool settled) {
  for (const Invariant& check : invariants)
    if (auto why = check(settled)) return why;
  return std::nullopt;
}

std::vector<Invariant> hostInvariants(const ScriptHost& host) {
  std::vector<Invariant> checks;
  checks.push_back([&host](bool) -> std::optional<std::string> {
    if (auto c = host.coins(); c && *c < 0) return "coins below 0: " + formatNumber(*c);
    return std::nullopt;
  });
  // The stage label of one hosted level only moves forward: (first frame) -> start -> game -> gover.
  // A level is known by its hosting count, not its address or a reference: a new load may reuse
  // the old one's address, and nothing may refer to a level's objects once its module is gone.
  struct StageWatch {
    int hosted = -1;
    int rank = -1;
  };
  auto watch = std::make_shared<StageWatch>();
  checks.push_back([&host, watch](bool) -> std::optional<std::string> {
    if (!host.hostedLevel()) return std::nullopt;
    if (host.levelsHosted() != watch->hosted) *watch = {host.levelsHosted(), -1};
    static const char* order[] = {"", "start", "game", "gover"};
    std::string label = host.stageLabel();
    int rank = static_cast<int>(std::find(std::begin(order), std::end(order), label) - std::begin(order));
    if (rank < watch->rank) return "stage label went back to \"" + label + "\"";
    watch->rank = rank;
    return std::nullopt;
  });
  checks.push_back([&host](bool) -> std::optional<std::string> {
    static const std::regex flagName("(hit|itmtaken)[0-9]*|[A-Za-z0-9_]*taken[0-9]*");
    Clip* scene = sceneClip(host);
    if (!scene) return std::nullopt;
    for (auto& [name, value] : scene->vars()) {
      if (!std::regex_match(name, flagName)) continue;
      if (auto d = std::get_if<double>(&value); d && *d != 0 && *d != 1)
        return "flag " + name + " is " + formatNumber(*d);
    }
    return std::nullopt;
  });
  return checks;
}

}  // namespace lb
