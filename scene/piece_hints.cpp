/*
 * Holds each piece weakly with its own tap test, and on refresh drops the dead ones and writes
 * each test's answer into the piece's art hint.
 */
#include "scene/piece_hints.h"

#include <algorithm>

#include "scene/scene_clip.h"

namespace lb::scene {

void PieceHints::add(DisplayObject& piece, Movable movable, std::string steps) {
  std::erase_if(pieces_, [](const Piece& p) { return p.object.expired(); });
  auto known = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& p) { return p.object.lock().get() == &piece; });
  if (known == pieces_.end()) known = pieces_.insert(pieces_.end(), Piece{piece.weak(), {}, {}});
  known->movable = std::move(movable);
  known->steps = std::move(steps);
}

void PieceHints::refresh(SceneClip& scene) {
  // A piece can be marked destroyed while another owner keeps it alive, so expiry alone is not
  // enough here.
  std::erase_if(pieces_, [](const Piece& p) {
    auto o = p.object.lock();
    return !o || o->destroyed();
  });
  for (const Piece& p : pieces_) {
    auto o = p.object.lock();
    ArtHint& h = o->hint;
    h.motion = p.movable(scene, *o) ? ArtHint::Motion::Movable : ArtHint::Motion::Still;
    if (h.steps != p.steps) h.steps = p.steps;
  }
}

}  // namespace lb::scene
