// The puzzles of level 28: the release handler's drops in the level's order (the single drops,
// the sockets man1 and man2, the skulls, the fires and the drums, the two pieces of mol, the room
// clip, the exit, side8's combine, the cards), and the twelve dial locks with the solved guard,
// each opening its door and hiding its pieces (and its main view's copies of them) once solved.
// No lock pays a coin.
#include "level28.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/inspect_combine.h"
#include "scene/kinds/sockets.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level28 {

using namespace lb::scene;

namespace {

std::string hit(int k) { return "hit" + std::to_string(k); }

const std::vector<SingleDrop>& drops() {
  static const std::vector<SingleDrop> rows = {
      {"img11", "glass", "side5", "hit10"},
      {"img15", "kuga", "side7", "hit17"},
      {"img28", "fire1", "side16", "hit29"},
      {"img43", "dabara", "side29", "hit51"},
  };
  return rows;
}

// Each fire fed on firehit plays its own clip, each drum struck on drumhit its own.
const std::vector<SingleDrop>& fedDrops() {
  static const std::vector<SingleDrop> rows = {
      {.view = "img33", .target = "door8", .slot = "side21", .flag = "hit38"},
      {.view = "img30", .target = "firehit", .slot = "side13", .flag = "hit31", .plays = "fir1"},
      {.view = "img30", .target = "firehit", .slot = "side14", .flag = "hit32", .plays = "fir2"},
      {.view = "img30", .target = "firehit", .slot = "side17", .flag = "hit33", .plays = "fir3"},
      {.view = "img31", .target = "drumhit", .slot = "side18", .flag = "hit34", .plays = "drum1"},
      {.view = "img31", .target = "drumhit", .slot = "side19", .flag = "hit35", .plays = "drum2"},
      {.view = "img31", .target = "drumhit", .slot = "side20", .flag = "hit36", .plays = "drum3"},
      {"img16", "cat", "side9", "hit18"},
      {"img18", "stick", "side6", "hit19"},
  };
  return rows;
}

const std::vector<SingleDrop>& lastDrops() {
  static const std::vector<SingleDrop> rows = {
      {"img20", "pot", "side11", "hit22"},
      {"img3", "room1", "side12", "hit23"},
      // The exit: no flag; edoor takes input at once and keeps it until "gover".
      {.view = "img2", .target = "edoor", .slot = "side35"},
  };
  return rows;
}

// The three skulls on skullhit, shown in img39 and img4 (views.cpp) once placed.
void skulls(LevelBuilder& level) {
  level.add(DropSet{.view = "img39",
                    .target = "skullhit",
                    .pieces = shownPieces({"side24", "side25", "side26"}, 43, {"skull1", "skull2", "skull3"})});
  ViewBuilder& img39 = level.view("img39");
  img39.add(clip("skullhit"));
  for (Obj& p : parts({"skull1", "skull2", "skull3"})) img39.add(std::move(p));
}

// The two pieces of mol, shown once placed on door13 (the lock shows them on every entry).
void molPieces(LevelBuilder& level) {
  for (auto [slot, piece, flag] : {std::tuple{"side23", "mol1", "hit49"}, {"side28", "mol2", "hit50"}})
    level.drop({.view = "img41", .target = "door13", .slots = {slot}, .effect = {show(piece), hideSlot(), set(flag)}});
}

// side8's inspect view: side8 itself on stickhit first (it stays carried), then side10; both in,
// the marks give way to itm11.
void combine(LevelBuilder& level) {
  ViewBuilder& img19 = level.view("img19");
  img19.add(clip("stickhit"));
  for (Obj& p : parts({"magan", "tread"})) img19.add(std::move(p));
  level.add(InspectCombine{.container = "side8",
                           .view = "img19",
                           .target = "stickhit",
                           .parts = {{.slot = "side8", .flag = "hit20", .shows = "magan", .keep = true},
                                     {.slot = "side10", .flag = "hit21", .shows = "tread"}},
                           .fixedOrder = true,
                           .item = "itm11",
                           .hidesMarks = true});
}

// The four cards on cardhit, each turned to frame 2 in img13 and in img1's copy.
void cards(LevelBuilder& level) {
  std::vector<std::string> names = family("card", 1, 4);
  level.add(DropSet{.view = "img13", .target = "cardhit", .pieces = posedPieces(family("side", 1, 4), 12, names)});
  ViewBuilder& img13 = level.view("img13");
  img13.add(clip("cardhit"));
  ViewBuilder& img1 = level.view("img1");
  for (int k = 1; k <= 4; ++k) {
    Obj card = clip(names[k - 1]);
    img13.add(card);
    card.near = "click13";
    img1.add(std::move(card));
    for (ViewBuilder* v : {&img13, &img1}) v->step(poseIf(names[k - 1], {hit(11 + k)}, 2));
  }
}

// A lock of a close-up that opens its door (frame 2) and hides its pieces; the copies of the
// pieces stand beside `copiesNear` in the main view `copy`.
struct Lock {
  std::string view;
  std::string prefix;
  std::vector<int> targets;
  std::vector<std::string> needs;
  std::string solved;
  std::string door;
  std::string copy{};
  std::string copiesNear{};
  Steps also{};
  Steps alsoWhenSolved{};
  std::vector<std::string> placed{};
};

const std::vector<Lock>& locks() {
  static const std::vector<Lock> rows = {
      {"img8", "aol", {5, 10, 9, 6, 6, 10, 8, 4}, {"hit7"}, "hit8", "door1", "img3", "click8"},
      {"img12", "bol", {4, 3, 5, 2}, {"hit10"}, "hit11", "door2", "img1", "click12"},
      {"img14", "col", {3, 2, 4, 5, 9, 7, 6, 10}, family("hit", 12, 15), "hit16", "door3", "img3", "click14"},
      {"img23", "dol", {1, 3, 2, 4}, {"hit24"}, "hit25", "door4"},
      {"img25", "fol", {5, 4, 2, 3}, {"hit26"}, "hit27", "door5"},
      {"img29", "gol", {10, 4, 5, 8}, {"hit29"}, "hit30", "door6"},
      {"img32", "hol", {5, 6, 4}, family("hit", 34, 36), "hit37", "door7"},
      // jol takes its clip and the clue slot side22 with it.
      {"img35", "jol", {4, 5, 3, 6, 2}, {"hit39"}, "hit40", "door9", "img3", "click35",
       {hide("jol"), hideSlots({"side22"})}, {hide("jol")}},
      {"img37", "kol", {8, 10, 9}, family("hit", 43, 45), "hit46", "door12", "img4", "click37"},
      // mol's pieces are placed on door13 (molPieces); solved, it uses up the paper slot side27.
      {"img41", "mol", {10, 7}, {"hit47"}, "hit48", "door13", "img1", "click41", {hideSlots({"side27"})}, {},
       {"hit49", "hit50"}},
      {"img45", "nol", {7, 6, 2, 3, 4, 5}, {"hit52"}, "hit53", "door14", "img2", "click45"},
      {"img50", "pol", {2, 3, 5, 6, 6, 5, 4, 3}, {"hit56", "hit57"}, "hit58", "door15", "img4", "click50"},
  };
  return rows;
}

void addLocks(LevelBuilder& level) {
  std::vector<ViewLockRow> rows;
  for (const Lock& l : locks()) {
    Steps effect{pose(l.door, 2)};
    effect.insert(effect.end(), l.also.begin(), l.also.end());
    Steps whenSolved{pose(l.door, 2)};
    whenSolved.insert(whenSolved.end(), l.alsoWhenSolved.begin(), l.alsoWhenSolved.end());
    rows.push_back({.view = l.view,
                    .prefix = l.prefix,
                    .targets = l.targets,
                    .needs = l.needs,
                    .solved = l.solved,
                    .effect = std::move(effect),
                    .copies = l.copy.empty() ? std::vector<std::string>{} : std::vector{l.copy},
                    .whenSolved = std::move(whenSolved),
                    .hidesPieces = true,
                    .placed = l.placed,
                    .near = l.door,
                    .copiesNear = l.copiesNear});
  }
  addViewLocks(level, rows);
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  addDrops(level, drops());
  level.add(Sockets{.slots = {"side32", "side33"},
                    .sockets = {{.view = "img48", .target = "man1", .filled = "hit56"},
                                {.view = "img49", .target = "man2", .filled = "hit57"}},
                    .fill = Sockets::Fill::Step,
                    .guard = Sockets::Guard::Condition});
  skulls(level);
  addDrops(level, fedDrops());
  molPieces(level);
  addDrops(level, lastDrops());
  combine(level);
  cards(level);
  addLocks(level);
}

}  // namespace level28
