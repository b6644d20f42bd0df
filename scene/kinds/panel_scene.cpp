/*
 * Turns a panel scene description into builder calls and level tables. It first makes sure that
 * the sound set fits and that exactly one way of returning from close-ups is given. Views, slots
 * and the return button follow, then the item flags and the remaining tables.
 */
#include "scene/kinds/panel_scene.h"

#include "scene/compile.h"

namespace lb::scene {

void PanelScene::addTo(LevelBuilder& level) const {
  std::vector<std::string> problems;
  std::string what = "panel scene " + sceneClass;
  if (sounds != SoundSet::LoopOnly && sounds != SoundSet::Silent)
    problems.push_back(what + ": its sound set is loop-only or silent");
  if (!returnLists.empty() && !marks.empty()) problems.push_back(what + ": it returns by label lists or by marks");
  if (returnLists.empty() && marks.empty()) problems.push_back(what + ": no return from its close-ups");
  if (!problems.empty()) throw LevelError(std::move(problems));

  level.scene(sceneClass);
  // Explicit numbers replace the count entirely; without them, mainViews = 3 yields img1, img2 and
  // img3.
  std::vector<int> mains = mainViewNumbers;
  if (mains.empty())
    for (int k = 1; k <= mainViews; ++k) mains.push_back(k);
  // With the default frameOf, img3 stands at frame 15.
  for (int k : mains) level.addView("img" + std::to_string(k), frameOf(k), true);
  for (int k : closeUps) level.addView("img" + std::to_string(k), frameOf(k), false);
  level.startView(startView);
  level.slots(slotCount, slotPrefix, "sidepanel");
  // No view remembers a main view: marks are state flags the close-ups set.
  level.mainViewFlags({});
  level.closeButton(returnButton);
  level.sounds(sounds);
  Level& tables = level.tables();
  // Emptied first so that the table holds just these items' flags, in item order.
  tables.takenFlags.clear();
  for (const Item& i : items) {
    tables.takenFlags.push_back(takenFlag(i.name));
    level.item({.name = i.name, .slot = i.slot, .taken = takenFlag(i.name), .hides = i.hides});
  }
  tables.stateFlags = stateFlags;
  tables.returnLists = returnLists;
  tables.marks = marks;
  tables.closeButtonAlso = returnAlsoIn;
  for (const NavRow& row : moves) level.nav(row.view, row.moves);
}

}  // namespace lb::scene
