// The views of level 17: the hotspots of the three main views (img1's routed click18), the items,
// props and the collection view of the close-ups, the clips posed from the flags, the main views'
// copies of their close-ups' objects, and how each view redraws from the flags on every entry.
// The drops, the tools, the pumpkin and the locks are in puzzles.cpp.
#include "level17.h"
#include "scene/kinds/collection_view.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level17 {

using namespace lb::scene;

namespace {

std::string hit(int k) { return "hit" + std::to_string(k); }

const std::vector<ItemRow>& items() {
  static const std::vector<ItemRow> rows = {
      {"img4", 1}, {"img14", 5}, {"img15", 6}, {"img16", 7}, {"img17", 8}, {"img19", 9}, {"img21", 11},
      {"img35", 19}, {"img47", 29},
  };
  return rows;
}

// One-shot props: a tap while the flag is 0 plays the clip (rest 2: poses it) and sets the flag.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img20", "stone5", "hit15", 10}, {"img22", "door4", "hit16", 10}, {"img26", "paper", "hit23"},
      {"img36", "bottle", "hit35", 15}, {"img37", "puchi", "hit36"},     {"img40", "top1", "hit40", 15},
      {"img41", "top2", "hit41", 15},   {"img42", "top3", "hit42", 15},  {"img43", "top4", "hit43", 15},
  };
  return rows;
}

// Clips that a drop starts or a flag opens, posed at their rest frame on every entry once the
// flag is 1 (a reveal clip's or holder's last frame offers its item again, taken ones hidden).
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img5", "knife", "hit4", 21},    {"img6", "stone1", "hit5", 23},  {"img7", "stone2", "hit6", 23},
      {"img8", "stone3", "hit7", 18},   {"img9", "stone4", "hit8", 20},  {"img11", "woodb", "hit38", 70},
      {"img12", "lock1", "hit13", 2},   {"img13", "door2", "hit13", 10}, {"img18", "gate1", "hit14", 17},
      {"img25", "pillo1", "hit22", 15}, {"img28", "pump", "hit25", 19},  {"img31", "pot1", "hit31", 25},
      {"img32", "pot2", "hit32", 25},   {"img33", "pot3", "hit33", 25},
  };
  return rows;
}

// The main views' pictures of their close-ups' clips, by the hotspot that opens each, posed from
// the same flag at the same frame.
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img1", "knife", "click5", "hit4", 21},  {"img1", "door2", "click13", "hit13", 10},
      {"img1", "gate1", "click18", "hit14", 17}, {"img1", "pump", "click28", "hit25", 19},
      {"img1", "woodb", "click11", "hit38", 70}, {"img1", "door11", "click44"},
      {"img2", "door4", "click22", "hit16", 10}, {"img2", "pot1", "click31", "hit31", 25},
      {"img2", "top2", "click41", "hit41", 15},  {"img3", "pillo1", "click25", "hit22", 15},
      {"img3", "pot2", "click32", "hit32", 25},  {"img3", "pot3", "click33", "hit33", 25},
      {"img3", "top1", "click40", "hit40", 15},  {"img3", "top3", "click42", "hit42", 15},
      {"img3", "top4", "click43", "hit43", 15},
  };
  return rows;
}

// Pictures of parts in img1: the pointer, the balls of img23 and the coins of img44.
void pictures(LevelBuilder& level) {
  addPictures(level, {{.view = "img1", .name = "arr", .near = "click11", .when = {"hit10"}, .frames = 8}});
  for (int k = 1; k <= 4; ++k)
    addPictures(level, {{"img1", "ball" + std::to_string(k), "click23", {hit(16 + k)}},
                        {.view = "img1", .name = "coin" + std::to_string(k), .near = "click44", .frames = 2,
                         .posedBy = hit(43 + k), .frame = 2}});
  level.view("img1").step(when(all(family("hit", 44, 47)), {pose("door11", 2)}));
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, {{"img1",
                       {"click4", "click5", "click6", "click7", "click8", "click9", "click10", "click11", "click12",
                        "click13", "click14", "click15", "click16", "click17", "click20", "click21", "click23",
                        "click28", "click44"},
                       {"click6", "click7", "click8", "click9", "click20"}},
                      {"img2",
                       {"click19", "click22", "click24", "click27", "click30", "click31", "click35", "click38",
                        "click41", "click45", "click47"}},
                      {"img3",
                       {"click25", "click32", "click33", "click34", "click39", "click40", "click42", "click43",
                        "click46", "click48"},
                       {"click48"}}},
              clip);
  // click18: the gate's close-up until side4 has opened it, img3 from then on.
  level.view("img1").hotspot({.name = "click18", .to = "img18", .open = {{"hit14", 1}}, .openTo = "img3"});
  addHidden(level, {{"img1", "click4", taken(1)},   {"img1", "click14", taken(5)}, {"img1", "click15", taken(6)},
                    {"img1", "click16", taken(7)},  {"img1", "click17", taken(8)}, {"img1", "click21", taken(11)},
                    {"img2", "click19", taken(9)},  {"img2", "click35", taken(19)}, {"img2", "click47", taken(29)}});
  addMiniatures(level, {{"img1", "click6", "hit5", 23},
                        {"img1", "click7", "hit6", 23},
                        {"img1", "click8", "hit7", 18},
                        {"img1", "click9", "hit8", 20},
                        {"img1", "click20", "hit15", 10, {10}},
                        {"img3", "click48", "hit60", 25}});
  // img3: the pumpkin's copy opens img49; the exit animation starts once the exit door has played.
  ViewBuilder& img3 = level.view("img3");
  img3.add(mainViewPumpkin()).hotspot({.name = "pumpkin", .to = "img49"});
  img3.add(clip("eanim")).step(when(all({"hit60"}), {play("eanim", 2)}));
}

void closeUps(LevelBuilder& level) {
  addItems(level, items());
  addPosed(level, posed(), clip);
  addProps(level, props(), clip);
  level.view("img23").add(clip("ball1")).add(clip("ball2")).add(clip("ball3")).add(clip("ball4"));
  level.view("img44").add(clip("coin1")).add(clip("coin2")).add(clip("coin3")).add(clip("coin4")).add(clip("door11"));
  level.view("img44").step(when(all(family("hit", 44, 47)), {pose("door11", 2)}));
  level.view("img45").add(clip("bod"));
  level.view("img48").add(clip("edoor"));
  // The four caps, shown for each of itm9..itm12 taken, each opened by a tap.
  CollectionView caps{.view = "img29", .memberSlots = family("side", 9, 12), .tap = CollectionView::Tap::Play,
                      .openFrame = 35};
  for (int k = 1; k <= 4; ++k)
    caps.parts.push_back({.name = "cap" + std::to_string(k), .taken = taken(8 + k), .flag = hit(25 + k)});
  for (const auto& p : caps.parts) level.view("img29").add(clip(p.name));
  level.add(caps);
}

// The codes of the boxes, as the placeholder art writes them: in each box's close-up once its
// needs hold. The pointer needs none: it sets its flag whenever it shows its eighth position.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img10", "5 6 3 2", family("hit", 5, 8)},
      {"img12", "2 5 6 9", {"hit11"}},
      {"img24", "2 3 6 7", family("hit", 17, 20)},
      {"img27", "4 2 12 5 10 6", {"hit23"}},
      {"img30", "6 9 8 4", family("hit", 26, 29)},
      {"img34", "5 6 4", family("hit", 31, 33)},
      {"img38", "2 3 4 5 6 7", {"hit36"}},
      {"img39", "8 9 6 5", {"hit38"}},
      {"img46", "4 3 5 2", {"hit48"}},
  };
  return rows;
}

}  // namespace

void addViews(LevelBuilder& level) {
  closeUps(level);
  mainViews(level);
  addCopies(level, copies(), clip);
  pictures(level);
  addCodes(level, codes());
}

}  // namespace level17
