// The puzzles of level 15: the release handler's drops (single drops, the bottle, the pictures
// with their closing piece, the flies, the bananas), the collection view of eleven parts, and the
// twelve dial locks with the solved guard (aol, col and gol pay coins).
#include "level15.h"
#include "scene/kinds/collection_view.h"
#include "scene/kinds/drop_set.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level15 {

using namespace lb::scene;

namespace {

// Each row plays its target from frame 2 (or `plays`) and uses the slot up; the exit sets no flag.
const std::vector<SingleDrop>& singles() {
  static const std::vector<SingleDrop> rows = {
      {"img29", "chadi3", "side20", "hit36"},
      {"img49", "pothit", "side36", "hit65", "panim"},
      {"img4", "edoor", "side37"},
      {"img44", "keyhit", "side32", "hit54"},
      {"img48", "plantanimal", "side35", "hit63"},
      {"img35", "wood1", "side23", "hit42"},
      {"img31", "duck", "side21", "hit38"},
  };
  return rows;
}

void drops(LevelBuilder& level) {
  addDrops(level, singles());
  // The bottle takes three slots, each starting its own clip; a tap on it then plays it (views.cpp).
  DropSet bottle{.view = "img42", .target = "bottle1"};
  for (auto [slot, flag, ani] : {std::tuple{"side28", "hit48", "ani1"}, {"side29", "hit49", "ani2"},
                                 {"side31", "hit50", "ani3"}})
    bottle.pieces.push_back({.slot = slot, .flag = flag, .mark = {play(ani, 2)}});
  level.add(bottle);
  level.drop({.view = "img1", .target = "thohit", .slots = {"side22"},
              .effect = {show("thoranam"), hideSlot(), set("hit40")}});
  // The four pictures in any order, then the matches light the fire, which frees itm35.
  level.add(DropSet{.view = "img47",
                    .target = "firehit",
                    .pieces = shownPieces(family("side", 24, 27), 58, {"pic1", "pic2", "pic3", "pic4"}),
                    .closing = DropSet::Piece{.slot = "side34", .flag = "hit62", .mark = {play("fireanim", 2)}}});
  // The flies, crossed (side1 shows fly2), and the bananas; each shown one is a prop to tap.
  level.add(DropSet{.view = "img18",
                    .target = "flyhit",
                    .pieces = shownPieces(family("side", 1, 4), 14, {"fly2", "fly1", "fly4", "fly3"})});
  level.add(DropSet{.view = "img23",
                    .target = "banahit",
                    .pieces = shownPieces(family("side", 5, 8), 27, {"banana1", "banana2", "banana3", "banana4"})});
}

// The collection view: each carried part shows its picture; all eleven give way to itm22, whose
// pick-up takes the eleven slots.
void collection(LevelBuilder& level) {
  CollectionView c{.view = "img51", .tap = CollectionView::Tap::None};
  for (int k = 1; k <= 11; ++k) {
    c.memberSlots.push_back("side" + std::to_string(8 + k));
    c.parts.push_back({.name = "pap" + std::to_string(k), .taken = taken(8 + k)});
  }
  c.whole = CollectionView::Whole{.item = "itm22", .backdrop = "pap"};
  level.view("img51").add(clip("pap"));
  level.add(c);
}

// The twelve locks with the solved guard: pieces step from the first tap (twelve frames each);
// each opens once its pattern shows while its needed flags hold.
std::vector<ViewLockRow> locks() {
  const Step coin = payCoins();
  std::vector<ViewLockRow> rows = {
      {"img8", "aol", {2, 2, 2, 2, 2, 2, 2, 2}, {"hit7"}, "hit8", {coin, play("anim1", 2)}, {}, {pose("anim1", 15)}},
      {"img13", "bol", {11, 9, 7}, family("hit", 10, 12), "hit13", {play("anim2", 2)}, {}, {pose("anim2", 17)}},
      {"img19", "col", {2, 3, 4, 5}, family("hit", 18, 21), "hit22", {coin, play("anim3", 2)}, {},
       {pose("anim3", 12)}},
      {"img24", "dol", {4, 3, 2, 4}, family("hit", 23, 26), "hit31", {play("anim4", 2)}, {}, {pose("anim4", 12)}},
      {"img26", "fol", {5, 3, 6, 7}, {"hit32"}, "hit33", {play("anim5", 2)}, {}, {pose("anim5", 10)}},
      // gol's first piece stays on its resting frame; solved, its pieces vanish and anim6 plays open.
      {.view = "img27", .prefix = "gol", .targets = {1, 4, 2}, .needs = {}, .solved = "hit34",
       .effect = {play("anim6", 2), coin}, .hidesPieces = true},
      {"img33", "hol", {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, {"hit40"}, "hit41", {pose("lock1", 2)}, {"img4"}},
      {"img38", "jol", {10, 11, 9, 8}, {"hit43"}, "hit44", {}, {}, {}, {29}},
      {"img41", "kol", {4, 3, 2}, {"hit46"}, "hit47", {hideSlots({"side30"})}, {}, {}, {31}},
      {"img43", "mol", {5, 7, 6}, {"hit52"}, "hit53", {}, {}, {}, {32}},
      {"img46", "nol", {4, 3, 6, 5}, {"hit55"}, "hit56", {}, {"img3"}, {}, {33}},
      {"img50", "rol", {8, 7, 9}, {"hit66"}, "hit64", {}, {}, {}, {37}},
  };
  for (ViewLockRow& r : rows) r.pieceFrames = 12;
  return rows;
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  for (auto [view, anim] : {std::pair{"img8", "anim1"}, {"img13", "anim2"}, {"img19", "anim3"}, {"img24", "anim4"},
                            {"img26", "anim5"}})
    level.view(view).add(clip(anim));
  level.view("img33").add(clip("lock1"));
  level.view("img18").add(clip("flyhit"));
  level.view("img23").add(clip("banahit"));
  level.view("img47").add(clip("firehit"));
  for (const char* p : {"pic1", "pic2", "pic3", "pic4"}) level.view("img47").add(clip(p));
  drops(level);
  collection(level);
  addViewLocks(level, locks());
}

}  // namespace level15
