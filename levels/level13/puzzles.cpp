// The puzzles of level 13: the release handler's drops in the level's order (the exit key, the
// two pots, the four faces, the flowers, the arrow, the full stack of ten, the two eggs), the five
// stack counters, the six armed dial locks (arr, ball and ron pay puzzle coins), the click
// stepper of img30 and the stone of img6.
#include "level13.h"
#include "scene/kinds/click_stepper.h"
#include "scene/kinds/stack_counter.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level13 {

using namespace lb::scene;

namespace {

// The five stacks: each member's pick-up shows the stack slot and counts its counter up; the full
// stack dropped on its target completes a face (the face rests on frame 2 and its eye shows) or,
// the stack of ten, plays green. itm6 comes out of the carried side6, which its pick-up hides.
StackCounter::Use faceUse(const std::string& view, int face, const std::string& flag) {
  std::string k = std::to_string(face);
  return {.view = view, .target = "facehit" + k, .flag = flag, .effect = {pose("face" + k, 2), show("eye" + k)}};
}

const std::vector<StackCounter>& stacks() {
  static const std::vector<StackCounter> rows = [] {
    std::vector<StackCounter::Member> ten;
    for (int k = 21; k <= 30; ++k) ten.emplace_back(itemName(k));
    return std::vector<StackCounter>{
        {"side1", 1, {"itm1", "itm7"}, 2, faceUse("img15", 3, "hit10")},
        {"side2", 2, {"itm3", "itm4"}, 2, faceUse("img13", 1, "hit8")},
        {"side3", 3, {"itm2", "itm5"}, 2, faceUse("img14", 2, "hit9")},
        {"side4", 4, {StackCounter::Member("itm6", {"side6"}), "itm8"}, 2, faceUse("img16", 4, "hit11")},
        {"side10", 0, ten, 10,
         StackCounter::Use{.view = "img35", .target = "greenhit", .flag = "hit25", .effect = {play("green", 2)}}},
    };
  }();
  return rows;
}

// The single drops; each names its view, so of the drops before the two eggs at most one can
// match a release, and the stacks' drops may follow them.
void drops(LevelBuilder& level) {
  addDrops(level, {
                      {"img4", "ekeyhit", "side13", "", "eanim"},
                      {"img5", "pot1", "side5", "hit6"},
                      // side6 stays: the pick-up of itm6 that its drop brings out takes it away.
                      {.view = "img10", .target = "pot2", .slot = "side6", .flag = "hit7", .plays = "anim1",
                       .keepsSlot = true},
                      {"img18", "flowerhit", "side7", "hit13", "anim2"},
                      {.view = "img19", .target = "flowerhit2", .slot = "side8", .flag = "hit14", .plays = "door2",
                       .also = {pose("flower", 2)}},
                      {"img20", "arrhit", "side9", "hit15", "anim3"},
                      // The two eggs on the sand face, in either order.
                      {"img36", "sandface", "side11", "hit26", "anim5"},
                      {"img36", "sandface", "side12", "hit27", "anim6"},
                  });
  for (const StackCounter& stack : stacks()) level.add(stack);
}

// The six armed locks. arr, no and co open a door (and hide their pieces), ball and ron bring
// out an item of the stack of ten, cam plays keydoor open; arr, ball and ron pay a puzzle coin.
// Ten frames a piece; a piece stepped past its target comes round again from frame 1.
const std::vector<LockRow>& locks() {
  static const std::vector<LockRow> rows = {
      {.view = "img17", .prefix = "arr", .targets = {7, 6, 4, 5}, .arming = {"hit8", "hit9", "hit10", "hit11"},
       .solved = "hit12", .opens = "door1", .coin = true, .hidesPieces = true},
      {.view = "img22", .prefix = "ball", .targets = {4, 4, 3, 5, 3, 6, 4}, .arming = {"hit15"}, .solved = "hit16",
       .item = "itm22", .coin = true},
      {.view = "img24", .prefix = "ron", .targets = {5, 3, 2, 7, 2, 7, 6, 5, 6, 3, 2, 5}, .arming = {"hit17"},
       .solved = "hit18", .item = "itm23", .coin = true},
      {.view = "img26", .prefix = "no", .targets = {9, 10, 8, 7}, .arming = {"hit20"}, .solved = "hit19",
       .opens = "door3", .hidesPieces = true},
      {.view = "img28", .prefix = "co", .targets = {6, 8, 7, 5}, .arming = {"hit22"}, .solved = "hit21",
       .opens = "door4", .hidesPieces = true},
      {.view = "img37", .prefix = "cam", .targets = {4, 6}, .arming = {"hit26", "hit27"}, .solved = "hit28",
       .plays = "keydoor"},
  };
  return rows;
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  addLocks(level, locks());
  level.add(ClickStepper{.view = "img30",
                         .clip = "roundcl",
                         .positions = 8,
                         .arming = {"hit23"},
                         .target = 8,
                         .reached = "hit24",
                         .items = {"itm26"},
                         .rePose = true});
  addProps(level, {{"img6", "stone", "hit5", 6}}, clip);
}

}  // namespace level13
