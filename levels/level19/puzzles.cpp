// The puzzles of level 19: the release handler's drops in their table order (the stones, the
// fixed-order egg target, the discs, the feather, the leaves, the ckani, the key, the bottle and
// the exit door), and the five dial locks: ro, blo, clo and num armed and frozen once solved, sy
// unguarded. ro, blo and num pay a puzzle coin.
#include "level19.h"
#include "scene/kinds/dial_lock.h"
#include "scene/kinds/drop_set.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level19 {

using namespace lb::scene;

namespace {

void drops(LevelBuilder& level) {
  // The two stones in either order; the second brings out itm2.
  level.add(DropSet{.view = "img7",
                    .target = "stnhit",
                    .pieces = {{.slot = "sid4", .flag = "hit5", .mark = {play("stnani1", 2)}},
                               {.slot = "sid5", .flag = "hit6", .mark = {play("stnani2", 2)}}},
                    .joint = {offer({"itm2"})}});
  // sid6, then sid7, then sid8; the third plays nox1 on to its frame 42, which offers itm3.
  level.add(DropSet{.view = "img11",
                    .target = "egehit",
                    .pieces = {{.slot = "sid6", .flag = "hit11", .mark = {show("und1"), pose("bird", 2)}},
                               {.slot = "sid7", .flag = "hit12", .mark = {show("wir")}},
                               {.slot = "sid8", .flag = "hit13", .mark = {play("nox1", 7)}}},
                    .fixedOrder = true});
  // Each disc takes only its own slot; the third opens the door.
  DropSet discs{.view = "img12", .target = "round1", .joint = {play("door1", 2)}};
  for (int k = 1; k <= 3; ++k) {
    std::string disc = "round" + std::to_string(k);
    discs.pieces.push_back({.slot = "sid" + std::to_string(k),
                            .flag = "hit" + std::to_string(14 + k),
                            .mark = {pose(disc, 2)},
                            .target = disc});
  }
  level.add(discs);
  addDrops(level, {{.view = "img15", .target = "fether", .slot = "sid9", .flag = "hit18", .also = {play("fetani", 2)}}});
  // The three leaves in any order on the cover; the third hides it and them, then and on every
  // later entry.
  const Steps coverGone = {hide("dorlef"), hide("lef1"), hide("lef2"), hide("lef3")};
  level.add(DropSet{.view = "img17",
                    .target = "dorlef",
                    .pieces = {{.slot = "sid10", .flag = "hit19", .shows = "lef1"},
                               {.slot = "sid11", .flag = "hit30", .shows = "lef2"},
                               {.slot = "sid12", .flag = "hit21", .shows = "lef3"}},
                    .joint = coverGone,
                    .redraw = {when(all({"hit19", "hit30", "hit21"}), coverGone)}});
  addDrops(level, {{"img18", "ckani", "sid13", "hit22"},
                   {"img19", "keyhit1", "sid14", "hit23", "kani1"},
                   {"img22", "botani1", "sid15", "hit25"},
                   {"img3", "dorlst", "sid17"}});
}

// Ten frames a piece; a piece stepped past its target comes round again from frame 1.
const std::vector<LockRow>& armedLocks() {
  static const std::vector<LockRow> rows = {
      {.view = "img10", .prefix = "ro", .targets = {3, 6, 5, 4, 7, 2}, .arming = {"hit9"}, .solved = "hit10",
       .opens = "dra1", .coin = true},
      // Armed by the sight of img13 (hit14: the disc flag hit16 stays the second disc's own).
      {.view = "img14", .prefix = "blo", .targets = {9, 8, 7}, .arming = {"hit14"}, .solved = "hit20",
       .plays = "dra2", .coin = true, .hidesPieces = true},
      {.view = "img21", .prefix = "clo", .targets = {2, 3, 4, 5}, .arming = {"hit23"}, .solved = "hit24",
       .opens = "floopen1"},
      {.view = "img23", .prefix = "num", .targets = {9, 5, 6, 7}, .arming = {"hit25"}, .solved = "hit26",
       .opens = "srp1", .coin = true},
  };
  return rows;
}

void locks(LevelBuilder& level) {
  level.view("img21").add(clip("floopen1"));
  level.view("img23").add(clip("srp1"));
  addLocks(level, armedLocks());
  // The blo drawer, seen again, runs its last frames to its rest.
  level.view("img14").step(when({{"hit20"}}, {play("dra2", 17)}));
  // Every match plays the drawer again and sets hit27 again; the pieces start on frame 1 each time.
  level.add(DialLock{.view = "img25",
                     .rule = {.prefix = "sy",
                              .targets = {2, 3, 3, 4, 5, 5},
                              .solved = "hit27",
                              .guard = Guard::Unguarded,
                              .effect = {play("fdra1", 2)},
                              .pieceFrames = 10},
                     .whenSolved = {pose("fdra1", 19)},
                     .posesPieces = false});
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  locks(level);
}

}  // namespace level19
