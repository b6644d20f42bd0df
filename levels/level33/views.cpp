// The views of level 33: the four main views' hotspots (some hidden once their close-up's item is
// taken, some turned to frame 2 once their close-up is done) and the pictures that show what the
// close-ups hold, the items of the close-ups, the props, the clue views and the clips that drops
// start, posed at their rest frames on every entry. The drops, sets, buttons, locks and steppers
// are in puzzles.cpp, the exit side of img4, img38 and img39 in exit.cpp.
#include "level33.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level33 {

using namespace lb::scene;

namespace {

const std::vector<HotspotRow>& hotspots() {
  static const std::vector<HotspotRow> rows = {
      {"img1", "click2", "img2"}, {"img1", "click7"}, {"img1", "click8"}, {"img1", "click11"},
      {.view = "img1", .name = "click14", .hiddenBy = taken(9)},
      {.view = "img1", .name = "click16", .hiddenBy = taken(10)},
      {"img1", "click17"}, {"img1", "click19"}, {"img1", "click33"},
      {.view = "img1", .name = "click41", .frame2 = "hit38"},
      {.view = "img2", .name = "click21", .hiddenBy = taken(12)},
      {.view = "img2", .name = "click22", .hiddenBy = taken(13)},
      {"img2", "click23"}, {"img2", "click24"},
      {.view = "img2", .name = "click25", .frame2 = "hit29"},
      {.view = "img2", .name = "click26", .frame2 = "hit30"},
      {.view = "img2", .name = "click27", .frame2 = "hit31"},
      // The stepper group's done flag is set by the very tap that brings the last of the four
      // steppers' flags to 1.
      {.view = "img2", .name = "click28", .frame2 = "hit36"},
      {"img2", "click29"}, {"img2", "click31"}, {"img2", "click36"},
      {"img3", "click5"},
      {.view = "img3", .name = "click6", .frame2 = "hit6"},
      {.view = "img3", .name = "click9", .frame2 = "hit9"},
      {"img3", "click10"},
      {.view = "img3", .name = "click12", .frame2 = "hit14"},
      {.view = "img3", .name = "click15", .frame2 = "hit16"},
      {"img3", "click18"},
      {.view = "img3", .name = "click20", .frame2 = "hit27"},
      {"img3", "click30"},
      {.view = "img3", .name = "click32", .hiddenBy = taken(23)},
      {.view = "img3", .name = "click34", .frame2 = "hit47"},
      {"img3", "click37"},
      {"img4", "click38"}, {"img4", "click39"},
      {.view = "img4", .name = "click40", .hiddenBy = taken(22)},
  };
  return rows;
}

// The ball lock's pieces on their targets, as img2 shows them once it is solved.
constexpr int kBallTargets[] = {3, 3, 3, 3, 4, 2, 4, 2};

// Pictures in the main views of what their close-ups hold: items until taken (some only once
// their lock or drop has brought them out), the faces of the buttons, the lamp, the hen's copy.
std::vector<PictureRow> pictures() {
  std::vector<PictureRow> rows = {
      {.view = "img1", .name = "chady", .near = "click7", .frames = 2, .posedBy = "hit7", .frame = 2},
      {"img1", "itm2", "click7", {}, 2},
      {"img1", "itm8", "click17", {"hit17"}, 8},
      {"img1", "itm18", "click41", {}, 18},
      {"img1", "hen3", "click33", {"hit46"}},
      {.view = "img1", .name = "room1", .near = "click19", .frames = 2, .posedBy = "hit26", .frame = 2},
      {"img2", "lamp", "click29", {"hit37"}},
      {"img2", "itm14", "click23", {}, 14},
      {"img2", "itm15", "click25", {}, 15},
      {"img2", "itm16", "click28", {}, 16},
      {.view = "img2", .name = "flow", .near = "click31", .frames = 2, .posedBy = "hit40", .frame = 2},
      {"img2", "itm17", "click31", {"hit40"}, 17},
      {"img3", "itm1", "click6", {}, 1},
      {"img3", "itm3", "click9", {}, 3},
      {.view = "img3", .name = "wood", .near = "click10", .frames = 2, .posedBy = "hit10", .frame = 2},
      {"img3", "itm4", "click10", {}, 4},
      {"img3", "itm5", "click12", {}, 5},
      {"img3", "itm7", "click15", {}, 7},
      {"img3", "itm11", "click20", {}, 11},
      {"img3", "itm19", "click34", {}, 19},
  };
  for (int k = 1; k <= 3; ++k) rows.push_back({"img1", numbered("face", k), "click11", {numbered("hit", 10 + k)}});
  for (int k = 1; k <= 8; ++k)
    rows.push_back({.view = "img2", .name = numbered("ball", k), .near = "click36", .frames = 10, .posedBy = "hit49",
                    .frame = kBallTargets[k - 1]});
  rows.push_back({"img2", "itm20", "click36", {"hit49"}, 20});
  return rows;
}

void mainViews(LevelBuilder& level) {
  addHotspotRows(level, hotspots());
  level.view("img1").item("itm24");
  addPictures(level, pictures());
  // img3's door lies over click37 and the picture of itm21 until side20 opens it.
  Obj itm21 = still("itm21", "part", 1);
  level.view("img3").add(std::move(itm21)).add(clip("doorhit"));
  addHidden(level, {{"img3", "itm21", taken(21)}});
  level.view("img3").step(poseIf("doorhit", {"hit50"}, 34));
}

void closeUps(LevelBuilder& level) {
  addClues(level, {{"img5", "hit5"}, {"img8", "hit8"}, {"img30", "hit39"}, {"img35", "hit48"}});
  addItems(level, {{"img7", 2}, {"img14", 9}, {"img16", 10}, {"img20", 11}, {"img21", 12}, {"img22", 13},
                   {"img23", 14}, {"img37", 21}, {"img40", 22}});
  // chady and stone lie over their close-up's item until tapped.
  level.view("img7").add(clip("chady"));
  level.view("img20").add(clip("stone"));
  addProps(level, {{"img7", "chady", "hit7", 2}, {"img20", "stone", "hit27", 20}}, clip);
  addPosed(level,
           {{"img10", "wood", "hit10", 43},
            {"img13", "anim1", "hit15", 25, "", "pothit"},
            {"img15", "tree", "hit16", 73},
            {"img17", "pot2", "hit17", 47},
            {"img24", "board", "hit28", 3},
            {"img26", "toy1", "hit30", 35},
            {"img27", "toy2", "hit31", 35},
            {"img29", "lampanim", "hit37", 2, "", "lamp"}},
           clip);
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
}

}  // namespace level33
