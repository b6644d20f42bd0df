// The views of level 11: what each holds, the hotspots that lead on, the items armed, the props
// and clue views, and how each view redraws its objects and main-view copies from the flags on
// every entry. The drops and locks that these objects take part in are in puzzles.cpp.
#include "level11.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace level11 {

using namespace lb::scene;

namespace {


// Items the scene itself offers in a close-up: always, or once every flag of `when` is 1. The
// prizes of the dial locks are drawn over their pieces (puzzles.cpp).
const std::vector<ItemRow> kItems = {
    {"img4", 1},  {"img5", 2},  {"img15", 8}, {"img16", 9},  {"img24", 14},
    {"img31", 19}, {"img35", 21}, {"img37", 24, {"hit48", "hit49"}}, {"img38", 25}, {"img38", 26},
    {"img40", 29, family("hit", 53, 56)}, {"img43", 31},
};

// Props start themselves: a tap while the flag is 0 plays the clip (paper: rests on frame 2 and
// shows its code) and sets the flag; the view poses it on its last frame once the flag is 1.
const std::vector<PropRow> kProps = {
    {"img1", "stone1", "hit4", 10},  {"img2", "door1", "hit6", 10}, {"img3", "door4", "hit21", 8},
    {"img3", "door5", "hit38", 7},   {"img3", "pillo", "hit22", 11}, {"img17", "pot1", "hit23", 14},
    {"img41", "paper", "hit57", 2, {}, {pose("paper", 2), show("code")}},
};

// Clips posed on their last frame once the flag that started them is 1 (a gate or reveal clip's
// last frame arms its hotspot or item again).
const std::vector<PosedRow> kPosed = {
    {"img1", "gate1", "hit5", 25},    {"img2", "gate2", "hit20", 30}, {"img3", "rosepw", "hit32", 21},
    {"img13", "anim2", "hit18", 42},  {"img20", "chair", "hit26", 24}, {"img23", "rosepw", "hit32", 21},
    {"img25", "jadi1", "hit33", 25},  {"img30", "tree", "hit39", 27},  {"img34", "stone3", "hit44", 49},
    {"img43", "edoor", "hit59", 31},
};

// A main-view copy of a close-up: a hotspot drawn as the close-up's object, posed on a frame once
// the flag is 1, with pictures of the items that close-up offers (shown from the same flag until
// taken). frame 0: the hotspot is not posed.
struct SpotCopyRow {
  const char* view;
  const char* hotspot;
  const char* flag;
  int frame;
  std::vector<int> items;
};
const std::vector<SpotCopyRow>& copyTable() {
  static const std::vector<SpotCopyRow> rows = {
      {"img1", "click9", "hit10", 2, {4}},   {"img1", "click11", "hit12", 2, {5}}, {"img1", "click26", "hit34", 2, {16}},
      {"img1", "click34", "hit44", 49, {}},  {"img1", "click33", "hit47", 2, {23}}, {"img1", "click42", "hit58", 2, {30}},
      {"img1", "click12", "hit13", 0, {6}},  {"img1", "click14", "hit19", 0, {7}},  {"img1", "click29", "hit37", 0, {18}},
      {"img2", "click7", "hit8", 2, {3}},    {"img2", "click19", "hit25", 19, {11}}, {"img2", "click25", "hit33", 25, {}},
      {"img2", "click28", "hit36", 2, {17}}, {"img2", "click39", "hit52", 2, {27, 28}},
      {"img3", "click22", "hit31", 2, {13}}, {"img3", "click36", "hit45", 2, {22}},
  };
  return rows;
}

// The hotspots of each main view.
const std::vector<Hotspots> kHotspots = {
    {"img1",
     {"click6", "click9", "click11", "click12", "click14", "click21", "click26", "click29", "click30", "click33", "click34",
      "click37", "click42"}},
    {"img2", {"click5", "click7", "click8", "click10", "click13", "click19", "click20", "click25", "click28", "click39"}},
    {"img3",
     {"click17", "click18", "click22", "click23", "click24", "click27", "click32", "click35", "click36", "click38",
      "click40", "click43"}},
};

// Hotspots whose close-up is closed once its item is taken (some inside their clip).
const std::vector<HiddenRow> kGoneWhenTaken = {
    {"img1", "stone1.click4", taken(1)}, {"img2", "click5", taken(2)},   {"img3", "door4.click15", taken(8)},
    {"img3", "door5.click31", taken(19)}, {"img3", "pillo.click16", taken(9)}, {"img3", "click24", taken(14)},
    {"img3", "click35", taken(21)},
};

Obj picture(const std::string& name, int frames = 1, bool visible = false) {
  Obj o = still(name, "part", frames);
  o.visible = visible;
  return o;
}

// Parts hidden until their flag, or posed on frame 2 by it.
Steps shownParts(const std::string& prefix, int firstFlag, const std::string& in = "") {
  Steps s;
  for (int k = 1; k <= 4; ++k)
    s.push_back(showIf(in + prefix + std::to_string(k), {"hit" + std::to_string(firstFlag + k - 1)}));
  return s;
}
Steps posedParts(const std::string& prefix, int firstFlag, int count, const std::string& in = "") {
  Steps s;
  for (int k = 1; k <= count; ++k)
    s.push_back(poseIf(in + prefix + std::to_string(k), {"hit" + std::to_string(firstFlag + k - 1)}, 2));
  return s;
}

// btn1 replays anim1 on every tap and sets hit11.
Step btn1Tap() {
  return custom(
      "btn1 plays anim1 and sets hit11",
      [](StepContext& c) {
        lb::DisplayObject* b = c.scene.object("btn1");
        if (!b) return;
        c.scene.onTap(*b, "btn1fun", [](lb::DisplayObject& tapped) {
          SceneClip* scene = SceneClip::of(tapped);
          if (!scene) return;
          StepContext ctx{*scene, *scene, nullptr, &tapped};
          SceneClip::runSteps({play("anim1", 2), set("hit11")}, ctx);
        });
      },
      Names{.fields = {"hit11"}, .objects = {{"btn1"}, {"anim1"}}});
}

void closeUps(LevelBuilder& level) {
  // Lids first: items drawn before their clip lie under it.
  addItems(level, kItems);
  addClues(level, {{"img6", "hit7"}, {"img8", "hit9"}, {"img18", "hit24"}, {"img27", "hit35"}});

  ViewBuilder& img10 = level.view("img10");
  img10.add(clip("anim1"));
  img10.add(still("btn1", "button", 1));
  img10.step(btn1Tap());
  img10.step(when({{"hit11", 1}}, {play("anim1", 2)}));

  ViewBuilder& img13 = level.view("img13");
  img13.add(still("dallhit", "target", 1));
  for (int k = 1; k <= 4; ++k) img13.add(still("dall" + std::to_string(k), "part", 2));
  img13.steps(posedParts("dall", 14, 4));

  ViewBuilder& img21 = level.view("img21");
  for (int k = 1; k <= 4; ++k) img21.add(picture("card" + std::to_string(k)));
  img21.def().objects.back().role = "target";

  ViewBuilder& img32 = level.view("img32");
  img32.add(clip("ringanim"));

  ViewBuilder& img37 = level.view("img37");
  img37.add(still("jain1", "target", 2)).add(still("jain2", "part", 2));
  img37.steps(posedParts("jain", 48, 2));

  ViewBuilder& img38 = level.view("img38");
  img38.add(clip("dor2")).add(clip("dor1")).add(clip("key1"));
  img38.step(hideIf("dor1", {"hit50"}));

  ViewBuilder& img40 = level.view("img40");
  img40.add(still("harhit", "target", 1));
  for (int k = 1; k <= 4; ++k) img40.add(still("har" + std::to_string(k), "part", 2));
  img40.steps(posedParts("har", 53, 4));

  level.view("img43").add(clip("edoor"));
}

void mainViews(LevelBuilder& level) {
  for (const SpotCopyRow& c : copyTable()) {
    ViewBuilder& v = level.view(c.view);
    v.add(still(c.hotspot, "hotspot", std::max(c.frame, 1)));
    for (int item : c.items) addPictures(level, {{c.view, itemName(item), "", {c.flag}, item}});
  }
  ViewBuilder& img1 = level.view("img1");
  img1.add(clip("bird1")).add(picture("bird2", 2)).add(clip("esp"));
  // The tree as drawn in img1, one frame past the close-up's rest, with its item's picture.
  Obj tree = still("tree", "part", 28, {picture("itm20", 1, true)});
  img1.add(tree);
  for (int k = 1; k <= 4; ++k)
    addPictures(level, {{"img1", "card" + std::to_string(k), "", {"hit" + std::to_string(26 + k)}}});
  img1.add(still("jain1", "part", 2)).add(still("jain2", "part", 2));
  addPictures(level, {{"img1", "itm24", "", {"hit48", "hit49"}, 24}});
  img1.add(still("door2", "part", 1));

  ViewBuilder& img2 = level.view("img2");
  img2.add(clip("anim1"));
  for (int k = 1; k <= 4; ++k) img2.add(still("dall" + std::to_string(k), "part", 2));
  addPictures(level, {{"img2", "anim2", "", {"hit18"}}});
  Obj chair = still("click20", "hotspot", 2, {picture("itm12", 1, true)});
  chair.children.back().first = 2;
  img2.add(chair);

  ViewBuilder& img3 = level.view("img3");
  Obj pot = still("click17", "hotspot", 14, {picture("itm10", 1, true)});
  pot.children.back().first = 14;
  img3.add(pot);
  img3.add(still("ringanim", "part", 1, parts({"ring1", "ring2", "ring3", "ring4"})));
  addPictures(level, {{"img3", "itm25", "", {}, 25}, {"img3", "itm26", "", {}, 26}});
  img3.add(still("dor1", "part", 1)).add(still("dor2", "part", 10));
  img3.add(still("click40", "hotspot", 2, parts({"har1", "har2", "har3", "har4"}, 2, true)));
  addPictures(level, {{"img3", "itm29", "", family("hit", 53, 56), 29}});
  addPictures(level, {{"img3", "itm31", "", {}, 31}});
  img3.add(still("edoor", "part", 31));

  addHotspots(level, kHotspots);
  // The redraws, after the props and hotspots are armed.
  addProps(level, kProps, clip);
  addPosed(level, kPosed, clip);
  addHidden(level, kGoneWhenTaken);
  for (const SpotCopyRow& c : copyTable())
    if (c.frame > 0) level.view(c.view).step(poseIf(c.hotspot, {c.flag}, c.frame));
  img1.step(hide("bird2"));
  img1.step(hideIf("door2", {"hit19"}));
  img1.step(poseIf("tree", {"hit39"}, 28));
  img1.step(hideIf("tree.itm20", {taken(20)}));
  img1.steps(posedParts("jain", 48, 2));

  img2.step(when({{"hit11", 1}}, {play("anim1", 2)}));
  img2.steps(posedParts("dall", 14, 4));
  img2.step(poseIf("click20", {"hit26"}, 2));
  img2.step(hideIf("click20.itm12", {taken(12)}));

  img3.step(poseIf("click17", {"hit23"}, 14));
  img3.step(hideIf("click17.itm10", {taken(10)}));
  img3.steps(shownParts("ring", 40, "ringanim."));
  img3.step(hideIf("dor1", {"hit50"}));
  img3.step(poseIf("dor2", {"hit51"}, 10));
  img3.steps(posedParts("har", 53, 4, "click40."));
  img3.step(when(all(family("hit", 53, 56)), {pose("click40", 2)}));
  img3.step(poseIf("edoor", {"hit59"}, 31));
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: on the
// paper once tapped, with the three locks that need nothing from the start, and in the close-up
// of each lock armed by the button or by drops once they hold.
const std::vector<CodeRow> kCodes = {
    {"img11", "10 12 11 6 4 10 2 9", {"hit11"}},
    {"img12", "5 5 5 5 5 5 5 5 4 4 4 4 4 4 4 4 7 7 7 7 7 7 7 7"},
    {"img14", "2 3 4 5", {"hit18"}},
    {"img22", "4 2 3 10 4 2 3 9 4 2 3 8 4 2 3 7", family("hit", 27, 30)},
    {"img26", "3 5 6 4", {"hit33"}},
    {"img29", "4 5 4 2"},
    {"img33", "11 7 8 10", {"hit46"}},
    {"img36", "6 7 8 10", {"hit44"}},
    {"img38", "5 6 2 7 8 9 5"},
    {"img39", "4 3 2 5 6", {"hit50"}},
    {"img41", "2 3 5 4", {"hit57"}},
};

}  // namespace

void addViews(LevelBuilder& level) {
  closeUps(level);
  mainViews(level);
  addCodes(level, kCodes);
}

}  // namespace level11
