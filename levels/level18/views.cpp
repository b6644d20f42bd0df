// The views of level 18: the hotspots of the three main views, the pictures those views show of
// the close-ups' objects and items, the items of the close-ups, the three holes, and how each view
// redraws its objects from the flags on every entry. The drops and locks are in puzzles.cpp.
#include "level18.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level18 {

using namespace lb::scene;

namespace {

const std::vector<Hotspots>& hotspotTable() {
  static const std::vector<Hotspots> rows = {
      {"img1",
       {"badgestonehit", "bigrockhit", "treehit", "treebhit", "basefrutehit", "frutehit", "hol2zhit", "lisadhit",
        "facehit"},
       {},
       {{"badgestonehit", "img6"},
        {"bigrockhit", "img9"},
        {"treehit", "img10"},
        {"treebhit", "img11"},
        {"basefrutehit", "img14"},
        {"frutehit", "img16"},
        {"hol2zhit", "img17"},
        {"lisadhit", "img18"},
        {"facehit", "img24"}}},
      {"img2",
       {"hinhit", "rivithit", "hol1hit", "nstonehit", "hol3hit"},
       {},
       {{"hinhit", "img4"}, {"rivithit", "img7"}, {"hol1hit", "img8"}, {"nstonehit", "img13"}, {"hol3hit", "img21"}}},
      {"img3", {"hinboxhit", "jughit", "outdoor"}, {}, {{"hinboxhit", "img5"}, {"jughit", "img20"}, {"outdoor", "img25"}}},
  };
  return rows;
}

// The main views' two-frame copies of the close-ups' clips, open once their flag is 1.
const std::vector<CopyRow>& copyTable() {
  static const std::vector<CopyRow> rows = {
      {"img1", "badgeport", "badgestonehit", "hit3", 2},
      {"img1", "bigrock", "bigrockhit", "hit5", 2},
      {"img2", "stoneop", "nstonehit", "hit15", 2},
      {"img3", "stonedoor", "hinboxhit", "hit2", 2},
  };
  return rows;
}

// The main views' pictures of the close-ups' items and parts, next to the hotspot that opens them.
const std::vector<BesideRow>& pictureTable() {
  static const std::vector<BesideRow> rows = {
      {"img1", "treehit", {"bl1", "bl2", "bl3", "bl4", "bl5"}},
      {"img1", "treebhit", {"paper"}},
      {"img1", "frutehit", {"fur1", "fur2"}},
      {"img1", "basefrutehit", {"frute1", "frute2"}},
      {"img1", "lisadhit", {"lezad"}},
      {"img2", "rivithit", {"rivit"}},
      {"img3", "jughit", {"jug"}},
      {"img3", "pothit", {"pot"}},
  };
  return rows;
}

const std::vector<std::string> kBalls = family("hit", 7, 11);

// What the pictures show: each ball once set, the paper once all five are and until it is taken,
// the fruits on the tree until they are knocked down and on the ground from then until taken.
Steps img1Pictures() {
  Steps s;
  for (int k = 1; k <= 5; ++k) s.push_back(showIf("bl" + std::to_string(k), {kBalls[static_cast<std::size_t>(k - 1)]}));
  Needs paperShown = all(kBalls);
  paperShown.push_back({"papertaken", 0});
  s.push_back(when(paperShown, {show("paper")}, {hide("paper")}));
  for (const char* fur : {"fur1", "fur2"}) s.push_back(hideIf(fur, {"hit14"}));
  for (const char* fruit : {"frute1", "frute2"})
    s.push_back(when({{"hit14", 1}, {std::string(fruit) + "taken", 0}}, {show(fruit)}, {hide(fruit)}));
  return s;
}

const std::vector<HiddenRow>& takenPictures() {
  static const std::vector<HiddenRow> rows = {
      {"img1", "lezad", "lezadtaken"}, {"img2", "rivit", "rivittaken"},
      {"img3", "jug", "jugtaken"},     {"img3", "pot", "pottaken"},
  };
  return rows;
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, hotspotTable());
  // The pot leads to its finished close-up once that has been shown, else to the pot's stages.
  level.view("img3").hotspot({.name = "pothit", .to = "img19", .open = {{"hit21"}}, .openTo = "img22"});
  addCopies(level, copyTable(), picture);
  addBeside(level, pictureTable(), picture);
  level.view("img1").steps(img1Pictures());
  addHidden(level, takenPictures());
}

// Items a close-up offers, always or once every flag of `when` is 1.
const std::vector<NamedItemRow>& offeredTable() {
  static const std::vector<NamedItemRow> rows = {
      {"img7", "rivit"},  {"img11", "paper", kBalls},    {"img13", "rod"},        {"img13", "stick"},
      {"img14", "frute1", {"hit14"}}, {"img14", "frute2", {"hit14"}}, {"img18", "lezad"},
      {"img20", "jug"},   {"img22", "pot"},
  };
  return rows;
}

// Clips drawn in a close-up, posed at their finished frame once their flag is 1 (whose frame step
// offers their item again unless it is taken); the drop areas drawn with them.
const std::vector<PosedRow>& posedTable() {
  static const std::vector<PosedRow> rows = {
      {"img6", "badgeport", "hit3", 18},  {"img9", "bigrock", "hit4", 2},   {"img9", "bigrock", "hit5", 50},
      {"img16", "frute", "hit14", 30},    {"img23", "wbox", "hit6", 2},     {"img24", "faceuse", "hit22", 90},
  };
  return rows;
}

void closeUps(LevelBuilder& level) {
  addClues(level, {{"img4", "hit1"}, {"img22", "hit21"}});
  addNamedItems(level, offeredTable());
  addPosed(level, posedTable(), clip);
  // Each hole shows closed on every entry; a tap opens it and it offers its item until taken.
  for (auto [view, hole] : {std::pair{"img8", "hol1"}, {"img17", "hol2"}, {"img21", "hol3"}})
    level.view(view).add(clip(hole)).step(tapRuns(hole, {pose(hole, 2)}));
  ViewBuilder& pot = level.view("img19");
  pot.add(clip("potuse"));
  for (int k = 1; k <= 6; ++k) pot.add(clip("movie" + std::to_string(k)));
  ViewBuilder& door = level.view("img25");
  door.add(clip("finalkeyuse")).add(clip("keydoor")).add(clip("bigdoor"));
  door.step(showIf("keydoor", {"hit23"}));
}

// The code of the five-piece lock, which no clue view spells, as the placeholder art writes it:
// in its close-up once its need holds.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {{"img13", "4 6 3 2 5", {"hit12"}}};
  return rows;
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
  addCodes(level, codes());
}

}  // namespace level18
