// The views of level 2: what each holds, the hotspots that lead on, the items armed, the one-shot
// props and clue views, and how each view redraws its objects from the flags on every entry.
// The drops, the collection view and the dial locks that these objects take part in (with the
// redraws that belong to them) are in puzzles.cpp.
#include "level02.h"
#include "scene/layout.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level02 {

using namespace lb::scene;

namespace {

void firstMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img1");
  addHotspots(level, {{"img1",
                       {"click4", "click5", "click6", "click8", "click9", "click11", "click13", "click16", "click18",
                        "click21", "click22"},
                       {"click9"}}},
              clip);
  // Routed: to the gate's close-up until the gate has opened, then on to the second main view.
  v.hotspot({.name = "click23", .to = "img23", .open = all({"hit21"}), .openTo = "img2"});
  addHotspots(level, {{"img1", {"click25", "click26", "click28", "click40", "click41", "click43", "click45"}}});
  addMiniatures(level, {{"img1", "click9", "hit4", 40, {6, 7}}});
  addHidden(level, {{"img1", "click4", taken(1)},
                    {"img1", "click5", taken(2)},
                    {"img1", "click6", taken(3)},
                    {"img1", "click8", taken(5)},
                    {"img1", "click18", taken(12)}});

  // The copies of the lock doors (their pieces: puzzles.cpp, with the locks).
  addCopies(level,
            {{"img1", "door1", "click11", "hit6", 10},
             {"img1", "door2", "click13", "hit8", 10},
             {"img1", "door5", "click21", "hit15", 10},
             {"img1", "door13", "click40", "hit42", 10},
             {"img1", "board", "click22", "hit16", 31},
             {"img1", "fire", "click25", "hit23", 7},
             {"img1", "water", "click26", "hit24", 17},
             {"img1", "kombu", "click41", "hit43", 12},
             {"img1", "wod1", "click43", "hit45", 33},
             {"img1", "wod3", "click45", "hit47", 33}},
            clip);
  // The gate itself stands here too: posed open, its last frame arms its hotspot click2 here.
  addBeside(level, {{"img1", "click23", {"gate1"}}}, clip);
  for (int i = 1; i <= 3; ++i) v.step(poseIf("gate1.flow" + std::to_string(i), {"hit" + std::to_string(17 + i)}, 2));
  v.step(gate().poseOpen(all({"hit18", "hit19", "hit20"})));
}

void secondMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img2");
  addHotspots(level, {{"img2",
                       {"click24", "click27", "click29", "click31", "click32", "click33", "click34", "click35",
                        "click36", "click38", "click42", "click47", "click48"},
                       {"click35", "click36"}}},
              clip);
  addMiniatures(level, {{"img2", "click35", "hit33", 8, {25}}, {"img2", "click36", "hit34", 8, {26}}});
  addHidden(level, {{"img2", "click33", taken(23)}, {"img2", "click34", taken(24)}});

  addCopies(level,
            {{"img2", "door7", "click24", "hit22", 15},
             {"img2", "door8", "click27", "hit25", 23},
             {"img2", "door9", "click29", "hit27", 15},
             {"img2", "door10", "click31", "hit29", 15},
             {"img2", "door11", "click32"}},
            clip);
  addBeside(level, {{"img2", "click32", {"coun1", "coun2", "coun3"}}}, clip);
  for (int i = 1; i <= 3; ++i) v.step(poseIf("coun" + std::to_string(i), {"hit" + std::to_string(29 + i)}, 2));
  v.step(when(all({"hit30", "hit31", "hit32"}), {pose("door11", 10)}));
  addCopies(level,
            {{"img2", "door12", "click38", "hit38", 15},
             {"img2", "door14", "click42", "hit44", 23},
             {"img2", "food", "click47"},
             {"img2", "door16", "click48", "hit56", 18}},
            clip);
  for (int i = 1; i <= 4; ++i) v.step(showIf("food.bird" + std::to_string(i), {"hit" + std::to_string(51 + i)}));
  v.step(when(all({"hit52", "hit53", "hit54", "hit55"}), {pose("food", 26)}));
}

void thirdMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img3");
  addHotspots(level, {{"img3",
                       {"click7", "click10", "click12", "click14", "click15", "click17", "click19", "click30", "click37",
                        "click39", "click44", "click49"},
                       {"click12", "click14"}}},
              clip);
  addMiniatures(level, {{"img3", "click12", "hit7", 40}, {"img3", "click14", "hit9", 30}});
  addHidden(level, {{"img3", "click7", taken(4)}});

  addCopies(level,
            {{"img3", "door3", "click15", "hit10", 10},
             {"img3", "door4", "click17", "hit12", 10},
             {"img3", "wood3", "click19", "hit13", 27},
             {"img3", "door6", "click49", "hit17", 10}},
            clip);
  addBeside(level, {{"img3", "click37", {"leaf1", "leaf2", "leaf3"}}, {"img3", "click39", {"liq1", "liq2", "liq3"}}},
            clip);
  for (int i = 1; i <= 3; ++i) v.step(showIf("leaf" + std::to_string(i), {"hit" + std::to_string(34 + i)}));
  for (int i = 1; i <= 3; ++i) v.step(poseIf("liq" + std::to_string(i), {"hit" + std::to_string(38 + i)}, 2));
  addCopies(level, {{"img3", "wod2", "click44", "hit46", 33}}, clip);
  // The boat, the level's exit: it shows its second resting frame once the baby has played.
  addPosed(level, {{"img3", "eboat", "hit4", 2}}, clip);
}

// The four eggs of the collection view stand in a row across the middle of the view, egg2 on
// its centre: a tap at the middle of the view is a tap at egg2's place, which takes nothing while
// egg2 is hidden (its egg not yet carried).
void eggs(LevelBuilder& level) {
  lb::Rect area = screenGeometry(level.tables()).viewArea;
  lb::Point mid = area.centre();
  constexpr double kW = 88, kH = 72, kPitch = 100;
  ViewBuilder& v = level.view("img46");
  for (int k = 1; k <= 4; ++k) {
    Obj egg = clip("egg" + std::to_string(k));
    egg.place = lb::Rect{mid.x - kW / 2 + (k - 2) * kPitch, mid.y - kH / 2, kW, kH};
    v.add(std::move(egg));
  }
}

void closeUps(LevelBuilder& level) {
  addClues(level, {{"img10", "hit5"}, {"img16", "hit11"}, {"img28", "hit26"}, {"img30", "hit28"}});
  addItems(level, {{"img4", 1}, {"img5", 2}, {"img6", 3}, {"img7", 4}, {"img8", 5}, {"img18", 12}, {"img33", 23},
                   {"img34", 24}});
  addProps(level,
           {{"img20", "paper", "hit14", 2, {}, {pose("paper", 2), show("code")}}, {"img24", "door7", "hit22", 15}, {"img35", "lamp", "hit33", 7},
            {"img36", "mat", "hit34", 7}},
           clip);

  // Drop targets redrawn from their flags (their drops: puzzles.cpp).
  addPosed(level,
           {{"img9", "baby", "hit4", 40},     {"img12", "wood1", "hit7", 40},   {"img14", "wood2", "hit9", 30},
            {"img19", "wood3", "hit13", 27},  {"img22", "board", "hit16", 31},  {"img25", "fire", "hit23", 7},
            {"img26", "water", "hit24", 17},  {"img27", "door8", "hit25", 23},  {"img41", "kombu", "hit43", 12},
            {"img42", "door14", "hit44", 23}, {"img43", "wod1", "hit45", 33},   {"img44", "wod2", "hit46", 33},
            {"img45", "wod3", "hit47", 33},   {"img48", "door16", "hit56", 18}},
           clip);

  // Targets whose parts the drop sets show (their drops and redraws: puzzles.cpp).
  level.view("img23").add(clip("gate1"));
  level.view("img32").add(clip("door11"));
  level.view("img37").add(clip("waterhit"));
  level.view("img39").add(clip("liqhit"));
  addBeside(level,
            {{"img32", "door11", {"coun1", "coun2", "coun3"}},
             {"img37", "waterhit", {"leaf1", "leaf2", "leaf3"}},
             {"img39", "liqhit", {"liq1", "liq2", "liq3"}}},
            clip);
  level.view("img47").add(clip("food"));
  eggs(level);

  // The lock doors stand in their locks' close-ups (the locks: puzzles.cpp).
  for (auto [view, door] : {std::pair{"img11", "door1"}, {"img13", "door2"}, {"img15", "door3"}, {"img17", "door4"},
                            {"img21", "door5"}, {"img40", "door13"}, {"img49", "door6"}})
    level.view(view).add(clip(door));
  for (const DialBox& b : dialBoxes()) level.add(b);
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: on the
// paper once tapped, and in the close-up of each lock armed by the tool or by drops once they hold.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img13", "2 4 3", {"hit7"}},
      {"img15", "3 2 6", {"hit9"}},
      {"img20", "5 4 3", {"hit14"}},
      {"img38", "4 2 3", family("hit", 35, 37)},
      {"img40", "5 4 3", family("hit", 39, 41)},
      {"img49", "5 5 2 2 3 3 3 4 4 1 1 1 1 1 1 1", {"hit16"}},
  };
  return rows;
}

}  // namespace

void addViews(LevelBuilder& level) {
  firstMainView(level);
  secondMainView(level);
  thirdMainView(level);
  closeUps(level);
  addCodes(level, codes());
}

}  // namespace level02
