#include "shell/shell.h"

#include "platform/services/level_loader.h"
#include "platform/services/store.h"
#include "platform/services/web_opener.h"
#include "shell/number_text.h"
#include "shell/settings.h"
#include "shell/store_groups.h"

namespace lb::shell {

Shell::Shell(Player& player, const Services& services, ShellOptions options)
    : player_(player), services_(services), options_(options), symbols_(makeShellSymbols()) {
  attachScripts();
  player_.run([this] {
    main_ = Clip::create(symbols_.at("Main"));
    main_->name = "Main";
    main_->deferGotos = true;  // a new screen's entry steps run once the handler that changed it returns
    main_->defineMethod("coin_fun", [this] { coin_fun(); });
    player_.stage().addChild(main_);
    startUp();
  });
}

Shell::~Shell() {
  if (!Player::exists()) return;
  player_.stage().off(EventType::Release, "onTouchUp");
  stopMusic();
  levelRoot_.reset();
  if (services_.loader) services_.loader->unload();
  if (main_ && !main_->destroyed() && main_->parent()) main_->parent()->removeChild(main_.get());
}

void Shell::attachScripts() {
  symbols_.at("SplashAnim")->scripts[kSplashFrames] = [this](Clip& splash) {
    splash.stop();
    goTo(kTitleLabel);
  };
  Symbol& main = *symbols_.at("Main");
  main.scripts[main.frameOf(kTitleLabel)] = [this](Clip&) { enterTitle(); };
  main.scripts[main.frameOf(kStripLabel)] = [this](Clip&) { enterStrip(); };
  main.scripts[main.frameOf(kGameLabel)] = [this](Clip&) { enterGame(); };
  // A small clip with the hand cursor that answers a tap with nothing.
  symbols_.at("Symbol40copy_15")->scripts[1] = [](Clip& c) {
    c.buttonMode = true;
    c.on(EventType::Tap, "Symbol40copy_15", [](Event&) {});
  };
  attachCoinScripts();
  attachEarnScripts();
  attachWalkthroughScripts();
  attachOptionScripts();
  attachSpinScripts();
}

// ---------------------------------------------------------------------------------------------
// Start-up, in its order.

// Its writes (the daily reset's progress group, and with --level the coin group) are one save.
void Shell::startUp() {
  OneSave oneSave(*this);
  state_.today = player_.clock().today();
  player_.onNotice(main_->weak(), [this](Notice n) {
    if (n == Notice::Back) handleKeys();
  });
  if (services_.store) record_ = services_.store->open(kStoreName);
  if (record_) readStore(*record_, state_, player_.trace());
  // Touch input arrives as press, move and release already.
  setUpAdvertising();
  setUpSharing();
  storePageUrl_ = settings::storePageUrl(settings::storeIdentifier);
  shareThumbnailUrl_ = settings::shareThumbnailUrl;
  checkshare();
  loadSharePicture();
  enterSplash();
  if (options_.startLevel) openFromCommandLine(*options_.startLevel);
}

// The first screen. Exact-fit scaling is the backends' and the 40-second idle threshold the
// player's (PlayerConfig::idleSeconds); the shell registers the life-cycle handlers.
void Shell::enterSplash() {
  main_->stop();
  player_.onNotice(main_->weak(), [this](Notice n) { onLifeCycle(n); });
}

void Shell::openFromCommandLine(int level) {
  if (level < 1 || level > kLevels) return;
  state_.provisionalLevel = level;
  state_.provisionalStoredOpen = state_.levelopen[static_cast<std::size_t>(level)];
  state_.levelopen[static_cast<std::size_t>(level)] = true;
  state_.lev = level;
  // As a release on an open level button: the game screen, and the coin group.
  goTo(kGameLabel);
  storeobject();
}

void Shell::enterTitle() {
  main_->stop();
  stopAllSounds();
  arm(find("play_btnm"), EventType::Release, "play_btnfunm", [this] { goTo(kStripLabel); });
  arm(find("more_btn"), EventType::Tap, "nsrClick", [this] {
    if (services_.web) services_.web->open(settings::moreAppsUrl);
  });
}

// ---------------------------------------------------------------------------------------------
// Screens, store groups, life cycle.

std::string Shell::screen() const { return main_ ? main_->currentLabel() : std::string(); }

void Shell::goTo(const char* label) { main_->gotoAndStop(label); }

void Shell::storeobject() {
  if (!record_) return;
  copyCoinGroup(*record_, state_);
  saveRecord();
}

void Shell::storeobject1() {
  if (!record_) return;
  copyProgressGroup(*record_, state_);
  saveRecord();
}

void Shell::saveRecord() {
  if (saveHolds_ > 0) {
    saveWaiting_ = true;
    return;
  }
  saveWaiting_ = false;
  if (record_) record_->flush();
}

Shell::OneSave::~OneSave() {
  if (--shell_.saveHolds_ == 0 && shell_.saveWaiting_) shell_.saveRecord();
}

void Shell::stopAllSounds() {
  if (services_.sound) services_.sound->stopAll();
}

void Shell::onLifeCycle(Notice n) {
  switch (n) {
    case Notice::Idle:
    case Notice::Deactivate: userIdele(); break;
    case Notice::Present:
    case Notice::Activate: userActive(); break;
    case Notice::Back: break;
  }
}

// Idle (40 s without input) and deactivation.
void Shell::userIdele() {
  if (!state_.muteVar && onScreen(kGameLabel)) stopMusic();
  stopAllSounds();
  state_.advar = true;
}

// Presence and activation; startMusic() stops a copy that still plays first.
void Shell::userActive() {
  if (!state_.muteVar && onScreen(kGameLabel)) startMusic();
  state_.advar = false;
}

Clip* Shell::hostedLevel() const {
  auto root = levelRoot_.lock();
  return root && root->onStage() ? root.get() : nullptr;
}

std::string Shell::stageLabel() const {
  auto root = levelRoot_.lock();
  return root ? root->currentLabel() : lastStageLabel_;
}

bool Shell::loadingLevel() const { return services_.loader && services_.loader->loading(); }

// ---------------------------------------------------------------------------------------------
// Lookups and handler registration.

DisplayObject* Shell::find(std::string_view path) const { return main_ ? main_->find(path) : nullptr; }

Clip* Shell::clipAt(std::string_view path) const {
  DisplayObject* o = find(path);
  return o ? o->asClip() : nullptr;
}

void Shell::setText(std::string_view path, const std::string& text) const {
  if (auto* t = dynamic_cast<TextField*>(find(path))) t->text = text;
}

void Shell::showCoins(std::string_view path) const { setText(path, numberText(state_.coinPoint)); }

void Shell::setHidden(std::string_view path, bool hidden) const {
  if (DisplayObject* o = find(path)) o->visible = !hidden;
}

void Shell::arm(DisplayObject* target, EventType type, const std::string& key, std::function<void()> fn, bool hand) {
  if (!target) return;
  if (hand) target->buttonMode = true;
  target->on(type, key, [fn = std::move(fn)](Event&) { fn(); });
}

void Shell::disarm(DisplayObject* target, EventType type, const std::string& key) {
  if (target) target->off(type, key);
}

}  // namespace lb::shell
