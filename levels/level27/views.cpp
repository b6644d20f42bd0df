// The views of level 27: the main views' hotspots with their miniatures and the pictures of what
// their close-ups hold (posed from the same flags), the items, the clue view, the one-shot props
// and the clips that the drops and locks start, posed at their rest frames on every entry. The
// drops, sets, sockets, tool, boxes and locks are in puzzles.cpp.
#include "level27.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level27 {

using namespace lb::scene;

namespace {

const std::vector<Hotspots>& hotspots() {
  static const std::vector<Hotspots> rows = {
      {"img1", clicks({6, 10, 15, 20, 24, 28, 34, 38, 40, 42, 46, 47, 51}),
       {"click15", "click24", "click28", "click38", "click40"}},
      {"img2", clicks({12, 14, 19, 21, 23, 30, 36, 49}), {"click30"}},
      {"img3", clicks({11, 16, 22, 27, 33, 35, 37, 39, 48}), {"click27"}},
      {"img4", clicks({7, 13, 17, 26, 31, 41, 43, 45, 50}), {"click17", "click41"}},
      {"img5", clicks({8, 9, 18, 25, 29, 32, 44}), {"click18", "click29"}},
  };
  return rows;
}

// Hotspots gone once the item of their close-up is taken.
const std::vector<HiddenRow>& hidden() {
  static const std::vector<HiddenRow> rows = {
      {"img4", "click7", taken(2)},   {"img5", "click8", taken(3)},   {"img2", "click14", taken(8)},
      {"img2", "click23", taken(15)}, {"img5", "click25", taken(17)}, {"img4", "click26", taken(18)},
      {"img1", "click42", taken(28)}, {"img4", "click43", taken(29)},
  };
  return rows;
}

const std::vector<MiniatureRow>& miniatures() {
  static const std::vector<MiniatureRow> rows = {
      {"img1", "click15", "hit16", 15, {9}},  {"img1", "click24", "hit29", 15, {16}},
      {"img1", "click28", "hit31", 15},       {"img1", "click38", "hit44", 33},
      {"img1", "click40", "hit46", 20, {26}}, {"img2", "click30", "hit33", 15},
      {"img3", "click27", "hit30", 15},       {"img4", "click17", "hit18", 15, {11}},
      {"img4", "click41", "hit47", 17, {27}}, {"img5", "click18", "hit19", 12, {12}},
      {"img5", "click29", "hit32", 15},
  };
  return rows;
}

// Pictures in the main views of the close-ups' clips, beside the hotspot that opens each; they
// take no taps and offer no items. The locks' doors are posed by the locks' own redraw (puzzles.cpp).
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img1", "vandu", "click6", "hit6", 15},  {"img1", "door1", "click10"},
      {"img1", "door6", "click34"},             {"img1", "door12", "click51"},
      {"img2", "bird1", "click12", "hit10", 11}, {"img2", "dragon", "click21"},
      {"img3", "plant2", "click16", "hit17", 15}, {"img3", "door2", "click22"},
      {"img3", "door5", "click33"},             {"img3", "tree2", "click37", "hit43", 35},
      {"img4", "tree1", "click13", "hit15", 48}, {"img4", "door3", "click31"},
      {"img5", "door4", "click32"},             {"img5", "anim1", "click44"},
  };
  return rows;
}

// Pictures of what the drops and locks leave in the close-ups, in the main view that opens each:
// shown while their flags are 1 (itm13 until it is taken in img20).
std::vector<PictureRow> pictures() {
  std::vector<PictureRow> rows = {
      {"img1", "itm13", "click20", {"hit20"}, 13, "item"},
      {"img1", "deer1", "click46", {"hit53"}},
      {"img1", "deer2", "click47", {"hit54"}},
      {"img5", "leaf2", "click44", {"hit48"}},
      {"img5", "st", "click44", {"hit49"}},
  };
  for (int k = 1; k <= 5; ++k) rows.push_back({"img2", numbered("skull", k), "click19", {numbered("hit", 20 + k)}});
  for (int k = 1; k <= 4; ++k) {
    rows.push_back({"img3", numbered("ball", k), "click35", {numbered("hit", 36 + k)}});
    rows.push_back({"img4", numbered("arr", k), "click50", {numbered("hit", 56 + k)}});
  }
  return rows;
}

// The parts that the drops show on tree1, tree2 and the fire, as they stand (after the clip's
// pose, which they ride on).
Steps treeParts() {
  Steps out;
  for (int k = 1; k <= 4; ++k) out.push_back(showIf(numbered("tree1.stick", k), {numbered("hit", 10 + k)}));
  return out;
}
Steps fireParts() {
  return {when(all({"hit50", "hit51"}), {pose("anim1", 15)}), showIf("anim1.st1", {"hit50"}),
          showIf("anim1.st2", {"hit51"})};
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, hotspots(), clip);
  addHidden(level, hidden());
  addMiniatures(level, miniatures());
  addCopies(level, copies(), clip);
  addPictures(level, pictures());
  level.view("img2").step(dragon().poseDone());
  level.view("img3").step(showIf("tree2.backet", {"hit42"}));
  level.view("img4").steps(treeParts());
  level.view("img5").steps(fireParts());
  level.view("img5").add(clip("edoor")).add(clip("eanim"));
}

// One-shot props: a tap while the flag is 0 plays the clip, which brings out its item, and sets
// the flag; the view poses it at its last frame from then on.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img6", "vandu", "hit6", 15},   {"img11", "pot", "hit9", 25},    {"img15", "plant1", "hit16", 15},
      {"img16", "plant2", "hit17", 15}, {"img17", "stone1", "hit18", 15}, {"img18", "stone2", "hit19", 12},
      {"img24", "pot2", "hit29", 15},
  };
  return rows;
}

// Clips that a drop or a lock starts, posed at their rest frame once their flag is 1 (a reveal
// clip's last frame offers its item again until it is taken).
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img12", "bird1", "hit10", 11}, {"img13", "tree1", "hit15", 48}, {"img37", "tree2", "hit43", 35},
      {"img38", "stone7", "hit44", 33}, {"img40", "leaf1", "hit46", 20}, {"img41", "stick", "hit47", 17},
  };
  return rows;
}

void closeUps(LevelBuilder& level) {
  addClues(level, {{"img9", "hit7"}});
  addItems(level, {{"img7", 2}, {"img8", 3}, {"img14", 8}, {"img23", 15}, {"img25", 17}, {"img26", 18},
                   {"img42", 28}, {"img43", 29}});
  addProps(level, props(), clip);
  addPosed(level, posed(), clip);
  // The doors that the locks open, drawn under the locks' pieces.
  for (auto [view, door] : {std::pair{"img10", "door1"}, {"img22", "door2"}, {"img31", "door3"}, {"img32", "door4"},
                            {"img33", "door5"}, {"img34", "door6"}, {"img51", "door12"}})
    level.view(view).add(clip(door));
  level.view("img21").add(clip("dragon")).step(dragon().poseDone());
  // The drops' targets and the parts they show (the sets show them from the flags).
  level.view("img19").add(clip("skullhit"));
  for (int k = 1; k <= 5; ++k) level.view("img19").add(clip(numbered("skull", k)));
  level.view("img35").add(clip("ballhit"));
  level.view("img50").add(clip("arrhit"));
  for (int k = 1; k <= 4; ++k) {
    level.view("img35").add(clip(numbered("ball", k)));
    level.view("img50").add(clip(numbered("arr", k)));
  }
  level.view("img44").add(clip("firehit")).add(clip("leaf2")).add(clip("st")).add(clip("anim1"));
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
}

}  // namespace level27
