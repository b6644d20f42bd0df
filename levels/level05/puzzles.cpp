// Level 5's puzzles: the stack of six papers, the two collection views, the release handler's
// drop tests (single drops, drop sets, tools, sockets), the twelve dial boxes and the lock held by
// the scene in img17. The objects they act on are placed in views.cpp and clips.cpp.
#include "level05.h"
#include "scene/kinds/collection_view.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/kinds/sockets.h"
#include "scene/kinds/stack_counter.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level05 {

using namespace lb::scene;

namespace {

std::string hit(int k) { return "hit" + std::to_string(k); }

void items(LevelBuilder& level) {
  // The six papers fill side11 and count up; side11 is never dropped: img28 tests the set.
  level.add(StackCounter{.slot = "side11",
                         .counter = 0,
                         .members = {"itm11", "itm12", "itm13", "itm14", "itm15", "itm16"},
                         .full = 6,
                         .use = std::nullopt});
  level.inspect("side1", "img6");
  level.inspect("side31", "img47");

  // The collection views in their all-taken form: parts take no tap, a full set sets a flag.
  CollectionView papers;
  papers.view = "img28";
  papers.memberSlots = {"side11"};
  for (int k = 1; k <= 6; ++k)
    papers.parts.push_back({.name = "pap" + std::to_string(k), .taken = "itmtaken" + std::to_string(10 + k)});
  papers.tap = CollectionView::Tap::None;
  papers.allTakenFlag = "hit24";
  level.add(papers);

  CollectionView shelf;
  shelf.view = "img30";
  const int members[] = {2, 3, 6, 9, 10, 17};
  for (int k = 1; k <= 6; ++k) {
    std::string m = std::to_string(members[k - 1]);
    shelf.memberSlots.push_back("side" + m);
    shelf.parts.push_back({.name = "sheel" + std::to_string(k), .taken = "itmtaken" + m});
  }
  shelf.tap = CollectionView::Tap::None;
  shelf.allTakenFlag = "hit26";
  level.add(shelf);
}

// A drop set's target in its view with the objects its drops show, next to it (the four parts of
// apphit are pictures).
void drawSet(LevelBuilder& level, const std::string& view, const std::string& target,
             const std::vector<std::string>& beside) {
  level.view(view).add(clip(target));
  addBeside(level, {{view, target, beside}},
            [](const std::string& name) { return name.rfind("app", 0) == 0 ? parts({name})[0] : clip(name); });
}

void drops(LevelBuilder& level) {
  drawSet(level, "img42", "ronhit", family("ron", 1, 4));
  drawSet(level, "img44", "apphit", family("app", 1, 4));
  drawSet(level, "img51", "door18", {});
  drawSet(level, "img58", "cowhit", {"cow1", "cow2", "lock1"});
  addDrops(level, {
                      {"img1", "gate1", "side18", "hit28"},
                      {"img12", "lamp1", "side4", "hit16"},
                      {"img19", "skull", "side7", "hit22"},
                      {"img20", "door5", "side8", "hit23"},
                      {"img34", "water1", "side19", "hit31"},
                      {"img35", "water2", "side20", "hit32"},
                      {"img39", "lamp2", "side23", "hit36"},
                      {"img47", "snake", "side32", "hit52"},
                      {"img57", "cow", "side39", "hit63"},
                  });

  level.add(ReusableTool{.slot = "side5",
                         .uses = {{.view = "img14", .target = "face1", .flag = "hit18"},
                                  {.view = "img15", .target = "face2", .flag = "hit19"},
                                  {.view = "img16", .target = "face3", .flag = "hit20"}}});
  level.add(ReusableTool{.slot = "side30",
                         .uses = {{.view = "img45", .target = "bag", .flag = "hit51"},
                                  {.view = "img52", .target = "chair1", .flag = "hit58"},
                                  {.view = "img53", .target = "chair2", .flag = "hit59"}}});
  level.add(ReusableTool{.slot = "side33",
                         .uses = {{.view = "img49", .target = "wod1", .flag = "hit54"},
                                  {.view = "img50", .target = "wod2", .flag = "hit55"}}});

  // ronhit: four pieces, each playing its own clip; the box door16 reads the four flags.
  DropSet ron;
  ron.view = "img42";
  ron.target = "ronhit";
  const int ronRest[] = {17, 15, 20, 19};
  for (int k = 1; k <= 4; ++k) {
    std::string r = "ron" + std::to_string(k);
    ron.pieces.push_back({.slot = "side" + std::to_string(24 + k), .flag = hit(41 + k), .mark = {play(r, 2)}});
    ron.redraw.push_back(poseIf(r, {hit(41 + k)}, ronRest[k - 1]));
  }
  level.add(ron);

  // apphit: four parts shown one by one; the fourth shows itm30, which can be taken at once.
  level.add(DropSet{.view = "img44",
                    .target = "apphit",
                    .pieces = shownPieces({"side21", "side22", "side24", "side29"}, 47, family("app", 1, 4)),
                    .joint = {offer({"itm30"})}});
  // itm30 lies on apphit, hidden until the set is full (its pick-up is offered only then).
  level.view("img44").item("itm30", all(family("hit", 47, 50)));

  DropSet dias;
  dias.view = "img51";
  dias.target = "door18";
  dias.pieces = posedPieces({"side34", "side35"}, 56, {"door18.dia1", "door18.dia2"});
  dias.joint = {play("door18", 2)};
  dias.redraw = {poseIf("door18.dia1", {"hit56"}, 2), poseIf("door18.dia2", {"hit57"}, 2),
                 when(all({"hit56", "hit57"}), {pose("door18", 10)})};
  level.add(dias);

  DropSet cows;
  cows.view = "img58";
  cows.target = "cowhit";
  cows.pieces = posedPieces({"side36", "side40"}, 64, {"cow1", "cow2"});
  cows.joint = {pose("lock1", 2)};
  cows.redraw = {poseIf("cow1", {"hit64"}, 2), poseIf("cow2", {"hit65"}, 2),
                 when(all({"hit64", "hit65"}), {pose("lock1", 2)})};
  level.add(cows);

  Sockets ko;
  ko.slots = {"side37", "side38"};
  ko.sockets = {{.view = "img54", .target = "kohit1", .filled = "hit60", .parts = {"ko1", "ko2"}},
                {.view = "img55", .target = "kohit2", .filled = "hit61", .parts = {"ko3", "ko4"}}};
  ko.fill = Sockets::Fill::Show;
  ko.copies = {"img2"};
  level.add(ko);
}

void locks(LevelBuilder& level) {
  // The boxes stand in their close-ups and live in the main views.
  for (const DialBox& b : dialBoxes()) level.add(b);

  // fol: held by the scene in img17 with the door it opens; img1 shows copies that take no taps.
  level.view("img17").add(clip("door4"));
  addViewLocks(level, {{.view = "img17",
                        .prefix = "fol",
                        .targets = {2, 3, 3, 2, 2, 3},
                        .needs = {"hit18", "hit19", "hit20"},
                        .solved = "hit21",
                        .effect = {pose("door4", 2), payCoins()},
                        .copies = {"img1"},
                        .whenSolved = {pose("door4", 2)},
                        .pieceFrames = 4}});
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  items(level);
  drops(level);
  locks(level);
}

}  // namespace level05
