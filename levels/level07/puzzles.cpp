// The puzzles of level 7: the release handler's drops (single drops, the bulbs and the parts of
// img35, the bond in fixed order, the flowers with their counter, the reusable tool side28), the
// flower lock aol, the staged lock of img48 and the ten dial boxes.
#include "level07.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/kinds/staged_lock.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level07 {

using namespace lb::scene;

namespace {

void drops(LevelBuilder& level) {
  // One slot on one target: the target plays from frame 2 (or is posed there), the slot is used
  // up and the flag set.
  addDrops(level, {
                      {"img6", "plant1", "side2", "hit4"},
                      {"img51", "edoor", "side33", "hit55"},
                      {"img12", "pot", "side3", "hit10"},
                      {.view = "img46", .target = "swit", .slot = "side30", .flag = "hit49", .posed = true},
                      {"img26", "gate1", "side17", "hit23"},
                      {"img44", "window", "side31", "hit46"},
                      {"img22", "cement", "side15", "hit19"},
                      {"img37", "pot1", "side24", "hit33"},
                      {"img38", "door8", "side25", "hit34"},
                      {"img19", "sand", "side11", "hit15"},
                      {"img48", "ston", "side26", "hit41"},
                      {.view = "img15", .target = "savul", .slot = "side10", .flag = "hit12", .posed = true},
                  });
  // Four slots on the area of one part, each showing its own part (bulbs of img49, parts of img35).
  level.add(DropSet{.view = "img49",
                    .target = "bulb1",
                    .pieces = shownPieces({"side18", "side19", "side29", "side32"}, 51, family("bulb", 1, 4))});
  level.add(DropSet{.view = "img35", .target = "st1", .pieces = shownPieces(family("side", 20, 23), 28, family("st", 1, 4))});
  // side28 opens both boxes, in either order; it goes with the second.
  level.add(ReusableTool{.slot = "side28",
                         .uses = {{.view = "img41", .target = "box1", .flag = "hit42"},
                                  {.view = "img47", .target = "box2", .flag = "hit43"}}});
  // The bond takes side14, side1 and side13 in that order, one segment each.
  level.add(DropSet{.view = "img21",
                    .target = "bond",
                    .pieces = {{.slot = "side14", .flag = "hit16", .mark = {play("bond", 2)}},
                               {.slot = "side1", .flag = "hit17", .mark = {play("bond", 11)}},
                               {.slot = "side13", .flag = "hit18", .mark = {play("bond", 28)}}},
                    .fixedOrder = true});
  // The flowers, in any order, each showing its piece of aol and counting the counter down.
  level.add(DropSet{.view = "img11",
                    .target = "flower",
                    .pieces = shownPieces(family("side", 4, 7), 5, family("aol", 1, 4)),
                    .counter = 0});
}

void locks(LevelBuilder& level) {
  // Its prize itm8, shown once the lock is solved and armed there.
  addViewLocks(level, {{.view = "img11",
                        .prefix = "aol",
                        .targets = {6, 5, 3, 4},
                        .solved = "hit9",
                        .effect = {offer({"itm8"})},
                        .copies = {"img2"},
                        .prizes = {8},
                        .placed = family("hit", 5, 8)}});

  StagedLock kol{.view = "img48",
                 .prefix = "kol",
                 .pieceFrames = 6,
                 .arming = {"hit36", "hit41"},
                 .stages = {{.targets = {2, 4, 1, 1, 1, 1, 1, 1}, .flag = "hit37", .from = 13, .rest = 21, .mark = "al1"},
                            {.targets = {2, 4, 3, 5, 1, 1, 1, 1}, .flag = "hit38", .from = 22, .rest = 29, .mark = "al2"},
                            {.targets = {2, 4, 3, 5, 5, 2, 1, 1}, .flag = "hit39", .from = 30, .rest = 37, .mark = "al3"},
                            {.targets = {2, 4, 3, 5, 5, 2, 4, 3}, .flag = "hit40", .from = 38, .rest = 46, .mark = "al4",
                             .effect = {hideSlots({"side27"})}}},
                 .progress = "ston",
                 .progressClass = "FHJKXFHJKC_75",
                 .placedRest = 12,
                 .placedFlag = "hit41",
                 .prize = {"itm28"},
                 .copies = {"img1"}};
  level.add(kol);
  for (const DialBox& box : dialBoxes()) level.add(box);
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  locks(level);
}

}  // namespace level07
