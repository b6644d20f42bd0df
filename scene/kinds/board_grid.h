// The grid of a board clip (a memory board's cards, a swap board's tiles, a sequence box's
// buttons): squares of one size centred in cells of one pitch, and the container `mc` that holds
// a board's cards or tiles.
#pragma once

#include "scene/content.h"

namespace lb::scene {

// The place of the square of `size` in the cell at (col, row).
Rect gridPlace(int col, int row, double pitch, double size);

// The container `mc`, `w` by `h` at the board's corner, on frame 1 only (the solved frames after
// it show the board without it).
Obj gridHolder(double w, double h);

}  // namespace lb::scene
