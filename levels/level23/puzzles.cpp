// The puzzles of level 23: the release handler's drops in the level's order (key, the exit gate,
// cake, img36's door14, wall, the glass's two pieces, the tv, the two gates, door9, door12,
// papers, keys), the drop sets of four on pic1 and hanhit, the scene lock aol of img7 and the
// nine dial boxes. No lock pays a coin.
#include "level23.h"
#include "scene/kinds/drop_set.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level23 {

using namespace lb::scene;

namespace {

const std::vector<SingleDrop>& drops() {
  static const std::vector<SingleDrop> rows = {
      {"img9", "key", "side2", "hit9"},
      // The exit: no flag; egate takes input at once and keeps it until "gover".
      {"img4", "egate", "side28"},
      {"img22", "cake", "side12", "hit27"},
      {"img36", "door14", "side25", "hit41"},
      {"img23", "wall", "side13", "hit28"},
      // The glass: side20 plays its first part, side21 (only after it) its second.
      {"img32", "glass", "side20", "hit36"},
      {.view = "img32", .target = "glass", .slot = "side21", .flag = "hit37", .from = 14, .condition = all({"hit36"})},
      // The tv takes side8 only once redbtn has turned it on.
      {.view = "img15", .target = "tv", .slot = "side8", .flag = "hit17", .from = 3, .condition = all({"hit16"})},
      {"img1", "gate1", "side4", "hit10"},
      {"img2", "gate2", "side11", "hit25"},
      {"img20", "door9", "side10", "hit24"},
      {"img31", "door12", "side19", "hit35"},
      {"img39", "papers", "side26", "hit44"},
      {.view = "img35", .target = "keys", .slot = "side22", .flag = "hit40", .posed = true},
  };
  return rows;
}

// A drop set of four in any order on one target of a close-up: each piece shows its own part.
DropSet fourOn(std::string view, std::string target, std::vector<std::string> slots, int firstFlag,
               std::vector<std::string> shown) {
  return {.view = std::move(view), .target = std::move(target), .pieces = shownPieces(slots, firstFlag, shown)};
}

void dropSets(LevelBuilder& level) {
  ViewBuilder& img29 = level.view("img29");
  img29.add(clip("pic1"));
  for (Obj& p : parts(family("pic", 2, 5))) img29.add(std::move(p));
  ViewBuilder& img18 = level.view("img18");
  img18.add(clip("hanhit"));
  for (Obj& p : parts(family("han", 1, 4))) img18.add(std::move(p));
  level.add(fourOn("img29", "pic1", {"side15", "side16", "side17", "side18"}, 30, family("pic", 2, 5)));
  level.add(fourOn("img18", "hanhit", {"side5", "side6", "side7", "side9"}, 19, family("han", 1, 4)));
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  addDrops(level, drops());
  dropSets(level);
  // aol opens door2 (itm2) and uses up side1, whose close-up shows the paper it needs; img1 shows
  // its pieces and door2 as pictures.
  level.view("img7").add(clip("door2"));
  addViewLocks(level, {{.view = "img7", .prefix = "aol", .targets = {3, 3, 1, 3, 3, 3, 1, 1}, .needs = {"hit6"},
                        .solved = "hit7", .effect = {play("door2", 2), hideSlots({"side1"})}, .copies = {"img1"},
                        .whenSolved = {pose("door2", 10)}, .copiesNear = "click7"}});
  for (const DialBox& box : dialBoxes()) level.add(box);
}

}  // namespace level23
