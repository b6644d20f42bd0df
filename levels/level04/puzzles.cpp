// Level 4's puzzles: the release handler's drop tests in the order it tries them (single drops,
// the four birds, the ring and the three pours, the tool side6, the teeth), the seven dial locks
// of the scene with their doors and the five dial boxes. Three locks pay the puzzle coin.
#include "level04.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level04 {

using namespace lb::scene;

namespace {

// A pour on the spot of "img1": it needs the ring in place and no item of the other two water
// clips lying there untaken.
SingleDrop pour(int k) {
  Needs condition = {{"hit25", 1}};
  for (int other = 1; other <= 3; ++other)
    if (other != k) condition.push_back({"hit" + std::to_string(25 + other), 0});
  return {.view = "img1",
          .target = "waterhit",
          .slot = "side" + std::to_string(8 + k),
          .flag = "hit" + std::to_string(28 + k),
          .plays = "anim" + std::to_string(k),
          .condition = std::move(condition)};
}

void drops(LevelBuilder& level) {
  addDrops(level, {
                      {"img23", "candle", "side17", "hit38"},
                      {"img32", "door12", "side25", "hit51"},
                      // The exit: the door and its child binnn start together; nothing is set or tested.
                      {.view = "img4", .target = "edoor", .slot = "side30", .also = {play("edoor.binnn", 2)}},
                      {"img33", "ung2", "side26", "hit52"},
                      {"img34", "wood2", "side27", "hit53"},
                      {"img36", "wood3", "side28", "hit55"},
                      {"img37", "door15", "side29", "hit56"},
                      {"img24", "ung", "side18", "hit39"},
                  });

  // The four birds, in any order; the fourth opens door11.
  DropSet birds{.view = "img31",
                .target = "door11",
                .pieces = posedPieces({"side19", "side20", "side23", "side24"}, 47, family("door11.bird", 1, 4)),
                .joint = {play("door11", 2)}};
  for (int k = 1; k <= 4; ++k)
    birds.redraw.push_back(poseIf("door11.bird" + std::to_string(k), {"hit" + std::to_string(46 + k)}, 2));
  birds.redraw.push_back(when(all(family("hit", 47, 50)), {pose("door11", 15)}));
  level.add(birds);

  level.drop({.view = "img1",
              .target = "ring1",
              .slots = {"side12"},
              .effect = {show("balt1"), play("balt1", 2), play("ring2", 2), set("hit25"), hideSlot()}});
  for (int k = 1; k <= 3; ++k) level.drop(pour(k).test());

  level.add(ReusableTool{.slot = "side6",
                         .uses = {{.view = "img14", .target = "wood1", .flag = "hit14"},
                                  {.view = "img19", .target = "teeth", .flag = "hit22"}}});
  // The three water items on the teeth: each starts its show clip.
  for (int k = 1; k <= 3; ++k)
    level.drop(SingleDrop{.view = "img19",
                          .target = "teeth",
                          .slot = "side" + std::to_string(12 + k),
                          .flag = "hit" + std::to_string(31 + k),
                          .plays = "ani" + std::to_string(k)}
                   .test());
}

// A lock held by the scene in its close-up, with the door it opens; `copyView` (if any) shows the
// door and the pieces again beside the close-up's hotspot, posed from the solved flag. Solved, the
// pieces stand on their targets on every entry unless not `posesPieces` (then on their first frame).
struct SceneLock {
  std::string view, prefix;
  std::vector<int> targets;
  std::vector<std::string> needs;
  std::string solved, door;
  int doorLast;
  Steps effect;
  std::string copyView;
  bool posesPieces = true;
};

void sceneLock(LevelBuilder& level, const SceneLock& s) {
  level.view(s.view).add(clip(s.door));
  std::string hotspot = "click" + std::to_string(trailingNumber(s.view));
  if (!s.copyView.empty()) addCopies(level, {{s.copyView, s.door, hotspot, "", 0, true}}, clip);
  addViewLocks(level, {{.view = s.view,
                        .prefix = s.prefix,
                        .targets = s.targets,
                        .needs = s.needs,
                        .solved = s.solved,
                        .effect = s.effect,
                        .copies = s.copyView.empty() ? std::vector<std::string>{} : std::vector{s.copyView},
                        .whenSolved = {pose(s.door, s.doorLast)},
                        .posesPieces = s.posesPieces,
                        .near = s.door,
                        .copiesNear = hotspot}});
}

void dialLocks(LevelBuilder& level) {
  // The puzzle coin is paid after the door starts, in the solving tap. A solved aol shows its
  // pieces on their first frame, not on their targets.
  sceneLock(level, {"img8", "aol", {4, 6, 7}, {"hit5", "hit6", "hit7"}, "hit8", "door1", 6,
                    {play("door1", 2), payCoins()}, "", false});
  level.view("img1").step(poseIf("door1", {"hit8"}, 6));

  sceneLock(level, {"img11", "bol", {8, 6, 4, 9}, {"hit10"}, "hit11", "door2", 10, {play("door2", 2)}, "img3"});
  sceneLock(level, {"img15", "col", {4, 8, 4, 8}, {"hit14"}, "hit15", "door3", 10, {play("door3", 2)}, "img1"});
  sceneLock(level, {"img22", "hol", {3, 2, 2, 3, 2, 3}, {"hit36"}, "hit37", "door6", 10,
                    {play("door6", 2), payCoins()}, "img4"});
  sceneLock(level, {"img25", "kol", {3, 5, 4}, {"hit39"}, "hit40", "door7", 2, {pose("door7", 2)}, "img3"});
  sceneLock(level, {"img30", "nol", {2, 2, 8, 9, 5, 6, 9, 2, 7, 7}, {"hit45"}, "hit46", "door10", 15,
                    {play("door10", 2), hideSlots({"side22"})}, "img3"});
  sceneLock(level, {"img35", "rol", {4, 5, 6, 3, 7, 8}, {"hit53"}, "hit54", "door13", 10, {play("door13", 2)},
                    "img3"});

  for (const DialBox& b : dialBoxes()) level.add(b);
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  dialLocks(level);
}

}  // namespace level04
