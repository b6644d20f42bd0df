// The level timeline: the outermost clip of a level, with its stages "start" (the cover with the
// start clip), "game" (the scene clip) and "gover" (the end). Its first frame waits to be put on
// display (the hand-over to the host: `theParent`, `LoaderAnim`) and defers the move to "start".
// Its go-tos wait for the running handler or frame script, so the exit clip that ends the level
// finishes its frame before the scene goes.
#pragma once

#include <memory>

#include "platform/core/clip.h"

namespace lb::scene {

struct CompiledLevel;

class LevelTimeline : public Clip {
 public:
  explicit LevelTimeline(std::shared_ptr<const CompiledLevel> level);

  // The host's main clip, once handed over; nullptr while the level runs alone.
  Clip* theParent() const;
  // The host's `coin_fun`, only when there is a host.
  void payCoins();

  // The symbol of a level's timeline, with its cover and its scene clip on their stages.
  static SymbolPtr buildSymbol(const std::shared_ptr<const CompiledLevel>& level, const SymbolPtr& scene);

 private:
  std::shared_ptr<const CompiledLevel> level_;
  std::weak_ptr<DisplayObject> theParent_;
  void onAdded();
};

}  // namespace lb::scene
