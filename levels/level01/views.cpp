// The views of level 1: what each holds, the hotspots that lead on, the items armed, the one-shot
// props and clue views, and how each view redraws its objects from the flags on every entry.
// The drops and the dial locks that these objects take part in are in puzzles.cpp.
#include "level01.h"
#include "scene/steps.h"

namespace level01 {

using namespace lb::scene;

namespace {

// An item-only close-up's hotspot is hidden in its main view once the item is taken.
Step hiddenOnceTaken(const std::string& hotspot, int item) {
  return hideIf(hotspot, {"itmtaken" + std::to_string(item)});
}

// A main-view copy of a close-up clip, posed at `frame` once `flag` is 1.
void mainCopy(ViewBuilder& v, const std::string& name, const std::string& hotspot, const std::string& flag, int frame) {
  v.add(copyOf(name, hotspot));
  v.step(poseIf(name, {flag}, frame));
}

// A miniature or copy posed from its object's flag, with its item copy hidden once taken.
void miniatureRedraw(ViewBuilder& v, const std::string& name, const std::string& flag, int frame, int item) {
  v.step(poseIf(name, {flag}, frame));
  v.step(hideIf(name + ".itm" + std::to_string(item), {"itmtaken" + std::to_string(item)}));
}

// Parts of a clip shown from their flags (hidden first, then shown where placed).
void partsFromFlags(ViewBuilder& v, const std::string& holder, const std::string& prefix, int first, int flag,
                    int count) {
  for (int i = 0; i < count; ++i)
    v.step(showIf(holder + "." + prefix + std::to_string(first + i), {"hit" + std::to_string(flag + i)}));
}

void firstMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img1");
  v.add(clip("click4"));
  v.hotspots({"click4", "click5", "click6"});
  v.add(copyOf("door1", "click6"));
  v.add(clip("click7"));
  v.hotspots({"click7", "click8", "click9"});
  v.add(copyOf("door2", "click9"));
  Obj cow = clip("cow");
  cow.role = "hotspot";
  v.add(cow);
  v.hotspot({.name = "cow", .to = "img10"});
  v.hotspot({.name = "click11"});
  v.add(copyOf("door3", "click11"));
  v.add(clip("click13"));
  // Routed: to the door lock's close-up until it is solved, then on to the second main view.
  v.hotspot({.name = "click13", .to = "img13", .open = all({"hit15"}), .openTo = "img2"});
  v.add(clip("click14"));
  v.hotspots({"click14", "click15"});
  v.add(clip("click18"));
  v.add(clip("click36"));
  v.hotspots({"click18", "click31", "click36", "click39", "click41"});

  miniatureRedraw(v, "click4", "hit4", 10, 1);
  v.step(poseIf("door1", {"hit6"}, 10));
  v.step(when(all({"hit8"}), {pose("click7", 16)}, {poseIf("click7", {"hit7"}, 2)}));
  v.step(hideIf("click7.itm3", {"itmtaken3"}));
  v.step(poseIf("door2", {"hit10"}, 10));
  v.step(showIf("cow.shar1", {"hit11"}));
  v.step(showIf("cow.shar2", {"hit12"}));
  v.step(when(all({"hit11", "hit12"}), {pose("cow", 2)}));
  v.step(poseIf("door3", {"hit13"}, 10));
  // The door opens on the first showing after its lock is solved and records that at its end.
  Steps opening;
  for (const auto& piece : family("dol", 6, 12)) opening.push_back(pose("click13." + piece, 2));
  opening.push_back(play("click13", 2));
  v.step(when(all({"hit15"}), opening));
  v.step(poseIf("click13", {"hit16"}, 25));
  miniatureRedraw(v, "click14", "hit17", 10, 6);
  v.step(hiddenOnceTaken("click15", 7));
  v.step(poseIf("click18", {"hit19"}, 22));
  v.step(hiddenOnceTaken("click31", 19));
  partsFromFlags(v, "click36", "but", 1, 37, 5);
}

void secondMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img2");
  v.hotspots({"click16", "click17", "click19", "click21", "click24", "click26", "click27", "click30", "click32",
              "click33", "click37", "click38", "click43", "click47", "click51"});
  mainCopy(v, "door4", "click16", "hit18", 10);
  v.step(hiddenOnceTaken("click17", 9));
  mainCopy(v, "door5", "click19", "hit20", 15);
  mainCopy(v, "lq1", "click21", "hit21", 15);
  v.step(hiddenOnceTaken("click24", 14));
  mainCopy(v, "door7", "click26", "hit24", 2);
  v.step(hiddenOnceTaken("click27", 17));
  // door8 and the copies jol1 .. jol9 are redrawn with the placed-piece lock (puzzles.cpp).
  v.add(copyOf("door8", "click30"));
  v.step(hiddenOnceTaken("click32", 20));
  v.step(hiddenOnceTaken("click33", 21));
  mainCopy(v, "door9", "click37", "hit42", 15);
  mainCopy(v, "door11", "click43", "hit48", 15);
  // door14 and the copies sol1 .. sol3 are redrawn with the three-piece lock (puzzles.cpp).
  v.add(copyOf("door14", "click47"));
  for (const char* liquid : {"liq1", "liq2", "liq3"}) v.add(copyOf(liquid, "click51"));
  v.add(copyOf("door16", "click51"));
  v.add(copyOf("pipe", "click51"));
  v.add(copyOf("triger", "click51"));
  for (int i = 1; i <= 3; ++i) v.step(showIf("liq" + std::to_string(i), {"hit" + std::to_string(55 + i)}));
  v.step(when(all({"hit56", "hit57", "hit58"}), {pose("door16", 20)}, {poseIf("door16", {"hit59"}, 10)}));
  v.step(poseIf("pipe", {"hit60"}, 2));
  v.step(when(all({"hit61"}), {pose("triger", 20), pose("pipe", 27)}));
}

void thirdMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img3");
  v.hotspots({"click20", "click22", "click23"});
  v.add(clip("click25"));
  v.hotspots({"click25", "click29", "click34", "click35", "click40", "click42", "click44", "click45", "click49"});
  v.add(clip("click52"));
  v.hotspot({.name = "click52"});
  v.step(hiddenOnceTaken("click20", 11));
  mainCopy(v, "door6", "click22", "hit22", 15);
  v.step(hiddenOnceTaken("click23", 13));
  miniatureRedraw(v, "click25", "hit23", 10, 15);
  v.step(hiddenOnceTaken("click34", 22));
  v.step(hiddenOnceTaken("click35", 23));
  mainCopy(v, "door10", "click40", "hit45", 15);
  v.add(copyOf("door12", "click44"));
  v.step(poseIf("door12.skull1", {"hit49"}, 2));
  v.step(poseIf("door12.skull2", {"hit50"}, 2));
  v.step(when(all({"hit49", "hit50"}), {pose("door12", 15)}));
  mainCopy(v, "door13", "click45", "hit51", 15);
  mainCopy(v, "door15", "click49", "hit55", 4);
  miniatureRedraw(v, "click52", "hit62", 7, 33);
  // The exit: the key is the target of the last drop (puzzles.cpp); door and animation follow it.
  v.add(clip("ekey"));
  v.add(clip("edoor"));
  v.add(clip("eanim"));
}

// A close-up whose one-shot prop is a clip that plays (or is posed) once and rests.
void propView(LevelBuilder& level, const std::string& view, const std::string& name, const std::string& flag,
              int rest, bool posed = false) {
  ViewBuilder& v = level.view(view);
  v.add(clip(name));
  v.prop({.name = name, .flag = flag, .rest = rest, .posed = posed});
}

void closeUps(LevelBuilder& level) {
  // Clue views: showing them sets their seen flag.
  for (auto [view, flag] : {std::pair{"img5", "hit5"}, {"img8", "hit9"}, {"img29", "hit26"}, {"img38", "hit43"},
                            {"img39", "hit44"}, {"img41", "hit46"}, {"img42", "hit47"}})
    level.view(view).clue(flag);

  // Close-ups that hold one item drawn on the view.
  for (auto [view, item] : {std::pair{"img15", "itm7"}, {"img17", "itm9"}, {"img20", "itm11"}, {"img23", "itm13"},
                            {"img24", "itm14"}, {"img27", "itm17"}, {"img31", "itm19"}, {"img32", "itm20"},
                            {"img33", "itm21"}, {"img34", "itm22"}, {"img35", "itm23"}})
    level.view(view).item(item);

  // One-shot props.
  propView(level, "img4", "plant1", "hit4", 10);
  propView(level, "img12", "paper", "hit14", 2, true);
  propView(level, "img14", "plant2", "hit17", 10);
  propView(level, "img16", "door4", "hit18", 10);
  propView(level, "img25", "juke", "hit23", 10);
  propView(level, "img26", "door7", "hit24", 2, true);
  propView(level, "img28", "paper1", "hit25", 2, true);
  propView(level, "img45", "door13", "hit51", 15);
  propView(level, "img46", "book1", "hit52", 2, true);

  // Drop targets redrawn from their flags (their drops: puzzles.cpp).
  {
    ViewBuilder& v = level.view("img7");
    v.add(clip("wood1"));
    v.step(when(all({"hit8"}), {pose("wood1", 16)}, {poseIf("wood1", {"hit7"}, 2)}));
  }
  {
    ViewBuilder& v = level.view("img10");
    v.add(clip("cow"));
    v.step(when(all({"hit11", "hit12"}), {pose("cow", 2)}));
  }
  {
    ViewBuilder& v = level.view("img13");
    v.add(clip("lock1"));
  }
  {
    ViewBuilder& v = level.view("img18");
    v.add(clip("tree"));
    v.step(poseIf("tree", {"hit19"}, 22));
  }
  {
    ViewBuilder& v = level.view("img21");
    v.add(clip("lq1"));
    v.step(poseIf("lq1", {"hit21"}, 15));
  }
  level.view("img30").add(clip("jolhit")).add(clip("door8"));
  level.view("img36").add(clip("tree1"));
  {
    ViewBuilder& v = level.view("img44");
    v.add(clip("door12"));
    v.step(poseIf("door12.skull1", {"hit49"}, 2));
    v.step(poseIf("door12.skull2", {"hit50"}, 2));
    v.step(when(all({"hit49", "hit50"}), {pose("door12", 15)}));
  }
  level.view("img47").add(clip("door14"));
  {
    ViewBuilder& v = level.view("img48");
    v.add(clip("ice"));
    v.step(poseIf("ice", {"hit54"}, 18));
  }
  {
    ViewBuilder& v = level.view("img49");
    v.add(clip("door15"));
    v.step(poseIf("door15", {"hit55"}, 4));
  }
  {
    // The door of the three liquids: opened by a tap, filled by drops, then the pipe and its trigger.
    ViewBuilder& v = level.view("img51");
    v.add(clip("door16"));
    for (const char* liquid : {"liq1", "liq2", "liq3"}) {
      Obj l = clip(liquid);
      l.near = "door16";
      v.add(l);
    }
    v.add(clip("pipe"));
    v.add(clip("triger"));
    v.prop({.name = "door16",
            .flag = "hit59",
            .rest = 10,
            .redraw = {when(all({"hit56", "hit57", "hit58"}), {pose("door16", 20)}, {poseIf("door16", {"hit59"}, 10)})}});
    v.step(poseIf("pipe", {"hit60"}, 2));
    v.prop({.name = "triger",
            .flag = "hit61",
            .needs = all({"hit60"}),
            .effect = {pose("triger", 3), play("pipe", 3)},
            .redraw = {when(all({"hit61"}), {pose("triger", 20), pose("pipe", 27)})}});
  }
  {
    ViewBuilder& v = level.view("img52");
    v.add(clip("face1"));
    v.step(poseIf("face1", {"hit62"}, 7));
  }
}

}  // namespace

void addViews(LevelBuilder& level) {
  firstMainView(level);
  secondMainView(level);
  thirdMainView(level);
  closeUps(level);
}

}  // namespace level01
