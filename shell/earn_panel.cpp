// The earn panel: three tabs of daily entries (the spin, a rewarded video, a social-network share,
// a generic share, and two entries that pay nothing), each usable once per day of the month.
#include <charconv>

#include "platform/core/trace.h"
#include "shell/shell.h"

namespace lb::shell {

namespace {

constexpr int kEntries[] = {1, 2, 3, 4, 10, 11};
constexpr const char* kShareText = "Congrats...If you feel excited in playing our games share this game.";
constexpr const char* kShareTitle = "Brovanel";
constexpr const char* kGenericSubject = "Brovanel Intersting Game";
constexpr const char* kLoginPermission = "public_profile";
constexpr int kSharePictureSize = 800;

std::string entryName(int entry) { return "mc" + std::to_string(entry); }

}  // namespace

void Shell::attachEarnScripts() {
  symbols_.at("dsuyhftujyhik_73")->scripts[1] = [this](Clip& panel) {
    for (const char* notice : {"giftnotget", "notsup"})
      if (DisplayObject* o = panel.child(notice)) o->visible = false;
    for (int tab = 0; tab < 3; ++tab)
      arm(panel.child("bt" + std::to_string(tab + 1)), EventType::Press, "bt" + std::to_string(tab + 1) + "Fun",
          [this, tab] { selectTab(tab, true); });
    if (Clip* first = panel.childAs<Clip>("bt1")) first->gotoAndStop(2);
    maskEntries();
  };
  // Two clip designs hold an inner button named mc2: it answers as entry 2, the rewarded video.
  symbols_.at("Symbol37_62")->scripts[1] = [this](Clip& design) {
    if (DisplayObject* inner = design.child("mc2")) {
      inner->buttonMode = true;
      inner->on(EventType::Tap, "purchase_fun", [this](Event& e) { purchase_fun(e); });
    }
  };
  symbols_.at("Symbol5copy2_188")->scripts[1] = [this](Clip& design) {
    design.stop();
    if (DisplayObject* inner = design.child("mc2")) {
      inner->buttonMode = true;
      inner->on(EventType::Press, "purchase_fun", [this](Event& e) { purchase_fun(e); });
    }
  };
}

void Shell::earn_btfun() {
  if (onScreen(kGameLabel)) setHidden("optionPanel", true);
  purchaseEarn();
}

void Shell::purchaseEarn() {
  checkMyAllOffer();
  showCoins("purchasepanel.totalcoins");
  setHidden("purchasepanel", false);
  arm(find("purchasepanel.close_bt"), EventType::Release, "close_btfun", [this] { close_btfun(); });
  selectTab(0, false);
  for (int entry : kEntries) {
    DisplayObject* o = find("purchasepanel.coinoption." + entryName(entry));
    if (!o) continue;
    o->buttonMode = true;
    o->on(EventType::Tap, "purchase_fun", [this](Event& e) { purchase_fun(e); });
  }
}

void Shell::close_btfun() {
  setHidden("purchasepanel", true);
  if (onScreen(kStripLabel)) readdfun();
}

void Shell::selectTab(int tab, bool slide) {
  Clip* panel = clipAt("purchasepanel");
  if (!panel) return;
  for (int k = 0; k < 3; ++k)
    if (Clip* bt = panel->childAs<Clip>("bt" + std::to_string(k + 1))) bt->gotoAndStop(k == tab ? 2 : 1);
  DisplayObject* strip = panel->child("coinoption");
  if (!strip) return;
  player_.cancelTween(tabSlide_);
  double to = kEarnTabX[static_cast<std::size_t>(tab)];
  if (!slide) {
    strip->x = to;
    maskEntries();
    return;
  }
  WeakObject weak = strip->weak();
  tabSlide_ = player_.tween(weak, strip->x, to, kTabSlideSeconds, kDefaultEase, [this, weak](double x) {
    if (auto s = weak.lock()) s->x = x;
    maskEntries();
  });
}

// The panel shows one page of entries: an entry is shown while its middle is inside the window.
void Shell::maskEntries() const {
  DisplayObject* strip = find("purchasepanel.coinoption");
  if (!strip) return;
  for (const auto& entry : strip->children()) {
    double middle = strip->x + entry->x + entry->w / 2;
    entry->visible = middle >= kEarnWindowLeft && middle <= kEarnWindowRight;
  }
}

bool Shell::usedToday(int entry) const {
  switch (entry) {
    case 1: return state_.isToday(state_.giftDay);
    case 2:
    case 3: return state_.isFacebookAvaiable;
    case 4: return state_.isFacebookAvaiable1;
    case 10: return state_.isTwitterAvaiable;
    case 11: return state_.commanShare;
    default: return false;
  }
}

void Shell::checkMyAllOffer() {
  if (!onScreen(kStripLabel) && !onScreen(kGameLabel)) return;
  for (int entry : kEntries)
    if (Clip* c = clipAt("purchasepanel.coinoption." + entryName(entry))) c->gotoAndStop(usedToday(entry) ? 2 : 1);
}

// The entry number is the tapped control's name without its first two characters.
void Shell::purchase_fun(const Event& e) {
  const std::string& name = e.currentTarget ? e.currentTarget->name : std::string();
  std::string digits = name.size() > 2 ? name.substr(2) : std::string();
  player_.trace().write(digits);
  int entry = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), entry);
  if (ec != std::errc() || end != digits.data() + digits.size()) return;
  bool known = false;
  for (int k : kEntries) known = known || k == entry;
  if (!known) return;
  if (usedToday(entry)) return showUsedTodayNotice();
  switch (entry) {
    case 1: doGiftBoxAction(); break;
    case 2: showRewardedVideoAd(); break;
    case 3: sharecomplete(kShareText); break;
    case 4: postFun(); break;
    case 11: sharemessage(); break;
    default: break;  // entry 10 offers nothing yet
  }
}

void Shell::showUsedTodayNotice() {
  setHidden("purchasepanel.giftnotget", false);
  arm(find("purchasepanel.giftnotget.close_bt"), EventType::Press, "close_btfun1", [this] {
    setHidden("purchasepanel.giftnotget", true);
    disarm(find("purchasepanel.giftnotget.close_bt"), EventType::Press, "close_btfun1");
  });
}

// Entry 3: a share on the social network; logged out, only the login starts.
void Shell::sharecomplete(const std::string& text) {
  if (!sharingReady_) return;
  if (!services_.sharing->isLoggedIn()) return services_.sharing->login(kLoginPermission);
  services_.sharing->showShareDialog({kShareTitle, text, storePageUrl_, shareThumbnailUrl_}, main_->weak(),
                                     [this](ShareResult result) {
                                       if (result == ShareResult::Done) FBShareSuccess();
                                     });
}

// Entry 4, the invite: only the login when logged out.
void Shell::postFun() {
  if (sharingReady_ && !services_.sharing->isLoggedIn()) services_.sharing->login(kLoginPermission);
}

// The reward of the rewarded video (on its rewarded event) and of the social-network share (when
// its dialog reports it done); other reports pay nothing. The coins and the day are one save.
void Shell::FBShareSuccess() {
  OneSave oneSave(*this);
  state_.isFacebookAvaiable = true;
  state_.lastFbShare = state_.todayDay();
  earnCoins(kRewardCoins);
  Updatefun();
  storeobject1();
  checkMyAllOffer();
}

// Entry 11: the generic share pays whatever it reports back, once a day (the entry is used for the
// rest of the day once it has paid).
void Shell::sharemessage() {
  if (!sharingReady_) return;
  if (!services_.sharing->genericShareAvailable()) {
    setHidden("purchasepanel.notsup", false);
    arm(find("purchasepanel.notsup.close_bt"), EventType::Press, "close_btfun2", [this] {
      setHidden("purchasepanel.notsup", true);
      disarm(find("purchasepanel.notsup.close_bt"), EventType::Press, "close_btfun2");
    });
    return;
  }
  GenericShare share{kGenericSubject, storePageUrl_, false, bitmapData, kSharePictureSize, kSharePictureSize};
  // The device's share sheet cannot tell a finished share from a dismissed one, so whatever the
  // share reports back pays.
  services_.sharing->shareGeneric(share, main_->weak(), [this](ShareResult) {
    OneSave oneSave(*this);
    player_.trace().write("Generic share completed.");
    state_.commanShare = true;
    state_.lastcommanShare = state_.todayDay();
    earnCoins(kRewardCoins);
    Updatefun();
    storeobject1();
  });
}

// Once at start-up: a daily flag whose day is not today's day of the month is cleared.
void Shell::checkshare() {
  struct Pair {
    double ShellState::*day;
    bool ShellState::*flag;
  };
  constexpr Pair pairs[] = {{&ShellState::lastFbShare, &ShellState::isFacebookAvaiable},
                            {&ShellState::lastFbInvite, &ShellState::isFacebookAvaiable1},
                            {&ShellState::lastTwShare, &ShellState::isTwitterAvaiable},
                            {&ShellState::lastcommanShare, &ShellState::commanShare}};
  for (const Pair& p : pairs)
    if (!state_.isToday(state_.*p.day)) state_.*p.flag = false;
  storeobject1();
}

}  // namespace lb::shell
