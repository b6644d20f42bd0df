// What the placeholder art tells of the drop spots of the view shown and of the inventory tiles,
// beyond their boxes (artwork would show it: a recess in the shape of its item, a tool's wear):
//  - a drop spot names the tiles whose items a drop there now would be taken and change a field
//    of the scene (the release handler's own test, then what its steps and the clips they start
//    write); one of a set or a stack also says what it holds of what it needs ("1/4");
//  - a drop spot that takes nothing now is not marked;
//  - a tile whose item stays carried after a use counts the places where it still has work.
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
  // The fields a drop's effect writes, by its steps and by the frames of the clips they start.
  struct Writes {
    Needs fixed{};         // written a value known beforehand
    // A change whatever the state: a field written a value that depends on it (a counter), a view
    // entered (its flags), the level ended.
    bool unknown = false;
  };
  struct Place {
    std::string target;
    std::vector<const DropTest*> tests;
    std::vector<std::string> slots;  // named by its tests, in table order
  };
  std::map<std::string, std::vector<Place>> places_;            // view label -> its drop spots
  std::map<std::string, std::vector<const DropGroup*>> groups_;  // view label -> its drop groups
  std::map<const DropTest*, Writes> writes_;
  std::map<std::string, std::vector<std::string>> slotItems_;   // slot -> taken flags of its items
  std::map<std::string, std::vector<const DropTest*>> tools_;   // a slot some drop keeps -> its tests
  std::vector<std::string> counterFields_;
  std::vector<std::string> slots_;
  std::set<std::string> carried_;  // slots seen shown: hidden again, they are used up

  bool usedUp(SceneClip& scene, const std::string& slot) const;
  bool changes(SceneClip& scene, const DropTest& test) const;
  bool done(SceneClip& scene, const DropTest& test) const;
  bool takes(SceneClip& scene, const std::vector<const DropGroup*>& groups, DisplayObject& place,
             const std::string& slot) const;
  void refreshPlace(SceneClip& scene, const std::vector<const DropGroup*>& groups, const Place& place);
};

}  // namespace lb::scene
