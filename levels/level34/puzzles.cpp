// The puzzles of level 34: the release handler's single drops, the six drop sets (vanduhit,
// fahit, pallihit, the seeds on door8, the pieces of woodhit in img1, the placed pieces of bol on
// bolhit) and the set on firehit closed by side30, the combine of side7 and side8 in img15, the
// tool side15 on the four chadi, and the seven dial locks with their codes. No drop or lock
// plays a sound or pays a coin.
#include "level34.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/inspect_combine.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level34 {

using namespace lb::scene;

namespace {

// The single drops; side24 stays carried (lock dol takes it) and replays chadi on every drop.
const std::vector<SingleDrop>& drops() {
  static const std::vector<SingleDrop> rows = {
      {"img14", "sand1", "side6", "hit15"},
      {"img16", "man", "side9", "hit18"},
      {"img19", "door3", "side10", "hit19"},
      {"img21", "door6", "side14", "hit27"},
      {"img28", "pump", "side16", "hit33"},
      {"img30", "zomb", "side23", "hit39"},
      {.view = "img31", .target = "chadi", .slot = "side24", .flag = "hit40", .keepsSlot = true},
      {"img33", "wood", "side25", "hit42"},
      {"img40", "man2", "side31", "hit51"},
  };
  return rows;
}

// A set of pieces posed on frame 2 in the view of `target`, whose door plays from frame 2 once
// all are in and rests on `doorRest` on every later entry.
void doorSet(LevelBuilder& level, const std::string& view, const std::string& target,
             const std::vector<std::string>& slots, int firstFlag, const std::vector<std::string>& pieceNames,
             const std::string& door, int doorRest) {
  ViewBuilder& v = level.view(view);
  v.add(clip(target));
  for (const std::string& p : pieceNames) {
    Obj o = clip(p);
    o.near = target;
    v.add(std::move(o));
  }
  v.add(clip(door));
  std::vector<std::string> flags;
  Steps redraw;
  for (std::size_t k = 0; k < pieceNames.size(); ++k) {
    flags.push_back(numbered("hit", firstFlag + static_cast<int>(k)));
    redraw.push_back(poseIf(pieceNames[k], {flags.back()}, 2));
  }
  redraw.push_back(when(all(flags), {pose(door, doorRest)}));
  level.add(DropSet{.view = view, .target = target, .pieces = posedPieces(slots, firstFlag, pieceNames),
                    .joint = {play(door, 2)}, .redraw = redraw});
}

void dropSets(LevelBuilder& level) {
  doorSet(level, "img10", "vanduhit", family("side", 1, 4), 9, family("vandu", 1, 4), "door1", 17);
  doorSet(level, "img20", "fahit", family("side", 11, 13), 24, family("father", 1, 3), "door5", 17);
  doorSet(level, "img41", "pallihit", family("side", 32, 34), 52, family("palli", 1, 3), "door13", 17);

  // The seeds on door8 itself: all five send it to frame 2 and take the seeds away.
  ViewBuilder& img29 = level.view("img29");
  img29.add(clip("door8"));
  for (const std::string& s : family("seed", 1, 5)) {
    Obj o = clip(s);
    o.near = "door8";
    img29.add(std::move(o));
  }
  Steps done{pose("door8", 2)};
  for (const std::string& s : family("seed", 1, 5)) done.push_back(hide(s));
  Steps redraw;
  for (int k = 1; k <= 5; ++k) redraw.push_back(poseIf(numbered("seed", k), {numbered("hit", 33 + k)}, 2));
  redraw.push_back(when(all(family("hit", 34, 38)), done));
  level.add(DropSet{.view = "img29", .target = "door8",
                    .pieces = posedPieces(family("side", 18, 22), 34, family("seed", 1, 5)), .joint = done,
                    .redraw = redraw});

  // img1: the three pieces on woodhit open click42 (views.cpp); then side38 on edoor ends the level.
  level.view("img1").add(still("woodhit", "target", 1, parts(family("wod", 1, 3)))).add(clip("edoor"));
  level.add(DropSet{.view = "img1", .target = "woodhit",
                    .pieces = shownPieces(family("side", 35, 37), 55, family("woodhit.wod", 1, 3))});
  addDrops(level, {{"img1", "edoor", "side38"}});

  // img19: the placed pieces of lock bol, each shown by its own drop (door3's drop comes first).
  level.view("img19").add(clip("bolhit"));
  level.drop({.view = "img19", .target = "bolhit", .slots = {"side5"}, .effect = {show("bol1"), hideSlot(), set("hit21")}});
  level.drop({.view = "img19", .target = "bolhit", .slots = {"side17"}, .effect = {show("bol2"), hideSlot(), set("hit22")}});

  // img37: the three wood pieces, then side30 lights the fire.
  level.view("img37").add(still("firehit", "target", 1, parts(family("wood", 1, 3))));
  level.add(DropSet{.view = "img37", .target = "firehit",
                    .pieces = shownPieces(family("side", 26, 28), 46, family("firehit.wood", 1, 3)),
                    .closing = DropSet::Piece{.slot = "side30", .flag = "hit49", .mark = {play("fireanim", 2)}}});
}

// img15, the inspect view of side8: side7 and side8 on pichit, then itm9 out of the picture.
void picture(LevelBuilder& level) {
  ViewBuilder& img15 = level.view("img15");
  img15.add(still("pichit", "target", 1, parts({"pic1", "pic2"})));
  Obj item;
  item.name = "itm9";
  item.role = "item";
  item.near = "pichit";
  item.visible = false;
  img15.add(std::move(item));
  level.add(InspectCombine{.container = "side8",
                           .view = "img15",
                           .target = "pichit",
                           .parts = {{.slot = "side7", .flag = "hit16", .shows = "pichit.pic2"},
                                     {.slot = "side8", .flag = "hit17", .shows = "pichit.pic1", .keep = true}},
                           .item = "itm9",
                           .hidesMarks = true});
}

// The seven locks, each in its own close-up, frozen once solved; the main views show copies of
// their pieces. gol is a two-state lock: each cell shows one of two frames.
const std::vector<ViewLockRow>& locks() {
  static const std::vector<ViewLockRow> rows = {
      {.view = "img12", .prefix = "aol", .targets = {4, 5, 3, 2}, .needs = {"hit13"}, .solved = "hit14",
       .effect = {play("door2", 2)}, .copies = {"img2"}, .whenSolved = {pose("door2", 17)}, .near = "door2",
       .copiesNear = "click12"},
      {.view = "img19", .prefix = "bol", .targets = {2, 3}, .needs = {"hit20"}, .solved = "hit23",
       .effect = {pose("door4", 2)}, .copies = {"img3"}, .whenSolved = {pose("door4", 2)},
       .placed = {"hit21", "hit22"}, .near = "bolhit", .copiesNear = "click19"},
      {.view = "img27", .prefix = "col", .targets = {4, 5, 9, 9}, .needs = family("hit", 28, 31), .solved = "hit32",
       .effect = {pose("door7", 2)}, .copies = {"img5"}, .whenSolved = {pose("door7", 2)}, .hidesPieces = true,
       .near = "door7", .copiesNear = "click27"},
      {.view = "img32", .prefix = "dol", .targets = {10, 5, 8}, .needs = {"hit40"}, .solved = "hit41",
       .effect = {pose("door9", 2), hideSlots({"side24"})}, .copies = {"img5"}, .whenSolved = {pose("door9", 2)},
       .hidesPieces = true, .near = "door9", .copiesNear = "click32"},
      {.view = "img34", .prefix = "eol", .targets = {3, 2, 2, 3, 3, 1, 3, 3, 3, 4, 3, 3, 1, 4, 3}, .solved = "hit44",
       .copies = {"img5"}, .copiesNear = "click34"},
      {.view = "img35", .prefix = "fol", .targets = {8, 4, 9}, .needs = {"hit44"}, .solved = "hit43",
       .effect = {play("door11", 2)}, .copies = {"img5"}, .whenSolved = {pose("door11", 22)}, .hidesPieces = true,
       .near = "door11", .copiesNear = "click35"},
      {.view = "img39", .prefix = "gol", .targets = {2, 1, 2, 1, 2, 2, 1, 2, 1, 2, 1, 2, 2, 2, 2, 2, 1, 2, 2, 2,
                                                      1, 2, 1, 2, 1, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2, 1, 2, 1, 2, 2},
       .needs = {"hit49"}, .solved = "hit50", .effect = {play("door12", 2)}, .copies = {"img4"},
       .whenSolved = {play("door12", 2)}, .pieceFrames = 2, .hidesPieces = true, .near = "door12",
       .copiesNear = "click39"},
  };
  return rows;
}

// The codes of the locks whose needs are drops or another lock, written in their close-ups once
// those hold (eol needs nothing: its code shows from the start). aol and bol have clue views.
std::vector<CodeRow> codes() {
  std::vector<CodeRow> out;
  for (const ViewLockRow& r : locks()) {
    if (r.prefix == "aol" || r.prefix == "bol") continue;
    std::string code;
    for (int t : r.targets) code += (code.empty() ? "" : " ") + std::to_string(t);
    out.push_back({r.view, code, r.needs});
  }
  return out;
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  addDrops(level, drops());
  dropSets(level);
  picture(level);
  level.add(ReusableTool{.slot = "side15",
                         .uses = {{"img23", "chadi1", "hit28"}, {"img24", "chadi2", "hit29"},
                                  {"img25", "chadi3", "hit30"}, {"img26", "chadi4", "hit31"}},
                         .repeats = true});
  // The doors the locks open, before the lock's pieces are laid out beside them.
  level.view("img12").add(clip("door2"));
  level.view("img19").add(clip("door4"));
  level.view("img27").add(clip("door7"));
  level.view("img32").add(clip("door9"));
  level.view("img35").add(clip("door11"));
  level.view("img39").add(clip("door12"));
  addViewLocks(level, locks());
  addCodes(level, codes());
}

}  // namespace level34
