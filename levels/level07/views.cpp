// The views of level 7: what each holds, the hotspots that lead on, the items armed, the one-shot
// props and clue views, and how each view redraws its objects from the flags on every entry.
// The drops and locks that these objects take part in are in puzzles.cpp.
#include "level07.h"
#include "scene/objects.h"
#include "scene/steps.h"

namespace level07 {

using namespace lb::scene;

namespace {

std::string taken(int item) { return "itmtaken" + std::to_string(item); }

// Clips started by a drop or tap: posed at their rest frame once their flag is 1, in their
// close-up and in the main view that shows them too ("" : none).
struct Posed {
  const char* closeUp;
  const char* main;
  const char* clip;
  const char* flag;
  int frame;
};
constexpr Posed kPosed[] = {
    {"img6", "img1", "plant1", "hit4", 33}, {"img12", "", "pot", "hit10", 23},    {"img15", "", "savul", "hit12", 2},
    {"img19", "", "sand", "hit15", 8},      {"img22", "img1", "cement", "hit19", 19}, {"img26", "img1", "gate1", "hit23", 15},
    {"img37", "img2", "pot1", "hit33", 8},  {"img38", "img3", "door8", "hit34", 19}, {"img41", "img3", "box1", "hit42", 24},
    {"img44", "", "window", "hit46", 4},    {"img46", "img3", "swit", "hit49", 2},   {"img47", "img3", "box2", "hit43", 28},
};

// One-shot props: a tap while the flag is 0 plays the prop (door9) or poses it at frame 2.
struct PropRow {
  const char* view;
  const char* name;
  const char* flag;
  int rest;
};
constexpr PropRow kProps[] = {
    {"img17", "banana", "hit13", 2}, {"img24", "paper", "hit21", 2}, {"img39", "door9", "hit35", 15}, {"img40", "paper1", "hit36", 2}};

// Items the scene itself offers in a close-up.
struct ItemRow {
  const char* view;
  int item;
};
constexpr ItemRow kItems[] = {{"img5", 2},   {"img7", 4},   {"img8", 5},   {"img9", 6},   {"img10", 7}, {"img14", 10},
                              {"img16", 12}, {"img20", 1},  {"img31", 20}, {"img32", 21}, {"img33", 22}, {"img34", 23}};

// The hotspots of each main view, and those that disappear once their close-up's item is taken.
struct Hotspots {
  const char* view;
  std::vector<std::string> names;
  std::vector<std::pair<std::string, int>> goneWhenTaken;
};
const std::vector<Hotspots>& hotspotTable() {
  static const std::vector<Hotspots> rows = {
      {"img1",
       {"click5", "click6", "click7", "click8", "click14", "click18", "click19", "click20", "click22", "click25",
        "click29", "click31", "click32", "click48"},
       {{"click5", 2}, {"click7", 4}, {"click8", 5}, {"click14", 10}, {"click20", 1}, {"click31", 20}, {"click32", 21}}},
      {"img2",
       {"click9", "click10", "click11", "click13", "click16", "click21", "click23", "click28", "click30", "click33",
        "click34", "click35", "click37", "click44", "click45", "click51"},
       {{"click9", 6}, {"click10", 7}, {"click16", 12}, {"click33", 22}, {"click34", 23}}},
      {"img3",
       {"click27", "click36", "click38", "click39", "click41", "click42", "click43", "click46", "click47", "click49",
        "click50"},
       {}},
  };
  return rows;
}

// The bond after one, two or three drops (img21 and img2).
Step bondRedraw() {
  return when({{"hit18", 1}}, {pose("bond", 46)}, {when({{"hit17", 1}}, {pose("bond", 27)}, {poseIf("bond", {"hit16"}, 10)})});
}

// Placed parts, hidden until their flag is 1; the bulbs lit (frame 2) once the switch is on.
std::vector<Obj> placedParts(const std::string& prefix, int frames) {
  std::vector<Obj> out;
  for (int k = 1; k <= 4; ++k) {
    Obj o = still(prefix + std::to_string(k), "part", frames);
    o.visible = false;
    out.push_back(std::move(o));
  }
  return out;
}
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
  for (const Posed& p : kPosed) {
    ViewBuilder& v = level.view(p.closeUp);
    v.add(clip(p.clip));
    v.step(poseIf(p.clip, {p.flag}, p.frame));
  }
  for (const PropRow& p : kProps) {
    ViewBuilder& v = level.view(p.view);
    v.add(clip(p.name));
    v.prop({.name = p.name, .flag = p.flag, .rest = p.rest, .posed = p.rest == 2});
  }
  for (const ItemRow& i : kItems) level.view(i.view).item("itm" + std::to_string(i.item));
  level.view("img27").clue("hit24");
  level.view("img28").clue("hit25");
  level.view("img42").clue("hit44");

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
  for (const Hotspots& h : hotspotTable()) {
    ViewBuilder& v = level.view(h.view);
    for (const std::string& name : h.names) {
      if (name == "click19") v.add(clip("click19"));
      v.hotspots({name});
    }
    for (const auto& [spot, item] : h.goneWhenTaken) v.step(hideIf(spot, {taken(item)}));
  }
  for (const Posed& p : kPosed) {
    if (*p.main == '\0') continue;
    ViewBuilder& v = level.view(p.main);
    v.add(clip(p.clip));
    v.step(poseIf(p.clip, {p.flag}, p.frame));
  }

  ViewBuilder& img1 = level.view("img1");
  // click26 leads into img3 once the gate is open, to the gate's close-up before.
  img1.hotspot({.name = "click26", .to = "img26", .open = {{"hit23", 1}}, .openTo = "img3"});
  // The sand's miniature: never offers its item, which it stops showing once taken.
  img1.step(poseIf("click19", {"hit15"}, 8));
  img1.step(hideIf("click19.itm14", {taken(14)}));

  ViewBuilder& img2 = level.view("img2");
  img2.add(clip("bond"));
  img2.step(bondRedraw());
  for (Obj& o : placedParts("st", 1)) img2.add(std::move(o));
  img2.steps(stRedraw());
  // The window shows only once opened; the flower lock's prize as drawn there, never offered.
  img2.add(clip("window"));
  img2.step(when({{"hit46", 1}}, {show("window"), pose("window", 4)}, {hide("window")}));
  Obj itm8 = still("itm8", "part", 1);
  itm8.visible = false;
  img2.add(itm8);
  img2.step(showIf("itm8", {"hit9"}));
  img2.step(hideIf("itm8", {taken(8)}));
  // The exit door plays on every entry once side33 opened the close-up door.
  img2.add(clip("edoor")).add(clip("eanim"));
  img2.step(when({{"hit55", 1}}, {play("edoor", 2)}));

  ViewBuilder& img3 = level.view("img3");
  for (Obj& o : placedParts("bulb", 2)) img3.add(std::move(o));
  img3.steps(bulbRedraw());
  img3.add(clip("door9"));
  img3.step(poseIf("door9", {"hit35"}, 15));
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
}

}  // namespace level07
