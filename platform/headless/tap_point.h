// Where a scripted tap on an object lands: a point of its visible area that hit testing gives to
// the object (or to an ancestor that takes input for it), as close to the centre as can be found.
#pragma once

#include <optional>

#include "platform/core/display_object.h"

namespace lb {

class Player;

// True when input at p goes to obj: hit testing picks obj, one of its descendants, or one of its
// ancestors (which takes input for it when its children's input is off or obj takes none itself).
bool pointReaches(const Player& player, Point p, const DisplayObject& obj);

// The object's bounds clipped to the stage; its centre if that reaches the object, else the
// point nearest the centre on a 15 x 15 grid over that area that does, else the centre (the tap
// then goes to whatever covers it). nullopt when no part of the object lies on the stage.
std::optional<Point> tapPoint(const Player& player, const DisplayObject& obj);

}  // namespace lb
