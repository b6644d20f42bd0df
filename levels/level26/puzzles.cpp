// The puzzles of level 26: the release handler's twelve rules in their table order, the four
// unguarded dial locks (har, pra, gow, col) and the laptop's typed code lock.
#include "level26.h"
#include "scene/clue_codes.h"
#include "scene/kinds/code_lock.h"
#include "scene/kinds/dial_lock.h"
#include "scene/kinds/drop_set.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level26 {

using namespace lb::scene;

namespace {

void drops(LevelBuilder& level) {
  addDrops(level, {
                      {.view = "img3", .target = "redbox", .slot = "side1", .plays = "movie1"},
                      {.view = "img4", .target = "lightuse", .slot = "side2", .plays = "movie2"},
                      {.view = "img5", .target = "key1use", .slot = "side3", .plays = "movie3"},
                      {.view = "img11", .target = "scaleuse", .slot = "side7", .plays = "movie4"},
                      {.view = "img15", .target = "holeuse", .slot = "side11"},
                      {.view = "img17", .target = "key2use", .slot = "side12", .plays = "movie5"},
                  });
  // The three glasses on the candle holder, in any order; each shows at once.
  level.view("img19").add(clip("cguse"));
  for (const char* glass : {"cg1", "cg2", "cg3"}) level.view("img19").add(clip(glass));
  level.add(DropSet{.view = "img19",
                    .target = "cguse",
                    .pieces = shownPieces({"side4", "side5", "side6"}, 8, {"cg1", "cg2", "cg3"})});
  // The blades, in any order: each animation's end sets its flag (blade 3 plays movie7).
  addDrops(level, {
                      {.view = "img20", .target = "bladeuse", .slot = "side8", .plays = "movie6"},
                      {.view = "img20", .target = "bladeuse", .slot = "side10", .plays = "movie7"},
                      {.view = "img20", .target = "bladeuse", .slot = "side9", .plays = "movie8"},
                      {.view = "img12", .target = "twouse", .slot = "side13", .plays = "movie9"},
                      {.view = "img12", .target = "twouse", .slot = "side15", .plays = "movie10",
                       .condition = {{"hit16"}}},
                      {.view = "img26", .target = "bookuse", .slot = "side14", .plays = "movie11"},
                  });
  // The three keys, each on its own keyhole, in any order: each sets its lock's flag at once, and
  // the third sends the scene to the exit while its animation has only begun.
  DropSet keys{.view = "img30", .target = "key5use", .joint = {goView("img31")}};
  for (auto [slot, flag, movie, hole] : {std::tuple{"side18", "hit21", "movie12", "key5use"},
                                         {"side17", "hit22", "movie13", "key4use"},
                                         {"side16", "hit23", "movie14", "key3use"}})
    keys.pieces.push_back({.slot = slot, .flag = flag, .mark = {play(movie, 2)}, .target = hole});
  level.add(keys);
}

// An unguarded lock: every tap steps its piece and tests; a match with the needs sends the target
// to frame 2, whose own step sets the solved flag. The pieces rest on frame 1 on every entry; the
// target shows open from the solved flag.
struct Unguarded {
  const char* view;
  const char* prefix;
  std::vector<int> targets;
  std::vector<std::string> needs;
  const char* target;
  const char* solved;
};

void locks(LevelBuilder& level) {
  const std::vector<Unguarded> rows = {
      {"img21", "har", {4, 3, 5}, {"hit8", "hit9", "hit10"}, "door2op", "hit11"},
      {"img27", "pra", {7, 8, 3}, {"hit12", "hit13", "hit14"}, "drow1op", "hit15"},
      {"img28", "gow", {3, 10, 2, 4}, {"hit17"}, "drow2op", "hit18"},
      {"img29", "col", {3, 5, 2}, {"hit24"}, "drow3op", "hit20"},
  };
  for (const Unguarded& r : rows) {
    ViewBuilder& v = level.view(r.view);
    v.add(clip(r.target));
    // Ten frames a piece; a piece stepped past its last frame comes round again from frame 1.
    level.add(DialLock{.view = r.view,
                       .rule = {.prefix = r.prefix,
                                .targets = r.targets,
                                .needs = all(r.needs),
                                .guard = Guard::Unguarded,
                                .effect = {pose(r.target, 2)},
                                .pieceFrames = 10},
                       .posesPieces = false});
    v.step(poseIf(r.target, {r.solved}, 2));
  }
  // What the placeholder art shows of each lock's clue: its code, in the lock's close-up, once
  // the drops or the laptop that it needs have set its flags in other views.
  std::vector<CodeRow> codes;
  for (const Unguarded& r : rows) codes.push_back({r.view, spelledCode(r.targets), r.needs});
  addCodes(level, codes);
}

// The laptop opens to the answer word once the book in img26 has been opened.
void laptop(LevelBuilder& level) {
  level.view("img24").add(clip("lapin"));
  level.add(CodeLock{.view = "img24", .answer = std::string(kAnswerWord), .clue = "hit19", .target = "lapin", .solved = "hit24"});
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  locks(level);
  laptop(level);
}

}  // namespace level26
