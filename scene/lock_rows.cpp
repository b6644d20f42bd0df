// The dial lock rows of rows.h: armed locks and view locks.
#include "scene/rows.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

// Hide steps go at the end of the steps passed in, one for each name that family() gives from 1 to
// count. Both callers pass targets.size(), so the number of pieces follows the number of targets.
void hidePieces(Steps& effect, const std::string& prefix, std::size_t count) {
  for (const std::string& piece : family(prefix, 1, static_cast<int>(count))) effect.push_back(hide(piece));
}

}  // namespace

// The effect keeps a fixed order: opening pose, item offer, play, the row's own extra steps,
// coins, and the hiding of pieces last. An empty name or a false flag drops its step.
DialLock LockRow::lock() const {
  Steps effect;
  if (!opens.empty()) effect.push_back(pose(opens, 2));
  if (!item.empty()) effect.push_back(offer({item}));
  if (!plays.empty()) effect.push_back(play(plays, 2));
  effect.insert(effect.end(), also.begin(), also.end());
  if (coin) effect.push_back(payCoins());
  if (hidesPieces) hidePieces(effect, prefix, targets.size());
  // Only the opening pose is repeated here; the offer, the play and the coins belong to the effect
  // alone.
  Steps whenSolved;
  if (!opens.empty()) whenSolved.push_back(pose(opens, 2));
  return DialLock{.view = view,
                  .rule = {.prefix = prefix,
                           .targets = targets,
                           .solved = solved,
                           .guard = Guard::Arming,
                           .arming = arming,
                           .effect = std::move(effect),
                           .pieceFrames = pieceFrames},
                  .whenSolved = std::move(whenSolved),
                  .hidesPieces = hidesPieces};
}

// A row's item is also listed on its view under the lock's solved condition; a row without an item
// adds just the lock.
void addLocks(LevelBuilder& level, const std::vector<LockRow>& rows) {
  for (const LockRow& r : rows) {
    level.add(r.lock());
    if (!r.item.empty()) level.view(r.view).item(r.item, all({r.solved}));
  }
}

// Prizes are numbers here, turned into names by itemName() and offered together in one step ahead
// of the row's own effect. Unlike LockRow, whenSolved comes straight from the row.
DialLock ViewLockRow::lock() const {
  Steps solving;
  std::vector<std::string> items;
  for (int prize : prizes) items.push_back(itemName(prize));
  if (!items.empty()) solving.push_back(offer(items));
  solving.insert(solving.end(), effect.begin(), effect.end());
  if (hidesPieces) hidePieces(solving, prefix, targets.size());
  return DialLock{.view = view,
                  .rule = {.prefix = prefix,
                           .targets = targets,
                           .needs = all(needs),
                           .solved = solved,
                           .effect = std::move(solving),
                           .pieceFrames = pieceFrames},
                  .whenSolved = whenSolved,
                  .copies = copies,
                  .placed = placed,
                  .hidesPieces = hidesPieces,
                  .posesPieces = posesPieces,
                  .near = near,
                  .copiesNear = copiesNear};
}

// A row with three prizes adds one lock and three view items, all under the same solved condition.
// The names must come from itemName() as in lock(), or the offer and the view would disagree.
void addViewLocks(LevelBuilder& level, const std::vector<ViewLockRow>& rows) {
  for (const ViewLockRow& r : rows) {
    level.add(r.lock());
    for (int item : r.prizes) level.view(r.view).item(itemName(item), all({r.solved}));
  }
}

}  // namespace lb::scene
