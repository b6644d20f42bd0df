// The views of level 12: the hotspots of the three main views with the states they show, the
// doors, the items of the close-ups, the props and clue views, and how each view redraws its
// objects from the flags on every entry. The drops and locks are in puzzles.cpp.
#include "level12.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level12 {

using namespace lb::scene;

namespace {

// The main views' hotspots: the close-up each opens, the flag that hides it, and the flags that
// rest it on frame 2 (and on frame 3 once both are 1).
const std::vector<HotspotRow> kSpots = {
    {"img1", "click1", "img4", "itmtaken1"},   {"img1", "click2", "img5", "itmtaken2"},
    {"img1", "click3", "img6", "itmtaken3"},   {"img1", "click12", "img12"},
    {"img1", "click17", "img17", "", "hit13"}, {"img1", "click18", "img18"},
    {"img1", "click22", "img22", "", "hit16"}, {"img1", "click23", "img23", "itmtaken25"},
    {"img1", "click25", "img25"},              {"img1", "click29", "img29"},
    {"img1", "click30", "img30"},              {"img1", "click35", "img35"},
    {"img2", "click01", "img39", "itmtaken26"}, {"img2", "click4", "img7", "itmtaken4"},
    {"img2", "click05", "img9", "itmtaken6"},  {"img2", "click06", "img26", "itmtaken16"},
    {"img2", "click8", "img8"},                {"img2", "click13", "img13", "", "hit10"},
    {"img2", "click15", "img15", "", "hit12", "itmtaken11"}, {"img2", "click16", "img16", "itmtaken23"},
    {"img2", "click21", "img21", "itmtaken24"}, {"img2", "click26", "img26"},
    {"img2", "click31", "img31"},              {"img2", "click33", "img33"},
    {"img3", "click11", "img11", "itmtaken8"}, {"img3", "click14", "img14", "itmtaken22"},
    {"img3", "click19", "img19"},              {"img3", "click20", "img20", "itmtaken13"},
    {"img3", "click24", "img24", "", "hit17", "itmtaken15"}, {"img3", "click27", "img27"},
    {"img3", "click28", "img28", "", "hit21"}, {"img3", "click028", "img28", "itmtaken17"},
    {"img3", "click32", "img32", "", "hit22"}, {"img3", "click032", "img32", "itmtaken18"},
    {"img3", "click34", "img34", "", "hit27"}, {"img3", "click034", "img34", "itmtaken19"},
    {"img3", "click37", "img37", "itmtaken21"},
};

// One-shot props: doors and the stone play to frame 15, the fruits rest on frame 2.
const std::vector<PropRow> kProps = {
    {"img1", "door1", "hit4", 15},   {"img1", "door2", "hit5", 15},   {"img2", "door3", "hit6", 15},
    {"img2", "door4", "hit7", 15},   {"img3", "door7", "hit9", 15},   {"img13", "stone", "hit10", 15},
    {"img29", "fruit1", "hit23", 2}, {"img30", "fruit2", "hit24", 2}, {"img31", "fruit3", "hit25", 2},
};

// Items lying in a close-up from the start.
const std::vector<ItemRow> kItems = {{"img4", 1},   {"img5", 2},   {"img6", 3},   {"img7", 4},   {"img8", 5},
                                     {"img9", 6},   {"img11", 8},  {"img12", 9},  {"img13", 10}, {"img14", 22},
                                     {"img16", 23}, {"img20", 13}, {"img21", 24}, {"img23", 25}, {"img35", 27},
                                     {"img37", 21}, {"img38", 20}, {"img39", 26}};

// Drop targets and the clips they start, posed at their last frame once their flag is 1 (the
// last frame's end action offers the item again, or plays the hen).
const std::vector<PosedRow> kPosed = {
    {"img10", "anim1", "hit11", 33, "", "pothit"},   {"img15", "anim2", "hit12", 25, "", "waterhit"},
    {"img17", "treehit", "hit13", 38},               {"img22", "anim3", "hit16", 24, "", "stickhit"},
    {"img24", "anim4", "hit17", 68, "", "jukhit"},   {"img35", "egganim", "hit28", 61, "", "egghit"},
};

void mainViews(LevelBuilder& level) {
  // Every prop first, in the main views and in the close-ups.
  addProps(level, kProps, clip);
  addHotspotRows(level, kSpots);
  ViewBuilder& img1 = level.view("img1");
  img1.add(clip("egg1")).add(clip("hen1"));
  img1.step(when({{"hit28", 1}}, {show("egg1"), pose("hen1", 2)}, {hide("egg1")}));
  level.view("img2").add(clip("door5")).step(poseIf("door5", {"hit19"}, 2));
  level.view("img3").add(clip("door6")).step(poseIf("door6", {"hit15"}, 2));
}

void closeUps(LevelBuilder& level) {
  addPosed(level, kPosed, clip);
  // The hen stands risen once the egg clip has played; itm27 is armed on every entry and lies
  // under the hen until then.
  level.view("img35").add(clip("hen")).step(poseIf("hen", {"hit29"}, 5));
  addItems(level, kItems);
  level.view("img3").add(clip("click36"));
  addClues(level, {{"img18", "hit14"}, {"img25", "hit18"}, {"img27", "hit20"}, {"img33", "hit26"}});
}

// The code of the one lock that no clue view spells, as the placeholder art writes it: in its
// close-up once the three fruits that arm it are tapped.
const std::vector<CodeRow> kCodes = {
    {"img32", "6 5 4", family("hit", 23, 25)},
};

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
  addCodes(level, kCodes);
}

}  // namespace level12
