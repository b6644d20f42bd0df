// Small builders of objects that every level's clip tables use: objects that only rest where the
// scene poses them, parts drawn inside a clip, and the picture copies that main views show of
// their close-ups' clips.
#pragma once

#include <string>
#include <vector>

#include "scene/content.h"

namespace lb::scene {

Obj withRole(Obj o, std::string role);

// An object without frame steps of its own: it rests where the scene poses it.
Obj still(std::string name, std::string role, int frames, std::vector<Obj> parts = {});

// Parts drawn inside a clip (placed pieces, skulls ...): `frames`-frame parts of role "part",
// hidden until a drop or a view's redraw shows them unless `visible`; `size` 0 keeps the
// role's size.
std::vector<Obj> parts(const std::vector<std::string>& names, int frames = 1, bool visible = false, double size = 0);

// Removes the items inside an object (at any depth).
void dropItems(Obj& o);

// A main-view copy of a close-up's clip: the same frames and children as a picture (no frame
// steps, so it takes no taps and never offers its items), laid out next to its hotspot.
Obj pictureCopy(const Obj& clip, const std::string& hotspot);
Obj pictureCopy(Obj&& clip, const std::string& hotspot);  // a temporary becomes the picture
// A picture of a board's frame alone, at a clip's size, beside `hotspot`: what a main view shows
// of a board played in its close-up (no tiles, buttons or prize).
Obj framePicture(const Obj& clip, const std::string& hotspot);

}  // namespace lb::scene
