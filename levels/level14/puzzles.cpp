// The puzzles of level 14: the release handler's drops (single drops, the bowls, the lamp's
// batteries, the two inspect-view combines, the five daihit pieces, the well in two stages, the
// irons with their closing piece) and the twelve dial locks with the solved guard (aol, col and
// part pay puzzle coins).
#include "level14.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/inspect_combine.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level14 {

using namespace lb::scene;

namespace {

// Each row plays its target (or `plays`) from frame 2 and uses the slot up; only the exit sets no
// flag, and eanim then runs by itself to "gover".
const std::vector<SingleDrop>& singles() {
  static const std::vector<SingleDrop> rows = {
      {"img7", "wood", "side1", "hit7"},
      {"img3", "eanim", "side42"},
      {"img1", "water", "side16", "hit30", "anim4"},
      {"img1", "well1", "side32", "hit58"},
      {"img31", "door7", "side21", "hit41"},
      {.view = "img48", .target = "star1", .slot = "side36", .flag = "hit63", .posed = true,
       .also = {offer({"itm37", "itm38"})}},
      {"img44", "key1", "side34", "hit59"},
      {"img47", "chair1", "side35", "hit62"},
      {"img45", "flowja", "side20", "hit60"},
      {"img32", "cup", "side22", "hit42"},
      {"img24", "chair", "side17", "hit29"},
      {"img12", "anihit", "side4", "hit12", "anim1"},
  };
  return rows;
}

void drops(LevelBuilder& level) {
  addDrops(level, singles());
  // The bowls in any order; the jol lock needs all four.
  DropSet bowls{.view = "img42", .target = "bowlhit"};
  for (auto [slot, flag, bowl] : {std::tuple{"side28", "hit51", "bowl2"}, {"side29", "hit52", "bowl4"},
                                  {"side30", "hit53", "bowl3"}, {"side31", "hit54", "bowl1"}})
    bowls.pieces.push_back({.slot = slot, .flag = flag, .mark = {play(bowl, 2)}});
  level.add(bowls);
  // The batteries, only once the lamp is open; with both the lamp rests on frame 3.
  level.add(DropSet{.view = "img49",
                    .target = "lamp",
                    .pieces = shownPieces({"side37", "side38"}, 65, {"lamp.batt1", "lamp.batt2"}),
                    .gate = all({"hit64"}),
                    .joint = {pose("lamp", 3)}});
  // The stick (side23, whose inspect view this is: it stays carried) and the hook make itm32.
  level.add(InspectCombine{.container = "side23",
                           .view = "img43",
                           .target = "hukehit",
                           .parts = {{.slot = "side33", .flag = "hit55", .shows = "huke"},
                                     {.slot = "side23", .flag = "hit56", .shows = "stick", .keep = true}},
                           .item = "itm32",
                           .hidesMarks = true});
  // The paper burns in the fire: the drop on fire shows paper1.
  level.drop({.view = "img28", .target = "fire", .slots = {"side19"}, .effect = {show("paper1"), hideSlot(), set("hit39")}});
  // The two pictures make itm42, the slot of the exit; side40 stays until itm42 is taken.
  level.add(InspectCombine{.container = "side40",
                           .view = "img55",
                           .target = "pichit",
                           .parts = {{.slot = "side40", .flag = "hit70", .shows = "pic1", .keep = true},
                                     {.slot = "side41", .flag = "hit71", .shows = "pic2"}},
                           .item = "itm42",
                           .hidesMarks = true});
  // The five pieces in any order; the fifth rests lock1 on frame 2, whose step opens img4.
  level.add(DropSet{.view = "img26",
                    .target = "daihit",
                    .pieces = posedPieces({"side9", "side10", "side14", "side15", "side18"}, 32,
                                          {"dai1", "dai2", "dai3", "dai4", "dai5"}),
                    .joint = {pose("lock1", 2)}});
  // The well: stage one, then stage two, which may cut stage one short.
  addDrops(level, {{"img2", "well", "side11", "hit20"},
                   {.view = "img2", .target = "well", .slot = "side12", .flag = "hit21", .from = 13,
                    .condition = all({"hit20"})}});
  // The four irons in any order, then side2 sets anim3 turning them.
  level.add(DropSet{.view = "img13",
                    .target = "wood2",
                    .pieces = shownPieces(family("side", 5, 8), 13, {"iron1", "iron2", "iron3", "iron4"}),
                    .closing = DropSet::Piece{.slot = "side2", .flag = "hit17", .mark = {play("anim3", 2)}}});
}

// The twelve locks with the solved guard: pieces step from the first tap (twelve frames each);
// each opens once its pattern shows while its needed flags hold. aol, col and part pay a coin
// after showing their prize; bol and nol use up their clue slots.
std::vector<ViewLockRow> locks() {
  const Step coin = payCoins();
  std::vector<ViewLockRow> rows = {
      {"img8", "aol", {6, 9, 10}, {"hit7"}, "hit8", {coin}, {}, {}, {2}},
      {"img11", "bol", {11, 8}, {"hit10"}, "hit11", {hideSlots({"side3"})}, {}, {}, {4}},
      {"img14", "col", {1, 2, 3, 4}, {"hit17"}, "hit18", {coin}, {}, {}, {9}},
      {"img15", "part", {3, 3, 2, 3, 1, 3, 2, 2, 3, 2}, {}, "hit19", {coin}, {"img2"}, {}, {10}},
      {"img22", "dol", {2, 3, 2, 2, 2, 3, 3, 2, 3, 2, 2, 3, 3, 2, 3, 3}, family("hit", 23, 26), "hit27", {},
       {"img1"}, {}, {15}},
      {"img25", "fol", {11, 10, 8, 9}, {"hit29"}, "hit31", {}, {}, {}, {18}},
      {"img29", "gol", {5, 5, 5, 7}, {"hit39"}, "hit40", {}, {}, {}, {20}},
      {"img33", "hol", {4, 3, 6}, {"hit42"}, "hit43", {}, {}, {}, {23}},
      {"img57", "jol", {3, 5, 4, 6}, family("hit", 51, 54), "hit57", {}, {}, {}, {33}},
      {"img46", "kol", {2, 3, 5}, {"hit60"}, "hit61", {}, {}, {}, {35}},
      {"img50", "mol", {9, 8, 4, 7}, {"hit65", "hit66"}, "hit67", {}, {}, {}, {39}},
      {"img52", "nol", {9, 12}, {"hit68"}, "hit69", {pose("lock3", 2), hideSlots({"side39"})}, {}, {pose("lock3", 2)}},
  };
  for (ViewLockRow& r : rows) r.pieceFrames = 12;
  return rows;
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  level.view("img26").add(clip("lock1"));
  level.view("img43").add(clip("hukehit")).add(clip("huke")).add(clip("stick"));
  level.view("img55").add(clip("pichit")).add(clip("pic1")).add(clip("pic2"));
  drops(level);
  level.view("img52").add(clip("lock3"));
  addViewLocks(level, locks());
}

}  // namespace level14
