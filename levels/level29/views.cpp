// The views of level 29: the hotspots of the three main views (click25 routed to img3 once the gate
// is open), the props, clue views and items of the close-ups, the clips posed from the flags there,
// and the main views' copies of their close-ups' objects, redrawn from the same flags. The drops,
// drop sets, sockets, machine and locks are in puzzles.cpp.
#include "level29.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level29 {

using namespace lb::scene;

namespace {

const std::vector<Hotspots>& hotspots() {
  static const std::vector<Hotspots> rows = {
      {"img1", clicks({4, 5, 7, 10, 11, 14, 16, 17, 23, 30, 36, 39, 42})},
      {"img2", clicks({6, 8, 9, 12, 15, 18, 19, 20, 21, 22, 24, 32, 38, 40})},
      {"img3", clicks({26, 27, 28, 29, 31, 33, 34, 35, 37, 41})},
  };
  return rows;
}

// One-shot props: a tap while the flag is 0 plays the clip from frame 2 (rest 2: poses it there)
// and sets the flag; the view poses it at its rest frame once the flag is 1. The book opens to
// frame 4 and rests at 29 once side30 is in.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img4", "stone1", "hit4", 9},
      {"img5", "chadi1", "hit5", 6},
      {"img6", "stone2", "hit6", 8},
      {"img13", "paper", "hit33"},
      {"img26", "pot1", "hit50", 22},
      {"img27", "mat1", "hit51"},
      {"img28", "pot2", "hit52", 19},
      {"img29", "pot3", "hit53", 7},
      {"img35", "book", "hit63", 4, {}, {pose("book", 4)},
       {when(all({"hit64"}), {pose("book", 29)}, {poseIf("book", {"hit63"}, 4)})}},
  };
  return rows;
}

// Clips that a drop or a lock starts, posed at their rest frame once their flag is 1 (a holder's
// or reveal clip's rest frame offers its items again, taken ones hidden).
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img10", "door1", "hit8", 7},   {"img11", "door3", "hit14", 7},  {"img12", "door4", "hit32", 7},
      {"img14", "door5", "hit34", 7},  {"img15", "door6", "hit35", 19}, {"img16", "chick1", "hit36", 36},
      {"img17", "chick2", "hit37", 36}, {"img18", "chick3", "hit38", 36}, {"img20", "door7", "hit42", 7},
      {"img21", "water", "hit43", 21}, {"img24", "door9", "hit48", 9},  {"img25", "gate1", "hit49", 31},
      {"img34", "mut1", "hit62", 12},  {"img37", "door13", "hit66", 6}, {"img39", "cutwod", "hit69", 23},
      {"img41", "door15", "hit74", 10},
  };
  return rows;
}

// The main views' pictures of their close-ups' objects, beside the hotspot that opens each and
// posed from the same flags (no taps, no items).
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img1", "stone1", "click4", "hit4", 9},    {"img1", "door1", "click10", "hit8", 7},
      {"img1", "door2", "click10"},               {"img1", "door3", "click11", "hit14", 7},
      {"img1", "door5", "click14", "hit34", 7},   {"img1", "chick1", "click16", "hit36", 36},
      {"img1", "chick2", "click17", "hit37", 36}, {"img1", "door8", "click23", "hit46", 5},
      {"img1", "frag", "click23", "hit46", 2},    {"img1", "cutwod", "click39", "hit69", 23},
      {"img2", "door4", "click12", "hit32", 7},   {"img2", "door6", "click15", "hit35", 19},
      {"img2", "chick3", "click18", "hit38", 36}, {"img2", "door7", "click20", "hit42", 7},
      {"img2", "door9", "click24", "hit48", 9},   {"img2", "door11", "click32"},
      {"img3", "mat1", "click27", "hit51", 2},    {"img3", "pot3", "click29", "hit53", 7},
      {"img3", "mut1", "click34", "hit62", 12},   {"img3", "book", "click35"},
      {"img3", "door13", "click37", "hit66", 6},  {"img3", "door15", "click41", "hit74", 10},
  };
  return rows;
}

// Pictures of items in the main views: shown until taken (itm31 and itm32 once their lock is
// open).
const std::vector<PictureRow>& pictureTable() {
  static const std::vector<PictureRow> rows = {
      {"img1", "itm31", "click36", {"hit65"}, 31},
      {"img3", "itm28", "click31", {}, 28},
      {"img3", "itm29", "click33", {}, 29},
      {"img3", "itm32", "click37", {"hit68"}, 32},
  };
  return rows;
}

// A door drawn over the item it keeps until its lock hides it.
Obj coverOver(const std::string& door, const std::string& item, const std::string& near = "") {
  Obj o = still(door, "clip", 1);
  if (near.empty())
    o.covers = item;
  else
    o.near = near;
  return o;
}

// The close-ups that a view redraws from several flags at once.
void jointRedraws(LevelBuilder& level) {
  // img22: fishanim at its end once side19 is in, kok waiting at 21 or, with both, done at 52.
  ViewBuilder& img22 = level.view("img22");
  img22.add(clip("fishanim")).add(clip("kok"));
  img22.step(poseIf("fishanim", {"hit44"}, 18));
  img22.step(when(all({"hit44", "hit45"}), {pose("kok", 52)}, {poseIf("kok", {"hit45"}, 21)}));
  // img23: door8 open and frag on its first rest once side21 is in, at its end once side22 is.
  ViewBuilder& img23 = level.view("img23");
  img23.add(clip("frag")).add(clip("door8"));
  img23.step(when(all({"hit46"}), {pose("door8", 5), pose("frag", 2)}));
  img23.step(poseIf("frag", {"hit47"}, 19));
  // img32: ball1 on its first rest once the opening piece is in, back on 1 with door11 open once
  // the four others are.
  ViewBuilder& img32 = level.view("img32");
  img32.add(clip("ball1")).add(clip("door11"));
  img32.step(when(all(family("hit", 57, 60)), {pose("door11", 12)}, {poseIf("ball1", {"hit56"}, 2)}));
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, hotspots());
  ViewBuilder& img2 = level.view("img2");
  img2.hotspot({.name = "click25", .to = "img25", .open = {{"hit49", 1}}, .openTo = "img3"});
  addHidden(level, {{"img1", "click7", taken(4)}, {"img2", "click8", taken(5)}});
  addCopies(level, copies(), clip);
  level.view("img1").step(when(all(family("hit", 9, 13)), {pose("door2", 6)}));
  level.view("img1").step(poseIf("frag", {"hit47"}, 19));
  img2.step(when(all(family("hit", 57, 60)), {pose("door11", 12)}));
  // img2's water is the clip itself: it offers itm19 and itm20 there as well.
  Obj water = clip("water of img2");
  water.near = "click21";
  img2.add(std::move(water)).step(poseIf("water", {"hit43"}, 21));
  Obj gate = clip("gate01");
  gate.near = "click25";
  img2.add(std::move(gate)).step(poseIf("gate01", {"hit49"}, 2));
  ViewBuilder& img3 = level.view("img3");
  img3.add(coverOver("door10", "", "click31")).add(coverOver("door12", "", "click33"));
  addHidden(level, {{"img3", "door10", "hit55"}, {"img3", "door12", "hit61"}});
  img3.step(when(all({"hit64"}), {pose("book", 29)}, {poseIf("book", {"hit63"}, 4)}));
  addPictures(level, pictureTable());
  // The exit: once side37 is on ekey, img1 shows edoor at its end (which asks for img1, the view
  // shown, and so changes nothing) and plays the exit animation.
  level.view("img1").add(clip("edoor")).add(clip("eanim"));
  level.view("img1").step(when(all({"hit75"}), {pose("edoor", 13), play("eanim", 2)}));
}

void closeUps(LevelBuilder& level) {
  addProps(level, props(), clip);
  addItems(level, {{"img7", 4}, {"img8", 5}, {"img31", 28}, {"img33", 29}});
  // door10 and door12 lie over itm28 and itm29 until hol and jol hide them.
  level.view("img31").add(coverOver("door10", "itm28"));
  level.view("img33").add(coverOver("door12", "itm29"));
  addClues(level, {{"img9", "hit7"}, {"img30", "hit54"}, {"img38", "hit67"}});
  addPosed(level, posed(), clip);
  jointRedraws(level);
  level.view("img42").add(clip("ekey")).add(clip("edoor"));
}

}  // namespace

void addViews(LevelBuilder& level) {
  closeUps(level);
  mainViews(level);
}

}  // namespace level29
