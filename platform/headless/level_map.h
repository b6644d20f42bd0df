// The hosted level's navigation as the interruption test sees it: which view is shown and which
// taps lead from a view to another. The app answers it from the level's own tables (movement
// rows, the close button, hotspots, inspect slots); the driver stays independent of them.
#pragma once

#include <string>
#include <vector>

namespace lb {

struct WayOut {
  enum class Kind { Button, Hotspot, Slot };  // a movement or close button; a tap area; an inspect slot
  std::string object{};  // what to tap: a name or dotted path as a script writes it
  std::string to{};      // the view it leads to; "" for the close button (the main view last shown)
  Kind kind = Kind::Button;
};

class LevelMap {
 public:
  virtual ~LevelMap() = default;
  // The view the hosted level's scene shows; "" when there is none.
  virtual std::string view() const = 0;
  virtual bool isMain(const std::string& view) const = 0;
  // The main view the close button goes back to now; "" when there is none.
  virtual std::string lastMainView() const = 0;
  // The taps that the tables say lead away from `view`, whatever the flags (a guarded hotspot is
  // listed with every view it may lead to).
  virtual std::vector<WayOut> waysOut(const std::string& view) const = 0;
};

}  // namespace lb
