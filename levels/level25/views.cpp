// The views of level 25: the hotspots of the two main views (img1's click9 drawn as a miniature of
// aama), the props with their taps, the clue view of the dial door, the clips posed from the
// flags in their close-ups, and the main views' pictures of those clips, posed from the same flags
// (pictures take no taps and offer no items). The drops, the gate, the dial door and the board
// are in puzzles.cpp.
#include "level25.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level25 {

using namespace lb::scene;

namespace {

std::vector<std::string> starFlags() { return family("hit", kFirstStarFlag, kFirstStarFlag + kStars - 1); }

const std::vector<Hotspots>& hotspots() {
  static const std::vector<Hotspots> rows = {
      {"img1", clicks({3, 4, 5, 6, 7, 8, 9, 10, 11}), {"click9"}},
      {"img2", clicks({12, 13, 14, 15})},
  };
  return rows;
}

// One-shot props: a tap while the flag is 0 plays the clip from frame 2 (door2: poses it there)
// and sets the flag; the view poses it at its rest frame once the flag is 1.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img3", "pot", "hit3", 15},   {"img4", "pot1", "hit4", 15}, {"img5", "pot2", "hit5", 15},
      {"img6", "pot3", "hit6", 15},  {"img7", "pot4", "hit7", 15}, {"img8", "pot5", "hit8", 15},
      {"img9", "aama", "hit9", 5},   {"img13", "door2", "hit15"},
  };
  return rows;
}

// Clips a drop starts, posed at their last frame once their flag is 1 (offering their items
// again, or hiding those taken).
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img10", "box", "hit10", 10},
      {"img14", "door3", "hit16", 8},
  };
  return rows;
}

// The main views' pictures of their close-ups' clips, beside the hotspot that opens each (the
// gate, the dial door and the board draw their own).
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img1", "pot", "click3", "hit3", 15},  {"img1", "pot1", "click4", "hit4", 15},
      {"img1", "pot2", "click5", "hit5", 15}, {"img1", "pot3", "click6", "hit6", 15},
      {"img1", "pot4", "click7", "hit7", 15}, {"img1", "pot5", "click8", "hit8", 15},
      {"img1", "box", "click10", "hit10", 10}, {"img2", "door2", "click13", "hit15", 2},
      {"img2", "door3", "click14", "hit16", 8},
  };
  return rows;
}

// The star door, in img6 and as img1's picture: open once all ten stars are placed; the picture
// shows the placed stars as the door itself does on its frame 1.
void starDoor(LevelBuilder& level) {
  ViewBuilder& img6 = level.view("img6");
  img6.add(clip("door5")).step(when(all(starFlags()), {pose("door5", 15)}));
  ViewBuilder& img1 = level.view("img1");
  img1.add(pictureCopy(clip("door5"), "click6"));
  for (int k = 1; k <= kStars; ++k)
    img1.step(poseIf("door5.star" + std::to_string(k), {"hit" + std::to_string(kFirstStarFlag + k - 1)}, 2));
  img1.step(when(all(starFlags()), {pose("door5", 15)}));
}

}  // namespace

void addViews(LevelBuilder& level) {
  addHotspots(level, hotspots(), clip);
  addMiniatures(level, {{"img1", "click9", "hit9", 5, {11}}});
  addCopies(level, copies(), clip);
  starDoor(level);
  addProps(level, props(), clip);
  addPosed(level, posed(), clip);
  addClues(level, {{"img11", "hit11"}});
  level.view("img2").add(clip("edoor"));
}

}  // namespace level25
