#include "platform/headless/interruption.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <tuple>
#include <utility>

#include "platform/core/player.h"
#include "platform/headless/name_lookup.h"
#include "platform/headless/script.h"
#include "platform/headless/script_driver.h"
#include "platform/headless/script_host.h"
#include "platform/headless/tap_point.h"

namespace lb {
namespace {

using Outcome = std::optional<std::string>;

// Most taps a way back may take (each tap that does not move rules that way out for this view).
constexpr int kMaxHopsBack = 40;

// A clip of the hosted level playing towards a stop (one that loops for ever is at rest).
const Clip* playingClip(const DisplayObject& o) {
  if (const auto* c = dynamic_cast<const Clip*>(&o); c && c->isPlaying() && !c->looping()) return c;
  for (const auto& child : o.children())
    if (const Clip* found = playingClip(*child)) return found;
  return nullptr;
}

// Where the player is, as far as routes go: the view and what the level remembers for its close
// button.
struct Place {
  std::string view;
  std::string memory;
  auto operator<=>(const Place&) const = default;
};

struct Route {
  std::vector<WayOut> taps;  // in order
};

class Interrupter {
 public:
  Interrupter(Player& player, ScriptHost& host, const LevelMap& map, ScriptSession& session,
              const std::vector<Invariant>& invariants, std::ostream& out)
      : player_(player), host_(host), map_(map), session_(session), invariants_(invariants), out_(out) {}

  int interruptions = 0;
  int noWayOut = 0;
  int line = 0;              // the script line that runs
  std::string last{};        // the last interruption, for a failure later on

  // `wait N`, watching each tick for a moment to leave.
  Outcome waitTicks(long long ticks) {
    int held = 0;
    for (long long i = 0; i < ticks; ++i) {
      if (auto done = leaveIfHeld(held); done.failure) return done.failure;
      player_.tick();
    }
    return std::nullopt;
  }

  // Right after the input, and when a settle follows anyway on every tick until things settle:
  // a moment where a clip plays with input on is where the player can leave. After the input it
  // counts at once; while time runs it must last two ticks, longer than the one frame a late-stop
  // clip gives input back before its last frame runs its end action.
  AfterInput afterInput(bool settles) {
    if (inside_ || player_.pointerDown()) return {};
    if (interruptible()) return leave();
    int held = 0;
    for (int ticks = 0; settles && ticks < kSettleTicks && !atRest(); ++ticks) {
      player_.tick();
      if (auto done = leaveIfHeld(held); done.failure || done.viewLeft) return done;
    }
    return {};
  }

  // Whether the level ended while the player was away (what the walkthrough says of the level
  // after that no longer applies).
  bool endedAway() const { return endedAway_; }

 private:
  Player& player_;
  ScriptHost& host_;
  const LevelMap& map_;
  ScriptSession& session_;
  const std::vector<Invariant>& invariants_;
  std::ostream& out_;
  bool inside_ = false;
  bool endedAway_ = false;

  AfterInput leave() {
    const Clip* clip = interruptible();
    inside_ = true;
    int before = interruptions;
    Outcome why = interrupt(map_.view(), clip->describe());
    inside_ = false;
    return {why, interruptions != before};
  }

  // Leaves once a clip has played with input on for two ticks running; `held` counts them.
  AfterInput leaveIfHeld(int& held) {
    if (inside_) return {};
    held = interruptible() ? held + 1 : 0;
    if (held < 2) return {};
    held = 0;
    return leave();
  }

  Place here() const { return {map_.view(), map_.memory()}; }

  bool sceneInputOn() const {
    Clip* scene = sceneClip(host_);
    return scene && scene->mouseEnabled && scene->mouseChildren;
  }

  bool atRest() const { return !player_.busy() && !host_.loadingLevel() && (!sceneClip(host_) || sceneInputOn()); }

  // A clip of the level on display that plays towards a stop while the scene takes input.
  const Clip* interruptible() const {
    if (host_.screenLabel() != "game" || host_.stageLabel() != "game" || map_.view().empty()) return nullptr;
    Clip* level = host_.hostedLevel();
    return level && sceneInputOn() ? playingClip(*level) : nullptr;
  }

  // Shown, of a kind a player would take for a way out, and reached by a tap at its tap point.
  bool usable(const WayOut& w) const {
    DisplayObject* o = lookupName(host_, w.object).shown;
    if (!o) return false;
    if (w.kind == WayOut::Kind::Hotspot && o->role != "hotspot" && o->role != "button") return false;
    auto p = tapPoint(player_, *o);
    return p && pointReaches(player_, *p, *o);
  }

  std::optional<Place> after(const Place& from, const WayOut& w) const {
    std::string to = w.to.empty() ? map_.closeTarget(from.view, from.memory) : w.to;
    if (to.empty() || to == from.view) return std::nullopt;
    return Place{to, map_.remember(from.memory, to)};
  }

  // The shortest route from `from` to `goal` by the tables; the first tap must be usable now
  // when `firstUsable`, and no (view, object) in `dead` is taken.
  std::optional<Route> route(const Place& from, const std::string& goal, bool firstUsable,
                             const std::set<std::pair<std::string, std::string>>& dead) const {
    if (from.view == goal) return Route{};
    std::map<Place, std::pair<Place, WayOut>> cameFrom;
    std::set<Place> seen{from};
    std::deque<Place> queue{from};
    while (!queue.empty()) {
      Place p = queue.front();
      queue.pop_front();
      for (const WayOut& w : map_.waysOut(p.view)) {
        if (dead.count({p.view, w.object})) continue;
        if (firstUsable && p == from && !usable(w)) continue;
        auto next = after(p, w);
        if (!next || !seen.insert(*next).second) continue;
        cameFrom[*next] = {p, w};
        if (next->view == goal) {
          Route r;
          for (Place at = *next; at != from;) {
            auto& [prev, tap] = cameFrom.at(at);
            r.taps.insert(r.taps.begin(), tap);
            at = prev;
          }
          return r;
        }
        queue.push_back(*next);
      }
    }
    return std::nullopt;
  }

  // Taps the way out and settles; `landed` is the view the tap itself led to, before the settle
  // (an end action that runs whatever view is shown may move on from there meanwhile).
  Outcome tapAndSettle(const WayOut& w, std::string& landed) {
    if (auto why = session_.tapOnly(w.object)) return why;
    player_.pumpInput();
    landed = map_.view();
    if (auto why = session_.settle()) return "settle: " + *why;
    return brokenInvariant(invariants_, true);
  }

  // The level has moved on by itself: it ended, or shows no view.
  bool levelMovedOn() const { return host_.stageLabel() != "game" || !host_.hostedLevel() || map_.view().empty(); }

  static std::string names(const std::vector<std::string>& taps) {
    std::string s;
    for (auto& t : taps) s += (s.empty() ? "" : ", ") + t;
    return s.empty() ? "nothing" : s;
  }

  Outcome interrupt(const std::string& view, const std::string& clip) {
    std::string what = "clip " + clip + " playing in view " + view;
    // The ways out shown now that lead somewhere the tables lead back from; buttons first, then
    // the shortest round trip.
    struct Candidate {
      WayOut way;
      std::size_t back;
      std::size_t order;
    };
    std::vector<Candidate> list;
    Place start = here();
    auto outs = map_.waysOut(view);
    for (std::size_t i = 0; i < outs.size(); ++i) {
      auto next = after(start, outs[i]);
      if (!next || !usable(outs[i])) continue;
      if (auto back = route(*next, view, false, {})) list.push_back({outs[i], back->taps.size(), i});
    }
    std::stable_sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
      return std::tie(a.way.kind, a.back, a.order) < std::tie(b.way.kind, b.back, b.order);
    });
    std::string left, away;
    for (const Candidate& c : list) {
      if (auto why = tapAndSettle(c.way, away)) return what + ": left by tapping " + c.way.object + ": " + *why;
      if (away != view) {
        left = c.way.object;
        break;
      }
    }
    if (left.empty()) {
      ++noWayOut;
      return std::nullopt;
    }
    ++interruptions;
    what += ", left by tapping " + left + " to " + away;
    std::string summary = "left " + view + " by " + left + " to " + away + " while " + clip + " played; ";

    // The clip's end action ran on the view shown and moved the level on (to another view, or to
    // its end): the player would be there had they stayed, so there is no way back to take.
    std::string settled = map_.view();
    if (levelMovedOn() || settled != away) {
      endedAway_ = endedAway_ || levelMovedOn();
      std::string where = levelMovedOn() ? "the level moved on to stage " + host_.stageLabel()
                                         : "the level moved on to view " + settled;
      return report(summary + where);
    }

    std::set<std::pair<std::string, std::string>> dead;
    std::vector<std::string> tried;
    for (int hop = 0; map_.view() != view; ++hop) {
      Place now = here();
      auto r = hop < kMaxHopsBack ? route(now, view, true, dead) : std::nullopt;
      if (!r || r->taps.empty())
        return what + ": no way back from view " + now.view + " (tapped on the way back: " + names(tried) + ")";
      const WayOut& w = r->taps.front();
      tried.push_back(w.object + (w.to.empty() ? "" : " (to " + w.to + ")"));
      std::string landed;
      if (auto why = tapAndSettle(w, landed)) return what + ": on the way back, tapping " + w.object + ": " + *why;
      if (levelMovedOn()) {
        endedAway_ = true;
        return report(summary + "the level moved on to stage " + host_.stageLabel());
      }
      if (landed == now.view) dead.insert({now.view, w.object});
    }
    return report(summary + "back by " + names(tried));
  }

  Outcome report(const std::string& summary) {
    last = "line " + std::to_string(line) + ": " + summary;
    out_ << "  " << summary << std::endl;
    return std::nullopt;
  }
};

// A look at the level's scene or stage short of its end: it no longer applies once the level has
// ended while the player was away from the view where it would have ended.
bool looksAtLevel(const Command& c) {
  if (c.op == Op::ExpectStage) return c.words[0] != "gover";
  return c.op == Op::ExpectView || c.op == Op::ExpectFlag || c.op == Op::ExpectText;
}

}  // namespace

int runInterruptionScript(const std::string& path, Player& player, ScriptHost& host, const LevelMap& map,
                          const std::vector<Invariant>& invariants, std::ostream& out) {
  std::optional<Script> script = readScript(path, out);
  if (!script) return 2;
  ScriptSession session(player, host, out);
  Interrupter interrupter(player, host, map, session, invariants, out);
  session.afterInput([&](bool settles) { return interrupter.afterInput(settles); });

  if (auto why = session.settle()) {
    out << "FAIL before the first line: settle: " << *why << std::endl;
    return 1;
  }
  int passed = 0, skipped = 0;
  bool gover = false;
  for (const Command& c : script->commands) {
    out << c.text << std::endl;
    interrupter.line = c.line;
    Outcome why;
    if (c.op == Op::ExpectFrame || c.op == Op::ExpectVisible || (interrupter.endedAway() && looksAtLevel(c))) {
      ++skipped;
    } else if (c.op == Op::Wait) {
      // A wait lets the last input play out: a player can leave at any of its ticks.
      why = interrupter.waitTicks(c.seconds ? std::llround(c.numbers[0] * player.config().fps) : std::llround(c.numbers[0]));
    } else {
      if (c.op == Op::Settle) why = interrupter.afterInput(true).failure;
      if (!why) why = session.execute(c);
      if (!why) why = brokenInvariant(invariants, c.op == Op::Settle);
    }
    if (why) {
      out << "FAIL line " << c.line << ": " << c.text << ": " << *why << "\n";
      if (!interrupter.last.empty()) out << "  the last interruption before it: " << interrupter.last << "\n";
      out << passed << " passed, 1 failed" << std::endl;
      return 1;
    }
    gover = gover || host.stageLabel() == "gover";
    ++passed;
  }
  if (!gover) {
    out << "FAIL at the end: the level never reached \"gover\"\n";
    if (!interrupter.last.empty()) out << "  the last interruption: " << interrupter.last << "\n";
    out << passed << " passed, 1 failed" << std::endl;
    return 1;
  }
  out << passed << " passed, 0 failed (" << skipped << " looks skipped); " << interrupter.interruptions
      << " interruptions, " << interrupter.noWayOut << " with no way out" << std::endl;
  return 0;
}

}  // namespace lb
