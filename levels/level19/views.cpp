// The views of level 19: the hotspots of the three main views (two of them routed), the pictures
// the main views show, the items of the close-ups with the drawers and the cover laid over four of
// them, the objects the drops and locks act on, and how each view redraws them from the flags on
// every entry. The drops and locks are in puzzles.cpp.
#include "level19.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level19 {

using namespace lb::scene;

namespace {

const std::vector<std::string> kDiscs = {"hit15", "hit16", "hit17"};
const std::vector<std::string> kLeaves = {"hit19", "hit30", "hit21"};

// The discs drawn placed (frame 2) once set, the door open once all three are: img1 and img12.
Steps discsAndDoor() {
  Steps s;
  for (int k = 1; k <= 3; ++k) s.push_back(poseIf("round" + std::to_string(k), {kDiscs[k - 1]}, 2));
  s.push_back(when(all(kDiscs), {pose("door1", 7)}));
  return s;
}

// Each leaf shown once placed; the third hides the cover and the leaves (img3; img17's drop set
// does the same).
Steps leaves(const std::string& cover) {
  Steps s;
  for (int k = 1; k <= 3; ++k) s.push_back(showIf("lef" + std::to_string(k), {kLeaves[k - 1]}));
  s.push_back(when(all(kLeaves), {hide(cover), hide("lef1"), hide("lef2"), hide("lef3")}));
  return s;
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, {{"img1", {"click4", "click5", "click6", "click8", "click10", "click15", "click25"}},
                      {"img2", {"click7", "click9", "click11", "click13"}},
                      {"img3", {"click14", "click17", "click18", "click21", "click22", "click23"}}});
  level.view("img1").hotspot({.name = "click12", .to = "img12", .open = all(kDiscs), .openTo = "img3"});
  level.view("img3").hotspot({.name = "click19", .to = "img19", .open = {{"hit23"}}, .openTo = "img20"});

  ViewBuilder& img1 = level.view("img1");
  for (const char* name : {"round1", "round2", "round3", "door1", "sd11", "st1", "st2"}) img1.add(mainObject(name));
  img1.steps(discsAndDoor());
  img1.step(poseIf("sd11", {"hit27"}, 19));
  addHidden(level, {{"img1", "st1", "itm4taken"}, {"img1", "st2", "itm5taken"}});

  ViewBuilder& img3 = level.view("img3");
  for (const char* name : {"numd", "lfdra", "lef1", "lef2", "lef3", "srp1", "srp2", "keyhit1"})
    img3.add(mainObject(name));
  img3.add(clip("dorlst"));
  img3.step(poseIf("numd", {"hit20"}, 17));
  img3.steps(leaves("lfdra"));
  img3.step(poseIf("srp1", {"hit24"}, 2));
  img3.step(poseIf("srp2", {"hit26"}, 2));
  img3.step(poseIf("keyhit1", {"hit23"}, 2));
}

// nox1 and the bird show how far the egg target has come; und1 and wir show only at their drop.
Step eggRedraw() {
  return when({{"hit13"}}, {pose("nox1", 42), pose("bird", 2)},
              {when({{"hit12"}}, {pose("nox1", 5), pose("bird", 2)},
                    {when({{"hit11"}}, {pose("nox1", 2), pose("bird", 2)})})});
}

void closeUps(LevelBuilder& level) {
  // The items on the views; itm2 comes out once both stones are in.
  addItems(level, {{"img4", 1},
                   {"img5", 4},
                   {"img6", 5},
                   {"img7", 2, {"hit5", "hit6"}},
                   {"img8", 6},
                   {"img10", 7},
                   {"img11", 8},
                   {"img14", 9},
                   {"img17", 13},
                   {"img25", 17}});
  addClues(level, {{"img9", "hit9"}, {"img13", "hit14"}});
  // Drawn over their items, after them: the drawers dra1, dra2 and fdra1 and the leaf cover.
  level.view("img10").add(clip("dra1"));
  level.view("img14").add(clip("dra2"));
  level.view("img25").add(clip("fdra1"));
  ViewBuilder& img17 = level.view("img17");
  for (const char* name : {"dorlef", "lef1", "lef2", "lef3"}) img17.add(clip(name));

  ViewBuilder& img7 = level.view("img7");
  for (const char* name : {"stnhit", "stnani1", "stnani2"}) img7.add(clip(name));

  // A tap turns the stone over; nothing remembers it.
  level.view("img8").add(clip("ston1")).step(tapRuns("ston1", {pose("ston1", 2)}));

  ViewBuilder& img11 = level.view("img11");
  for (const char* name : {"egehit", "nox1", "bird", "und1", "wir"}) img11.add(clip(name));
  img11.step(eggRedraw());
  img11.steps({hide("wir"), hide("und1")});

  ViewBuilder& img12 = level.view("img12");
  for (const char* name : {"round1", "round2", "round3", "door1"}) img12.add(clip(name));
  img12.steps(discsAndDoor());

  level.view("img15").add(clip("fetani"));
  level.view("img19").add(clip("keyhit1")).add(clip("kani1"));
  addPosed(level,
           {{"img15", "fether", "hit18", 23}, {"img18", "ckani", "hit22", 47}, {"img22", "botani1", "hit25", 39}},
           clip);
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: in the
// lock's close-up once its need holds, and for the lock of img25, which needs nothing, from the
// start.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img21", "2 3 4 5", {"hit23"}},
      {"img23", "9 5 6 7", {"hit25"}},
      {"img25", "2 3 3 4 5 5"},
  };
  return rows;
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
  addCodes(level, codes());
}

}  // namespace level19
