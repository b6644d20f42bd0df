// The puzzles of level 3: the release handler's drops (single drops, the reusable tool, the balls
// and the halves), the three sets of interchangeable sockets, the two trigger clips, the three
// view locks that pay the puzzle coins, the eight dial boxes and the two-step exit trigger.
#include "level03.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/kinds/sockets.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level03 {

using namespace lb::scene;

namespace {

void drops(LevelBuilder& level) {
  // One slot on one target: the target plays from frame 2 (with the parts it turns), the slot is
  // used up and the flag set.
  addDrops(level, {
                      {"img9", "fire1", "side4", "hit8"},
                      {"img10", "board", "side5", "hit9"},
                      {.view = "img26", .target = "door6", .slot = "side11", .flag = "hit30", .also = {pose("door6.mack", 2)}},
                      {"img37", "stoneface", "side17", "hit41"},
                      {"img8", "wood1", "side18", "hit42"},
                      {"img44", "sa1", "side24", "hit54"},
                      {"img45", "sa2", "side25", "hit55"},
                      {.view = "img48", .target = "door14", .slot = "side28", .flag = "hit60", .also = {pose("door14.star1", 2)}},
                  });
  // The tool side2: kept after stone1, used up on stone2 (behind the gate, so always later).
  level.add(ReusableTool{.slot = "side2",
                         .uses = {{.view = "img7", .target = "stone1", .flag = "hit7"},
                                  {.view = "img25", .target = "stone2", .flag = "hit29", .final = true}}});
  // Four balls on door11 in any order, counted down; the fourth opens the door.
  level.add(DropSet{.view = "img41",
                    .target = "door11",
                    .pieces = posedPieces(family("side", 19, 22), 46, family("door11.ball", 1, 4)),
                    .counter = 0,
                    .joint = {play("door11", 2)}});
  // The halves on dia in either order; the second plays its first run and offers itm28 beside it.
  level.add(DropSet{.view = "img49",
                    .target = "dia",
                    .pieces = shownPieces({"side26", "side27"}, 58, {"dia.dia1", "dia.dia2"}),
                    .joint = {play("dia", 2), offer({"itm28"})}});
  addDrops(level, {{.view = "img49", .target = "dia", .slot = "side29", .flag = "hit61", .from = 19}});
}

void sockets(LevelBuilder& level) {
  // Six skulls for six sockets in three groups, one group per view lock; the groups' indicators
  // are pictures only. The first socket a slot overlaps decides (filled: nothing happens).
  Sockets skulls;
  skulls.slots = {"side1", "side3", "side6", "side7", "side8", "side9"};
  skulls.sockets = {{.view = "img16", .target = "skull1", .filled = "hit16"},
                    {.view = "img16", .target = "skull2", .filled = "hit17"},
                    {.view = "img17", .target = "skullhit", .filled = "hit18", .parts = {"skull3"}},
                    {.view = "img18", .target = "skull4", .filled = "hit19"},
                    {.view = "img18", .target = "skull5", .filled = "hit20"},
                    {.view = "img18", .target = "skull6", .filled = "hit21"}};
  skulls.groups = {{{"skull1", "skull2"}, "red"}, {{"skullhit"}, "blue"}, {{"skull4", "skull5", "skull6"}, "yell"}};
  skulls.copies = {"img1"};
  level.add(skulls);

  Sockets st;
  st.slots = {"side10", "side12", "side13", "side14"};
  for (int k = 1; k <= 4; ++k)
    st.sockets.push_back({.view = "img" + std::to_string(28 + k), .target = "st" + std::to_string(k),
                          .filled = "hit" + std::to_string(32 + k)});
  st.fill = Sockets::Fill::Play;
  st.rest = 21;
  st.copies = {"img2"};
  level.add(st);

  // The face pieces: either fills either face, which then waits on frame 2 for its trigger.
  for (const TriggerClip& face : triggerClips()) level.add(face);
  Sockets faces;
  faces.slots = {"side15", "side23"};
  for (const TriggerClip& face : triggerClips()) faces.sockets.push_back({.view = face.view, .target = face.name, .filled = face.filled});
  faces.fill = Sockets::Fill::Step;
  faces.triggers = true;
  level.add(faces);
}

void locks(LevelBuilder& level) {
  // Two-state view locks in img1's close-ups; each needs its skull group and pays a puzzle coin.
  // The lock picture shows the lock open once solved.
  addPosed(level, {{"img19", "lock1", "hit22", 2}, {"img20", "lock2", "hit23", 2}, {"img21", "lock3", "hit24", 2}},
           clip);
  addViewLocks(level, {
                          {.view = "img19", .prefix = "dol", .targets = {1, 2, 1, 2, 2}, .needs = {"hit19", "hit20", "hit21"},
                           .solved = "hit22", .effect = {pose("lock1", 2), payCoins()}, .copies = {"img1"},
                           .pieceFrames = 2, .copiesNear = "click19"},
                          {.view = "img20", .prefix = "fol", .targets = {1, 2, 1, 1, 1}, .needs = {"hit18"},
                           .solved = "hit23", .effect = {pose("lock2", 2), payCoins()}, .copies = {"img1"},
                           .pieceFrames = 2, .copiesNear = "click20"},
                          {.view = "img21", .prefix = "gol", .targets = {1, 1, 2, 1, 2}, .needs = {"hit16", "hit17"},
                           .solved = "hit24", .effect = {pose("lock3", 2), payCoins()}, .copies = {"img1"},
                           .pieceFrames = 2, .copiesNear = "click21"},
                      });
  for (const DialBox& box : dialBoxes()) level.add(box);
}

// The exit: side30 on etriger arms it (frame 2); a tap on the armed trigger turns it to frame 3
// and opens the exit door, whose end starts the exit animation, whose end finishes the level.
void exit(LevelBuilder& level) {
  addDrops(level, {{.view = "img4", .target = "etriger", .slot = "side30", .flag = "hit62", .posed = true}});
  level.view("img4").prop({.name = "etriger",
                           .flag = "hit63",
                           .rest = 3,
                           .needs = {{"hit62", 1}},
                           .effect = {pose("etriger", 3), play("edoor", 2)},
                           .redraw = {poseIf("etriger", {"hit62"}, 2), poseIf("etriger", {"hit63"}, 3)}});
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  sockets(level);
  locks(level);
  exit(level);
}

}  // namespace level03
