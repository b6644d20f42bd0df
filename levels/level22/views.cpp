// The views of level 22: img1's hotspots (click2 routed, click34 gated) and img2's, the hotspots
// drawn as miniatures of their close-ups' objects, the main views' copies of those objects (pictures
// posed from the same flags), the props with their taps, the clue views, the items and the clips
// posed from the flags in their close-ups, and the exit chain and the intro in img1. The drops,
// the combine, the tool, the switch panels and the locks are in puzzles.cpp.
#include "level22.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level22 {

using namespace lb::scene;

namespace {

const std::vector<Hotspots>& hotspots() {
  static const std::vector<Hotspots> rows = {
      {"img1", clicks({3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 17, 19, 23, 31, 33, 37}), {"click5", "click33"}},
      {"img2", clicks({24, 25, 27, 28, 29, 32, 35, 36}), {"click27"}},
  };
  return rows;
}

// Hotspots gone once their close-up's item is taken, and img1's cocount once side12 has opened it.
const std::vector<HiddenRow>& hidden() {
  static const std::vector<HiddenRow> rows = {
      {"img1", "click3", taken(1)},   {"img1", "click9", taken(7)},  {"img1", "click13", taken(10)},
      {"img1", "click14", taken(11)}, {"img2", "click25", taken(21)}, {"img1", "cocount", "hit15"},
  };
  return rows;
}

// Hotspots drawn as miniatures, posed from the flags (click33 at 2 once side26 is placed, at 3 once
// the triger is turned).
const std::vector<MiniatureRow>& miniatures() {
  static const std::vector<MiniatureRow> rows = {
      {"img1", "click2", "hit30", 2},  {"img1", "click5", "hit4", 14, {3}}, {"img1", "click33", "hit41", 2},
      {"img1", "click33", "hit43", 3}, {"img2", "click27", "hit36", 3},
  };
  return rows;
}

// The main views' pictures of their close-ups' objects, beside the hotspot that opens each (the
// dial boxes draw their own): no taps, no items.
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img1", "ung", "click4", "hit3", 34},     {"img1", "stone", "click6", "hit5", 10},
      {"img1", "mushroom", "click7", "hit6", 2}, {"img1", "flower", "click8", "hit7", 14},
      {"img1", "stone1", "click12", "hit11", 13}, {"img1", "ung1", "click17", "hit17", 37},
      {"img1", "cocount", "click19"},            {"img1", "koku", "click37", "hit47", 19},
      {"img2", "box2", "click29", "hit38", 2},   {"img2", "dor4", "click32", "hit42", 14},
  };
  return rows;
}

// One-shot props: a tap while the flag is 0 plays the clip from frame 2 (rest 2: poses it there)
// and sets the flag; the view poses it at its rest frame once the flag is 1.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img5", "chadi", "hit4", 14},
      {"img6", "stone", "hit5", 10},
      {"img7", "mushroom", "hit6"},
      {"img8", "flower", "hit7", 14},
      {"img11", "pap", "hit10"},
      {"img26", "torch", "hit33", 2, {}, {}, {poseIf("torch", {"hit33"}, 2), torch().poseDone()}},
      {"img29", "box2", "hit38"},
      // The triger turns only once side26 stands on it.
      {"img33", "triger", "hit43", 3, all({"hit41"}), {pose("triger", 3)},
       {poseIf("triger", {"hit41"}, 2), poseIf("triger", {"hit43"}, 3)}},
  };
  return rows;
}

// Clips that a drop or a lock starts, posed at their end frame once their flag is 1 (a reveal
// clip's end frame offers its item again, hidden once taken). anim2 before koku: anim2's end frame
// starts koku, which the next row stops on its own end frame.
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img1", "anim1", "hit28", 39},  {"img4", "ung", "hit3", 34},     {"img16", "coco", "hit16", 36},
      {"img17", "ung1", "hit17", 37},  {"img19", "cocount", "hit15", 20}, {"img27", "phf", "hit36", 3},
      {"img30", "pipe", "hit39", 32},  {"img32", "dor4", "hit42", 14},  {"img36", "dor6", "hit46", 19},
      {"img37", "anim2", "hit47", 11}, {"img37", "koku", "hit47", 19},
  };
  return rows;
}

// The bottle: the first tap plays its first stage (to 16), the second its second (17 to 30, which
// offers itm8); a third does nothing.
void bottle(LevelBuilder& level) {
  ViewBuilder& img10 = level.view("img10");
  img10.add(clip("bottle"));
  img10.step(tapRuns("bottle", {when({{"hit8", 0}}, {play("bottle", 2), set("hit8")},
                                     {when({{"hit9", 0}}, {play("bottle", 17), set("hit9")})})}));
  img10.step(when(all({"hit9"}), {pose("bottle", 30)}, {poseIf("bottle", {"hit8"}, 16)}));
}

void mainViews(LevelBuilder& level) {
  ViewBuilder& img1 = level.view("img1");
  // click2: the lock col until it is solved, img2 from then on; click34: img34 once the triger
  // has been turned, nothing before.
  img1.add(clip("click2")).hotspot({.name = "click2", .to = "img22", .open = {{"hit30", 1}}, .openTo = "img2"});
  addHotspots(level, hotspots(), clip);
  img1.add(clip("click34")).hotspot({.name = "click34", .open = {{"hit43", 1}}, .openTo = "img34"});
  addHidden(level, hidden());
  addMiniatures(level, miniatures());
  img1.step(when(all({"hit43"}), {halt("click34")}));
  addCopies(level, copies(), clip);
  // img2's copy of dor6 is the clip that offers itm28 there as well.
  Obj dor6 = clip("dor6_img2");
  dor6.near = "click36";
  level.view("img2").add(std::move(dor6)).step(poseIf("dor6", {"hit46"}, 19));
  // koku stands in img1 from the intro's end on; the fed koku and the boy's mouth.
  img1.add(clip("boy")).step(showIf("koku", {"hit50"})).step(poseIf("boy.mouth", {"hit47"}, 2));
  img1.add(clip("boat")).add(clip("ekey")).add(clip("eanim")).add(clip("khxfkcghkcg_64"));
}

void closeUps(LevelBuilder& level) {
  addItems(level, {{"img3", 1}, {"img9", 7}, {"img13", 10}, {"img14", 11}, {"img20", 18}, {"img25", 21}});
  addClues(level, {{"img21", "hit29"}, {"img23", "hit31"}, {"img34", "hit44"}});
  addProps(level, props(), clip);
  addPosed(level, posed(), clip);
  bottle(level);
  level.view("img12").add(clip("stone1"));
  level.view("img22").add(clip("lock1"));
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: in the
// lock's close-up once its need holds.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img12", "2 5 4 3", {"hit10"}},
      {"img28", "10 9 11 8", {"hit36"}},
      {"img31", "2 3 5", {"hit39"}},
  };
  return rows;
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
  addCodes(level, codes());
}

}  // namespace level22
