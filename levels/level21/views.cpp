// The views of level 21: the main views' hotspots (each to the close-up the table names), the
// props, clue views and the item of img24, the fixtures posed from the flags in their close-ups,
// and the main views' pictures of those fixtures, posed from the same flags (pictures take no
// taps and show no items). Drops, sets and locks are in puzzles.cpp.
#include "level21.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level21 {

using namespace lb::scene;

namespace {

const std::vector<HotspotRow>& hotspots() {
  static const std::vector<HotspotRow> rows = {
      {"img1", "click4", "img9"},   {"img1", "click5", "img10"},  {"img1", "click8", "img13"},
      {"img1", "click9", "img15"},  {"img1", "click18", "img26"}, {"img1", "click20", "img28"},
      {"img1", "click25", "img33"},
      {"img2", "click17", "img25"}, {"img2", "click19", "img27"}, {"img2", "click21", "img29"},
      {"img2", "click27", "img36"}, {"img2", "doorclick1", "img5"},
      {"img3", "click3", "img8"},   {"img3", "click6", "img11"},  {"img3", "click7", "img12"},
      {"img3", "click11", "img18"}, {"img3", "click13", "img20"}, {"img3", "click22", "img30"},
      {"img4", "click1", "img6"},   {"img4", "click2", "img7"},   {"img4", "click10", "img17"},
      {"img4", "click12", "img19"}, {"img4", "click15", "img22"}, {"img4", "click23", "img31"},
      {"img5", "click14", "img21"}, {"img5", "click16", "img23"}, {"img5", "click24", "img32"},
      {"img5", "click26", "img34"}, {"img5", "panaii1", "img24", "itmtaken12"},
  };
  return rows;
}

// One-shot props: a tap while the flag is 0 plays the clip from frame 2 (rest 2: poses it there)
// and sets the flag; the view poses it at its rest frame once the flag is 1.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img6", "vandu1", "hit5"},  {"img7", "vandu2", "hit6"},  {"img8", "vandu3", "hit7"},
      {"img9", "vandu4", "hit8"},  {"img11", "side2", "hit10", 10}, {"img12", "side3", "hit11"},
      {"img16", "openmap", "hit17"},
  };
  return rows;
}

// Fixtures that drops start, posed at their end frame once their flag is 1 (a reveal clip's end
// frame offers its item again, hidden once taken).
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img13", "side4", "hit15", 15},  {"img13", "side4.anihit1", "hit13", 2},
      {"img13", "side4.anihit2", "hit14", 2},
      {"img14", "wallhit", "hit12", 30}, {"img15", "side5", "hit16", 14}, {"img18", "side7", "hit19", 27},
      {"img25", "side11", "hit25", 37},
      {"img26", "side15", "hit29", 15}, {"img26", "side12", "hit26", 3}, {"img26", "side13", "hit27", 3},
      {"img26", "side14", "hit28", 3},
      {"img28", "side17", "hit31", 27}, {"img29", "side18", "hit32", 27}, {"img30", "side19", "hit33", 27},
      {"img31", "side20", "hit34", 27},
      {"img33", "door", "hit40", 15},   {"img34", "side21", "hit41", 20},
  };
  return rows;
}

// The main views' pictures of their close-ups' fixtures, next to the hotspot that opens each.
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img1", "vandu4", "click4", "hit8", 2},   {"img1", "side1", "click5", "hit9", 15},
      {"img1", "side4", "click8", "hit15", 15},  {"img1", "side5", "click9", "hit16", 14},
      {"img1", "side15", "click18", "hit29", 15}, {"img1", "side12", "click18", "hit26", 3},
      {"img1", "side13", "click18", "hit27", 3}, {"img1", "side14", "click18", "hit28", 3},
      {"img1", "side17", "click20", "hit31", 27}, {"img1", "door", "click25", "hit40", 15},
      {"img2", "side11", "click17", "hit25", 37}, {"img2", "side16", "click19", "hit30", 15},
      {"img2", "side18", "click21", "hit32", 27}, {"img2", "side22", "click27", "hit43", 15},
      {"img3", "vandu3", "click3", "hit7", 2},   {"img3", "side2", "click6", "hit10", 10},
      {"img3", "side3", "click7", "hit11", 2},   {"img3", "side7", "click11", "hit19", 27},
      {"img3", "side19", "click22", "hit33", 27},
      {"img4", "vandu1", "click1", "hit5", 2},   {"img4", "vandu2", "click2", "hit6", 2},
      {"img4", "side6", "click10", "hit18", 15}, {"img4", "side8", "click12", "hit20", 15},
      {"img4", "side20", "click23", "hit34", 27},
      {"img5", "side9", "click14", "hit22", 15}, {"img5", "side10", "click16", "hit24", 15},
      {"img5", "anil", "click24", "hit39", 26},  {"img5", "side21", "click26", "hit41", 20},
  };
  return rows;
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: in the
// lock's close-up once its needs hold.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img10", "4 6 3 5", family("hit", 5, 8)},
      {"img17", "8 10 5 7", {"hit17"}},
      {"img19", "3 4 5", {"hit19"}},
      {"img27", "8 3 5 7 6 4 9", {"hit29"}},
  };
  return rows;
}

}  // namespace

void addViews(LevelBuilder& level) {
  addHotspotRows(level, hotspots());
  // img1: the coin gate, open (its hotspot armed again) on every entry once the coin is in.
  level.view("img1")
      .add(clip("door2"))
      .step(poseIf("door2", {"hit45"}, 35))
      .step(poseIf("door2.coinhit", {"hit45"}, 2));
  // img5: the exit door, the figure and the exit clip; the door's end frame runs again on entry.
  level.view("img5").add(clip("door1")).add(clip("girl")).add(clip("ess")).step(poseIf("door1", {"hit44"}, 10));
  addProps(level, props(), clip);
  addPosed(level, posed(), clip);
  level.view("img24").item("panai1");
  addClues(level, {{"img20", "hit21"}, {"img22", "hit23"}, {"img35", "hit42"}});
  addCopies(level, copies(), clip);
  level.view("img1").step(poseIf("side4.anihit1", {"hit13"}, 2)).step(poseIf("side4.anihit2", {"hit14"}, 2));
  addCodes(level, codes());
}

}  // namespace level21
