// What the placeholder art tells of the drop spots of the view shown and of the inventory tiles,
// beyond their boxes (artwork would show it: a recess in the shape of its item, a tool's wear):
//  - a drop spot names the tiles whose items it takes now, and one of a set or a stack says what
//    it holds of what it needs ("1/4");
//  - a drop spot that takes nothing more (each of its drops done or its items used up) is spent,
//    and no longer marked;
//  - a tile whose item stays carried after a use counts the uses still to come.
// The scene refreshes them after every tick, from its fields and slots; nothing here changes the
// game.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "scene/content.h"

namespace lb::scene {

class SceneClip;
struct CompiledLevel;

class DropHints {
 public:
  explicit DropHints(const CompiledLevel& level);
  void refresh(SceneClip& scene);

 private:
  struct Place {
    std::string target;
    std::vector<const DropTest*> tests;
  };
  std::map<std::string, std::vector<Place>> places_;            // view label -> its drop spots
  std::map<std::string, std::vector<std::string>> slotItems_;   // slot -> taken flags of its items
  std::map<std::string, std::vector<const DropTest*>> tools_;   // a slot some drop keeps -> its tests
  std::vector<std::string> counterFields_;
  std::vector<std::string> slots_;
  std::set<std::string> carried_;  // slots seen shown: hidden again, they are used up

  bool usedUp(SceneClip& scene, const std::string& slot) const;
  bool spent(SceneClip& scene, const DropTest& test) const;
  void refreshPlace(SceneClip& scene, const Place& place);
};

}  // namespace lb::scene
