// The views of level 13: the hotspots of the four main views with the states they show, the
// faces and main-view pictures, the items of the close-ups and the lids over some of them, the
// clips posed from the flags, the clue views, and how each view redraws from the flags on every
// entry. The drops, stacks, locks, stepper and stone are in puzzles.cpp.
#include "level13.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level13 {

using namespace lb::scene;

namespace {

// The main views' hotspots: each opens the close-up of its number; hidden once its item is taken
// (or, click20, once the arrow is in), resting on frame 2 once what it leads to is open.
const std::vector<HotspotRow>& hotspots() {
  static const std::vector<HotspotRow> rows = {
      {"img1", "click7", "", taken(3)},  {"img1", "click8", "", taken(4)},   {"img1", "click13"},
      {"img1", "click20", "", "hit15"},  {"img1", "click23"},                {"img1", "click26", "", "", "hit19"},
      {"img1", "click31", "", taken(27)}, {"img1", "click36"},               {"img2", "click6", "", "", "hit5"},
      {"img2", "click9", "", taken(5)},  {"img2", "click14"},                {"img2", "click17", "", "", "hit12"},
      {"img2", "click18"},               {"img2", "click24", "", "", "hit18"}, {"img2", "click25"},
      {"img2", "click30"},               {"img2", "click32", "", taken(28)}, {"img3", "click5", "", "", "hit6"},
      {"img3", "click11", "", taken(7)}, {"img3", "click15"},                {"img3", "click19"},
      {"img3", "click21", "", taken(13)}, {"img3", "click22", "", "", "hit16"}, {"img3", "click27"},
      {"img3", "click33", "", taken(29)}, {"img3", "click38", "", taken(10)}, {"img3", "click39", "", taken(9)},
      {"img4", "click12", "", taken(8)}, {"img4", "click16"},                {"img4", "click28", "", "", "hit21"},
      {"img4", "click29"},               {"img4", "click34", "", taken(30)}, {"img4", "click37"},
  };
  return rows;
}

// A face and its eye: the eye is hidden on entry, and once the face's stack is in, the face rests
// on frame 2 with its eye shown. Each face is drawn in its close-up, beside the drop area that
// takes its stack, and copied in a main view.
struct FaceRow {
  const char* view;
  const char* face;
  const char* eye;
  const char* flag;
  const char* target = "";
};
constexpr FaceRow kFaces[] = {
    {"img1", "face01", "eye01", "hit8"},
    {"img2", "face02", "eye02", "hit9"},
    {"img3", "face03", "eye03", "hit10"},
    {"img4", "face04", "eye04", "hit11"},
    {"img13", "face1", "eye1", "hit8", "facehit1"},
    {"img14", "face2", "eye2", "hit9", "facehit2"},
    {"img15", "face3", "eye3", "hit10", "facehit3"},
    {"img16", "face4", "eye4", "hit11", "facehit4"},
};

// Items lying in a close-up, offered on every entry (the locks' items are in puzzles.cpp). They
// are added before the lids (posed clips below), so a closed lid takes their taps.
const std::vector<ItemRow>& items() {
  static const std::vector<ItemRow> rows = {
      {"img6", 2},   {"img7", 3},   {"img8", 4},   {"img9", 5},   {"img11", 7},  {"img12", 8},
      {"img17", 11}, {"img19", 21}, {"img21", 13}, {"img26", 24}, {"img28", 25}, {"img31", 27}, {"img32", 28}, {"img33", 29}, {"img34", 30},
      {"img37", 16}, {"img38", 10}, {"img39", 9},
  };
  return rows;
}

// Clips that a drop or lock starts, posed at their rest frame on every entry once the flag is 1
// (a reveal clip's last frame offers its items again, taken ones hidden), with the drop area
// drawn before them; and the main-view pictures of what the close-ups have done.
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img5", "pot1", "hit6", 32},
      {"img10", "anim1", "hit7", 40, "", "pot2"},
      {"img18", "anim2", "hit13", 48, "", "flowerhit"},
      {"img19", "door2", "hit14", 10, "", "flowerhit2"},
      {"img19", "flower", "hit14", 2},
      {"img20", "anim3", "hit15", 19, "", "arrhit"},
      {"img35", "green", "hit25", 20, "", "greenhit"},
      {"img36", "anim5", "hit26", 18, "", "sandface"},
      {"img36", "anim6", "hit27", 18},
      {"img37", "keydoor", "hit28", 10},
  };
  return rows;
}
const std::vector<PosedRow>& pictures() {
  static const std::vector<PosedRow> rows = {
      {"img2", "pump", taken(12), 2},
      {"img3", "door02", "hit14", 10},
      {"img3", "flow", "hit14", 2},
      {"img4", "doord", "hit28", 2},
  };
  return rows;
}

void mainViews(LevelBuilder& level) {
  for (const FaceRow& f : kFaces)
    if (!*f.target) level.view(f.view).add(clip(f.face)).add(clip(f.eye));
  ViewBuilder& img1 = level.view("img1");
  img1.add(clip("camel1")).add(clip("camel2"));
  // click35 is drawn as the green clip with the eggs still in it (frame 2, once green has played).
  ViewBuilder& img4 = level.view("img4");
  img4.add(clip("ekeyhit")).add(clip("eanim")).add(clip("click35")).hotspot({.name = "click35"});
  addHotspotRows(level, hotspots());
  img1.add(clip("click020"));  // the arrow's picture where click20 was; it takes no tap
  img4.step(poseIf("click35", {"hit25"}, 2));
  addPosed(level, pictures(), clip);
  img1.step(hide("click020"));
  img1.step(showIf("camel1", {"hit26"})).step(showIf("camel2", {"hit27"}));
  img1.step(when({{"hit15", 1}}, {show("click020"), pose("click020", 2)}));
}

void closeUps(LevelBuilder& level) {
  for (const FaceRow& f : kFaces)
    if (*f.target) level.view(f.view).add(clip(f.target)).add(clip(f.face)).add(clip(f.eye));
  addItems(level, items());
  // The lids, each over its item: the stone (a prop, puzzles.cpp), the doors that the locks pose
  // open, door2 that the flower drop plays and keydoor that the cam lock plays.
  for (auto [view, lid] : {std::pair{"img6", "stone"}, {"img17", "door1"}, {"img19", "door2"}, {"img26", "door3"},
                           {"img28", "door4"}, {"img37", "keydoor"}})
    level.view(view).add(clip(lid));
  // The arrow's clip shows round2 in place of round1 on its last frame (posed there once it has
  // played, should img20 be shown again).
  level.view("img20").add(clip("round1")).add(clip("round2")).step(hide("round2"));
  addPosed(level, posed(), clip);
  addClues(level, {{"img23", "hit17"}, {"img25", "hit20"}, {"img27", "hit22"}, {"img29", "hit23"}});
}

// The codes of the three locks whose needs are drops, as the placeholder art writes them: in the
// lock's close-up once its needs hold (the clue views write the other three).
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img17", "7 6 4 5", family("hit", 8, 11)},
      {"img22", "4 4 3 5 3 6 4", {"hit15"}},
      {"img37", "4 6", {"hit26", "hit27"}},
  };
  return rows;
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
  for (const FaceRow& f : kFaces) {
    ViewBuilder& v = level.view(f.view);
    v.step(hide(f.eye));
    v.step(when({{f.flag, 1}}, {pose(f.face, 2), show(f.eye)}));
  }
  addCodes(level, codes());
}

}  // namespace level13
