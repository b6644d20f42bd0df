// The views of level 6: the hotspots of the main views, the items, props and clue views of the
// close-ups, and how each view redraws its objects from the flags on every entry. Main views show
// the same live clips as their close-ups, posed from the same flags. The dial boxes, the scene's
// lock, the stepper, the photo frame and the drops are in puzzles.cpp.
#include "level06.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level06 {

using namespace lb::scene;

namespace {

// door3's three parts, then the door itself once all are in.
Steps door3Redraw() {
  return {poseIf("door3.puchi1", {"hit13"}, 2), poseIf("door3.puchi2", {"hit14"}, 2),
          poseIf("door3.puchi3", {"hit15"}, 2), when(all({"hit13", "hit14", "hit15"}), {pose("door3", 15)})};
}

// gate1's ten parts, then the open gate (its last frame sets hit33 and arms click2 again).
Steps gateRedraw() {
  Steps s;
  for (int k = 1; k <= 10; ++k)
    s.push_back(poseIf("gate1.app" + std::to_string(k), {"hit" + std::to_string(22 + k)}, 2));
  s.push_back(gate("gate1").poseOpen(all(family("hit", 23, 32))));
  return s;
}

// The fire at its end and then the toy, in chain order: the fire's end starts the toy again.
Step fireRedraw() { return when(all({"hit61"}), {pose("fireanim", 102), pose("toyanim", 20)}); }

void addCandles(ViewBuilder& v, const std::string& near) {
  for (Obj c : parts(family("can", 1, 7), 1, false, 22)) {
    c.near = near;
    v.add(std::move(c));
  }
}

void firstMainView(LevelBuilder& level) {
  addHotspots(level, {{"img1",
                       {"click5", "click6", "click7", "click9", "click12", "click13", "click16", "click18", "click20",
                        "click24", "click27", "click33", "click35", "click41"},
                       {},
                       {{"click18", "img19"}}}});
  addPosed(level, {{"img1", "plant1", "hit4", 16}, {"img1", "stone1", "hit5", 10}}, clip);
  ViewBuilder& v = level.view("img1");
  v.add(clip("tree"));
  v.step(hideIf("tree", {"hit8"}));
  addHidden(level, {{"img1", "click9", taken(5)}, {"img1", "click13", taken(8)}, {"img1", "click35", taken(24)}});
  v.add(clip("door3"));
  v.steps(door3Redraw());
  addPosed(level, {{"img1", "plant3", "hit22", 6}, {"img1", "fish", "hit36", 18}}, clip);
  v.step(hideIf("fish", {taken(20)}));
}

void secondMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img2");
  addHotspots(level, {{"img2", {"click4", "click8", "click10", "click11", "click14", "click15", "click17", "click21",
                                "click22", "click23", "click25"},
                       {"click10"}}},
              clip);
  // Routed: to the gate's close-up until the gate has opened, then straight to "img3".
  v.hotspot({.name = "click26", .to = "img26", .open = all({"hit33"}), .openTo = "img3"});
  v.hotspots({"click37", "click38", "click52", "click54"});
  addHidden(level, {{"img2", "click4", taken(1)},
                    {"img2", "click14", taken(9)},
                    {"img2", "click15", taken(10)},
                    {"img2", "click17", taken(12)},
                    {"img2", "click25", taken(18)}});
  addMiniatures(level, {{"img2", "click10", "hit10", 34, {6}}});
  addPosed(level, {{"img2", "stone2", "hit20", 25}, {"img2", "plant2", "hit21", 2}, {"img2", "pot2", "hit44", 80}}, clip);
  v.add(clip("gate1"));
  v.steps(gateRedraw());
  v.add(clip("edoor"));
}

void thirdMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img3");
  addHotspots(level, {{"img3",
                       {"click28", "click30", "click31", "click32", "click34", "click36", "click39", "click40", "click42",
                        "click44", "click45", "click46", "click47", "click48", "click50", "click53", "click55", "click56"},
                       {"click45"}}},
              clip);
  addHidden(level, {{"img3", "click40", taken(27)}, {"img3", "click47", taken(32)}, {"img3", "click48", taken(33)}});
  addPosed(level, {{"img3", "pot", "hit41", 6}}, clip);
  v.add(clip("fruit"));
  v.step(showIf("fruit", {"hit42"}));
  addMiniatures(level, {{"img3", "click45", "hit51", 2, {30}}});
  addPosed(level, {{"img3", "door13", "hit52", 19}}, clip);
  addCandles(v, "click50");
  for (int k = 1; k <= 7; ++k) v.step(showIf("can" + std::to_string(k), {"hit" + std::to_string(53 + k)}));
  v.add(clip("fireanim"));
  v.add(clip("toyanim"));
  v.step(fireRedraw());
  addPosed(level, {{"img3", "frit", "hit67", 43}}, clip);
}

void closeUps(LevelBuilder& level) {
  addClues(level, {{"img7", "hit6"}, {"img20", "hit18"}, {"img27", "hit34"}, {"img32", "hit39"}, {"img41", "hit46"}});
  // The inspect view of side35 sets its seen flag too; the crown stands hidden until side38.
  {
    ViewBuilder& v = level.view("img51");
    v.clue("hit62");
    v.add(clip("crown"));
    v.add(clip("keyanim"));
    v.step(hide("crown"));
    v.step(when(all({"hit69"}), {show("crown"), pose("keyanim", 23)}));
  }

  addItems(level, {{"img4", 1},   {"img13", 8},  {"img14", 9},  {"img15", 10}, {"img17", 12}, {"img25", 18},
                   {"img29", 20}, {"img35", 24}, {"img40", 27}, {"img47", 32}, {"img48", 33}});

  addProps(level,
           {{"img6", "stone1", "hit5", 10},
            {"img18", "paper", "hit16", 2, {}, {pose("paper", 2), show("code")}},
            {"img23", "plant2", "hit21"},
            {"img24", "plant3", "hit22", 6},
            {"img34", "pot", "hit41", 6},
            {"img45", "mat", "hit51"},
            {"img49", "mbox", "hit53", 10},
            {.view = "img43",
             .name = "book1",
             .flag = "hit48",
             .redraw = {when(all({"hit49"}), {pose("book1", 3)}, {poseIf("book1", {"hit48"}, 2)})}}},
           clip);

  // Drop targets redrawn from their flags (their drops: puzzles.cpp).
  addPosed(level,
           {{"img5", "plant1", "hit4", 16},
            {"img9", "tree", "hit8", 33},
            {"img10", "weel", "hit10", 34},
            {"img22", "stone2", "hit20", 25},
            {"img30", "fish1", "hit37", 37},
            {"img38", "pot2", "hit44", 80},
            {"img46", "door13", "hit52", 19},
            {"img55", "frit", "hit67", 43}},
           clip);
  level.view("img16").add(clip("door3")).steps(door3Redraw());
  level.view("img26").add(clip("gate1")).steps(gateRedraw());
  {
    ViewBuilder& v = level.view("img36");
    v.add(clip("fruit"));
    v.step(showIf("fruit", {"hit42"}));
  }
  {
    ViewBuilder& v = level.view("img50");
    v.add(clip("firehit"));
    addCandles(v, "firehit");
    v.add(clip("fireanim"));
    v.add(clip("toyanim"));
    // The candles are shown from their flags by their drop set (puzzles.cpp).
    v.step(fireRedraw());
  }
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: on the
// paper once tapped, and in the close-up of each lock armed by the stepper, the photo or a drop once
// it holds.
const std::vector<CodeRow> kCodes = {
    {"img12", "2 3 5 4", {"hit11"}},
    {"img18", "7 10 3 9", {"hit16"}},
    {"img31", "3 4", {"hit37"}},
    {"img37", "2 3 5", {"hit42"}},
    {"img39", "3 7 6 5", {"hit44"}},
    {"img44", "6 9 7 10", {"hit49"}},
    {"img54", "7 9 9 8", {"hit70"}},
    {"img56", "4 3 2", {"hit67"}},
};

}  // namespace

void addViews(LevelBuilder& level) {
  firstMainView(level);
  secondMainView(level);
  thirdMainView(level);
  closeUps(level);
  addCodes(level, kCodes);
}

}  // namespace level06
