// The puzzles of level 13: the release handler's drops in the level's order (the exit key, the
// two pots, the four faces, the flowers, the arrow, the full stack of ten, the two eggs), the five
// stack counters, the six armed dial locks (arr, ball and ron pay puzzle coins), the click
// stepper of img30 and the stone of img6.
#include "level13.h"
#include "scene/kinds/click_stepper.h"
#include "scene/kinds/dial_lock.h"
#include "scene/kinds/stack_counter.h"
#include "scene/steps.h"

namespace level13 {

using namespace lb::scene;

namespace {

// One slot on one target: `plays` (default: the target) plays from frame 2, then the `also`
// steps, the slot is used up unless it stays, and the flag is set ("": none).
struct SingleDrop {
  std::string view;
  std::string target;
  std::string slot;
  std::string flag{};
  std::string plays{};
  Steps also{};
  bool keepsSlot = false;
};

void addDrops(LevelBuilder& level, const std::vector<SingleDrop>& rows) {
  for (const SingleDrop& d : rows) {
    Steps effect{play(d.plays.empty() ? d.target : d.plays, 2)};
    effect.insert(effect.end(), d.also.begin(), d.also.end());
    if (!d.keepsSlot) effect.push_back(hideSlot());
    if (!d.flag.empty()) effect.push_back(set(d.flag));
    level.drop({.view = d.view, .target = d.target, .slots = {d.slot}, .effect = effect});
  }
}

// A stack of two completes a face: the face rests on frame 2 and its eye shows.
StackCounter face(std::string slot, int counter, std::vector<StackCounter::Member> members, std::string view,
                  int k, std::string flag) {
  std::string n = std::to_string(k);
  return {.slot = std::move(slot),
          .counter = counter,
          .members = std::move(members),
          .full = 2,
          .use = StackCounter::Use{.view = std::move(view),
                                   .target = "facehit" + n,
                                   .flag = std::move(flag),
                                   .effect = {pose("face" + n, 2), show("eye" + n)}}};
}

void drops(LevelBuilder& level) {
  addDrops(level, {
                      {"img4", "ekeyhit", "side13", "", "eanim"},
                      {"img5", "pot1", "side5", "hit6"},
                      // side6 stays: the pick-up of itm6 that its drop brings out takes it away.
                      {.view = "img10", .target = "pot2", .slot = "side6", .flag = "hit7", .plays = "anim1",
                       .keepsSlot = true},
                  });
  level.add(face("side2", 2, {"itm3", "itm4"}, "img13", 1, "hit8"));
  level.add(face("side3", 3, {"itm2", "itm5"}, "img14", 2, "hit9"));
  level.add(face("side1", 1, {"itm1", "itm7"}, "img15", 3, "hit10"));
  level.add(face("side4", 4, {StackCounter::Member("itm6", {"side6"}), "itm8"}, "img16", 4, "hit11"));
  addDrops(level, {
                      {"img18", "flowerhit", "side7", "hit13", "anim2"},
                      {"img19", "flowerhit2", "side8", "hit14", "door2", {pose("flower", 2)}},
                      {"img20", "arrhit", "side9", "hit15", "anim3"},
                  });
  std::vector<StackCounter::Member> ten;
  for (int k = 21; k <= 30; ++k) ten.emplace_back("itm" + std::to_string(k));
  level.add(StackCounter{.slot = "side10",
                         .counter = 0,
                         .members = ten,
                         .full = 10,
                         .use = StackCounter::Use{.view = "img35", .target = "greenhit", .flag = "hit25",
                                                  .effect = {play("green", 2)}}});
  // The two eggs on the sand face, in either order.
  addDrops(level, {
                      {"img36", "sandface", "side11", "hit26", "anim5"},
                      {"img36", "sandface", "side12", "hit27", "anim6"},
                  });
}

// An armed lock of a close-up. `opens` rests on frame 2 (its view poses it from the solved flag,
// views.cpp) and the pieces are hidden; `item` is shown and offered; `plays` plays from frame 2.
struct LockRow {
  const char* view;
  const char* prefix;
  std::vector<int> targets;
  std::vector<std::string> arming;
  const char* solved;
  const char* opens = "";
  const char* item = "";
  const char* plays = "";
  bool coin = false;
};

void locks(LevelBuilder& level) {
  const std::vector<LockRow> rows = {
      {"img17", "arr", {7, 6, 4, 5}, {"hit8", "hit9", "hit10", "hit11"}, "hit12", "door1", "", "", true},
      {"img22", "ball", {4, 4, 3, 5, 3, 6, 4}, {"hit15"}, "hit16", "", "itm22", "", true},
      {"img24", "ron", {5, 3, 2, 7, 2, 7, 6, 5, 6, 3, 2, 5}, {"hit17"}, "hit18", "", "itm23", "", true},
      {"img26", "no", {9, 10, 8, 7}, {"hit20"}, "hit19", "door3"},
      {"img28", "co", {6, 8, 7, 5}, {"hit22"}, "hit21", "door4"},
      {"img37", "cam", {4, 6}, {"hit26", "hit27"}, "hit28", "", "", "keydoor"},
  };
  for (const LockRow& r : rows) {
    Steps effect;
    if (*r.opens) effect.push_back(pose(r.opens, 2));
    if (*r.item) effect.insert(effect.end(), {show(r.item), armItems({r.item})});
    if (*r.plays) effect.push_back(play(r.plays, 2));
    if (r.coin) effect.push_back(payCoins());
    if (*r.opens)
      for (const std::string& piece : family(r.prefix, 1, static_cast<int>(r.targets.size())))
        effect.push_back(hide(piece));
    // Ten frames a piece; a piece on its last frame stays there until the view is entered again.
    level.add(DialLock{.view = r.view,
                       .rule = {.prefix = r.prefix,
                                .targets = r.targets,
                                .solved = r.solved,
                                .guard = Guard::Arming,
                                .arming = r.arming,
                                .effect = effect,
                                .pieceFrames = 10},
                       .hidesPieces = *r.opens != '\0'});
  }
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  locks(level);
  level.add(ClickStepper{.view = "img30",
                         .clip = "roundcl",
                         .positions = 8,
                         .arming = {"hit23"},
                         .target = 8,
                         .reached = "hit24",
                         .items = {"itm26"},
                         .rePose = true});
  level.view("img6").add(clip("stone")).prop({.name = "stone", .flag = "hit5", .rest = 6});
}

}  // namespace level13
