/*
 * Builds plain objects and derives pictures from existing clips, with asPicture() as the common
 * base of both kinds of picture.
 */
#include "scene/objects.h"

#include <utility>

namespace lb::scene {

Obj withRole(Obj o, std::string role) {
  o.role = std::move(role);
  return o;
}

Obj still(std::string name, std::string role, int frames, std::vector<Obj> parts) {
  Obj o;
  o.name = std::move(name);
  o.role = std::move(role);
  o.frames = frames;
  o.children = std::move(parts);
  return o;
}

std::vector<Obj> parts(const std::vector<std::string>& names, int frames, bool visible, double size) {
  std::vector<Obj> out;
  for (const auto& n : names) {
    Obj p = still(n, "part", frames);
    p.visible = visible;
    if (size > 0) p.w = p.h = size;
    out.push_back(std::move(p));
  }
  return out;
}

// Items go first, so the recursion walks only the children that stay.
void dropItems(Obj& o) {
  std::erase_if(o.children, [](const Obj& c) { return c.role == "item"; });
  for (Obj& c : o.children) dropItems(c);
}

// The source clip stays as it is: the temporary from asPicture() goes to the overload below, which
// strips it.
Obj pictureCopy(const Obj& clip, const std::string& hotspot) { return pictureCopy(clip.asPicture(), hotspot); }

Obj pictureCopy(Obj&& clip, const std::string& hotspot) {
  Obj copy = std::move(clip).asPicture();
  dropItems(copy);
  copy.near = hotspot;
  return copy;
}

// The copy supplies the picture and its hotspot; children and explicit size are then cleared.
Obj framePicture(const Obj& clip, const std::string& hotspot) {
  Obj picture = pictureCopy(clip, hotspot);
  picture.children.clear();
  picture.w = picture.h = 0;
  return picture;
}

}  // namespace lb::scene
