// Level 24's two boards. door9 of img26: 26 picture tiles on a network of 26 links with one loop
// (18, 11, 17, 24, 25, 26, 20, 19), tile k solved on picture k. The tiles stand on a grid where
// two tiles side by side are linked and no others, so that the board shows its links. door3 of
// img9: sixteen cards, eight pairs. Each solve plays the board's reveal from frame 2, which holds
// input until frame 15 offers the prize, and sets the level's flag.
#include "level24.h"
#include "scene/steps.h"

namespace level24 {

using namespace lb::scene;

const SwapBoard& swapBoard() {
  static const SwapBoard b = [] {
    SwapBoard s;
    s.name = "door9";
    s.className = "LCJGKLHJLVH_47";
    s.links = {{1, 8},   {2, 8},   {2, 9},   {3, 10},  {4, 5},   {4, 10},  {5, 6},   {6, 7},   {7, 13},
               {9, 10},  {9, 15},  {11, 17}, {11, 18}, {12, 13}, {12, 18}, {14, 15}, {15, 22}, {16, 23},
               {17, 23}, {17, 24}, {18, 19}, {19, 20}, {20, 26}, {21, 22}, {24, 25}, {25, 26}};
    s.start = {26, 25, 12, 24, 11, 23, 10, 22, 9, 21, 8, 20, 7, 19, 6, 18, 5, 17, 4, 16, 3, 15, 2, 14, 1, 13};
    for (int k = 1; k <= 26; ++k) s.goal.push_back({k});
    //  .  .  .  .  7  6  5  .
    // 20 19 18 12 13  .  4  .
    // 26  . 11  .  .  . 10  3
    // 25 24 17  .  8  2  9  .
    //  .  . 23  .  1  . 15 14
    //  .  . 16  .  . 21 22  .
    s.cells = {{4, 4}, {5, 3}, {7, 2}, {6, 1}, {6, 0}, {5, 0}, {4, 0}, {4, 3}, {6, 3}, {6, 2}, {2, 2}, {3, 1}, {4, 1},
               {7, 4}, {6, 4}, {2, 5}, {2, 3}, {2, 1}, {1, 1}, {0, 1}, {5, 5}, {6, 5}, {2, 4}, {1, 3}, {0, 3}, {0, 2}};
    // The board holds the scene's input while its tiles move, and on the solving move until the
    // reveal has started (which holds it to frame 15): leaving the view cannot lose the solve.
    s.holdsInput = true;
    s.solvedLater = {play(own(), 2), set("hit26")};
    s.delayMs = 300;
    s.last = 15;
    s.form = Form::Standard;
    s.prize = {"itm17"};
    return s;
  }();
  return b;
}

const MemoryBoard& pairsBoard() {
  static const MemoryBoard b{.name = "door3",
                             .className = "xfjkfxhkcgh_102",
                             .pairs = 8,
                             .back = 9,
                             .last = 15,
                             .form = Form::Standard,
                             .trace = "successs",
                             .solved = {play(own(), 2), set("hit9")},
                             .prize = {"itm3"}};
  return b;
}

}  // namespace level24
