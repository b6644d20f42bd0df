// The views of level 8: the hotspots of the three main views and the pictures they show of their
// close-ups, the items, props and clue views of the close-ups, and how each view redraws its
// objects from the flags on every entry. The drops, the locks and where the boxes stand are in
// puzzles.cpp.
#include "level08.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level08 {

using namespace lb::scene;

namespace {

// The hotspots of the main views; click19 (img1) is routed, click18 (img2) drawn as frag.
const std::vector<Hotspots>& hotspotTable() {
  static const std::vector<Hotspots> rows = {
      {"img1", clicks({4, 6, 7, 10, 11, 13, 14, 15, 22, 27, 29, 31, 36, 39, 43, 44, 45, 46, 50, 51, 58, 60, 64})},
      {"img2", clicks({5, 8, 9, 12, 16, 17, 18, 20, 21, 30, 37, 41, 47, 52, 53, 54, 55, 57, 61, 66}), {"click18"}},
      {"img3", clicks({23, 24, 25, 26, 28, 32, 35, 38, 40, 42, 48, 49, 56, 59, 62, 63, 65})},
  };
  return rows;
}

// A main view's hotspot whose close-up only offers an item, gone once the item is taken.
std::vector<HiddenRow> hiddenTable() {
  const std::pair<const char*, std::vector<std::pair<int, int>>> views[] = {
      {"img1", {{11, 7}, {22, 12}, {29, 13}, {58, 33}, {60, 35}, {64, 39}}},
      {"img2", {{20, 10}, {21, 11}, {30, 14}, {57, 32}, {61, 36}}},
      {"img3", {{23, 15}, {24, 16}, {25, 17}, {26, 18}, {35, 22}, {42, 27}, {48, 29}, {59, 34}, {62, 37}, {63, 38}}},
  };
  std::vector<HiddenRow> out;
  for (const auto& [view, spots] : views)
    for (auto [spot, item] : spots) out.push_back({view, "click" + std::to_string(spot), taken(item)});
  return out;
}

// One-shot props: a tap while the flag is 0 plays the clip (the paper: rests unfolded on frame 2,
// and on 50 once side23 is on it).
std::vector<PropRow> propTable() {
  return {{"img4", "stone1", "hit4", 10},
          {"img13", "door3", "hit12", 10},
          {"img14", "plant1", "hit13", 10},
          {"img33", "pipe", "hit28", 20},
          {.view = "img34",
           .name = "paper",
           .flag = "hit29",
           .redraw = {when({{"hit31", 1}}, {pose("paper", 50)}, {poseIf("paper", {"hit29"}, 2)})}}};
}

// Clips of a close-up that a drop starts, posed on their last frame once its flag is 1 (a reveal
// clip's last frame offers its item again while it is not taken).
const std::vector<PosedRow>& posedTable() {
  static const std::vector<PosedRow> rows = {
      {"img8", "door1", "hit8", 25},    {"img12", "sand", "hit11", 24},   {"img15", "door4", "hit14", 27},
      {"img18", "frag", "hit22", 19},   {"img27", "round", "hit24", 40},  {"img36", "pot2", "hit30", 19},
      {"img43", "wood1", "hit42", 35},  {"img44", "wood2", "hit43", 30},  {"img45", "wood3", "hit44", 30},
      {"img46", "wood4", "hit45", 30},  {"img52", "ty1", "hit54", 18},    {"img53", "ty2", "hit55", 18},
      {"img54", "ty3", "hit56", 18},    {"img55", "ty4", "hit57", 18},
      {.view = "img50", .clip = "ani1", .flag = "hit48", .frame = 15, .target = "arr"},
      {"img50", "ani2", "hit49", 15},   {"img50", "ani3", "hit50", 15},   {"img50", "ani4", "hit51", 15},
      {"img50", "ani5", "hit52", 15},
      {.view = "img16", .clip = "box1", .flag = "hit15", .frame = 2, .target = "boxhit"},
      {"img16", "box2", "hit16", 2},    {"img16", "box3", "hit17", 2},    {"img16", "box4", "hit18", 2},
      {"img16", "box5", "hit19", 2},    {"img16", "box6", "hit20", 2},
  };
  return rows;
}

// The main views' pictures of their close-ups' clips, by the hotspot that opens each, posed from
// the same flag at the same frame (the boxes' pictures: puzzles.cpp).
const std::vector<CopyRow>& copyTable() {
  static const std::vector<CopyRow> rows = {
      {"img1", "stone1", "click4", "hit4", 10},  {"img1", "door3", "click13", "hit12", 10},
      {"img1", "plant1", "click14", "hit13", 10}, {"img1", "door4", "click15", "hit14", 27},
      {"img1", "round", "click27", "hit24", 40}, {"img1", "pot2", "click36", "hit30", 19},
      {"img1", "wood1", "click43", "hit42", 35}, {"img1", "wood2", "click44", "hit43", 30},
      {"img1", "wood3", "click45", "hit44", 30}, {"img1", "wood4", "click46", "hit45", 30},
      {"img1", "ani1", "click50", "hit48", 15},  {"img1", "ani2", "click50", "hit49", 15},
      {"img1", "ani3", "click50", "hit50", 15},  {"img1", "ani4", "click50", "hit51", 15},
      {"img1", "ani5", "click50", "hit52", 15},  {"img2", "door1", "click8", "hit8", 25},
      {"img2", "sand", "click12", "hit11", 24},  {"img2", "box1", "click16", "hit15", 2},
      {"img2", "box2", "click16", "hit16", 2},   {"img2", "box3", "click16", "hit17", 2},
      {"img2", "box4", "click16", "hit18", 2},   {"img2", "box5", "click16", "hit19", 2},
      {"img2", "box6", "click16", "hit20", 2},   {"img2", "ty1", "click52", "hit54", 18},
      {"img2", "ty2", "click53", "hit55", 18},   {"img2", "ty3", "click54", "hit56", 18},
      {"img2", "ty4", "click55", "hit57", 18},   {"img3", "ung1", "click38"},
      {"img3", "ung2", "click38"},               {"img3", "ung3", "click38"},
      {"img3", "ung4", "click38"},               {"img3", "ung5", "click38"},
      {"img3", "mouth", "click65"},              {"img3", "ball", "click65"},
      {"img3", "ring", "click65"},
  };
  return rows;
}

// The five pieces (img38 and img3): all on frame 33 once side24 has set them going, whether or
// not their chain finished, else each on frame 2 once placed. Resting on 33 starts no piece.
Steps piecesRedraw() {
  Steps s;
  for (int k = 1; k <= 5; ++k) {
    std::string ung = "ung" + std::to_string(k);
    s.push_back(when({{"hit38", 1}}, {pose(ung, 33)}, {poseIf(ung, {"hit" + std::to_string(32 + k)}, 2)}));
  }
  return s;
}

// img65 and img3: the ring and the ball shown once placed, the mouth open once both are.
Steps ballRedraw() {
  return {showIf("ring", {"hit59"}), showIf("ball", {"hit60"}), when(all({"hit59", "hit60"}), {pose("mouth", 30)})};
}

void closeUps(LevelBuilder& level) {
  addProps(level, propTable(), clip);
  addPosed(level, posedTable(), clip);
  addItems(level, {{"img11", 7},  {"img20", 10}, {"img21", 11}, {"img22", 12}, {"img23", 15}, {"img24", 16},
                   {"img25", 17}, {"img26", 18}, {"img29", 13}, {"img30", 14}, {"img35", 22}, {"img42", 27},
                   {"img48", 29}, {"img57", 32}, {"img58", 33}, {"img59", 34}, {"img60", 35}, {"img61", 36},
                   {"img62", 37}, {"img63", 38}, {"img64", 39}});
  addClues(level, {{"img5", "hit5"},
                   {"img6", "hit6"},
                   {"img7", "hit7"},
                   {"img9", "hit9"},
                   {"img31", "hit26"},
                   {"img40", "hit40"},
                   {"img49", "hit47"}});
  level.view("img18").add(clip("anim1"));

  ViewBuilder& img38 = level.view("img38");
  img38.add(clip("unghit"));
  for (int k = 1; k <= 5; ++k) img38.add(clip("ung" + std::to_string(k)));
  img38.steps(piecesRedraw());

  ViewBuilder& img65 = level.view("img65");
  img65.add(clip("mouth")).add(clip("ball")).add(clip("ring"));
  img65.steps(ballRedraw());

  level.view("img66").add(clip("ekey")).add(clip("lock1"));
}

void mainViews(LevelBuilder& level) {
  // The gate box's miniature leads to its close-up until the gate is solved, then into img3.
  ViewBuilder& img1 = level.view("img1");
  img1.add(clip("click19"));
  img1.hotspot({.name = "click19", .to = "img19", .open = {{"hit23", 1}}, .openTo = "img3"});
  addHotspots(level, hotspotTable(), clip);
  addMiniatures(level, {{"img1", "click19", "hit23", 15}, {"img2", "click18", "hit22", 19}});
  addCopies(level, copyTable(), clip);
  addHidden(level, hiddenTable());
  level.view("img3").steps(piecesRedraw()).steps(ballRedraw());

  // The exit door plays on every entry once the exit key has turned: img2's last step.
  ViewBuilder& img2 = level.view("img2");
  img2.add(clip("edoor")).add(clip("eanim"));
  img2.step(when({{"hit61", 1}}, {play("edoor", 2)}));
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: in the
// close-up of each lock armed by drops once they hold.
const std::vector<CodeRow> kCodes = {
    {"img17", "9 9 9 10 9", family("hit", 15, 20)},
    {"img19", "7 5 6", {"hit22"}},
    {"img28", "2 4 6 8", {"hit24"}},
    {"img37", "2 8 4 6", {"hit31"}},
    {"img39", "10 9 8 3 5", {"hit38"}},
    {"img47", "3 2 4 5", family("hit", 42, 45)},
    {"img51", "7 5 8 9 6", family("hit", 48, 52)},
    {"img56", "6 7 5 4", family("hit", 54, 57)},
};

}  // namespace

void addViews(LevelBuilder& level) {
  closeUps(level);
  mainViews(level);
  addCodes(level, kCodes);
}

}  // namespace level08
