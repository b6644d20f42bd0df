#include "scene/kinds/board_grid.h"

namespace lb::scene {

Rect gridPlace(int col, int row, double pitch, double size) {
  return Rect{col * pitch + (pitch - size) / 2, row * pitch + (pitch - size) / 2, size, size};
}

Obj gridHolder(double w, double h) {
  Obj mc;
  mc.name = "mc";
  mc.role = "clip";
  mc.w = w, mc.h = h;
  mc.last = 1;
  mc.place = Rect{0, 0, w, h};
  return mc;
}

}  // namespace lb::scene
