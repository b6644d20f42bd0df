// Level 20: a start view (img1) with no navigation buttons, whose way on is the gate gate1 that
// opens after a chain of puzzles in its close-ups and leads into img3; from img3 the buttons reach
// img2, img4 and back down to img1. A memory pairs board, a sequence box and a dial box pay
// coins; a pair of interchangeable sockets, a two-part target, sets of five, six and seven pieces,
// a stack of five and a long chain of dial boxes lead to the exit key, dropped on the exit door.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips (reveal clips, holders, one-shot clips, boxes, gate, exit)
//   views.cpp    the views: hotspots, miniatures, main-view copies, items, clue views, props
//   puzzles.cpp  the release handler's drops, the sockets, the sets, the stack and the dial lock
//   level.cpp    the scene, its items by pick-up form and the module entry
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/gate_clip.h"

namespace level20 {

// A set of pieces dropped on one target of its close-up: piece K takes slots[K-1], sets flag
// hit(firstFlag + K - 1) and turns parts[K-1] to frame 2 (posed) or shows it; the full set plays
// its prize clip, which rests on prizeRest. img3 shows all three beside the hotspot `near`.
struct PieceSet {
  std::string view;
  std::string target;
  std::vector<std::string> slots;
  int firstFlag;
  std::vector<std::string> parts;
  bool posed;
  int counter;  // the set counter the pieces count down (-1: none)
  std::string prize;
  int prizeRest;
  std::string near;
};
const std::vector<PieceSet>& pieceSets();  // the sets of five, six and seven

// An object of the level by instance name: a small clip with its frame steps, or a still object.
lb::scene::Obj clip(const std::string& name);
const std::vector<lb::scene::DialBox>& dialBoxes();
lb::scene::GateClip gate();  // gate1 of img1, into img3

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level20
