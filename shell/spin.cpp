// The daily spin: a wheel turned once per day of the month, paying 25 to 130 coins by a draw.
#include "shell/random_order.h"
#include "shell/shell.h"

namespace lb::shell {

void Shell::attachSpinScripts() {
  Symbol& wheel = *symbols_.at("Symbol10_154");
  wheel.scripts[2] = [this](Clip&) { playSound("coinbt"); };
  wheel.scripts[17] = [this](Clip& c) {
    c.stop();
    endspin();
  };
  Symbol& closing = *symbols_.at("kghckjcghkgjkcopy_152");
  closing.scripts[8] = [this](Clip&) { playSound("coinbt1"); };
  closing.scripts[24] = [this](Clip& c) {
    c.stop();
    spincloseadd();
  };
  Symbol& button = *symbols_.at("spinbt");
  button.scripts[button.frames] = [](Clip& c) { c.stop(); };
}

void Shell::doGiftBoxAction() {
  for (const char* part : {"lockk", "num", "spinbt", "t5V"})
    if (Clip* c = clipAt(std::string("spinPanel.") + part)) {
      c->gotoAndStop(1);
      c->stop();
    }
  setHidden("spinPanel", false);
  arm(find("spinPanel.close_bt"), EventType::Press, "spinclose_btfun1", [this] { setHidden("spinPanel", true); });
  arm(find("spinPanel.spinbt"), EventType::Press, "spinOpen", [this] { spinOpen(); });
}

// One spin per opening: the spin button stays disarmed, and the close button until lockk ends.
void Shell::spinOpen() {
  if (Clip* button = clipAt("spinPanel.spinbt")) button->gotoAndPlay(2);
  randArr1 = generateRandom(1, 8, player_.random());
  disarm(find("spinPanel.close_bt"), EventType::Press, "spinclose_btfun1");
  disarm(find("spinPanel.spinbt"), EventType::Press, "spinOpen");
  DisplayObject* panel = find("spinPanel");
  if (!panel) return;
  player_.setTimeout(panel->weak(), kSpinWaitMs, [this] {
    if (Clip* wheel = clipAt("spinPanel.num")) wheel->gotoAndPlay(2);
  });
}

// The spin's day and its prize: progress group, then coin group, in one save.
void Shell::endspin() {
  if (randArr1.empty()) return;
  OneSave oneSave(*this);
  int draw = randArr1.front();
  if (Clip* wheel = clipAt("spinPanel.num")) wheel->gotoAndStop(kSpinFirstFace + draw - 1);
  if (Clip* closing = clipAt("spinPanel.lockk")) closing->gotoAndPlay(2);
  if (Clip* state = clipAt("spinPanel.t5V")) state->gotoAndStop(2);
  state_.giftDay = state_.todayDay();
  storeobject1();
  earnCoins(kSpinPrizes[static_cast<std::size_t>(draw - 1)]);
  Updatefun();
  checkMyAllOffer();
}

void Shell::spincloseadd() {
  arm(find("spinPanel.close_bt"), EventType::Press, "spinclose_btfun1", [this] { setHidden("spinPanel", true); });
}

}  // namespace lb::shell
