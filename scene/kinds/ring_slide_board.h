// Ring slide board: a sliding puzzle of nine places, eight on a ring around a hub, with one gap,
// held in a board box. The box's frame 1 holds the board clip (`board`), whose tile clips q1 .. q9
// never move: a tile's number is its place, its frame the piece it shows (the gap's frame is the
// last). A tap on a piece next to the gap (by the neighbour table) glows it and starts an
// exchange: for 0.5 s the piece and the gap travel to each other's places with the box taking no
// input (the rest of the scene stays live); then both go home and swap frames, the box takes
// input again, and 100 ms later the frames are compared with the goal. Met, the tiles go dead,
// a debug line is written when `traceWhen` holds, the solved flag is set and the box plays itself
// open from frame 2 (input locked in the standard form) to its last frame, which offers the prize.
// A tap on a piece that no gap neighbours only takes the glow off the tiles.
//
// The board keeps nothing between entries of its view: a new box starts from the start frames.
// An exchange or a check under way when the view is left belongs to the board and is dropped with
// it: such a solve does not count, and the board is laid out afresh on the next entry. Views pose
// a solved box on its last frame.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/patterns.h"

namespace lb::scene {

struct RingSlideBoard {
  std::string name{};
  std::string className{};
  std::string view{};                 // the close-up that holds it
  std::vector<std::string> copies{};  // views with a picture of the box, posed open from the flag
  std::string copiesNear{};           // the hotspot the pictures stand beside
  std::string board = "board";        // the board clip inside the box, holding the tiles
  // Place k (from 1) -> its neighbours, in the order a tap looks for the gap (default: ringAndHub()).
  std::vector<std::vector<int>> neighbours{};
  std::vector<int> start{};  // place k -> its start frame; the largest frame is the gap
  std::vector<int> goal{};   // place k -> its frame on the solved board
  double moveSeconds = 0.5;
  double checkMs = 100;
  int last = 15;                     // the opened frame, where the prize is armed
  Form form = Form::Standard;        // how the opening holds input
  std::vector<std::string> prize{};  // items armed on the last frame
  std::string solved{};              // scene flag set as the box opens
  Needs traceWhen{};                 // the solve writes `trace` when these hold (empty: never)
  std::string trace{};

  // The nine-place table: places 1 2 3 over 4 9 5 over 6 7 8, the ring 1, 2, 3, 5, 8, 7, 6, 4
  // around the hub 9; each ring place lists its ring neighbours and the hub, the hub all eight.
  static std::vector<std::vector<int>> ringAndHub();

  int places() const { return static_cast<int>(start.size()); }
  int gap() const;  // the gap's frame
  std::vector<std::vector<int>> table() const { return neighbours.empty() ? ringAndHub() : neighbours; }
  // The frames after a tap on place `p` (unchanged when no neighbour of p shows the gap).
  std::vector<int> slid(std::vector<int> frames, int p) const;
  bool solvedBy(const std::vector<int>& frames) const { return frames == goal; }

  Obj obj() const;
  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
