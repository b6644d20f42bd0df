/*
 * Drives a Player through parsed script commands one at a time and stops at the first that does
 * not hold. Each command becomes an Outcome, empty when it held and otherwise the reason, which
 * the run loop prints with the line number. Input that ends with the pointer up passes through an
 * optional hook and then, in auto mode, a settle, so that the next command meets an app at rest.
 * Expectations read the player, the host or the scene and never tick. One driver carries the
 * settle mode and the position among opened addresses from command to command, both for a whole
 * run and for a session fed single commands. Whole runs return 0 when all held, 1 on a failure and
 * 2 when the script could not be used.
 */
#include "platform/headless/script_driver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>

#include "platform/core/player.h"
#include "platform/headless/name_lookup.h"
#include "platform/headless/script.h"
#include "platform/headless/script_host.h"
#include "platform/headless/tap_point.h"
#include "platform/services/store.h"
#include "platform/services/web_opener.h"

namespace lb {
namespace {

// Moves between the press and the release of a drag. They stand at 0.1, 0.2 ... 1.0 of the way, so
// the last one is already on the goal when the pointer is let go.
constexpr int kDragSteps = 10;

// nullopt: the command held; otherwise why it did not.
using Outcome = std::optional<std::string>;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// The kinds must agree first: true does not match the number 1. NaN matches NaN here, which plain
// == would deny, so that a script can expect nan.
bool sameValue(const Value& want, const Value& have) {
  if (want.index() != have.index()) return false;
  if (std::holds_alternative<bool>(want)) return std::get<bool>(want) == std::get<bool>(have);
  double a = std::get<double>(want), b = std::get<double>(have);
  return a == b || (std::isnan(a) && std::isnan(b));
}

// An empty `have` is reported as "none", so that the message does not end in a blank.
Outcome expectEqual(const char* what, const std::string& want, const std::string& have) {
  if (want == have) return std::nullopt;
  return std::string("expected ") + what + " " + want + ", found " + (have.empty() ? "none" : have);
}

}  // namespace

// Plays commands on a player and host it only refers to: both, and the output stream, must outlive
// it.
class Driver {
 public:
  Driver(Player& player, ScriptHost& host, std::ostream& out) : player_(player), host_(host), out_(out) {}

  // Settles before the first command even when the script later turns the automatic settle off. A
  // failure ends the run: if the third of five commands fails, the count reads "2 passed, 1
  // failed" and the last two are not played. A script without commands still settles, and passes
  // with 0.
  int run(const Script& script) {
    if (auto why = settle()) {
      out_ << "FAIL before the first line: settle: " << *why << std::endl;
      return 1;
    }
    int passed = 0;
    for (const Command& c : script.commands) {
      // Echoed and flushed before the command is played, so that a run which hangs or dies shows
      // the line it was on.
      out_ << shownText(c.text) << std::endl;
      // Looked at before each command: the one that makes the app exit can still pass, but
      // whatever follows it fails, expectations too.
      Outcome why = player_.exitRequested() ? Outcome("the app has exited") : execute(c);
      if (why) {
        out_ << "FAIL line " << c.line << ": " << shownText(c.text) << ": " << shownText(*why, kShownReasonBytes) << "\n"
             << passed << " passed, 1 failed" << std::endl;
        return 1;
      }
      ++passed;
    }
    out_ << passed << " passed, 0 failed" << std::endl;
    return 0;
  }

  // The same exit check as in run, without the echo and the counting, which are left to the
  // caller.
  Outcome step(const Command& c) { return player_.exitRequested() ? Outcome("the app has exited") : execute(c); }
  Outcome settleNow() { return settle(); }
  // A bare tap: neither the hook nor the settle follows, and the flags of the command under way
  // stay as they are, so a hook can call it without being called again itself.
  Outcome tapOnly(const std::string& name) { return player_.exitRequested() ? Outcome("the app has exited") : tap(name); }
  void setAfterInput(std::function<AfterInput(bool)> hook) { afterInput_ = std::move(hook); }

 private:
  Player& player_;
  ScriptHost& host_;
  std::ostream& out_;
  // Changed only by `settle manual` and `settle auto`; a plain `settle` line leaves the mode
  // alone.
  bool autoSettle_ = true;
  std::size_t urlMark_ = 0;  // opened addresses before this index are consumed
  std::function<AfterInput(bool)> afterInput_;  // runs after each input that ends with the pointer up
  bool viewLeft_ = false;                   // the last input's hook left the view and came back
  bool levelEnded_ = false;                 // the last input's hook saw the level end: stop there
  // Ends the loops of taps and dial early. Cleared at the start of a command and overwritten by
  // inputDone after each input.
  bool commandDone_ = false;                // the level ended, or the hook played the command again

  // Arguments are indexed without a check, so a Command must carry the words and numbers its Op
  // needs, in the order the parser gives them.
  Outcome execute(const Command& c) {
    levelEnded_ = commandDone_ = false;
    const auto& w = c.words;
    const auto& n = c.numbers;
    switch (c.op) {
      case Op::Tap: return then(tap(w[0]), &Driver::inputEnded);
      // No inputEnded around this one: taps calls it after every single tap.
      case Op::Taps: return taps(w[0], int(n[0]));
      case Op::Drag: return then(drag(w[0], w[1]), &Driver::inputEnded);
      case Op::Press: return press(w[0]);
      case Op::Move: player_.move(n[0], n[1]); player_.pumpInput(); return std::nullopt;
      // The pointer is let go where the last press or move left it, since the command names no
      // place.
      case Op::Release: {
        Point p = player_.pointer();
        player_.release(p.x, p.y);
        player_.pumpInput();
        return inputEnded();
      }
      // The hook has already run after each tap inside dial, so only the settle is added here. It
      // also covers a dial whose pieces all stood right and needed no tap.
      case Op::Dial: return then(dial(w[0], n), &Driver::autoSettle);
      // Seconds become ticks at the player's frame rate, rounded to the nearest: at 24 frames a
      // second, 2.5 s is 60 ticks.
      case Op::Wait: return wait(c.seconds ? std::llround(n[0] * player_.config().fps) : std::llround(n[0]));
      case Op::Settle: return settle();
      case Op::SettleManual: autoSettle_ = false; return std::nullopt;
      case Op::SettleAuto: autoSettle_ = true; return std::nullopt;
      // Notices are passed on without the hook or a settle; a script that needs the app at rest
      // afterwards says so with a line of its own.
      case Op::KeyBack: return notice(Notice::Back);
      case Op::Type: return then(type(w[0], w[1]), &Driver::inputEnded);
      // The pointer takes no part, so neither the hook nor the settle follows.
      case Op::KeyBackspace: player_.backspace(); player_.pumpInput(); return std::nullopt;
      case Op::Idle: return notice(Notice::Idle);
      case Op::Present: return notice(Notice::Present);
      case Op::Deactivate: return notice(Notice::Deactivate);
      case Op::Activate: return notice(Notice::Activate);
      case Op::ExpectScreen: return expectEqual("screen", w[0], host_.screenLabel());
      case Op::ExpectStage: return expectEqual("stage", w[0], host_.stageLabel());
      case Op::ExpectView: return expectView(w[0]);
      case Op::ExpectFlag: return expectFlag(w[0], c.value);
      case Op::ExpectCoins: return expectCoins(n[0]);
      case Op::ExpectStore: return expectStore(w[0], c.value);
      case Op::ExpectSaved: return expectSaved(w[0], c.value);
      case Op::ExpectVisible: return expectVisible(w[0], std::get<bool>(c.value));
      case Op::ExpectFrame: return expectFrame(w[0], int(n[0]));
      case Op::ExpectMovable: return expectMovable(w[0], std::get<bool>(c.value));
      case Op::ExpectText: return expectText(w[0], w[1]);
      case Op::ExpectTrace: return expectTrace(w[0]);
      case Op::ExpectUrl: return expectUrl(w[0]);
      case Op::ExpectTakes: return expectTakes(w[0], {w.begin() + 1, w.end()});
      case Op::ExpectUses: return expectUses(w[0], int(n[0]));
    }
    return "unknown command";
  }

  // `next` runs only if `first` held, so a failed input is reported as it is, without the hook or
  // a settle covering it up.
  Outcome then(Outcome first, Outcome (Driver::*next)()) { return first ? first : (this->*next)(); }

  // --- time ---------------------------------------------------------------------------------

  // Why the app is not at rest, or nullopt when it is.
  Outcome unrest() const {
    // The texts name the full kSettleTicks because settle passes them on only once that many ticks
    // are spent; the reasons found earlier are dropped.
    if (host_.loadingLevel()) return "still busy after " + std::to_string(kSettleTicks) + " ticks: a level load is under way";
    if (player_.busy())
      return "still busy after " + std::to_string(kSettleTicks) + " ticks: " + player_.busyReason();
    // Having no scene counts as rest. A scene that has both switches off is reported for
    // mouseEnabled.
    if (Clip* scene = sceneClip(host_); scene && !(scene->mouseEnabled && scene->mouseChildren))
      return "input still off after " + std::to_string(kSettleTicks) + " ticks: the scene " + scene->describe() +
             " has " + (scene->mouseEnabled ? "mouseChildren" : "mouseEnabled") + " off";
    return std::nullopt;
  }

  // Looks before it ticks, so an app at rest costs no tick. With a limit of 3 there would be up to
  // four looks and three ticks, the last look coming after the last tick.
  Outcome settle() {
    for (int ticks = 0;; ++ticks) {
      Outcome why = unrest();
      if (!why || ticks == kSettleTicks) return why;
      player_.tick();
    }
  }

  // Hands the hook the current settle mode and keeps what it reports. All three flags are
  // overwritten each time, so they speak of the latest input only.
  Outcome inputDone() {
    AfterInput done = afterInput_ ? afterInput_(autoSettle_) : AfterInput{};
    viewLeft_ = done.viewLeft;
    levelEnded_ = done.levelEnded;
    commandDone_ = done.levelEnded || done.redone;
    return done.failure;
  }

  // After an input that ends with the pointer up: the hook, then the automatic settle.
  Outcome inputEnded() { return then(inputDone(), &Driver::autoSettle); }

  Outcome autoSettle() {
    // Once the level has ended the app is left where it is, as ticking on would carry it past the
    // point the hook wants to stop at.
    if (!autoSettle_ || levelEnded_) return std::nullopt;
    if (auto why = settle()) return "settle: " + *why;
    return std::nullopt;
  }

  Outcome wait(long long ticks) {
    // Ticks the whole count, whether or not the app comes to rest on the way.
    for (long long i = 0; i < ticks; ++i) player_.tick();
    return std::nullopt;
  }

  Outcome notice(Notice n) {
    player_.notify(n);
    return std::nullopt;
  }

  // --- objects ------------------------------------------------------------------------------

  // An object for an input command: it must be shown on screen.
  Outcome findShown(const std::string& name, DisplayObject*& obj) const {
    Lookup found = lookupName(host_, name);
    obj = found.shown;
    if (obj) return std::nullopt;
    // A hidden object is told apart from a name that is not there, since a tap fails on both but a
    // script is mended differently.
    if (found.hidden) return "no visible object named " + name + " (it is hidden)";
    return "no object named " + name;
  }

  // An object for an expectation or a drop target: hidden ones count too.
  Outcome findAny(const std::string& name, DisplayObject*& obj) const {
    obj = lookupName(host_, name).best();
    if (obj) return std::nullopt;
    return "no object named " + name;
  }

  // The shown object of that name and the point a tap on it lands on.
  Outcome pointOn(const std::string& name, Point& p, DisplayObject** found = nullptr) const {
    // `p` is written only on success. `found`, when given, is set as soon as the object is known,
    // even if it then has no point to tap.
    DisplayObject* obj = nullptr;
    if (auto why = findShown(name, obj)) return why;
    if (found) *found = obj;
    auto point = tapPoint(player_, *obj);
    if (!point) return name + " has no area on the stage";
    p = *point;
    return std::nullopt;
  }

  // --- input --------------------------------------------------------------------------------

  Outcome tap(const std::string& name) {
    Point p;
    if (auto why = pointOn(name, p)) return why;
    // Press and release are queued at the same point and pumped once, with no move or tick between
    // them, so that nothing can shift under the pointer.
    player_.press(p.x, p.y);
    player_.release(p.x, p.y);
    player_.pumpInput();
    return std::nullopt;
  }

  // The name is looked up afresh for each tap, because the hook and the settle in between may
  // move, hide or replace the object. A failure says which tap it was, counted from 1; a count of
  // 0 holds without doing anything.
  Outcome taps(const std::string& name, int count) {
    for (int i = 0; i < count; ++i) {
      if (auto why = tap(name)) return "tap " + std::to_string(i + 1) + ": " + *why;
      if (auto why = inputEnded()) return "tap " + std::to_string(i + 1) + ": " + *why;
      // Not a failure: the taps left over are dropped because the level is over or the hook has
      // already played the whole command again.
      if (commandDone_) break;
    }
    return std::nullopt;
  }

  // A tap on the field, which focuses it as a player's tap would (unless something takes the tap
  // instead), then the text one key, a UTF-8 character, at a time into the focused field.
  Outcome type(const std::string& name, const std::string& text) {
    // The field is checked before the tap, so a wrong name or kind leaves the app untouched.
    DisplayObject* obj = nullptr;
    if (auto why = findShown(name, obj)) return why;
    auto* field = dynamic_cast<TextField*>(obj);
    if (!field || !field->editable) return name + " is not an editable text field";
    if (auto why = tap(name)) return why;
    for (std::size_t i = 0; i < text.size();) {
      // Takes in the continuation bytes, those of the form 10xxxxxx, so that a character is never
      // split. For "é", the bytes C3 A9, A9 & C0 is 80, so n becomes 2 and both go as one key.
      std::size_t n = 1;
      while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
      player_.typeText(text.substr(i, n));
      player_.pumpInput();
      i += n;
    }
    return std::nullopt;
  }

  // The pointer stays down, so the hook and the settle wait for the `release` command.
  Outcome press(const std::string& name) {
    Point p;
    if (auto why = pointOn(name, p)) return why;
    player_.press(p.x, p.y);
    player_.pumpInput();
    return std::nullopt;
  }

  // The piece must be shown to be grabbed, but the target may be hidden, as some drop places are
  // never drawn.
  Outcome drag(const std::string& name, const std::string& targetName) {
    DisplayObject* obj = nullptr;
    DisplayObject* target = nullptr;
    Point from;
    if (auto why = pointOn(name, from, &obj)) return why;
    if (auto why = findAny(targetName, target)) return why;
    // The grabbed point need not be the centre, so its offset is kept: grabbed at (12,10) with the
    // centre at (10,10) and the target's centre at (50,30), the pointer goes to (52,30), which
    // brings a piece that follows it centre on centre. Worked out before the press, while neither
    // object has moved.
    Point centre = obj->bounds().centre(), goal = target->bounds().centre();
    Point to{from.x + goal.x - centre.x, from.y + goal.y - centre.y};
    player_.press(from.x, from.y);
    player_.pumpInput();
    // Every step is pumped by itself, so that the app sees a path of separate moves and not one
    // jump.
    for (int step = 1; step <= kDragSteps; ++step) {
      double t = double(step) / kDragSteps;
      player_.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
      player_.pumpInput();
    }
    player_.release(to.x, to.y);
    player_.pumpInput();
    return std::nullopt;
  }

  // A dial piece: shown, and a clip.
  Outcome findPiece(const std::string& name, Clip*& piece) const {
    DisplayObject* obj = nullptr;
    if (auto why = findShown(name, obj)) return why;
    piece = obj->asClip();
    if (!piece) return name + " is not a clip";
    return std::nullopt;
  }

  // Sets the pieces one after the other by tapping each until it shows its frame. Names are the
  // path and a number from 1: path "lock" with frames 3 and 1 means lock1 on frame 3, then lock2
  // on frame 1.
  Outcome dial(const std::string& path, const std::vector<double>& frames) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const std::string name = path + std::to_string(i + 1);
      const int want = int(frames[i]);
      // The piece is looked up again on each pass, since the tap and the settle after it may have
      // replaced the object; a pointer kept from the last pass could be stale.
      for (int tapsDone = 0;; ++tapsDone) {
        Clip* piece = nullptr;
        if (auto why = findPiece(name, piece)) return why;
        const int total = piece->totalFrames(), now = piece->currentFrame();
        if (now == want) break;
        if (want > total)
          return name + " has " + std::to_string(total) + " frames and cannot rest on frame " + std::to_string(want);
        // Bounds the loop for a piece that moves but skips the wanted frame. One with 4 frames
        // that steps by one arrives within 3 taps, so 4 taps without arriving mean that it never
        // will.
        if (tapsDone >= total)
          return name + " did not reach frame " + std::to_string(want) + " in " + std::to_string(tapsDone) +
                 " taps (it is on frame " + std::to_string(now) + ")";
        if (auto why = tap(name)) return why;
        if (auto why = inputEnded()) return why;
        // The remaining pieces are skipped as well, as the whole command counts as done.
        if (commandDone_) return std::nullopt;
        // Coming back to the view redraws the pieces from the scene's state: what this tap did to
        // the frames is no longer to be seen, and the frames are not checked in that mode.
        if (viewLeft_) break;
        // findAny, not findShown, because the tap may just have hidden the piece and that case is
        // judged below.
        DisplayObject* after = nullptr;
        if (auto why = findAny(name, after)) return why;
        piece = after->asClip();
        if (!piece) return name + " is not a clip after the tap";
        // A lock may hide its pieces on the tap that solves it: the piece then rests where the
        // tap sent it, and only a piece that still has a frame to reach is a failure.
        if (!after->visible) {
          if (piece && piece->currentFrame() == want) break;
          return name + " was hidden by the tap, on frame " + std::to_string(piece ? piece->currentFrame() : 0) +
                 " (wanted frame " + std::to_string(want) + ")";
        }
        // A tap that changes nothing fails at once, which names the cause better than running out
        // of taps would.
        if (piece->currentFrame() == now)
          return name + " stays on frame " + std::to_string(now) + " when tapped (wanted frame " +
                 std::to_string(want) + ")";
      }
    }
    return std::nullopt;
  }

  // --- expectations -------------------------------------------------------------------------

  Outcome expectView(const std::string& label) const {
    Clip* scene = sceneClip(host_);
    if (!scene) return "no scene on display";
    return expectEqual("view", label, scene->currentLabel());
  }

  Outcome expectFlag(const std::string& field, const Value& want) const {
    Clip* scene = sceneClip(host_);
    if (!scene) return "no scene on display";
    auto it = scene->vars().find(field);
    if (it == scene->vars().end()) return "the scene has no field " + field;
    if (sameValue(want, it->second)) return std::nullopt;
    return "expected " + field + " " + formatValue(want) + ", found " + formatValue(it->second);
  }

  Outcome expectCoins(double want) const {
    auto have = host_.coins();
    if (!have) return "no coin balance";
    // Compared exactly, without a tolerance.
    if (*have == want) return std::nullopt;
    return "expected " + formatNumber(want) + " coins, found " + formatNumber(*have);
  }

  Outcome expectStore(const std::string& key, const Value& want) const {
    const Record* record = host_.storeRecord();
    if (!record) return "no stored record";
    auto have = record->get(key);
    if (!have) return "the record has no key " + key;
    if (sameValue(want, *have)) return std::nullopt;
    return "expected " + key + " " + formatValue(want) + ", found " + formatValue(*have);
  }

  Outcome expectSaved(const std::string& key, const Value& want) const {
    std::string why;
    auto saved = host_.savedRecord(why);
    // Two failures are kept apart: no saved record at all, with the host's reason, and a record
    // that lacks the key.
    if (!saved) return "nothing saved: " + why;
    auto have = saved->find(key);
    if (have == saved->end()) return "the saved record has no key " + key;
    if (sameValue(want, have->second)) return std::nullopt;
    return "expected saved " + key + " " + formatValue(want) + ", found " + formatValue(have->second);
  }

  Outcome expectVisible(const std::string& name, bool want) const {
    DisplayObject* obj = nullptr;
    // A name that is not found fails for `no` as well as for `yes`: a missing object is not taken
    // for a hidden one.
    if (auto why = findAny(name, obj)) return why;
    bool shown = obj->shownOnScreen();
    if (shown == want) return std::nullopt;
    return name + (shown ? " is visible" : " is hidden");
  }

  // Whether a lock's piece (or a stepper's button) is drawn as one that a tap moves now.
  Outcome expectMovable(const std::string& name, bool want) const {
    DisplayObject* obj = nullptr;
    if (auto why = findAny(name, obj)) return why;
    // An object without a motion hint fails whichever answer was wanted, so `no` cannot pass on
    // something that is not part of a lock.
    if (obj->hint.motion == ArtHint::Motion::None) return name + " is not a lock's piece or button";
    bool movable = obj->hint.motion == ArtHint::Motion::Movable;
    if (movable == want) return std::nullopt;
    return name + (movable ? " is drawn movable" : " is drawn still");
  }

  Outcome expectFrame(const std::string& name, int want) const {
    DisplayObject* obj = nullptr;
    if (auto why = findAny(name, obj)) return why;
    Clip* clip = obj->asClip();
    if (!clip) return name + " is not a clip";
    // Compared as text to share the wording, as in "expected frame 3, found 2".
    return expectEqual("frame", std::to_string(want), std::to_string(clip->currentFrame()));
  }

  // The slots whose copies a drop spot's mark shows, in any order; "nothing" alone: no mark.
  Outcome expectTakes(const std::string& target, std::vector<std::string> want) const {
    DisplayObject* obj = nullptr;
    if (auto why = findAny(target, obj)) return why;
    // Only a lone "nothing" means no mark; next to other words it is taken as a slot's name.
    if (want == std::vector<std::string>{"nothing"}) want.clear();
    // An object that is no drop spot shows no copies, so `nothing` holds for it.
    std::vector<std::string> shown = obj->dropSpot ? obj->hint.copies() : std::vector<std::string>{};
    // Works on its own copy, so sorting leaves the callers' lists alone. Order does not matter but
    // repeats do: "a b" matches "b a", while "a a" does not match "a".
    auto listed = [](std::vector<std::string> slots) {
      std::sort(slots.begin(), slots.end());
      std::string out;
      for (const std::string& s : slots) out += (out.empty() ? "" : " ") + s;
      return out.empty() ? std::string("nothing") : out;
    };
    if (listed(want) == listed(shown)) return std::nullopt;
    return target + " shows copies of " + listed(shown) + " (wanted " + listed(want) + ")";
  }

  // The uses count a tile shows (0 when it shows none, or is not shown).
  Outcome expectUses(const std::string& slot, int want) const {
    DisplayObject* obj = nullptr;
    if (auto why = findAny(slot, obj)) return why;
    // The count is taken as 0 while the tile is off screen, whatever its hint still says.
    int shown = obj->shownOnScreen() ? obj->hint.usesLeft : 0;
    if (shown == want) return std::nullopt;
    return slot + " shows " + std::to_string(shown) + " uses (wanted " + std::to_string(want) + ")";
  }

  Outcome expectText(const std::string& name, const std::string& want) const {
    DisplayObject* obj = nullptr;
    if (auto why = findAny(name, obj)) return why;
    auto* field = dynamic_cast<TextField*>(obj);
    if (!field) return name + " is not a text field";
    if (field->text == want) return std::nullopt;
    return "expected text " + inQuotes(want) + ", found " + inQuotes(field->text);
  }

  Outcome expectTrace(const std::string& line) {
    if (player_.trace().findSinceMark(line)) return std::nullopt;
    return "trace line " + inQuotes(line) + " was not written since the last expect trace";
  }

  // Looks from the mark on and moves the mark past the match, so addresses are expected in the
  // order they were opened. With A, B, C opened, expecting B passes over A: a later A fails and C
  // holds. A failure leaves the mark in place.
  Outcome expectUrl(const std::string& url) {
    const RecordingOpener* opener = host_.webOpener();
    if (!opener) return "no web opener to ask";
    const auto& opened = opener->opened;
    for (std::size_t i = urlMark_; i < opened.size(); ++i) {
      if (opened[i] == url) {
        urlMark_ = i + 1;
        return std::nullopt;
      }
    }
    std::string since;
    for (std::size_t i = urlMark_; i < opened.size(); ++i) since += (since.empty() ? "" : ", ") + inQuotes(opened[i]);
    return inQuotes(url) + " was not opened since the last expect url (opened: " +
           (since.empty() ? std::string("nothing") : since) + ")";
  }
};

// One driver lives as long as the session, so the settle mode and the consumed addresses carry
// over from one execute call to the next.
ScriptSession::ScriptSession(Player& player, ScriptHost& host, std::ostream& out)
    : driver_(std::make_unique<Driver>(player, host, out)) {}
// Defined here, where Driver is complete, because destroying the unique_ptr needs the full type.
ScriptSession::~ScriptSession() = default;
std::optional<std::string> ScriptSession::execute(const Command& c) { return driver_->step(c); }
std::optional<std::string> ScriptSession::settle() { return driver_->settleNow(); }
std::optional<std::string> ScriptSession::tapOnly(const std::string& name) { return driver_->tapOnly(name); }
// Replaces any earlier hook. The bool it is given tells whether the automatic settle is on.
void ScriptSession::afterInput(std::function<AfterInput(bool)> hook) {
  driver_->setAfterInput(std::move(hook));
}

namespace {

// False (after saying why) when the script has malformed lines.
bool wellFormed(const Script& script, std::ostream& out) {
  if (script.ok()) return true;
  // All malformed lines are listed, not just the first, so that a script can be mended in one go.
  for (const auto& e : script.errors) out << e << "\n";
  out << "the script has " << script.errors.size() << " malformed line"
      << (script.errors.size() == 1 ? "" : "s") << "; nothing was run" << std::endl;
  return false;
}

}  // namespace

// Malformed text gives 2 before a driver exists, so the player has not been ticked or touched.
int runScriptText(std::string_view text, Player& player, ScriptHost& host, std::ostream& out) {
  Script script = parseScript(text);
  if (!wellFormed(script, out)) return 2;
  return Driver(player, host, out).run(script);
}

// Why the file is no script to read, or "": only a regular file up to kMaxScriptBytes is read.
std::string notAScript(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "it is a folder";
  if (!S_ISREG(st.st_mode)) return "it is not a regular file";
  // Judges the size at the time of opening only; readScriptText counts again while it reads, as
  // the file may still grow. An empty file is accepted.
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxScriptBytes)
    return "it holds " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(kMaxScriptBytes) +
           " a script may hold";
  return "";
}

// The text of the script file, or why it cannot be read. Opened without blocking, so that a FIFO
// cannot hold the run, and looked at before anything is read, so that a device (/dev/zero) is
// not read without end.
std::optional<std::string> readScriptText(const std::string& path, std::string& why) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  // From here on `why` steers the flow: while it is empty, reading goes on. A refused file or a
  // failed fstat skips the loop, and every way out still passes the one close.
  why = ::fstat(fd, &st) == 0 ? notAScript(st) : std::strerror(errno);
  std::string text;
  char buf[65536];
  while (why.empty()) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      text.append(buf, static_cast<std::size_t>(n));
      // Checked after each block, so the text can exceed the limit by at most one buffer before
      // reading stops and the text is dropped.
      if (text.size() > kMaxScriptBytes) why = "it grew past the " + std::to_string(kMaxScriptBytes) + " bytes a script may hold";
    } else if (n == 0) {
      // End of file leaves `why` empty, which is what marks success below. A read broken off by a
      // signal (EINTR) matches no branch and is simply tried again.
      break;
    } else if (errno != EINTR) {
      why = std::strerror(errno);
    }
  }
  ::close(fd);
  if (!why.empty()) return std::nullopt;
  return text;
}

// Gives nullopt for an unreadable file and for malformed lines alike; the difference is only in
// what is printed to `out`.
std::optional<Script> readScript(const std::string& path, std::ostream& out) {
  std::string why;
  std::optional<std::string> text = readScriptText(path, why);
  if (!text) {
    out << "cannot read script " << path << ": " << why << std::endl;
    return std::nullopt;
  }
  Script script = parseScript(*text);
  if (!wellFormed(script, out)) return std::nullopt;
  return script;
}

int runScript(const std::string& path, Player& player, ScriptHost& host, std::ostream& out) {
  std::optional<Script> script = readScript(path, out);
  if (!script) return 2;
  return runScript(*script, player, host, out);
}

// Plays the commands without looking at script.errors; that check is made in readScript. Each call
// starts a fresh driver, with the automatic settle on, no hook and no address consumed.
int runScript(const Script& script, Player& player, ScriptHost& host, std::ostream& out) {
  return Driver(player, host, out).run(script);
}

}  // namespace lb
