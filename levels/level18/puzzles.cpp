// The puzzles of level 18: the release handler's drops in their table order (the badge, the rock,
// the box, the five balls in the tree, the rod into the stick in its overlay, the pin on the
// fruit, the pot's three stages, the pot on the face and the final key), and the two unguarded
// dial locks gra and pra.
#include "level18.h"
#include "scene/kinds/dial_lock.h"
#include "scene/kinds/drop_set.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level18 {

using namespace lb::scene;

namespace {

const Needs kFruitsIn = all({"hit16", "hit17"});
const Needs kFiveIn = all(family("hit", 16, 20));

void drops(LevelBuilder& level) {
  addDrops(level, {
                      {"img6", "badgeport", "side1"},
                      {.view = "img9", .target = "bigrock", .slot = "side3", .posed = true},
                      {.view = "img9", .target = "bigrock", .slot = "side2", .from = 3, .condition = {{"hit4"}}},
                      {.view = "img23", .target = "wbox", .slot = "side4", .posed = true},
                  });
  // The balls, in any order: each shows its ball in the tree at once.
  level.view("img10").add(clip("holuse"));
  for (int k = 1; k <= 5; ++k) level.view("img10").add(clip("bl" + std::to_string(k)));
  level.add(DropSet{.view = "img10",
                    .target = "holuse",
                    .pieces = shownPieces(family("side", 5, 9), 7, {"bl1", "bl2", "bl3", "bl4", "bl5"})});
  addDrops(level, {
                      // The rod in any view, while the stick's overlay is open.
                      {.view = "", .target = "stickuse.stick2", .slot = "side11"},
                      {"img16", "frute", "side13"},
                      // The pot: the two fruits, then the lezad, the snake and the jug, then the mixer.
                      {"img19", "potuse", "side14", "hit16", "movie1"},
                      {"img19", "potuse", "side15", "hit17", "movie2"},
                      {.view = "img19", .target = "potuse", .slot = "side16", .flag = "hit18", .plays = "movie3",
                       .condition = kFruitsIn},
                      {.view = "img19", .target = "potuse", .slot = "side17", .flag = "hit19", .plays = "movie4",
                       .condition = kFruitsIn},
                      {.view = "img19", .target = "potuse", .slot = "side18", .flag = "hit20", .plays = "movie5",
                       .condition = kFruitsIn},
                      {.view = "img19", .target = "potuse", .slot = "side19", .plays = "movie6", .condition = kFiveIn},
                      {"img24", "faceuse", "side20"},
                      {.view = "img25", .target = "finalkeyuse", .slot = "side21", .flag = "hit23", .plays = "bigdoor",
                       .also = {show("keydoor")}},
                  });
}

// An unguarded lock: every tap steps its piece and tests; a full match with its clue flag set
// starts the door and hides the pieces. The door's last frame sets the solved flag, from which
// every later entry shows the door open and no pieces.
struct Unguarded {
  const char* view;
  const char* prefix;
  std::vector<int> targets;
  const char* clue;
  const char* door;
  int doorOpen;
  const char* solved;
  Steps also{};
};

void locks(LevelBuilder& level) {
  const std::vector<Unguarded> rows = {
      {"img5", "gra", {5, 3, 2}, "hit1", "stonedoor", 25, "hit2"},
      // The paper is used up and the lock pays a puzzle coin.
      {"img13", "pra", {4, 6, 3, 2, 5}, "hit12", "stoneop", 16, "hit15", {payCoins(), hideSlots({"side10"})}},
  };
  for (const Unguarded& r : rows) {
    ViewBuilder& v = level.view(r.view);
    v.add(clip(r.door));
    Steps hidePieces;
    for (std::size_t k = 1; k <= r.targets.size(); ++k) hidePieces.push_back(hide(r.prefix + std::to_string(k)));
    Steps effect = r.also;
    effect.push_back(play(r.door, 2));
    effect.insert(effect.end(), hidePieces.begin(), hidePieces.end());
    // Ten frames a piece; a piece stepped past its target comes round again from frame 1.
    level.add(DialLock{.view = r.view,
                       .rule = {.prefix = r.prefix,
                                .targets = r.targets,
                                .needs = {{r.clue}},
                                .guard = Guard::Unguarded,
                                .effect = effect,
                                .pieceFrames = 10}});
    Steps solved{pose(r.door, r.doorOpen)};
    solved.insert(solved.end(), hidePieces.begin(), hidePieces.end());
    v.step(when({{r.solved}}, solved));
  }
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  locks(level);
}

}  // namespace level18
