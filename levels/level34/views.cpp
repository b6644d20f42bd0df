// The views of level 34: the hotspots of the five main views (click21 routed to img5 once the
// gate is open, click42 gated by the three pieces on woodhit, the miniatures of img9, img16,
// img23 to img26 and img28), the props, clue views and items of the close-ups, the clips posed
// from the flags there, and the main views' pictures of their close-ups' objects, redrawn from
// the same flags. The drops, sets and locks are in puzzles.cpp.
#include "level34.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level34 {

using namespace lb::scene;

namespace {

const std::vector<Hotspots>& hotspots() {
  static const std::vector<Hotspots> rows = {
      {"img1", clicks({9, 11, 23}), clicks({9, 23})},
      {"img2", clicks({7, 8, 12, 16, 24, 30}), clicks({16, 24})},
      {"img3", clicks({6, 19, 25, 28, 33, 40}), clicks({25, 28})},
      {"img4", clicks({10, 14, 18, 20, 26, 31, 39}), clicks({26})},
      {"img5", clicks({22, 27, 29, 32, 34, 35, 37, 38, 41})},
  };
  return rows;
}

const std::vector<MiniatureRow>& miniatures() {
  static const std::vector<MiniatureRow> rows = {
      {"img1", "click9", "hit8", 17, {4}},   {"img1", "click23", "hit28", 26}, {"img2", "click16", "hit18", 18, {10}},
      {"img2", "click24", "hit29", 26},      {"img3", "click25", "hit30", 26},
      {"img3", "click28", "hit33", 2, {18, 19, 20, 21, 22}},                   {"img4", "click26", "hit31", 26},
  };
  return rows;
}

// One-shot props: stone1 plays to 10 and stone3 to 17 (both reveal their items), stone2 and
// dooor1 rest on frame 2 (stone2 offers its three items there), the matchbox plays to 31.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img6", "stone1", "hit6", 10},     {"img7", "stone2", "hit7", 2},   {"img9", "stone3", "hit8", 17},
      {"img36", "matchbox", "hit45", 31}, {"img42", "dooor1", "hit58", 2},
  };
  return rows;
}

// Clips that a drop starts, posed at their last frame once its flag is 1 (a reveal clip's last
// frame offers the items not taken yet, the gate's arms click05).
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img14", "sand1", "hit15", 16},  {"img16", "man", "hit18", 18},     {"img19", "door3", "hit19", 19},
      {"img21", "door6", "hit27", 18},  {"img23", "chadi1", "hit28", 26},  {"img24", "chadi2", "hit29", 26},
      {"img25", "chadi3", "hit30", 26}, {"img26", "chadi4", "hit31", 26},  {"img28", "pump", "hit33", 21},
      {"img30", "zomb", "hit39", 37},   {"img31", "chadi", "hit40", 54},   {"img33", "wood", "hit42", 31},
      {"img37", "fireanim", "hit49", 18}, {"img38", "roun", "hit49", 2},   {"img40", "man2", "hit51", 23},
  };
  return rows;
}

// The main views' pictures of the close-ups' clips, beside the hotspot that opens each. The doors
// of the locks are posed by the locks' copies (puzzles.cpp), the doors of the sets below.
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img2", "door2", "click12"}, {"img2", "zomb", "click30", "hit39", 37},
      {"img3", "stone1", "click6", "hit6", 10},  {"img3", "door3", "click19", "hit19", 19},
      {"img3", "door4", "click19"},  {"img3", "man2", "click40", "hit51", 23},
      {"img4", "sand1", "click14", "hit15", 16}, {"img4", "door1", "click10"},
      {"img4", "door5", "click20"},              {"img5", "door7", "click27"},
      {"img5", "door8", "click29"},              {"img5", "door9", "click32"},
      {"img5", "door11", "click35"}, {"img5", "roun", "click38", "hit49", 2},
      {"img5", "door13", "click41"},
  };
  return rows;
}

// Pictures of a set's pieces beside the hotspot of its close-up, each on frame 2 once placed.
void posedPictures(LevelBuilder& level, const std::string& view, const std::string& near,
                   const std::vector<std::string>& names, int firstFlag) {
  std::vector<PictureRow> rows;
  for (std::size_t k = 0; k < names.size(); ++k)
    rows.push_back({.view = view, .name = names[k], .near = near, .frames = 2,
                    .posedBy = numbered("hit", firstFlag + static_cast<int>(k)), .frame = 2});
  addPictures(level, rows);
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, hotspots(), clip);
  addHidden(level, {{"img2", "click8", taken(3)}, {"img5", "click22", taken(15)}});
  addMiniatures(level, miniatures());
  // click21 opens the gate's close-up until the gate is open, img5 from then on; click42 opens
  // img42 only once the three pieces lie on woodhit.
  level.view("img1").hotspot({.name = "click21", .to = "img21", .open = all({"hit27"}), .openTo = "img5"});
  level.view("img1").hotspot({.name = "click42", .open = all(family("hit", 55, 57)), .openTo = "img42"});
  addCopies(level, copies(), clip);

  // img1: its own picture of the gate, dooor1 and itm38 beside click42.
  ViewBuilder& img1 = level.view("img1");
  Obj gate = still("door6", "picture", 2);
  gate.near = "click21";
  img1.add(std::move(gate)).step(poseIf("door6", {"hit27"}, 2));
  Obj dooor1 = still("dooor1", "picture", 2);
  dooor1.near = "click42";
  img1.add(std::move(dooor1)).step(poseIf("dooor1", {"hit58"}, 2));
  addPictures(level, {{"img1", "itm38", "click42", {}, 38}});

  // img3: the copy of wood is the live clip: it offers the three pieces as img33 does.
  Obj wood = clip("wood of img3");
  wood.near = "click33";
  level.view("img3").add(std::move(wood)).step(poseIf("wood", {"hit42"}, 31));

  // img4: the vandu and father pieces and their doors; door12, which the copies of lock gol play
  // again on every entry once it is solved (puzzles.cpp).
  posedPictures(level, "img4", "click10", family("vandu", 1, 4), 9);
  level.view("img4").step(when(all(family("hit", 9, 12)), {pose("door1", 17)}));
  posedPictures(level, "img4", "click20", family("father", 1, 3), 24);
  level.view("img4").step(when(all(family("hit", 24, 26)), {pose("door5", 17)}));
  Obj door12 = clip("door12 of img4");
  door12.near = "click39";
  level.view("img4").add(std::move(door12));

  // img5: the seeds (gone once door8 has taken all five), the wood and the fire, the palli.
  posedPictures(level, "img5", "click29", family("seed", 1, 5), 34);
  Steps seedsDone{pose("door8", 2)};
  for (const std::string& s : family("seed", 1, 5)) seedsDone.push_back(hide(s));
  level.view("img5").step(when(all(family("hit", 34, 38)), seedsDone));
  std::vector<PictureRow> fire;
  for (int k = 1; k <= 3; ++k) fire.push_back({"img5", numbered("wood", k), "click37", {numbered("hit", 45 + k)}});
  fire.push_back({"img5", "fire", "click37", {"hit49"}});
  addPictures(level, fire);
  posedPictures(level, "img5", "click41", family("palli", 1, 3), 52);
  level.view("img5").step(when(all(family("hit", 52, 54)), {pose("door13", 17)}));
}

void closeUps(LevelBuilder& level) {
  addItems(level, {{"img8", 3}, {"img22", 15}, {"img42", 38}});
  addProps(level, props(), clip);
  addClues(level, {{"img11", "hit13"}, {"img18", "hit20"}});
  addPosed(level, posed(), clip);
}

}  // namespace

void addViews(LevelBuilder& level) {
  closeUps(level);
  mainViews(level);
}

}  // namespace level34
