// The puzzles of level 12: the release handler's seven drops (five reveal clips, the exit clip,
// the full bag on the egg, in that table order), the bag as a stack counter of twenty, and the
// five dial locks armed by clue views or by the three fruits.
#include "level12.h"
#include "scene/kinds/dial_lock.h"
#include "scene/kinds/stack_counter.h"
#include "scene/steps.h"

namespace level12 {

using namespace lb::scene;

namespace {

// One slot on one target: the clip plays from frame 2, then the slot is hidden unless it stays
// (side5 on the pot is the inspected slot, hidden only by the pick-up of itm7).
struct Single {
  const char* view;
  const char* target;
  const char* slot;
  const char* plays;
  const char* flag;  // "" : none
  bool slotStays = false;
};
constexpr Single kSingles[] = {
    {"img10", "pothit", "side5", "anim1", "hit11", true}, {"img3", "click36", "side7", "click36", ""},
    {"img15", "waterhit", "side2", "anim2", "hit12"},     {"img17", "treehit", "side3", "treehit", "hit13"},
    {"img22", "stickhit", "side4", "anim3", "hit16"},     {"img24", "jukhit", "side6", "anim4", "hit17"},
};

void drops(LevelBuilder& level) {
  for (const Single& d : kSingles) {
    Steps effect{play(d.plays, 2)};
    if (!d.slotStays) effect.push_back(hideSlot());
    if (*d.flag) effect.push_back(set(d.flag));
    level.drop({.view = d.view, .target = d.target, .slots = {d.slot}, .effect = effect});
  }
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

// A lock of the close-up `view`: its lock clip opens, its item (if any) is shown and offered,
// and the no, star and ro locks pay puzzle coins first.
struct LockRow {
  const char* view;
  const char* prefix;
  std::vector<int> targets;
  std::vector<std::string> arming;
  const char* lockClip;
  const char* item;  // "" : none
  const char* solved;
  bool coins;
};

void locks(LevelBuilder& level) {
  const std::vector<LockRow> rows = {
      {"img19", "arr", {6, 7, 8, 5}, {"hit14"}, "lock1", "", "hit15", false},
      {"img26", "no", {8, 9, 10, 6}, {"hit18"}, "lock2", "itm16", "hit19", true},
      {"img28", "star", {5, 4, 6}, {"hit20"}, "lock3", "itm17", "hit21", true},
      {"img32", "ro", {6, 5, 4}, {"hit23", "hit24", "hit25"}, "lock4", "itm18", "hit22", true},
      {"img34", "rod", {6, 4, 5}, {"hit26"}, "lock5", "itm19", "hit27", false},
  };
  for (const LockRow& r : rows) {
    ViewBuilder& v = level.view(r.view);
    v.add(clip(r.lockClip));
    Steps effect;
    if (r.coins) effect.push_back(payCoins());
    effect.push_back(pose(r.lockClip, 2));
    if (*r.item) {
      effect.push_back(show(r.item));
      effect.push_back(armItems({r.item}));
    }
    // Ten frames a piece; a piece stepped past its target comes round again from frame 1.
    level.add(DialLock{.view = r.view,
                       .rule = {.prefix = r.prefix,
                                .targets = r.targets,
                                .solved = r.solved,
                                .guard = Guard::Arming,
                                .arming = r.arming,
                                .effect = effect,
                                .pieceFrames = 10,
                                .cycles = true},
                       .whenSolved = {pose(r.lockClip, 2)}});
    if (*r.item) v.item(r.item, all({r.solved}));
  }
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  locks(level);
}

}  // namespace level12
