// The views of level 3: what each holds, the hotspots that lead on, the items armed, the one-shot
// props and clue views, and how each view redraws its objects from the flags on every entry.
// The drops, sockets, locks and the exit that these objects take part in are in puzzles.cpp.
#include "level03.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level03 {

using namespace lb::scene;

namespace {

// Close-ups whose clip is started by a drop: posed at its end frame once its flag is 1, with the
// parts inside that the drop turns to frame 2.
const std::vector<PosedRow> kTargets = {
    {"img7", "stone1", "hit7", 30},      {"img8", "wood1", "hit42", 20},       {"img9", "fire1", "hit8", 15},
    {"img10", "board", "hit9", 30},      {"img25", "stone2", "hit29", 24},     {"img26", "door6", "hit30", 15},
    {"img26", "door6.mack", "hit30", 2}, {"img37", "stoneface", "hit41", 16},  {"img44", "sa1", "hit54", 27},
    {"img45", "sa2", "hit55", 27},       {"img48", "door14", "hit60", 15},     {"img48", "door14.star1", "hit60", 2},
};

// One-shot props: a tap while the flag is 0 plays the prop from frame 2 (the paper, of two frames,
// is put at 2 and shows its code) and sets the flag; the view poses the end frame once the flag is 1.
const std::vector<PropRow> kProps = {
    {"img5", "drum1", "hit5", 10},    {"img6", "drum2", "hit6", 10},    {"img14", "door3", "hit13", 10},
    {"img27", "plant1", "hit31", 15}, {"img28", "door7", "hit32", 15},  {"img34", "door9", "hit38", 15},
    {"img35", "paper", "hit39", 2, {}, {pose("paper", 2), show("code")}}, {"img38", "plant3", "hit43", 10}, {"img39", "stone3", "hit44", 10},
    {"img40", "plant2", "hit45", 10},
};

// Main-view copies of close-up clips, posed as their close-ups pose them, next to the hotspot
// that opens the close-up.
const std::vector<CopyRow> kCopies = {
    {"img1", "drum1", "click5", "hit5", 10},    {"img1", "drum2", "click6", "hit6", 10},
    {"img1", "stone1", "click7", "hit7", 30},   {"img1", "wood1", "click8", "hit42", 20},
    {"img1", "fire1", "click9", "hit8", 15},    {"img1", "door1", "click11", "hit10", 15},
    {"img1", "door2", "click13", "hit12", 15},  {"img1", "door3", "click14", "hit13", 10},
    {"img1", "door4", "click15", "hit15", 15},  {"img1", "door10", "click36", "hit40", 15},
    {"img1", "door14", "click48", "hit60", 15}, {"img2", "door6", "click26", "hit30", 15},
    {"img2", "door13", "click47", "hit57", 15}, {"img3", "door7", "click28", "hit32", 15},
    {"img3", "door9", "click34", "hit38", 15},  {"img4", "door5", "click24", "hit28", 15},
    {"img4", "door8", "click33", "hit37", 15},  {"img4", "door12", "click46", "hit56", 15},
};

// Hotspots that are miniatures of their close-up's object: posed at its end frame once its flag
// is 1, their copy of the revealed item hidden once the item is taken.
const std::vector<MiniatureRow> kMiniatures = {
    {"img1", "click10", "hit9", 30},        {"img1", "click38", "hit43", 10, {20}}, {"img2", "click27", "hit31", 15, {13}},
    {"img2", "click39", "hit44", 10, {21}}, {"img3", "click44", "hit54", 27},       {"img3", "click45", "hit55", 27},
    {"img4", "click25", "hit29", 24, {11}}, {"img4", "click37", "hit41", 16, {18}}, {"img4", "click40", "hit45", 10, {22}},
};

// The hotspots of each main view, in drawing order; each opens the close-up of its number.
const std::vector<Hotspots> kHotspots = {
    {"img1",
     {"click5", "click6", "click7", "click8", "click9", "click10", "click11", "click12", "click13", "click14", "click15",
      "click16", "click17", "click18", "click19", "click20", "click21", "click36", "click38", "click48", "click50"},
     {"click10", "click38"}},
    {"img2",
     {"click23", "click26", "click27", "click29", "click30", "click31", "click32", "click39", "click47"},
     {"click27", "click39"}},
    {"img3",
     {"click28", "click34", "click41", "click42", "click43", "click44", "click45", "click49"},
     {"click44", "click45"}},
    {"img4", {"click24", "click25", "click33", "click37", "click40", "click46"}, {"click25", "click37", "click40"}},
};

// door11 with its four balls (img41, and its copy in img3): each ball in place once placed; the
// door open once all four are.
Steps door11Redraw() {
  Steps s;
  s.push_back(when(all(family("hit", 46, 49)), {pose("door11", 15)}));
  for (int k = 1; k <= 4; ++k) s.push_back(poseIf("door11.ball" + std::to_string(k), {"hit" + std::to_string(45 + k)}, 2));
  return s;
}

// dia with its halves (img49, and its copy in img3): halves shown once placed; the first run's
// end with both, the second's with side29. itm28 is handled by each view.
Steps diaRedraw() {
  return {showIf("dia.dia1", {"hit58"}), showIf("dia.dia2", {"hit59"}),
          when(all({"hit58", "hit59"}), {pose("dia", 18)}), poseIf("dia", {"hit61"}, 31)};
}

void closeUps(LevelBuilder& level) {
  addPosed(level, kTargets, clip);
  addProps(level, kProps, clip);

  level.view("img8").item("itm4");
  addClues(level, {{"img12", "hit11"}, {"img23", "hit27"}, {"img50", "hit14"}});

  ViewBuilder& balls = level.view("img41");
  balls.add(clip("door11"));
  balls.steps(door11Redraw());

  ViewBuilder& halves = level.view("img49");
  halves.add(clip("dia"));
  halves.steps(diaRedraw());
  // Offered once both halves are in; armed here, hidden once taken.
  halves.item("itm28", all({"hit58", "hit59"}));
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, kHotspots, clip);
  addCopies(level, kCopies, clip);
  addMiniatures(level, kMiniatures);

  ViewBuilder& img1 = level.view("img1");
  // The item of img8 as drawn in img1, gone once taken.
  addPictures(level, {{"img1", "itm4", "click8", {}, 4}});
  img1.step(poseIf("door14.star1", {"hit60"}, 2));
  // The gate: open on every showing once it has opened; it opens (input off until its frame 15)
  // on the first showing after the third lock is solved.
  const GateClip& gate1 = gate("gate1");
  img1.add(clip("gate1"));
  img1.step(when({{"hit25", 1}}, {pose("gate1", gate1.last)}, {when(all({"hit22", "hit23", "hit24"}), {play("gate1", 2)})}));

  ViewBuilder& img2 = level.view("img2");
  // click22 opens on its first tap and is the only way into img3.
  img2.add(clip("click22"));
  img2.prop({.name = "click22", .flag = "hit26", .rest = gate("click22").last});
  img2.step(poseIf("door6.mack", {"hit30"}, 2));

  ViewBuilder& img3 = level.view("img3");
  addCopies(level, {{"img3", "door11", "click41"}}, clip);
  img3.steps(door11Redraw());
  addCopies(level, {{"img3", "dia", "click49"}}, clip);
  // itm28 shown there once both halves are in, never armed; gone once taken.
  addPictures(level, {{"img3", "itm28", "dia", {"hit58", "hit59"}, 28}});
  img3.steps(diaRedraw());

  ViewBuilder& img4 = level.view("img4");
  img4.add(clip("etriger")).add(clip("edoor")).add(clip("eanim"));
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: on the
// paper once tapped, and in the close-up of each lock armed by drops or sockets once they hold.
const std::vector<CodeRow> kCodes = {
    {"img11", "9 10 7 6", {"hit9"}},
    {"img19", "1 2 1 2 2", family("hit", 19, 21)},
    {"img20", "1 2 1 1 1", {"hit18"}},
    {"img21", "1 1 2 1 2", {"hit16", "hit17"}},
    {"img33", "6 7 3 5", family("hit", 33, 36)},
    {"img35", "3 5 4 7", {"hit39"}},
    {"img46", "8 10 9 7", {"hit54"}},
    {"img47", "6 7 4 9", {"hit55"}},
};

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
  addCodes(level, kCodes);
}

}  // namespace level03
