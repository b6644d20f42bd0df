// The puzzles of level 25: the release handler's drops (side11 on the box, side12 on the gate,
// side13 on door3, the exit key on the exit door), the ten stars on the star door in any order,
// counted down by the star counter, the gate's triger, the dial door and the line-shift board
// with its goal written beside it.
#include "level25.h"
#include "scene/clue_codes.h"
#include "scene/kinds/drop_set.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level25 {

using namespace lb::scene;

namespace {

const std::vector<SingleDrop>& drops() {
  static const std::vector<SingleDrop> rows = {
      {"img10", "box", "side11", "hit10"},
      {.view = "img1", .target = "gate1", .slot = "side12", .flag = "hit12", .posed = true},
      {"img14", "door3", "side13", "hit16"},
      // The exit: no flag; the door holds input until its last frame ends the level.
      {.view = "img2", .target = "edoor", .slot = "side14"},
  };
  return rows;
}

// Star K on the star door poses its star K and sets flag 20 + K; the tenth plays the door open.
DropSet stars() {
  std::vector<std::string> slots, marks;
  for (int k = 1; k <= kStars; ++k) {
    slots.push_back("side" + std::to_string(k));
    marks.push_back("door5.star" + std::to_string(k));
  }
  return {.view = "img6",
          .target = "door5",
          .pieces = posedPieces(slots, kFirstStarFlag, marks),
          .counter = kStarCounter,
          .joint = {play("door5", 2)}};
}

// What the placeholder art shows of the board's pictures, where each row's own picture would
// be seen: the solved layout, row by row (a1 first), written beside the board.
Obj solvedRows() {
  const LineShiftBoard& b = board();
  std::vector<std::vector<int>> rows;
  for (int row = 0; row < b.side; ++row) rows.emplace_back(b.goal.begin() + row * b.side, b.goal.begin() + (row + 1) * b.side);
  return goalText(spelledRows(rows), 320);
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  level.view("img1").add(clip("gate1"));
  level.add(gate());
  addDrops(level, drops());
  level.add(stars());
  level.add(dialDoor());
  level.add(board());
  level.view("img15").add(solvedRows());
}

}  // namespace level25
