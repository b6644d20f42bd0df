// Level 6's puzzles: the release handler's drop tests, the three drop sets (door3's parts, the ten
// gate items, the seven candles and the match), the thirteen dial boxes with their main-view
// copies, the scene-held lock of "img31", the click stepper of "img11" and the photo frame.
#include "level06.h"
#include "scene/kinds/click_stepper.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/take_back_clip.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level06 {

using namespace lb::scene;

namespace {

void drops(LevelBuilder& level) {
  // Each in a view of its own, so their order does not matter.
  addDrops(level, {
                      {"img1", "fish", "side19", "hit36"},
                      {"img2", "edoor", "side39"},  // the exit key starts the exit door and records nothing
                      {.view = "img5", .target = "plant1", .slot = "side1", .flag = "hit4", .condition = {{"hit4", 0}}},
                      {"img9", "tree", "side4", "hit8"},
                      {"img10", "weel", "side5", "hit10"},
                      {"img22", "stone2", "side14", "hit20"},
                      {"img30", "fish1", "side20", "hit37"},
                      {"img38", "pot2", "side25", "hit44"},
                      {"img46", "door13", "side30", "hit52"},
                      {"img55", "frit", "side37", "hit67"},
                  });
  level.drop({.view = "img36", .target = "fruit", .slots = {"side24"}, .effect = {show("fruit"), hideSlot(), set("hit42")}});
  // The book takes side28 only once it has been tapped open.
  level.drop({.view = "img43",
              .target = "book1",
              .slots = {"side28"},
              .condition = all({"hit48"}),
              .effect = {pose("book1", 3), hideSlot(), set("hit49")}});
  level.drop({.view = "img51",
              .target = "crown",
              .slots = {"side38"},
              .effect = {show("crown"), play("keyanim", 2), hideSlot(), set("hit69")}});

  level.add(DropSet{.view = "img16",
                    .target = "door3",
                    .pieces = posedPieces(family("side", 8, 10), 13, family("door3.puchi", 1, 3)),
                    .joint = {play("door3", 2)}});

  // The ten counted gate items, any order; the last one opens the gate.
  level.add(DropSet{.view = "img26",
                    .target = "gate1",
                    .pieces = posedPieces({"side2", "side3", "side6", "side7", "side11", "side13", "side15", "side16",
                                           "side17", "side18"},
                                          23, family("gate1.app", 1, 10)),
                    .counter = kGateItems,
                    .joint = {play("gate1", 2)}});

  // Seven candles in any order, then the match lights the fire.
  level.add(DropSet{.view = "img50",
                    .target = "firehit",
                    .pieces = shownPieces({"side21", "side22", "side23", "side26", "side29", "side31", "side32"}, 54,
                                          family("can", 1, 7)),
                    .closing = DropSet::Piece{.slot = "side34", .flag = "hit61", .mark = {play("fireanim", 2)}}});
}

void locks(LevelBuilder& level) {
  for (const DialBox& b : dialBoxes()) level.add(b);

  // The scene's own lock: pieces in "img31" (taps registered there only), copies in "img3".
  level.view("img31").add(clip("door7"));
  level.view("img3").add(clip("door7"));
  addViewLocks(level, {{.view = "img31",
                        .prefix = "jol",
                        .targets = {3, 4},
                        .needs = {"hit37"},
                        .solved = "hit38",
                        .effect = {pose("door7", 2)},
                        .copies = {"img3"},
                        .whenSolved = {pose("door7", 2)}}});

  // The pointer of "img11": every tap steps it and sets hit11, which the bol lock needs.
  level.add(ClickStepper{.view = "img11", .clip = "arr", .positions = 8, .stepFlag = "hit11"});

  level.add(TakeBackClip{.name = "phframe",
                         .className = "jkgfxjxfgj_162",
                         .slot = "side36",
                         .view = "img53",
                         .copies = {"img3"},
                         .part = "cloth",
                         .handler = "clothfuna",
                         .placedFlag = "hit64",
                         .returnedFlag = "hit65",
                         .shownFlag = "hit70",
                         .guard = "hit66"});
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  locks(level);
}

}  // namespace level06
