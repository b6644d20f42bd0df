// The puzzles of level 12: the release handler's seven drops (five reveal clips, the exit clip,
// the full bag on the egg, in that table order), the bag as a stack counter of twenty, and the
// five dial locks armed by clue views or by the three fruits.
#include "level12.h"
#include "scene/kinds/dial_lock.h"
#include "scene/kinds/stack_counter.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level12 {

using namespace lb::scene;

namespace {

void drops(LevelBuilder& level) {
  // One slot on one target: the clip plays from frame 2, then the slot is hidden unless it stays
  // (side5 on the pot is the inspected slot, hidden only by the pick-up of itm7).
  addDrops(level, {
                      {.view = "img10", .target = "pothit", .slot = "side5", .flag = "hit11", .plays = "anim1",
                       .keepsSlot = true},
                      {"img3", "click36", "side7"},
                      {.view = "img15", .target = "waterhit", .slot = "side2", .flag = "hit12", .plays = "anim2"},
                      {"img17", "treehit", "side3", "hit13"},
                      {.view = "img22", .target = "stickhit", .slot = "side4", .flag = "hit16", .plays = "anim3"},
                      {.view = "img24", .target = "jukhit", .slot = "side6", .flag = "hit17", .plays = "anim4"},
                  });
  // The bag: twenty items of play (itm20 lies in a view nothing leads to), used whole on the egg.
  std::vector<StackCounter::Member> members;
  for (int k = 1; k <= 20; ++k) {
    std::string item = "itm" + std::to_string(k);
    members.push_back(k == 7 ? StackCounter::Member(item, {"side5"}) : StackCounter::Member(item));
  }
  members.emplace_back("itm26");
  level.add(StackCounter{.slot = "side1",
                         .counter = 0,
                         .members = members,
                         .full = 20,
                         .use = StackCounter::Use{.view = "img35", .target = "egghit", .flag = "hit28",
                                                  .effect = {play("egganim", 2)}}});
}

// The locks of the close-ups: armed by clue views or by the three fruits; solved, each opens its
// lock clip, shows and offers its item (if any), and the no, star and ro locks pay puzzle coins.
// Ten frames a piece; a piece stepped past its target comes round again from frame 1.
const std::vector<LockRow> kLocks = {
    {.view = "img19", .prefix = "arr", .targets = {6, 7, 8, 5}, .arming = {"hit14"}, .solved = "hit15",
     .opens = "lock1"},
    {.view = "img26", .prefix = "no", .targets = {8, 9, 10, 6}, .arming = {"hit18"}, .solved = "hit19",
     .opens = "lock2", .item = "itm16", .coin = true},
    {.view = "img28", .prefix = "star", .targets = {5, 4, 6}, .arming = {"hit20"}, .solved = "hit21",
     .opens = "lock3", .item = "itm17", .coin = true},
    {.view = "img32", .prefix = "ro", .targets = {6, 5, 4}, .arming = {"hit23", "hit24", "hit25"}, .solved = "hit22",
     .opens = "lock4", .item = "itm18", .coin = true},
    {.view = "img34", .prefix = "rod", .targets = {6, 4, 5}, .arming = {"hit26"}, .solved = "hit27",
     .opens = "lock5", .item = "itm19"},
};

void locks(LevelBuilder& level) {
  for (const LockRow& r : kLocks) level.view(r.view).add(clip(r.opens));
  addLocks(level, kLocks);
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  locks(level);
}

}  // namespace level12
