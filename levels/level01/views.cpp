// The views of level 1: what each holds, the hotspots that lead on, the items armed, the one-shot
// props and clue views, and how each view redraws its objects from the flags on every entry.
// The drops and the dial locks that these objects take part in are in puzzles.cpp.
#include "level01.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level01 {

using namespace lb::scene;

namespace {

// Parts of a clip shown from their flags (hidden first, then shown where placed).
void partsFromFlags(ViewBuilder& v, const std::string& holder, const std::string& prefix, int first, int flag,
                    int count) {
  for (int i = 0; i < count; ++i)
    v.step(showIf(holder + "." + prefix + std::to_string(first + i), {"hit" + std::to_string(flag + i)}));
}

// door12 with its two skulls (img44, and its copy in img3): each skull in place once placed, the
// door open once both are.
Steps door12Redraw() {
  return {poseIf("door12.skull1", {"hit49"}, 2), poseIf("door12.skull2", {"hit50"}, 2),
          when(all({"hit49", "hit50"}), {pose("door12", 15)})};
}

// The door of the three liquids (img51, and its copy in img2): open at 10, full at 20.
Step door16Redraw() {
  return when(all({"hit56", "hit57", "hit58"}), {pose("door16", 20)}, {poseIf("door16", {"hit59"}, 10)});
}

void firstMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img1");
  addHotspots(level, {{"img1", {"click4", "click5", "click6", "click7", "click8", "click9"}, {"click4", "click7"}}}, clip);
  Obj cow = clip("cow");
  cow.role = "hotspot";
  v.add(cow);
  v.hotspot({.name = "cow", .to = "img10"});
  v.hotspot({.name = "click11"});
  v.add(clip("click13"));
  // Routed: to the door lock's close-up until it is solved, then on to the second main view.
  v.hotspot({.name = "click13", .to = "img13", .open = all({"hit15"}), .openTo = "img2"});
  addHotspots(level,
              {{"img1",
                {"click14", "click15", "click18", "click36", "click31", "click39", "click41"},
                {"click14", "click18", "click36"}}},
              clip);
  addCopies(level,
            {{"img1", "door1", "click6", "hit6", 10}, {"img1", "door2", "click9", "hit10", 10},
             {"img1", "door3", "click11", "hit13", 10}},
            clip);

  addMiniatures(level, {{"img1", "click4", "hit4", 10, {1}}});
  v.step(when(all({"hit8"}), {pose("click7", 16)}, {poseIf("click7", {"hit7"}, 2)}));
  v.step(hideIf("click7.itm3", {taken(3)}));
  v.step(showIf("cow.shar1", {"hit11"}));
  v.step(showIf("cow.shar2", {"hit12"}));
  v.step(when(all({"hit11", "hit12"}), {pose("cow", 2)}));
  // The door opens on the first showing after its lock is solved and records that at its end.
  Steps opening;
  for (const auto& piece : family("dol", 6, 12)) opening.push_back(pose("click13." + piece, 2));
  opening.push_back(play("click13", 2));
  v.step(when(all({"hit15"}), opening));
  v.step(poseIf("click13", {"hit16"}, 25));
  addMiniatures(level, {{"img1", "click14", "hit17", 10, {6}}, {"img1", "click18", "hit19", 22}});
  addHidden(level, {{"img1", "click15", taken(7)}, {"img1", "click31", taken(19)}});
  partsFromFlags(v, "click36", "but", 1, 37, 5);
}

void secondMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img2");
  addHotspots(level, {{"img2",
                       {"click16", "click17", "click19", "click21", "click24", "click26", "click27", "click30",
                        "click32", "click33", "click37", "click38", "click43", "click47", "click51"}}});
  // door8 and the copies jol1 .. jol9 are redrawn with the placed-piece lock, door14 and the
  // copies sol1 .. sol3 with the three-piece lock (puzzles.cpp).
  addCopies(level,
            {{"img2", "door4", "click16", "hit18", 10},
             {"img2", "door5", "click19", "hit20", 15},
             {"img2", "lq1", "click21", "hit21", 15},
             {"img2", "door7", "click26", "hit24", 2},
             {"img2", "door8", "click30"},
             {"img2", "door9", "click37", "hit42", 15},
             {"img2", "door11", "click43", "hit48", 15},
             {"img2", "door14", "click47"},
             {"img2", "liq1", "click51"},
             {"img2", "liq2", "click51"},
             {"img2", "liq3", "click51"},
             {"img2", "door16", "click51"},
             {"img2", "pipe", "click51"},
             {"img2", "triger", "click51"}},
            clip);
  addHidden(level, {{"img2", "click17", taken(9)},
                    {"img2", "click24", taken(14)},
                    {"img2", "click27", taken(17)},
                    {"img2", "click32", taken(20)},
                    {"img2", "click33", taken(21)}});
  for (int i = 1; i <= 3; ++i) v.step(showIf("liq" + std::to_string(i), {"hit" + std::to_string(55 + i)}));
  v.step(door16Redraw());
  v.step(poseIf("pipe", {"hit60"}, 2));
  v.step(when(all({"hit61"}), {pose("triger", 20), pose("pipe", 27)}));
}

void thirdMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img3");
  addHotspots(level, {{"img3",
                       {"click20", "click22", "click23", "click25", "click29", "click34", "click35", "click40",
                        "click42", "click44", "click45", "click49", "click52"},
                       {"click25", "click52"}}},
              clip);
  addCopies(level,
            {{"img3", "door6", "click22", "hit22", 15},
             {"img3", "door10", "click40", "hit45", 15},
             {"img3", "door12", "click44"},
             {"img3", "door13", "click45", "hit51", 15},
             {"img3", "door15", "click49", "hit55", 4}},
            clip);
  addHidden(level, {{"img3", "click20", taken(11)},
                    {"img3", "click23", taken(13)},
                    {"img3", "click34", taken(22)},
                    {"img3", "click35", taken(23)}});
  addMiniatures(level, {{"img3", "click25", "hit23", 10, {15}}, {"img3", "click52", "hit62", 7, {33}}});
  v.steps(door12Redraw());
  // The exit: the key is the target of the last drop (puzzles.cpp); door and animation follow it.
  v.add(clip("ekey"));
  v.add(clip("edoor"));
  v.add(clip("eanim"));
}

void closeUps(LevelBuilder& level) {
  // Clue views: showing them sets their seen flag.
  addClues(level, {{"img5", "hit5"},
                   {"img8", "hit9"},
                   {"img29", "hit26"},
                   {"img38", "hit43"},
                   {"img39", "hit44"},
                   {"img41", "hit46"},
                   {"img42", "hit47"}});
  // Close-ups that hold one item drawn on the view.
  addItems(level, {{"img15", 7},
                   {"img17", 9},
                   {"img20", 11},
                   {"img23", 13},
                   {"img24", 14},
                   {"img27", 17},
                   {"img31", 19},
                   {"img32", 20},
                   {"img33", 21},
                   {"img34", 22},
                   {"img35", 23}});
  // One-shot props: played to their rest frame, or posed at 2 (the paper and the book then show
  // the code they carry).
  addProps(level,
           {{"img4", "plant1", "hit4", 10},
            {"img12", "paper", "hit14", 2, {}, {pose("paper", 2), show("code")}},
            {"img14", "plant2", "hit17", 10},
            {"img16", "door4", "hit18", 10},
            {"img25", "juke", "hit23", 10},
            {"img26", "door7", "hit24"},
            {"img28", "paper1", "hit25"},
            {"img45", "door13", "hit51", 15},
            {"img46", "book1", "hit52", 2, {}, {pose("book1", 2), show("code")}}},
           clip);

  // Drop targets redrawn from their flags (their drops: puzzles.cpp).
  level.view("img7").add(clip("wood1")).step(when(all({"hit8"}), {pose("wood1", 16)}, {poseIf("wood1", {"hit7"}, 2)}));
  level.view("img10").add(clip("cow")).step(when(all({"hit11", "hit12"}), {pose("cow", 2)}));
  level.view("img13").add(clip("lock1"));
  addPosed(level,
           {{"img18", "tree", "hit19", 22},
            {"img21", "lq1", "hit21", 15},
            {"img48", "ice", "hit54", 18},
            {"img49", "door15", "hit55", 4},
            {"img52", "face1", "hit62", 7}},
           clip);
  level.view("img30").add(clip("jolhit")).add(clip("door8"));
  level.view("img36").add(clip("tree1"));
  level.view("img44").add(clip("door12")).steps(door12Redraw());
  level.view("img47").add(clip("door14"));
  {
    // The door of the three liquids: opened by a tap, filled by drops, then the pipe and its trigger.
    ViewBuilder& v = level.view("img51");
    v.add(clip("door16"));
    for (const char* liquid : {"liq1", "liq2", "liq3"}) {
      Obj l = clip(liquid);
      l.near = "door16";
      v.add(l);
    }
    v.add(clip("pipe"));
    v.add(clip("triger"));
    addProps(level, {{.view = "img51", .name = "door16", .flag = "hit59", .rest = 10, .redraw = {door16Redraw()}}}, clip);
    v.step(poseIf("pipe", {"hit60"}, 2));
    addProps(level,
             {{.view = "img51",
               .name = "triger",
               .flag = "hit61",
               .needs = all({"hit60"}),
               .effect = {pose("triger", 3), play("pipe", 3)},
               .redraw = {when(all({"hit61"}), {pose("triger", 20), pose("pipe", 27)})}}},
             clip);
  }
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: on the
// paper and the book once tapped, and in the close-up of each dial box armed by drops once they
// are all in.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img11", "7 5", {"hit11", "hit12"}},
      {"img12", "1 1 1 1 1 2 2 2 2 2 2 2", {"hit14"}},
      {"img19", "7 9 10 5", {"hit19"}},
      {"img22", "5 6 3", {"hit21"}},
      {"img37", "2 4 5 3 1", family("hit", 37, 41)},
      {"img46", "3 4 5", {"hit52"}},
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

}  // namespace level01
