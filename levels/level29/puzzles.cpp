// The puzzles of level 29: the release handler's single drops, the drop sets on door1 (behind
// aol), hen and ball1 (with its opening piece), side14 fed to the three chicks, the fish pair on
// kok, the two drops on frag, the four wood sockets of img40, the stage machine of img11 and the
// eleven dial locks with their codes. No lock pays a coin.
#include "level29.h"
#include "scene/clue_codes.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/kinds/sockets.h"
#include "scene/kinds/stage_machine.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level29 {

using namespace lb::scene;

namespace {

const std::vector<SingleDrop>& drops() {
  static const std::vector<SingleDrop> rows = {
      {"img15", "door6", "side13", "hit35"},
      // The exit: ekey takes input at once and keeps it until "gover".
      {"img42", "ekey", "side37", "hit75"},
      {"img39", "cutwod", "side32", "hit69"},
      {"img37", "door13", "side31", "hit66"},
      {"img34", "mut1", "side29", "hit62"},
      {.view = "img35", .target = "book", .slot = "side30", .flag = "hit64", .from = 5, .condition = all({"hit63"})},
      {"img21", "water", "side18", "hit43"},
      {"img25", "gate1", "side23", "hit49"},
      // frag: side21 opens door8 (itm22) and rests frag on frame 2; side22 plays it on.
      {.view = "img23", .target = "frag", .slot = "side21", .flag = "hit46", .plays = "door8",
       .also = {pose("frag", 2)}},
      {.view = "img23", .target = "frag", .slot = "side22", .flag = "hit47", .from = 3},
      // The fish pair: the clips themselves send kok on once both are in.
      {.view = "img22", .target = "kok", .slot = "side19", .flag = "hit44", .plays = "fishanim"},
      {"img22", "kok", "side20", "hit45"},
  };
  return rows;
}

void dropSets(LevelBuilder& level) {
  // door1, once aol has opened it, takes side1 to side5 in any order, each turning its puchi;
  // the fifth opens door2 (itm6).
  ViewBuilder& img10 = level.view("img10");
  const std::vector<std::string> puchi = family("puchi", 1, 5);
  for (const std::string& p : puchi) {
    Obj o = still(p, "part", 2);
    o.near = "door1";
    img10.add(std::move(o));
  }
  img10.add(clip("door2"));
  Steps redraw;
  for (int k = 0; k < 5; ++k) redraw.push_back(poseIf(puchi[k], {"hit" + std::to_string(9 + k)}, 2));
  redraw.push_back(when(all(family("hit", 9, 13)), {pose("door2", 6)}));
  level.add(DropSet{.view = "img10", .target = "door1", .pieces = posedPieces(family("side", 1, 5), 9, puchi),
                    .gate = all({"hit8"}), .joint = {play("door2", 2)}, .redraw = redraw});
  // hen takes the three birds in any order and rests on frame 2 with all of them; img2 shows a
  // picture of it redrawn from the same flags.
  const std::vector<std::string> birds = {"hen.bird1", "hen.bird2", "hen.bird3"};
  Obj hen = still("hen", "target", 2, parts({"bird1", "bird2", "bird3"}));
  level.view("img19").add(hen);
  Obj henCopy = hen.asPicture();
  henCopy.near = "click19";
  level.view("img2").add(std::move(henCopy));
  for (int k = 0; k < 3; ++k) level.view("img2").step(showIf(birds[k], {"hit" + std::to_string(39 + k)}));
  level.view("img2").step(when(all(family("hit", 39, 41)), {pose("hen", 2)}));
  level.add(DropSet{.view = "img19", .target = "hen", .pieces = shownPieces(family("side", 15, 17), 39, birds),
                    .joint = {pose("hen", 2)}, .redraw = {when(all(family("hit", 39, 41)), {pose("hen", 2)})}});
  // ball1: side28 first (it rests the ball on frame 2), then side24 to side27, each playing it
  // from 3; the ball's own end opens door11 after the fourth.
  DropSet ball{.view = "img32", .target = "ball1",
               .opening = DropSet::Piece{.slot = "side28", .flag = "hit56", .mark = {pose("ball1", 2)}}};
  for (int k = 0; k < 4; ++k)
    ball.pieces.push_back({.slot = "side" + std::to_string(24 + k), .flag = "hit" + std::to_string(57 + k),
                           .mark = {play("ball1", 3)}});
  level.add(ball);
}

// The wood pieces: any of side33 to side36 in any empty socket; the first socket the slot
// overlaps decides. Each plays to its rest frame, which shows its arrow; img2 shows pictures.
void woodSockets(LevelBuilder& level) {
  static const int rests[] = {8, 10, 8, 9};
  Sockets set{.slots = family("side", 33, 36), .fill = Sockets::Fill::Play, .copies = {"img2"}};
  ViewBuilder& img40 = level.view("img40");
  ViewBuilder& img2 = level.view("img2");
  for (int k = 1; k <= 4; ++k) {
    std::string n = std::to_string(k);
    img40.add(clip("wod" + n));
    Obj arrow = still("arr" + n, "part", 1);
    arrow.near = "wod" + n;
    img40.add(arrow);
    Obj copy = clip("wod" + n).asPicture();
    copy.near = "click40";
    img2.add(std::move(copy));
    arrow.near = "click40";
    img2.add(std::move(arrow));
    set.sockets.push_back({.view = "img40", .target = "wod" + n, .filled = "hit" + std::to_string(69 + k),
                           .rest = rests[k - 1]});
  }
  for (int k = 1; k <= 4; ++k) img40.step(hide("arr" + std::to_string(k)));
  for (int k = 1; k <= 4; ++k) img2.step(showIf("arr" + std::to_string(k), {"hit" + std::to_string(69 + k)}));
  level.add(set);
}

// The machine of img11: six stages loaded by side6 (once bol is solved) and side7 to side11,
// each of the first five offering its part ron1 to ron5 once but1 has marked it done. Stages 4
// and 6 leave input on while they play. img1 shows the done markers.
StageMachine machine() {
  struct Row {
    const char* className;
    int rest;
    bool locks;
  };
  static const Row rows[] = {{"hkmzfgjxfgjfxjfxcopy_190", 11, true},  {"hkmzfgjxfgjfxjfxcopy2_193", 11, true},
                             {"hkmzfgjxfgjfxjfxcopy3_195", 11, true}, {"hkmzfgjxfgjfxjfxcopy4_197", 8, false},
                             {"hkmzfgjxfgjfxjfxcopy5_199", 10, true}, {"", 11, false}};
  StageMachine m{.view = "img11", .target = "animhit", .button = "but1", .copies = {"img1"}, .copiesNear = "click11"};
  for (int k = 1; k <= 6; ++k) {
    const Row& r = rows[k - 1];
    int flag = 15 + 3 * (k - 1);  // loaded, done, taken
    StageMachine::Stage s{.slot = "side" + std::to_string(5 + k), .loaded = "hit" + std::to_string(flag),
                          .done = "hit" + std::to_string(flag + 1), .clip = "anim" + std::to_string(k),
                          .className = r.className, .rest = r.rest, .locks = r.locks,
                          .marker = "ani" + std::to_string(k)};
    if (k == 1) s.needs = all({"hit14"});
    if (k < 6) {
      s.part = "ron" + std::to_string(k);
      s.yields = "side" + std::to_string(6 + k);
      s.taken = "hit" + std::to_string(flag + 2);
    }
    m.stages.push_back(std::move(s));
  }
  return m;
}

// The dial locks, each in its own close-up with the door it opens. aol and bol leave their pieces
// on frame 1 once solved; hol and jol hide theirs with the door over their item.
const std::vector<ViewLockRow>& locks() {
  static const std::vector<ViewLockRow> rows = {
      {.view = "img10", .prefix = "aol", .targets = {8, 10, 9, 7}, .needs = {"hit7"}, .solved = "hit8",
       .effect = {play("door1", 2)}, .posesPieces = false},
      {.view = "img11", .prefix = "bol", .targets = {8, 8, 5}, .solved = "hit14", .effect = {play("door3", 2)},
       .posesPieces = false},
      {.view = "img12", .prefix = "col", .targets = {4, 3, 6, 2, 5, 7},
       .needs = {"hit16", "hit19", "hit22", "hit25", "hit28", "hit31"}, .solved = "hit32",
       .effect = {play("door4", 2)}, .copies = {"img2"}, .copiesNear = "click12"},
      {.view = "img14", .prefix = "dol", .targets = {8, 6, 6, 4, 8, 5}, .needs = {"hit33"}, .solved = "hit34",
       .effect = {play("door5", 2), hideSlots({"side12"})}, .copies = {"img1"}, .copiesNear = "click14"},
      {.view = "img20", .prefix = "fol", .targets = {6, 5, 2}, .needs = {"hit39", "hit40", "hit41"},
       .solved = "hit42", .effect = {play("door7", 2)}, .copies = {"img2"}, .copiesNear = "click20"},
      {.view = "img24", .prefix = "gol", .targets = {7, 3, 4, 6}, .needs = {"hit47"}, .solved = "hit48",
       .effect = {play("door9", 2)}, .copies = {"img2"}, .copiesNear = "click24"},
      {.view = "img31", .prefix = "hol", .targets = {10, 7, 9, 8}, .needs = {"hit54"}, .solved = "hit55",
       .effect = {hide("door10")}, .copies = {"img3"}, .whenSolved = {hide("door10")}, .hidesPieces = true,
       .copiesNear = "click31"},
      {.view = "img33", .prefix = "jol", .targets = {6, 7, 8, 8}, .needs = {"hit57", "hit58", "hit59", "hit60"},
       .solved = "hit61", .effect = {hide("door12")}, .copies = {"img3"}, .whenSolved = {hide("door12")},
       .hidesPieces = true, .copiesNear = "click33"},
      {.view = "img36", .prefix = "kol", .targets = {2, 3, 2, 3}, .needs = {"hit64"}, .solved = "hit65",
       .copies = {"img1"}, .prizes = {31}, .copiesNear = "click36"},
      {.view = "img37", .prefix = "mol", .targets = {7, 6, 6, 5, 7, 6}, .needs = {"hit67"}, .solved = "hit68",
       .copies = {"img3"}, .prizes = {32}, .copiesNear = "click37"},
      {.view = "img41", .prefix = "nol", .targets = {9, 8, 6, 4}, .needs = {"hit70", "hit71", "hit72", "hit73"},
       .solved = "hit74", .effect = {play("door15", 2)}, .copies = {"img3"}, .copiesNear = "click41"},
  };
  return rows;
}

// What the placeholder art shows of the clues of the locks whose needs are not clue views: each
// code, in the lock's close-up, once its needs hold (bol needs nothing: from the start).
std::vector<CodeRow> codes() {
  std::vector<CodeRow> rows;
  for (const ViewLockRow& r : locks())
    if (r.prefix != "aol" && r.prefix != "hol" && r.prefix != "mol") rows.push_back({r.view, spelledCode(r.targets), r.needs});
  return rows;
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  addDrops(level, drops());
  dropSets(level);
  level.add(ReusableTool{.slot = "side14",
                         .uses = {{"img16", "chick1", "hit36"}, {"img17", "chick2", "hit37"}, {"img18", "chick3", "hit38"}},
                         .repeats = true});
  woodSockets(level);
  level.add(machine());
  addViewLocks(level, locks());
  addCodes(level, codes());
}

}  // namespace level29
