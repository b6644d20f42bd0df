// The views of level 2: what each holds, the hotspots that lead on, the items armed, the one-shot
// props and clue views, and how each view redraws its objects from the flags on every entry.
// The drops, the collection view and the dial locks that these objects take part in (with the
// redraws that belong to them) are in puzzles.cpp.
#include "level02.h"
#include "scene/layout.h"
#include "scene/steps.h"

namespace level02 {

using namespace lb::scene;

namespace {

std::string taken(int item) { return "itmtaken" + std::to_string(item); }

// An item-only close-up's hotspot is hidden in its main view once the item is taken.
void hiddenOnceTaken(ViewBuilder& v, const std::string& hotspot, int item) { v.step(hideIf(hotspot, {taken(item)})); }

// A main-view copy of a close-up clip, posed at `frame` once `flag` is 1.
void copy(ViewBuilder& v, const std::string& name, const std::string& hotspot, const std::string& flag, int frame) {
  v.add(copyOf(name, hotspot));
  v.step(poseIf(name, {flag}, frame));
}

// A miniature hotspot posed from its object's flag, with its item copies hidden once taken.
void miniature(ViewBuilder& v, const std::string& name, const std::string& flag, int frame, std::vector<int> items) {
  v.add(clip(name));
  v.hotspot({.name = name});
  v.step(poseIf(name, {flag}, frame));
  for (int item : items) v.step(hideIf(name + ".itm" + std::to_string(item), {taken(item)}));
}

// A copy of a part beside the hotspot of its close-up, shown (or posed) from its flag.
Obj partCopy(const std::string& name, const std::string& hotspot) {
  Obj o = clip(name);
  o.near = hotspot;
  return o;
}

void firstMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img1");
  v.hotspots({"click4", "click5", "click6", "click8"});
  miniature(v, "click9", "hit4", 40, {6, 7});
  v.hotspots({"click11", "click13", "click16", "click18", "click21", "click22"});
  // Routed: to the gate's close-up until the gate has opened, then on to the second main view.
  v.hotspot({.name = "click23", .to = "img23", .open = all({"hit21"}), .openTo = "img2"});
  v.hotspots({"click25", "click26", "click28", "click40", "click41", "click43", "click45"});
  for (auto [hotspot, item] : {std::pair{"click4", 1}, {"click5", 2}, {"click6", 3}, {"click8", 5}, {"click18", 12}})
    hiddenOnceTaken(v, hotspot, item);

  // The copies of the lock doors (their pieces: puzzles.cpp, with the locks).
  copy(v, "door1", "click11", "hit6", 10);
  copy(v, "door2", "click13", "hit8", 10);
  copy(v, "door5", "click21", "hit15", 10);
  copy(v, "door13", "click40", "hit42", 10);
  copy(v, "board", "click22", "hit16", 31);
  // The gate itself stands here too: posed open, its last frame arms its hotspot click2 here.
  Obj gate1 = clip("gate1");
  gate1.near = "click23";
  v.add(gate1);
  for (int i = 1; i <= 3; ++i) v.step(poseIf("gate1.flow" + std::to_string(i), {"hit" + std::to_string(17 + i)}, 2));
  v.step(gate().poseOpen(all({"hit18", "hit19", "hit20"})));
  copy(v, "fire", "click25", "hit23", 7);
  copy(v, "water", "click26", "hit24", 17);
  copy(v, "kombu", "click41", "hit43", 12);
  copy(v, "wod1", "click43", "hit45", 33);
  copy(v, "wod3", "click45", "hit47", 33);
}

void secondMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img2");
  v.hotspots({"click24", "click27", "click29", "click31", "click32", "click33", "click34"});
  miniature(v, "click35", "hit33", 8, {25});
  miniature(v, "click36", "hit34", 8, {26});
  v.hotspots({"click38", "click42", "click47", "click48"});
  hiddenOnceTaken(v, "click33", 23);
  hiddenOnceTaken(v, "click34", 24);

  copy(v, "door7", "click24", "hit22", 15);
  copy(v, "door8", "click27", "hit25", 23);
  copy(v, "door9", "click29", "hit27", 15);
  copy(v, "door10", "click31", "hit29", 15);
  v.add(copyOf("door11", "click32"));
  for (int i = 1; i <= 3; ++i) {
    std::string mark = "coun" + std::to_string(i);
    v.add(partCopy(mark, "click32"));
    v.step(poseIf(mark, {"hit" + std::to_string(29 + i)}, 2));
  }
  v.step(when(all({"hit30", "hit31", "hit32"}), {pose("door11", 10)}));
  copy(v, "door12", "click38", "hit38", 15);
  copy(v, "door14", "click42", "hit44", 23);
  v.add(copyOf("food", "click47"));
  for (int i = 1; i <= 4; ++i) v.step(showIf("food.bird" + std::to_string(i), {"hit" + std::to_string(51 + i)}));
  v.step(when(all({"hit52", "hit53", "hit54", "hit55"}), {pose("food", 26)}));
  copy(v, "door16", "click48", "hit56", 18);
}

void thirdMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img3");
  v.hotspots({"click7", "click10"});
  miniature(v, "click12", "hit7", 40, {});
  miniature(v, "click14", "hit9", 30, {});
  v.hotspots({"click15", "click17", "click19", "click30", "click37", "click39", "click44", "click49"});
  hiddenOnceTaken(v, "click7", 4);

  copy(v, "door3", "click15", "hit10", 10);
  copy(v, "door4", "click17", "hit12", 10);
  copy(v, "wood3", "click19", "hit13", 27);
  copy(v, "door6", "click49", "hit17", 10);
  for (int i = 1; i <= 3; ++i) {
    std::string leaf = "leaf" + std::to_string(i);
    v.add(partCopy(leaf, "click37"));
    v.step(showIf(leaf, {"hit" + std::to_string(34 + i)}));
  }
  for (int i = 1; i <= 3; ++i) {
    std::string liquid = "liq" + std::to_string(i);
    v.add(partCopy(liquid, "click39"));
    v.step(poseIf(liquid, {"hit" + std::to_string(38 + i)}, 2));
  }
  copy(v, "wod2", "click44", "hit46", 33);
  // The boat, the level's exit: it shows its second resting frame once the baby has played.
  v.add(clip("eboat"));
  v.step(poseIf("eboat", {"hit4"}, 2));
}

// A close-up whose one-shot prop is a clip that plays (or is posed) once and rests.
void propView(LevelBuilder& level, const std::string& view, const std::string& name, const std::string& flag,
              int rest, bool posed = false) {
  ViewBuilder& v = level.view(view);
  v.add(clip(name));
  v.prop({.name = name, .flag = flag, .rest = rest, .posed = posed});
}

// A close-up that holds a drop target, redrawn at its rest frame once its drop's flag is 1.
void targetView(LevelBuilder& level, const std::string& view, const std::string& name, const std::string& flag,
                int rest) {
  ViewBuilder& v = level.view(view);
  v.add(clip(name));
  v.step(poseIf(name, {flag}, rest));
}

// The four eggs of the collection view stand in a row across the middle of the view, egg2 on
// its centre: a tap at the middle of the view is a tap at egg2's place, which takes nothing while
// egg2 is hidden (its egg not yet carried).
void eggs(LevelBuilder& level) {
  lb::Rect area = screenGeometry(level.tables()).viewArea;
  lb::Point mid = area.centre();
  constexpr double kW = 88, kH = 72, kPitch = 100;
  ViewBuilder& v = level.view("img46");
  for (int k = 1; k <= 4; ++k) {
    Obj egg = clip("egg" + std::to_string(k));
    egg.place = lb::Rect{mid.x - kW / 2 + (k - 2) * kPitch, mid.y - kH / 2, kW, kH};
    v.add(std::move(egg));
  }
}

void closeUps(LevelBuilder& level) {
  // Clue views: showing them sets their seen flag.
  for (auto [view, flag] : {std::pair{"img10", "hit5"}, {"img16", "hit11"}, {"img28", "hit26"}, {"img30", "hit28"}})
    level.view(view).clue(flag);

  // Close-ups that hold one item drawn on the view.
  for (auto [view, item] : {std::pair{"img4", "itm1"}, {"img5", "itm2"}, {"img6", "itm3"}, {"img7", "itm4"},
                            {"img8", "itm5"}, {"img18", "itm12"}, {"img33", "itm23"}, {"img34", "itm24"}})
    level.view(view).item(item);

  // One-shot props.
  propView(level, "img20", "paper", "hit14", 2, true);
  propView(level, "img24", "door7", "hit22", 15);
  propView(level, "img35", "lamp", "hit33", 7);
  propView(level, "img36", "mat", "hit34", 7);

  // Drop targets redrawn from their flags (their drops: puzzles.cpp).
  targetView(level, "img9", "baby", "hit4", 40);
  targetView(level, "img12", "wood1", "hit7", 40);
  targetView(level, "img14", "wood2", "hit9", 30);
  targetView(level, "img19", "wood3", "hit13", 27);
  targetView(level, "img22", "board", "hit16", 31);
  targetView(level, "img25", "fire", "hit23", 7);
  targetView(level, "img26", "water", "hit24", 17);
  targetView(level, "img27", "door8", "hit25", 23);
  targetView(level, "img41", "kombu", "hit43", 12);
  targetView(level, "img42", "door14", "hit44", 23);
  targetView(level, "img43", "wod1", "hit45", 33);
  targetView(level, "img44", "wod2", "hit46", 33);
  targetView(level, "img45", "wod3", "hit47", 33);
  targetView(level, "img48", "door16", "hit56", 18);

  // Targets whose parts the drop sets show (their drops and redraws: puzzles.cpp).
  level.view("img23").add(clip("gate1"));
  {
    ViewBuilder& v = level.view("img32");
    v.add(clip("door11"));
    for (const char* mark : {"coun1", "coun2", "coun3"}) {
      Obj m = clip(mark);
      m.near = "door11";
      v.add(m);
    }
  }
  {
    ViewBuilder& v = level.view("img37");
    v.add(clip("waterhit"));
    for (const char* leaf : {"leaf1", "leaf2", "leaf3"}) {
      Obj l = clip(leaf);
      l.near = "waterhit";
      v.add(l);
    }
  }
  {
    ViewBuilder& v = level.view("img39");
    v.add(clip("liqhit"));
    for (const char* liquid : {"liq1", "liq2", "liq3"}) {
      Obj l = clip(liquid);
      l.near = "liqhit";
      v.add(l);
    }
  }
  level.view("img47").add(clip("food"));
  eggs(level);

  // The lock doors stand in their locks' close-ups (the locks: puzzles.cpp).
  for (auto [view, door] : {std::pair{"img11", "door1"}, {"img13", "door2"}, {"img15", "door3"}, {"img17", "door4"},
                            {"img21", "door5"}, {"img40", "door13"}, {"img49", "door6"}})
    level.view(view).add(clip(door));
  for (const DialBox& b : dialBoxes()) level.add(b);
}

}  // namespace

void addViews(LevelBuilder& level) {
  firstMainView(level);
  secondMainView(level);
  thirdMainView(level);
  closeUps(level);
}

}  // namespace level02
