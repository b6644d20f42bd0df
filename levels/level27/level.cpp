// Level 27's scene: the standard scene `rect_3` with effect sounds only, five main views and the
// close-ups img6 to img51, 85 state flags, 50 taken flags, 36 slots and four set counters. The
// pieces of the four sets count their counter up when picked up (by the scene or by the clip they
// come out of).
#include "level27.h"
#include "scene/module.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level27 {

using namespace lb::scene;

namespace {

// The sets by counter: sticks, skulls, stones, balls.
void countedPickUps(LevelBuilder& level) {
  const std::vector<std::pair<int, int>> sets = {{1, 4}, {8, 12}, {15, 18}, {19, 22}};
  for (std::size_t counter = 0; counter < sets.size(); ++counter)
    for (int item = sets[counter].first; item <= sets[counter].second; ++item)
      level.item({.name = itemName(item), .counter = static_cast<int>(counter)});
}

}  // namespace

Level buildLevel() {
  LevelBuilder level(27);
  level.scene("rect_3");
  level.standardViews(5, closeUps(6, 51));
  level.startView("img1");
  level.flags(85, 50);
  level.slots(36);
  level.counters(4);
  level.sounds(SoundSet::EffectsOnly);
  level.nav("img1", {{"rightbtn", "img2"}});
  level.nav("img2", {{"leftbtn", "img1"}, {"rightbtn", "img3"}});
  level.nav("img3", {{"leftbtn", "img2"}, {"rightbtn", "img4"}});
  level.nav("img4", {{"leftbtn", "img3"}, {"rightbtn", "img5"}});
  level.nav("img5", {{"leftbtn", "img4"}});
  countedPickUps(level);

  addViews(level);
  addPuzzles(level);
  return level.build();
}

}  // namespace level27

LOCKBOX_SCENE_LEVEL(level27::buildLevel)
