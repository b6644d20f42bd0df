// The puzzles of level 24: the release handler's drops (side1 on door2, the exit key on edoor,
// side18 on the triger, side10 on the ball, side12 on ir1, side14 on han), the three sets that
// share one target each (the five water items on water, the five papers on paper, the six lights
// on lt1), the tool side20 on the three drums, the seven dial boxes, the scene locks rol, sol and
// tol of img4's close-ups and the lock vol of img4 itself.
#include "level24.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level24 {

using namespace lb::scene;

namespace {

std::string hit(int k) { return "hit" + std::to_string(k); }

const std::vector<SingleDrop>& drops() {
  static const std::vector<SingleDrop> rows = {
      {"img8", "door2", "side1", "hit8"},
      // The exit: no flag; the door holds input until it sends the level to "gover".
      {"img1", "edoor", "side25"},
      {.view = "img29", .target = "triger", .slot = "side18", .flag = "hit34", .posed = true},
      {"img18", "ball", "side10", "hit19"},
      // The cascade's need hit23 is set at the drop, before the irons have run.
      {"img22", "ir1", "side12", "hit23"},
      {"img25", "han", "side14", "hit25"},
  };
  return rows;
}

// A set whose slots all go on one target; the slot decides which part moves: piece K sets
// hit(firstFlag + K - 1) and runs marks[K - 1].
DropSet sharedTarget(const std::string& view, const std::string& target, const std::vector<int>& slots,
                     int firstFlag, const std::vector<Step>& marks, int counter = -1, Needs gate = {}) {
  DropSet s{.view = view, .target = target, .gate = std::move(gate), .counter = counter};
  for (std::size_t k = 0; k < slots.size(); ++k)
    s.pieces.push_back({.slot = "side" + std::to_string(slots[k]),
                        .flag = hit(firstFlag + static_cast<int>(k)),
                        .mark = {marks[k]}});
  return s;
}

Steps each(const std::string& prefix, int count, Step (*make)(const std::string&)) {
  Steps out;
  for (int k = 1; k <= count; ++k) out.push_back(make(prefix + std::to_string(k)));
  return out;
}

// The water items turn the pieces of vol (to frame 2), the papers play their pictures, the lights
// light the lamps lt1 .. lt6.
void sets(LevelBuilder& level) {
  level.add(sharedTarget("img4", "water", {19, 21, 22, 23, 24}, 49,
                         each("vol", 5, [](const std::string& p) { return pose(p, 2); }), 1));
  level.add(sharedTarget("img27", "paper", {2, 3, 11, 13, 16}, 28,
                         each("anim", 5, [](const std::string& p) { return play(p, 2); }), -1, all({"hit27"})));
  level.add(sharedTarget("img16", "lt1", {4, 5, 6, 7, 8, 9}, 12,
                         each("lt", 6, [](const std::string& p) { return pose(p, 3); }), 0));
}

// rol, sol and tol open once their clue views are seen; img4 shows their pieces and their clips.
const std::vector<ViewLockRow>& sceneLocks() {
  static const std::vector<ViewLockRow> rows = [] {
    struct Row {
      const char *view, *prefix;
      std::vector<int> targets;
      const char *clue, *solved, *ani;
    };
    std::vector<ViewLockRow> r;
    for (const Row& x : {Row{"img31", "rol", {6, 9, 10}, "hit37", "hit38", "ani1"},
                         Row{"img33", "sol", {2, 5, 4}, "hit39", "hit40", "ani2"},
                         Row{"img35", "tol", {5, 6, 3}, "hit41", "hit42", "ani3"}})
      r.push_back({.view = x.view, .prefix = x.prefix, .targets = x.targets, .needs = {x.clue}, .solved = x.solved,
                   .effect = {play(x.ani, 2)}, .copies = {"img4"}, .whenSolved = {pose(x.ani, 20)}});
    return r;
  }();
  return rows;
}

// vol of img4: its pieces turn only once the five water items have placed them (frame 2, where
// every entry shows them again, solved or not), and it opens the water clip once img43 is seen.
DialLock vol() {
  return {.view = "img4",
          .rule = {.prefix = "vol",
                   .targets = {7, 5, 10, 8, 4},
                   .needs = all({"hit54"}),
                   .solved = "hit55",
                   .guard = Guard::Arming,
                   .arming = family("hit", 49, 53),
                   .effect = {play("water", 2)}},
          .posesPieces = false};
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  addDrops(level, drops());
  sets(level);
  level.add(ReusableTool{.slot = "side20",
                         .uses = {{"img39", "drum1", "hit46"}, {"img40", "drum2", "hit47"}, {"img41", "drum3", "hit48"}}});
  for (const DialBox& box : dialBoxes()) level.add(box);
  addViewLocks(level, sceneLocks());
  ViewBuilder& img4 = level.view("img4");
  for (int k = 1; k <= 5; ++k) img4.step(poseIf("vol" + std::to_string(k), {hit(48 + k)}, 2));
  level.add(vol());
}

}  // namespace level24
