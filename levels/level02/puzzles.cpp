// Level 2's puzzles: the two stacks, the release handler's drop tests (drop sets, tools, single
// drops), the collection view of the eggs, the seven view locks with their puzzle coins, and the
// exit at the boat. The objects they act on are placed in views.cpp and clips.cpp.
#include "level02.h"
#include "scene/kinds/collection_view.h"
#include "scene/kinds/dial_lock.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/kinds/stack_counter.h"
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

DropTest single(std::string view, std::string slot, std::string target, std::string flag, int from = 2) {
  DropTest t;
  t.view = std::move(view);
  t.target = target;
  t.slots = {std::move(slot)};
  t.effect = {play(target, from), hideSlot()};
  if (!flag.empty()) t.effect.push_back(set(flag));
  return t;
}

DropSet::Piece piece(std::string slot, std::string flag, Steps mark) {
  return {.slot = std::move(slot), .flag = std::move(flag), .shows = "", .mark = std::move(mark)};
}

DropSet::Piece shown(std::string slot, std::string flag, std::string part) {
  return {.slot = std::move(slot), .flag = std::move(flag), .shows = std::move(part)};
}

void drops(LevelBuilder& level) {
  level.drop(single("img19", "side12", "wood3", "hit13"));
  // The exit: the boat plays from frame 3, whatever frame it shows; no flag is set or tested.
  level.drop(single("img3", "side40", "eboat", "", 3));
  level.drop(single("img41", "side28", "kombu", "hit43"));
  level.drop(single("img42", "side29", "door14", "hit44"));
  level.drop(single("img48", "side39", "door16", "hit56"));

  DropSet food;
  food.view = "img47";
  food.target = "food";
  for (int i = 1; i <= 4; ++i)
    food.pieces.push_back(shown("side" + std::to_string(34 + i), "hit" + std::to_string(51 + i),
                                "food.bird" + std::to_string(i)));
  food.joint = {play("food", 2)};
  food.redraw = {when(all({"hit52", "hit53", "hit54", "hit55"}), {pose("food", 26)})};
  level.add(food);

  level.add(ReusableTool{.slot = "side30",
                         .uses = {{.view = "img43", .target = "wod1", .flag = "hit45"},
                                  {.view = "img44", .target = "wod2", .flag = "hit46"},
                                  {.view = "img45", .target = "wod3", .flag = "hit47"}}});

  // The liquids pair crosswise: side23 shows liq3 and side27 liq2.
  DropSet liquids;
  liquids.view = "img39";
  liquids.target = "liqhit";
  liquids.pieces = {piece("side22", "hit39", {pose("liq1", 2)}), piece("side27", "hit40", {pose("liq2", 2)}),
                    piece("side23", "hit41", {pose("liq3", 2)})};
  liquids.redraw = {poseIf("liq1", {"hit39"}, 2), poseIf("liq2", {"hit40"}, 2), poseIf("liq3", {"hit41"}, 2)};
  level.add(liquids);

  DropSet leaves;
  leaves.view = "img37";
  leaves.target = "waterhit";
  leaves.pieces = {shown("side24", "hit35", "leaf1"), shown("side25", "hit36", "leaf2"),
                   shown("side26", "hit37", "leaf3")};
  level.add(leaves);

  level.drop(single("img25", "side16", "fire", "hit23"));
  level.drop(single("img26", "side17", "water", "hit24"));

  DropSet marks;
  marks.view = "img32";
  marks.target = "door11";
  marks.pieces = {piece("side19", "hit30", {pose("coun1", 2)}), piece("side20", "hit31", {pose("coun2", 2)}),
                  piece("side21", "hit32", {pose("coun3", 2)})};
  marks.joint = {play("door11", 2)};
  marks.redraw = {poseIf("coun1", {"hit30"}, 2), poseIf("coun2", {"hit31"}, 2), poseIf("coun3", {"hit32"}, 2),
                  when(all({"hit30", "hit31", "hit32"}), {pose("door11", 10)})};
  level.add(marks);

  level.drop(single("img27", "side18", "door8", "hit25"));

  // The gate's three flows, in any order; the third starts the gate, whose last frame sets hit21.
  // Its close-up is reached only while the gate is shut, so it shows the placed flows only.
  DropSet flows;
  flows.view = "img23";
  flows.target = "gate1";
  flows.pieces = {piece("side6", "hit18", {pose("gate1.flow1", 2)}), piece("side7", "hit19", {pose("gate1.flow2", 2)}),
                  piece("side15", "hit20", {pose("gate1.flow3", 2)})};
  flows.joint = {play("gate1", 2)};
  flows.redraw = {poseIf("gate1.flow1", {"hit18"}, 2), poseIf("gate1.flow2", {"hit19"}, 2),
                  poseIf("gate1.flow3", {"hit20"}, 2)};
  level.add(flows);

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
void lock(LevelBuilder& level, std::string view, std::string prefix, std::vector<int> targets, Needs needs,
          std::string solved, std::string door, std::string copyView, Steps more = {}) {
  DialLock l;
  l.view = std::move(view);
  l.rule.prefix = std::move(prefix);
  l.rule.targets = std::move(targets);
  l.rule.needs = std::move(needs);
  l.rule.solved = std::move(solved);
  l.rule.pieceFrames = 10;
  l.rule.effect = {play(door, 2)};
  l.rule.effect.insert(l.rule.effect.end(), more.begin(), more.end());
  l.whenSolved = {pose(door, 10)};
  l.copies = {copyView};
  l.addsPieces = false;
  for (Obj& p : l.rule.pieces()) level.view(l.view).add(std::move(p));
  for (Obj& p : l.rule.pieces()) {
    p.near = door;
    level.view(copyView).add(std::move(p));
  }
  level.add(l);
}

void locks(LevelBuilder& level) {
  // Puzzle coins: after the door starts, before the solved flag is set.
  lock(level, "img11", "aol", {5, 7, 6, 4}, all({"hit5"}), "hit6", "door1", "img1", {payCoins()});
  lock(level, "img13", "bol", {2, 4, 3}, all({"hit7"}), "hit8", "door2", "img1");
  lock(level, "img15", "col", {3, 2, 6}, all({"hit9"}), "hit10", "door3", "img3");
  lock(level, "img17", "dol", {4, 6, 5}, all({"hit11"}), "hit12", "door4", "img3");
  // The clue slot side13 goes with the solve of the lock whose clue it held.
  lock(level, "img21", "eol", {5, 4, 3}, all({"hit14"}), "hit15", "door5", "img1", {hideSlots({"side13"})});
  lock(level, "img40", "nol", {5, 4, 3}, all({"hit41", "hit40", "hit39"}), "hit42", "door13", "img1");
  lock(level, "img49", "fol", {5, 5, 2, 2, 3, 3, 3, 4, 4, 1, 1, 1, 1, 1, 1, 1}, all({"hit16"}), "hit17", "door6",
       "img3", {payCoins()});
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  stacks(level);
  drops(level);
  items(level);
  locks(level);
}

}  // namespace level02
