// The puzzles of level 8: the release handler's 34 drops (single drops, the ring and the ball on
// `ball`, the full stack on `round`, the two reusable tools, the arrows in their fixed order, the
// five counted pieces with their closing piece, the six boxes), the scene lock of img8, and where
// the eleven dial boxes stand.
#include "level08.h"
#include "scene/kinds/dial_lock.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/kinds/stack_counter.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level08 {

using namespace lb::scene;

namespace {

std::string hit(int k) { return "hit" + std::to_string(k); }

// The ring and the full composite slot on `ball`, in either order: each shows its part and sets
// its flag, and the second of the two opens the mouth.
void ball(LevelBuilder& level) {
  Step opens = joint({"hit59", "hit60"}, {play("mouth", 2)});
  level.group({{.view = "img65", .target = "ball", .slots = {"side31"},
                .effect = {show("ring"), hideSlot(), set("hit59"), opens}},
               {.view = "img65", .target = "ball", .slots = {"side40"}, .condition = all(family("itmtaken", 32, 39)),
                .effect = {show("ball"), hideSlot(), set("hit60"), opens}}});
}

// A tool used on four targets of four views, one target each; it goes with the fourth.
ReusableTool tool(const char* slot, const char* target, int firstView, int firstFlag) {
  ReusableTool t{.slot = slot};
  for (int k = 0; k < 4; ++k)
    t.uses.push_back({.view = "img" + std::to_string(firstView + k), .target = target + std::to_string(k + 1),
                      .flag = hit(firstFlag + k)});
  return t;
}

void drops(LevelBuilder& level) {
  addDrops(level, {
                      {"img12", "sand", "side7", "hit11"},
                      {"img15", "door4", "side8", "hit14"},
                      {"img66", "ekey", "side41", "hit61"},
                      {"img18", "frag", "side9", "hit22", "anim1"},
                      {"img36", "pot2", "side22", "hit30"},
                      // The paper takes side23 once unfolded, and plays on from frame 3.
                      {.view = "img34", .target = "paper", .slot = "side23", .flag = "hit31", .from = 3,
                       .condition = all({"hit29"})},
                  });
  ball(level);
  level.add(StackCounter{.slot = "side15",
                         .counter = 1,
                         .members = {"itm15", "itm16", "itm17", "itm18"},
                         .full = 4,
                         .use = StackCounter::Use{.view = "img27", .target = "round", .flag = "hit24"}});
  level.add(tool("side30", "ty", 52, 54));
  // The arrows, all after img49 is seen, each after the one before.
  DropSet arrows{.view = "img50", .target = "arr", .gate = all({"hit47"}), .fixedOrder = true};
  for (auto [slot, flag, anim] : {std::tuple{"side28", 51, "ani4"}, {"side26", 50, "ani3"}, {"side29", 52, "ani5"},
                                  {"side19", 48, "ani1"}, {"side25", 49, "ani2"}})
    arrows.pieces.push_back({.slot = slot, .flag = hit(flag), .mark = {play(anim, 2)}});
  level.add(arrows);
  // What the placeholder art shows of img49's clue: the arrows' order, as the items their tiles
  // name ("itm28" for side28), taken from the drop set so that it cannot drift.
  Obj order;
  order.name = "order";
  order.text = true;
  for (const DropSet::Piece& p : arrows.pieces)
    order.initialText += (order.initialText.empty() ? "" : " ") + ("itm" + p.slot.substr(4));
  order.w = 24 + 13.0 * static_cast<double>(order.initialText.size());
  order.h = 36;
  level.view("img49").add(std::move(order));
  level.add(tool("side27", "wood", 43, 42));
  // The five pieces, counted down as they are placed; side24 then sets them going.
  DropSet pieces{.view = "img38", .target = "unghit", .counter = 0};
  for (int k = 1; k <= 5; ++k)
    pieces.pieces.push_back(
        {.slot = "side" + std::to_string(9 + k), .flag = hit(32 + k), .mark = {pose("ung" + std::to_string(k), 2)}});
  pieces.closing = DropSet::Piece{.slot = "side24", .flag = "hit38", .mark = {play("ung1", 3)}};
  level.add(pieces);
  // The six boxes, in any order; door5 needs them all.
  DropSet boxes{.view = "img16", .target = "boxhit"};
  for (int k = 1; k <= 6; ++k)
    boxes.pieces.push_back(
        {.slot = "side" + std::to_string(k), .flag = hit(14 + k), .mark = {pose("box" + std::to_string(k), 2)}});
  level.add(boxes);
}

void locks(LevelBuilder& level) {
  // The scene lock: once solved, its pieces show frame 1 again and only door1 shows it open.
  level.add(DialLock{.view = "img8",
                     .rule = {.prefix = "aol",
                              .targets = {9, 6, 7},
                              .needs = all({"hit5", "hit6", "hit7"}),
                              .solved = "hit8",
                              .effect = {play("door1", 2)},
                              .pieceFrames = kDialFrames},
                     .posesPieces = false});
  // Each box live in its close-up, a picture of it by the close-up's hotspot in its main view;
  // both posed open once solved.
  std::vector<PosedRow> posed;
  std::vector<CopyRow> copies;
  for (const DialBox& b : dialBoxes()) {
    posed.push_back({b.views.front(), b.name, b.rule.solved, b.last});
    for (std::size_t i = 1; i < b.views.size(); ++i)
      copies.push_back({b.views[i], b.name, b.copiesNear, b.rule.solved, b.last});
  }
  addPosed(level, posed, clip);
  addCopies(level, copies, clip);
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  locks(level);
}

}  // namespace level08
