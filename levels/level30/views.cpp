// The views of level 30: the hotspots of the entry view and the four main views, the main views'
// pictures of their close-ups' fixtures (posed from the same flags; pictures take no taps and
// show no items, so the prizes are offered in the close-ups), the boun and hamour drawn where
// they lie, the props, the items of the close-ups and the fixtures posed from the flags. Drops,
// sets, the match and the boxes are in puzzles.cpp.
#include "level30.h"
#include "scene/kinds/object_slot_scene.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level30 {

using namespace lb::scene;

namespace {

const std::vector<HotspotRow>& hotspots() {
  static const std::vector<HotspotRow> rows = {
      {"img1", "click1", "img6"},   {"img1", "click7", "img12"},  {"img1", "click8", "img13"},
      {"img1", "click14", "img19"}, {"img1", "click18", "img23"}, {"img1", "click25", "img32"},
      {"img1", "door", "img2"},
      {"img2", "click2", "img7"},   {"img2", "click9", "img14"},  {"img2", "click12", "img17"},
      {"img2", "click20", "img27"}, {"img2", "click23", "img30"}, {"img2", "click29", "img37"},
      {"img2", "click30", "img39"},
      {"img3", "click3", "img8"},   {"img3", "click15", "img20"}, {"img3", "click19", "img24"},
      {"img3", "click24", "img31"}, {"img3", "click27", "img35"},
      {"img4", "click4", "img9"},   {"img4", "click11", "img16"}, {"img4", "click13", "img18"},
      {"img4", "click21", "img28"}, {"img4", "click26", "img34"}, {"img4", "click28", "img36"},
      {"img5", "click5", "img10"},  {"img5", "click6", "img11"},  {"img5", "click10", "img15"},
      {"img5", "click16", "img21"}, {"img5", "click17", "img22"}, {"img5", "click31", "img40"},
  };
  return rows;
}

// The main views' pictures of their close-ups' fixtures, next to the hotspot that opens each,
// posed at the rest frame once the flag is 1 (the dial boxes draw their own).
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img1", "side2", "click8", "hit7", 15},    {"img1", "side8", "click14", "hit20", 8},
      {"img1", "side11", "click18", "hit23", 25}, {"img1", "side26", "click25", "hit39", 23},
      {"img2", "side3", "click9", "hit8", 10},    {"img2", "side18", "click20", "hit30", 15},
      {"img2", "side19", "click20", "hit31", 15}, {"img2", "side20", "click20", "hit32", 15},
      {"img2", "side21", "click20", "hit33", 15}, {"img2", "side24", "click23", "hit36", 10},
      {"img2", "handout", "click23", "hit37", 10}, {"img2", "side30", "click29", "hit44", 10},
      {"img2", "side32", "click30", "hit46", 11},
      {"img3", "side9", "click15", "hit21", 18},  {"img3", "side25", "click24", "hit38", 15},
      {"img3", "side28", "click27", "hit42", 28},
      {"img4", "side5", "click11", "hit49", 20},  {"img4", "side7", "click13", "hit14", 15},
      {"img5", "side4", "click10", "hit9", 10},   {"img5", "side10", "click16", "hit22", 15},
  };
  return rows;
}

// One-shot props: a tap while the flag is 0 plays the fixture from frame 2 (paper1: poses it at
// 2 and shows nol's code) and sets the flag; the view poses it at its rest frame once the flag
// is 1.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img13", "side2", "hit7", 15}, {"img14", "side3", "hit8", 10}, {"img15", "side4", "hit9", 10},
      {"img18", "side7", "hit14", 15}, {"img25", "side13", "hit25", 10},
      {"img33", "paper1", "hit40", 2, {}, {pose("paper1", 2), show("code")}},
  };
  return rows;
}

// Fixtures that drops start, posed at their rest frame once their flag is 1 (a reveal clip's or
// holder's rest frame offers its item again until it is taken).
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img16", "side5", "hit49", 20},   {"img19", "side8", "hit20", 8},    {"img20", "side9", "hit21", 18},
      {"img21", "side10", "hit22", 15},  {"img21", "side10.puchihit", "hit22", 2},
      {"img23", "side11", "hit23", 25},  {"img24", "side12", "hit24", 15},
      {"img27", "side18", "hit30", 15},  {"img27", "side19", "hit31", 15}, {"img27", "side20", "hit32", 15},
      {"img27", "side21", "hit33", 15},  {"img31", "side25", "hit38", 15}, {"img32", "side26", "hit39", 23},
      {"img35", "side28", "hit42", 28},  {"img37", "side30", "hit44", 10}, {"img38", "side31", "hit45", 2},
      {"img39", "side32", "hit46", 11},
  };
  return rows;
}

// A picture of an item that is offered in a close-up, hidden once taken.
void itemPicture(LevelBuilder& level, const std::string& view, const std::string& item, const std::string& near,
                 const std::string& taken) {
  Obj o = still(item, "part", 1);
  o.near = near;
  level.view(view).add(std::move(o)).step(hideIf(item, {taken}));
}

// The boxes' codes, so that the window shows them: in each box's close-up once its needs hold,
// and for nol on the map's paper once it is unfolded.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img12", "5 8 5", family("hit", 15, 19)},   {"img17", "2 3 4", {"hit10", "hit11", "hit13"}},
      {"img28", "9 6 7 8", family("hit", 30, 33)}, {"img33", "2 4 2 2 4 2", {"hit40"}},
      {"img36", "2 3 4 5 6", {"hit42"}},           {"img40", "9 6 4 3 7 5", {"hit46"}},
  };
  return rows;
}

void mainViews(LevelBuilder& level) {
  addHotspotRows(level, hotspots());
  addCopies(level, copies(), clip);
  // The boun lie in the main views and are offered in their first close-ups; hamour lies in img5.
  for (int k = 1; k <= 5; ++k)
    itemPicture(level, "img" + std::to_string(k), "boun" + std::to_string(k), "click" + std::to_string(k),
                ObjectSlotScene::flag("itmtaken", k - 1));
  itemPicture(level, "img5", "hamour", "click17", "itmtaken14");
  // img5 shows the boun placed on bounhit.
  for (int k = 1; k <= 5; ++k) {
    std::string name = "boun1" + std::to_string(k);
    Obj o = still(name, "part", 1);
    o.near = "click6";
    level.view("img5").add(std::move(o)).step(showIf(name, {"hit" + std::to_string(14 + k)}));
  }
  level.view("img5").step(poseIf("side10.puchihit", {"hit22"}, 2));
  // side24's placed stone is hidden on every entry, in img2 as in img30.
  level.view("img2").step(hide("side24.stone21"));
  // The swap board's picture in img3: closed, or open once solved.
  Obj board = still("side12", "picture", 15);
  board.className = swapBoard().className;
  board.near = "click19";
  level.view("img3").add(std::move(board)).step(poseIf("side12", {"hit24"}, 15));
  // The exit door, a drop target of img3 itself.
  level.view("img3").add(clip("door1"));
}

void closeUps(LevelBuilder& level) {
  for (int k = 1; k <= 5; ++k) level.view("img" + std::to_string(5 + k)).item("boun" + std::to_string(k));
  level.view("img22").item("hamour");
  addProps(level, props(), clip);
  // img30: the stone place and the hand, posed after the stone is hidden.
  level.view("img30").add(clip("side24")).add(clip("handout")).step(hide("side24.stone21"));
  addPosed(level, {{"img30", "side24", "hit36", 10}, {"img30", "handout", "hit37", 10}}, clip);
  addPosed(level, posed(), clip);
  addCodes(level, codes());
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
}

}  // namespace level30
