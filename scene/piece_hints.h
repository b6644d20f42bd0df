// What the placeholder art tells of a lock's pieces and a stepper's buttons: whether a tap would
// move the piece now, decided by the very test its tap handler makes (armed, not yet solved, not
// on a last frame that it keeps), so that a piece that ignores taps is drawn still. The scene
// refreshes them after every tick and every input it handles; nothing here changes the game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lb {
class DisplayObject;
}

namespace lb::scene {

class SceneClip;

class PieceHints {
 public:
  // Whether a tap on the piece would move it (or, for a button, the clip it steps) now.
  using Movable = std::function<bool(SceneClip& scene, DisplayObject& piece)>;

  // The piece of a lock, or a button that steps the clip `steps` ("" : the piece itself). The same
  // piece registered again keeps one entry.
  void add(DisplayObject& piece, Movable movable, std::string steps);
  void refresh(SceneClip& scene);

 private:
  struct Piece {
    std::weak_ptr<DisplayObject> object;
    Movable movable;
    std::string steps;
  };
  std::vector<Piece> pieces_;
};

}  // namespace lb::scene
