// The puzzles of level 30: the release handler's drops in the level's order (the stones on side5,
// the boun on bounhit, the single drops, the match on the four candles, the lit candles on their
// holders, the stone on side24, the half circle's combine and the exit), and the six dial boxes.
#include "level30.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level30 {

using namespace lb::scene;

namespace {

// The stones in any order: each plays side5 from frame 2 and counts countNum1 down.
void stones(LevelBuilder& level) {
  DropSet set{.view = "img16", .target = "side5", .counter = 1};
  for (auto [slot, flag] : {std::pair{"obj7", "hit10"}, {"obj8", "hit11"}, {"obj9", "hit13"}})
    set.pieces.push_back({.slot = slot, .flag = flag, .mark = {stoneFixture().contribute()}});
  level.add(set);
}

// The boun in any order: each shows its own picture on bounhit and counts countNum down.
void bouns(LevelBuilder& level) {
  ViewBuilder& img11 = level.view("img11");
  img11.add(clip("bounhit"));
  for (Obj& p : parts(family("boun", 11, 15), 1, false)) img11.add(std::move(p));
  level.add(DropSet{.view = "img11",
                    .target = "bounhit",
                    .pieces = shownPieces(family("obj", 1, 5), 15, family("boun", 11, 15)),
                    .counter = 0});
}

// The candle view: a fixture for each unlit candle ever picked up, lit by the match. The match
// lights only a candle the view shows (a hidden fixture would still take the drop), each once,
// and goes with the fourth.
void candles(LevelBuilder& level) {
  static const char* carried[] = {"itmtaken5", "itmtaken9", "itmtaken13", "itmtaken15"};
  ViewBuilder& img26 = level.view("img26");
  ReusableTool match{.slot = "obj18"};
  for (int k = 0; k < 4; ++k) {
    std::string fixture = "side" + std::to_string(14 + k), lit = "hit" + std::to_string(26 + k);
    img26.add(clip(fixture)).step(showIf(fixture, {carried[k]})).step(poseIf(fixture, {lit}, 6));
    match.uses.push_back({.view = "img26", .target = fixture, .flag = lit, .needs = {{carried[k]}}});
  }
  level.add(match);
}

void drops(LevelBuilder& level) {
  stones(level);
  bouns(level);
  addDrops(level, {{"img19", "side8", "obj11", "hit20"},
                   {"img20", "side9", "obj12", "hit21"}});
  level.drop({.view = "img21", .target = "side10", .slots = {"obj13"},
              .effect = {pose("side10.puchihit", 2), play("side10", 2), hideSlot(), set("hit22")}});
  addDrops(level, {{"img23", "side11", "obj15", "hit23"}});
  candles(level);
  for (int k = 0; k < 4; ++k)
    addDrops(level, {{"img27", "side" + std::to_string(18 + k), "obj" + std::to_string(19 + k),
                      "hit" + std::to_string(30 + k)}});
  level.drop({.view = "img30", .target = "side24", .slots = {"obj24"},
              .effect = {show("side24.stone21"), play("side24", 2), hideSlot(), set("hit36")}});
  addDrops(level, {{"img31", "side25", "obj26", "hit38"},
                   {"img32", "side26", "obj25", "hit39"},
                   {"img35", "side28", "obj28", "hit42"},
                   {"img37", "side30", "obj29", "hit44"},
                   // The half circle's combine: side31 rests on frame 2 and offers fullcir1.
                   {.view = "img38", .target = "side31", .slot = "obj30", .flag = "hit45", .posed = true},
                   {"img39", "side32", "obj31", "hit46"},
                   {"img3", "door1", "obj32", "hit48"}});
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  for (const DialBox& box : dialBoxes()) level.add(box);
  // side29's picture in img4 shows its pieces on their targets once solved.
  const DialBox& symbols = dialBoxes()[4];
  for (std::size_t k = 0; k < symbols.rule.targets.size(); ++k)
    level.view("img4").step(poseIf("side29." + symbols.rule.piece(static_cast<int>(k + 1)), {"hit43"},
                                   symbols.rule.targets[k]));
}

}  // namespace level30
