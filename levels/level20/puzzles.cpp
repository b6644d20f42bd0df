// The puzzles of level 20: the release handler's drops in the level's order (the sockets, the
// gate, st4, the exit door, door12, the stack on wpot, wood1, the set of seven, the set of six,
// holes, birds, the set of five, ston1, door14, rip and the two-part door3), the seven dial boxes,
// the memory pairs board and sequence box (clips.cpp, posed in views.cpp), and the dial lock of
// img34.
#include "level20.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/sockets.h"
#include "scene/kinds/stack_counter.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level20 {

using namespace lb::scene;

namespace {

// side1 and side2 fill stech1 (img13) and stech2 (img14) in either pairing; a filled socket
// takes nothing more and plays to 15, where it offers its item.
Sockets sockets() {
  return {.slots = {"side1", "side2"},
          .sockets = {{.view = "img13", .target = "stech1", .filled = "hit11"},
                      {.view = "img14", .target = "stech2", .filled = "hit12"}},
          .fill = Sockets::Fill::Play,
          .rest = 15,
          .guard = Sockets::Guard::Condition};
}

StackCounter stack() {
  return {.slot = "side22",
          .counter = 2,
          .members = {"itm22", "itm23", "itm24", "itm25", "itm26"},
          .full = 5,
          .use = StackCounter::Use{.view = "img35", .target = "wpot", .flag = "hit38"}};
}

DropSet dropSet(const PieceSet& s) {
  return {.view = s.view,
          .target = s.target,
          .pieces = (s.posed ? posedPieces : shownPieces)(s.slots, s.firstFlag, s.parts),
          .counter = s.counter,
          .joint = {play(s.prize, 2)}};
}

// door3 takes side6 (bal1) and side7 (bal2) in either order and opens after the second (posed
// as it stands by views.cpp).
DropSet door3() {
  return {.view = "img15",
          .target = "door3",
          .pieces = posedPieces({"side6", "side7"}, 13, {"door3.bal1", "door3.bal2"}),
          .joint = {play("door3", 2)}};
}

}  // namespace

const std::vector<PieceSet>& pieceSets() {
  static const std::vector<PieceSet> rows = {
      {"img22", "fet1", {"side3", "side4", "side5", "side11", "side12"}, 22, family("fet", 1, 5), true, 0, "door5",
       10, "click22"},
      {"img41", "door10", {"side17", "side18", "side28", "side30", "side31", "side32"}, 42, family("l", 1, 6), false,
       1, "door10", 10, "click41"},
      {"img50", "b1", {"side9", "side10", "side14", "side21", "side29", "side33", "side38"}, 56, family("b", 1, 7),
       false, -1, "banim", 15, "click50"},
  };
  return rows;
}

void addPuzzles(LevelBuilder& level) {
  level.add(sockets());
  addDrops(level, {
                      {"img1", "gate1", "side8", "hit15"},
                      {"img48", "st4", "side37", "hit54"},
                      {"img4", "edoor", "side39"},
                      {"img42", "door12", "side16", "hit48"},
                  });
  level.add(stack());
  addDrops(level, {{"img23", "wood1", "side15", "hit27"}});
  const std::vector<PieceSet>& sets = pieceSets();
  level.add(dropSet(sets[2])).add(dropSet(sets[1]));
  addDrops(level, {
                      {"img26", "holes", "side19", "hit29"},
                      {.view = "img27", .target = "birds", .slot = "side20", .flag = "hit30", .posed = true},
                  });
  level.add(dropSet(sets[0]));
  addDrops(level, {
                      {"img21", "ston1", "side13", "hit19"},
                      {"img45", "door14", "side35", "hit51"},
                      {"img46", "rip", "side36", "hit52"},
                  });
  level.add(door3());
  for (const DialBox& box : dialBoxes()) level.add(box);
  // img34's lock: solved, it offers the two stack items it holds (the view offers them from then
  // on); its pieces start each entry on frame 1 again.
  addViewLocks(level, {{.view = "img34", .prefix = "gol", .targets = {8, 3}, .needs = {"hit36"}, .solved = "hit37",
                        .prizes = {25, 26}, .posesPieces = false}});
}

}  // namespace level20
