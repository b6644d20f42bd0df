/*
 * Small helpers that fill and search the content tables' object trees: numbered names, appended
 * steps and children, lookup by dotted path, and copies without frame steps.
 */
#include "scene/content.h"

#include <algorithm>

namespace lb::scene {

std::string counterField(int index) { return index == 0 ? "countNum" : "countNum" + std::to_string(index); }
std::string counterText(int index) { return index == 0 ? "txt" : "txt" + std::to_string(index); }
std::string numbered(const std::string& prefix, int k) { return prefix + std::to_string(k); }

Obj& Obj::at(int frame, Steps more) {
  // A frame not seen before gets an empty entry here, so its first steps are moved in whole.
  Steps& s = steps[frame];
  if (s.empty()) {
    s = std::move(more);
    return *this;
  }
  for (auto& one : more) s.push_back(std::move(one));
  return *this;
}

Obj& Obj::add(Obj child) {
  children.push_back(std::move(child));
  return *this;
}

// The result points into these vectors, so adding objects to them can invalidate it.
const Obj* objectAt(const std::vector<Obj>& list, std::string_view path) {
  const std::vector<Obj>* within = &list;
  const Obj* found = nullptr;
  // For "door9.dol1", `at` goes 0, 6, 11; 11 exceeds the size of 10 and ends the loop.
  for (std::size_t at = 0; at <= path.size() && within;) {
    std::size_t end = std::min(path.find('.', at), path.size());
    std::string_view part = path.substr(at, end - at);
    found = nullptr;
    // No early exit, so the last of equal names wins.
    for (const Obj& o : *within)
      if (o.name == part) found = &o;
    within = found ? &found->children : nullptr;
    at = end + 1;
  }
  return found;
}

Obj* objectAt(std::vector<Obj>& list, std::string_view path) {
  // The list is mutable here, so the cast only restores that.
  return const_cast<Obj*>(objectAt(static_cast<const std::vector<Obj>&>(list), path));
}

namespace {

void makePicture(Obj& o) {
  o.picture = true;
  o.steps.clear();
  o.autoPlay = false;
  for (Obj& c : o.children) makePicture(c);
}

}  // namespace

Obj Obj::asPicture() const& {
  Obj copy = *this;
  makePicture(copy);
  return copy;
}

Obj Obj::asPicture() && {
  Obj picture = std::move(*this);
  makePicture(picture);
  return picture;
}

}  // namespace lb::scene
