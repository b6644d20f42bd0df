// The views of level 9: the hotspots of the two main views with the states they show, the
// pictures the main views keep of their close-ups' clips, pieces and items, the items of the
// close-ups, the clips posed from the flags, the clue view, and how each view redraws from the
// flags on every entry. The drops, sockets, locks and steppers are in puzzles.cpp.
#include "level09.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level09 {

using namespace lb::scene;

namespace {

// click32 opens img33; every other hotspot opens the close-up of its number.
const std::vector<Hotspots>& hotspotTable() {
  static const std::vector<Hotspots> rows = {
      {"img1", clicks({2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 17, 18, 20, 23, 24, 30}),
       {"click5", "click20", "click23"}},
      {"img2", clicks({10, 16, 19, 21, 25, 26, 27, 28, 29, 31, 32}), {"click19", "click21", "click27", "click31"},
       {{"click32", "img33"}}},
  };
  return rows;
}

// A main view's hotspot whose close-up holds nothing but its item, gone once the item is taken.
const std::vector<HiddenRow>& goneWhenTaken() {
  static const std::vector<HiddenRow> rows = {
      {"img1", "click3", taken(1)},   {"img1", "click4", taken(2)},   {"img1", "click12", taken(8)},
      {"img1", "click17", taken(14)}, {"img1", "click18", taken(15)}, {"img2", "click16", taken(13)},
  };
  return rows;
}

// The hotspots drawn as miniatures: posed once their close-up's step is done, their pictures of
// the items there hidden once taken (click5 on 18 after the first stage, 65 after the second).
const std::vector<MiniatureRow>& miniatureTable() {
  static const std::vector<MiniatureRow> rows = {
      {"img1", "click5", "hit3", 18},        {"img1", "click5", "hit4", 65, {3}}, {"img1", "click23", "hit23", 2, {18}},
      {"img2", "click19", "hit17", 2, {16}}, {"img2", "click21", "hit21", 2, {17}},
      {"img2", "click31", "hit40", 2, {29, 30}},
  };
  return rows;
}

// Clips a drop, tap or lock starts, posed at their rest frame on every entry once the flag is 1
// (a reveal clip or holder offers its items again there, taken ones hidden), with the drop area
// drawn before them.
const std::vector<PosedRow>& posedTable() {
  static const std::vector<PosedRow> rows = {
      {"img5", "flower1", "hit3", 18},
      {"img5", "flower1", "hit4", 65},
      {"img6", "flower2", "hit5", 3},
      {"img7", "flower3", "hit6", 2},
      {"img9", "anim2", "hit9", 27},
      {"img10", "door1", "hit10", 32},
      {.view = "img11", .clip = "anim3", .flag = "hit11", .frame = 2, .target = "nett"},
      {"img11", "anim3", "hit12", 63},
      {"img14", "anim4", "hit15", 16},
      {.view = "img15", .clip = "anim5", .flag = "hit16", .frame = 47, .target = "sand"},
      {"img24", "ballhit", "hit24", 2},
      {"img26", "dor1", "hit26", 8},
      {.view = "img27", .clip = "fri1", .flag = "hit27", .frame = 2, .target = "frihit"},
      {"img27", "fri2", "hit28", 2},
      {"img27", "fri3", "hit29", 2},
      {"img27", "fri4", "hit30", 2},
      {"img27", "fri5", "hit31", 2},
      {"img30", "stone1", "hit39", 20},
  };
  return rows;
}

// The main views' pictures of their close-ups' clips, by the hotspot that opens each, posed from
// the same flags at the same frames.
const std::vector<CopyRow>& copyTable() {
  static const std::vector<CopyRow> rows = {
      {"img1", "flower2", "click6", "hit5", 3},   {"img1", "flower3", "click7", "hit6", 2},
      {"img1", "anim3", "click11", "hit11", 2},   {"img1", "anim4", "click14", "hit15", 16},
      {"img1", "ballhit", "click24", "hit24", 2}, {"img1", "stone1", "click30", "hit39", 20},
      {"img2", "door1", "click10", "hit10", 32},  {"img2", "roun", "click25", "hit25", 7},
      {"img2", "dor1", "click26", "hit26", 8},    {"img2", "fri1", "click27", "hit27", 2},
      {"img2", "fri2", "click27", "hit28", 2},    {"img2", "fri3", "click27", "hit29", 2},
      {"img2", "fri4", "click27", "hit30", 2},    {"img2", "fri5", "click27", "hit31", 2},
      {"img2", "lin1", "click28", "hit32", 9},    {"img2", "lin2", "click28", "hit33", 8},
      {"img2", "lin3", "click28", "hit34", 9},    {"img2", "edoor", "click32", "hit43", 18},
  };
  return rows;
}

// Pictures of items (and of the coins and muthu) in the main views, beside the hotspot whose
// close-up holds them: shown from the start or once their flag is 1, until the item is taken.
const std::vector<PictureRow>& pictureTable() {
  static const std::vector<PictureRow> rows = {
      {"img1", "itm5", "click7", {"hit7"}, 5, "picture"},
      {"img2", "itm7", "click10", {}, 7, "picture"},
      {"img2", "itm19", "click25", {"hit25"}, 19, "picture"},
      {"img2", "itm20", "click25", {"hit25"}, 20, "picture"},
      {"img2", "itm21", "click25", {"hit25"}, 21, "picture"},
      {"img2", "itm24", "click28", {"hit32"}, 24, "picture"},
      {"img2", "itm25", "click28", {"hit33"}, 25, "picture"},
      {"img2", "itm26", "click28", {"hit34"}, 26, "picture"},
      {"img2", "coin1", "click29", {"hit35"}, 0, "picture"},
      {"img2", "coin2", "click29", {"hit36"}, 0, "picture"},
      {"img2", "coin3", "click29", {"hit37"}, 0, "picture"},
      {"img2", "coin4", "click29", {"hit38"}, 0, "picture"},
      {"img2", "itm27", "click29", {}, 27, "picture"},
      {"img2", "muthu", "click31", {"hit40"}, 0, "picture"},
  };
  return rows;
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, hotspotTable(), clip);
  addPictures(level, pictureTable());
  // img2's door over itm27: it goes, and the coins placed on it with it, once all four are in.
  Obj door = still("dor2", "picture", 1);
  door.covers = "itm27";
  ViewBuilder& img2 = level.view("img2");
  img2.add(std::move(door));
  addCopies(level, copyTable(), clip);
  img2.add(clip("eanim"));
  // The net as img1 draws it: a copy of the other net class, which only rests where it is posed.
  {
    auto& objects = level.view("img1").def().objects;
    for (Obj& o : objects)
      if (o.name == "anim3") o.className = "jgkljkljgkcopy_61";
  }
  ViewBuilder& img1 = level.view("img1");
  img1.step(poseIf("anim3", {"hit12"}, 63));
  img1.step(when(all({"hit18", "hit19", "hit20"}), {pose("click20", 4)}));

  addHidden(level, goneWhenTaken());
  addMiniatures(level, miniatureTable());
  const std::vector<std::string> frihits = family("hit", 27, 31);
  const std::vector<std::string> coins = family("hit", 35, 38);
  img2.step(when(all(frihits), {pose("click27", 2)}));
  img2.step(hideIf("click27.itm23", {taken(23)}));
  img2.step(showIf("lin1", {"hit32"})).step(showIf("lin2", {"hit33"})).step(showIf("lin3", {"hit34"}));
  img2.step(show("dor2"));
  img2.step(when(all(coins), {hide("dor2"), hide("coin1"), hide("coin2"), hide("coin3"), hide("coin4")}));
  // The exit: once the door has turned in img33, img2 shows it open and plays the exit animation.
  img2.step(when({{"hit43", 1}}, {play("eanim", 2)}));
}

void closeUps(LevelBuilder& level) {
  addItems(level, {{"img3", 1},
                   {"img4", 2},
                   {"img10", 7},
                   {"img12", 8},
                   {"img16", 13},
                   {"img17", 14},
                   {"img18", 15},
                   {"img19", 16, {"hit17"}},
                   {"img27", 23, family("hit", 27, 31)},
                   {"img29", 27, family("hit", 35, 38)},
                   {"img31", 29, {"hit40"}},
                   {"img31", 30, {"hit40"}}});
  addClues(level, {{"img8", "hit8"}});
  addProps(level, {{"img22", "paper", "hit22", 10, {}, {play("paper", 2), show("code")}}}, clip);
  addPosed(level, posedTable(), clip);
  level.view("img6").add(clip("anim1"));
  level.view("img19").add(clip("keyhit"));
  ViewBuilder& img20 = level.view("img20");
  for (const char* ani : {"ani1", "ani2", "ani3"}) img20.add(clip(ani));
  img20.add(clip("pump"));
  img20.step(when(all({"hit18", "hit19", "hit20"}), {pose("pump", 4)}));
  level.view("img26").add(clip("golframe"));
  ViewBuilder& img29 = level.view("img29");
  img29.add(clip("coinhit"));
  for (const char* coin : {"coin1", "coin2", "coin3", "coin4"}) img29.add(clip(coin));
  ViewBuilder& img31 = level.view("img31");
  img31.add(clip("muthu")).step(showIf("muthu", {"hit40"}));
  level.view("img33").add(clip("edoor"));
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: beside the
// flower once placed, on the paper once tapped, in the box of gol from the start and in the
// close-ups of the locks armed by sockets or drops once they hold. The steppers need none: each
// stops where it is solved.
const std::vector<CodeRow> kCodes = {
    {"img7", "3 4 5 6 7 8 2", {"hit6"}},
    {"img14", "7 5", {"hit13", "hit14"}},
    {"img21", "6 7 5", family("hit", 18, 20)},
    {"img22", "3 5 4", {"hit22"}},
    {"img26", "4 4"},
};

}  // namespace

void addViews(LevelBuilder& level) {
  closeUps(level);
  mainViews(level);
  addCodes(level, kCodes);
}

}  // namespace level09
