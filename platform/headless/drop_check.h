// The monkey's check of the marks on drop spots against the game: a slot dragged onto the level
// at rest is let go over some drop spots; the drop must change a field of the scene or end the
// level (then, or by the time what it started comes to rest) exactly when one of them showed the
// slot's copy.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clip.h"

namespace lb {

class Player;
class ScriptHost;

// Whether the hosted level is at rest, as the marks' checks judge it: its scene shown, no load
// under way, nothing under way that the player waits on, the scene's input on.
bool levelAtRest(const Player& player, const ScriptHost& host);

// The drop spots in `root`'s tree, shown or hidden (the art marks both).
std::vector<DisplayObject*> dropSpotsIn(DisplayObject& root);

class DropMarkCheck {
 public:
  DropMarkCheck(Player& player, const ScriptHost& host) : player_(player), host_(host) {}

  // Whether `drag SLOT TARGET` can be checked now: SLOT an inventory slot that a press reaches
  // and that takes no tap, TARGET shown, the scene at rest with input on.
  bool applies(const std::string& slot, const std::string& target) const;
  // Before the drag: the drop spots it will be let go over that show the slot's copy, and the
  // fields of the scene.
  void before(const std::string& slot, const std::string& target);
  // After the drag and a settle: why the marks did not tell what the drop did, or nullopt.
  std::optional<std::string> after() const;
  // Whether, before the drag, a place it is let go over showed the slot's copy.
  bool marked() const { return !marked_.empty(); }

 private:
  Player& player_;
  const ScriptHost& host_;
  std::string slot_, target_;
  std::string marked_;  // a drop spot let go over that showed the copy ("": none)
  std::map<std::string, Value> fields_;
  std::string stage_;  // the hosted level's stage label before the drag

  // Why the marks did not tell that the drop changed `changed` ("": nothing), or nullopt.
  std::optional<std::string> verdict(const std::string& changed) const;
};

}  // namespace lb
