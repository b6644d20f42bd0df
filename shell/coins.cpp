// The coin balance: its texts and store writes, the puzzle coins that levels report through
// `coin_fun`, and the completion award with its animation.
#include <algorithm>

#include "platform/core/trace.h"
#include "shell/number_text.h"
#include "shell/shell.h"

namespace lb::shell {

namespace {
void passInputThrough(Clip& c) {
  c.mouseEnabled = false;
  c.mouseChildren = false;
}
}  // namespace

void Shell::attachCoinScripts() {
  Symbol& completed = *symbols_.at("syrtgrdfuijyho_132");
  completed.scripts[1] = passInputThrough;
  symbols_.at("puzzleearnIns")->scripts[1] = passInputThrough;
  // The strip hides the animation when it is entered; these frames show it again.
  completed.scripts[6] = [](Clip& c) { c.visible = true; };
  completed.scripts[11] = [](Clip& c) { c.visible = true; };
  completed.scripts[completed.frames] = [this](Clip& c) {
    c.stop();
    c.visible = false;
    checkMyAllOffer();
  };
}

void Shell::coin_fun() {
  if (DisplayObject* notice = find("puzzleearnIns")) {
    player_.tweenY(notice->shared_from_this(), kCoinNoticeShownY, kCoinNoticeSlideSeconds, kDefaultEase,
                   [this] { delaytime(); });
  }
  earnCoins(kPuzzleCoins);
  Updatefun();
}

// Every prize and award goes through here: the balance stops at kMaxCoins.
void Shell::earnCoins(int coins) { state_.coinPoint = std::min(state_.coinPoint + coins, kMaxCoins); }

// Each award schedules its own slide-out; nothing cancels one.
void Shell::delaytime() {
  DisplayObject* notice = find("puzzleearnIns");
  if (!notice) return;
  WeakObject weak = notice->weak();
  player_.setTimeout(weak, kCoinNoticeShownMs, [this, weak] {
    if (auto n = weak.lock()) player_.tweenY(n, kCoinNoticeHiddenY, kCoinNoticeSlideSeconds, kDefaultEase);
  });
}

void Shell::Updatefun() {
  showCoins("totalcoins");
  showCoins("purchasepanel.totalcoins");
  if (onScreen(kGameLabel)) showCoins("walkpanel.totalcoins");
  storeobject();
}

void Shell::leveCompleteAction() {
  player_.trace().write("level is Completed");
  auto n = static_cast<std::size_t>(state_.lev);
  if (state_.levelCompletedPoints[n] || state_.alllevelCompleted) return;
  if (Clip* anim = clipAt("levelCompletedPlay")) {
    anim->visible = true;
    anim->gotoAndPlay(2);
  }
  earnCoins(kCompletionCoins);
  player_.trace().write("levelscore--->" + numberText(state_.lev * 100));
  Updatefun();
  state_.levelCompletedPoints[n] = true;
  storeobject1();
}

}  // namespace lb::shell
