// The puzzles of level 27: the release handler's drops in the level's order (bird1, the exit door,
// the arrows, the deer sockets, the fire, the tool side25 on leaf1 and stick, stone7, tree2, the
// balls, the stone sockets, the dragon's two feeds, the skulls, the sticks and side6 on tree1),
// the five dial boxes (clips.cpp), the eight dial locks of the close-ups and their codes.
#include "level27.h"
#include "scene/clue_codes.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/kinds/sockets.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level27 {

using namespace lb::scene;

namespace {

// The set counters, by the set they count.
constexpr int kSticks = 0, kSkulls = 1, kStones = 2, kBalls = 3;

// Either meat feeds either deer, each deer once; a deer is hidden until fed, so an empty place is
// drawn where it will stand (its hidden bounds take the drop).
Sockets deer() {
  return {.slots = {"side30", "side31"},
          .sockets = {{.view = "img46", .target = "deer1", .filled = "hit53"},
                      {.view = "img47", .target = "deer2", .filled = "hit54"}},
          .fill = Sockets::Fill::Show,
          .guard = Sockets::Guard::Condition};
}

// Any stone fills any of the four empty places, which plays to 15; each counts the stones down.
Sockets stones() {
  Sockets s{.slots = family("side", 15, 18),
            .fill = Sockets::Fill::Play,
            .rest = 15,
            .guard = Sockets::Guard::Condition,
            .counter = kStones};
  for (int k = 0; k < 4; ++k)
    s.sockets.push_back({.view = "img" + std::to_string(27 + k), .target = "stone" + std::to_string(3 + k),
                         .filled = "hit" + std::to_string(30 + k)});
  return s;
}

// The fire of img44: side26 and side27 in either order, then the two closing pieces side28 and
// side29 in either order; the second of these plays anim1 from frame 3.
void fire(LevelBuilder& level) {
  level.view("img44").step(when(all({"hit50", "hit51"}), {pose("anim1", 15)}));
  level.add(DropSet{.view = "img44", .target = "firehit", .pieces = shownPieces({"side26", "side27"}, 48, {"leaf2", "st"})});
  level.add(DropSet{.view = "img44",
                    .target = "firehit",
                    .pieces = shownPieces({"side28", "side29"}, 50, {"anim1.st1", "anim1.st2"}),
                    .gate = all({"hit48", "hit49"}),
                    .joint = {play("anim1", 3)}});
}

void drops(LevelBuilder& level) {
  addDrops(level, {{"img12", "bird1", "side5", "hit10"}, {"img5", "edoor", "side36"}});
  level.add(DropSet{.view = "img50", .target = "arrhit", .pieces = shownPieces(family("side", 32, 35), 57, family("arr", 1, 4))});
  level.add(deer());
  fire(level);
  level.add(ReusableTool{.slot = "side25",
                         .uses = {{.view = "img40", .target = "leaf1", .flag = "hit46"},
                                  {.view = "img41", .target = "stick", .flag = "hit47"}}});
  addDrops(level, {{"img38", "stone7", "side24", "hit44"}});
  // side23 first (the bucket), then side14 plays the tree.
  level.add(DropSet{.view = "img37",
                    .target = "tree2",
                    .pieces = {{.slot = "side23", .flag = "hit42", .shows = "tree2.backet"},
                               {.slot = "side14", .flag = "hit43", .mark = {play("tree2", 2)}}},
                    .fixedOrder = true});
  level.add(DropSet{.view = "img35",
                    .target = "ballhit",
                    .pieces = shownPieces(family("side", 19, 22), 37, family("ball", 1, 4)),
                    .counter = kBalls});
  level.add(stones());
  // The two feeds in either order; the dragon plays on past its frame 20 after the second.
  addDrops(level, {{"img21", "dragon", "side7", "hit26"}, {"img21", "dragon", "side13", "hit27"}});
  level.add(DropSet{.view = "img19",
                    .target = "skullhit",
                    .pieces = shownPieces(family("side", 8, 12), 21, family("skull", 1, 5)),
                    .counter = kSkulls});
  // The four sticks in any order, counted down; side6 once all four are on the tree.
  level.add(DropSet{.view = "img13",
                    .target = "tree1",
                    .pieces = shownPieces(family("side", 1, 4), 11, family("tree1.stick", 1, 4)),
                    .closing = DropSet::Piece{.slot = "side6", .flag = "hit15", .mark = {play("tree1", 2)}},
                    .counter = kSticks});
}

// The eight locks of the close-ups, frozen once solved; each main view that opens one shows its
// pieces beside the hotspot of its close-up.
std::vector<ViewLockRow> locks() {
  return {
      {.view = "img10", .prefix = "aol", .targets = {7, 4, 3, 6}, .needs = {"hit7"}, .solved = "hit8",
       .effect = {play("door1", 2)}, .copies = {"img1"}, .whenSolved = {pose("door1", 15)}, .copiesNear = "click10"},
      {.view = "img20", .prefix = "bol", .targets = {8, 6, 2, 2}, .needs = family("hit", 21, 25), .solved = "hit20",
       .copies = {"img1"}, .prizes = {13}, .copiesNear = "click20"},
      {.view = "img22", .prefix = "col", .targets = {4, 3}, .needs = {"hit27", "hit26"}, .solved = "hit28",
       .effect = {play("door2", 2)}, .copies = {"img3"}, .whenSolved = {pose("door2", 15)}, .copiesNear = "click22"},
      {.view = "img31", .prefix = "dol", .targets = {4, 3, 2}, .needs = {"hit31"}, .solved = "hit34",
       .effect = {play("door3", 2)}, .copies = {"img4"}, .whenSolved = {pose("door3", 10)}, .copiesNear = "click31"},
      {.view = "img32", .prefix = "fol", .targets = {10, 7, 8}, .needs = {"hit30"}, .solved = "hit35",
       .effect = {play("door4", 2)}, .copies = {"img5"}, .whenSolved = {pose("door4", 15)}, .copiesNear = "click32"},
      {.view = "img33", .prefix = "gol", .targets = {4, 3, 1}, .needs = {"hit32"}, .solved = "hit36",
       .effect = {play("door5", 2)}, .copies = {"img3"}, .whenSolved = {pose("door5", 15)}, .copiesNear = "click33"},
      {.view = "img34", .prefix = "kol", .targets = {4, 2, 8}, .needs = {"hit33"}, .solved = "hit62",
       .effect = {play("door6", 2)}, .copies = {"img1"}, .whenSolved = {pose("door6", 15)}, .copiesNear = "click34"},
      {.view = "img51", .prefix = "wol", .targets = {2, 3, 2, 4}, .needs = family("hit", 57, 60), .solved = "hit61",
       .effect = {pose("door12", 2)}, .copies = {"img1"}, .whenSolved = {pose("door12", 2)}, .copiesNear = "click51"},
  };
}

// What the placeholder art shows of the clues of the locks whose needs are drops: each code, in
// the lock's close-up, once those drops are done (aol's code is written in its clue view img9).
std::vector<CodeRow> codes() {
  std::vector<CodeRow> rows;
  for (const ViewLockRow& r : locks())
    if (r.prefix != "aol") rows.push_back({r.view, spelledCode(r.targets), r.needs});
  for (const DialBox& box : dialBoxes()) rows.push_back({box.views.front(), spelledCode(box.rule.targets), box.rule.code().needs});
  return rows;
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  for (const DialBox& box : dialBoxes()) level.add(box);
  addViewLocks(level, locks());
  addCodes(level, codes());
}

}  // namespace level27
