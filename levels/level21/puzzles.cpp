// The puzzles of level 21: the release handler's drops in the level's order (the single drops,
// the two drop sets, the tool on its four targets, the four slots on anil, the exit and the coin
// gate), and the seven dial boxes. No drop asks for a flag beyond its set's joint test.
#include "level21.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level21 {

using namespace lb::scene;

namespace {

void drops(LevelBuilder& level) {
  addDrops(level, {{"img14", "wallhit", "obj1", "hit12"}});
  // obj2 and obj3 turn their parts of side4; with both, side4 plays and offers katta1.
  level.add(DropSet{.view = "img13",
                    .target = "side4",
                    .pieces = posedPieces({"obj2", "obj3"}, 13, {"side4.anihit1", "side4.anihit2"}),
                    .joint = {play("side4", 2), set("hit15")}});
  addDrops(level, {{"img15", "side5", "obj5", "hit16"},
                   {"img18", "side7", "obj7", "hit19"},
                   {"img25", "side11", "obj11", "hit25"}});
  // The three knives play their places on side15; with all three, side15 plays (symm's need).
  DropSet knives{.view = "img26", .target = "side15", .joint = {play("side15", 2), set("hit29")}};
  for (auto [slot, flag, part] : {std::tuple{"obj9", "hit26", "side12"}, {"obj10", "hit27", "side13"},
                                  {"obj12", "hit28", "side14"}})
    knives.pieces.push_back({.slot = slot, .flag = flag, .mark = {play(part, 2)}});
  level.add(knives);
  // The hammer on the four pots: each use replays its pot; it goes at the use that completes them.
  ReusableTool hammer{.slot = "obj13", .repeats = true};
  for (int k = 0; k < 4; ++k)
    hammer.uses.push_back({.view = "img" + std::to_string(28 + k), .target = "side" + std::to_string(17 + k),
                           .flag = "hit" + std::to_string(31 + k)});
  level.add(hammer);
  // The four slots onto anil in any order, each playing its first part.
  for (int k = 0; k < 4; ++k)
    level.drop({.view = "img32", .target = "anil", .slots = {"obj" + std::to_string(14 + k)},
                .effect = {anil().contribute(), hideSlot(), set("hit" + std::to_string(35 + k))}});
  addDrops(level, {{"img33", "door", "obj18", "hit40"},
                   {"img34", "side21", "obj19", "hit41"},
                   {"img5", "door1", "obj21", "hit44"},
                   {.view = "img1", .target = "door2", .slot = "obj8", .flag = "hit45",
                    .also = {pose("door2.coinhit", 2)}}});
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  // anil in img32, passed: at its end frame on every entry, key1 offered again or hidden.
  level.view("img32").add(clip("anil")).step(anil().poseDone());
  for (const DialBox& box : dialBoxes()) level.add(box);
}

}  // namespace level21
