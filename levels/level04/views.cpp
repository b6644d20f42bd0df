// The views of level 4: what each holds, the hotspots that lead on, the clue views and one-shot
// props, and how each view redraws its objects from the flags on every entry. The dial locks and
// boxes (with the doors they pose) and the drops are in puzzles.cpp.
#include "level04.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level04 {

using namespace lb::scene;

namespace {

// The symbol of "img3" and "img19": hidden, and shown once the three show clips' flags are 1.
void symbol(ViewBuilder& v) {
  v.add(clip("sym"));
  v.add(clip("blursym"));
  v.steps(showClips().front().redraw());
}

void firstMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img1");
  addHotspots(level, {{"img1", {"click5", "click8", "click9", "click15", "click24"}, {"click9", "click24"}}}, clip);
  // Main-view copies are the close-ups' live clips, beside the hotspot.
  addCopies(level, {{"img1", "door1", "click8", "hit8", 6, true}}, clip);
  addMiniatures(level, {{"img1", "click9", "hit9", 8, {2}}, {"img1", "click24", "hit39", 11}});
  // The ring and the spot of the pours; the looping clip ring2 restarts the motor on each cycle.
  for (const char* name : {"ring1", "balt1", "ring2", "motor", "waterhit", "anim1", "anim2", "anim3"})
    v.add(clip(name));
  v.step(hide("balt1"));
  v.step(when(all({"hit25"}), {show("balt1"), play("balt1", 2), play("motor", 2), play("ring2", 2)}));
  for (int k = 1; k <= 3; ++k) v.step(poseIf("anim" + std::to_string(k), {"hit" + std::to_string(28 + k)}, 10));
}

void secondMainView(LevelBuilder& level) {
  addHotspots(level, {{"img2", {"click6", "click17", "click21", "click26", "click32", "click33", "click36"}, {"click36"}}},
              clip);
  addCopies(level, {{"img2", "door12", "click32", "hit51", 15, true}, {"img2", "ung2", "click33", "hit52", 6, true}},
            clip);
  addMiniatures(level, {{"img2", "click36", "hit55", 29, {29}}});
}

void thirdMainView(LevelBuilder& level) {
  addHotspots(level, {{"img3", {"click7", "click11", "click14", "click19", "click25", "click30", "click35"}}});
  addCopies(level, {{"img3", "wood1", "click14", "hit14", 29, true}, {"img3", "teeth", "click19", "hit22", 40, true}},
            clip);
  symbol(level.view("img3"));
}

void fourthMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img4");
  addHotspots(level, {{"img4",
                       {"click10", "click13", "click18", "click20", "click22", "click28", "click31", "click34",
                        "click37", "click39"},
                       {"click13", "click34"}}},
              clip);
  addMiniatures(level, {{"img4", "click13", "hit12", 10, {6}}, {"img4", "click34", "hit53", 34}});
  addCopies(level, {{"img4", "door11", "click31", "", 0, true}}, clip);
  for (int k = 1; k <= 4; ++k) v.step(poseIf("door11.bird" + std::to_string(k), {"hit" + std::to_string(46 + k)}, 2));
  v.step(when(all(family("hit", 47, 50)), {pose("door11", 15)}));
  addCopies(level, {{"img4", "door15", "click37", "hit56", 18, true}}, clip);
  // The exit door: the last drop starts it (puzzles.cpp).
  v.add(clip("edoor"));
}

void closeUps(LevelBuilder& level) {
  addClues(level, {{"img5", "hit5"}, {"img6", "hit6"}, {"img7", "hit7"}, {"img10", "hit10"}, {"img21", "hit36"},
                   {"img39", "hit41"}});

  // One-shot props: plant1 and stone1 play and reveal, paper and batt rest on frame 2
  // and show the code they carry.
  addProps(level,
           {{"img9", "plant1", "hit9", 8}, {"img13", "stone1", "hit12", 10}, {"img27", "paper", "hit43", 2, {}, {pose("paper", 2), show("code")}},
            {"img29", "batt", "hit45", 2, {}, {pose("batt", 2), show("code")}}},
           clip);

  addPosed(level, {{"img14", "wood1", "hit14", 29}, {"img19", "teeth", "hit22", 40}}, clip);
  {
    // teeth takes side6 and the three water items; the show clips complete the symbol.
    ViewBuilder& v = level.view("img19");
    for (const ShowClip& s : showClips()) v.add(s.obj());
    symbol(v);
  }
  addPosed(level, {{"img23", "candle", "hit38", 22}, {"img24", "ung", "hit39", 11}}, clip);
  // door11 and its birds are redrawn with their drop set (puzzles.cpp).
  level.view("img31").add(clip("door11"));
  addPosed(level,
           {{"img32", "door12", "hit51", 15},
            {"img33", "ung2", "hit52", 6},
            {"img34", "wood2", "hit53", 34},
            {"img36", "wood3", "hit55", 29},
            {"img37", "door15", "hit56", 18}},
           clip);
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: on the
// paper and the battery once tapped, on the box of dol from the start, and in the close-up of each
// lock armed by drops or taps once they hold.
const std::vector<CodeRow> kCodes = {
    {"img15", "4 8 4 8", {"hit14"}},
    {"img17", "4 5 7 3", family("hit", 16, 19)},
    {"img18", "4 3 4 3 4 3 4 3 4 3 4 3 4 3 3 3"},
    {"img20", "4 2", family("hit", 32, 34)},
    {"img25", "3 5 4", {"hit39"}},
    {"img27", "10 8 7 9", {"hit43"}},
    {"img29", "2 2 8 9 5 6 9 2 7 7", {"hit45"}},
    {"img35", "4 5 6 3 7 8", {"hit53"}},
};

}  // namespace

void addViews(LevelBuilder& level) {
  firstMainView(level);
  secondMainView(level);
  thirdMainView(level);
  fourthMainView(level);
  closeUps(level);
  addCodes(level, kCodes);
}

}  // namespace level04
