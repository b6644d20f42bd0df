// Change tracking for drawing: tells a renderer whether the stage would look different from the
// last time it was drawn, so that a window at rest draws and presents nothing.
//
// The tree's drawn fields are plain data members, written directly all over the game. Instead of
// asking every writer to report its change, the tracker keeps a copy of exactly what a renderer
// draws from (the shown objects in drawing order: depth, stage area, effective alpha, glow,
// button mode, identity strings, clip frame and playing state, text, editing and focus) and
// compares it with the tree after each tick. So no mutation can be missed, and changes that show
// nothing (inside a hidden or fully transparent subtree, input switches, listeners, clip fields)
// cost no redraw. At rest the comparison allocates nothing.
//
// A renderer must draw only from what is recorded here: a new input to drawing belongs in
// DrawnNode too. The window's own causes (resize, expose) are the renderer's to add.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/display_object.h"

namespace lb {

class DisplayObject;
class Player;

class DrawTracker {
 public:
  // Compares the player's stage with the state seen by the previous call and records the new one.
  // True when anything drawn differs (always on the first call); each such call bumps revision().
  bool update(Player& player);
  std::uint64_t revision() const { return revision_; }
  // Forgets the recorded state: the next update() reports a change.
  void reset() {
    nodes_.clear();
    seen_ = false;
  }

 private:
  struct DrawnNode {
    int depth = 0;
    double x = 0, y = 0, w = 0, h = 0, alpha = 0;
    int frame = 0, frames = 0;  // 0 for objects that are no clips
    std::uint8_t flags = 0;
    std::string name, className, role, text;
    ArtHint hint;
  };
  std::vector<DrawnNode> nodes_;
  std::size_t count_ = 0;  // nodes visited so far in the running update
  bool changed_ = false;
  bool seen_ = false;
  std::uint64_t revision_ = 0;
  const DisplayObject* focus_ = nullptr;

  void visit(const DisplayObject& o, double originX, double originY, double alpha, int depth);
};

}  // namespace lb
