// The puzzles of level 17: the release handler's drops in the level's order (single drops, the
// pumpkin's five parts and its two stages, bod, the coins on door11, the pots, side13's two uses,
// the pointer, the balls and side2's stones), the scene lock bol with btn1, and the pointer arr,
// a cycling click stepper of eight positions whose eighth sets hit11.
#include "level17.h"
#include "scene/kinds/click_stepper.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level17 {

using namespace lb::scene;

namespace {

const ClickStepper& pointer() {
  static const ClickStepper s{.view = "img11", .clip = "arr", .className = "khjchfj_62", .positions = 8,
                              .target = 8, .cycles = true, .targetFlag = "hit11", .placed = "hit10"};
  return s;
}

const std::vector<std::string> kPumpkinParts = {"pumpkin.pum", "pumpkin.can1", "pumpkin.can2", "pumpkin.can3",
                                                "pumpkin.can4"};

// The pumpkin's redraw, in img49 and img3: each placed part shown, then the stage it has reached.
Steps pumpkinRedraw() {
  Steps s;
  for (int k = 0; k < 5; ++k) s.push_back(showIf(kPumpkinParts[k], {"hit" + std::to_string(51 + k)}));
  s.push_back(when(all({"hit57"}), {pose("pumpkin", 95)}, {poseIf("pumpkin", {"hit56"}, 47)}));
  return s;
}

void drops(LevelBuilder& level) {
  addDrops(level, {{"img5", "knife", "side1", "hit4"},
                   {"img48", "edoor", "side30", "hit60"},
                   {"img18", "gate1", "side4", "hit14"},
                   {"img11", "woodb", "side21", "hit38"}});
  // The pumpkin: its five parts in any order, then side29 plays the first segment; side2 the
  // second (ReusableTool below, its last use).
  level.add(DropSet{.view = "img49",
                    .target = "pumpkin",
                    .pieces = shownPieces({"side16", "side15", "side18", "side22", "side28"}, 51, kPumpkinParts),
                    .closing = DropSet::Piece{.slot = "side29", .flag = "hit56", .mark = {play("pumpkin", 2)}}});
  // bod takes side27 again and again; the nol box uses the slot up.
  addDrops(level, {{.view = "img45", .target = "bod", .slot = "side27", .flag = "hit48", .keepsSlot = true}});
  // The coins on door11, counted down on countNum2; the fourth sends door11 to frame 2.
  level.add(DropSet{.view = "img44",
                    .target = "door11",
                    .pieces = posedPieces(family("side", 23, 26), 44, {"coin1", "coin2", "coin3", "coin4"}),
                    .counter = 2,
                    .joint = {pose("door11", 2)}});
  // side17 on the three pots, side13 on pillo1 and pump, each in any order.
  level.add(ReusableTool{.slot = "side17",
                         .uses = {{"img31", "pot1", "hit31"}, {"img32", "pot2", "hit32"}, {"img33", "pot3", "hit33"}}});
  level.add(ReusableTool{.slot = "side13", .uses = {{"img25", "pillo1", "hit22"}, {"img28", "pump", "hit25"}}});
  level.drop({.view = "img11", .target = "arr", .slots = {"side3"}, .effect = [] {
                Steps s = pointer().place();
                s.insert(s.begin(), hideSlot());
                return s;
              }()});
  // The balls: all four on ball1's place, which counts while ball1 is hidden.
  DropSet balls{.view = "img23",
                .target = "ball1",
                .pieces = shownPieces(family("side", 5, 8), 17, {"ball1", "ball2", "ball3", "ball4"}),
                .counter = 0};
  for (auto& p : balls.pieces) p.target = "ball1";
  level.add(balls);
  // side2 on the four stones (it stays), last on the pumpkin once its first segment has played.
  ReusableTool knife{.slot = "side2"};
  for (int k = 1; k <= 4; ++k)
    knife.uses.push_back({"img" + std::to_string(5 + k), "stone" + std::to_string(k), "hit" + std::to_string(4 + k)});
  knife.uses.push_back(
      {.view = "img49", .target = "pumpkin", .flag = "hit57", .effect = {play("pumpkin", 48)}, .needs = all({"hit56"}),
       .final = true});
  level.add(knife);
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  level.add(pointer());
  level.view("img49").add(clip("pumpkin")).steps(pumpkinRedraw());
  level.view("img3").steps(pumpkinRedraw()).step(hideIf("pumpkin.itm30", {taken(30)}));
  // The scene lock bol: pieces step from the first tap; it opens on 2, 5, 6, 9 once the pointer
  // has shown its eighth position, shows btn1 and pays a coin. img1 shows its pieces and btn1.
  level.view("img12").add(clip("btn1"));
  level.view("img1").add(clip("btn1"));
  addViewLocks(level, {{"img12", "bol", {2, 5, 6, 9}, {"hit11"}, "hit12", {show("btn1"), payCoins()}, {"img1"}}});
  for (const char* view : {"img1", "img12"}) level.view(view).step(showIf("btn1", {"hit12"}));
  // btn1 opens lock1, and with it door2 of img13 (posed open there, never played).
  level.view("img12").prop({.name = "btn1", .flag = "hit13", .posed = true, .needs = all({"hit12"}),
                            .effect = {pose("lock1", 2)}});
  for (const DialBox& box : dialBoxes()) level.add(box);
}

}  // namespace level17
