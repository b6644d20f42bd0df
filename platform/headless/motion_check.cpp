/*
 * Judges a single tap by whether a frame number changed across it, held against how the piece was
 * drawn. before() arms the check with weak references, the drawn hint and the frame; when it
 * cannot judge the tap it leaves the references empty, and after() then returns nullopt. The tap
 * must come between the two calls, and after() clears the references, so one before() gives at
 * most one verdict.
 */
#include "platform/headless/motion_check.h"

#include "platform/core/player.h"
#include "platform/headless/name_lookup.h"
#include "platform/headless/script_host.h"
#include "platform/headless/tap_point.h"

namespace lb {

namespace {

// An object counts as within itself, and a null `o` gives false, so a hit test that finds nothing
// needs no check of its own.
bool within(const DisplayObject* o, const DisplayObject& ancestor) {
  for (; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

int frameOf(DisplayObject& o) {
  Clip* c = o.asClip();
  return c ? c->currentFrame() : 0;
}

}  // namespace

void MotionCheck::before(const Player& player, const ScriptHost& host, const std::string& name) {
  piece_.reset();
  moved_.reset();
  DisplayObject* piece = lookupName(host, name).shown;
  if (!piece || piece->hint.motion == ArtHint::Motion::None) return;
  // The tap must reach the piece's own handler: hit testing gives it the piece, and the scene
  // takes input (a tap while a clip holds input off is ignored, whatever is drawn).
  Clip* scene = sceneClip(host);
  auto at = tapPoint(player, *piece);
  if (!scene || !scene->mouseEnabled || !scene->mouseChildren || !at || !within(player.hitTest(*at), *piece)) return;
  // With no `steps` the piece's own frame is watched; otherwise that of the clip named there, even
  // a hidden one.
  DisplayObject* moved = piece->hint.steps.empty() ? piece : lookupName(host, piece->hint.steps).best();
  if (!moved || !moved->asClip()) return;
  piece_ = piece->weak();
  moved_ = moved->weak();
  name_ = name;
  movable_ = piece->hint.motion == ArtHint::Motion::Movable;
  frame_ = frameOf(*moved);
}

std::optional<std::string> MotionCheck::after() {
  auto piece = piece_.lock();
  auto moved = moved_.lock();
  piece_.reset();
  moved_.reset();
  // The tap may have taken either object away; a destroyed one can still be locked while something
  // else owns it.
  if (!piece || !moved || piece->destroyed() || moved->destroyed()) return std::nullopt;
  int now = frameOf(*moved);
  bool moves = now != frame_;
  // Movable and changed, or still and unchanged, both agree. Drawn movable with frame 3 before and
  // after is reported.
  if (moves == movable_) return std::nullopt;
  std::string what = moved == piece ? name_ : name_ + "'s " + moved->name;
  if (movable_) return name_ + " is drawn movable, but the tap left " + what + " on frame " + std::to_string(now);
  return name_ + " is drawn still, but the tap moved " + what + " from frame " + std::to_string(frame_) + " to " +
         std::to_string(now);
}

}  // namespace lb
