// The puzzles of level 9: the release handler's drops by view (the two fixed-order pairs, the
// single drops, the sockets of img13, the sets on pump, frihit and coinhit, the combine of img32,
// the exit door), the five frozen dial locks of the scene (aol and dol pay puzzle coins; gol, the
// third, stands nested in img26: clips.cpp), and the four click steppers.
#include "level09.h"
#include "scene/kinds/click_stepper.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/inspect_combine.h"
#include "scene/kinds/sockets.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level09 {

using namespace lb::scene;

namespace {

// Each step of a pair starts a stage of its two-stage clip; the second slot waits for the first.
void pairs(LevelBuilder& level) {
  level.add(DropSet{.view = "img5",
                    .target = "flower1",
                    .pieces = {{.slot = "side1", .flag = "hit3", .mark = {play("flower1", 2)}},
                               {.slot = "side2", .flag = "hit4", .mark = {play("flower1", 19)}}},
                    .fixedOrder = true});
  level.add(DropSet{.view = "img11",
                    .target = "nett",
                    .pieces = {{.slot = "side7", .flag = "hit11", .mark = {pose("anim3", 2)}},
                               {.slot = "side8", .flag = "hit12", .mark = {play("anim3", 3)}}},
                    .fixedOrder = true});
}

void singleDrops(LevelBuilder& level) {
  addDrops(level, {
                      {"img6", "flower2", "side3", "hit5", "anim1"},
                      {"img33", "edoor", "side31", "hit43"},
                      {"img30", "stone1", "side27", "hit39"},
                      {.view = "img24", .target = "ballhit", .slot = "side18", .flag = "hit24", .posed = true},
                      {"img19", "keyhit", "side12", "hit17"},
                      {"img10", "door1", "side6", "hit10"},
                      {"img15", "sand", "side11", "hit16", "anim5"},
                      // The flower in place shows aol's code beside it (views.cpp).
                      {.view = "img7", .target = "flower3", .slot = "side4", .flag = "hit6", .posed = true,
                       .also = {show("code")}},
                  });
  // side28 brings out the statue with its two items.
  level.drop({.view = "img31",
              .target = "muthu",
              .slots = {"side28"},
              .effect = {show("muthu"), offer({"itm29", "itm30"}), hideSlot(),
                         set("hit40")}});
}

void sets(LevelBuilder& level) {
  // Either of side9 and side10 in either socket of img13, one socket a release, dia1 tried first.
  level.add(Sockets{.slots = {"side9", "side10"},
                    .sockets = {{.view = "img13", .target = "dia1", .filled = "hit13"},
                                {.view = "img13", .target = "dia2", .filled = "hit14"}},
                    .guard = Sockets::Guard::Condition,
                    .copies = {"img1"}});
  // The pump's three in any order: the pump clips show it complete (clips.cpp).
  DropSet pump{.view = "img20", .target = "pump"};
  for (auto [slot, flag, ani] : {std::tuple{"side13", "hit18", "ani1"}, {"side14", "hit19", "ani2"},
                                 {"side15", "hit20", "ani3"}})
    pump.pieces.push_back({.slot = slot, .flag = flag, .mark = {play(ani, 2)}});
  level.add(pump);
  level.add(DropSet{.view = "img27",
                    .target = "frihit",
                    .pieces = posedPieces({"side16", "side19", "side20", "side21", "side22"}, 27,
                                          {"fri1", "fri2", "fri3", "fri4", "fri5"}),
                    .joint = {offer({"itm23"})}});
  level.add(DropSet{.view = "img29",
                    .target = "coinhit",
                    .pieces = shownPieces({"side23", "side24", "side25", "side26"}, 35, {"coin1", "coin2", "coin3", "coin4"}),
                    .joint = {offer({"itm27"})}});
  // side29 is looked at in img32; it and side30 go on the hidden itm31, which comes out once both
  // are in; side29 stays carried until itm31 is taken.
  ViewBuilder& img32 = level.view("img32");
  img32.add(clip("pic1")).add(clip("pic2"));
  level.add(InspectCombine{.container = "side29",
                           .view = "img32",
                           .target = "itm31",
                           .parts = {{.slot = "side29", .flag = "hit41", .shows = "pic1", .keep = true},
                                     {.slot = "side30", .flag = "hit42", .shows = "pic2"}},
                           .item = "itm31",
                           .hidesMarks = true});
}

// The frozen locks of the close-ups: their pieces step until solved, and each opens once its
// pieces show the targets while every flag it needs is 1. img1 keeps pictures of aol's, bol's and
// col's pieces. Ten frames a piece; a piece stepped past its target comes round again from frame 1.
void locks(LevelBuilder& level) {
  addViewLocks(level, {
                          {.view = "img7", .prefix = "aol", .targets = {3, 4, 5, 6, 7, 8, 2}, .needs = {"hit6"},
                           .solved = "hit7", .effect = {payCoins()},
                           .copies = {"img1"}, .prizes = {5}},
                          {.view = "img9", .prefix = "bol", .targets = {2, 5, 4, 3}, .needs = {"hit8"}, .solved = "hit9",
                           .effect = {play("anim2", 2), hideSlots({"side5"})}, .copies = {"img1"}},
                          {.view = "img14", .prefix = "col", .targets = {7, 5}, .needs = {"hit14", "hit13"},
                           .solved = "hit15", .effect = {play("anim4", 2)}, .copies = {"img1"}},
                          {.view = "img21", .prefix = "dol", .targets = {6, 7, 5}, .needs = {"hit18", "hit19", "hit20"},
                           .solved = "hit21", .effect = {payCoins()},
                           .prizes = {17}},
                          {.view = "img23", .prefix = "fol", .targets = {3, 5, 4}, .needs = {"hit22"}, .solved = "hit23",
                           .effect = {hideSlots({"side17"})}, .prizes = {18}},
                      });
}

// roun is tapped itself once side18 is on ballhit; lin1 .. lin3 are stepped by their buttons. Each
// stops on its target, where it offers its items (again on every later entry).
void steppers(LevelBuilder& level) {
  level.add(ClickStepper{.view = "img25",
                         .clip = "roun",
                         .positions = 7,
                         .arming = {"hit24"},
                         .target = 7,
                         .reached = "hit25",
                         .items = {"itm19", "itm20", "itm21"},
                         .rePose = true});
  ViewBuilder& img28 = level.view("img28");
  for (auto [k, target] : {std::pair{1, 9}, {2, 8}, {3, 9}}) {
    std::string n = std::to_string(k);
    img28.add(clip("lin" + n));
    level.add(ClickStepper{.view = "img28",
                           .clip = "lin" + n,
                           .positions = target,
                           .button = "btn" + n,
                           .target = target,
                           .reached = "hit" + std::to_string(31 + k),
                           .items = {"itm" + std::to_string(23 + k)},
                           .rePose = true});
  }
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  pairs(level);
  singleDrops(level);
  sets(level);
  locks(level);
  steppers(level);
}

}  // namespace level09
