// Memory pairs board: a small clip whose frame 1 holds face-down cards N1 .. N2P in a container
// `mc`. A tap turns a card (the scene's input locked for the turn: its width shrinks to nothing,
// it shows its face, and it grows back); the first card of an attempt waits with the glow, the
// second is compared with it. Card k shows face k, or k - P past P, so it pairs with card k + P.
// Two different cards of one face make a found pair and stay up; anything else is a miss, and
// a moment later every card is turned down and the found pairs are lost. The P-th pair runs the
// solved step at once: the cards go dead, then the board's own `solved` steps run (its solved
// look, the coin, the prize, the level's flag).
//
// The board keeps nothing between entries of its view: a new board starts face down with no pair
// found; the level poses a solved board from its flag. The reset after a miss belongs to the
// board, so it is dropped with it when the view is left or the level unloaded meanwhile.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/patterns.h"

namespace lb::scene {

struct MemoryBoard {
  std::string name{};
  std::string className{};
  int pairs = 5;   // P: 2P cards
  int back = 0;    // the cards' back frame (0: P + 1, the frame after the faces)
  int last = 2;    // the board's last frame
  Form form = Form::LockFree;  // the skeleton of the frames after 1 (a locking solved look)
  double turnSeconds = 0.5;    // each half of a turn
  double missDelayMs = 100;    // from the end of a missing turn to the reset
  std::string trace{};         // a line written when solved ("": none)
  // The solved step's own work, on the board's context, after the cards went dead: pose or play
  // the solved look, pay the coin, show or arm the prize, set the level's flag.
  Steps solved{};
  std::vector<std::string> prize{};  // items inside the board, armed on its last frame

  int cards() const { return 2 * pairs; }
  int backFrame() const { return back > 0 ? back : pairs + 1; }
  int face(int card) const { return card > pairs ? card - pairs : card; }
  Obj obj() const;
};

}  // namespace lb::scene
