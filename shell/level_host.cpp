// The game screen as level host: it loads the package "level" + N into the holder `mc`, watches
// the level's stage label on every frame, and unloads the level when it ends or is left.
#include <system_error>

#include "platform/core/trace.h"
#include "platform/services/level_loader.h"
#include "shell/shell.h"

namespace lb::shell {

void Shell::enterGame() {
  main_->stop();
  stopAllSounds();
  setHidden("LoaderAnim", false);
  setHidden("mc2", true);
  conint = 0;
  lastStageLabel_.clear();
  showCoins("totalcoins");
  setHidden("levelCompletedPlay", true);
  setHidden("optionPanel", true);
  arm(find("Menu_bt"), EventType::Press, "Menu_btfun", [this] { Menu_btfun(); });
  if (!state_.muteVar) {
    startMusic();
  } else {
    stopMusic();
    if (Clip* mute = clipAt("optionPanel.mute_mc")) mute->gotoAndStop(2);
  }
  setHidden("walkpanel", true);
  loadLevel();
  main_->on(EventType::EnterFrame, "checkLastFrame", [this](Event&) { checkLastFrame(); });
}

void Shell::loadLevel() {
  if (!services_.loader) return errorHandler("no level loader");
  try {
    services_.loader->load(state_.lev, main_->weak(), [this](LoadResult result) {
      if (result.ok)
        completeHandler(std::move(result.root));
      else
        errorHandler(result.error);
    });
  } catch (const std::system_error& e) {
    player_.trace().write("Error ID : " + std::to_string(e.code().value()));
    player_.trace().write(std::string("Error Message : ") + e.what());
  } catch (const std::exception& e) {
    player_.trace().write("Error ID : 0");
    player_.trace().write(std::string("Error Message : ") + e.what());
  }
}

// Being put on display, the level takes the shell as its parent and hides LoaderAnim.
void Shell::completeHandler(std::shared_ptr<Clip> root) {
  DisplayObject* holder = find("mc");
  if (!holder || !root) {
    root.reset();
    if (services_.loader) services_.loader->unload();
    return;
  }
  levelRoot_ = root;
  ++levelsHosted_;
  holder->addChild(std::move(root));
}

// The loading animation stays; the player leaves through the options panel or the back key.
void Shell::errorHandler(const std::string& error) { player_.trace().write("level load error: " + error); }

void Shell::checkLastFrame() {
  std::string label;
  {
    auto root = levelRoot_.lock();
    if (!root) return;
    label = root->currentLabel();
  }
  lastStageLabel_ = label;
  setHidden("mc2", label == "start");
  if (label == "gover") endLevel();
}

// The level has reported its end: unload it, then either award it on the way back to the
// strip or, once every level is open, end the awards for good.
// The award's coins and its flag (or the flag that ends the awards) reach the disk in one save.
void Shell::endLevel() {
  OneSave oneSave(*this);
  unloadLevel();
  for (int n = 1; n <= kLevels; ++n) {
    if (state_.levelopen[static_cast<std::size_t>(n)]) {
      ++conint;
      continue;
    }
    conint = 0;
    goTo(kStripLabel);
    leveCompleteAction();
    break;
  }
  if (conint == kLevels) {
    state_.alllevelCompleted = true;
    storeobject();
    storeobject1();
    goTo(kStripLabel);
  }
}

void Shell::unloadLevel() {
  // A leave-level question still up would ask the wrong thing once the level is gone, and its
  // yes would quit the app: whichever way the level is left, the question goes with it.
  putDialogAway();
  main_->off(EventType::EnterFrame, "checkLastFrame");
  if (auto root = levelRoot_.lock()) lastStageLabel_ = root->currentLabel();
  levelRoot_.reset();  // the loader releases the module only when nothing refers to the level
  if (services_.loader) services_.loader->unload();
  if (DisplayObject* holder = find("mc")) holder->removeAllChildren();
}

}  // namespace lb::shell
