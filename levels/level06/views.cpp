// The views of level 6: the hotspots of the main views, the items, props and clue views of the
// close-ups, and how each view redraws its objects from the flags on every entry. Main views show
// the same live clips as their close-ups, posed from the same flags. The dial boxes, the scene's
// lock, the stepper, the photo frame and the drops are in puzzles.cpp.
#include "level06.h"
#include "scene/steps.h"

namespace level06 {

using namespace lb::scene;

namespace {

std::string taken(int item) { return "itmtaken" + std::to_string(item); }

// A hotspot whose close-up holds one item only: gone from its main view once the item is taken.
struct ItemSpot {
  const char* hotspot;
  int item;
};

// Clips shown in a close-up and in a main view, each posed at `frame` once `flag` is 1.
struct Posed {
  const char* name;
  const char* flag;
  int frame;
};

void addPosed(ViewBuilder& v, const std::vector<Posed>& rows) {
  for (const Posed& p : rows) {
    if (!v.has(p.name)) v.add(clip(p.name));
    v.step(poseIf(p.name, {p.flag}, p.frame));
  }
}

void hideTaken(ViewBuilder& v, const std::vector<ItemSpot>& rows) {
  for (const ItemSpot& s : rows) v.step(hideIf(s.hotspot, {taken(s.item)}));
}

// door3's three parts, then the door itself once all are in.
Steps door3Redraw() {
  return {poseIf("door3.puchi1", {"hit13"}, 2), poseIf("door3.puchi2", {"hit14"}, 2),
          poseIf("door3.puchi3", {"hit15"}, 2), when(all({"hit13", "hit14", "hit15"}), {pose("door3", 15)})};
}

// gate1's ten parts, then the open gate (its last frame sets hit33 and arms click2 again).
Steps gateRedraw() {
  Steps s;
  for (int k = 1; k <= 10; ++k)
    s.push_back(poseIf("gate1.app" + std::to_string(k), {"hit" + std::to_string(22 + k)}, 2));
  s.push_back(gate("gate1").poseOpen(all(family("hit", 23, 32))));
  return s;
}

// The fire at its end and then the toy, in chain order: the fire's end starts the toy again.
Step fireRedraw() { return when(all({"hit61"}), {pose("fireanim", 102), pose("toyanim", 20)}); }

void addCandles(ViewBuilder& v, const std::string& near) {
  for (int k = 1; k <= 7; ++k) {
    Obj c;
    c.name = "can" + std::to_string(k);
    c.role = "part";
    c.visible = false;
    c.w = c.h = 22;
    c.near = near;
    v.add(std::move(c));
  }
}

void firstMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img1");
  v.hotspots({"click5", "click6", "click7", "click9", "click12", "click13", "click16"});
  v.hotspot({.name = "click18", .to = "img19"});
  v.hotspots({"click20", "click24", "click27", "click33", "click35", "click41"});
  addPosed(v, {{"plant1", "hit4", 16}, {"stone1", "hit5", 10}});
  v.add(clip("tree"));
  v.step(hideIf("tree", {"hit8"}));
  hideTaken(v, {{"click9", 5}, {"click13", 8}, {"click35", 24}});
  v.add(clip("door3"));
  v.steps(door3Redraw());
  addPosed(v, {{"plant3", "hit22", 6}, {"fish", "hit36", 18}});
  v.step(hideIf("fish", {taken(20)}));
}

void secondMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img2");
  v.hotspots({"click4", "click8"});
  v.add(clip("click10"));
  v.hotspots({"click10", "click11", "click14", "click15", "click17", "click21", "click22", "click23", "click25"});
  // Routed: to the gate's close-up until the gate has opened, then straight to "img3".
  v.hotspot({.name = "click26", .to = "img26", .open = all({"hit33"}), .openTo = "img3"});
  v.hotspots({"click37", "click38", "click52", "click54"});
  hideTaken(v, {{"click4", 1}, {"click14", 9}, {"click15", 10}, {"click17", 12}, {"click25", 18}});
  v.step(poseIf("click10", {"hit10"}, 34));
  v.step(hideIf("click10.itm6", {taken(6)}));
  addPosed(v, {{"stone2", "hit20", 25}, {"plant2", "hit21", 2}, {"pot2", "hit44", 80}});
  v.add(clip("gate1"));
  v.steps(gateRedraw());
  v.add(clip("edoor"));
}

void thirdMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img3");
  v.hotspots({"click28", "click30", "click31", "click32", "click34", "click36", "click39", "click40", "click42",
              "click44"});
  v.add(clip("click45"));
  v.hotspots({"click45", "click46", "click47", "click48", "click50", "click53", "click55", "click56"});
  hideTaken(v, {{"click40", 27}, {"click47", 32}, {"click48", 33}});
  addPosed(v, {{"pot", "hit41", 6}});
  v.add(clip("fruit"));
  v.step(showIf("fruit", {"hit42"}));
  v.step(poseIf("click45", {"hit51"}, 2));
  v.step(hideIf("click45.itm30", {taken(30)}));
  addPosed(v, {{"door13", "hit52", 19}});
  addCandles(v, "click50");
  for (int k = 1; k <= 7; ++k) v.step(showIf("can" + std::to_string(k), {"hit" + std::to_string(53 + k)}));
  v.add(clip("fireanim"));
  v.add(clip("toyanim"));
  v.step(fireRedraw());
  addPosed(v, {{"frit", "hit67", 43}});
}

// A close-up with a one-shot prop that is one of the level's clips.
void propView(LevelBuilder& level, const std::string& view, const std::string& name, const std::string& flag,
              int rest, bool posed = false) {
  ViewBuilder& v = level.view(view);
  v.add(clip(name));
  v.prop({.name = name, .flag = flag, .rest = rest, .posed = posed});
}

void closeUps(LevelBuilder& level) {
  for (auto [view, flag] :
       {std::pair{"img7", "hit6"}, {"img20", "hit18"}, {"img27", "hit34"}, {"img32", "hit39"}, {"img41", "hit46"}})
    level.view(view).clue(flag);
  // The inspect view of side35 sets its seen flag too; the crown stands hidden until side38.
  {
    ViewBuilder& v = level.view("img51");
    v.clue("hit62");
    v.add(clip("crown"));
    v.add(clip("keyanim"));
    v.step(hide("crown"));
    v.step(when(all({"hit69"}), {show("crown"), pose("keyanim", 23)}));
  }

  for (auto [view, item] : {std::pair{"img4", "itm1"}, {"img13", "itm8"}, {"img14", "itm9"}, {"img15", "itm10"},
                            {"img17", "itm12"}, {"img25", "itm18"}, {"img29", "itm20"}, {"img35", "itm24"},
                            {"img40", "itm27"}, {"img47", "itm32"}, {"img48", "itm33"}})
    level.view(view).item(item);

  propView(level, "img6", "stone1", "hit5", 10);
  propView(level, "img18", "paper", "hit16", 2, true);
  propView(level, "img23", "plant2", "hit21", 2, true);
  propView(level, "img24", "plant3", "hit22", 6);
  propView(level, "img34", "pot", "hit41", 6);
  propView(level, "img45", "mat", "hit51", 2, true);
  propView(level, "img49", "mbox", "hit53", 10);
  {
    ViewBuilder& v = level.view("img43");
    v.add(clip("book1"));
    v.prop({.name = "book1",
            .flag = "hit48",
            .rest = 2,
            .posed = true,
            .redraw = {when(all({"hit49"}), {pose("book1", 3)}, {poseIf("book1", {"hit48"}, 2)})}});
  }

  // Drop targets redrawn from their flags (their drops: puzzles.cpp).
  for (auto [view, row] : {std::pair{"img5", Posed{"plant1", "hit4", 16}}, {"img9", {"tree", "hit8", 33}},
                           {"img10", {"weel", "hit10", 34}}, {"img22", {"stone2", "hit20", 25}},
                           {"img30", {"fish1", "hit37", 37}}, {"img38", {"pot2", "hit44", 80}},
                           {"img46", {"door13", "hit52", 19}}, {"img55", {"frit", "hit67", 43}}})
    addPosed(level.view(view), {row});
  level.view("img16").add(clip("door3")).steps(door3Redraw());
  level.view("img26").add(clip("gate1")).steps(gateRedraw());
  {
    ViewBuilder& v = level.view("img36");
    v.add(clip("fruit"));
    v.step(showIf("fruit", {"hit42"}));
  }
  {
    ViewBuilder& v = level.view("img50");
    v.add(clip("firehit"));
    addCandles(v, "firehit");
    v.add(clip("fireanim"));
    v.add(clip("toyanim"));
    // The candles are shown from their flags by their drop set (puzzles.cpp).
    v.step(fireRedraw());
  }
}

}  // namespace

void addViews(LevelBuilder& level) {
  firstMainView(level);
  secondMainView(level);
  thirdMainView(level);
  closeUps(level);
}

}  // namespace level06
