// The walkthrough offer of the game screen: a level's video costs 25 coins once, and nothing
// once every level was open when a level ended.
#include "platform/services/web_opener.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace lb::shell {

void Shell::attachWalkthroughScripts() {
  symbols_.at("Symbol1copy_181")->scripts[1] = [this](Clip& button) {
    arm(&button, EventType::Press, "walkthrough_Func", [this] { walkthrough_Func(); });
  };
}

void Shell::walkthrough_Func() {
  Updatefun();
  setHidden("walkpanel", false);
  arm(find("walkpanel.close_bt"), EventType::Release, "walkpanelclose_btfun1", [this] { setHidden("walkpanel", true); });
  auto n = static_cast<std::size_t>(state_.lev);
  if (!state_.Walkthrough[n] && !state_.alllevelCompleted) {
    Clip* opt = clipAt("walkpanel.opt");
    if (!opt) return;
    if (state_.coinPoint >= kWalkthroughCost) {
      opt->gotoAndStop(1);
      arm(opt->child("btnok"), EventType::Press, "btnok_btfun1", [this] { btnok_btfun1(); });
    } else {
      opt->gotoAndStop(2);
      arm(opt->child("btnearn"), EventType::Press, "btnearn_btfun1", [this] { btnearn_btfun1(); });
    }
  } else {
    setHidden("walkpanel", true);
    walkfuncomman();
  }
}

// Paid and marked bought, in one save, before the page opens: if it fails to open, the next tap
// is free.
void Shell::btnok_btfun1() {
  auto n = static_cast<std::size_t>(state_.lev);
  if (state_.Walkthrough[n] || state_.coinPoint < kWalkthroughCost) return;
  OneSave oneSave(*this);
  setHidden("walkpanel", true);
  state_.coinPoint -= kWalkthroughCost;
  state_.Walkthrough[n] = true;
  storeobject1();
  Updatefun();
  walkfuncomman();
}

void Shell::btnearn_btfun1() {
  setHidden("walkpanel", true);
  purchaseEarn();
}

void Shell::walkfuncomman() {
  std::string url = settings::walkthroughUrl(state_.lev);
  if (!url.empty() && services_.web) services_.web->open(url);
}

}  // namespace lb::shell
