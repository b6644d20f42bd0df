// The views of level 15: the hotspots of the five main views with the states they show, the up
// buttons and the routed click33, the items, props, clue views and posed clips of the close-ups,
// the main views' copies and pictures, and how each view redraws from the flags on every entry.
// The drops, locks and the collection view are in puzzles.cpp.
#include <tuple>

#include "level15.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level15 {

using namespace lb::scene;

namespace {

std::string hit(int k) { return "hit" + std::to_string(k); }

// The main views' plain hotspots: hidden once the only item of their close-up is taken, resting
// on frame 2 once the puzzle there is done. click13 and click31 (miniatures) and click33 (routed)
// follow below.
const std::vector<HotspotRow>& hotspots() {
  static const std::vector<HotspotRow> rows = {
      {"img1", "click6"}, {"img1", "click7"}, {"img1", "click14", "", taken(1)},
      {"img1", "click24", "", "", "hit31"}, {"img1", "click26", "", "", "hit33"},
      {"img2", "click9"}, {"img2", "click10"}, {"img2", "click11"}, {"img2", "click12"},
      {"img2", "click15", "", taken(2)}, {"img2", "click23"}, {"img2", "click27"}, {"img2", "click29"},
      {"img2", "click32"},
      {"img3", "click16", "", taken(3)}, {"img3", "click19", "", "", "hit22"}, {"img3", "click20"},
      {"img3", "click21"}, {"img3", "click28"}, {"img3", "click35"}, {"img3", "click38", "", "", "hit44"},
      {"img3", "click43", "", "", "hit53"}, {"img3", "click46"},
      {"img4", "click8"}, {"img4", "click17", "", taken(4)}, {"img4", "click18"}, {"img4", "click22"},
      {"img4", "click25"}, {"img4", "click30"}, {"img4", "click45"}, {"img4", "click48"},
      {"img5", "click34", "", taken(23)}, {"img5", "click36", "", taken(28)}, {"img5", "click37"},
      {"img5", "click39"}, {"img5", "click41", "", "", "hit47"}, {"img5", "click42"}, {"img5", "click44"},
      {"img5", "click47"}, {"img5", "click49"}, {"img5", "click50", "", "", "hit64"},
  };
  return rows;
}

// Items lying in a close-up, offered on every entry (itm16 under anim6 until the gol lock opens;
// itm35 is taken only once the fire burns, level.cpp).
const std::vector<ItemRow>& items() {
  static const std::vector<ItemRow> rows = {
      {"img14", 1}, {"img15", 2}, {"img16", 3}, {"img17", 4},  {"img20", 5},  {"img21", 6},
      {"img22", 7}, {"img22", 8}, {"img27", 16}, {"img28", 20}, {"img34", 23}, {"img36", 28},
      {"img47", 35},
  };
  return rows;
}

// One-shot props: a tap while the flag is 0 plays the clip (rest 2: poses it there) and sets it.
// The flies and bananas are hidden until their drops show them (puzzles.cpp).
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img6", "chadi", "hit6", 5},     {"img9", "wood1", "hit9", 10},    {"img28", "chadi2", "hit35", 5},
      {"img30", "pot", "hit37", 26},    {"img32", "chadi4", "hit39", 5},  {"img39", "top1", "hit45", 12},
      {"img40", "paper", "hit46"},      {"img52", "matchbox", "hit57", 23},
      {"img18", "fly1", "hit18"},       {"img18", "fly2", "hit19"},       {"img18", "fly3", "hit20"},
      {"img18", "fly4", "hit21"},       {"img23", "banana1", "hit23"},    {"img23", "banana2", "hit24"},
      {"img23", "banana3", "hit25"},    {"img23", "banana4", "hit26"},
      {.view = "img49", .name = "triger", .flag = "hit66", .rest = 25, .needs = {{"hit65", 1}}},
  };
  return rows;
}

// Clips that a drop starts, posed at their rest frame on every entry once the flag is 1 (a reveal
// clip's last frame offers its items again, taken ones hidden), with the drop area before them.
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img29", "chadi3", "hit36", 18}, {"img31", "duck", "hit38", 12}, {"img35", "wood1", "hit42", 35},
      {"img48", "plantanimal", "hit63", 60},
      {"img42", "ani1", "hit48", 15},   {"img42", "ani2", "hit49", 15}, {"img42", "ani3", "hit50", 15},
      {"img47", "fireanim", "hit62", 25},
  };
  return rows;
}

// The main views' copies of their close-ups' clips, by the hotspot that opens each. The live ones
// run their last frame there too, so they offer their items on the main view as well.
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img1", "chadi", "click6", "hit6", 5, true},   {"img2", "chadi4", "click32", "hit39", 5, true},
      {"img3", "chadi2", "click28", "hit35", 5},      {"img4", "plantanimal", "click48", "hit63", 60, true},
      {"img5", "top1", "click39", "hit45", 12, true}, {"img2", "wood1", "click9"},
  };
  return rows;
}

// Pictures in the main views of items taken elsewhere (gone once taken; itm10's shows only once
// the aol lock is open) and of the pictures and fire of img47.
const std::vector<PictureRow>& pictures() {
  static const std::vector<PictureRow> rows = {
      {"img1", "itm14", "click24", {}, 14}, {"img1", "itm15", "click26", {}, 15},
      {"img2", "itm11", "click9", {}, 11},  {"img2", "itm16", "click27", {}, 16},
      {"img3", "itm13", "click19", {}, 13}, {"img3", "itm20", "click28", {}, 20},
      {"img3", "itm29", "click38", {}, 29}, {"img3", "itm32", "click43", {}, 32},
      {"img3", "itm33", "click46", {}, 33}, {"img5", "itm31", "click41", {}, 31},
      {"img5", "itm35", "click47", {}, 35}, {"img5", "itm37", "click50", {}, 37},
      {"img4", "itm10", "click8", {"hit8"}, 10},
      {"img5", "pic1", "click47", {"hit58"}}, {"img5", "pic2", "click47", {"hit59"}},
      {"img5", "pic3", "click47", {"hit60"}}, {"img5", "pic4", "click47", {"hit61"}},
      {"img5", "fir", "click47", {"hit62"}},
  };
  return rows;
}

// A picture of a scene object laid out by a hotspot.
Obj pictureBy(const std::string& name, int frames, const std::string& near, std::vector<Obj> inside = {}) {
  Obj o = still(name, "part", frames, std::move(inside));
  o.near = near;
  return o;
}

// Pictures of two frames laid out by a hotspot, shown once their drop flag is set (none: always),
// posed at frame 2 once their tap flag is.
void shownThenPosed(LevelBuilder& level, const std::string& view, const std::string& near,
                    const std::vector<std::tuple<std::string, int, int>>& pictures) {
  for (const auto& [name, shownBy, posedBy] : pictures)
    addPictures(level, {{.view = view,
                         .name = name,
                         .near = near,
                         .when = shownBy > 0 ? std::vector{hit(shownBy)} : std::vector<std::string>{},
                         .frames = 2,
                         .posedBy = hit(posedBy),
                         .frame = 2}});
}

void mainViews(LevelBuilder& level) {
  addHotspotRows(level, hotspots());
  // img1: the up button to img3; click13 shows the bol box with itm12 inside; thoranam once the
  // whole item hangs on thohit.
  ViewBuilder& img1 = level.view("img1");
  img1.button("upbtn1", "img3", true);
  addHotspots(level, {{"img1", {"click13"}, {"click13"}}}, clip);
  addMiniatures(level, {{"img1", "click13", "hit13", 2, {12}}});
  img1.add(clip("thohit")).add(clip("thoranam")).step(showIf("thoranam", {"hit40"}));
  // img2: the wood of img9 until it is moved, the bananas, the cover of img27, chadi3 with itm17,
  // click31 showing the duck with itm18.
  ViewBuilder& img2 = level.view("img2");
  img2.step(hideIf("wood1", {"hit9"}));
  shownThenPosed(level, "img2", "click23",
                 {{"banana1", 27, 23}, {"banana2", 28, 24}, {"banana3", 29, 25}, {"banana4", 30, 26}});
  img2.add(pictureBy("anim6", 1, "click27")).step(hideIf("anim6", {"hit34"}));
  img2.add(pictureBy("chadi3", 2, "click29", parts({"itm17"}, 1, true)));
  img2.step(poseIf("chadi3", {"hit36"}, 2)).step(hideIf("chadi3.itm17", {taken(17)}));
  addHotspots(level, {{"img2", {"click31"}, {"click31"}}}, clip);
  addMiniatures(level, {{"img2", "click31", "hit38", 12, {18}}});
  // img3: the up button to img4; the wood of img35 with its four items; stone1 and the nol
  // pieces (their copies, puzzles.cpp) once the nol lock is open.
  ViewBuilder& img3 = level.view("img3");
  img3.button("upbtn2", "img4", true);
  addBeside(level, {{"img3", "click35", {"wood1 of img35"}}}, clip);
  img3.step(poseIf("wood1", {"hit42"}, 35));
  shownThenPosed(level, "img3", "click46", {{"stone1", 0, 56}});
  // img4: click33 climbs to img5 once the hol lock is open; the flies, the pot (a holder of its
  // own class), room until the hol lock opens, the birds, the exit door and animation.
  ViewBuilder& img4 = level.view("img4");
  img4.add(still("click33", "hotspot", 1));
  img4.hotspot({.name = "click33", .to = "img33", .open = {{"hit41", 1}}, .openTo = "img5",
                .click = Hotspot::Click::Onward});
  shownThenPosed(level, "img4", "click18", {{"fly1", 15, 18}, {"fly2", 14, 19}, {"fly3", 17, 20}, {"fly4", 16, 21}});
  addBeside(level, {{"img4", "click30", {"pot of img4"}}}, clip);
  img4.step(poseIf("pot", {"hit37"}, 26));
  img4.add(pictureBy("room", 1, "click33")).step(hideIf("room", {"hit41"}));
  img4.add(pictureBy("bird1", 2, "click45")).add(pictureBy("bird2", 2, "click45"));
  img4.step(hide("bird2")).step(when({{"hit54", 1}}, {show("bird2"), pose("bird1", 2), pose("bird2", 2)}));
  img4.add(clip("edoor")).add(clip("eanim"));
  // img5: the bottle, the key in keyhit (a live copy: its last frame hides bird), the trigger.
  ViewBuilder& img5 = level.view("img5");
  shownThenPosed(level, "img5", "click42", {{"bottle2", 0, 52}});
  img5.add(pictureBy("bird", 1, "click44"));
  addBeside(level, {{"img5", "click44", {"keyhit"}}}, clip);
  img5.step(poseIf("keyhit", {"hit54"}, 28)).step(hideIf("bird", {"hit54"}));
  shownThenPosed(level, "img5", "click49", {{"triger", 0, 66}});
}

void closeUps(LevelBuilder& level) {
  addItems(level, items());
  // anim6 lies over itm16 (drawn after it); the gol lock plays it open.
  level.view("img27").add(clip("anim6"));
  addPosed(level, {{"img27", "anim6", "hit34", 6}}, clip);
  // img35's wood1 before the rows, so they find it.
  level.view("img35").add(clip("wood1 of img35"));
  addPosed(level, posed(), clip);
  addProps(level, props(), clip);
  addClues(level, {{"img7", "hit7"}, {"img10", "hit10"}, {"img11", "hit11"}, {"img12", "hit12"},
                   {"img37", "hit43"}});
  // img25: every tap plays the clue frag again.
  level.view("img25").add(clip("frag")).step(tapRuns("frag", {play("frag", 2), set("hit32")}));
  // img42: once the three drops are in, a tap plays the bottle (again and again), which shows
  // bottle2, a prop of its own. Solved, the bottle rests on its last frame, 14 (a pose past the
  // end would stop there too).
  ViewBuilder& img42 = level.view("img42");
  img42.add(clip("bottle1")).add(clip("bottle2")).step(hide("bottle2"));
  img42.step(tapRuns("bottle1", {when(all({"hit48", "hit49", "hit50"}), {play("bottle1", 2), set("hit51")})}));
  img42.step(when({{"hit51", 1}}, {pose("bottle1", 14), show("bottle2")}));
  img42.prop({.name = "bottle2", .flag = "hit52", .posed = true});
  // img44: the key turns in keyhit, which hides bird.
  ViewBuilder& img44 = level.view("img44");
  img44.add(clip("bird")).add(clip("keyhit"));
  img44.step(when({{"hit54", 1}}, {pose("keyhit", 28), hide("bird")}));
  // img45: the birds change once the key has turned; seeing them then is the nol lock's clue.
  ViewBuilder& img45 = level.view("img45");
  img45.add(clip("bird1")).add(clip("bird2")).step(hide("bird2"));
  img45.step(when({{"hit54", 1}}, {show("bird2"), pose("bird1", 2), pose("bird2", 2), set("hit55")}));
  // img49: panim rests on 18 after the pot drop and on 35 after the trigger.
  ViewBuilder& img49 = level.view("img49");
  img49.add(clip("pothit")).add(clip("panim"));
  img49.step(when({{"hit66", 1}}, {pose("panim", 35)}, {poseIf("panim", {"hit65"}, 18)}));
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: in the
// lock's close-up once its needs hold, and for the lock of img27, which needs nothing, from the
// start.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img19", "2 3 4 5", family("hit", 18, 21)},
      {"img24", "4 3 2 4", family("hit", 23, 26)},
      {"img26", "5 3 6 7", {"hit32"}},
      {"img27", "1 4 2"},
      {"img33", "12 11 10 9 8 7 6 5 4 3 2", {"hit40"}},
      {"img41", "4 3 2", {"hit46"}},
      {"img43", "5 7 6", {"hit52"}},
      {"img46", "4 3 6 5", {"hit55"}},
      {"img50", "8 7 9", {"hit66"}},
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

}  // namespace level15
