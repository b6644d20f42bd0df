// The puzzles of level 1: the release handler's drop tests in the order it tries them, the three
// dial locks of the scene and the eight dial boxes. Each solved lock hides the inspect slot through
// whose view its clue was read; three of them pay a puzzle coin.
#include "level01.h"
#include "scene/kinds/drop_set.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level01 {

using namespace lb::scene;

namespace {

void drops(LevelBuilder& level) {
  // Each in a view of its own, so their order does not matter.
  addDrops(level, {
                      {"img18", "tree", "side9", "hit19"},
                      {"img3", "ekey", "side33"},  // the exit key starts the exit sequence and records nothing
                      {"img52", "face1", "side32", "hit62"},
                      // The tool side2: kept after its use on wood1 (below), used up on the ice.
                      {"img48", "ice", "side2", "hit54"},
                      {"img21", "lq1", "side11", "hit21"},
                      {"img49", "door15", "side29", "hit55"},
                  });

  // The door of the three liquids: opened by its tap (the gate), filled in any order, and then
  // closed by side31, which brings the pipe to its first stage.
  level.add(DropSet{.view = "img51",
                    .target = "door16",
                    .pieces = shownPieces({"side18", "side26", "side30"}, 56, {"liq1", "liq2", "liq3"}),
                    .gate = all({"hit59"}),
                    .closing = DropSet::Piece{.slot = "side31", .flag = "hit60", .mark = {pose("pipe", 2)}},
                    .joint = {play("door16", 10)}});

  level.add(DropSet{.view = "img44",
                    .target = "door12",
                    .pieces = posedPieces({"side24", "side25"}, 49, {"door12.skull1", "door12.skull2"}),
                    .joint = {play("door12", 2)}});

  // First side1 (the first stage), then the tool, which stays carried.
  level.add(DropSet{.view = "img7",
                    .target = "wood1",
                    .pieces = {{.slot = "side1", .flag = "hit7", .mark = {pose("wood1", 2)}},
                               {.slot = "side2", .flag = "hit8", .mark = {play("wood1", 3)}, .keep = true}},
                    .fixedOrder = true});

  level.add(DropSet{.view = "img10",
                    .target = "cow",
                    .pieces = shownPieces({"side3", "side4"}, 11, {"cow.shar1", "cow.shar2"}),
                    .joint = {pose("cow", 2)}});

  level.add(DropSet{.view = "img36",
                    .target = "tree1",
                    .pieces = shownPieces(family("side", 19, 23), 37,
                                          {"tree1.but1", "tree1.but2", "tree1.but3", "tree1.but4", "tree1.but5"}),
                    .counter = 1});

  // The nine counted pieces become the pieces of the lock of "img30", which redraws them: their
  // drops only show them.
  DropSet jol{.view = "img30", .target = "jolhit", .counter = 0};
  jol.pieces = shownPieces({"side6", "side7", "side8", "side10", "side12", "side13", "side14", "side15", "side16"}, 27,
                           family("jol", 1, 9));
  for (DropSet::Piece& p : jol.pieces) {
    p.mark = {show(p.shows)};
    p.shows.clear();
  }
  level.add(jol);
}

void dialLocks(LevelBuilder& level) {
  addViewLocks(level, {
                          // Two-state lock of "img13"; needs the paper of "img12".
                          {.view = "img13",
                           .prefix = "dol",
                           .targets = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2},
                           .needs = {"hit14"},
                           .solved = "hit15",
                           .effect = {payCoins(), pose("lock1", 2), hideSlots({"side5"})},
                           .pieceFrames = 2},
                          // Placed pieces of "img30": each shown once its slot is dropped on jolhit;
                          // needs the second paper and the clue of "img29". The second main view
                          // shows copies.
                          {.view = "img30",
                           .prefix = "jol",
                           .targets = {1, 2, 1, 3, 4, 1, 3, 1, 2},
                           .needs = {"hit25", "hit26"},
                           .solved = "hit36",
                           .effect = {play("door8", 2), hideSlots({"side17"}), payCoins()},
                           .copies = {"img2"},
                           .whenSolved = {pose("door8", 10)},
                           .placed = family("hit", 27, 35),
                           .near = "jolhit",
                           .copiesNear = "click30"},
                          // Three pieces of "img47"; needs the book of "img46".
                          {.view = "img47",
                           .prefix = "sol",
                           .targets = {3, 4, 5},
                           .needs = {"hit52"},
                           .solved = "hit53",
                           .effect = {pose("door14", 2), hideSlots({"side27"})},
                           .copies = {"img2"},
                           .whenSolved = {pose("door14", 2)},
                           .near = "door14",
                           .copiesNear = "click47"},
                      });

  for (const DialBox& box : dialBoxes()) level.add(box);
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  dialLocks(level);
}

}  // namespace level01
