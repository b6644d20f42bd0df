// The views of level 4: what each holds, the hotspots that lead on, the clue views and one-shot
// props, and how each view redraws its objects from the flags on every entry. The dial locks and
// boxes (with the doors they pose) and the drops are in puzzles.cpp.
#include <tuple>
#include <utility>

#include "level04.h"
#include "scene/steps.h"

namespace level04 {

using namespace lb::scene;

namespace {

std::string taken(int item) { return "itmtaken" + std::to_string(item); }

// A main-view copy of a close-up's clip beside its hotspot, posed at `frame` once `flag` is 1.
void copy(ViewBuilder& v, const std::string& name, const std::string& hotspot, const std::string& flag, int frame) {
  v.add(copyOf(name, hotspot));
  v.step(poseIf(name, {flag}, frame));
}

// A miniature hotspot posed from its prop's flag, its picture of the item hidden once taken.
void miniature(ViewBuilder& v, const std::string& name, const std::string& flag, int frame, int item = 0) {
  v.add(clip(name));
  v.hotspot({.name = name});
  v.step(poseIf(name, {flag}, frame));
  if (item) v.step(hideIf(name + ".itm" + std::to_string(item), {taken(item)}));
}

// A close-up holding one clip, posed at its last frame once the flag of what starts it is 1.
void target(LevelBuilder& level, const std::string& view, const std::string& name, const std::string& flag,
            int frame) {
  ViewBuilder& v = level.view(view);
  v.add(clip(name));
  v.step(poseIf(name, {flag}, frame));
}

// The symbol of "img3" and "img19": hidden, and shown once the three show clips' flags are 1.
void symbol(ViewBuilder& v) {
  v.add(clip("sym"));
  v.add(clip("blursym"));
  v.steps(showClips().front().redraw());
}

void firstMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img1");
  v.hotspots({"click5", "click8"});
  copy(v, "door1", "click8", "hit8", 6);
  miniature(v, "click9", "hit9", 8, 2);
  v.hotspots({"click15"});
  miniature(v, "click24", "hit39", 11);
  // The ring and the spot of the pours; the looping clip ring2 restarts the motor on each cycle.
  for (const char* name : {"ring1", "balt1", "ring2", "motor", "waterhit", "anim1", "anim2", "anim3"})
    v.add(clip(name));
  v.step(hide("balt1"));
  v.step(when(all({"hit25"}), {show("balt1"), play("balt1", 2), play("motor", 2), play("ring2", 2)}));
  for (int k = 1; k <= 3; ++k) v.step(poseIf("anim" + std::to_string(k), {"hit" + std::to_string(28 + k)}, 10));
}

void secondMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img2");
  v.hotspots({"click6", "click17", "click21", "click26", "click32", "click33"});
  copy(v, "door12", "click32", "hit51", 15);
  copy(v, "ung2", "click33", "hit52", 6);
  miniature(v, "click36", "hit55", 29, 29);
}

void thirdMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img3");
  v.hotspots({"click7", "click11", "click14", "click19", "click25", "click30", "click35"});
  copy(v, "wood1", "click14", "hit14", 29);
  copy(v, "teeth", "click19", "hit22", 40);
  symbol(v);
}

void fourthMainView(LevelBuilder& level) {
  ViewBuilder& v = level.view("img4");
  v.hotspots({"click10"});
  miniature(v, "click13", "hit12", 10, 6);
  v.hotspots({"click18", "click20", "click22", "click28", "click31"});
  miniature(v, "click34", "hit53", 34);
  v.hotspots({"click37", "click39"});
  v.add(copyOf("door11", "click31"));
  for (int k = 1; k <= 4; ++k) v.step(poseIf("door11.bird" + std::to_string(k), {"hit" + std::to_string(46 + k)}, 2));
  v.step(when(all(family("hit", 47, 50)), {pose("door11", 15)}));
  copy(v, "door15", "click37", "hit56", 18);
  // The exit door: the last drop starts it (puzzles.cpp).
  v.add(clip("edoor"));
}

void closeUps(LevelBuilder& level) {
  for (auto [view, flag] : {std::pair{"img5", "hit5"}, {"img6", "hit6"}, {"img7", "hit7"}, {"img10", "hit10"},
                            {"img21", "hit36"}, {"img39", "hit41"}})
    level.view(view).clue(flag);

  // One-shot props: plant1 and stone1 play and reveal, paper and batt rest on frame 2.
  for (auto [view, name, flag, rest, posed] :
       {std::tuple{"img9", "plant1", "hit9", 8, false}, {"img13", "stone1", "hit12", 10, false},
        {"img27", "paper", "hit43", 2, true}, {"img29", "batt", "hit45", 2, true}}) {
    ViewBuilder& v = level.view(view);
    v.add(clip(name));
    v.prop({.name = name, .flag = flag, .rest = rest, .posed = posed});
  }

  target(level, "img14", "wood1", "hit14", 29);
  {
    // teeth takes side6 and the three water items; the show clips complete the symbol.
    ViewBuilder& v = level.view("img19");
    v.add(clip("teeth"));
    v.step(poseIf("teeth", {"hit22"}, 40));
    for (const ShowClip& s : showClips()) v.add(s.obj());
    symbol(v);
  }
  target(level, "img23", "candle", "hit38", 22);
  target(level, "img24", "ung", "hit39", 11);
  // door11 and its birds are redrawn with their drop set (puzzles.cpp).
  level.view("img31").add(clip("door11"));
  target(level, "img32", "door12", "hit51", 15);
  target(level, "img33", "ung2", "hit52", 6);
  target(level, "img34", "wood2", "hit53", 34);
  target(level, "img36", "wood3", "hit55", 29);
  target(level, "img37", "door15", "hit56", 18);
}

}  // namespace

void addViews(LevelBuilder& level) {
  firstMainView(level);
  secondMainView(level);
  thirdMainView(level);
  fourthMainView(level);
  closeUps(level);
}

}  // namespace level04
