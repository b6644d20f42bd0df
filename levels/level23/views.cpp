// The views of level 23: the main views' hotspots, their pictures of the close-ups' objects
// (posed from the same flags), the gates and the exit gate, the props with their taps, the clue
// views, the items and the clips posed from the flags in their close-ups. The drops, drop sets,
// the scene lock and the dial boxes are in puzzles.cpp.
#include <map>

#include "level23.h"
#include "scene/clue_codes.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level23 {

using namespace lb::scene;

namespace {

const std::vector<Hotspots>& hotspots() {
  static const std::vector<Hotspots> rows = {
      {"img1", clicks({5, 7, 8, 10, 14, 16, 18, 31})},
      {"img2", clicks({11, 12, 13, 15, 17, 19, 20, 36, 40})},
      {"img3", clicks({21, 22, 24, 25, 26, 27, 28, 32, 41}), {"click32"}},
      {"img4", clicks({23, 30, 33, 34, 38})},
  };
  return rows;
}

// Hotspots gone once the item of their close-up is taken.
const std::vector<HiddenRow>& hidden() {
  static const std::vector<HiddenRow> rows = {
      {"img2", "click17", taken(8)},  {"img3", "click25", taken(15)}, {"img3", "click26", taken(16)},
      {"img3", "click27", taken(17)}, {"img3", "click28", taken(18)}, {"img3", "click41", taken(21)},
  };
  return rows;
}

// The main views' pictures of their close-ups' objects, beside the hotspot that opens each (the
// dial boxes and the scene lock draw their own): no taps, no items.
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img1", "door1", "click5", "hit5", 10},    {"img1", "door2", "click7", "hit7", 10},
      {"img1", "door3", "click8", "hit8", 10},    {"img1", "door12", "click31", "hit35", 72},
      {"img2", "door6", "click12", "hit15", 15},  {"img2", "door9", "click20", "hit24", 15},
      {"img2", "door14", "click36", "hit41", 15}, {"img3", "pillo", "click21", "hit26", 15},
      {"img3", "cake", "click22", "hit27", 7},    {"img4", "wall", "click23", "hit28", 28},
  };
  return rows;
}

// One-shot props: a tap while the flag is 0 plays the clip from frame 2 (rest 2: poses it there)
// and sets the flag. redbtn turns the tv to its frame 2; the tv rests on 11 once side8 has played
// it.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img5", "door1", "hit5", 10},
      {"img6", "paper", "hit6", 2, {}, {pose("paper", 2), show("code")}},
      {"img8", "door3", "hit8", 10},
      {"img15", "redbtn", "hit16", 2, {}, {pose("tv", 2)},
       {when(all({"hit17"}), {pose("tv", 11)}, {poseIf("tv", {"hit16"}, 2)})}},
      {"img21", "pillo", "hit26", 15},
      {"img37", "pap", "hit42", 2, {}, {pose("pap", 2), show("code")}},
  };
  return rows;
}

// Clips that a drop starts, posed at their rest frame once their flag is 1 (a reveal clip's rest
// frame offers its item again until it is taken).
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img9", "key", "hit9", 35},     {"img20", "door9", "hit24", 15},   {"img22", "cake", "hit27", 7},
      {"img23", "wall", "hit28", 28},  {"img31", "door12", "hit35", 72},  {"img35", "keys", "hit40", 2},
      {"img36", "door14", "hit41", 15}, {"img39", "papers", "hit44", 5},
  };
  return rows;
}

// The codes of the ten locks as the placeholder art writes them: in the clue views, on the two
// papers once turned, and in the close-up of each lock whose need is a drop once its needs hold.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img6", "3 3 1 3 3 3 1 1", {"hit6"}},
      {"img10", "6 5 3 4"},
      {"img13", "6 10 8 9"},
      {"img16", "12 5 10 7 8", {"hit17"}},
      {"img19", "4 3 5 2", family("hit", 19, 22)},
      {"img24", "5 7 9 3", {"hit28"}},
      {"img30", "5 6 7 8 9", family("hit", 30, 33)},
      {"img33", "6 7 9", {"hit37"}},
      {"img37", "3 2 4", {"hit42"}},
      {"img40", "7 9 3", {"hit44"}},
  };
  return rows;
}

// What the placeholder art shows of the swap board's picture, which its tiles cannot: the goal,
// as the pictures the tiles show there, row by row as the tiles stand (the tiles' numbers go
// round the hub, not along the rows), written beside the board.
Obj solvedRows() {
  const SwapBoard& b = swapBoard();
  std::map<int, std::map<int, int>> cells;  // row -> column -> picture
  for (std::size_t k = 0; k < b.cells.size(); ++k) cells[b.cells[k].row][b.cells[k].col] = b.goal[k].front();
  std::vector<std::vector<int>> rows;
  for (const auto& [row, cols] : cells) {
    rows.emplace_back();
    for (const auto& [col, picture] : cols) rows.back().push_back(picture);
  }
  return goalText(spelledRows(rows), 240);
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, hotspots(), clip);
  addHidden(level, hidden());
  addMiniatures(level, {{"img3", "click32", "hit36", 13}, {"img3", "click32", "hit37", 25}});
  addCopies(level, copies(), clip);
  // The pieces on hanhit, in img1 as pictures.
  std::vector<PictureRow> han;
  for (int k = 1; k <= 4; ++k)
    han.push_back({.view = "img1", .name = "han" + std::to_string(k), .near = "click18",
                   .when = {"hit" + std::to_string(18 + k)}});
  addPictures(level, han);
  // img2's tv: a picture posed 2 after redbtn, 3 after side8.
  Obj tv = clip("tv_img2");
  tv.near = "click15";
  level.view("img2").add(std::move(tv)).step(poseIf("tv", {"hit16"}, 2)).step(poseIf("tv", {"hit17"}, 3));
  // img4's door14 is the swap board's picture.
  level.view("img4").add(pictureCopy(swapBoard().obj(), "click34")).step(poseIf("door14", {"hit39"}, 15));
  // The gates stand in the main views themselves; posed open, their last frame arms their hotspot.
  level.view("img1").add(clip("gate1")).step(poseIf("gate1", {"hit10"}, 20));
  level.view("img2").add(clip("gate2")).step(poseIf("gate2", {"hit25"}, 15));
  level.view("img4").add(clip("egate"));
}

void closeUps(LevelBuilder& level) {
  addItems(level, {{"img17", 8}, {"img25", 15}, {"img26", 16}, {"img27", 17}, {"img28", 18}, {"img41", 21}});
  addClues(level, {{"img10", "hit11"}, {"img13", "hit13"}});
  level.view("img15").add(clip("tv"));
  addProps(level, props(), clip);
  addPosed(level, posed(), clip);
  level.view("img32").add(clip("glass")).step(when(all({"hit37"}), {pose("glass", 25)}, {poseIf("glass", {"hit36"}, 13)}));
  // The boards arm themselves on every entry; solved, they rest on their last frame.
  level.view("img12").add(clip("door6")).step(poseIf("door6", {"hit15"}, 15));
  level.view("img34").add(clip("board")).add(solvedRows()).step(poseIf("door14", {"hit39"}, 15));
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
  addCodes(level, codes());
}

}  // namespace level23
