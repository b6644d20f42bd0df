// The views of level 16: the hotspots of the five main views with the states they show (the
// miniatures of the close-ups' props and prizes), the items, props and clue views of the
// close-ups, the clips posed from the flags, the main views' copies of their close-ups, and how
// each view redraws from the flags on every entry. Drops, sockets, the tool and the locks are in
// puzzles.cpp.
#include "level16.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level16 {

using namespace lb::scene;

namespace {

// The main views' hotspots. The miniatures are drawn as copies of their close-up's object (the
// item pictures inside them are copies: a tap only opens the close-up).
const std::vector<Hotspots>& hotspots() {
  static const std::vector<Hotspots> rows = {
      {"img1", {"click6", "click12", "click27", "click31", "click32", "click33", "click45", "click47"},
       {"click12", "click31", "click32"}},
      {"img2", {"click8", "click10", "click11", "click13", "click14", "click16", "click17", "click18", "click19",
                "click23", "click39"},
       {"click10", "click13", "click14"}},
      {"img3", {"click20", "click21", "click29", "click34", "click36", "click43"}, {"click36"}},
      {"img4", {"click22", "click25", "click28", "click30", "click38"}, {"click22", "click28", "click30", "click38"}},
      {"img5", {"click35", "click40", "click44", "click46", "click48", "click50", "click51"},
       {"click44", "click46", "click48", "click50", "click51"}},
  };
  return rows;
}

// Hotspots that go for good (click42, which also rests on frame 2, follows below).
const std::vector<HiddenRow>& hidden() {
  static const std::vector<HiddenRow> rows = {
      {"img3", "click20", "hit27"},      {"img3", "click34", "hit55"},   {"img4", "click25", taken(18)},
      {"img5", "click40", taken(32)},    {"img2", "door1.click7", taken(3)}, {"img2", "door2.click9", taken(4)},
      {"img5", "dor1.click41", taken(34)},
  };
  return rows;
}

// The miniatures posed at their object's end frame once it is open. The pictures of the items
// inside come with that frame, so they show only then, and go once each item is taken.
const std::vector<MiniatureRow>& miniatures() {
  static const std::vector<MiniatureRow> rows = {
      {"img1", "click12", "hit17", 7, {10}}, {"img1", "click31", "hit49", 2, {27}},
      {"img1", "click32", "hit50", 2, {28}}, {"img2", "click10", "hit10", 5, {5}},
      {"img2", "click13", "hit18", 6, {9}},  {"img2", "click14", "hit19", 6, {8}},
      {"img3", "click36", "hit57", 2, {29}}, {"img4", "click22", "hit29", 2, {14}},
      {"img4", "click28", "hit37", 2, {19}}, {"img4", "click30", "hit48", 2, {26}},
      {"img4", "click38", "hit59", 2, {31}}, {"img5", "click44", "hit68", 2, {36}},
      {"img5", "click46", "hit78", 2, {41, 42}}, {"img5", "click48", "hit81", 2, {43}},
      {"img5", "click51", "hit84", 2, {45}}, {"img5", "click50", "hit85", 2, {46}},
  };
  return rows;
}

// Items a view itself offers (itm46 once the iron has turned).
const std::vector<ItemRow>& items() {
  static const std::vector<ItemRow> rows = {
      {"img1", 6}, {"img5", 30}, {"img7", 3}, {"img9", 4}, {"img25", 18}, {"img40", 32}, {"img41", 34},
      {"img50", 46, {"hit85"}},
  };
  return rows;
}

// One-shot props: a tap while the flag is 0 plays the clip (rest 2: poses it there) and sets it.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img2", "door1", "hit8", 7},     {"img2", "door2", "hit9", 5},     {"img5", "dor1", "hit61"},
      {"img6", "ungr1", "hit6"},        {"img8", "ungr2", "hit7"},        {"img10", "ungr3", "hit10", 5},
      {"img12", "stone01", "hit17", 7}, {"img13", "stone02", "hit18", 6}, {"img14", "stone03", "hit19", 6},
      {"img26", "paper", "hit35"},
  };
  return rows;
}

// Clips that a drop starts, posed at their rest frame on every entry once the flag is 1, with the
// drop area drawn before them.
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {.view = "img5", .clip = "sangu", .flag = "hit58", .frame = 57},
      {.view = "img50", .clip = "iron", .flag = "hit85", .frame = 2},
      {.view = "img1", .clip = "face1", .flag = "hit83", .frame = 5},
      {.view = "img49", .clip = "bowl", .flag = "hit82", .frame = 47},
      {.view = "img47", .clip = "palli", .flag = "hit79", .frame = 19},
      {.view = "img47", .clip = "mount", .flag = "hit80", .frame = 26},
      {.view = "img3", .clip = "mouth", .flag = "hit69", .frame = 13},
      {.view = "img42", .clip = "huke", .flag = "hit63", .frame = 12},
      {.view = "img39", .clip = "cocunt", .flag = "hit60", .frame = 6},
      {.view = "img15", .clip = "leaf", .flag = "hit31", .frame = 2},
      {"img15", "leaf", "hit32", 3},
      {"img15", "leaf", "hit33", 4},
      {.view = "img19", .clip = "tri1", .flag = "hit24", .frame = 5, .target = "trihit"},
      {"img19", "tri2", "hit25", 5},
      {"img19", "tri3", "hit26", 5},
      {"img11", "ani1", "hit11", 2}, {"img11", "ani2", "hit12", 2}, {"img11", "ani3", "hit13", 2},
      {"img11", "ani4", "hit14", 2}, {"img11", "ani5", "hit15", 2}, {"img11", "ani6", "hit16", 2},
      {"img16", "iron1", "hit20", 15}, {"img17", "iron2", "hit21", 15}, {"img18", "iron3", "hit22", 15},
      {"img29", "roun1", "hit39", 22}, {"img29", "roun2", "hit40", 21}, {"img29", "roun3", "hit41", 20},
      {"img29", "roun4", "hit42", 18}, {"img29", "roun5", "hit43", 19}, {"img29", "roun6", "hit44", 20},
      {"img29", "roun7", "hit45", 19}, {"img29", "roun8", "hit46", 19}, {"img29", "roun9", "hit47", 19},
  };
  return rows;
}

// The main views' pictures of their close-ups' clips, by the hotspot that opens each, posed from
// the same flag at the same frame.
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img1", "palli", "click47"},          {"img1", "mount", "click47", "hit80", 26},
      {"img1", "skull1", "click33", "hit51", 2}, {"img1", "skull2", "click33", "hit52", 2},
      {"img1", "skull3", "click33", "hit53", 2}, {"img1", "skull4", "click33", "hit54", 2},
      {"img2", "ani1", "click11", "hit11", 2}, {"img2", "ani2", "click11", "hit12", 2},
      {"img2", "ani3", "click11", "hit13", 2}, {"img2", "ani4", "click11", "hit14", 2},
      {"img2", "ani5", "click11", "hit15", 2}, {"img2", "ani6", "click11", "hit16", 2},
      {"img2", "tri1", "click19", "hit24", 5}, {"img2", "tri2", "click19", "hit25", 5},
      {"img2", "tri3", "click19", "hit26", 5}, {"img2", "door3", "click19"},
      {"img2", "cocunt", "click39", "hit60", 6},
      {"img3", "roun1", "click29", "hit39", 22}, {"img3", "roun2", "click29", "hit40", 21},
      {"img3", "roun3", "click29", "hit41", 20}, {"img3", "roun4", "click29", "hit42", 18},
      {"img3", "roun5", "click29", "hit43", 19}, {"img3", "roun6", "click29", "hit44", 20},
      {"img3", "roun7", "click29", "hit45", 19}, {"img3", "roun8", "click29", "hit46", 19},
      {"img3", "roun9", "click29", "hit47", 19},
  };
  return rows;
}

// Pictures in the main views shown once a flag is 1 (a placed part, an item that came out) and
// gone once their item is taken (0: never).
const std::vector<PictureRow>& pictures() {
  static const std::vector<PictureRow> rows = {
      {"img2", "itm11", "click16", {"hit20"}, 11}, {"img2", "itm12", "click17", {"hit21"}, 12},
      {"img2", "itm13", "click18", {"hit22"}, 13}, {"img3", "pic1", "click43", {"hit64"}},
      {"img3", "pic2", "click43", {"hit65"}},      {"img3", "pic3", "click43", {"hit66"}},
      {"img3", "pic4", "click43", {"hit67"}},
  };
  return rows;
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, hotspots(), clip);
  // click4 and click5 open the further main views, with the click sound.
  for (const char* name : {"click4", "click5"})
    level.view("img3").hotspot({.name = name, .click = Hotspot::Click::Always});
  // click42 rests on frame 2 once the hook has played, and goes once its item is taken.
  addHotspotRows(level, {{.view = "img1", .name = "click42", .hiddenBy = taken(35), .frame2 = "hit63"}});
  addMiniatures(level, miniatures());
  addHidden(level, hidden());
  ViewBuilder& img1 = level.view("img1");
  img1.add(clip("edoor")).add(clip("eanim"));
  // img2: itm7 out of lanim once all six ani are in, until it is taken; door3 open with all three
  // triangles.
  addPictures(level, {{"img2", "itm7", "click11", family("hit", 11, 16), 7}});
  level.view("img2").step(when(all(family("hit", 24, 26)), {pose("door3", 12)}));
}

void closeUps(LevelBuilder& level) {
  // Drop areas and the clips they start, drawn under what the drops bring out.
  for (auto [view, names] : {std::pair{"img11", std::vector<std::string>{"anihit", "anim1", "anim2", "anim3", "anim4",
                                                                          "anim5", "anim6"}},
                             {"img15", {"liq1", "liq2", "liq3"}}, {"img29", {"ambuhit", "ambu"}}})
    for (const std::string& name : names) level.view(view).add(clip(name));
  addItems(level, items());
  addProps(level, props(), clip);
  addPosed(level, posed(), clip);
  addClues(level, {{"img21", "hit28"}, {"img23", "hit30"}, {"img27", "hit36"}, {"img35", "hit56"}});
  // img11: lanim rests open once all six are in; img19: door3 once all three triangles are.
  level.view("img11").add(clip("lanim"));
  level.view("img11").step(when(all(family("hit", 11, 16)), {pose("lanim", 29)}));
  level.view("img19").add(clip("door3")).step(when(all(family("hit", 24, 26)), {pose("door3", 12)}));
  // img29: ambu only between the opening piece and the ninth piece; ambuhit until the first.
  level.view("img29").step(showIf("ambu", {"hit38"})).step(hideIf("ambuhit", {"hit38"}));
  level.view("img29").step(when(all(family("hit", 45, 47)), {hide("ambu")}));
  // img1: palli's picture goes once palli has played in img47.
  level.view("img1").step(hideIf("palli", {"hit79"}));
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: in the
// lock's close-up once its needs hold.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img16", "5 5", {"hit33"}},
      {"img17", "6 6", {"hit33"}},
      {"img18", "4 4", {"hit33"}},
      {"img20", "8 6 3", family("hit", 24, 26)},
      {"img30", "4 9 7", family("hit", 39, 41)},
      {"img31", "2 6 8", family("hit", 42, 44)},
      {"img32", "5 10 3", family("hit", 45, 47)},
      {"img34", "6 4 3 5 2 8 7 6", family("hit", 51, 54)},
      {"img38", "4 5 3 6 7", {"hit58"}},
      {"img44", "6 5 5 6", family("hit", 64, 67)},
      {"img46", "3 2 4 5", family("hit", 74, 77)},
      {"img48", "3 6 5 4", {"hit80"}},
      {"img51", "3 5", {"hit83"}},
  };
  return rows;
}

}  // namespace

void addViews(LevelBuilder& level) {
  closeUps(level);
  mainViews(level);
  addCopies(level, copies(), clip);
  addPictures(level, pictures());
  addCodes(level, codes());
}

}  // namespace level16
