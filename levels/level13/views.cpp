// The views of level 13: the hotspots of the four main views with the states they show, the
// faces and main-view pictures, the items of the close-ups and the lids over some of them, the
// clips posed from the flags, the clue views, and how each view redraws from the flags on every
// entry. The drops, stacks, locks, stepper and stone are in puzzles.cpp.
#include "level13.h"
#include "scene/objects.h"
#include "scene/steps.h"

namespace level13 {

using namespace lb::scene;

namespace {

std::string itemName(int item) { return "itm" + std::to_string(item); }

// A main view's hotspot: hidden once `hiddenBy` is 1, resting on frame 2 once `frame2` is 1.
struct HotspotRow {
  const char* view;
  const char* name;
  const char* hiddenBy = "";
  const char* frame2 = "";
};
constexpr HotspotRow kHotspots[] = {
    {"img1", "click7", "itmtaken3"},       {"img1", "click8", "itmtaken4"},  {"img1", "click13"},
    {"img1", "click20", "hit15"},          {"img1", "click23"},              {"img1", "click26", "", "hit19"},
    {"img1", "click31", "itmtaken27"},     {"img1", "click36"},              {"img2", "click6", "", "hit5"},
    {"img2", "click9", "itmtaken5"},       {"img2", "click14"},              {"img2", "click17", "", "hit12"},
    {"img2", "click18"},                   {"img2", "click24", "", "hit18"}, {"img2", "click25"},
    {"img2", "click30"},                   {"img2", "click32", "itmtaken28"}, {"img3", "click5", "", "hit6"},
    {"img3", "click11", "itmtaken7"},      {"img3", "click15"},              {"img3", "click19"},
    {"img3", "click21", "itmtaken13"},     {"img3", "click22", "", "hit16"}, {"img3", "click27"},
    {"img3", "click33", "itmtaken29"},     {"img3", "click38", "itmtaken10"}, {"img3", "click39", "itmtaken9"},
    {"img4", "click12", "itmtaken8"},      {"img4", "click16"},              {"img4", "click28", "", "hit21"},
    {"img4", "click29"},                   {"img4", "click34", "itmtaken30"}, {"img4", "click35", "", "hit25"},
    {"img4", "click37"},
};

// A face and its eye: the eye is hidden on entry, and once the face's stack is in, the face rests
// on frame 2 with its eye shown. Each face is drawn in its close-up, on the drop area that takes
// its stack, and copied in a main view.
struct FaceRow {
  const char* view;
  const char* face;
  const char* eye;
  const char* flag;
  const char* target = "";
};
constexpr FaceRow kFaces[] = {
    {"img1", "face01", "eye01", "hit8"},
    {"img2", "face02", "eye02", "hit9"},
    {"img3", "face03", "eye03", "hit10"},
    {"img4", "face04", "eye04", "hit11"},
    {"img13", "face1", "eye1", "hit8", "facehit1"},
    {"img14", "face2", "eye2", "hit9", "facehit2"},
    {"img15", "face3", "eye3", "hit10", "facehit3"},
    {"img16", "face4", "eye4", "hit11", "facehit4"},
};

// Items lying in a close-up, offered on every entry once every flag of `when` is 1. Items under a
// lid are drawn before it (posed clips below), so the closed lid takes their taps.
struct ItemRow {
  const char* view;
  int item;
  std::vector<std::string> when{};
};
const std::vector<ItemRow>& items() {
  static const std::vector<ItemRow> rows = {
      {"img6", 2},   {"img7", 3},   {"img8", 4},   {"img9", 5},   {"img11", 7},  {"img12", 8},
      {"img17", 11}, {"img19", 21}, {"img21", 13}, {"img22", 22, {"hit16"}},     {"img24", 23, {"hit18"}},
      {"img26", 24}, {"img28", 25}, {"img31", 27}, {"img32", 28}, {"img33", 29}, {"img34", 30},
      {"img37", 16}, {"img38", 10}, {"img39", 9},
  };
  return rows;
}

// Clips that a drop or lock starts, posed at their rest frame on every entry once the flag is 1
// (a reveal clip's last frame offers its items again, taken ones hidden); `target` is the drop
// area drawn just before the clip.
struct PosedRow {
  const char* view;
  const char* clip;
  const char* flag;
  int frame;
  const char* target = "";
};
constexpr PosedRow kPosed[] = {
    {"img5", "pot1", "hit6", 32},           {"img10", "anim1", "hit7", 40, "pot2"},
    {"img17", "door1", "hit12", 2},         {"img18", "anim2", "hit13", 48, "flowerhit"},
    {"img19", "door2", "hit14", 10, "flowerhit2"}, {"img19", "flower", "hit14", 2},
    {"img26", "door3", "hit19", 2},         {"img28", "door4", "hit21", 2},
    {"img35", "green", "hit25", 20, "greenhit"}, {"img36", "anim5", "hit26", 18, "sandface"},
    {"img36", "anim6", "hit27", 18},        {"img37", "keydoor", "hit28", 10},
};

// Main-view pictures that show what a close-up's puzzle has done, posed once the flag is 1.
constexpr PosedRow kPictures[] = {
    {"img2", "pump", "itmtaken12", 2}, {"img3", "door02", "hit14", 10}, {"img3", "flow", "hit14", 2},
    {"img4", "doord", "hit28", 2},
};

void place(ViewBuilder& v, const std::string& name) {
  if (!v.has(name)) v.add(clip(name));
}

void mainViews(LevelBuilder& level) {
  for (const FaceRow& f : kFaces)
    if (!*f.target) level.view(f.view).add(clip(f.face)).add(clip(f.eye));
  for (const PosedRow& p : kPictures) level.view(p.view).add(clip(p.clip));
  ViewBuilder& img1 = level.view("img1");
  img1.add(clip("camel1")).add(clip("camel2"));
  level.view("img4").add(clip("click35")).add(clip("ekeyhit")).add(clip("eanim"));
  for (const HotspotRow& s : kHotspots) {
    ViewBuilder& v = level.view(s.view);
    if (*s.frame2 && !v.has(s.name)) v.add(still(s.name, "hotspot", 2));
    v.hotspot({.name = s.name});
  }
  img1.add(clip("click020"));  // the arrow's picture where click20 was; it takes no tap
  // The redraws, after the hotspots are armed.
  img1.step(hide("camel1")).step(hide("camel2")).step(hide("click020"));
  for (const HotspotRow& s : kHotspots) {
    ViewBuilder& v = level.view(s.view);
    if (*s.hiddenBy) v.step(hideIf(s.name, {s.hiddenBy}));
    if (*s.frame2) v.step(poseIf(s.name, {s.frame2}, 2));
  }
  for (const PosedRow& p : kPictures) level.view(p.view).step(poseIf(p.clip, {p.flag}, p.frame));
  img1.step(showIf("camel1", {"hit26"})).step(showIf("camel2", {"hit27"}));
  img1.step(when({{"hit15", 1}}, {show("click020"), pose("click020", 2)}));
}

void closeUps(LevelBuilder& level) {
  for (const FaceRow& f : kFaces)
    if (*f.target) level.view(f.view).add(clip(f.target)).add(clip(f.face)).add(clip(f.eye));
  for (const ItemRow& i : items()) level.view(i.view).item(itemName(i.item), all(i.when));
  for (const PosedRow& p : kPosed) {
    ViewBuilder& v = level.view(p.view);
    if (*p.target) place(v, p.target);
    place(v, p.clip);
    v.step(poseIf(p.clip, {p.flag}, p.frame));
  }
  ViewBuilder& img20 = level.view("img20");
  img20.add(clip("round1")).add(clip("round2")).add(clip("arrhit")).add(clip("anim3"));
  img20.steps(arrowRedraw());
  for (auto [view, flag] : {std::pair{"img23", "hit17"}, {"img25", "hit20"}, {"img27", "hit22"}, {"img29", "hit23"}})
    level.view(view).clue(flag);
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
  for (const FaceRow& f : kFaces) {
    ViewBuilder& v = level.view(f.view);
    v.step(hide(f.eye));
    v.step(when({{f.flag, 1}}, {pose(f.face, 2), show(f.eye)}));
  }
}

}  // namespace level13
