// The puzzles of level 10: the release handler's drops in table order (the single drops, the
// drop sets of pichit, eyehit (two pairs), peti, egghit and ballhit, the ron pieces on redhit,
// the logs on woodhit), the tool side24 on the six mushrooms, and the eight dial locks with the
// solved guard, three of which pay puzzle coins.
#include "level10.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level10 {

using namespace lb::scene;

namespace {

std::string hit(int k) { return "hit" + std::to_string(k); }
std::string side(int k) { return "side" + std::to_string(k); }

// A drop set of one target, any order: the K-th slot shows the K-th part and sets the K-th flag
// from `firstFlag` on; `joint` when all lie. The parts are drawn in the view, hidden until placed.
void dropSet(LevelBuilder& level, const std::string& view, const std::string& target, const std::vector<int>& slots,
             const std::vector<std::string>& parts, int firstFlag, Steps joint, Steps redraw = {}) {
  std::vector<std::string> slotNames;
  for (int k : slots) slotNames.push_back(side(k));
  level.add(DropSet{.view = view,
                    .target = target,
                    .pieces = shownPieces(slotNames, firstFlag, parts),
                    .joint = std::move(joint),
                    .redraw = std::move(redraw)});
  ViewBuilder& v = level.view(view);
  for (Obj& p : lb::scene::parts(parts, 1, false, kPartSize)) v.add(std::move(p));
}

void drops(LevelBuilder& level) {
  addDrops(level, {
                      {"img10", "door1", "side2", "hit9"},
                      {"img23", "ronwood", "side11", "hit29"},
                      {"img38", "door12", "side31", "hit56"},
                      {"img3", "mushes", "side34", "hit57"},  // the exit animation
                  });
  dropSet(level, "img37", "ballhit", {32, 33}, {"ball1", "ball2"}, 54, {offer({"itm31"})});
  // The sixth egg poses the hen on frame 2, which sets hit52.
  dropSet(level, "img35", "egghit", {25, 26, 27, 28, 29, 30}, family("egg", 1, 6), 46, {pose("hen", 2)});
  addDrops(level, {{"img24", "rectd", "side12", "hit30"}});
  // The tool: a done mushroom takes it again and replays; the sixth mushroom done hides it.
  ReusableTool tool{.slot = "side24", .repeats = true};
  for (int k = 1; k <= 6; ++k)
    tool.uses.push_back({.view = "img" + std::to_string(28 + k), .target = "mush" + std::to_string(k), .flag = hit(39 + k)});
  level.add(tool);
  dropSet(level, "img28", "peti", {21, 22, 23}, family("dai", 1, 3), 37, {pose("peti", 2)});
  // Two pairs of eyes on one target, each pair showing its own item.
  dropSet(level, "img25", "eyehit", {14, 18}, {"eye1", "eye2"}, 31, {offer({"itm21"})});
  dropSet(level, "img25", "eyehit", {19, 20}, {"eye3", "eye4"}, 33, {offer({"itm22"})});
  // The ron pieces: placed pieces of the ron lock, shown by their drops.
  level.drop({.view = "img22", .target = "redhit", .slots = {"side17"}, .effect = {show("ron1"), hideSlot(), set("hit26")}});
  level.drop({.view = "img22", .target = "redhit", .slots = {"side16"}, .effect = {show("ron2"), hideSlot(), set("hit27")}});
  addDrops(level, {
                      {"img16", "sand", "side9", "hit20"},
                      {"img14", "box1", "side10", "hit18"},
                      {.view = "img21", .target = "flowhit", .slot = "side15", .flag = "hit25", .plays = "water"},
                      {"img1", "door3", "side8", "hit16"},
                  });
  dropSet(level, "img11", "pichit", {4, 5, 6, 7}, family("pic", 1, 4), 12, {pose("door2", 2)},
          {when(all(family("hit", 12, 15)), {pose("door2", 2)})});
  // Each log starts the cut on its own and is shown at once; woodcut's last frame opens it.
  level.group({SingleDrop{.view = "img7", .target = "woodhit", .slot = "side1", .flag = "hit10", .plays = "woodcut",
                          .also = {show("wood1")}}
                   .test(),
               SingleDrop{.view = "img7", .target = "woodhit", .slot = "side3", .flag = "hit11", .plays = "woodcut",
                          .also = {show("wood2")}}
                   .test()});
}

// The eight locks, each with the solved guard; the col, part and rect locks pay puzzle coins.
// Pieces have 12 frames and stay on their last. The copies of the pieces in the main views stand
// by the hotspot of their close-up.
void locks(LevelBuilder& level) {
  std::vector<ViewLockRow> rows = {
      {.view = "img6", .prefix = "col", .targets = {3, 4, 2}, .needs = {"hit5"}, .solved = "hit6",
       .effect = {payCoins()}, .copies = {"img2"}, .prizes = {1}, .copiesNear = "click6"},
      {.view = "img9", .prefix = "co", .targets = {6, 4}, .needs = {"hit7"}, .solved = "hit8", .prizes = {2}},
      {.view = "img15", .prefix = "part", .targets = {3, 2, 2, 1, 2, 4, 4, 3, 1}, .solved = "hit19",
       .effect = {payCoins()}, .copies = {"img4"}, .prizes = {12}, .copiesNear = "click15"},
      {.view = "img18", .prefix = "no", .targets = {4, 8, 3, 7}, .needs = {"hit21"}, .solved = "hit22",
       .effect = {hide("door4"), hideSlots({"side13"})}, .copies = {"img4"}, .whenSolved = {hide("door4")},
       .hidesPieces = true, .copiesNear = "click18"},
      {.view = "img20", .prefix = "num", .targets = {3, 4, 5, 2}, .needs = {"hit23"}, .solved = "hit24",
       .effect = {hide("door5")}, .copies = {"img2"}, .whenSolved = {hide("door5")}, .copiesNear = "click20"},
      {.view = "img22", .prefix = "ron", .targets = {6, 6}, .solved = "hit28", .copies = {"img2"}, .prizes = {18},
       .placed = {"hit26", "hit27"}, .copiesNear = "click22"},
      {.view = "img27", .prefix = "rect", .targets = {10, 3, 6, 2}, .needs = {"hit35"}, .solved = "hit36",
       .effect = {pose("door8", 2), payCoins()}, .whenSolved = {pose("door8", 2)}, .hidesPieces = true},
      {.view = "img36", .prefix = "bull", .targets = {5, 4, 6}, .needs = {"hit52"}, .solved = "hit53",
       .effect = {pose("door10", 2)}, .whenSolved = {pose("door10", 2)}, .hidesPieces = true},
  };
  for (ViewLockRow& r : rows) r.pieceFrames = 12;
  addViewLocks(level, rows);
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  locks(level);
}

}  // namespace level10
