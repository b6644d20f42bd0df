// The app shell `Main`: a timeline of four screens (splash, title page "mainpage", level strip
// "level", game screen "game") with panels and dialogs over them. It keeps the player's progress
// in the record "room1", opens levels for coins, hosts one level package at a time, pays the
// puzzle coins, the completion award and the daily rewards, and answers the options panel and
// the back key.
//
// A level sees only the shell's main clip, as the root of its holder: its child `LoaderAnim` and
// its method `coin_fun`. The shell reads the level's stage label and nothing else of it.
//
// The implementation is split by concern: shell.cpp (start-up, screens, store, life cycle),
// level_strip.cpp, level_host.cpp, coins.cpp, earn_panel.cpp, outside_services.cpp,
// walkthrough.cpp, options_panel.cpp (options, back key, sounds) and spin.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clip.h"
#include "platform/core/player.h"
#include "platform/core/scroller.h"
#include "platform/services/services.h"
#include "platform/services/sharing.h"
#include "platform/services/sound.h"
#include "shell/layout.h"
#include "shell/state.h"

namespace lb {
class Record;
struct AdNotice;
}  // namespace lb

namespace lb::shell {

struct ShellOptions {
  // --level N: skip splash, title and strip, and enter level N, open for this run only.
  std::optional<int> startLevel;
};

class Shell {
 public:
  // Start-up: creates the main clip on the stage, restores the store and runs the entry steps of
  // the first screen. The services must outlive the shell, and the player must outlive both.
  Shell(Player& player, const Services& services, ShellOptions options = {});
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  Clip& main() const { return *main_; }
  const ShellState& state() const { return state_; }
  // The current screen's label; "" on the splash.
  std::string screen() const;
  // The hosted level's timeline while it is on display.
  Clip* hostedLevel() const;
  // The hosted level's stage label; once it is unloaded, the last label it showed.
  std::string stageLabel() const;
  const Record* record() const { return record_.get(); }
  bool loadingLevel() const;
  // How many levels have been put on display since start-up: tells one hosted level from the next.
  int levelsHosted() const { return levelsHosted_; }

 private:
  Player& player_;
  Services services_;
  ShellOptions options_;
  ShellState state_;
  std::shared_ptr<Record> record_;
  SymbolTable symbols_;
  ClipPtr main_;

  // Level strip.
  std::unique_ptr<Scroller> scroller_;
  bool scv = false;                        // a move came between the press and the release
  std::optional<double> moveX, moveY;      // the remembered strip position, once taken
  bool _mouseOver = false;                 // a drag of the strip is being tracked

  // Level host.
  int levelsHosted_ = 0;
  std::weak_ptr<Clip> levelRoot_;  // weak, and dropped before every unload
  std::string lastStageLabel_;
  int conint = 0;

  // Music and outside services.
  ChannelId bgChannel = 0;
  bool sharingReady_ = false;
  std::string storePageUrl_, shareThumbnailUrl_;
  PictureBytes bitmapData;
  TimerId tabSlide_ = 0;
  std::vector<int> randArr1;

  // --- shell.cpp: start-up, screens, store, life cycle, lookups.
  void startUp();
  void enterSplash();
  void enterTitle();
  void openFromCommandLine(int level);
  void goTo(const char* label);
  bool onScreen(const char* label) const { return screen() == label; }
  // The two write groups: each copies its keys into the record and saves it.
  void storeobject();
  void storeobject1();
  // An action that changes coins and progress together holds the save while it lives, so that
  // the record reaches the disk once, with both groups: a kill leaves the record from before the
  // action or from after it, never the coins of one and the progress of the other.
  class OneSave {
   public:
    explicit OneSave(Shell& shell) : shell_(shell) { ++shell_.saveHolds_; }
    ~OneSave();
    OneSave(const OneSave&) = delete;
    OneSave& operator=(const OneSave&) = delete;

   private:
    Shell& shell_;
  };
  int saveHolds_ = 0;
  bool saveWaiting_ = false;  // a group was copied while the save was held
  void saveRecord();
  void onLifeCycle(Notice n);
  void userIdele();
  void userActive();
  void stopAllSounds();
  DisplayObject* find(std::string_view path) const;
  Clip* clipAt(std::string_view path) const;
  void setText(std::string_view path, const std::string& text) const;
  void showCoins(std::string_view path) const;
  // Registers `fn` under the handler name `key` (again: no further effect), with the hand cursor.
  void arm(DisplayObject* target, EventType type, const std::string& key, std::function<void()> fn, bool hand = true);
  void disarm(DisplayObject* target, EventType type, const std::string& key);
  void setHidden(std::string_view path, bool hidden) const;
  void attachScripts();

  // --- level_strip.cpp
  DisplayObject* movingStrip() const;
  void enterStrip();
  void readdfun();
  void delayslow1();
  void pageArrow(int step);
  void prevFun() { pageArrow(-1); }
  void nextlevelFun() { pageArrow(+1); }
  void onTouchDown(const Event& e);
  void onTouchMove(const Event& e);
  void onTouchUp();
  void continuefun(const Event& e);
  void earnBalance();
  void endDrag();

  // --- level_host.cpp
  void enterGame();
  void loadLevel();
  void completeHandler(std::shared_ptr<Clip> root);
  void errorHandler(const std::string& error);
  void checkLastFrame();
  void endLevel();
  void unloadLevel();

  // --- coins.cpp
  void coin_fun();
  void earnCoins(int coins);
  void delaytime();
  void Updatefun();
  void leveCompleteAction();
  void attachCoinScripts();

  // --- earn_panel.cpp
  void purchaseEarn();
  void earn_btfun();
  void close_btfun();
  void selectTab(int tab, bool slide);
  void maskEntries() const;
  void checkMyAllOffer();
  bool usedToday(int entry) const;
  void purchase_fun(const Event& e);
  void showUsedTodayNotice();
  void sharecomplete(const std::string& text);
  void postFun();
  void FBShareSuccess();
  void sharemessage();
  void checkshare();
  void attachEarnScripts();

  // --- outside_services.cpp
  void setUpAdvertising();
  void setUpSharing();
  void loadSharePicture();
  void onAdEvent(const AdNotice& notice);
  void showRewardedVideoAd();

  // --- walkthrough.cpp
  void walkthrough_Func();
  void btnok_btfun1();
  void btnearn_btfun1();
  void walkfuncomman();
  void attachWalkthroughScripts();

  // --- options_panel.cpp: options panel, back key, shell sounds.
  void Menu_btfun();
  void mutefun2();
  void levelSelectfun();
  void menubtfun();
  void handleKeys();
  void yesFunclose1();
  void putDialogAway();
  void startMusic();
  void stopMusic();
  void soundcontinueFun();
  void playSound(const std::string& name);
  void attachOptionScripts();

  // --- spin.cpp
  void doGiftBoxAction();
  void spinOpen();
  void endspin();
  void spincloseadd();
  void attachSpinScripts();
};

}  // namespace lb::shell
