// The views of level 7: what each holds, the hotspots that lead on, the items armed, the one-shot
// props and clue views, and how each view redraws its objects from the flags on every entry.
// The drops and locks that these objects take part in are in puzzles.cpp.
#include "level07.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level07 {

using namespace lb::scene;

namespace {

// Clips started by a drop or tap: posed at their rest frame once their flag is 1, in their
// close-up and in the main view that shows them too.
const std::vector<PosedRow> kPosed = {
    {"img6", "plant1", "hit4", 33, "img1"}, {"img12", "pot", "hit10", 23},       {"img15", "savul", "hit12", 2},
    {"img19", "sand", "hit15", 8},          {"img22", "cement", "hit19", 19, "img1"}, {"img26", "gate1", "hit23", 15, "img1"},
    {"img37", "pot1", "hit33", 8, "img2"},  {"img38", "door8", "hit34", 19, "img3"}, {"img41", "box1", "hit42", 24, "img3"},
    {"img44", "window", "hit46", 4},        {"img46", "swit", "hit49", 2, "img3"},   {"img47", "box2", "hit43", 28, "img3"},
};

// One-shot props: a tap while the flag is 0 plays the prop (door9) or poses it at frame 2 (the
// banana and the papers then show the code they carry).
const std::vector<PropRow> kProps = {{"img17", "banana", "hit13", 2, {}, {pose("banana", 2), show("code")}},
                                     {"img24", "paper", "hit21", 2, {}, {pose("paper", 2), show("code")}},
                                     {"img39", "door9", "hit35", 15},
                                     {"img40", "paper1", "hit36", 2, {}, {pose("paper1", 2), show("code")}}};

// Items the scene itself offers in a close-up.
const std::vector<ItemRow> kItems = {{"img5", 2},   {"img7", 4},   {"img8", 5},   {"img9", 6},   {"img10", 7}, {"img14", 10},
                                     {"img16", 12}, {"img20", 1},  {"img31", 20}, {"img32", 21}, {"img33", 22}, {"img34", 23}};

// The hotspots of each main view; the sand's close-up is drawn as its miniature.
const std::vector<Hotspots> kHotspots = {
    {"img1",
     {"click5", "click6", "click7", "click8", "click14", "click18", "click19", "click20", "click22", "click25", "click29",
      "click31", "click32", "click48"},
     {"click19"}},
    {"img2",
     {"click9", "click10", "click11", "click13", "click16", "click21", "click23", "click28", "click30", "click33", "click34",
      "click35", "click37", "click44", "click45", "click51"}},
    {"img3",
     {"click27", "click36", "click38", "click39", "click41", "click42", "click43", "click46", "click47", "click49",
      "click50"}},
};

// The hotspots that disappear once their close-up's item is taken.
const std::vector<HiddenRow> kGoneWhenTaken = {
    {"img1", "click5", taken(2)},   {"img1", "click7", taken(4)},   {"img1", "click8", taken(5)},
    {"img1", "click14", taken(10)}, {"img1", "click20", taken(1)},  {"img1", "click31", taken(20)},
    {"img1", "click32", taken(21)}, {"img2", "click9", taken(6)},   {"img2", "click10", taken(7)},
    {"img2", "click16", taken(12)}, {"img2", "click33", taken(22)}, {"img2", "click34", taken(23)},
};

// The bond after one, two or three drops (img21 and img2).
Step bondRedraw() {
  return when({{"hit18", 1}}, {pose("bond", 46)}, {when({{"hit17", 1}}, {pose("bond", 27)}, {poseIf("bond", {"hit16"}, 10)})});
}

// Placed parts, hidden until their flag is 1; the bulbs lit (frame 2) once the switch is on.
std::vector<Obj> placedParts(const std::string& prefix, int frames) { return parts(family(prefix, 1, 4), frames); }
Steps stRedraw() {
  Steps s;
  for (int k = 1; k <= 4; ++k) s.push_back(showIf("st" + std::to_string(k), {"hit" + std::to_string(27 + k)}));
  return s;
}
Steps bulbRedraw() {
  Steps s;
  for (int k = 1; k <= 4; ++k) {
    std::string bulb = "bulb" + std::to_string(k);
    s.push_back(showIf(bulb, {"hit" + std::to_string(50 + k)}));
    s.push_back(poseIf(bulb, {"hit48"}, 2));
  }
  return s;
}

void closeUps(LevelBuilder& level) {
  addProps(level, kProps, clip);
  addItems(level, kItems);
  addClues(level, {{"img27", "hit24"}, {"img28", "hit25"}, {"img42", "hit44"}});

  ViewBuilder& flower = level.view("img11");
  flower.add(clip("flower"));

  ViewBuilder& bond = level.view("img21");
  bond.add(clip("bond"));
  bond.step(bondRedraw());

  ViewBuilder& st = level.view("img35");
  for (Obj& o : placedParts("st", 1)) st.add(std::move(o));

  ViewBuilder& bulbs = level.view("img49");
  for (Obj& o : placedParts("bulb", 2)) bulbs.add(std::move(o));
  bulbs.steps(bulbRedraw());

  level.view("img51").add(clip("edoor51"));
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, kHotspots, clip);
  addHidden(level, kGoneWhenTaken);
  // Before the close-ups' own objects: each clip is the first object of its close-up.
  addPosed(level, kPosed, clip);

  ViewBuilder& img1 = level.view("img1");
  // click26 leads into img3 once the gate is open, to the gate's close-up before.
  img1.hotspot({.name = "click26", .to = "img26", .open = {{"hit23", 1}}, .openTo = "img3"});
  // The sand's miniature: never offers its item, which it stops showing once taken.
  addMiniatures(level, {{"img1", "click19", "hit15", 8, {14}}});

  ViewBuilder& img2 = level.view("img2");
  img2.add(clip("bond"));
  img2.step(bondRedraw());
  for (Obj& o : placedParts("st", 1)) img2.add(std::move(o));
  img2.steps(stRedraw());
  // The window shows only once opened; the flower lock's prize as drawn there, never offered.
  img2.add(clip("window"));
  img2.step(when({{"hit46", 1}}, {show("window"), pose("window", 4)}, {hide("window")}));
  addPictures(level, {{"img2", "itm8", "", {"hit9"}, 8}});
  // The exit door plays on every entry once side33 opened the close-up door.
  img2.add(clip("edoor")).add(clip("eanim"));
  img2.step(when({{"hit55", 1}}, {play("edoor", 2)}));

  ViewBuilder& img3 = level.view("img3");
  for (Obj& o : placedParts("bulb", 2)) img3.add(std::move(o));
  img3.steps(bulbRedraw());
  img3.add(clip("door9"));
  img3.step(poseIf("door9", {"hit35"}, 15));
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: on the
// banana and the two papers once tapped, beside the flowers of aol from the start, and in the
// close-up of each lock armed by drops or the switch once they hold.
const std::vector<CodeRow> kCodes = {
    {"img11", "6 5 3 4"},
    {"img13", "5 6 7 3", {"hit10"}},
    {"img17", "5 4 3", {"hit13"}},
    {"img23", "5 8 6 7", {"hit19"}},
    {"img24", "4 6 2 3 1 4 2 1 5", {"hit21"}},
    {"img36", "10 7 8 9", family("hit", 28, 31)},
    {"img40", "2 4 3 5 5 2 4 3", {"hit36"}},
    {"img45", "7 8 6 9", {"hit46"}},
    {"img50", "5 3 4 6", {"hit48", "hit51", "hit52", "hit53", "hit54"}},
};

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
  addCodes(level, kCodes);
}

}  // namespace level07
