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
  std::string to{};      // the view it leads to; "" for the close button (see closeTarget)
  Kind kind = Kind::Button;
};

// Where the close button leads depends on what the level remembers of the views shown (the main
// view last shown, a close-up's mark ...): the map keeps that as an opaque `memory`, so that
// routes can be planned ahead.
class LevelMap {
 public:
  virtual ~LevelMap() = default;
  // The view the hosted level's scene shows; "" when there is none.
  virtual std::string view() const = 0;
  // What the level remembers now, and what it remembers after `view` has been entered.
  virtual std::string memory() const = 0;
  virtual std::string remember(const std::string& memory, const std::string& view) const = 0;
  // The view the close button leads to from `view`, with that memory; "" when none.
  virtual std::string closeTarget(const std::string& view, const std::string& memory) const = 0;
  // The taps that the tables say lead away from `view`, whatever the flags (a guarded hotspot is
  // listed with every view it may lead to).
  virtual std::vector<WayOut> waysOut(const std::string& view) const = 0;
  // The flags that entering `view` may set besides what the close button goes by (a clue view's
  // seen flag ...), whatever their values now; empty when its entry sets none.
  virtual std::vector<std::string> setOnEntry(const std::string& view) const = 0;
};

}  // namespace lb
