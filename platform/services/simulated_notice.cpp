/*
 * Puts a centred text box on the stage and lets a player timer, owned by that box, take it down.
 */
#include "platform/services/simulated_notice.h"

#include "platform/core/player.h"

namespace lb {

void showSimulatedNotice(Player& player, const std::string& name, const std::string& text, double seconds,
                         std::function<void()> done) {
  auto notice = std::make_shared<TextField>();
  notice->name = name;
  notice->className = "SimulatedNotice";
  notice->role = "notice";
  notice->text = text;
  notice->w = 420;
  notice->h = 60;
  notice->x = (player.config().stageWidth - notice->w) / 2;
  notice->y = (player.config().stageHeight - notice->h) / 2;
  player.stage().addChild(notice);
  WeakObject weak = notice;
  // Holds the notice weakly, so that the waiting timer does not keep it alive.
  player.setTimeout(weak, seconds * 1000, [weak, done = std::move(done)] {
    auto n = weak.lock();
    if (!n || n->destroyed()) return;
    // Removed first, so the notice is off the stage when `done` runs.
    if (DisplayObject* parent = n->parent()) parent->removeChild(n.get());
    if (done) done();
  });
}

}  // namespace lb
