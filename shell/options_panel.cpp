// The options panel of the game screen, the back-key dialog of every screen, and the shell's
// sounds: the game screen's music `bgSound` with its mute, and effects played by class name.
#include "shell/shell.h"

namespace lb::shell {

void Shell::attachOptionScripts() {
  symbols_.at("dszGDFYHYT_174")->scripts[1] = [this](Clip& panel) {
    arm(panel.child("earn_bt"), EventType::Press, "earn_btfun", [this] { earn_btfun(); });
  };
}

void Shell::Menu_btfun() {
  setHidden("optionPanel", false);
  arm(find("optionPanel.mute_mc"), EventType::Release, "mutefun2", [this] { mutefun2(); });
  arm(find("optionPanel.levelSelect"), EventType::Release, "levelSelectfun", [this] { levelSelectfun(); });
  arm(find("optionPanel.menubt"), EventType::Release, "menubtfun", [this] { menubtfun(); });
  arm(find("optionPanel.closebt"), EventType::Release, "closebtfun", [this] { setHidden("optionPanel", true); });
}

// Muting silences every sound, the level's too; unmuting restarts only the shell music.
void Shell::mutefun2() {
  Clip* mute = clipAt("optionPanel.mute_mc");
  if (!mute) return;
  if (mute->currentFrame() == 1) {
    state_.muteVar = true;
    stopMusic();
    stopAllSounds();
    mute->gotoAndStop(2);
  } else {
    state_.muteVar = false;
    startMusic();
    mute->gotoAndStop(1);
  }
}

void Shell::levelSelectfun() {
  unloadLevel();
  goTo(kStripLabel);
}

void Shell::menubtfun() {
  unloadLevel();
  goTo(kTitleLabel);
}

// The back key asks first, on every screen; the level keeps running beneath the question.
void Shell::handleKeys() {
  Clip* dialog = clipAt("gamesClose_mc");
  if (!dialog) return;
  dialog->gotoAndStop(onScreen(kGameLabel) ? 2 : 1);
  dialog->x = kDialogX;
  dialog->y = kDialogShownY;
  arm(dialog->child("yes_btn"), EventType::Release, "yesFunclose1", [this] { yesFunclose1(); });
  arm(dialog->child("no_btn"), EventType::Release, "noFunclose1", [this] { putDialogAway(); });
}

// The answer follows the screen shown when it is given.
void Shell::yesFunclose1() {
  if (onScreen(kGameLabel)) {
    unloadLevel();
    goTo(kStripLabel);
    return;
  }
  if (onScreen(kStripLabel)) endDrag();
  player_.requestExit();
}

void Shell::putDialogAway() {
  if (DisplayObject* dialog = find("gamesClose_mc")) {
    dialog->x = kDialogX;
    dialog->y = kDialogAwayY;
  }
}

// Always from its start; a copy still playing is stopped first, so only one ever plays.
void Shell::startMusic() {
  if (!services_.sound) return;
  stopMusic();
  bgChannel = services_.sound->play("bgSound", kMusicLoops, WeakObject{});
}

void Shell::stopMusic() {
  if (services_.sound && bgChannel != 0) services_.sound->stop(bgChannel);
  bgChannel = 0;
}

// After a rewarded video has paid: the music comes back from its start on the game screen.
void Shell::soundcontinueFun() {
  if (!onScreen(kGameLabel)) return;
  stopMusic();
  if (!state_.muteVar) {
    startMusic();
  } else if (Clip* mute = clipAt("optionPanel.mute_mc")) {
    mute->gotoAndStop(2);
  }
}

void Shell::playSound(const std::string& name) {
  if (!services_.sound) return;
  ChannelId ch = services_.sound->play(name, 1, main_->weak());
  services_.sound->setVolume(ch, kEffectVolume);
}

}  // namespace lb::shell
