// Level 2's puzzles: the two stacks, the release handler's drop tests (drop sets, tools, single
// drops), the collection view of the eggs, the seven view locks with their puzzle coins, and the
// exit at the boat. The objects they act on are placed in views.cpp and clips.cpp.
#include "level02.h"
#include "scene/kinds/collection_view.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/kinds/stack_counter.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level02 {

using namespace lb::scene;

namespace {

void stacks(LevelBuilder& level) {
  // Five items in side1, counted in countNum/txt, given to the baby at five.
  level.add(StackCounter{.slot = "side1",
                         .counter = 0,
                         .members = {"itm1", "itm2", "itm3", "itm4", "itm5"},
                         .full = 5,
                         .use = StackCounter::Use{.view = "img9", .target = "baby", .flag = "hit4", .effect = {}}});
  // Four items in side9, counted in countNum1/txt1, laid on the board at four.
  level.add(StackCounter{.slot = "side9",
                         .counter = 1,
                         .members = {"itm9", "itm10", "itm11", "itm14"},
                         .full = 4,
                         .use = StackCounter::Use{.view = "img22", .target = "board", .flag = "hit16", .effect = {}}});
}

void drops(LevelBuilder& level) {
  // Each in a view of its own, so their order among the other drops does not matter.
  addDrops(level, {
                      {"img19", "wood3", "side12", "hit13"},
                      // The exit: the boat plays from frame 3, whatever frame it shows; no flag is set or tested.
                      {.view = "img3", .target = "eboat", .slot = "side40", .from = 3},
                      {"img41", "kombu", "side28", "hit43"},
                      {"img42", "door14", "side29", "hit44"},
                      {"img48", "door16", "side39", "hit56"},
                      {"img25", "fire", "side16", "hit23"},
                      {"img26", "water", "side17", "hit24"},
                      {"img27", "door8", "side18", "hit25"},
                  });

  level.add(DropSet{.view = "img47",
                    .target = "food",
                    .pieces = shownPieces(family("side", 35, 38), 52, family("food.bird", 1, 4)),
                    .joint = {play("food", 2)},
                    .redraw = {when(all({"hit52", "hit53", "hit54", "hit55"}), {pose("food", 26)})}});

  level.add(ReusableTool{.slot = "side30",
                         .uses = {{.view = "img43", .target = "wod1", .flag = "hit45"},
                                  {.view = "img44", .target = "wod2", .flag = "hit46"},
                                  {.view = "img45", .target = "wod3", .flag = "hit47"}}});

  // The liquids pair crosswise: side23 shows liq3 and side27 liq2.
  level.add(DropSet{.view = "img39",
                    .target = "liqhit",
                    .pieces = posedPieces({"side22", "side27", "side23"}, 39, {"liq1", "liq2", "liq3"}),
                    .redraw = {poseIf("liq1", {"hit39"}, 2), poseIf("liq2", {"hit40"}, 2), poseIf("liq3", {"hit41"}, 2)}});

  level.add(DropSet{.view = "img37",
                    .target = "waterhit",
                    .pieces = shownPieces({"side24", "side25", "side26"}, 35, {"leaf1", "leaf2", "leaf3"})});

  level.add(DropSet{.view = "img32",
                    .target = "door11",
                    .pieces = posedPieces({"side19", "side20", "side21"}, 30, {"coun1", "coun2", "coun3"}),
                    .joint = {play("door11", 2)},
                    .redraw = {poseIf("coun1", {"hit30"}, 2), poseIf("coun2", {"hit31"}, 2), poseIf("coun3", {"hit32"}, 2),
                               when(all({"hit30", "hit31", "hit32"}), {pose("door11", 10)})}});

  // The gate's three flows, in any order; the third starts the gate, whose last frame sets hit21.
  // Its close-up is reached only while the gate is shut, so it shows the placed flows only.
  level.add(DropSet{.view = "img23",
                    .target = "gate1",
                    .pieces = posedPieces({"side6", "side7", "side15"}, 18, family("gate1.flow", 1, 3)),
                    .joint = {play("gate1", 2)},
                    .redraw = {poseIf("gate1.flow1", {"hit18"}, 2), poseIf("gate1.flow2", {"hit19"}, 2),
                               poseIf("gate1.flow3", {"hit20"}, 2)}});

  level.add(ReusableTool{.slot = "side8",
                         .uses = {{.view = "img12", .target = "wood1", .flag = "hit7"},
                                  {.view = "img14", .target = "wood2", .flag = "hit9"}}});
}

void items(LevelBuilder& level) {
  // side13 is an inspect slot: its close-up holds the paper clue of the eol lock.
  level.inspect("side13", "img20");
  CollectionView eggs;
  eggs.view = "img46";
  for (int k = 1; k <= 4; ++k) {
    std::string member = std::to_string(30 + k);
    eggs.memberSlots.push_back("side" + member);
    eggs.parts.push_back({.name = "egg" + std::to_string(k),
                          .taken = "itmtaken" + member,
                          .flag = "hit" + std::to_string(47 + k),
                          .yield = "itm" + std::to_string(34 + k),
                          .hides = "side" + member});
  }
  level.add(eggs);
}

// A view lock (solved guard) whose effect plays its door from frame 2; the close-up and the main
// view that copies it show the door open and the pieces on their targets once solved. The copies
// of the pieces stand beside the door's copy.
ViewLockRow lock(std::string view, std::string prefix, std::vector<int> targets, std::vector<std::string> needs,
                 std::string solved, const std::string& door, std::string copyView, const Steps& more = {}) {
  Steps effect = {play(door, 2)};
  effect.insert(effect.end(), more.begin(), more.end());
  return {.view = std::move(view),
          .prefix = std::move(prefix),
          .targets = std::move(targets),
          .needs = std::move(needs),
          .solved = std::move(solved),
          .effect = std::move(effect),
          .copies = {std::move(copyView)},
          .whenSolved = {pose(door, 10)},
          .copiesNear = door};
}

void locks(LevelBuilder& level) {
  addViewLocks(level, {
                          // Puzzle coins: after the door starts, before the solved flag is set.
                          lock("img11", "aol", {5, 7, 6, 4}, {"hit5"}, "hit6", "door1", "img1", {payCoins()}),
                          lock("img13", "bol", {2, 4, 3}, {"hit7"}, "hit8", "door2", "img1"),
                          lock("img15", "col", {3, 2, 6}, {"hit9"}, "hit10", "door3", "img3"),
                          lock("img17", "dol", {4, 6, 5}, {"hit11"}, "hit12", "door4", "img3"),
                          // The clue slot side13 goes with the solve of the lock whose clue it held.
                          lock("img21", "eol", {5, 4, 3}, {"hit14"}, "hit15", "door5", "img1", {hideSlots({"side13"})}),
                          lock("img40", "nol", {5, 4, 3}, {"hit41", "hit40", "hit39"}, "hit42", "door13", "img1"),
                          lock("img49", "fol", {5, 5, 2, 2, 3, 3, 3, 4, 4, 1, 1, 1, 1, 1, 1, 1}, {"hit16"}, "hit17",
                               "door6", "img3", {payCoins()}),
                      });
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  stacks(level);
  drops(level);
  items(level);
  locks(level);
}

}  // namespace level02
