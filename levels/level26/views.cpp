// The views of level 26: the hotspots and close buttons of the four rooms, the pictures the rooms
// show of their close-ups, the items of the close-ups, the clips drawn in each view, and how each
// view redraws them from the flags on every entry. The drops, locks and the laptop are in
// puzzles.cpp.
#include "level26.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level26 {

using namespace lb::scene;

namespace {

const std::vector<Hotspots>& hotspotTable() {
  static const std::vector<Hotspots> rows = {
      {"img1", {"click2", "click3", "click4", "click5"}},
      {"img6",
       {"lanthar1", "lanthar2", "lanthar3", "framehit", "brickhit", "wallwoodhit", "blade2hit", "blade3hit", "holehit",
        "room1", "room2", "cubhit"},
       {},
       {{"lanthar1", "img7"},
        {"lanthar2", "img8"},
        {"lanthar3", "img9"},
        {"framehit", "img10"},
        {"brickhit", "img11"},
        {"wallwoodhit", "img12"},
        {"blade2hit", "img13"},
        {"blade3hit", "img14"},
        {"holehit", "img15"},
        {"room1", "img17"},
        {"room2", "img21"},
        {"cubhit", "img29"}}},
      {"img18", {"candelhit", "boardhit", "drow2hit"}, {}, {{"candelhit", "img19"}, {"boardhit", "img20"}, {"drow2hit", "img28"}}},
      {"img22",
       {"wanted", "laptop", "pastehit", "fanhit", "drow1", "lastdoor"},
       {},
       {{"wanted", "img23"},
        {"laptop", "img24"},
        {"pastehit", "img25"},
        {"fanhit", "img26"},
        {"drow1", "img27"},
        {"lastdoor", "img30"}}},
  };
  return rows;
}

// The rooms' pictures of the close-ups' items and objects, next to the hotspot that opens them;
// the hole's miniature in img6 is the live gate holesmall.
const std::vector<BesideRow>& besideTable() {
  static const std::vector<BesideRow> rows = {
      {"img6", "lanthar1", {"glasssmall1"}},  {"img6", "lanthar2", {"glasssmall2"}},
      {"img6", "lanthar3", {"glasssmall3"}},  {"img6", "framehit", {"smallscale"}},
      {"img6", "brickhit", {"scaleusesmall"}}, {"img6", "wallwoodhit", {"blead1small"}},
      {"img6", "blade2hit", {"blead2small"}}, {"img6", "blade3hit", {"blead3small"}},
      {"img6", "holehit", {"holesmall"}},     {"img17", "key2use", {"glasszoom1", "glasszoom2"}},
      {"img18", "candelhit", {"cgs1", "cgs2", "cgs3"}},
      {"img22", "wanted", {"knifesmall"}},    {"img22", "laptop", {"booksmall"}},
      {"img22", "pastehit", {"pastesmall"}},  {"img22", "fanhit", {"bookopsmall"}},
      {"img22", "lastdoor", {"lockrightsmall", "lockleftsmall", "lockcentersmall"}},
  };
  return rows;
}

// Pictures of items gone once the item is taken.
const std::vector<HiddenRow>& takenPictures() {
  static const std::vector<HiddenRow> rows = {
      {"img6", "glasssmall1", "glass1taken"}, {"img6", "glasssmall2", "glass2taken"},
      {"img6", "glasssmall3", "glass3taken"}, {"img6", "smallscale", "scaletaken"},
      {"img6", "blead1small", "blead1taken"}, {"img6", "blead2small", "blead2taken"},
      {"img6", "blead3small", "blead3taken"}, {"img17", "glasszoom1", "glass1taken"},
      {"img17", "glasszoom2", "glass2taken"}, {"img22", "knifesmall", "knifetaken"},
      {"img22", "booksmall", "booktaken"},    {"img22", "pastesmall", "pastetaken"},
  };
  return rows;
}

// The close buttons of the three inner rooms, one step up the tree.
void closeButtons(LevelBuilder& level) {
  for (auto [view, button, to] : {std::tuple{"img6", "cls", "img5"}, {"img18", "cls2", "img17"}, {"img22", "cls3", "img21"}})
    level.view(view).button(button, to, false);
}

void rooms(LevelBuilder& level) {
  addHotspots(level, hotspotTable());
  closeButtons(level);
  level.view("img17").add(clip("key2use"));
  addBeside(level, besideTable(), [](const std::string& name) { return name == "holesmall" ? clip(name) : picture(name); });
  addHidden(level, takenPictures());
  ViewBuilder& img6 = level.view("img6");
  img6.step(poseIf("scaleusesmall", {"hit5"}, 2));
  img6.step(poseIf("holesmall", {"hit6"}, 2));
  ViewBuilder& img18 = level.view("img18");
  for (int k = 1; k <= 3; ++k) img18.step(showIf("cgs" + std::to_string(k), {"hit" + std::to_string(7 + k)}));
  ViewBuilder& img22 = level.view("img22");
  img22.step(showIf("bookopsmall", {"hit19"}));
  img22.step(poseIf("lockrightsmall", {"hit21"}, 2));
  img22.step(poseIf("lockleftsmall", {"hit22"}, 2));
  img22.step(poseIf("lockcentersmall", {"hit23"}, 2));
}

const std::vector<NamedItemRow>& itemTable() {
  static const std::vector<NamedItemRow> rows = {
      {"img7", "glass1"},  {"img8", "glass2"},  {"img9", "glass3"},  {"img10", "scale"}, {"img12", "blead1"},
      {"img13", "blead2"}, {"img14", "blead3"}, {"img23", "knife"},  {"img24", "book"},  {"img25", "paste"},
  };
  return rows;
}

// The clips of the close-ups, each drawn after its drop area and posed at its resting frame once
// its flag is 1 (which re-arms what that frame arms). img16's basetake is not restored: it rests
// closed on every entry until it is tapped.
const std::vector<PosedRow>& posedTable() {
  static const std::vector<PosedRow> rows = {
      {"img2", "tail", "hit1", 2},
      {"img3", "redbox", "hit2", 2},
      {"img4", "lightuse", "hit3", 2},
      {"img5", "door1", "hit4", 4, "", "key1use"},
      {"img11", "scaleuse", "hit5", 2},
      {"img12", "movie9", "hit16", 45, "", "twouse"},
      {"img12", "movie10", "hit17", 50},
      {"img15", "holeuse", "hit6", 70},
      {"img17", "door2", "hit7", 2},
      {"img20", "movie6", "hit12", 26, "", "bladeuse"},
      {"img20", "movie7", "hit13", 30},
      {"img20", "movie8", "hit14", 26},
      {"img26", "movie11", "hit19", 21, "", "bookuse"},
      {"img30", "lockright", "hit21", 2, "", "key5use"},
      {"img30", "lockleft", "hit22", 2, "", "key4use"},
      {"img30", "lockcenter", "hit23", 2, "", "key3use"},
  };
  return rows;
}

void closeUps(LevelBuilder& level) {
  addNamedItems(level, itemTable());
  // The clips that the drops start, drawn before the clips they move on.
  level.view("img3").add(clip("movie1"));
  level.view("img4").add(clip("movie2"));
  level.view("img5").add(clip("movie3"));
  level.view("img11").add(clip("movie4"));
  level.view("img17").add(clip("movie5"));
  ViewBuilder& img30 = level.view("img30");
  for (const char* key : {"movie12", "movie13", "movie14"}) img30.add(clip(key));
  addPosed(level, posedTable(), clip);
  // tail and basetake open on a tap, again and again (no guard).
  level.view("img2").step(tapRuns("tail", {pose("tail", 2)}));
  level.view("img16").add(clip("basetake")).step(tapRuns("basetake", {pose("basetake", 2)}));
  level.view("img31").add(clip("fhfhfg_168"));
}

}  // namespace

void addViews(LevelBuilder& level) {
  rooms(level);
  closeUps(level);
}

}  // namespace level26
