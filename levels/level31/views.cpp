// The views of level 31: the hotspots of the three main views (the six gated ones of img1 are the
// picture gate's, puzzles.cpp), the props, clue views and items of the close-ups, the clips posed
// from the flags there, and the main views' pictures of their close-ups' objects, redrawn from the
// same flags. The drops, drop sets and locks are in puzzles.cpp.
#include "level31.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level31 {

using namespace lb::scene;

namespace {

// The plain hotspots of the main views; those hidden once their close-up's item is taken, and
// those that rest on frame 2 once their close-up's lock is open.
const std::vector<HotspotRow>& hotspotRows() {
  static const std::vector<HotspotRow> rows = {
      {.view = "img1", .name = "click4", .hiddenBy = taken(1)},
      {.view = "img1", .name = "click5", .hiddenBy = taken(2)},
      {.view = "img1", .name = "click6", .hiddenBy = taken(3)},
      {.view = "img1", .name = "click7", .hiddenBy = taken(4)},
      {.view = "img1", .name = "click11"},
      {.view = "img1", .name = "click12"},
      {.view = "img1", .name = "click20", .hiddenBy = taken(5)},
      {.view = "img1", .name = "click21"},
      {.view = "img1", .name = "click37", .frame2 = "hit50"},
      {.view = "img1", .name = "click36", .frame2 = "hit49"},
      {.view = "img1", .name = "click35", .frame2 = "hit48"},
      {.view = "img1", .name = "click39", .frame2 = "hit14"},
      {.view = "img2", .name = "click14"},
      {.view = "img2", .name = "click38"},
      {.view = "img2", .name = "click33"},
      {.view = "img2", .name = "click23"},
      {.view = "img2", .name = "click25"},
      {.view = "img2", .name = "click26"},
      {.view = "img2", .name = "click42"},
      {.view = "img3", .name = "click34"},
      {.view = "img3", .name = "click32"},
      {.view = "img3", .name = "click31"},
      {.view = "img3", .name = "click30"},
      {.view = "img3", .name = "click28"},
      {.view = "img3", .name = "click29", .hiddenBy = taken(31)},
      {.view = "img3", .name = "click27"},
      {.view = "img3", .name = "click24"},
  };
  return rows;
}

// One-shot props: a tap while the flag is 0 rests the prop on frame 2 (door3 of img12 plays to
// 18) and sets the flag; the view poses it there once the flag is 1. cloth rests on 12 once
// side35 has played it on.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img1", "door2", "hit4"},
      {"img1", "door1", "hit5"},
      {"img2", "stone1", "hit7"},
      {"img2", "stone2", "hit8"},
      {"img2", "stone3", "hit9"},
      {"img12", "door3", "hit6", 18},
      {"img17", "round1", "hit23"},
      {"img18", "round2", "hit24"},
      {"img19", "round3", "hit25"},
      {"img3", "cloth", "hit46", 2, {}, {},
       {when(all({"hit47"}), {pose("cloth", 12)}, {poseIf("cloth", {"hit46"}, 2)})}},
  };
  return rows;
}

// Clips that a drop or a lock starts, posed at their rest frame once their flag is 1 (a reveal
// clip's or holder's rest frame offers its items again, taken ones hidden; a lid's lets taps
// through).
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img1", "wood1", "hit15", 35},     {"img8", "fruit1", "hit10", 28},  {"img9", "fruit2", "hit11", 28},
      {"img10", "fruit3", "hit12", 28},   {"img11", "juice", "hit13", 116}, {"img14", "wood2", "hit16", 43},
      {"img25", "board01", "hit58", 8},   {"img26", "paint", "hit32", 8},   {"img29", "itm31", "hit36", 60},
      {"img33", "coindoor", "hit44", 18},
  };
  return rows;
}

// The main views' pictures of items and things that live in close-ups: shown until the item is
// taken, or while their flags hold; some rest on a frame once a flag is 1.
const std::vector<PictureRow>& pictureTable() {
  static const std::vector<PictureRow> rows = {
      {.view = "img1", .name = "top", .near = "click12", .frames = 2, .posedBy = "hit6", .frame = 2},
      {.view = "img1", .name = "itm8", .near = "click12", .item = 8},
      {.view = "img1", .name = "jui", .near = "click11", .frames = 116, .posedBy = "hit13", .frame = 115},
      {.view = "img1", .name = "itm6", .near = "click39", .item = 6},
      {.view = "img1", .name = "itm17", .near = "click39", .item = 17},
      {.view = "img1", .name = "itm20", .near = "click17", .item = 20},
      {.view = "img1", .name = "itm21", .near = "click17", .item = 21},
      {.view = "img1", .name = "itm22", .near = "click18", .item = 22},
      {.view = "img1", .name = "itm23", .near = "click19", .item = 23},
      {.view = "img1", .name = "itm36", .near = "click35", .item = 36},
      {.view = "img1", .name = "itm37", .near = "click36", .item = 37},
      {.view = "img1", .name = "itm38", .near = "click37", .item = 38},
      {.view = "img2", .name = "itm18", .near = "click14", .when = {"hit16"}, .item = 18},
      {.view = "img2", .name = "paper1", .near = "click25", .when = {"hit58"}},
      {.view = "img2", .name = "coindoor", .near = "click33", .frames = 18, .posedBy = "hit44", .frame = 18},
      {.view = "img2", .name = "itm34", .near = "click33", .item = 34},
      {.view = "img3", .name = "itm25", .near = "click24", .item = 25},
      {.view = "img3", .name = "itm26", .near = "click24", .item = 26},
      {.view = "img3", .name = "itm27", .near = "click24", .item = 27},
      {.view = "img3", .name = "nodoor", .near = "click24", .frames = 2, .posedBy = "hit31", .frame = 2},
      {.view = "img3", .name = "itm29", .near = "click27", .item = 29},
      {.view = "img3", .name = "coldoor", .near = "click27", .frames = 2, .posedBy = "hit33", .frame = 2},
      {.view = "img3", .name = "itm32", .near = "click31", .item = 32},
      {.view = "img3", .name = "symdoor", .near = "click31", .frames = 2, .posedBy = "hit41", .frame = 2},
      {.view = "img3", .name = "itm33", .near = "click32", .item = 33},
      {.view = "img3", .name = "heart1", .near = "click32", .frames = 2, .posedBy = "hit43", .frame = 2},
      {.view = "img3", .name = "itm35", .near = "click34", .item = 35},
      {.view = "img3", .name = "coindoor", .near = "click34", .frames = 2, .posedBy = "hit45", .frame = 2},
  };
  return rows;
}

// Pictures of close-ups' clips beside their hotspots, posed from the same flags.
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img1", "round1", "click17", "hit23", 2}, {"img1", "round2", "click18", "hit24", 2},
      {"img1", "round3", "click19", "hit25", 2}, {"img1", "honey1", "click22", "hit29", 37},
      {"img1", "honey2", "click22", "hit29", 37}, {"img1", "honey3", "click22", "hit29", 37},
      {"img1", "honey4", "click22", "hit29", 37}, {"img2", "wood2", "click14", "hit16", 2},
      {"img3", "rot1", "click34"},               {"img3", "rot2", "click34"},
      {"img3", "rot3", "click34"},               {"img3", "rot4", "click34"},
  };
  return rows;
}

// The locks' codes, so that the window shows them: in the clue views that arm no, arr and tri,
// and in the close-ups of the locks whose needs are drops, once those are in.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img23", "2 3 5 6"},           {"img40", "7 9"},
      {"img42", "8 8 4"},             {"img27", "8 7 6 5 4", {"hit58"}},
      {"img31", "6 5 4", {"hit40"}},  {"img35", "6 3 6", {"hit47"}},
      {"img36", "7 8 4", {"hit47"}},  {"img37", "10 4 7", {"hit47"}},
      {"img41", "8 6 5 9", {"hit29"}},
  };
  return rows;
}

void mainViews(LevelBuilder& level) {
  addHotspotRows(level, hotspotRows());
  addCopies(level, copies(), clip);
  addPictures(level, pictureTable());
  addHidden(level, {{"img3", "rot1", "hit45"}, {"img3", "rot2", "hit45"}, {"img3", "rot3", "hit45"},
                    {"img3", "rot4", "hit45"}});
  level.view("img2").item("itm7").item("itm9");
  level.view("img3").item("itm28");
  // img3's heater: gone once itm30 is taken, else on frame 2 once side20 is in, else shown once
  // side29 is.
  Obj heater = still("heater", "part", 2);
  heater.near = "click28";
  heater.visible = false;
  level.view("img3").add(std::move(heater));
  level.view("img3").step(when({{taken(30), 1}}, {hide("heater")},
                               {when(all({"hit35"}), {pose("heater", 2), show("heater")},
                                     {showIf("heater", {"hit34"})})}));
  // img3's tags: each shown once its cup has run, all on frame 26 once side31 is in.
  for (int k = 1; k <= 3; ++k) {
    std::string n = std::to_string(k);
    Obj tag = still("tag" + n, "part", 26);
    tag.near = "click30";
    tag.visible = false;
    level.view("img3").add(std::move(tag));
  }
  for (int k = 1; k <= 3; ++k) level.view("img3").step(showIf("tag" + std::to_string(k), {"hit" + std::to_string(36 + k)}));
  level.view("img3").step(when(all({"hit40"}), {pose("tag1", 26), pose("tag2", 26), pose("tag3", 26)}));
  // img2: the exit. Once tri is solved, every entry plays the exit door, whose end plays eanim.
  ViewBuilder& img2 = level.view("img2");
  img2.add(clip("edoor")).add(clip("eanim"));
  img2.step(when(all({"hit56"}), {play("edoor", 2)}));
  for (int k = 1; k <= 3; ++k) {
    std::string n = std::to_string(k);
    Obj key = still("ekey" + n, "part", 2);
    key.near = "edoor";
    key.visible = false;
    img2.add(std::move(key));
  }
  for (int k = 1; k <= 3; ++k) {
    std::string key = "ekey" + std::to_string(k);
    img2.step(poseIf(key, {"hit56"}, 2));
    img2.step(showIf(key, {"hit" + std::to_string(51 + k)}));
  }
}

void closeUps(LevelBuilder& level) {
  addItems(level, {{"img4", 1},  {"img5", 2},  {"img6", 3},  {"img7", 4},  {"img12", 8}, {"img17", 21},
                   {"img17", 20}, {"img18", 22}, {"img19", 23}, {"img20", 5}, {"img32", 33}, {"img33", 34},
                   {"img34", 35}, {"img39", 6},  {"img39", 17}});
  // The doors go over the items armed before them.
  addProps(level, props(), clip);
  level.view("img32").add(clip("heart"));
  level.view("img34").add(clip("rotdoor"));
  level.view("img39").add(clip("door3 of img39")).step(poseIf("door3", {"hit14"}, 2));
  level.view("img39").add(clip("anim1"));
  addClues(level, {{"img23", "hit30"}, {"img40", "hit42"}, {"img42", "hit55"}});
  addCodes(level, codes());
  addPosed(level, posed(), clip);
  level.view("img29").item("itm31");
  // img22: the honey chain at rest once side24 is in; posing each link runs its end, which starts
  // the next, and the last gives input back.
  ViewBuilder& img22 = level.view("img22");
  img22.add(clip("honeyhit2"));
  for (int k = 1; k <= 4; ++k) img22.add(clip("honey" + std::to_string(k)));
  for (int k = 1; k <= 4; ++k) img22.step(poseIf("honey" + std::to_string(k), {"hit29"}, 37));
  // img34: the same for the rot chain, which ends by opening rotdoor.
  ViewBuilder& img34 = level.view("img34");
  for (int k = 1; k <= 4; ++k) img34.add(clip("rot" + std::to_string(k)));
  img34.step(when(all({"hit45"}), {pose("rot1", 28), pose("rot2", 29), pose("rot3", 29), pose("rot4", 29),
                                   pose("rotdoor", 2)}));
}

}  // namespace

void addViews(LevelBuilder& level) {
  closeUps(level);
  mainViews(level);
}

}  // namespace level31
