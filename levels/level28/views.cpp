// The views of level 28: the main views' hotspots (click41 routed to img2 once mol is solved,
// click35 dead until the room clip has run, some re-posed or hidden from the flags), the step
// button of img3, the main views' copies and pictures of their close-ups' objects, the props, the
// clue views, the items, the clips posed from the flags in their close-ups and the locks' codes.
// The drops, sets, combine, sockets and locks are in puzzles.cpp.
#include "level28.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level28 {

using namespace lb::scene;

namespace {

const std::vector<Hotspots>& hotspots() {
  static const std::vector<Hotspots> rows = {
      {"img1", clicks({6, 7, 10, 12, 13, 16, 17, 20})},
      {"img2", clicks({42, 44, 45})},
      {"img3", clicks({8, 9, 11, 14, 15, 24, 33})},
      {"img4", clicks({22, 36, 37, 39, 43, 50})},
      {"img5", clicks({26, 30, 31, 38})},
  };
  return rows;
}

// Hotspots gone once their close-up's item is taken.
const std::vector<HiddenRow>& hidden() {
  static const std::vector<HiddenRow> rows = {
      {"img1", "click10", taken(5)},  {"img1", "click17", taken(6)},  {"img2", "click42", taken(29)},
      {"img5", "click26", taken(15)}, {"img5", "click38", taken(26)},
  };
  return rows;
}

// Hotspots that show the state of their close-up: posed at `frame` once `flag` is 1.
struct PosedSpot {
  std::string view;
  std::string name;
  std::string flag;
  int frame;
};
const std::vector<PosedSpot>& posedSpots() {
  static const std::vector<PosedSpot> rows = {
      {"img1", "click28", "hit29", 5}, {"img1", "click29", "hit30", 5}, {"img2", "click48", "hit56", 2},
      {"img2", "click49", "hit57", 2}, {"img3", "click18", "hit19", 25}, {"img4", "click25", "hit27", 2},
      {"img5", "click23", "hit25", 2}, {"img5", "click32", "hit37", 2},
  };
  return rows;
}

// The main views' pictures of their close-ups' clips, beside the hotspot that opens each: no taps,
// no items. The doors of the locks are posed by their locks (puzzles.cpp).
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img1", "chadi", "click6", "hit6", 10},   {"img1", "door2", "click12"},
      {"img2", "vauval", "click44", "hit52", 2}, {"img2", "door14", "click45"},
      {"img3", "door1", "click8"},               {"img3", "egale", "click9", "hit9", 12},
      {"img3", "glass", "click11", "hit10", 31}, {"img3", "door3", "click14"},
      {"img3", "kuga", "click15", "hit17", 21},  {"img3", "door8", "click33", "hit38", 21},
      {"img4", "door10", "click36", "hit41", 2}, {"img4", "door11", "click37", "hit42", 2},
      {"img4", "door12", "click37"},             {"img4", "dabara", "click43", "hit51", 24},
      {"img4", "door15", "click50"},             {"img5", "drum1", "click31", "hit34", 15},
      {"img5", "drum2", "click31", "hit35", 21}, {"img5", "drum3", "click31", "hit36", 21},
  };
  return rows;
}

// Pictures of items that are taken in close-ups: shown once their door or fire has opened, until
// taken. They take no taps here.
const std::vector<PictureRow>& pictures() {
  static const std::vector<PictureRow> rows = {
      {"img1", "itm17", "click29", {"hit30"}, 17}, {"img4", "itm14", "click25", {"hit27"}, 14},
      {"img5", "itm13", "click23", {"hit25"}, 13}, {"img5", "itm18", "click30", {"hit31"}, 18},
      {"img5", "itm19", "click30", {"hit32"}, 19}, {"img5", "itm20", "click30", {"hit33"}, 20},
      {"img5", "itm21", "click32", {"hit37"}, 21},
  };
  return rows;
}

// One-shot props: a tap while the flag is 0 plays the clip from frame 2 (rest 2: poses it there)
// and sets the flag; the view poses it at its rest frame once the flag is 1.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img6", "chadi", "hit6", 10},    {"img9", "egale", "hit9", 12},    {"img27", "book", "hit28"},
      {"img36", "door10", "hit41"},     {"img37", "door11", "hit42"},     {"img40", "paper", "hit47", 2, {}, {pose("paper", 2), show("code")}},
      {"img44", "vauval", "hit52", 2, {}, {pose("vauval", 2), show("code")}},     {"img46", "mutai1", "hit54", 15}, {"img47", "mutai2", "hit55", 15},
      {"img51", "bird", "hit59", 8},
  };
  return rows;
}

// Clips that a drop starts, posed at their rest frame once their flag is 1 (a reveal clip's rest
// frame offers its item again until it is taken).
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img11", "glass", "hit10", 31}, {"img15", "kuga", "hit17", 21},  {"img16", "cat", "hit18", 9},
      {"img18", "stick", "hit19", 25}, {"img20", "pot", "hit22", 16},   {"img28", "fire1", "hit29", 5},
      {"img30", "fir1", "hit31", 12, "", "firehit"},                     {"img30", "fir2", "hit32", 12},
      {"img30", "fir3", "hit33", 12},  {"img31", "drum1", "hit34", 15, "", "drumhit"},
      {"img31", "drum2", "hit35", 21}, {"img31", "drum3", "hit36", 21}, {"img33", "door8", "hit38", 21},
      {"img43", "dabara", "hit51", 24},
  };
  return rows;
}

// The codes of the twelve locks as the placeholder art writes them: in the clue views, on the
// paper and vauval once tapped, and in the close-up of each lock whose needs are drops once they
// hold.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img7", "5 10 9 6 6 10 8 4"},
      {"img12", "4 3 5 2", {"hit10"}},
      {"img14", "3 2 4 5 9 7 6 10", family("hit", 12, 15)},
      {"img22", "1 3 2 4"},
      {"img24", "5 4 2 3"},
      {"img29", "10 4 5 8", {"hit29"}},
      {"img32", "5 6 4", family("hit", 34, 36)},
      {"img34", "4 5 3 6 2"},
      {"img37", "8 10 9", family("hit", 43, 45)},
      {"img40", "10 7", {"hit47"}},
      {"img44", "7 6 2 3 4 5", {"hit52"}},
      {"img50", "2 3 5 6 6 5 4 3", {"hit56", "hit57"}},
  };
  return rows;
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, hotspots());
  for (const PosedSpot& s : posedSpots()) {
    ViewBuilder& v = level.view(s.view);
    v.add(still(s.name, "hotspot", s.frame));
    v.hotspot({.name = s.name});
    v.step(poseIf(s.name, {s.flag}, s.frame));
  }
  addHidden(level, hidden());
  addCopies(level, copies(), clip);
  addPictures(level, pictures());

  ViewBuilder& img1 = level.view("img1");
  // click41: the mol lock until it is solved, img2 from then on; door13 beside it leads there too.
  img1.hotspot({.name = "click41", .to = "img41", .open = {{"hit48", 1}}, .openTo = "img2"});
  Obj gate = clip("door13");
  gate.near = "click41";
  img1.add(std::move(gate));
  // img1's own pot offers itm12 as well once side11 has been given to img20's.
  Obj pot = clip("pot_img1");
  pot.near = "click20";
  img1.add(std::move(pot)).step(poseIf("pot", {"hit22"}, 16));

  ViewBuilder& img3 = level.view("img3");
  // click35 opens the jol lock only once the room clip has been started.
  img3.hotspot({.name = "click35", .open = {{"hit23", 1}}, .openTo = "img35"});
  addCopies(level, {{"img3", "door9", "click35"}}, clip);
  Obj jol = clip("jol");
  jol.near = "click35";
  img3.add(std::move(jol));
  // The step button: shown on entry once side12 has started room1, whose last frame shows it.
  img3.add(clip("room1")).step(poseIf("room1", {"hit23"}, 23));
  img3.button("stepbtn", "img4", false, {{"hit23", 1}});

  ViewBuilder& img4 = level.view("img4");
  for (Obj& skull : parts({"skull1", "skull2", "skull3"})) {
    skull.near = "click39";
    img4.add(std::move(skull));
  }
  for (int k = 1; k <= 3; ++k) img4.step(showIf("skull" + std::to_string(k), {"hit" + std::to_string(42 + k)}));

  level.view("img2").add(clip("edoor"));
}

void closeUps(LevelBuilder& level) {
  addClues(level, {{"img7", "hit7"}, {"img22", "hit24"}, {"img24", "hit26"}, {"img34", "hit39"}});
  addItems(level, {{"img10", 5}, {"img17", 6}, {"img26", 15}, {"img38", 26}, {"img42", 29}});
  addProps(level, props(), clip);
  addPosed(level, posed(), clip);
  // The doors of the locks, posed by their locks (puzzles.cpp).
  for (auto [view, door] : {std::pair{"img8", "door1"}, {"img12", "door2"}, {"img14", "door3"}, {"img23", "door4"},
                            {"img25", "door5"}, {"img29", "door6"}, {"img32", "door7"}, {"img35", "door9"},
                            {"img37", "door12"}, {"img45", "door14"}, {"img50", "door15"}})
    level.view(view).add(clip(door));
  level.view("img35").add(clip("jol"));
  level.view("img41").add(clip("door13"));
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
  addCodes(level, codes());
}

}  // namespace level28
