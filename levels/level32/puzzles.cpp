// The puzzles of level 32: the raft (the rope on the water, then the four planks on the raft in
// any order), the release handler's exchanges in their table order, the three stars on the box,
// and the two unguarded dial locks gra and pra.
#include "level32.h"
#include "scene/kinds/dial_lock.h"
#include "scene/kinds/drop_set.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level32 {

using namespace lb::scene;

namespace {

void raft(LevelBuilder& level) {
  ViewBuilder& img1 = level.view("img1");
  for (const char* name : {"water", "roopop", "woodw1", "woodw2", "woodw3", "woodw4"}) img1.add(clip(name));
  level.add(DropSet{.view = "img1",
                    .target = "roopop",
                    .pieces = shownPieces(family("side", 2, 5), 2, {"woodw1", "woodw2", "woodw3", "woodw4"}),
                    .opening = DropSet::Piece{.slot = "side1", .flag = "hit1", .shows = "roopop", .target = "water"}});
}

void exchanges(LevelBuilder& level) {
  addDrops(level, {
                      {.view = "img10", .target = "crop", .slot = "side6", .posed = true},
                      {.view = "img16", .target = "colpot", .slot = "side8", .plays = "movie1"},
                      {.view = "img16", .target = "colpot", .slot = "side7", .plays = "movie2", .condition = {{"hit7"}}},
                      {.view = "img13", .target = "movie3", .slot = "side9"},
                      {.view = "img15", .target = "stonebal", .slot = "side10", .plays = "movie4"},
                      {.view = "img17", .target = "sand", .slot = "side11", .plays = "movie5"},
                      {.view = "img18", .target = "fireuse", .slot = "side12", .plays = "movie6"},
                      {.view = "img19", .target = "keyuse", .slot = "side13", .plays = "movie7"},
                      {.view = "img21", .target = "lockop", .slot = "side17"},
                  });
  // The stars, in any order: each shows in the box at once, and the third opens it.
  for (const char* star : {"st1", "st2", "st3"}) level.view("img20").add(clip(star));
  level.add(DropSet{.view = "img20",
                    .target = "boxnum",
                    .pieces = shownPieces(family("side", 14, 16), 16, {"st1", "st2", "st3"}),
                    .joint = {pose("boxnum", 2)}});
}

// An unguarded lock: every tap steps its piece and tests; a match while the needed flag is 1
// starts the door and hides the pieces. The door sets the solved flag where it rests open
// (clips.cpp), so that a view left while it opens leaves the lock unsolved.
struct Unguarded {
  const char* view;
  const char* prefix;
  std::vector<int> targets;
  const char* needs;
  Step opens;
  const char* door;
  int open;
  const char* solved;
};

void locks(LevelBuilder& level) {
  const std::vector<Unguarded> rows = {
      {"img11", "gra", {4, 5, 2, 3}, "hit6", play("stoneop", 2), "stoneop", 15, "hit11"},
      {"img14", "pra", {4, 2, 3}, "hit9", pose("mountdoor", 2), "mountdoor", 2, "hit10"},
  };
  for (const Unguarded& r : rows) {
    Steps effect{r.opens};
    for (std::size_t k = 1; k <= r.targets.size(); ++k) effect.push_back(hide(r.prefix + std::to_string(k)));
    // Five frames a piece, enough for every target; past its last frame a piece comes round to 1.
    level.add(DialLock{.view = r.view,
                       .rule = {.prefix = r.prefix,
                                .targets = r.targets,
                                .needs = {{r.needs}},
                                .solved = r.solved,
                                .guard = Guard::Unguarded,
                                .effect = effect,
                                .pieceFrames = 5,
                                .solvedByEffect = true},
                       .whenSolved = {pose(r.door, r.open)},
                       .hidesPieces = true});
  }
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  raft(level);
  exchanges(level);
  locks(level);
}

}  // namespace level32
