// Small builders for test timelines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/clip.h"

namespace lb::test {

// Each call makes a new Symbol, still mutable through the returned pointer, so a test can set
// further fields before placing it.
inline std::shared_ptr<Symbol> symbol(std::string className, int frames = 1, double w = 40, double h = 40) {
  auto s = std::make_shared<Symbol>();
  s->className = std::move(className);
  s->frames = frames;
  s->w = w;
  s->h = h;
  return s;
}

// Frame numbers are stored unchecked: by default last is 0, below first at 1, and place() does not
// adjust it.
inline Placement place(SymbolPtr s, std::string name, double x = 0, double y = 0, int first = 1, int last = 0,
                       bool visible = true) {
  Placement p;
  p.symbol = std::move(s);
  p.name = std::move(name);
  p.x = x;
  p.y = y;
  p.first = first;
  p.last = last;
  p.visible = visible;
  return p;
}

}  // namespace lb::test
