// Line-shift board: a small clip whose frame 1 holds a square grid of picture tiles a1 .. aN*N
// (numbered row by row) in a container `mc`, with 4N press buttons bt1 .. bt4N around it. A press
// on button K shifts the line that its table entry lists by one place along the list, the last
// picture going back to the first tile. The tiles take their new pictures at once while N movers
// t1 .. tN carry the old ones for 0.5 s under the blocker `hide_mc1`, which takes every press
// meanwhile: N-1 pictures slide one place on, the last runs back beneath them. At the end of the
// move the pictures are tested against the goal; met, the blocker stays, and after a delay the
// board plays itself open from frame 2 (input locked until its last frame, which offers the prize)
// and sets its solved flag.
//
// The board keeps nothing between entries of its view: a new board starts from its start layout.
// A move or the delay under way when the view is left ends with the board (its tweens and timer
// belong to it), so nothing is solved then. Views pose a solved board on its last frame.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/patterns.h"

namespace lb::scene {

struct LineShiftBoard {
  std::string name{};
  std::string className{};
  std::string view{};                 // the close-up that holds it
  std::vector<std::string> copies{};  // views with a picture of it, posed open from the flag
  std::string copiesNear{};           // the hotspot the pictures stand beside
  int side = 4;                       // tiles per row and per column; also the number of pictures
  std::vector<int> start{};           // tile k (from 1) -> its start picture
  std::vector<int> goal{};            // tile k -> its picture on the solved board
  // Button k (from 1) -> the tiles of its line, beginning at the button's end (empty: aroundGrid).
  std::vector<std::vector<int>> lines{};
  double moveSeconds = 0.5;
  double delayMs = 200;
  int last = 15;                     // the opened frame, where the prize is armed
  Form form = Form::Standard;        // how the opening holds input
  std::vector<std::string> prize{};  // items armed on the last frame
  std::string solved{};              // scene flag set as the board opens

  // The sixteen-button table of a grid of `side`: buttons 1..N shift the columns towards the last
  // row, N+1..2N the rows towards the first column (row 1 first), 2N+1..3N the columns towards the
  // first row (the last column first), 3N+1..4N the rows towards the last column (the last row
  // first). Button K and the one opposite it on the same line undo each other.
  static std::vector<std::vector<int>> aroundGrid(int side);

  int tiles() const { return side * side; }
  std::vector<std::vector<int>> table() const { return lines.empty() ? aroundGrid(side) : lines; }
  bool solvedBy(const std::vector<int>& pictures) const { return pictures == goal; }

  Obj obj() const;
  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
