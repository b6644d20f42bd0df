// The views of level 5: what each holds, the hotspots that lead on, the items armed, the one-shot
// props and clue views, and how each view redraws its objects from the flags on every entry.
// The drops, collection views and dial locks that these objects take part in (with the redraws
// that belong to them) are in puzzles.cpp.
#include "level05.h"
#include "scene/clue_codes.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level05 {

using namespace lb::scene;

namespace {

std::string hit(int k) { return "hit" + std::to_string(k); }

// Pictures drawn in a main view, shown only by a flag (nothing plays them).
Obj picture(const std::string& name) { return parts({name})[0]; }

void firstMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img1");
  addHotspots(level, {{"img1",
                       {"click4", "click7", "click9", "click12", "click17", "click18", "click20", "click21", "click22",
                        "click23", "click31", "click39", "click45", "click49", "click50"},
                       {"click39"}}},
              clip);
  addMiniatures(level, {{"img1", "click39", "hit36", 10}});
  // Main-view copies are the close-ups' live clips, beside the hotspot. The fol pieces' copies
  // are posed by the lock (puzzles.cpp), with the door they open.
  std::vector<CopyRow> copies;
  for (int k = 1; k <= 5; ++k) copies.push_back({"img1", "puchi" + std::to_string(k), "click4", hit(3 + k), 20, true});
  copies.push_back({"img1", "lamp1", "click12", "hit16", 4, true});
  copies.push_back({"img1", "door4", "click17", "hit21", 2, true});
  copies.push_back({"img1", "door5", "click20", "hit23", 20, true});
  addCopies(level, copies, clip);
  addHidden(level, {{"img1", "click18", taken(7)}, {"img1", "click22", taken(11)}, {"img1", "click23", taken(12)}});
  // The gate stands in this view itself; posed open, its last frame arms its hotspot click2 here.
  addBeside(level, {{"img1", "click31", {"gate1"}}}, clip);
  v.step(gate().poseOpen(all({"hit28"})));
  addCopies(level,
            {{"img1", "bag", "click45", "hit51", 16, true},
             {"img1", "wod1", "click49", "hit54", 24, true},
             {"img1", "wod2", "click50", "hit55", 24, true}},
            clip);
}

void secondMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img2");
  addHotspots(level, {{"img2",
                       {"click32", "click34", "click35", "click36", "click37", "click38", "click40", "click41", "click43",
                        "click44", "click51", "click52", "click53", "click54", "click55", "click56"},
                       {"click34", "click35", "click52", "click53"}}},
              clip);
  addMiniatures(level, {{"img2", "click34", "hit31", 22, {20}},
                        {"img2", "click35", "hit32", 20, {21}},
                        {"img2", "click52", "hit58", 11, {37}},
                        {"img2", "click53", "hit59", 11, {38}}});
  std::vector<CopyRow> copies = {{"img2", "door10", "click38", "hit35", 2, true}};
  for (int k = 12; k <= 15; ++k) copies.push_back({"img2", "door" + std::to_string(k), "click41", hit(26 + k), 5, true});
  addCopies(level, copies, clip);
  // The four parts on apphit and the item they make: pictures here, never taken here.
  addBeside(level, {{"img2", "click44", {"app1", "app2", "app3", "app4"}}}, picture);
  for (int k = 1; k <= 4; ++k) v.step(showIf("app" + std::to_string(k), {hit(46 + k)}));
  addPictures(level, {{"img2", "itm30", "click44", family("hit", 47, 50), 30}});
  addCopies(level, {{"img2", "door18", "click51", "", 0, true}}, clip);
  v.step(poseIf("door18.dia1", {"hit56"}, 2));
  v.step(poseIf("door18.dia2", {"hit57"}, 2));
  v.step(when(all({"hit56", "hit57"}), {pose("door18", 10)}));
}

void thirdMainView(LevelBuilder& level) {
  addHotspots(level, {{"img3",
                       {"click5", "click8", "click10", "click11", "click13", "click14", "click15", "click16", "click19",
                        "click24", "click25", "click26", "click27", "click29", "click33", "click42", "click46",
                        "click48", "click57", "click58"},
                       {"click11", "click14", "click15", "click16"}}},
              clip);
  addMiniatures(level, {{"img3", "click11", "hit15", 10, {4}},
                        {"img3", "click14", "hit18", 19},
                        {"img3", "click15", "hit19", 18},
                        {"img3", "click16", "hit20", 22}});
  std::vector<HiddenRow> hidden = {{"img3", "click5", taken(1)}, {"img3", "click46", taken(32)}};
  for (int k = 24; k <= 27; ++k) hidden.push_back({"img3", "click" + std::to_string(k), taken(k - 11)});
  addHidden(level, hidden);
  std::vector<CopyRow> copies = {{"img3", "skull", "click19", "hit22", 10, true}};
  const int ronRest[] = {17, 15, 20, 19};
  for (int k = 1; k <= 4; ++k)
    copies.push_back({"img3", "ron" + std::to_string(k), "click42", hit(41 + k), ronRest[k - 1], true});
  copies.push_back({"img3", "cow", "click57", "hit63", 19, true});
  copies.push_back({"img3", "cow1", "click58", "hit64", 2, true});
  copies.push_back({"img3", "cow2", "click58", "hit65", 2, true});
  copies.push_back({"img3", "edoor", "click58", "", 0, true});
  copies.push_back({"img3", "eanim", "click58", "", 0, true});
  addCopies(level, copies, clip);
}

void closeUps(LevelBuilder& level) {
  addClues(level, {{"img7", "hit11"}, {"img9", "hit13"}, {"img32", "hit29"}, {"img36", "hit33"}});
  addItems(level, {{"img18", 7},
                   {"img22", 11},
                   {"img23", 12},
                   {"img24", 13},
                   {"img25", 14},
                   {"img26", 15},
                   {"img27", 16},
                   {"img46", 32}});

  // One-shot props.
  std::vector<PropRow> props;
  for (int k = 1; k <= 5; ++k) props.push_back({"img4", "puchi" + std::to_string(k), hit(3 + k), 20});
  props.push_back({"img6", "paper", "hit10"});
  props.push_back({"img11", "plant1", "hit15", 10});
  props.push_back({"img38", "door10", "hit35"});
  for (int k = 12; k <= 15; ++k) props.push_back({"img41", "door" + std::to_string(k), hit(26 + k), 5});
  addProps(level, props, clip);

  // Drop targets redrawn from their flags (their drops: puzzles.cpp).
  addPosed(level,
           {{"img12", "lamp1", "hit16", 4},   {"img14", "face1", "hit18", 19},  {"img15", "face2", "hit19", 18},
            {"img16", "face3", "hit20", 22},  {"img19", "skull", "hit22", 10},  {"img20", "door5", "hit23", 20},
            {"img34", "water1", "hit31", 22}, {"img35", "water2", "hit32", 20}, {"img39", "lamp2", "hit36", 10},
            {"img45", "bag", "hit51", 16},    {"img47", "snake", "hit52", 6},   {"img49", "wod1", "hit54", 24},
            {"img50", "wod2", "hit55", 24},   {"img52", "chair1", "hit58", 11}, {"img53", "chair2", "hit59", 11},
            {"img57", "cow", "hit63", 19}},
           clip);

  // The swap board restores itself from its marker; its view's set-up touches nothing. Beside it
  // the placeholder art writes its goal (the pictures tiles a1 .. a8 must show), which the
  // artwork of its picture would show.
  level.view("img21").add(clip(board().name)).add(goalText(spelledGoal(board().goal), 240));
}

}  // namespace

// The exit: every entry of img3 with both parts on cowhit plays the door, whose end plays eanim.
// It is the last step of the view's set-up, after every re-pose (a solved box's last frame turns
// input on), so that input stays off while the door plays.
void addExit(LevelBuilder& level) { level.view("img3").step(when(all({"hit64", "hit65"}), {play("edoor", 2)})); }

// The codes of the locks that no clue view spells, as the placeholder art writes them: in the
// two collection views once every member is taken (the entry that sets their flag), and in the
// close-up of each lock armed by taps or drops once they hold.
const std::vector<CodeRow> kCodes = {
    {"img5", "3 4 7 6 5", family("hit", 4, 8)},
    {"img13", "5 7 9 8", {"hit16"}},
    {"img17", "2 3 3 2 2 3", family("hit", 18, 20)},
    {"img28", "8 6 3 5 7 9", family("itmtaken", 11, 16)},
    {"img30", "8 2 3 4 6 7", {"itmtaken2", "itmtaken3", "itmtaken6", "itmtaken9", "itmtaken10", "itmtaken17"}},
    {"img40", "10 6 7", {"hit36"}},
    {"img43", "6 9 4 7", family("hit", 42, 45)},
    {"img48", "3 6 4", {"hit52"}},
    {"img56", "9 7 6 7 9 7", {"hit60", "hit61"}},
};

void addViews(LevelBuilder& level) {
  firstMainView(level);
  secondMainView(level);
  thirdMainView(level);
  closeUps(level);
  addCodes(level, kCodes);
}

}  // namespace level05
