// The views of level 10: the hotspots of the four main views and the copies there that show the
// close-ups' state, the close-ups' items and lids, the prop, the clue views, and how each view
// redraws its objects from the flags on every entry (items last, after the restores). The drops,
// the tool and the dial locks are in puzzles.cpp.
#include "level10.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level10 {

using namespace lb::scene;

namespace {

std::string hit(int k) { return "hit" + std::to_string(k); }

// A main-view copy of a close-up's clip, drawn small next to the hotspot that opens the close-up;
// `items` are pictures of the items inside it, from frame `itemsFrom` on.
Obj copy(const std::string& name, const std::string& hotspot, std::vector<std::string> items = {}, int itemsFrom = 2) {
  Obj o = pictureCopy(clip(name), hotspot);
  o.w = 56;
  o.h = 42;
  for (Obj& p : parts(items, 1, true, kPartSize)) {
    p.first = itemsFrom;
    o.add(std::move(p));
  }
  return o;
}

// A main-view picture, never armed, drawn at the size of a part: shown while every flag of `when`
// is 1 and, for an item K > 0, until item K is taken.
void picture(LevelBuilder& level, const std::string& view, const std::string& name, const std::string& near,
             int item = 0, std::vector<std::string> when = {}) {
  addPictures(level, {{view, name, near, std::move(when), item, "part", kPartSize}});
}

// ---------------------------------------------------------------------------------------------
// Main views

void firstMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img1");
  v.hotspot({.name = "click4", .to = "img4", .click = Hotspot::Click::Always});
  v.hotspots({"click5", "click9", "click10", "click24", "click27"});
  v.add(copy("door1", "click10"));
  picture(level, "img1", "itm3", "click10", 3);
  v.add(clip("door3"));
  v.add(copy("rectd", "click24"));
  picture(level, "img1", "itm20", "click24", 20);
  v.add(copy("door8", "click27"));
  picture(level, "img1", "itm23", "click27", 23);
  v.step(poseIf("door1", {"hit9"}, 2));
  v.step(poseIf("door3", {"hit16"}, 17));
  addHidden(level, {{"img1", "rectd", "hit30"}});
  v.step(poseIf("door8", {"hit36"}, 2));
}

void secondMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img2");
  addHotspots(level, {{"img2",
                       {"click6", "click7", "click8", "click13", "click16", "click20", "click22", "click23", "click29",
                        "click30", "click31"}}});
  picture(level, "img2", "itm01", "click6", 1, {"hit6"});
  for (int k = 4; k <= 7; ++k) picture(level, "img2", itemName(k), "click7", k, {k <= 5 ? "hit10" : "hit11"});
  v.add(copy("plat1", "click13"));
  picture(level, "img2", "itm10", "click13", 10);
  picture(level, "img2", "itm13", "click16", 13, {"hit20"});
  v.add(copy("door5", "click20"));
  picture(level, "img2", "itm15", "click20", 15);
  picture(level, "img2", "itm18", "click22", 18, {"hit28"});
  v.add(copy("ronwood", "click23"));
  picture(level, "img2", "itm19", "click23", 19);
  for (int k = 1; k <= 3; ++k) v.add(copy("mush" + std::to_string(k), "click" + std::to_string(28 + k), {itemName(24 + k)}));
  // The col and num copies are posed by their locks (puzzles.cpp).
  v.step(poseIf("plat1", {"hit17"}, 2));
  v.step(poseIf("ronwood", {"hit29"}, 33));
  for (int k = 1; k <= 3; ++k)
    addMiniatures(level, {{"img2", "mush" + std::to_string(k), hit(39 + k), 2, {24 + k}}});
}

void thirdMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img3");
  addHotspots(level,
              {{"img3", {"click11", "click21", "click25", "click32", "click33", "click34", "click35", "click36"}}});
  for (int k = 1; k <= 4; ++k) picture(level, "img3", "pic" + std::to_string(k), "click11", 0, {hit(11 + k)});
  v.add(copy("door2", "click11"));
  picture(level, "img3", "itm8", "click11", 8);
  v.add(copy("flow1", "click21")).add(copy("flow2", "click21"));
  for (int k = 1; k <= 4; ++k) picture(level, "img3", "eye" + std::to_string(k), "click25", 0, {hit(30 + k)});
  picture(level, "img3", "itm21", "click25", 21, {"hit31", "hit32"});
  picture(level, "img3", "itm22", "click25", 22, {"hit33", "hit34"});
  for (int k = 4; k <= 6; ++k) v.add(copy("mush" + std::to_string(k), "click" + std::to_string(28 + k), {itemName(24 + k)}));
  for (int k = 1; k <= 6; ++k) picture(level, "img3", "egg" + std::to_string(k), "click35", 0, {hit(45 + k)});
  v.add(copy("hen", "click35"));
  v.add(copy("door10", "click36"));
  picture(level, "img3", "itm32", "click36", 32);
  picture(level, "img3", "itm33", "click36", 33);
  v.add(clip("mushes"));

  v.step(when(all(family("hit", 12, 15)), {pose("door2", 2)}));
  v.step(poseIf("flow1", {"hit25"}, 2));
  v.step(poseIf("flow2", {"hit25"}, 2));
  for (int k = 4; k <= 6; ++k)
    addMiniatures(level, {{"img3", "mush" + std::to_string(k), hit(39 + k), 2, {24 + k}}});
  v.step(when(all(family("hit", 46, 51)), {pose("hen", 2)}));
  v.step(poseIf("door10", {"hit53"}, 2));
}

void fourthMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img4");
  addHotspotRows(level, {{.view = "img4", .name = "click12", .hiddenBy = taken(9)}});
  addHotspots(level,
              {{"img4", {"click14", "click15", "click18", "click19", "click26", "click28", "click37", "click38"}}});
  addBeside(level, {{"img4", "click14", {"box1copy"}}}, clip);
  picture(level, "img4", "itm12", "click15", 12, {"hit19"});
  v.add(copy("door4", "click18"));
  picture(level, "img4", "itm14", "click18", 14);
  for (int k = 1; k <= 3; ++k) picture(level, "img4", "dai" + std::to_string(k), "click28", 0, {hit(36 + k)});
  v.add(copy("peti", "click28", {"itm24"}));
  addBeside(level, {{"img4", "click37", {"door11"}}}, clip);
  picture(level, "img4", "itm31", "click37", 31);
  picture(level, "img4", "itm34", "click38", 34);
  v.add(copy("door12", "click38"));

  v.step(poseIf("box1", {"hit18"}, 25));  // its frame 25 offers itm11 (without the pick-up sound)
  v.step(when(all(family("hit", 37, 39)), {pose("peti", 2)}));
  addHidden(level, {{"img4", "peti.itm24", taken(24)}});
  v.step(when(all({"hit54", "hit55"}), {pose("door11", 2)}));
  v.step(poseIf("door12", {"hit56"}, 25));
}

// ---------------------------------------------------------------------------------------------
// Close-ups

// A lid over items of its close-up: drawn over them, it takes their taps until it rests on its
// open frame, from where it lets them through (0: door4 and door5, hidden instead).
struct LidRow {
  const char* view;
  const char* lid;
  CoverList items;
  int open;
};
const std::vector<LidRow>& lidTable() {
  static const std::vector<LidRow> rows = {
      {"img10", "door1", {"itm3"}, 25},    {"img11", "door2", {"itm8"}, 2},     {"img13", "plat1", {"itm10"}, 2},
      {"img18", "door4", {"itm14"}, 0},    {"img20", "door5", {"itm15"}, 0},    {"img23", "ronwood", {"itm19"}, 33},
      {"img24", "rectd", {"itm20"}, 15},   {"img27", "door8", {"itm23"}, 2},    {"img36", "door10", {"itm32", "itm33"}, 2},
      {"img38", "door12", {"itm34"}, 25},
  };
  return rows;
}

// Items the close-up itself offers, always or once every flag of `when` is 1 (the locks' prizes
// are with their locks, puzzles.cpp).
const std::vector<ItemRow>& itemTable() {
  static const std::vector<ItemRow> rows = {
      {"img10", 3},  {"img11", 8},  {"img12", 9},  {"img13", 10}, {"img18", 14},
      {"img20", 15}, {"img23", 19}, {"img24", 20}, {"img25", 21, {"hit31", "hit32"}},
      {"img25", 22, {"hit33", "hit34"}},          {"img27", 23}, {"img36", 32}, {"img36", 33},
      {"img37", 31, {"hit54", "hit55"}},          {"img38", 34},
  };
  return rows;
}

void closeUps(LevelBuilder& level) {
  // Items first, so that each is drawn under its lid; they are armed last of all (addViews).
  for (const ItemRow& i : itemTable()) level.view(i.view).add(still(itemName(i.item), "item", 1));
  for (const LidRow& l : lidTable()) {
    Obj lid = clip(l.lid);
    lid.covers = l.items;
    if (l.open > 0) lid.at(l.open, {letTapsThrough()});
    level.view(l.view).add(lid);
  }
  addProps(level, {{"img13", "plat1", "hit17"}}, clip);
  addPosed(level,
           {{"img10", "door1", "hit9", 25},
            {"img14", "box1", "hit18", 25},
            {"img16", "sand", "hit20", 27},
            {"img23", "ronwood", "hit29", 33},
            {"img24", "rectd", "hit30", 15},
            {"img38", "door12", "hit56", 25}},
           clip);
  for (int k = 1; k <= 6; ++k)
    addPosed(level, {{"img" + std::to_string(28 + k), "mush" + std::to_string(k), hit(39 + k), 15}}, clip);

  ViewBuilder& img7 = level.view("img7");
  img7.add(clip("woodhit")).add(clip("woodcut"));
  for (const char* log : {"wood1", "wood2"}) {
    Obj o = clip(log);
    o.visible = false;
    img7.add(o);
  }
  img7.step(when(all({"hit10"}), {pose("wood1", 2), show("wood1")}));
  img7.step(when(all({"hit11"}), {pose("wood2", 2), show("wood2")}));

  level.view("img9").add(clip("coframe"));

  ViewBuilder& img21 = level.view("img21");
  img21.add(clip("flowhit")).add(clip("water")).add(clip("flow1")).add(clip("flow2"));
  img21.step(when(all({"hit25"}), {pose("water", 45), pose("flow1", 2), pose("flow2", 2)}));

  level.view("img11").add(clip("pichit"));
  level.view("img22").add(clip("redhit"));
  level.view("img25").add(clip("eyehit"));
  ViewBuilder& img28 = level.view("img28");
  img28.add(clip("peti"));
  img28.step(when(all(family("hit", 37, 39)), {pose("peti", 2)}));
  ViewBuilder& img35 = level.view("img35");
  img35.add(clip("egghit")).add(clip("hen"));
  img35.step(when(all(family("hit", 46, 51)), {pose("hen", 2)}));
  level.view("img37").add(clip("ballhit"));

  addClues(level, {{"img5", "hit5"}, {"img8", "hit7"}, {"img17", "hit21"}, {"img19", "hit23"}, {"img26", "hit35"}});
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: with the
// two locks that need nothing from the start, and in the close-up of bull once the hen has its eggs.
const std::vector<CodeRow> kCodes = {
    {"img15", "3 2 2 1 2 4 4 3 1"},
    {"img22", "6 6"},
    {"img36", "5 4 6", {"hit52"}},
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

// The close-ups' items, armed after every other step of their views.
void addItemSteps(LevelBuilder& level) { addItems(level, itemTable()); }

}  // namespace level10
