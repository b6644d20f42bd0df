// Turning a level's tables into what the platform runs: the checked tables, their layout on the
// stage, and the symbols of the level timeline, the cover and the scene clip with its views.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/clip.h"
#include "scene/content.h"

namespace lb::scene {

// The tables of a level are wrong: `what()` names the level, the table and the entry of each fault.
class LevelError : public std::runtime_error {
 public:
  LevelError(std::vector<std::string> problems);
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::vector<std::string> problems_{};
};

// How a kind's problems name one of its instances: "swap board puz", "gate clip (no name)".
std::string kindEntry(const std::string& kind, const std::string& name);

// One object as drawn in a view, for the layout check: in drawing order, in stage co-ordinates.
struct DrawnBox {
  std::string path{};  // dotted path from the scene clip
  std::string role{};
  Rect rect{};
  bool text = false;
  std::vector<std::string> coverOf{};  // the sibling paths it is drawn over, if it is a cover
};

struct ViewInfo {
  const ViewDef* def = nullptr;
  int mainIndex = -1;                     // its main-view flag, for main views
  const NavRow* nav = nullptr;            // its row of the navigation table
  std::vector<const DropGroup*> drops{};  // the drop groups of this view, in table order
  // Its background and objects: the scene symbol's children from `placedFrom` up to `placedTo`.
  std::size_t placedFrom = 0, placedTo = 0;
};

// A close-up overlay, for the layout check: drawn open over the persistent objects of every view.
struct OverlayInfo {
  std::string name{};
  std::vector<const DropGroup*> drops{};  // the groups of no view, whose targets lie in overlays
  std::size_t placed = 0;                 // its place among the scene symbol's children
};

struct CompiledLevel {
  Level content{};
  std::vector<ViewInfo> views{};  // by frame
  std::vector<OverlayInfo> overlays{};
  std::vector<Obj> persistent{};              // the objects on every view (persistentObjects())
  std::vector<std::size_t> persistentPlaced{};  // those not overlays, by place among the scene's children
  std::map<std::string, std::size_t> viewIndex{};
  std::map<std::string, ItemDef> items{};   // every item named in the tables
  std::map<std::string, Rect> slotHomes{};  // slot name -> its home (stage co-ordinates)
  Rect viewArea{};
  SymbolPtr scene{};
  SymbolPtr timeline{};
  std::vector<Placement> timelinePictures{};  // placed on every frame of the timeline
  std::vector<std::string> layoutProblems{};  // found while laying out (a view that does not fit)

  const ViewInfo* view(const std::string& label) const;
  const ItemDef* item(const std::string& name) const;
};

// Checks the tables (unknown instance names, undeclared flags, frames beyond a clip's frames,
// unknown views and slots ...); an empty list when they are sound.
std::vector<std::string> checkTables(const Level& level);
// The same, with the level's itemDefs() and persistentObjects() already at hand.
std::vector<std::string> checkTables(const Level& level, const std::map<std::string, ItemDef>& items,
                                     const std::vector<Obj>& persistent);

// The boxes the layout check sees, from the level's symbols: a view's own objects under the
// persistent ones and the timeline's pictures, or an overlay open over those.
std::vector<DrawnBox> drawnBoxes(const CompiledLevel& level, const ViewInfo& view);
std::vector<DrawnBox> drawnBoxes(const CompiledLevel& level, const OverlayInfo& overlay);

// Checks, lays out and builds a level; throws LevelError when the tables are wrong.
std::shared_ptr<const CompiledLevel> compile(Level level);

// The layout rules of every view: every tappable object topmost at its centre, covers over what
// they cover, no slot's home over a target that accepts it, everything on the stage.
std::vector<std::string> checkLayout(const CompiledLevel& level);

// The level timeline of a level, fresh: what a level module's entry point returns, and what
// tests put on the stage to run a level in-process. Throws LevelError when the tables are wrong.
std::shared_ptr<Clip> createLevelRoot(Level level);

}  // namespace lb::scene
