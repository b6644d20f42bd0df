// The views of level 5: what each holds, the hotspots that lead on, the items armed, the one-shot
// props and clue views, and how each view redraws its objects from the flags on every entry.
// The drops, collection views and dial locks that these objects take part in (with the redraws
// that belong to them) are in puzzles.cpp.
#include "level05.h"
#include "scene/objects.h"
#include "scene/steps.h"

namespace level05 {

using namespace lb::scene;

namespace {

std::string taken(int item) { return "itmtaken" + std::to_string(item); }
std::string hit(int k) { return "hit" + std::to_string(k); }

// An item-only close-up's hotspot is hidden in its main view once the item is taken.
void hiddenOnceTaken(ViewBuilder& v, const std::string& hotspot, int item) { v.step(hideIf(hotspot, {taken(item)})); }

// A copy of a close-up's clip in a main view, next to the hotspot of that close-up: the same clip
// with the same frame steps, posed at `frame` once `flag` is 1.
void copy(ViewBuilder& v, const std::string& name, const std::string& hotspot, const std::string& flag, int frame) {
  Obj o = clip(name);
  o.near = hotspot;
  v.add(std::move(o));
  if (!flag.empty()) v.step(poseIf(name, {flag}, frame));
}

// A miniature hotspot posed from its object's flag, with its item copy hidden once taken.
void miniature(ViewBuilder& v, const std::string& name, const std::string& flag, int frame, int item = 0) {
  v.add(clip(name));
  v.hotspot({.name = name});
  v.step(poseIf(name, {flag}, frame));
  if (item) v.step(hideIf(name + ".itm" + std::to_string(item), {taken(item)}));
}

// A picture drawn in a main view beside a hotspot, shown only by a flag (nothing plays it).
void pictureBeside(ViewBuilder& v, const std::string& name, const std::string& hotspot) {
  Obj o = parts({name})[0];
  o.near = hotspot;
  v.add(std::move(o));
}

void firstMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img1");
  v.hotspots({"click4", "click7", "click9", "click12", "click17", "click18", "click20", "click21", "click22", "click23",
              "click31"});
  miniature(v, "click39", "hit36", 10);
  v.hotspots({"click45", "click49", "click50"});
  for (int k = 1; k <= 5; ++k) copy(v, "puchi" + std::to_string(k), "click4", hit(3 + k), 20);
  copy(v, "lamp1", "click12", "hit16", 4);
  // The fol pieces' copies (posed by the lock, puzzles.cpp) and the door they open.
  copy(v, "door4", "click17", "hit21", 2);
  hiddenOnceTaken(v, "click18", 7);
  copy(v, "door5", "click20", "hit23", 20);
  hiddenOnceTaken(v, "click22", 11);
  hiddenOnceTaken(v, "click23", 12);
  // The gate stands in this view itself; posed open, its last frame arms its hotspot click2 here.
  Obj gate1 = clip("gate1");
  gate1.near = "click31";
  v.add(gate1);
  v.step(gate().poseOpen(all({"hit28"})));
  copy(v, "bag", "click45", "hit51", 16);
  copy(v, "wod1", "click49", "hit54", 24);
  copy(v, "wod2", "click50", "hit55", 24);
}

void secondMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img2");
  v.hotspots({"click32"});
  miniature(v, "click34", "hit31", 22, 20);
  miniature(v, "click35", "hit32", 20, 21);
  v.hotspots({"click36", "click37", "click38", "click40", "click41", "click43", "click44", "click51"});
  miniature(v, "click52", "hit58", 11, 37);
  miniature(v, "click53", "hit59", 11, 38);
  v.hotspots({"click54", "click55", "click56"});
  copy(v, "door10", "click38", "hit35", 2);
  for (int k = 12; k <= 15; ++k) copy(v, "door" + std::to_string(k), "click41", hit(26 + k), 5);
  // The four parts on apphit and the item they make: pictures here, never taken here.
  for (int k = 1; k <= 4; ++k) pictureBeside(v, "app" + std::to_string(k), "click44");
  pictureBeside(v, "itm30", "click44");
  for (int k = 1; k <= 4; ++k) v.step(showIf("app" + std::to_string(k), {hit(46 + k)}));
  v.step(when(all(family("hit", 47, 50)), {show("itm30")}));
  v.step(hideIf("itm30", {taken(30)}));
  copy(v, "door18", "click51", "", 0);
  v.step(poseIf("door18.dia1", {"hit56"}, 2));
  v.step(poseIf("door18.dia2", {"hit57"}, 2));
  v.step(when(all({"hit56", "hit57"}), {pose("door18", 10)}));
}

void thirdMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img3");
  v.hotspots({"click5", "click8", "click10"});
  miniature(v, "click11", "hit15", 10, 4);
  v.hotspots({"click13"});
  miniature(v, "click14", "hit18", 19);
  miniature(v, "click15", "hit19", 18);
  miniature(v, "click16", "hit20", 22);
  v.hotspots({"click19", "click24", "click25", "click26", "click27", "click29", "click33", "click42", "click46",
              "click48", "click57", "click58"});
  hiddenOnceTaken(v, "click5", 1);
  copy(v, "skull", "click19", "hit22", 10);
  for (int k = 24; k <= 27; ++k) hiddenOnceTaken(v, "click" + std::to_string(k), k - 11);
  const int ronRest[] = {17, 15, 20, 19};
  for (int k = 1; k <= 4; ++k) copy(v, "ron" + std::to_string(k), "click42", hit(41 + k), ronRest[k - 1]);
  hiddenOnceTaken(v, "click46", 32);
  copy(v, "cow", "click57", "hit63", 19);
  copy(v, "cow1", "click58", "hit64", 2);
  copy(v, "cow2", "click58", "hit65", 2);
  copy(v, "edoor", "click58", "", 0);
  copy(v, "eanim", "click58", "", 0);
}

// A close-up whose one-shot prop is a clip that plays (or is posed) once and rests.
void propView(LevelBuilder& level, const std::string& view, const std::string& name, const std::string& flag, int rest,
              bool posed = false) {
  ViewBuilder& v = level.view(view);
  if (!v.has(name)) v.add(clip(name));
  v.prop({.name = name, .flag = flag, .rest = rest, .posed = posed});
}

// A close-up that holds a drop target, redrawn at its rest frame once its drop's flag is 1.
void targetView(LevelBuilder& level, const std::string& view, const std::string& name, const std::string& flag,
                int rest) {
  ViewBuilder& v = level.view(view);
  v.add(clip(name));
  v.step(poseIf(name, {flag}, rest));
}

void closeUps(LevelBuilder& level) {
  // Clue views: showing them sets their seen flag.
  for (auto [view, flag] : {std::pair{"img7", "hit11"}, {"img9", "hit13"}, {"img32", "hit29"}, {"img36", "hit33"}})
    level.view(view).clue(flag);

  // Close-ups that hold one item drawn on the view.
  for (auto [view, item] : {std::pair{"img18", "itm7"},
                            {"img22", "itm11"},
                            {"img23", "itm12"},
                            {"img24", "itm13"},
                            {"img25", "itm14"},
                            {"img26", "itm15"},
                            {"img27", "itm16"},
                            {"img46", "itm32"}})
    level.view(view).item(item);

  // One-shot props.
  for (int k = 1; k <= 5; ++k) propView(level, "img4", "puchi" + std::to_string(k), hit(3 + k), 20);
  propView(level, "img6", "paper", "hit10", 2, true);
  propView(level, "img11", "plant1", "hit15", 10);
  propView(level, "img38", "door10", "hit35", 2, true);
  for (int k = 12; k <= 15; ++k) propView(level, "img41", "door" + std::to_string(k), hit(26 + k), 5);

  // Drop targets redrawn from their flags (their drops: puzzles.cpp).
  targetView(level, "img12", "lamp1", "hit16", 4);
  targetView(level, "img14", "face1", "hit18", 19);
  targetView(level, "img15", "face2", "hit19", 18);
  targetView(level, "img16", "face3", "hit20", 22);
  targetView(level, "img19", "skull", "hit22", 10);
  targetView(level, "img20", "door5", "hit23", 20);
  targetView(level, "img34", "water1", "hit31", 22);
  targetView(level, "img35", "water2", "hit32", 20);
  targetView(level, "img39", "lamp2", "hit36", 10);
  targetView(level, "img45", "bag", "hit51", 16);
  targetView(level, "img47", "snake", "hit52", 6);
  targetView(level, "img49", "wod1", "hit54", 24);
  targetView(level, "img50", "wod2", "hit55", 24);
  targetView(level, "img52", "chair1", "hit58", 11);
  targetView(level, "img53", "chair2", "hit59", 11);
  targetView(level, "img57", "cow", "hit63", 19);

  // The swap board restores itself from its marker; its view's set-up touches nothing.
  level.view("img21").add(clip(board().name));
}

}  // namespace

// The exit: every entry of img3 with both parts on cowhit plays the door, whose end plays eanim.
// It is the last step of the view's set-up, after every re-pose (a solved box's last frame turns
// input on), so that input stays off while the door plays.
void addExit(LevelBuilder& level) { level.view("img3").step(when(all({"hit64", "hit65"}), {play("edoor", 2)})); }

void addViews(LevelBuilder& level) {
  firstMainView(level);
  secondMainView(level);
  thirdMainView(level);
  closeUps(level);
}

}  // namespace level05
