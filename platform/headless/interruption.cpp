#include "platform/headless/interruption.h"

#include <algorithm>
#include <cmath>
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

// A clip of the hosted level playing towards a stop (one that loops for ever is at rest), leaving
// out those whose leaving undoes their step when `undoable` is false.
const Clip* playingClip(const DisplayObject& o, bool undoable) {
  if (const auto* c = dynamic_cast<const Clip*>(&o);
      c && c->isPlaying() && !c->looping() && (undoable || !c->symbol().undoneByLeaving))
    return c;
  for (const auto& child : o.children())
    if (const Clip* found = playingClip(*child, undoable)) return found;
  return nullptr;
}

// The inputs a player makes in a view, which leaving it may undo.
bool isInput(Op op) {
  switch (op) {
    case Op::Tap: case Op::Taps: case Op::Drag: case Op::Press: case Op::Move: case Op::Release: case Op::Dial:
    case Op::Type: case Op::KeyBackspace:
      return true;
    default:
      return false;
  }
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
  int setting = 0;           // how many of them enter a view, short of the goal, whose entry sets flags
};

// What a route costs: first the views it enters that set flags on entry, then its length.
using Cost = std::pair<int, std::size_t>;

// The scene's fields as they stand (empty when no scene is on display).
using Fields = std::map<std::string, Value>;

// One interruption taken, for a failure later on.
struct Taken {
  int line = 0;
  std::string summary;  // as printed
  std::string changed;  // what the taps of its way out and back changed, "" for nothing
};

std::string formatField(const std::optional<Value>& v) { return v ? formatValue(*v) : "unset"; }

class Interrupter {
 public:
  Interrupter(Player& player, ScriptHost& host, const LevelMap& map, ScriptSession& session,
              const std::vector<Invariant>& invariants, const std::vector<Command>& commands, std::ostream& out)
      : player_(player), host_(host), map_(map), session_(session), invariants_(invariants), commands_(commands),
        out_(out) {}

  int noWayOut = 0;
  int ticksWithInputOn = 0;  // moments a clip of the level played towards a stop with input on
  std::size_t at = 0;        // the index of the script line that runs
  std::vector<Taken> taken;  // every interruption so far, in order

  // After line `at` held: a line that showed another view or changed a field of the scene ends the
  // step, and the next line begins one.
  void lineHeld() {
    Fields now = fields();
    if (map_.view() == stepView_ && now == stepFields_) return;
    stepFrom_ = at + 1;
    stepView_ = map_.view();
    stepFields_ = std::move(now);
  }

  // `wait N`, watching each tick for a moment to leave.
  Outcome waitTicks(long long ticks) {
    int held = 0;
    for (long long i = 0; i < ticks && !ended_; ++i) {
      if (auto done = leaveIfHeld(held); done.failure) return done.failure;
      if (!ended_) player_.tick();
    }
    return std::nullopt;
  }

  // Right after the input, and when a settle follows anyway on every tick until things settle:
  // a moment where a clip plays with input on is where the player can leave. After the input it
  // counts at once; while time runs it must last two ticks, longer than the one frame a late-stop
  // clip gives input back before its last frame runs its end action.
  AfterInput afterInput(bool settles) {
    if (inside_ || ended_ || player_.pointerDown()) return {};
    if (interruptible()) {
      ++ticksWithInputOn;
      return leave();
    }
    int held = 0;
    for (int ticks = 0; settles && ticks < kSettleTicks && !atRest(); ++ticks) {
      player_.tick();
      if (auto done = leaveIfHeld(held); done.failure || done.viewLeft) return done;
    }
    return {};
  }

  // Whether the level reached "gover" during an interruption: the walkthrough has shown what it
  // is run for, and its later lines are not played.
  bool ended() const { return ended_; }

 private:
  Player& player_;
  ScriptHost& host_;
  const LevelMap& map_;
  ScriptSession& session_;
  const std::vector<Invariant>& invariants_;
  const std::vector<Command>& commands_;
  std::ostream& out_;
  bool inside_ = false;
  bool ended_ = false;
  // A step: the lines from the first after the last one that showed another view or changed a
  // field of the scene. A clip whose leaving undoes its step (Symbol::undoneByLeaving) is left
  // once per step; back in its view, the step's input lines, up to and including the one that
  // runs, are played again, and the clip then plays out.
  std::size_t stepFrom_ = 0;
  std::string stepView_;  // the view and the fields as the step began
  Fields stepFields_;
  std::optional<std::size_t> redoneStep_;  // the step whose lines were played again
  bool replayedLine_ = false;              // the line that runs was played again whole
  std::map<std::string, std::pair<std::optional<Value>, std::optional<Value>>> changed_;  // by the taps

  AfterInput leave() {
    const Clip* clip = interruptible();
    inside_ = true;
    std::size_t before = taken.size();
    replayedLine_ = false;
    Outcome why = interrupt(map_.view(), clip->describe(), clip->symbol().undoneByLeaving);
    inside_ = false;
    return {why, taken.size() != before, ended_, replayedLine_};
  }

  // Leaves once a clip has played with input on for two ticks running; `held` counts them.
  AfterInput leaveIfHeld(int& held) {
    if (inside_) return {};
    held = interruptible() ? held + 1 : 0;
    if (held > 0) ++ticksWithInputOn;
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
    return level && sceneInputOn() ? playingClip(*level, redoneStep_ != stepFrom_) : nullptr;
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

  // Whether entering `view` on the way to `goal` may set a flag.
  bool setsFlags(const std::string& view, const std::string& goal) const {
    return view != goal && !map_.setOnEntry(view).empty();
  }

  // The route from `from` to `goal` by the tables that enters fewest views setting flags on entry,
  // and of those the shortest; the first tap must be usable now when `firstUsable`, and no (view,
  // object) in `dead` is taken.
  std::optional<Route> route(const Place& from, const std::string& goal, bool firstUsable,
                             const std::set<std::pair<std::string, std::string>>& dead) const {
    if (from.view == goal) return Route{};
    std::map<Place, Cost> best{{from, {0, 0}}};
    std::map<Place, std::pair<Place, WayOut>> cameFrom;
    std::set<std::pair<Cost, Place>> open{{{0, 0}, from}};
    while (!open.empty()) {
      auto [cost, p] = *open.begin();
      open.erase(open.begin());
      if (p.view == goal) {
        Route r{{}, cost.first};
        for (Place at = p; at != from;) {
          auto& [prev, tap] = cameFrom.at(at);
          r.taps.insert(r.taps.begin(), tap);
          at = prev;
        }
        return r;
      }
      for (const WayOut& w : map_.waysOut(p.view)) {
        if (dead.count({p.view, w.object})) continue;
        if (firstUsable && p == from && !usable(w)) continue;
        auto next = after(p, w);
        if (!next) continue;
        Cost c{cost.first + (setsFlags(next->view, goal) ? 1 : 0), cost.second + 1};
        auto known = best.find(*next);
        if (known != best.end() && known->second <= c) continue;
        if (known != best.end()) open.erase({known->second, *next});
        best[*next] = c;
        cameFrom.insert_or_assign(*next, std::make_pair(p, w));
        open.insert({c, *next});
      }
    }
    return std::nullopt;
  }

  Fields fields() const {
    Clip* scene = sceneClip(host_);
    return scene ? scene->vars() : Fields{};
  }

  // Keeps what a tap of the way out or back changed: each field's value before the first such
  // change and after the last.
  void keepChanges(const Fields& before, const Fields& after) {
    auto note = [this](const std::string& f, std::optional<Value> was, std::optional<Value> now) {
      auto it = changed_.find(f);
      if (it == changed_.end()) changed_.emplace(f, std::make_pair(was, now));
      else it->second.second = now;
    };
    for (const auto& [f, v] : after) {
      auto it = before.find(f);
      if (it == before.end()) note(f, std::nullopt, v);
      else if (it->second != v) note(f, it->second, v);
    }
    for (const auto& [f, v] : before)
      if (!after.count(f)) note(f, v, std::nullopt);
  }

  std::string changes() const {
    std::string s;
    for (const auto& [f, values] : changed_)
      if (values.first != values.second)
        s += (s.empty() ? "" : ", ") + f + " " + formatField(values.first) + " -> " + formatField(values.second);
    return s;
  }

  // Taps the way out and settles; `landed` is the view the tap itself led to, before the settle
  // (an end action that runs whatever view is shown may move on from there meanwhile).
  Outcome tapAndSettle(const WayOut& w, std::string& landed) {
    Clip* scene = sceneClip(host_);
    Fields before = fields();
    if (auto why = session_.tapOnly(w.object)) return why;
    player_.pumpInput();
    if (scene && sceneClip(host_) == scene) keepChanges(before, fields());  // not once the level has gone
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

  // Back in the view after leaving a clip whose leaving undid its step: plays the step's input
  // lines again (the one that runs included), as a player would do the step again, and says so in
  // `said`. Its clip then plays out: it is not left again in this step.
  Outcome playStepAgain(std::string& said) {
    redoneStep_ = stepFrom_;
    std::string played;
    for (std::size_t i = stepFrom_; i <= at; ++i) {
      const Command& c = commands_[i];
      if (!isInput(c.op)) continue;
      Outcome why = session_.execute(c);
      if (!why) why = brokenInvariant(invariants_, false);
      if (why) return "playing the step again, line " + std::to_string(c.line) + ": " + shownText(c.text) + ": " + *why;
      played += (played.empty() ? "" : ", ") + shownText(c.text) + " (line " + std::to_string(c.line) + ")";
    }
    said = "; the step played again: " + (played.empty() ? std::string("nothing") : played);
    replayedLine_ = isInput(commands_[at].op);
    return std::nullopt;
  }

  Outcome interrupt(const std::string& view, const std::string& clip, bool redo) {
    std::string what = "clip " + clip + " playing in view " + view;
    // The ways out shown now that lead somewhere the tables lead back from. A round trip that sets
    // no flag first (a clue view's seen flag set by the test would fail a later `expect flag`),
    // and one that does only when no other is left; then buttons first, then the shortest way back.
    struct Candidate {
      WayOut way;
      bool setsFlags;
      std::size_t back;
      std::size_t order;
    };
    std::vector<Candidate> list;
    Place start = here();
    auto outs = map_.waysOut(view);
    for (std::size_t i = 0; i < outs.size(); ++i) {
      auto next = after(start, outs[i]);
      if (!next || !usable(outs[i])) continue;
      if (auto back = route(*next, view, false, {}))
        list.push_back({outs[i], setsFlags(next->view, view) || back->setting > 0, back->taps.size(), i});
    }
    std::stable_sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
      return std::tie(a.setsFlags, a.way.kind, a.back, a.order) < std::tie(b.setsFlags, b.way.kind, b.back, b.order);
    });
    changed_.clear();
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
    what += ", left by tapping " + left + " to " + away;
    std::string summary = "left " + view + " by " + left + " to " + away + " while " + clip + " played; ";

    // The clip's end action ran on the view shown and moved the level on (to another view, or to
    // its end): the player would be there had they stayed, so there is no way back to take.
    if (levelMovedOn()) return movedOn(what, summary);
    if (std::string settled = map_.view(); settled != away) return report(summary + "the level moved on to view " + settled);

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
      if (levelMovedOn()) return movedOn(what + ", back by " + names(tried), summary + "back by " + names(tried) + ", ");
      if (landed == now.view) dead.insert({now.view, w.object});
    }
    std::string again;
    if (redo)
      if (auto why = playStepAgain(again)) return what + ", back by " + names(tried) + ": " + *why;
    return report(summary + "back by " + names(tried) + again);
  }

  // The level left the view for good while the player was away: it ended, or it shows nothing.
  Outcome movedOn(const std::string& what, const std::string& summary) {
    if (host_.stageLabel() != "gover")
      return what + ": the level shows no view meanwhile (stage " + host_.stageLabel() + ")";
    ended_ = true;
    return report(summary + "the level ended (stage gover)");
  }

  Outcome report(const std::string& summary) {
    taken.push_back({commands_[at].line, summary, changes()});
    out_ << "  " << summary;
    if (!taken.back().changed.empty()) out_ << "; the way out and back changed " << taken.back().changed;
    out_ << std::endl;
    return std::nullopt;
  }
};

// Every interruption taken so far, each with what its way out and back changed.
void listTaken(const std::vector<Taken>& taken, const std::string& heading, std::ostream& out) {
  if (taken.empty()) return;
  out << "  " << heading << ":\n";
  for (const Taken& t : taken)
    out << "    line " << t.line << ": " << t.summary << "; "
        << (t.changed.empty() ? "the way out and back changed no flag" : "the way out and back changed " + t.changed)
        << "\n";
}

}  // namespace

int runInterruptionScript(const std::string& path, Player& player, ScriptHost& host, const LevelMap& map,
                          const std::vector<Invariant>& invariants, std::ostream& out, int leastTaken) {
  std::optional<Script> script = readScript(path, out);
  if (!script) return 2;
  return runInterruptionScript(*script, player, host, map, invariants, out, leastTaken);
}

int runInterruptionScript(const Script& script, Player& player, ScriptHost& host, const LevelMap& map,
                          const std::vector<Invariant>& invariants, std::ostream& out, int leastTaken) {
  ScriptSession session(player, host, out);
  const auto& commands = script.commands;
  Interrupter interrupter(player, host, map, session, invariants, commands, out);
  session.afterInput([&](bool settles) { return interrupter.afterInput(settles); });

  if (auto why = session.settle()) {
    out << "FAIL before the first line: settle: " << *why << std::endl;
    return 1;
  }
  int passed = 0, skipped = 0;
  bool gover = false;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Command& c = commands[i];
    out << shownText(c.text) << std::endl;
    interrupter.at = i;
    Outcome why;
    if (c.op == Op::ExpectFrame || c.op == Op::ExpectVisible) {
      ++skipped;
    } else if (c.op == Op::Wait) {
      // A wait lets the last input play out: a player can leave at any of its ticks.
      why = interrupter.waitTicks(c.seconds ? std::llround(c.numbers[0] * player.config().fps) : std::llround(c.numbers[0]));
    } else {
      if (c.op == Op::Settle) why = interrupter.afterInput(true).failure;
      if (!why && !interrupter.ended()) why = session.execute(c);
      if (!why) why = brokenInvariant(invariants, c.op == Op::Settle && !interrupter.ended());
    }
    if (why) {
      out << "FAIL line " << c.line << ": " << shownText(c.text) << ": " << shownText(*why, kShownReasonBytes) << "\n";
      listTaken(interrupter.taken, "the interruptions before it", out);
      out << passed << " passed, 1 failed" << std::endl;
      return 1;
    }
    gover = gover || host.stageLabel() == "gover";
    ++passed;
    interrupter.lineHeld();
    if (interrupter.ended()) {
      std::size_t rest = commands.size() - i - 1;
      out << "the level ended during the interruption at line " << c.line << "; the " << rest << " line"
          << (rest == 1 ? "" : "s") << " after it not played" << std::endl;
      break;
    }
  }
  if (!gover) {
    out << "FAIL at the end: the level never reached \"gover\"\n";
    listTaken(interrupter.taken, "the interruptions taken", out);
    out << passed << " passed, 1 failed" << std::endl;
    return 1;
  }
  const int taken = static_cast<int>(interrupter.taken.size());
  if (taken < leastTaken) {
    out << "FAIL at the end: " << taken << " interruptions taken, fewer than the " << leastTaken
        << " this walkthrough must take (" << interrupter.noWayOut << " with no way out)\n";
    listTaken(interrupter.taken, "the interruptions taken", out);
    out << passed << " passed, 1 failed" << std::endl;
    return 1;
  }
  out << passed << " passed, 0 failed (" << skipped << " looks skipped); " << taken << " interruptions, "
      << interrupter.noWayOut << " with no way out" << std::endl;
  // A run that took none proves no more than the walkthrough: say why.
  if (interrupter.taken.empty() && interrupter.noWayOut == 0) {
    if (interrupter.ticksWithInputOn == 0)
      out << "no clip played with input on" << std::endl;
    else
      out << "no clip played with input on for two ticks running (" << interrupter.ticksWithInputOn
          << " single ticks, each a clip giving input back a frame before its end)" << std::endl;
  }
  return 0;
}

}  // namespace lb
