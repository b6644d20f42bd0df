// The headless script driver: plays a script (see script.h) against a running app through the
// player's normal input path, and checks its expectations.
//
// It settles before the first line, prints each command as it runs, and on the first failure
// prints "FAIL line N: COMMAND: reason" and stops. Results:
//   0  every line held ("N passed, 0 failed")
//   1  a line failed
//   2  the script could not be read, or has malformed lines (nothing runs then)
//
// Choices the script language leaves open:
//  - A tap lands at the centre of the object's bounds clipped to the stage when that point
//    reaches the object (hit testing gives the object, a descendant, or an ancestor that takes
//    input for it). Otherwise it lands on the point nearest that centre, on a 15 x 15 grid over the
//    clipped bounds, that reaches the object: the part not covered by something else. When no point
//    reaches it, the tap goes to the centre and whatever is on top takes it, as for a player.
//  - Input commands never advance time: each event is handled at once (Player::pumpInput). A drag
//    is a press, ten moves and a release. Only wait and settle (including the automatic settles)
//    run frame ticks.
//  - `settle manual` turns off every automatic settle, also those between the taps of `taps` and
//    `dial`.
//  - `expect visible NAME yes` means shown on screen (the object and all its ancestors visible).
//  - A name that exists nowhere on display fails every command that names it, `expect visible ... no`
//    included, so that a misspelt name cannot pass.
//  - Once the app has asked to exit, a further command fails ("the app has exited").
//  - `expect store KEY V` reads the record as the game holds it; `expect saved KEY V` reads it as
//    its last save left it on the disk (the file in the --store folder, through the store's own
//    reader), so that a save that never reached the disk fails it.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/headless/script.h"

namespace lb {

class Player;
class ScriptHost;
class Driver;

// Most ticks a settle waits before it fails.
inline constexpr int kSettleTicks = 5000;

// What a hook after an input did (ScriptSession::afterInput).
struct AfterInput {
  std::optional<std::string> failure{};
  bool viewLeft = false;     // it left the view and came back
  bool levelEnded = false;  // the level ended meanwhile: the command goes no further, and holds
  bool redone = false;      // it played the command again whole: it goes no further (its settle follows)
};

// Runs commands one at a time with the same semantics as a script (the monkey test builds its
// script as it goes). Each call returns nullopt when the command held, otherwise why not.
class ScriptSession {
 public:
  ScriptSession(Player& player, ScriptHost& host, std::ostream& out);
  ~ScriptSession();
  std::optional<std::string> execute(const Command& command);
  std::optional<std::string> settle();
  // A tap on NAME as `tap` does it, but neither the hook nor a settle follows.
  std::optional<std::string> tapOnly(const std::string& name);
  // A hook that runs after every input that ends with the pointer up (a tap, each tap of `taps`
  // and `dial`, a drag, a release), before the automatic settle; its argument tells whether that
  // settle follows (`settle auto`). A failure fails the command. When it left the view and came
  // back, `dial` counts the piece as done; when the level ended meanwhile, the command stops there
  // (no further tap, no settle) and holds; when the hook played the command again whole, it stops
  // there too, with its automatic settle.
  void afterInput(std::function<AfterInput(bool settles)> hook);

 private:
  std::unique_ptr<Driver> driver_;
};

// Reads and parses the script in file `path`; on failure writes why to `out` (exit code 2).
std::optional<Script> readScript(const std::string& path, std::ostream& out);
// Runs the script in file `path`.
int runScript(const std::string& path, Player& player, ScriptHost& host, std::ostream& out);
// Runs a script already read: a run reads its script before it opens the store, so that a script
// that is refused leaves the store as it stands.
int runScript(const Script& script, Player& player, ScriptHost& host, std::ostream& out);
// Runs a script given as text (tests).
int runScriptText(std::string_view text, Player& player, ScriptHost& host, std::ostream& out);

}  // namespace lb
