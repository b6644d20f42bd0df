#include "scene/content.h"

namespace lb::scene {

std::string counterField(int index) { return index == 0 ? "countNum" : "countNum" + std::to_string(index); }
std::string counterText(int index) { return index == 0 ? "txt" : "txt" + std::to_string(index); }
std::string numbered(const std::string& prefix, int k) { return prefix + std::to_string(k); }

Obj& Obj::at(int frame, Steps more) {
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
