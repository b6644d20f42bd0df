// Swap board: a small clip whose frame 1 holds picture tiles a1 .. aN in a
// container `mc`. The player presses one tile, then a second; when the second
// is listed in the first one's neighbour table the two exchange pictures (at
// once in the model), while two movers t1, t2 carry the pictures past each
// other for 0.5 s under the blocker `hide_mc1`. At the end of each move the
// pictures are compared with the goal; solved, the tiles go dead and the
// board's solve steps run (some at once, some after a delay). The board keeps
// nothing between entries of its view: a new board starts from its start
// arrangement, and a solved one is restored by its marker or flag.
//
// A move still under way when the view is left ends with its board: the movers'
// tweens belong to the board and are dropped with it, so such a move never
// counts as solving (unless the board holds the scene's input, below).
//
// The neighbour table is given tile by tile (the first-pressed tile's list
// decides), or in the graph form as links, each usable from either end.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "scene/builder.h"
#include "scene/patterns.h"

namespace lb::scene {

struct SwapBoard {
  // A tile's place on the board's grid (column, row), for drawing the graph.
  struct Cell {
    int col = 0, row = 0;
  };

  std::string name{};
  std::string className{};
  std::vector<std::vector<int>> neighbours{};  // tile k (from 1) -> the tiles it may swap with when
                                               // pressed first
  // The graph form: the board's links, each usable from either end, instead of `neighbours`.
  std::vector<std::pair<int, int>> links{};
  std::vector<int> start{};                    // tile k -> its start picture
  std::vector<std::vector<int>> goal{};        // tile k -> the pictures accepted there
  // The goal counts only while these hold, read at the end of each swap: a goal laid out before
  // they hold needs a further swap once they do.
  Needs needs{};
  std::vector<Cell> cells{};                   // tile k -> its grid place (empty: rows of ceil(sqrt N))
  double moveSeconds = 0.5;

  // The solve: `solvedNow` runs on the solving move's end (a marker set, a
  // reveal played), `solvedLater` after `delayMs` (the solved frame shown).
  // They run on the board clip's context.
  Steps solvedNow{};
  Steps solvedLater{};
  double delayMs = 0;
  // Frame 1 goes straight to the last frame when these hold (a marker the board
  // set itself); empty: the scene poses a solved board from its flag.
  Needs restoredWhen{};

  // The scene takes no input from a swap's start until its end and, on the solving swap, until
  // the delayed solve steps have run: the view cannot be left with a solve half done. The lock
  // is the scene's and is lifted before the steps that follow it, even if the board went.
  bool holdsInput = false;

  int last = 2;                      // the solved frame, where the prize is armed
  Form form = Form::LockFree;        // the skeleton of the frames after 1 (a locking reveal)
  std::vector<std::string> prize{};  // items armed on the last frame

  int tiles() const { return static_cast<int>(start.size()); }
  // The tiles that tile k (from 1) may swap with when pressed first: its links in the graph form.
  std::vector<int> neighboursOf(int k) const;
  Obj obj() const;
  // The goal met by these pictures (tile k shows pictures[k-1]).
  bool solvedBy(const std::vector<int> &pictures) const;
};

// A row of `tiles` tiles, each swapping with the tiles beside it (the first and the last with one
// tile only), starting fully reversed (tile k shows picture N + 1 - k) and solved when every tile
// k shows picture k, with no alternative. It is drawn in lines of `perLine` tiles (0: one line)
// that turn back at each end, so that tiles that swap stay side by side on the screen. The solve,
// the prizes and the input hold are the caller's.
SwapBoard reversedRow(std::string name, std::string className, int tiles, int perLine = 0);

// Sets a Boolean field of the scene clip (a board's solved marker).
Step setMarker(std::string field, bool value = true);

}  // namespace lb::scene
