// The puzzles of level 31: the release handler's single drops, the picture gate of img1, the tool
// side4 on the three fruit containers, the stack of six fruits used on the juice, the tags on
// taghit closed by side31, the fixed order on honeyhit, the keys on keyhit, the two loads of the
// switch and the tap on `site`, and the nine dial locks. No drop or lock plays a sound or pays a
// coin.
#include "level31.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/item_rule.h"
#include "scene/kinds/picture_gate.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/kinds/stack_counter.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level31 {

using namespace lb::scene;

namespace {

const std::vector<SingleDrop>& drops() {
  static const std::vector<SingleDrop> rows = {
      {"img25", "board01", "side39", "hit58"},
      // side11 on img39's door plays anim1, whose frame 27 opens the door.
      {.view = "img39", .target = "door3", .slot = "side11", .flag = "hit14", .plays = "anim1"},
      {"img1", "wood1", "side12", "hit15"},
      {"img14", "wood2", "side6", "hit16"},
      {.view = "img22", .target = "honeyhit2", .slot = "side24", .flag = "hit29", .plays = "honey1"},
      {"img26", "paint", "side28", "hit32"},
      {"img29", "itm31", "side30", "hit36"},
      {"img33", "coindoor", "side33", "hit44"},
      {"img34", "rot1", "side34", "hit45"},
      {.view = "img38", .target = "keyhit", .slot = "side36", .flag = "hit52", .plays = "zoom1"},
      {.view = "img38", .target = "keyhit", .slot = "side37", .flag = "hit53", .plays = "zoom2"},
      {.view = "img38", .target = "keyhit", .slot = "side38", .flag = "hit54", .plays = "zoom3"},
      {.view = "img3", .target = "prohit", .slot = "side35", .flag = "hit47", .plays = "cloth", .from = 3,
       .condition = all({"hit46"})},
      // The switch takes its two loads in either order, each playing its own stage.
      {"img28", "swich", "side29", "hit34"},
      {.view = "img28", .target = "swich", .slot = "side20", .flag = "hit35", .from = 26},
  };
  return rows;
}

// The six pictures on pichit, in the order of their pictures pic1 to pic6; the gated hotspots of
// img1 lead on only once all six are in (click2 with the click sound).
PictureGate pictures() {
  static const char* slots[] = {"side14", "side13", "side5", "side7", "side8", "side9"};
  PictureGate gate{.view = "img1", .target = "pichit"};
  for (int k = 1; k <= 6; ++k)
    gate.pictures.push_back({slots[k - 1], "hit" + std::to_string(16 + k), "pic" + std::to_string(k)});
  gate.hotspots = {{.hotspot = "click2", .to = "img3", .click = true}, {.hotspot = "click17"}, {.hotspot = "click18"},
                   {.hotspot = "click19"}, {.hotspot = "click22"}, {.hotspot = "click41"}};
  return gate;
}

// The six fruits share side10; the second fruit taken from a container, whichever it is, also
// hides that container's slot.
StackCounter fruits(LevelBuilder& level) {
  StackCounter stack{.slot = "side10", .counter = 0, .full = 6, .use = StackCounter::Use{"img11", "juice", "hit13"}};
  for (int c = 0; c < 3; ++c) {
    int a = 10 + 2 * c, b = a + 1;
    for (int k : {a, b}) {
      stack.members.push_back(itemName(k));
      itemRule(level, itemName(k)).extra.push_back(
          when(all({taken(a), taken(b)}), {hideSlots({"side" + std::to_string(c + 1)})}));
    }
  }
  return stack;
}

void dropSets(LevelBuilder& level) {
  // taghit: the three tags in any order, each playing its cup; side31 closes the set.
  ViewBuilder& img30 = level.view("img30");
  img30.add(clip("taghit"));
  for (int k = 1; k <= 3; ++k) img30.add(clip("cup" + std::to_string(k)));
  for (int k = 1; k <= 3; ++k) {
    Obj tag = clip("tag" + std::to_string(k));
    tag.visible = false;
    img30.add(std::move(tag));
  }
  img30.add(clip("anim3"));
  DropSet tags{.view = "img30", .target = "taghit",
               .closing = DropSet::Piece{.slot = "side31", .flag = "hit40", .mark = {play("anim3", 2)}}};
  for (int k = 1; k <= 3; ++k)
    tags.pieces.push_back({.slot = "side" + std::to_string(24 + k), .flag = "hit" + std::to_string(36 + k),
                           .mark = {play("cup" + std::to_string(k), 2)}});
  Steps redraw;
  for (int k = 1; k <= 3; ++k) redraw.push_back(showIf("tag" + std::to_string(k), {"hit" + std::to_string(36 + k)}));
  redraw.push_back(when(all({"hit40"}), {pose("anim3", 181), pose("tag1", 26), pose("tag2", 26), pose("tag3", 26)}));
  tags.redraw = redraw;
  level.add(tags);
  // honeyhit: side22, then side21, then side23; out of turn a drop does nothing.
  level.view("img21").add(clip("honeyhit")).add(clip("anim2"));
  level.add(DropSet{.view = "img21", .target = "honeyhit",
                    .pieces = {{.slot = "side22", .flag = "hit26", .mark = {pose("anim2", 2)}},
                               {.slot = "side21", .flag = "hit27", .mark = {play("anim2", 3)}},
                               {.slot = "side23", .flag = "hit28", .mark = {play("anim2", 37)}}},
                    .fixedOrder = true,
                    .redraw = {when(all({"hit28"}), {pose("anim2", 80)},
                                    {when(all({"hit27"}), {pose("anim2", 36)}, {poseIf("anim2", {"hit26"}, 2)})})}});
}

// img28: the switch shows its furthest stage; `site` starts the third once side20 is in.
void theSwitch(LevelBuilder& level) {
  ViewBuilder& img28 = level.view("img28");
  img28.add(clip("swich")).add(clip("site"));
  img28.step(when(all({"hit59"}), {pose("swich", 119)},
                  {when(all({"hit35"}), {pose("swich", 78)}, {poseIf("swich", {"hit34"}, 25)})}));
  img28.step(tapRuns("site", {when({{"hit59", 0}, {"hit35", 1}}, {play("swich", 79), set("hit59")})}));
}

// img38: keyhit and the zooms that turn the pieces of tri; a piece whose key is in starts each
// entry on frame 2, before the lock's own set-up (tri does not read the keys' flags).
void keys(LevelBuilder& level) {
  ViewBuilder& img38 = level.view("img38");
  img38.add(clip("keyhit"));
  for (int k = 1; k <= 3; ++k) img38.add(clip("zoom" + std::to_string(k)));
  img38.add(clip("lock2"));
  for (int k = 1; k <= 3; ++k) img38.step(poseIf("tri" + std::to_string(k), {"hit" + std::to_string(51 + k)}, 2));
}

// The dial locks, each in its own close-up, each needing one flag besides its pattern.
const std::vector<ViewLockRow>& locks() {
  static const std::vector<ViewLockRow> rows = {
      {.view = "img24", .prefix = "no", .targets = {2, 3, 5, 6}, .needs = {"hit30"}, .solved = "hit31",
       .prizes = {25, 26, 27}},
      {.view = "img27", .prefix = "col", .targets = {8, 7, 6, 5, 4}, .needs = {"hit58"}, .solved = "hit33",
       .prizes = {29}},
      {.view = "img31", .prefix = "sym", .targets = {6, 5, 4}, .needs = {"hit40"}, .solved = "hit41", .prizes = {32}},
      {.view = "img32", .prefix = "arr", .targets = {7, 9}, .needs = {"hit42"}, .solved = "hit43",
       .effect = {pose("heart", 2)}, .whenSolved = {pose("heart", 2)}},
      {.view = "img35", .prefix = "ao", .targets = {6, 3, 6}, .needs = {"hit47"}, .solved = "hit48", .prizes = {36}},
      {.view = "img36", .prefix = "bo", .targets = {7, 8, 4}, .needs = {"hit47"}, .solved = "hit49", .prizes = {37}},
      {.view = "img37", .prefix = "co", .targets = {10, 4, 7}, .needs = {"hit47"}, .solved = "hit50", .prizes = {38}},
      {.view = "img38", .prefix = "tri", .targets = {8, 8, 4}, .needs = {"hit55"}, .solved = "hit56",
       .effect = {pose("lock2", 2)}, .whenSolved = {pose("lock2", 2)}},
      {.view = "img41", .prefix = "rose", .targets = {8, 6, 5, 9}, .needs = {"hit29"}, .solved = "hit51",
       .effect = {pose("lock1", 2)}, .whenSolved = {pose("lock1", 2)}},
  };
  return rows;
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  addDrops(level, drops());
  // click41 rests on frame 2 once rose is open.
  level.view("img1").add(still("click41", "hotspot", 2));
  level.add(pictures());
  level.view("img1").step(poseIf("click41", {"hit51"}, 2));
  level.add(ReusableTool{.slot = "side4",
                         .uses = {{"img8", "fruit1", "hit10"}, {"img9", "fruit2", "hit11"}, {"img10", "fruit3", "hit12"}},
                         .repeats = true});
  level.add(fruits(level));
  dropSets(level);
  theSwitch(level);
  level.view("img3").add(clip("prohit"));
  level.view("img41").add(clip("lock1"));
  keys(level);
  addViewLocks(level, locks());
}

}  // namespace level31
