// The level strip: 35 level buttons on a strip that is dragged, thrown or paged; a tap on a
// button enters its level, opens it for its cost, or opens the earn panel.
#include <charconv>

#include "platform/core/trace.h"
#include "shell/number_text.h"
#include "shell/shell.h"

namespace lb::shell {

namespace {

std::string buttonName(int level) { return "S" + std::to_string(level); }

// The level number of a button named "S<digits>"; 0 for any other name.
int levelOfButton(const std::string& name) {
  if (name.size() < 2 || name[0] != 'S') return 0;
  int n = 0;
  auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
  if (ec != std::errc() || end != name.data() + name.size() || n < 1 || n > kLevels) return 0;
  return n;
}

}  // namespace

DisplayObject* Shell::movingStrip() const { return find("dragger.dragger"); }

void Shell::enterStrip() {
  main_->stop();
  stopAllSounds();
  DisplayObject* strip = movingStrip();
  if (moveX) strip->x = *moveX;
  if (moveY) strip->y = *moveY;

  strip->on(EventType::Press, "onTouchDown", [this](Event& e) { onTouchDown(e); });
  if (!scroller_) scroller_ = std::make_unique<Scroller>(player_);
  scroller_->setContent(strip->shared_from_this());
  ScrollerSettings s;
  s.horizontal = true;
  s.vertical = false;
  s.ease = Ease::ExpoOut;
  s.moveSeconds = kScrollerMoveSeconds;
  s.holdArea = kScrollerHoldArea;
  s.stickToEdges = false;
  scroller_->setSettings(s);
  scroller_->setBounds(MASK_WIDTH, MASK_HEIGHT);

  setHidden("prevlevel", true);
  setHidden("levelCompletedPlay", true);
  arm(find("prevlevel"), EventType::Press, "prevFun", [this] { prevFun(); });
  arm(find("nextlevel"), EventType::Press, "nextlevelFun", [this] { nextlevelFun(); });
  player_.defer(main_->weak(), [this] {
    setHidden("purchasepanel", true);
    readdfun();
  });
  showCoins("totalcoins");
  scv = false;
  arm(find("earn_bt"), EventType::Press, "earn_btfun", [this] { earn_btfun(); });
  player_.defer(main_->weak(), [this] { delayslow1(); });
}

void Shell::readdfun() {
  showCoins("totalcoins");
  if (DisplayObject* strip = movingStrip()) {
    for (int n = 1; n <= kLevels; ++n) {
      auto* button = strip->child(buttonName(n));
      if (!button) continue;
      if (state_.levelopen[static_cast<std::size_t>(n)] && button->asClip()) button->asClip()->gotoAndStop(2);
      button->buttonMode = true;
      button->on(EventType::Release, "continuefun", [this](Event& e) { continuefun(e); });
    }
  }
  storeobject();
}

void Shell::delayslow1() {
  DisplayObject* strip = movingStrip();
  if (!strip) return;
  for (int n = 1; n <= kLevels; ++n) {
    DisplayObject* o = strip->child(buttonName(n));
    Clip* button = o ? o->asClip() : nullptr;
    if (!button || button->currentFrame() != 1) continue;
    auto* price = dynamic_cast<TextField*>(button->find("txt_mc.txt"));
    if (!price) continue;
    price->text = std::to_string(checkCoinsOpen[static_cast<std::size_t>(n)]);
  }
}

// A press on an arrow acts only while the strip rests exactly on a page position.
void Shell::pageArrow(int step) {
  DisplayObject* strip = movingStrip();
  if (!strip || !scroller_) return;
  for (int page = 0; page < kPages; ++page) {
    if (strip->x != -kPageStep * page) continue;
    int to = page + step;
    if (to < 0 || to >= kPages) return;
    scroller_->slideTo(-kPageStep * to, strip->y, kPageSlideSeconds, kDefaultEase);
    setHidden("prevlevel", to == 0);
    setHidden("nextlevel", to == kPages - 1);
    return;
  }
}

void Shell::onTouchDown(const Event& e) {
  DisplayObject* strip = movingStrip();
  if (!strip) return;
  moveX = strip->x;
  player_.stage().on(EventType::Release, "onTouchUp", [this](Event&) { onTouchUp(); });
  if (!_mouseOver) {
    strip->on(EventType::Move, "onTouchMove", [this](Event& ev) { onTouchMove(ev); });
    scroller_->beginDrag(e.stage);
    _mouseOver = true;
  }
}

void Shell::onTouchMove(const Event& e) {
  scv = true;
  if (_mouseOver) scroller_->dragTo(e.stage);
}

void Shell::onTouchUp() {
  scv = false;
  DisplayObject* strip = movingStrip();
  if (strip) strip->off(EventType::Move, "onTouchMove");
  player_.stage().off(EventType::Release, "onTouchUp");
  if (strip) {
    moveX = strip->x;
    moveY = strip->y;
  }
  if (scroller_) scroller_->release();
  _mouseOver = false;
}

// Release on a level button. It reaches the button before the stage, so a drag still shows here.
// A paid opening writes the payment and the open flag in one save.
void Shell::continuefun(const Event& e) {
  if (scv) return;
  OneSave oneSave(*this);
  Clip* button = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  int level = button ? levelOfButton(button->name) : 0;
  if (level == 0) return;
  state_.lev = level;
  auto n = static_cast<std::size_t>(level);
  if (state_.coinPoint >= checkCoinsOpen[n] || button->currentFrame() == 2) {
    if (button->currentFrame() == 1) {
      earnBalance();
      showCoins("totalcoins");
      state_.levelopen[n] = true;
      storeobject1();
    }
    endDrag();
    goTo(kGameLabel);
  } else {
    purchaseEarn();
  }
  storeobject();
}

void Shell::earnBalance() {
  double cost = checkCoinsOpen[static_cast<std::size_t>(state_.lev)];
  if (state_.coinPoint < cost) return;
  player_.trace().write("level Opened");
  state_.coinPoint -= cost;
  state_.mycoinvar = 1;
  storeobject();
}

// Entering a level ends the drag without a throw: the release never reaches onTouchUp.
void Shell::endDrag() {
  if (DisplayObject* strip = movingStrip()) strip->off(EventType::Move, "onTouchMove");
  player_.stage().off(EventType::Release, "onTouchUp");
  _mouseOver = false;
}

}  // namespace lb::shell
