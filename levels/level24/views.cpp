// The views of level 24: the main views' hotspots and their pictures of the close-ups' objects
// (posed from the same flags), the click steppers and the gate, the props with their taps, the
// clue views with the locks' codes, the items and the clips posed from the flags in their
// close-ups. The drops, the sets, the tool and the locks are in puzzles.cpp.
#include "level24.h"
#include "scene/clue_codes.h"
#include "scene/kinds/click_stepper.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level24 {

using namespace lb::scene;

namespace {

std::string hit(int k) { return "hit" + std::to_string(k); }

const std::vector<Hotspots>& hotspots() {
  static const std::vector<Hotspots> rows = {
      {"img1", clicks({5, 6, 17, 19, 21, 25, 26, 32, 36, 40, 41})},
      {"img2", clicks({8, 10, 13, 16, 20, 22, 24, 28, 30, 39, 43})},
      {"img3", clicks({4, 9, 11, 14, 18, 23, 34}), {"click18"}},
      {"img4", clicks({7, 12, 15, 29, 31, 33, 35})},
  };
  return rows;
}

// The main views' pictures of their close-ups' objects, beside the hotspot that opens each (the
// dial boxes draw their own, the trigger its own): no taps, no items.
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = [] {
    std::vector<CopyRow> r = {
        {"img1", "switch1", "click5", "hit5", 2}, {"img1", "lit1", "click6", "hit5", 2},
        {"img1", "lit2", "click6", "hit5", 2},    {"img1", "han", "click25", "hit25", 60},
        {"img1", "door9", "click26", "hit26", 15}, {"img1", "drum2", "click40", "hit47", 20},
        {"img1", "drum3", "click41", "hit48", 20}, {"img2", "door2", "click8", "hit8", 45},
        {"img2", "pot", "click13", "hit11", 15},   {"img2", "drum1", "click39", "hit46", 20},
        {"img3", "door3", "click9", "hit9", 15},   {"img3", "door4", "click11", "hit10", 15},
    };
    for (int k = 1; k <= 6; ++k) r.push_back({"img2", "lt" + std::to_string(k), "click16", hit(11 + k), 3});
    // The irons are posed by the cascade's own restore.
    for (const Cascade::Link& l : irons().links) r.push_back({"img2", l.name, "click22"});
    for (const char* ani : {"ani1", "ani2", "ani3"}) r.push_back({"img4", ani, ""});
    return r;
  }();
  return rows;
}

// Clips that a drop, a tap or a lock starts, posed at their rest frame once their flag is 1 (a
// reveal clip's last frame offers its item again until taken, the water clip's its hotspot).
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = [] {
    std::vector<PosedRow> r = {
        {"img8", "door2", "hit8", 45},    {"img9", "door3", "hit9", 15},    {"img18", "ball", "hit19", 30},
        {"img25", "han", "hit25", 60},    {"img26", "door9", "hit26", 15},  {"img39", "drum1", "hit46", 20},
        {"img40", "drum2", "hit47", 20},  {"img41", "drum3", "hit48", 20},  {"img4", "water", "hit55", 20},
    };
    for (int k = 1; k <= 6; ++k) r.push_back({"img16", "lt" + std::to_string(k), hit(11 + k), 3});
    for (int k = 1; k <= 5; ++k) r.push_back({"img27", "anim" + std::to_string(k), hit(27 + k), 10});
    return r;
  }();
  return rows;
}

// One-shot props: a tap while the flag is 0 plays the clip from frame 2 (rest 2: poses it there)
// and sets the flag; the view poses it at its rest frame once the flag is 1.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img5", "switch1", "hit5"},
      {"img11", "door4", "hit10", 15},
      {"img13", "pot", "hit11", 15},
      {"img27", "paper", "hit27"},
  };
  return rows;
}

// Hotspots gone once the item of their close-up is taken (those inside the steppers and the water
// clip after the clips are posed).
const std::vector<HiddenRow>& hidden() {
  static const std::vector<HiddenRow> rows = {
      {"img2", "click10", taken(4)},      {"img2", "click24", taken(14)},     {"img3", "click14", taken(8)},
      {"img4", "click12", taken(6)},      {"img4", "click15", taken(9)},      {"img3", "jain1.click37", taken(20)},
      {"img3", "jain2.click38", taken(21)}, {"img4", "water.click42", taken(25)},
  };
  return rows;
}

// The codes of the eleven dial locks as the placeholder art writes them: in the clue views (img6
// only with the lamps on), and in the close-up of each lock whose needs are drops or other locks,
// once they hold.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img6", "6 3", {"hit5"}},
      {"img17", "3 7 4 5 6 2", family("hit", 12, 17)},
      {"img19", "2 7 5 6", {"hit19"}},
      {"img20", "5 4 3 5 6"},
      {"img23", "4 8 4 8 4 8", {"hit23"}},
      {"img28", "7 3 6 2 4", family("hit", 28, 32)},
      {"img30", "6 9 10"},
      {"img32", "2 5 4"},
      {"img34", "5 6 3"},
      {"img36", "4 7 5", {"hit38", "hit40", "hit42"}},
      {"img43", "7 5 10 8 4"},
  };
  return rows;
}

// jain1 and jain2: four taps bring each to frame 5, which opens the way to its close-up; a view
// entered afterwards poses it there again.
void steppers(LevelBuilder& level) {
  ViewBuilder& img3 = level.view("img3");
  for (int k : {1, 2}) {
    std::string name = "jain" + std::to_string(k);
    img3.add(clip(name));
    level.add(ClickStepper{.view = "img3", .clip = name, .positions = 5, .target = 5, .reached = hit(43 + k),
                           .rePose = true, .addsClip = false});
  }
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, hotspots(), clip);
  steppers(level);
  // The gate lies over click31, click33 and click35; tr tapped, the next entry opens it.
  ViewBuilder& img4 = level.view("img4");
  img4.add(clip("gate1")).add(clip("water"));
  img4.step(when(all({"hit35"}), {play("gate1", 2)})).step(poseIf("gate1", {"hit36"}, 30));
  addCopies(level, copies(), picture);
  level.view("img2").step(irons().restore(all({"hit23"})));
  level.view("img3").step(poseIf("click18", {"hit19"}, 30));
  level.view("img1").add(clip("edoor"));
}

void closeUps(LevelBuilder& level) {
  addItems(level, {{"img10", 4}, {"img12", 6}, {"img14", 8}, {"img15", 9}, {"img24", 14}, {"img37", 20},
                   {"img38", 21}, {"img42", 25}});
  addClues(level, {{"img20", "hit21"}, {"img30", "hit37"}, {"img32", "hit39"}, {"img34", "hit41"}, {"img43", "hit54"}});
  // img6 is a clue only with the lamps on.
  ViewBuilder& img6 = level.view("img6");
  img6.add(clip("lit1")).add(clip("lit2"));
  img6.step(poseIf("lit1", {"hit5"}, 2)).step(poseIf("lit2", {"hit5"}, 2)).step(when(all({"hit5"}), {set("hit6")}));
  addProps(level, props(), clip);
  addPosed(level, posed(), clip);
  // What the placeholder art shows of the swap board's picture, which its tiles cannot: the goal,
  // as the pictures tiles a1 .. a26 show there, written beside the board.
  level.view("img26").add(goalText(spelledGoal(swapBoard().goal), 320));
  ViewBuilder& img22 = level.view("img22");
  for (const Cascade::Link& l : irons().links) img22.add(clip(l.name));
  img22.step(irons().restore(all({"hit23"})));
  level.add(trigger());
  for (auto [view, ani] : {std::pair{"img31", "ani1"}, {"img33", "ani2"}, {"img35", "ani3"}}) level.view(view).add(clip(ani));
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
  addHidden(level, hidden());
  addCodes(level, codes());
}

}  // namespace level24
