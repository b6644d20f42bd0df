// Where a tap on an object of the view shown leads, for the placeholder art: artwork would show a
// door, a passage or a close-up to look into, so a hotspot, a view's own button or an armed area
// whose tap changes the view names the view it goes to now (ArtHint::leadsTo).
//
// Each such tap is registered together with the function that picks its view, and the tap's
// handler goes by the same function, so that the name cannot drift from where the tap goes (a
// routed hotspot names its other view once its flags hold). The scene refreshes the names at each
// view's set-up and after every tick; nothing here changes the game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/content.h"

namespace lb {
class DisplayObject;
}

namespace lb::scene {

class SceneClip;

// The view a tap leads to as the scene stands now; "" for none.
using LeadsTo = std::function<std::string(const SceneClip&)>;

class TapLeads {
 public:
  // The tap registered on `object` under `key` leads where `leads` says; a key noted before for
  // that object keeps its first function, as the tap keeps its first handler.
  void note(DisplayObject& object, const std::string& key, LeadsTo leads);
  // Writes each noted object's hint; forgets the objects that are gone.
  void refresh(const SceneClip& scene);

 private:
  struct Tap {
    std::weak_ptr<DisplayObject> object;
    std::string key;
    LeadsTo leads;
  };
  std::vector<Tap> taps_{};
};

// The view that running `steps` goes to whatever the fields hold: that of the last of them that
// only goes to a view (goView); "" for none.
std::string viewGoneTo(const Steps& steps);

}  // namespace lb::scene
