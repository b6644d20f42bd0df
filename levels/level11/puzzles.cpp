// The puzzles of level 11: the release handler's drops (single drops, the dallhit and ringanim
// sets with their closing pieces, the cards, the jain1 pair, the harhit set) and the fifteen dial
// locks with the solved guard.
#include "level11.h"
#include "scene/kinds/drop_set.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level11 {

using namespace lb::scene;

namespace {

void drops(LevelBuilder& level) {
  // The exit: bird1 and bird2 turn, the exit animation plays; no flag.
  level.drop({.view = "img1",
              .target = "bird1",
              .slots = {"side31"},
              .effect = {pose("bird1", 2), pose("bird2", 2), show("bird2"), play("esp", 2), hideSlot()}});
  // One slot on one target: the clip named plays from frame 2, the slot is used up, the flag set.
  addDrops(level, {
                      {"img1", "gate1", "side1", "hit5"},
                      {.view = "img38", .target = "dor1", .slot = "side24", .flag = "hit50", .plays = "key1"},
                      {"img20", "chair", "side11", "hit26"},
                      {"img43", "edoor", "side30", "hit59"},
                      {"img34", "stone3", "side21", "hit44"},
                      {"img23", "rosepw", "side14", "hit32"},
                      {"img30", "tree", "side19", "hit39"},
                      {"img25", "jadi1", "side15", "hit33"},
                      {"img2", "gate2", "side7", "hit20"},
                  });

  level.add(DropSet{.view = "img40",
                    .target = "harhit",
                    .pieces = posedPieces(family("side", 25, 28), 53, family("har", 1, 4)),
                    .joint = {offer({"itm29"})}});
  level.add(DropSet{.view = "img37",
                    .target = "jain1",
                    .pieces = posedPieces({"side13", "side23"}, 48, {"jain1", "jain2"}),
                    .joint = {offer({"itm24"})}});
  // The rings in any order; the closing side22 stays carried and may start the clip again until
  // the rol lock takes it.
  level.add(DropSet{.view = "img32",
                    .target = "ringanim",
                    .pieces = shownPieces({"side16", "side17", "side18", "side20"}, 40, family("ringanim.ring", 1, 4))});
  level.drop({.view = "img32",
              .target = "ringanim",
              .slots = {"side22"},
              .condition = all(family("hit", 40, 43)),
              .effect = {play("ringanim", 2), set("hit46")}});
  // The cards cross: side9 shows card1, side8 card2.
  level.add(DropSet{.view = "img21",
                    .target = "card4",
                    .pieces = shownPieces({"side9", "side8", "side10", "side12"}, 27, family("card", 1, 4))});
  level.add(DropSet{.view = "img13",
                    .target = "dallhit",
                    .pieces = posedPieces(family("side", 2, 5), 14, family("dall", 1, 4)),
                    .closing = DropSet::Piece{.slot = "side6", .flag = "hit18", .mark = {play("anim2", 2)}}});
}

std::vector<int> dolTargets() {
  std::vector<int> t(8, 5);
  t.insert(t.end(), 8, 4);
  t.insert(t.end(), 8, 7);
  return t;
}

// The locks' prizes are drawn over their pieces, offered by the solving tap and on every later entry.
void locks(LevelBuilder& level) {
  addViewLocks(level, {
      {"img7", "aol", {3, 5, 6, 7}, {"hit7"}, "hit8", {payCoins()}, {}, {}, {3}, 12},
      {"img9", "bol", {7, 4, 6, 5}, {"hit9"}, "hit10", {}, {}, {}, {4}, 12},
      {"img11", "col", {10, 12, 11, 6, 4, 10, 2, 9}, {"hit11"}, "hit12", {payCoins()}, {}, {}, {5}, 12},
      {"img12", "dol", dolTargets(), {}, "hit13", {payCoins()}, {"img1"}, {}, {6}, 12},
      {"img14", "fol", {2, 3, 4, 5}, {"hit18"}, "hit19", {}, {"img1"}, {}, {7}, 12},
      {"img19", "gol", {4, 3, 5, 6}, {"hit24"}, "hit25", {}, {}, {}, {11}, 12},
      {"img22", "hol", {4, 2, 3, 10, 4, 2, 3, 9, 4, 2, 3, 8, 4, 2, 3, 7}, family("hit", 27, 30), "hit31",
       {}, {}, {}, {13}, 12},
      {"img26", "jol", {3, 5, 6, 4}, {"hit33"}, "hit34", {}, {}, {}, {16}, 12},
      {"img28", "kol", {7, 8, 6, 4, 5}, {"hit35"}, "hit36", {}, {}, {}, {17}, 12},
      {"img29", "mol", {4, 5, 4, 2}, {}, "hit37", {}, {"img1"}, {}, {18}, 12},
      {"img36", "nol", {6, 7, 8, 10}, {"hit44"}, "hit45", {}, {}, {}, {22}, 12},
      {"img33", "rol", {11, 7, 8, 10}, {"hit46"}, "hit47", {hideSlots({"side22"})}, {}, {}, {23}, 12},
      {"img38", "sol", {5, 6, 2, 7, 8, 9, 5}, {}, "hit51", {play("dor2", 2)}, {"img3"}, {pose("dor2", 10)}, {}, 12},
      {"img39", "vol", {4, 3, 2, 5, 6}, {"hit50"}, "hit52", {}, {}, {}, {27, 28}, 12},
      {"img42", "wol", {2, 3, 5, 4}, {"hit57"}, "hit58", {hideSlots({"side29"})}, {}, {}, {30}, 12},
  });
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  locks(level);
}

}  // namespace level11
