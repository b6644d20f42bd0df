// The grid of a board clip (a memory board's cards, a swap board's or a line-shift board's tiles,
// a sequence box's buttons): squares of one size centred in cells of one pitch, and the container
// `mc` that holds a board's cards or tiles; and the slide that carries a travelling copy of a
// tile's picture across a board.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/display_object.h"
#include "scene/content.h"

namespace lb::scene {

// The place of the square of `size` in the cell at (col, row).
Rect gridPlace(int col, int row, double pitch, double size);

// The container `mc`, `w` by `h` at the board's corner, on frame 1 only (the solved frames after
// it show the board without it).
Obj gridHolder(double w, double h);

// The board's blocker `hide_mc1`, hidden until it is shown over the board while tiles travel, and
// its prize items (shown from frame `last`), each at the next parked place `park` gives.
void addBlockerAndPrize(Obj& board, const std::vector<std::string>& prize, int last, const std::function<Rect()>& park);

// The debug trace line of a tile board whose pictures reach its goal.
inline const std::string kBoardSolvedTrace = "successsssssssssssss";

// Moves `mover` from where it stands to `to` in x and y over `seconds` with the tweening
// facility's default ease (quadratic ease-out), then runs `done`. The tween belongs to `owner`:
// gone with it, the slide stops and `done` never runs.
void slide(DisplayObject& mover, Point to, double seconds, std::weak_ptr<DisplayObject> owner,
           std::function<void()> done);

}  // namespace lb::scene
